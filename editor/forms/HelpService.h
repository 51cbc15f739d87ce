// The editor's help: contents, search, help on help, a topic by number (the
// help contexts of the controls; 1000 for F1 on the main window) and the
// installation's own pages. The windows ask the current service: the
// program's own help page (HelpViewer.h) unless another is installed, as a
// test installs a recording one.
//
// The dialogs' help is answered here, for every dialog of the process (the
// editor's, the settings library's, vela_wp's) at once: F1, and a click in
// the title bar's help mode, ask for the topic of the control concerned
// (the focused one for F1), else of the nearest control holding it, else of
// the dialog; a dialog without any opens the contents. The main window
// answers its own keys and its own help mode (TMainForm).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

class HelpService {
 public:
  virtual ~HelpService();

  virtual void Contents() = 0;
  virtual void Search() = 0;
  virtual void HelpOnHelp() = 0;
  virtual void Topic(int32_t context) = 0;
  // A page of the installation (a file path, as the file system names it),
  // shown where the help shows, for a page the desktop could not open.
  virtual void Page(const std::string& path) = 0;

  // The installed service, else the help page's viewer.
  static HelpService& Current();
  // Installs a service (not owned); null restores the help page's viewer.
  static void Install(HelpService* service);
};

// Records every request (a test's service). Installed while it lives.
class RecordingHelpService : public HelpService {
 public:
  // Contents, search, help on help and a page are recorded as these numbers.
  static constexpr int32_t kContents = -1;
  static constexpr int32_t kSearch = -2;
  static constexpr int32_t kHelpOnHelp = -3;
  static constexpr int32_t kPage = -4;

  RecordingHelpService() { Install(this); }
  ~RecordingHelpService() override { Install(nullptr); }
  RecordingHelpService(const RecordingHelpService&) = delete;
  RecordingHelpService& operator=(const RecordingHelpService&) = delete;

  void Contents() override { requests_.push_back(kContents); }
  void Search() override { requests_.push_back(kSearch); }
  void HelpOnHelp() override { requests_.push_back(kHelpOnHelp); }
  void Topic(int32_t context) override { requests_.push_back(context); }
  void Page(const std::string& path) override {
    requests_.push_back(kPage);
    pages_.push_back(path);
  }

  const std::vector<int32_t>& Requests() const { return requests_; }
  const std::vector<std::string>& Pages() const { return pages_; }

 private:
  std::vector<int32_t> requests_;
  std::vector<std::string> pages_;
};

// The help context of a control (0: none), as the forms give them; the
// context-help mode asks for the one of the control under the mouse.
void SetHelpContext(QWidget* control, int32_t context);
int32_t HelpContext(const QWidget* control);

// The topic that answers for a control inside its window: its own context,
// else that of the nearest control holding it, up to the window's own; 0
// when none has one.
int32_t HelpContextFor(const QWidget* control);
// Opens the help at that topic, or at the contents when there is none.
void ShowHelpFor(const QWidget* control);

// The editor's help: contents, search, help on help and a topic by number
// (the help contexts of the controls; 1000 for F1 on the main window). The
// windows ask the current service: the program's own help page
// (HelpViewer.h) unless another is installed, as a test installs a recording
// one.
#pragma once

#include <cstdint>
#include <vector>

class QWidget;

class HelpService {
 public:
  virtual ~HelpService();

  virtual void Contents() = 0;
  virtual void Search() = 0;
  virtual void HelpOnHelp() = 0;
  virtual void Topic(int32_t context) = 0;

  // The installed service, else the help page's viewer.
  static HelpService& Current();
  // Installs a service (not owned); null restores the help page's viewer.
  static void Install(HelpService* service);
};

// Records every request (a test's service). Installed while it lives.
class RecordingHelpService : public HelpService {
 public:
  // Contents, search and help on help are recorded as these numbers.
  static constexpr int32_t kContents = -1;
  static constexpr int32_t kSearch = -2;
  static constexpr int32_t kHelpOnHelp = -3;

  RecordingHelpService() { Install(this); }
  ~RecordingHelpService() override { Install(nullptr); }
  RecordingHelpService(const RecordingHelpService&) = delete;
  RecordingHelpService& operator=(const RecordingHelpService&) = delete;

  void Contents() override { requests_.push_back(kContents); }
  void Search() override { requests_.push_back(kSearch); }
  void HelpOnHelp() override { requests_.push_back(kHelpOnHelp); }
  void Topic(int32_t context) override { requests_.push_back(context); }

  const std::vector<int32_t>& Requests() const { return requests_; }

 private:
  std::vector<int32_t> requests_;
};

// The help context of a control (0: none), as the forms give them; the
// context-help mode asks for the one of the control under the mouse.
void SetHelpContext(QWidget* control, int32_t context);
int32_t HelpContext(const QWidget* control);

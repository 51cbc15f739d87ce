// The editor's help as the program shows it: its own page Doc/help.htm
// beside the program, in a window of its own, opened at the topic asked for
// (the page names a section by its topic number, "1000", "3001", ...; a topic
// without a section opens the page at its start, the list of contents).
// It is the help service when nothing else is installed.
#pragma once

#include <QPointer>
#include <QString>
#include <string>

#include "HelpService.h"
#include "THelpWindow.h"

class QUrl;

class HelpViewer : public HelpService {
 public:
  // The help page beside the program.
  static std::string DefaultPage();

  explicit HelpViewer(std::string page = DefaultPage());

  void Contents() override;
  // There is no index to search: the list of contents serves.
  void Search() override;
  void HelpOnHelp() override;
  void Topic(int32_t context) override;
  void Page(const std::string& path) override;

  // The window (null before the first request, or once its owner is gone).
  THelpWindow* Window() const { return window_.data(); }

 private:
  void Show(const QUrl& page, const QString& anchor);

  std::string page_;
  QPointer<THelpWindow> window_;
};

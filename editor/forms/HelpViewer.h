// The editor's help as the program shows it: its own page Doc/help.htm
// beside the program, in a window of its own, opened at the topic asked for
// (the page names a section by its topic number, "1000", "3001", ...; a topic
// without a section opens the page at its start, the list of contents).
// It is the help service when nothing else is installed.
//
// The window opens beside the main window, where it does not hide the
// design, until the player has put it somewhere: from then on it opens where
// it was last closed (its place is kept as the other windows keep theirs).
// Escape or its 閉じる button closes it.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

#include "HelpService.h"

class QPushButton;
class QTextBrowser;
class QUrl;

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 520;

  explicit THelpWindow(QWidget* owner);
  ~THelpWindow() override;

  QTextBrowser* Browser;
  QPushButton* ButtonClose;  // "閉じる"

  // The first show's place: the stored one, else beside the main window.
  void PlaceFirst();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void SavePlace();
};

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

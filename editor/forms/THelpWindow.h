// The help window: the help page (or a page of the installation) and a
// 閉じる button. It opens beside the main window, where it does not hide the
// design, until the player has put it somewhere: from then on it opens where
// it was last closed, at the size it had (its place is kept as the other
// windows keep theirs). Escape or 閉じる closes it and gives the keyboard back
// to the window it belongs to. HelpViewer fills and shows it.
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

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

  // Shows the page's section of that name (a topic number, "contents")
  // with its heading at the top of the view, or the page's start for an
  // empty name; false when the page has no such section. A section stays
  // there while the window takes its size, until the player scrolls.
  bool ShowSection(QString anchor);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void SavePlace();
  // The page ends with a view's height of room, so that its last sections
  // can come to the top as well.
  void KeepRoomBelow();

  QString section_;         // the section shown, while it is followed
  bool roomBelow_ = false;  // the page was opened at a section
  bool wasActive_ = false;  // active when it was closed
};

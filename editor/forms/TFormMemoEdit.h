// The memo editor: one profile or message text of the design in a larger,
// fixed-pitch editor, with the count of full-width characters that still
// fit. The main window opens it (OpenMemoEditor), hands it a page memo's
// text and MaxLen, and on OK takes the text back.
#pragma once

#include <cstdint>

#include "DialogBase.h"

class QFrame;
class QLabel;
class QPlainTextEdit;

class TFormMemoEdit : public DialogBase {
  Q_OBJECT

 public:
  // The window's width is the memo's columns (MsgColumns full-width
  // characters a line in the dialog's font), or what its bottom row needs
  // where that is more; never less than this.
  static constexpr int kMinWidth = 300;
  static constexpr int kMinHeight = 200;
  static constexpr int kMaxHeight = 300;
  static constexpr int kButtonWidth = 90;
  static constexpr int kButtonHeight = 25;
  static constexpr int kPanelHeight = 41;

  explicit TFormMemoEdit(QWidget* owner);

  // Set by the opener before the dialog shows: the text's limit in bytes.
  int32_t MaxLen = 255;

  QPlainTextEdit* MemoMsg;
  QFrame* Panel1;
  QLabel* LabelLeft;

  void FormShow();
  void MemoMsgChange();
  // Remaining full-width characters, as the label shows them.
  void ShowRemaining();

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceControls();
  int panelHeight_ = kPanelHeight;
  bool shown_ = false;
};

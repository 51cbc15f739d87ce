// The window that shows the report of the design check: a read-only memo in
// a fixed-pitch font filling the window, and OK.
#pragma once

#include "DialogBase.h"

class QPlainTextEdit;

class TFormAkCheck : public DialogBase {
  Q_OBJECT

 public:
  static constexpr int kDesignedWidth = 600;
  static constexpr int kDesignedHeight = 440;

  // FormCreate: the dialog font of the resolution row, the stored position
  // ("DlgAkCheck"), a fixed width scaled by the row.
  explicit TFormAkCheck(QWidget* owner = nullptr);

  // The report (code page 932, at most the 4096 bytes of its buffer).
  void SetReport(const char* text);

  QPlainTextEdit* MemoCheck = nullptr;  // and DialogBase::ButtonOk

 protected:
  // FormClose: the position is stored with the height.
  void done(int result) override;
};

// The design detail window: the seven detail texts of the design, one a tab,
// read-only in a fixed-pitch font so that their columns line up.
#pragma once

#include "ConfVelaAk.h"
#include "DialogBase.h"
#include "Records.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

constexpr int kAkDetailKinds = 7;

class TFormAkDetail : public DialogBase {
  Q_OBJECT

 public:
  // Each text is made from its own copy of `ak` (the parameter text
  // recomputes the record it is given); the design itself is never touched.
  TFormAkDetail(QWidget* owner, const TAkData& ak, const ConfVelaAkImports& vela);

  QTabWidget* PageControl;
  QPlainTextEdit* Memos[kAkDetailKinds];
  QPushButton* ButtonClose;  // DialogBase::ButtonOk
};

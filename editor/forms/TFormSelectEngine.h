// The engine dialog: buys the design's engine, up to the power the frame's
// level admits. The highlighted engine stands in the design while the
// dialog is open.
#pragma once

#include "TPartDialog.h"

class QLabel;

class TFormSelectEngine : public TPartDialog {
  Q_OBJECT

 public:
  explicit TFormSelectEngine(QWidget* owner = nullptr);

  QLabel* LabelMaxPower;

 protected:
  void MemberFill() override;
};

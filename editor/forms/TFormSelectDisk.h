// The mission disk dialog: buys, or sells, the design's mission disk, up to
// the computer's level. A disk has a price but no weight.
#pragma once

#include "TPartDialog.h"

class QLabel;

class TFormSelectDisk : public TPartDialog {
  Q_OBJECT

 public:
  explicit TFormSelectDisk(QWidget* owner = nullptr);

  QLabel* LabelMaxLevel;

 protected:
  void MemberFill() override;
};

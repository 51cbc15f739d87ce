// The auxiliary propulsion dialog: buys, or sells, the design's auxiliary
// propulsion unit.
#pragma once

#include "TPartDialog.h"

class TFormSelectMove : public TPartDialog {
  Q_OBJECT

 public:
  explicit TFormSelectMove(QWidget* owner = nullptr);
};

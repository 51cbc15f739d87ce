// The sensor dialog: buys, or sells, the design's sensor; the highlighted
// sensor stands in the design while the dialog is open.
#pragma once

#include "TPartDialog.h"

class TFormSelectSensor : public TPartDialog {
  Q_OBJECT

 public:
  explicit TFormSelectSensor(QWidget* owner = nullptr);
};

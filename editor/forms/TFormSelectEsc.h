// The escape device dialog: buys, or sells, the design's escape device.
#pragma once

#include "TPartDialog.h"

class TFormSelectEsc : public TPartDialog {
  Q_OBJECT

 public:
  explicit TFormSelectEsc(QWidget* owner = nullptr);
};

// The computer dialog: buys the design's computer. Buying one below the
// fitted mission disk's level sells the disk.
#pragma once

#include "TPartDialog.h"

class TFormSelectComp : public TPartDialog {
  Q_OBJECT

 public:
  explicit TFormSelectComp(QWidget* owner = nullptr);
};

// The frame dialog: buys the design's moving frame, with or without the
// magnet coating. The highlighted frame stands in the design while the
// dialog is open; buying a frame sells an engine or armour above its level.
#pragma once

#include "TPartDialog.h"

class QCheckBox;

class TFormSelectFrame : public TPartDialog {
  Q_OBJECT

 public:
  explicit TFormSelectFrame(QWidget* owner = nullptr);

  QCheckBox* CheckBoxMc;

  // The highlighted frame again, with or without the coating.
  void CheckBoxMcClick();

 protected:
  TPartChoice Choice() const override;
  // Space toggles the coating (unless a button has the focus: Space is its
  // own click there).
  void FormKeyDown(QKeyEvent* key) override;
};

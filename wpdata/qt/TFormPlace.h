// The mount places, and for hand weapons the ways they are held (chosen only
// while the hand is ticked).
#pragma once

#include "DialogBase.h"

class QCheckBox;
class QGroupBox;

class TFormPlace : public DialogBase {
  Q_OBJECT

 public:
  explicit TFormPlace(QWidget* owner);

  QGroupBox* GroupBoxPlace;
  QCheckBox* CheckBoxHand;
  QCheckBox* CheckBoxArm;
  QCheckBox* CheckBoxShoulder;
  QGroupBox* GroupBoxHand;
  QCheckBox* CheckBox1Hand;
  QCheckBox* CheckBoxBoth;
  QCheckBox* CheckBox2Hand;

  // The ways of holding can be chosen exactly while the hand is ticked.
  void CheckBoxHandClick();
};

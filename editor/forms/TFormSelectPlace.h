// Asks for the mount place of a weapon: right or left hand (and both hands
// for a one-or-two-hand weapon), arm or shoulder, by the weapon's mount code.
// Without Cancel it can only be closed by choosing a place.
#pragma once

#include <cstdint>

#include "DialogBase.h"

class QLabel;
class QShowEvent;

class TFormSelectPlace : public DialogBase {
  Q_OBJECT

 public:
  explicit TFormSelectPlace(QWidget* owner = nullptr);

  // Input: mount code of the weapon (0 one hand, 1 one or two hands, 3 arm,
  // 4 shoulder); whether Cancel is offered.
  int32_t PlaceKind = 0;
  bool CanCancel = false;
  // Result: the place code (0..5, 6 both hands).
  int32_t Place = 0;

  QLabel* Label1;
  QPushButton* ButtonRight;  // left position
  QPushButton* ButtonBoth;   // middle
  QPushButton* ButtonLeft;   // right position

  void FormShow();
  void ButtonRightClick();
  void ButtonBothClick();
  void ButtonLeftClick();

  // Escape and the window's close do nothing without Cancel.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
};

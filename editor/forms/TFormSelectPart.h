// Asks which body part to shop for before the weapon shop opens: all, hand,
// arm or shoulder (PartFilter 1..4, handed to the shop).
#pragma once

#include <array>
#include <cstdint>

#include "DialogBase.h"

class QRadioButton;
class QShowEvent;

class TFormSelectPart : public DialogBase {
  Q_OBJECT

 public:
  explicit TFormSelectPart(QWidget* owner = nullptr);

  // Result: 1 all, 2 hand, 3 arm, 4 shoulder.
  int32_t PartFilter = 1;

  // "全部", "手", "腕", "肩" with the tags 1..4.
  std::array<QRadioButton*, 4> RadioButtons{};

  void FormShow();
  void RadioButton1Click(int32_t tag);
  void RadioButtonDblClick();

 protected:
  void showEvent(QShowEvent* event) override;
};

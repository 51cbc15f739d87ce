// Asks for a shield's type: 1 bullet-proof, 2 heat-resistant, 3
// cold-resistant.
#pragma once

#include <array>
#include <cstdint>

#include "DialogBase.h"

class QRadioButton;
class QShowEvent;

class TFormSelectSheild : public DialogBase {
  Q_OBJECT

 public:
  explicit TFormSelectSheild(QWidget* owner = nullptr);

  // Input: whether Cancel is enabled. Result: the type 1..3.
  bool CanCancel = false;
  int32_t ShieldType = 1;

  // "防弾", "耐熱", "耐冷" with the tags 1..3.
  std::array<QRadioButton*, 3> RadioButtons{};

  void FormShow();
  void RadioButtonClick(int32_t tag);
  void RadioButtonDblClick();

  // Escape does nothing while Cancel is disabled.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
};

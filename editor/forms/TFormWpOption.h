// Shows the five options of a fitted weapon and changes one at a time:
// "設定変更" asks about the option of the selected row and books the slot
// again at once, keeping the window open; "設定終了" closes it (Cancel).
#pragma once

#include <array>
#include <cstdint>

#include "DialogBase.h"
#include "Records.h"

class QLabel;
class QRadioButton;
class QShowEvent;

class TFormWpOption : public DialogBase {
  Q_OBJECT

 public:
  explicit TFormWpOption(QWidget* owner = nullptr);

  // Input: the slot 0..5, holding a bought weapon.
  int32_t Slot = 0;
  // The slot's catalogue weapon (null when its number names no loaded
  // weapon: nothing can then be changed), the slot record, the selected row.
  const TWpData* Weapon = nullptr;
  TAkWeapon* SlotRec = nullptr;
  int32_t Row = 1;

  // One row per option in option order: "オート射撃", "パワーセレクター",
  // "予備弾装", "盾のタイプ", "受け設定".
  std::array<QRadioButton*, 5> RadioButtons{};
  std::array<QLabel*, 5> PanelStates{};

  void FormShow();
  void RadioButtonClick(int32_t tag);
  void ButtonOkClick();

 protected:
  void showEvent(QShowEvent* event) override;
  // "設定変更" never closes the window.
  bool InputAcceptable() override;

 private:
  void ShowStates();
  void ReadOptions();
};

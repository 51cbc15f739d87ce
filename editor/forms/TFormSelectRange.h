// Shows a weapon's hit rate and power at the nine distances with the
// design's melee and two-hand modifiers and asks for the target distance.
// The arrow keys move the selected column; a click selects a column, a
// double click takes it.
#pragma once

#include <array>
#include <cstdint>

#include "DialogBase.h"
#include "Records.h"
#include "WeaponPurchase.h"

class QFrame;
class QLabel;
class QShowEvent;

class TFormSelectRange : public DialogBase {
  Q_OBJECT

 public:
  explicit TFormSelectRange(QWidget* owner = nullptr);

  // Input: the catalogue weapon, the slot's two-hand value, the distance
  // 1..9 selected first (any other value: none), whether Cancel is enabled.
  const TWpData* Weapon = nullptr;
  int32_t TwoHandBonus = 0;
  int32_t StartDistance = 0;
  bool CanCancel = false;
  // The selected column 0..8; the chosen distance 1..9 after OK.
  int32_t Column = 0;
  int32_t Distance = 0;

  std::array<QFrame*, 9> PanelG{};  // columns, tags 0..8
  std::array<QLabel*, 9> PanelD{};  // distance cells "1".."9"
  std::array<QLabel*, 9> PanelH{};  // hit-rate cells
  std::array<QLabel*, 9> PanelP{};  // power cells
  QLabel* StatusMelee;              // StatusBarRange panel 0
  QLabel* StatusTwoHand;            // StatusBarRange panel 1
  QWidget* TabControl1;             // holds the focus for the arrow keys

  void FormCreate();
  void FormShow();
  // Left and Right arrows move the selection round the nine columns.
  void FormKeyDown(int key);
  void PanelDClick(int32_t tag);
  void PanelH1DblClick();
  void SelectColumn(int32_t column);

  // Escape and the window's close do nothing while Cancel is disabled.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool InputAcceptable() override;

 private:
  void PaintColumn(int32_t column, bool selected);

  TRangeTable table_;
  int32_t selected_ = -1;
};

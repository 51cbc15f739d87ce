// The armour dialog: one material with a price and weight per plate, and a
// plate count for each of the six body parts, each at most the frame's
// level. Mode 0 picks the material from the catalogue list; mode 1 sets the
// six counts with track bars. There is no sale here (the main window sells
// the armour by a command of its own).
//
// The creator's protocol: create the form, call FillList, then SetMode(0 or
// 1), run it through the dialog runner; mrOk means bought (redisplay the
// design), anything else cancelled: call ButtonCancelClick, then
// gData->RecalcAk(). While the dialog is open the armour stands refunded.
#pragma once

#include <cstdint>

#include "TSelectDialog.h"

class QLabel;
class QSlider;
class QTabWidget;
struct TArmorData;

class TFormSelectArmor : public TSelectDialog {
  Q_OBJECT

 public:
  explicit TFormSelectArmor(QWidget* owner = nullptr);

  QTabWidget* PageControlArmor;
  QWidget* TabSheetType;    // "装甲材質": the material list
  QWidget* TabSheetNumber;  // "装甲枚数": the six plate counts
  // Rows of the plate page, top to bottom: head, torso, right arm, left arm,
  // right leg, left leg.
  QLabel* PanelHead;
  QLabel* PanelBody;
  QLabel* PanelArmRight;
  QLabel* PanelArmLeft;
  QLabel* PanelLegRight;
  QLabel* PanelLegLeft;
  QSlider* TrackBarHead;
  QSlider* TrackBarBody;
  QSlider* TrackBarArmRight;
  QSlider* TrackBarArmLeft;
  QSlider* TrackBarLegRight;
  QSlider* TrackBarLegLeft;
  QLabel* PanelHead2;
  QLabel* PanelBody2;
  QLabel* PanelArmRight2;
  QLabel* PanelArmLeft2;
  QLabel* PanelLegRight2;
  QLabel* PanelLegLeft2;

  const TArmorData* SelRecord = nullptr;  // the highlighted material
  int32_t InitialRow = 0;
  bool PlatesMode = false;  // mode 1
  int32_t PlateTotal = 0;   // the six counts in all
  int32_t Plates[6] = {};   // by body part: each bar's count when last handled
  int32_t CurRow = 0;       // highlighted row of the plate page
  bool Initialising = false;

  // Lookup tables built by FillList: row -> row panel, row -> body part,
  // body part -> value panel, body part -> track bar.
  QLabel* RowPanels[6] = {};
  int32_t RowParts[6] = {};
  QLabel* ValuePanels[6] = {};
  QSlider* TrackBars[6] = {};

  void FillList() override;
  void SetMode(int32_t mode);
  // Mode 0: a newly highlighted material.
  void ShowSelection() override;
  // Books the armour the design holds again.
  void ButtonCancelClick() override;

  void FormShow() override;
  void ButtonBuyClick() override;
  // A change of the track bar of body part index.
  void TrackBarChange(int32_t index);
  void TrackBarPartsChange(int32_t index);
  void PanelFoucusMove(int32_t newRow, int32_t oldRow);
  void PanelHeadClick(int32_t row);

 protected:
  // On the plate page, unless a track bar has the focus: Left and Right
  // change the highlighted row's count, Up and Down move the highlight.
  void FormKeyDown(QKeyEvent* key) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool refunded_ = false;
};

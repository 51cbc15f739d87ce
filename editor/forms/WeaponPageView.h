// Page 4 of the main window, "武装購入/設定": the six weapon slots with their
// rows on three inner sheets, the five operations (buy, sell, target
// distance, options, mount place) with their dialogs, the option check
// boxes and shield buttons, and the drag of a slot button onto another slot
// (swap; copy with Ctrl) or onto an operation. It owns its controls and the
// state of weapon mode: the slot and operation cursors, the keyboard swap,
// the drag.
//
// What may be done and what it costs is the core's (WeaponPage.h,
// WeaponPurchase.h). The page redraws nothing itself after changing the
// design: it emits designChanged with what changed, and the main window
// (TMainForm::DesignChanged) fills its pages again from the design, this
// one among them, and its status row. Weapon mode is the page's: it alone
// turns it on and off (EnterWeaponMode, LeaveWeaponMode); the main window
// asks InWeaponMode and switches its pages and its command panel around the
// two.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "TgData.h"

class PanelDrag;
class QAbstractButton;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TPageControl;
class TPanelButton;

class WeaponPageView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int32_t kOperations = 5;
  enum TWeaponSheet : int32_t { wsNames = 0, wsOptions = 1, wsDetail = 2 };
  static constexpr uint8_t kDragCtrl = 0x04;  // Ctrl in DragShift (as the shift state's bits: Shift 1, Alt 2, Ctrl 4)

  // The page without its controls: Build makes them, when the page is
  // first about to show (until then every control member is null).
  explicit WeaponPageView(QWidget* parent = nullptr);
  // Makes every control of the page; reads nothing of gData. Once only.
  void Build();

  // --- Weapon mode ----------------------------------------------------------
  // Once the main window has made it the active page: the slot and
  // operation buttons enabled, the focus on the focus holder, both cursors
  // on their first entry, no swap pending, weapon mode on.
  void EnterWeaponMode();
  // A drag abandoned, no highlight, no swap pending, the buttons disabled,
  // weapon mode off.
  void LeaveWeaponMode();
  bool InWeaponMode() const { return WeaponMode == 1; }
  // The keys of weapon mode that are the page's own (Enter, Space and the
  // arrows) come back 0; any other is left as it is.
  void KeyDown(int32_t& key);

  // --- Rows of the inner sheets ------------------------------------------------
  // The rows of the sheet shown (sheet 2: the detail of SlotCursor).
  void PageControlWpChange();
  void RefreshWeaponRow(int32_t slot);
  void ShowWeaponNameRow(int32_t slot);
  void ShowWeaponOptionRow(int32_t slot);
  void ShowWeaponDetail(int32_t slot);
  void ShowWeaponTotals();

  // --- Cursors -------------------------------------------------------------------
  // Active look to the new button, inactive to the old (new = old: the
  // button ends inactive).
  void MoveSlotHighlight(int32_t newSlot, int32_t oldSlot);
  void MoveOpHighlight(int32_t newOp, int32_t oldOp);
  // The cursor moves (with its highlight) only to another entry.
  void SetSlotCursor(int32_t slot);
  void SetOpCursor(int32_t op);
  // Space: the first marks a slot, the second swaps it with the cursor's.
  void SelectOrSwapSlot();

  // --- Operations -------------------------------------------------------------------
  // By operation index (Enter, a click, a drop).
  void RunOperation(int32_t op);
  void PanelOpBuyClick();
  void PanelOpSellClick();
  void PanelOpDistanceClick();
  void PanelOpOptionClick();
  void PanelOpPlaceClick();
  // A slot button dropped on slot DragTarget: swapped, or copied to it when
  // Ctrl was held at the press (DragShift).
  void DropOnSlot(int32_t source);

  // --- Mouse on the page ----------------------------------------------------------
  // A press or click on a slot's button or panels makes the slot current; a
  // press on an operation button makes it current.
  void PanelWpNoClick(int32_t slot);
  void PnlOpMouseDown(int32_t op);
  // The option check boxes (the user's clicks only) and the shield buttons.
  void CheckBoxAuto1Click(QAbstractButton* sender);
  void CheckBoxAuto1MouseDown(QAbstractButton* sender);
  void ButtonSheild1Click(QAbstractButton* sender);
  void RadioButtonWp1Click();
  // The drag of a slot button: started by a left press, recording Ctrl; the
  // accepting controls record their Tag while dragged over; the end acts by
  // the Tag of the control dropped on (null: nothing).
  void PanelWpNoMouseDown(TPanelButton* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift);
  void PanelWpNoDragOver(QWidget* target);
  void PanelWpNoEndDrag(QWidget* source, QWidget* target);
  // The slot drag in progress (tests drive it through MoveTo and DropAt).
  PanelDrag* SlotDrag() const { return slotDrag_; }

  // --- State --------------------------------------------------------------------------
  int32_t SlotCursor = 0;   // 0..5: the slot the operations act on
  int32_t OpCursor = 0;     // 0..4: the operation Enter runs
  int32_t SwapPending = 0;  // -1 after the first Space of a keyboard swap
  int32_t SwapFirst = 0;    // the slot that first Space chose
  int32_t DragTarget = -1;  // Tag of the control last dragged over
  uint8_t DragShift = 0;    // the shift state at the press that started a drag

  // --- Controls -------------------------------------------------------------------------
  QFrame* PanelWpLeft = nullptr;
  TPanelButton* PanelWp1 = nullptr;
  TPanelButton* PanelWp2 = nullptr;
  TPanelButton* PanelWp3 = nullptr;
  TPanelButton* PanelWp4 = nullptr;
  TPanelButton* PanelWp5 = nullptr;
  TPanelButton* PanelWp6 = nullptr;
  QWidget* TabControlWp = nullptr;  // holds the focus in weapon mode
  QFrame* PanelWpBottom = nullptr;
  QLabel* PanelDefence = nullptr;
  QLabel* PanelHit = nullptr;
  TPanelButton* PnlOpBuy = nullptr;
  TPanelButton* PnlOpSell = nullptr;
  TPanelButton* PnlOpDistance = nullptr;
  TPanelButton* PnlOpOption = nullptr;
  TPanelButton* PnlOpPlace = nullptr;
  TPageControl* PageControlWp = nullptr;
  QWidget* TabSheetWpName = nullptr;
  QWidget* TabSheetWpOption = nullptr;
  QWidget* TabSheetWpDetail = nullptr;
  QRadioButton* RadioButtonWp1 = nullptr;
  QRadioButton* RadioButtonWp2 = nullptr;
  QPlainTextEdit* MemoWpDetail = nullptr;
  // By slot: the slot buttons, the four panels of sheet 0, the name panels
  // of sheet 1, the option controls by option index (3: the shield button),
  // the shield buttons.
  std::array<TPanelButton*, kWeaponSlots> SlotButtons{};
  std::array<QLabel*, kWeaponSlots> WpNamePanels{};
  std::array<QLabel*, kWeaponSlots> WpPlacePanels{};
  std::array<QLabel*, kWeaponSlots> WpBulletPanels{};
  std::array<QLabel*, kWeaponSlots> WpDistancePanels{};
  std::array<QLabel*, kWeaponSlots> WpName2Panels{};
  std::array<std::array<QAbstractButton*, kWeaponOptions>, kWeaponSlots> WpOptionBoxes{};
  std::array<QPushButton*, kWeaponSlots> ShieldButtons{};
  // By operation: the operation buttons.
  std::array<TPanelButton*, kOperations> OpButtons{};
  // What weapon mode enables: the six slot and the five operation buttons.
  std::array<TPanelButton*, kWeaponSlots + kOperations> WeaponModeButtons{};

 signals:
  // The design changed: flags of TDesignChange (DesignChange.h).
  void designChanged(uint32_t what);

 private:
  // A slot's weapon copied into an empty slot on the other side of the body;
  // false, after its warning, when it may not be. The caller tells the
  // window of the change.
  bool CopyWeaponSlot(int32_t target, int32_t source);

  void BuildNameSheet();
  void BuildOptionSheet();
  void BuildDetailSheet();
  void ConnectControls();
  void PlaceSlotButtons();
  void SetWeaponModeLook(bool on);
  void ShowPressedSlot();
  void WeaponWarning(const char* text, const char* caption);
  QWidget* AcceptsSlotDrag(QWidget* under) const;

  int32_t WeaponMode = 0;  // 1 while weapon mode is on: written by EnterWeaponMode and LeaveWeaponMode only
  PanelDrag* slotDrag_ = nullptr;
  bool filling_ = false;  // while a row's check boxes are set from the design
};

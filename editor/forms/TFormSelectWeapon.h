// The weapon shop: buys a weapon for one slot of the design. It lists the
// loaded weapons, narrows and orders the list with vela_wp's filters and
// sorts (the library's own dialogs are owned by the shop while they run),
// shows the detail and what-if figures of the selected weapon, and buys it
// with its mount place, target distance and options.
//
// The creator makes the window, sets Slot and PartFilter and runs it through
// the dialog runner. While it is open the weapon that was in the slot stands
// refunded; after any result but mrOk the creator calls ButtonCancelClick on
// the still existing window (which books that weapon again) and then
// TgData::RecalcAk. mrOk: the purchase is already in the design.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "DialogBase.h"
#include "Records.h"
#include "WpRecords.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QToolButton;
class TColorListBox;
class TStatusRow;
class TgData;

class TFormSelectWeapon : public DialogBase {
  Q_OBJECT

 public:
  explicit TFormSelectWeapon(QWidget* owner = nullptr);
  ~TFormSelectWeapon() override;

  // Set by the creator before the window is shown: the weapon slot 0..5 and
  // the body part chosen before (1 all, 2 hand, 3 arm, 4 shoulder).
  int32_t Slot = 0;
  int32_t PartFilter = 1;

  // The weapon last shown in the detail memo (null until a row is shown);
  // the purchase buys it.
  const TWpData* CurWeapon = nullptr;
  int32_t LastSortTag = wsPrice;
  bool MultiSortMode = false;
  int32_t MultiSortKeyCount = 0;

  // Controls, named as the form names them.
  QMenuBar* MainMenu;
  QFrame* PanelWpNum;  // the speed-button bar
  QToolButton* SpeedButtonLoad;
  QToolButton* SpeedButtonSaveAs;
  QToolButton* SpeedButtonComment;
  QToolButton* SpeedButtonUndo;
  QToolButton* SpeedButtonReset;
  QToolButton* SpeedButtonName;
  QToolButton* SpeedButtonCr;
  QToolButton* SpeedButtonWeight;
  QToolButton* SpeedButtonSortDirection;
  QToolButton* SpeedButtonHand;
  QToolButton* SpeedButtonArm;
  QToolButton* SpeedButtonShoulder;
  QToolButton* SpeedButtonAttrib;
  std::array<QToolButton*, 5> FileButtons{};  // SpeedButtonFile1..5, tags 0..4
  QLabel* Panel2;                             // the list's header line
  TColorListBox* ColorListBox1;
  QPlainTextEdit* MemoWp;
  QCheckBox* CheckBoxValidWeapon;
  QLabel* LabelSort;
  QPushButton* ButtonBuy;  // beside DialogBase::ButtonCancel
  TStatusRow* StatusBar1;

  // Menu items. The filter and sort items carry their codes as their data.
  QAction* MnEditCopy;
  QAction* MnSaveWpList;
  QAction* MnSaveWpDetail;
  std::vector<QAction*> FilterItems;  // menu "抽出(&X)", in menu order
  std::vector<QAction*> SortItems;    // menu "ソート(&S)" without the multi-key items
  QAction* MnMultiSort1;
  QAction* MnMultiSort2;
  QAction* MnOpenSelFile;
  QAction* MnSaveSelFile;
  QAction* MnSetComment;
  QAction* MnSelFile1;  // OR
  QAction* MnSelFile2;  // AND
  QAction* MnSortUp;
  QAction* MnSortDown;
  QMenu* MnAttackDamage;
  QMenu* MnAttackCount;
  QMenu* MnWpPack;
  QMenu* MnAtPow;
  QMenu* MnWpFend;
  // The items of each mode submenu by their tags 0.. (the settings value).
  std::vector<QAction*> DamageItems;
  std::vector<QAction*> CountItems;
  std::vector<QAction*> PackItems;
  std::vector<QAction*> PowerItems;
  std::vector<QAction*> FendItems;

  // Window events.
  void FormCreate();
  void FormShow();
  void FormClose();

  // The list and the selected weapon.
  void UpdateListView();
  void ColorListBox1Click();
  void ColorListBox1DblClick();
  void ShowWeaponDetail();
  void GetValidWeapon();

  // Filters, sorts and modes; sender carries the code as its data.
  void SelectClick(const QAction* sender);
  void SortClick(const QAction* sender);
  void SpeedButtonSortDirectionClick();
  void MnSortClick(QAction* sender);
  void MnAtDamageClick(QAction* sender);
  void MnAtCountClick(QAction* sender);
  void MnWpPackClick(QAction* sender);
  void MnAtPowClick(QAction* sender);
  void MnWpFendClick(QAction* sender);
  void CheckBoxValidWeaponClick();
  void MnMultiSort1Click();
  void MnMultiSort2Click();
  void MnEditCopyClick();

  // The purchase.
  void ButtonBuyClick();
  // The mount place of weapon w for the slot record r being built, on the
  // copy m of the places in use: mrOk, or the place dialog's result when it
  // was not confirmed.
  int ChooseMountPlace(const TWpData* w, TAkWeapon* r, int32_t m[6]);
  // Books the weapon refunded at opening again (after a result but mrOk).
  void ButtonCancelClick();

  // ---- The list files (TFormSelectWeaponFiles.cpp): the name and detail
  // lists of the current list, the selection files (save, open, OR, AND,
  // title and comment) through the selection-file window, and the five
  // quick-load buttons.
  void MnSaveWpListClick();
  void MnSaveWpDetailClick();
  void MnSaveSelFileClick();
  void MnOpenSelFileClick();
  void MnSelFile1Click();  // OR
  void MnSelFile2Click();  // AND
  void MnSetCommentClick();
  // tag 0..4: loads the selection file registered in that place.
  void SpeedButtonFileClick(int32_t tag);
  // Each quick-load button on, with its file's title as its hint, while its
  // registered file exists; a registration whose file is gone is dropped.
  void UpdateFileButtons();
  // ---- end of the list files

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenus();
  void BuildSpeedButtons();
  // Runs a filter or sort of vela_wp with the shop as its dialogs' owner
  // and redraws the list when it changed.
  void RunFilter(int32_t tag);
  void RunSort(int32_t tag);
  // A mode item: checked, named in the submenu's caption and its value kept
  // in the mode's saved copy, which the selection settings then follow.
  void SetMode(QMenu* menu, const char* label, QAction* item, int32_t TgData::*saved);
  void SetMultiSortMode(bool on);
  // The rows of the current list and the caption with their number.
  void DrawList();
  // The list files: their items and buttons connected; a file chosen in
  // the selection-file window made into a list (a TSelectionUse).
  void ConnectFileCommands();
  void LoadChosenFile(int32_t use);

  // The weapon indices of the rows as last drawn.
  std::vector<int16_t> shownList_;
};

// The editor's main window: tool bar, menus, the command panel of seventeen
// commands on the left, ten pages that show the design held in gData, and
// the status row. It only turns widget state into the data module's fields
// and back; the figures and rules come from the core (PageTexts.h, TgData).
//
// Where its code lives:
//   TMainForm.cpp          construction, top to bottom, and the start-up seam;
//                          each page's builder makes its controls and, in the
//                          same place, binds each to what it shows of the
//                          design (PageBinding.h) and connects its command
//                          buttons; the memo openers are connected from the
//                          memo list, the sex buttons with the sex list's row
//   TMainFormCommands.cpp  command panel, dispatch, keys, page switching,
//                          DesignChanged, configuration and detail commands
//   TMainFormPages.cpp     what the pages show and store by their rows, the
//                          change handlers of the page texts, the list of the
//                          memos (number, title, memo, the control that
//                          opens it) and the memo editor
//   TMainFormParts.cpp     the part and crew commands, the sales, the team
//                          switch and the pilot information command
//   TMainFormStartup.cpp   size and place, the first show, loading a team's
//                          database, what the window frees when it goes
//   TMainFormFile.cpp      new, open, re-open, save, close question, check,
//                          help and version commands
//   TMainFormWeapon.cpp    weapon mode as the window sees it; the weapon page
//                          is WeaponPageView, which owns the mode (its slot
//                          rows, the five operations, the options, the drags)
//
// The page cache: a page is filled from the record once (ShowPage) and keeps
// the user's input until InvalidatePages; leaving it by its tab, and every
// command that changes the record behind the pages, stores it first
// (StorePage). Every change of the design ends in one DesignChanged, which
// has the figures, the modified mark, the pages, the weapon page and the
// status row follow it. Values written by code never mark the design
// modified: the handlers hear the user only (textEdited, activated, clicked)
// and do nothing while Filling is set.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DesignChange.h"
#include "PageBinding.h"
#include "TeamData.h"
#include "TgData.h"
#include "WeaponPageView.h"

class Cp932Refusals;
class KeyPreview;
class QAction;
class QComboBox;
class QFrame;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TPageControl;
class TPanelButton;
class TShape;
class TStatusRow;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 687;  // base scale; the menu bar comes on top
  static constexpr int kClientHeight = 473;
  static constexpr int32_t kCommandCount = 17;
  static constexpr int32_t kPageCount = 10;
  static constexpr int32_t kPageFlags = 11;  // PageShown has one flag more than there are pages

  // Command numbers (Tag of the command buttons).
  enum TCommand : int32_t {
    cmMain = 0,
    cmFrame = 1,
    cmEngine = 2,
    cmComputer = 3,
    cmDisk = 4,
    cmSensor = 5,
    cmMove = 6,
    cmEscape = 7,
    cmTurbo = 8,
    cmArmor = 9,
    cmWeapon = 10,
    cmPilot = 11,
    cmTeam = 12,
    cmMsg1 = 13,
    cmMsg2 = 14,
    cmMsg3 = 15,
    cmEnd = 16
  };
  static_assert(cmEnd == kCommandCount - 1, "the end is the panel's last command");
  // Page indexes of PageControlAK.
  enum TPage : int32_t {
    pgMain = 0,
    pgFrame = 1,
    pgComp = 2,
    pgOpt = 3,
    pgWeapon = 4,
    pgPilot = 5,
    pgTeam = 6,
    pgMsg1 = 7,
    pgMsg2 = 8,
    pgMsg3 = 9
  };

  // Builds every control at the base scale; reads nothing of gData.
  explicit TMainForm(QWidget* owner = nullptr);
  ~TMainForm() override;

  // --- Start-up seam ------------------------------------------------------
  // The first show (FormShow) runs, in this order: InitialiseControls; the
  // data load; FillTalkLists; NewDesign; ShowCurrentDesign;
  // EnableCommandPanel; the caption. Tests build the window with the same
  // calls on a data module they loaded themselves.

  // Command 0 current and highlighted, the command panel active, the fixed
  // message lists at their first entry, the team combo box filled, the
  // design unmodified, every page unshown. Weapon mode is off then: the
  // weapon page starts with it off, and only the weapon command or a click
  // on the weapon page's tab turns it on.
  void InitialiseControls();
  // The talk lists (and the pilot's sex list) from gData->TriggerTable, on
  // the pages built so far (a page built later fills its own).
  void FillTalkLists();
  // A page's controls are made when the page is first about to show (the
  // main page with the window): a start makes only what it shows. Making
  // them binds, connects and scales them as if they had been there from the
  // start; until then the page's control members are null.
  void EnsurePage(int32_t page);
  bool PageBuilt(int32_t page) const {
    return page >= 0 && page < kPageCount && pageBuilt_[static_cast<size_t>(page)];
  }
  // Every page unshown, then the active page and the status row shown from
  // the design (after a new or opened design).
  void ShowCurrentDesign();

  // --- State ------------------------------------------------------------------
  // Page 4, a view of its own: its controls, its cursors and drag, and
  // whether weapon mode is on (WeaponPageView.h).
  WeaponPageView* const WeaponPage;
  int32_t CurrentCommand = 0;       // 0..16: what Enter runs, what the panel highlights
  int32_t CommandPanelActive = 0;   // -1 while the panel takes the keyboard; 0 in weapon mode
  int32_t Modified = 0;             // -1 while the design has unsaved changes
  int32_t Filling = 0;              // -1 while ShowPage writes controls
  int32_t PageShown[kPageFlags] = {};  // -1 where the page holds the record's values

  // --- Command panel and page cache (TMainFormCommands.cpp) --------------
  void EnableCommandPanel();
  void ActivateCommandPanel();
  void DeactivateCommandPanel();
  void MoveCommandHighlight(int32_t newCommand, int32_t oldCommand);
  void ExecuteCommand(int32_t command);
  void ExecuteCommandKey(int32_t key);
  void ShowMainPage();
  void RefreshAfterPartChange();
  void InvalidatePages();
  void SetModified();
  void ClearModified();
  // One change of the design, and every view following it: whatever
  // changes the design calls it once, after the change, with what changed
  // (DesignChange.h). It stores nothing: the pages may hold the texts of a
  // design just replaced (new, open), or what the record already has.
  void DesignChanged(uint32_t what);
  // A change of the record behind the pages, in the page cache's order: the
  // active page stored first, so that what the user typed there survives,
  // then `change`, then DesignChanged(what).
  void DesignChanged(uint32_t what, const std::function<void()>& change);
  // The window's key handler (key preview): key is a virtual-key code; a key
  // the window used comes back as 0 and goes no further.
  void FormKeyDown(int32_t& key, Qt::KeyboardModifiers shift);
  // The character filter of the page text controls: key comes back empty
  // when the character is refused.
  void KeyPressCheck(QWidget* sender, QString& key);
  void PanelCmdClick(TPanelButton* sender);
  void PCmdMouseDown(TPanelButton* sender, Qt::MouseButton button);
  // The page tab strip: before and after the user changed the page, and a
  // mouse press on it (after the change).
  void PageControlAKChanging(int32_t leaving);
  void PageControlAKChange();
  void PageControlAKMouseDown();
  void KE1Click();
  void SpeedButtonSwitchDetailClick();
  // The active page from code: no page-change handler runs.
  void SetActivePage(int32_t page);
  int32_t ActivePage() const;

  // --- Pages (TMainFormPages.cpp) ----------------------------------------
  // Each page is described once, by its builder (TMainForm.cpp), which
  // makes each control and registers the row that binds it to what it shows
  // of the design (PageBinding.h): ShowPage, StorePage, the change handlers
  // and the talk lists walk the rows. The two pages that are views of their
  // own (the weapon page, the weapon messages) show themselves.
  void ShowPage(int32_t page);
  // False when a text of the page was refused (a character without a code
  // page 932 form): that field keeps the record's value and the page's other
  // fields are stored all the same. Each refusal goes into `refusals` when
  // given; without, one warning names the page's first refused field.
  bool StorePage(int32_t page, Cp932Refusals* refusals = nullptr);
  // Every page shown stored into the design, before a command that speaks
  // of the design as the player sees it (save, check, detail). False when a
  // text was refused: one warning names the first refused field and how
  // many more there are, and the player is taken to it; the command stops.
  bool StoreShownPages();
  // The page that holds `control` becomes the active page, as a page command
  // makes it, and the control takes the focus.
  void ShowPageOf(QWidget* control);
  void ShowMainSummary();
  void FillMsgModeCombo(int32_t slot);
  void FillTeamCombo();
  // The memo editor on the page memo that sender (its button, or a weapon
  // slot's panel) opens.
  void ButtonAkProfClick(QWidget* sender);
  void OpenMemoEditor(const QString& title, QPlainTextEdit* memo, int32_t maxLen);
  void ComboBoxWpChange();
  void ComboBoxCmtEscapeChange();
  // Change handlers of the page texts.
  void EditAkChange(QWidget* sender);
  void EditAkNameChange(QWidget* sender);
  void RadioButtonPilotSexClick(QRadioButton* sender);
  void ComboBoxPilotSexChange();
  void ButtonCompPlanClick();
  // The window caption, which the task bar shows as the program's title.
  void SetCaption(const QString& caption);

  // --- Commands on the parts and the crew (TMainFormParts.cpp) ------------
  // The part commands run their dialog by the creator's protocol: a changed
  // result refreshes the pages and the status row and marks the design
  // modified; any other puts the fitted part back (ButtonCancelClick) and
  // computes the design again.
  // True when a frame and an engine are bought; else one warning, false.
  bool CheckFrameAndEngine();
  void ButtonFrameBodyClick();
  void ButtonFrameEngClick();
  void ButtonFrameArmorClick();
  void ButtonFrameArmor2Click();
  void ButtonFrameArmor3Click();
  void ButtonCompMachineClick();
  void ButtonCompDiskClick();
  void ButtonOtherSensorClick();
  void ButtonOtherMoveClick();
  void ButtonOtherEscClick();
  void ButtonOtherTurboClick();
  void ButtonPilotNewClick();
  void ButtonPilotInfClick();
  void ButtonMechaNewClick();
  void ButtonOwnerReadClick();
  void ButtonTeamReadClick();
  void SpeedButtonSellAllClick();
  void SpeedButtonSellWeaponClick();
  // The team record chosen in the tool bar's combo box (its `activated`
  // only): the registrations of the team left are written, another data
  // folder is loaded.
  void ComboBoxMechaChange();
  // Makes team the current team record (the combo box, the owner and team
  // buttons), the registered selection files of the team left written
  // first. True when its data lies in another folder than the loaded data;
  // otherwise the new team's registrations are read and nothing else is
  // loaded.
  bool SelectTeamRecord(int32_t team);

  // --- Start-up and shutdown (TMainFormStartup.cpp) -----------------------
  // Scaled and sized by the resolution row, placed where it was closed
  // ("DlgMain"), context help off. The program calls it once, after the
  // settings are loaded.
  void FormCreate();
  // The first show, run once the window shows: the controls initialised, the
  // current team's database and trigger lists loaded, a new design, the
  // caption, the re-open menu, then the design file of the command line
  // (designFile, file-system bytes; empty for none). A database the user gave
  // up on ends the program (exit code 1) and skips everything after it.
  void FormShow(const std::string& designFile = std::string());
  // A load of the team's files started before the window was made (main()
  // starts one as soon as the settings are read); the first LoadDatabases
  // of that team takes what it loaded instead of loading again. It must
  // outlive the first show.
  void UseStartedLoad(TeamDataLoad* load) { startedLoad_ = load; }
  // One team's database into gData with its trigger lists, asking the user
  // while it cannot be had (missing, refused by the loader or a load broken
  // off): for the built-in team the start text first and the installation
  // folders, then the folder browser with Retry and Cancel. 0 loaded, 1 the
  // user gave up (nothing is loaded then).
  int32_t LoadDatabases(int32_t team);
  // The talk lists filled from the team's trigger word lists, which
  // LoadDatabases loaded with its database.
  void LoadTriggers(int32_t team);
  // Frees the loaded database and trigger lists; every table and pointer
  // into them is cleared.
  void UnloadDatabases();
  // Another team's database in place of the loaded one (re-open, team
  // switch), under the hourglass. False when the user gave up: the program
  // is then ending (QuitAfterFailedLoad) and the caller stops at once.
  bool ReloadDatabases(int32_t team);
  // The end after a reload the user gave up on: a modified design may be
  // saved first (Yes/No), then the program quits with exit code 1.
  void QuitAfterFailedLoad();
  // What the window loaded is freed when it goes (the destructor runs it).
  void FormDestroy();

  // --- File, help and window commands (TMainFormFile.cpp) ------------------
  void SpeedButtonFileNewClick();
  void MenuOpenClick();
  void SpeedButtonReOpenClick();
  void SpeedButtonFileSaveClick();
  void SpeedButtonFileNameClick();
  void MenuExitClick();
  void SpeedButtonAkTestClick();
  void MenuContentsClick();
  void SearchforHelpOn1Click();
  void HowtoUseHelp1Click();
  void SpeedButtonHelp2Click();
  void MenuAboutClick();
  void BuildReopenMenu();
  // The close query (canClose false keeps the window) and what closing does.
  void FormCloseQuery(bool& canClose);
  void FormClose();
  // Reads a design file into the window: 0 read, -1 not read (the design and
  // its file names then stay as they were). The caller has made it the
  // current file (AkDir, AkFileName).
  int32_t OpenFile(const std::string& path);
  // Makes path the current file and opens it; on failure the file names
  // return to what they were. 0 read, -1 not.
  int32_t OpenDesignAt(const std::string& path);
  // Writes the design to path, after the extension question and the price
  // check; the current file becomes path.
  void SaveTo(std::string path);
  void SaveDesignAs();
  // A re-open item (tag = list × 20 + i).
  void ReopenItemClick(int32_t tag);
  // A mouse press while context help is on: the help of the control at the
  // press (its own topic, else its nearest container's), then the mode ends.
  void FormMouseDown(QWidget* target);
  bool ContextHelpMode() const { return contextHelp_ != nullptr; }
  // Whether the design came from a file or was saved to one since it was
  // started new: a first save asks for the file.
  bool DesignHasFile = false;

  // --- Controls --------------------------------------------------------
  // Menus.
  QMenuBar* MainMenu1 = nullptr;
  QMenu* MenuFile = nullptr;
  QAction* MenuNew = nullptr;
  QAction* MenuOpen = nullptr;
  QMenu* MenuReOpen = nullptr;
  QAction* MenuSave = nullptr;
  QAction* MenuSaveAs = nullptr;
  QAction* MenuExit = nullptr;
  QMenu* MenuTool = nullptr;
  QAction* KE1 = nullptr;
  QAction* MenuDetail = nullptr;
  QAction* MenuAkTest = nullptr;
  QAction* MenuPilotInf = nullptr;
  QAction* MenuSellWeapon = nullptr;
  QAction* MenuSellAll = nullptr;
  QMenu* MenuHelp = nullptr;
  QAction* MenuContents = nullptr;
  QAction* SearchforHelpOn1 = nullptr;
  QAction* HowtoUseHelp1 = nullptr;
  QAction* MenuAbout = nullptr;
  QMenu* PopupMenuReopen = nullptr;

  // Tool bar.
  QFrame* PanelToolBar = nullptr;
  QToolButton* SpeedButtonFileOpen = nullptr;
  QToolButton* SpeedButtonReOpen = nullptr;
  QToolButton* SpeedButtonFileSave = nullptr;
  QToolButton* SpeedButtonFileName = nullptr;
  QToolButton* SpeedButtonFileNew = nullptr;
  QToolButton* SpeedButtonSwitchDetail = nullptr;
  QToolButton* SpeedButtonScrSwitch = nullptr;
  QToolButton* SpeedButtonAkTest = nullptr;
  QToolButton* SpeedButtonPilot = nullptr;
  QToolButton* SpeedButtonSellWeapon = nullptr;
  QToolButton* SpeedButtonSellAll = nullptr;
  QComboBox* ComboBoxMecha = nullptr;
  QToolButton* SpeedButtonHelp2 = nullptr;
  QToolButton* SpeedButtonHelp = nullptr;

  // Status row (PanelSt1..PanelSt10).
  TStatusRow* StatusBar1 = nullptr;

  // Command panel.
  QFrame* PanelCommand = nullptr;
  QFrame* PanelSplit = nullptr;
  TPanelButton* PCmdDetail = nullptr;
  TPanelButton* PCmdFrame = nullptr;
  TPanelButton* PCmdEngine = nullptr;
  TPanelButton* PCmdComp = nullptr;
  TPanelButton* PCmdMDisk = nullptr;
  TPanelButton* PCmdSensor = nullptr;
  TPanelButton* PCmdMoval = nullptr;
  TPanelButton* PCmdEscape = nullptr;
  TPanelButton* PCmdTurbo = nullptr;
  TPanelButton* PCmdArmor = nullptr;
  TPanelButton* PCmdWp = nullptr;
  TPanelButton* PCmdPilot = nullptr;
  TPanelButton* PCmdTeam = nullptr;
  TPanelButton* PCmdMsg1 = nullptr;
  TPanelButton* PCmdMsg2 = nullptr;
  TPanelButton* PCmdMsg3 = nullptr;
  TPanelButton* PCmdEnd = nullptr;
  std::array<TPanelButton*, kCommandCount> CommandButtons{};  // by command number

  // Page control and its sheets.
  TPageControl* PageControlAK = nullptr;
  QWidget* TabSheetMain = nullptr;
  QWidget* TabSheetFrame = nullptr;
  QWidget* TabSheetComp = nullptr;
  QWidget* TabSheetOpt = nullptr;
  QWidget* TabSheetWP = nullptr;
  QWidget* TabSheetPilot = nullptr;
  QWidget* TabSheetTeam = nullptr;
  QWidget* TabSheetMsg1 = nullptr;
  QWidget* TabSheetMsg2 = nullptr;
  QWidget* TabSheetMsg3 = nullptr;
  std::array<QWidget*, 5> CommandPages{};  // sheets of commands 11..15

  // Page 0, メイン.
  QLabel* PanelMainCr = nullptr;
  QLabel* PanelMainCrAll = nullptr;
  QLabel* PanelMainFrame = nullptr;
  QLabel* PanelMainEngine = nullptr;
  QLabel* PanelMainComp = nullptr;
  QLabel* PanelMainMd = nullptr;
  QLabel* PanelMainSensor = nullptr;
  QLabel* PanelMainMoveDev = nullptr;
  QLabel* PanelMainEscape = nullptr;
  QLabel* PanelMainBoost = nullptr;
  QLabel* PanelMainWeight = nullptr;
  QLabel* PanelMainEngPow = nullptr;
  QLabel* PanelMainResponse = nullptr;
  QLabel* PanelMainMove = nullptr;
  QLabel* PanelMainAttack = nullptr;
  QLabel* PanelMainDefence = nullptr;
  QLabel* PanelMainEsc = nullptr;
  QLabel* PanelMainVer = nullptr;
  QLabel* PanelMainPilot = nullptr;
  QLabel* PanelMainOwner = nullptr;
  QLabel* PanelMainID = nullptr;
  QLabel* PanelMainTeam = nullptr;
  QLabel* PanelFile = nullptr;

  // Page 1, フレーム.
  QPushButton* ButtonFrameBody = nullptr;
  QLabel* PanelFrameBody = nullptr;
  TShape* ShapeFrame = nullptr;
  QPushButton* ButtonFrameEng = nullptr;
  QLabel* PanelFrameEng = nullptr;
  TShape* ShapeEng = nullptr;
  QPushButton* ButtonFrameArmor = nullptr;
  QLabel* PanelFrameArmor = nullptr;
  QLabel* PanelFrameArmor2 = nullptr;
  QPushButton* ButtonFrameArmor2 = nullptr;
  QPushButton* ButtonFrameArmor3 = nullptr;
  // The armour table's headings "部位", "耐久力", "装甲値", each over its
  // column of the rows.
  QLabel* LabelArmorPart = nullptr;
  QLabel* LabelArmorDurability = nullptr;
  QLabel* LabelArmorPlates = nullptr;
  QLabel* PanelArmorHead = nullptr;
  QLabel* PanelArmorBody = nullptr;
  QLabel* PanelArmorArmR = nullptr;
  QLabel* PanelArmorArmL = nullptr;
  QLabel* PanelArmorLegR = nullptr;
  QLabel* PanelArmorLegL = nullptr;
  QLineEdit* EditAkName = nullptr;
  TShape* ShapeAkName = nullptr;
  QPushButton* ButtonAkProf = nullptr;
  QPlainTextEdit* MemoAkProfile = nullptr;

  // Page 2, コンピュータ.
  QPushButton* ButtonCompMachine = nullptr;
  QLabel* PanelCompMachine = nullptr;
  TShape* ShapeComp = nullptr;
  QPushButton* ButtonCompDisk = nullptr;
  QLabel* PanelCompDisk = nullptr;
  QLineEdit* EditCompName = nullptr;
  TShape* ShapeCompName = nullptr;
  QLineEdit* EditCompMaster = nullptr;
  QComboBox* ComboBoxCompTalk = nullptr;
  QLineEdit* EditCompProg = nullptr;
  QPushButton* ButtonCompProf = nullptr;
  QPlainTextEdit* MemoCompProfile = nullptr;
  QPushButton* ButtonCompPlan = nullptr;
  QLabel* PanelCompAttack = nullptr;
  QLabel* PanelCompStop = nullptr;
  QLabel* PanelCompDefence = nullptr;
  TShape* ShapePlan = nullptr;

  // Page 3, 各種装備.
  QPushButton* ButtonOtherSensor = nullptr;
  QLabel* PanelOtherSensor = nullptr;
  QPushButton* ButtonOtherMove = nullptr;
  QLabel* PanelOtherMove = nullptr;
  QPushButton* ButtonOtherEsc = nullptr;
  QLabel* PanelOtherEscape = nullptr;
  QPushButton* ButtonOtherTurbo = nullptr;
  QLabel* PanelOtherTurbo = nullptr;
  QLabel* PanelOtherTime = nullptr;

  // Page 5, パイロット.
  QLineEdit* EditPilotName = nullptr;
  TShape* ShapePilotName = nullptr;
  QLineEdit* EditPilotSelf = nullptr;
  QRadioButton* RadioButtonPilotSex1 = nullptr;
  QRadioButton* RadioButtonPilotSex2 = nullptr;
  QRadioButton* RadioButtonPilotSex3 = nullptr;
  QComboBox* ComboBoxPilotSex = nullptr;
  TShape* ShapePilotSex = nullptr;
  QSpinBox* SpinEditPilotAge = nullptr;
  TShape* ShapePilotAge = nullptr;
  QLineEdit* EditPilotEmblem = nullptr;
  QPushButton* ButtonPilotProf = nullptr;
  QPlainTextEdit* MemoPilotProfile = nullptr;
  QLabel* PanelPilotTitle = nullptr;
  QComboBox* ComboBoxPilotTalk = nullptr;
  QPushButton* ButtonPilotNew = nullptr;
  QPushButton* ButtonPilotInf = nullptr;

  // Page 6, オーナー/チーム.
  QLineEdit* EditOwnerName = nullptr;
  TShape* ShapeOwnerName = nullptr;
  QLineEdit* EditOwnerID = nullptr;
  TShape* ShapeOwnerID = nullptr;
  QComboBox* ComboBoxOwnerTalk = nullptr;
  QPushButton* ButtonOwnerRead = nullptr;
  QLabel* PanelMechaName = nullptr;
  TShape* ShapeTeamName = nullptr;
  QLabel* PanelMechaLevel = nullptr;
  QLabel* PanelMechaResp = nullptr;
  QPushButton* ButtonTeamProf = nullptr;
  QPlainTextEdit* MemoMechaProfile = nullptr;
  QPushButton* ButtonMechaNew = nullptr;
  QPushButton* ButtonTeamRead = nullptr;

  // Page 7, 試合メッセージ.
  QPushButton* ButtonGame1 = nullptr;
  QPlainTextEdit* MemoGame1 = nullptr;
  QComboBox* ComboBoxGameStart = nullptr;  // hidden, never read or written
  QPushButton* ButtonGame2 = nullptr;
  QPlainTextEdit* MemoGame2 = nullptr;
  QComboBox* ComboBoxGameWin = nullptr;
  QPushButton* ButtonGame3 = nullptr;
  QPlainTextEdit* MemoGame3 = nullptr;
  QComboBox* ComboBoxGameLose = nullptr;
  QPushButton* ButtonGame4 = nullptr;
  QPlainTextEdit* MemoGame4 = nullptr;
  QComboBox* ComboBoxGameDraw = nullptr;

  // Page 8, 各種メッセージ.
  QPushButton* ButtonCmtEscape = nullptr;
  QPlainTextEdit* MemoCmtEscape = nullptr;
  QComboBox* ComboBoxCmtEscape = nullptr;
  QPushButton* ButtonCmtTurbo = nullptr;
  QPlainTextEdit* MemoCmtTurbo = nullptr;
  QComboBox* ComboBoxCmtTurbo = nullptr;  // hidden, never read or written
  QPushButton* ButtonCmtPunchR = nullptr;
  QPlainTextEdit* MemoCmtPunchR = nullptr;
  QPushButton* ButtonCmtPunchL = nullptr;
  QPlainTextEdit* MemoCmtPunchL = nullptr;
  QPushButton* ButtonCmtKickR = nullptr;
  QPlainTextEdit* MemoCmtKickR = nullptr;
  QPushButton* ButtonCmtKickL = nullptr;
  QPlainTextEdit* MemoCmtKickL = nullptr;

  // Page 9, 武装メッセージ: one row a weapon slot.
  TPanelButton* Panelq1 = nullptr;
  TPanelButton* Panelq2 = nullptr;
  TPanelButton* Panelq3 = nullptr;
  TPanelButton* Panelq4 = nullptr;
  TPanelButton* Panelq5 = nullptr;
  TPanelButton* Panelq6 = nullptr;
  QPlainTextEdit* MemoWp1 = nullptr;
  QPlainTextEdit* MemoWp2 = nullptr;
  QPlainTextEdit* MemoWp3 = nullptr;
  QPlainTextEdit* MemoWp4 = nullptr;
  QPlainTextEdit* MemoWp5 = nullptr;
  QPlainTextEdit* MemoWp6 = nullptr;
  QComboBox* ComboBoxWp1 = nullptr;
  QComboBox* ComboBoxWp2 = nullptr;
  QComboBox* ComboBoxWp3 = nullptr;
  QComboBox* ComboBoxWp4 = nullptr;
  QComboBox* ComboBoxWp5 = nullptr;
  QComboBox* ComboBoxWp6 = nullptr;
  std::array<TPanelButton*, kWeaponSlots> WpMsgPanels{};
  std::array<QPlainTextEdit*, kWeaponSlots> WpMsgMemos{};
  std::array<QComboBox*, kWeaponSlots> WpMsgCombos{};


 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Page code (TMainFormPages.cpp).
  // A row of the page being built, for the control just made; the rows of
  // a text or a mark the core works out, and of a control enabled by the
  // design.
  void Bind(TPageBinding row);
  void BindText(QLabel* panel, std::function<std::string()> text);
  void BindMark(TShape* mark, std::function<bool()> holds);
  void BindEnabled(QWidget* control, std::function<bool()> holds);
  // The page whose sheet holds `control`; -1 for none.
  int32_t PageOf(const QWidget* control) const;
  void ShowBinding(const TPageBinding& row);
  bool StoreBinding(const TPageBinding& row, Cp932Refusals& refusals);
  // The pages that show themselves: the weapon page, the weapon messages.
  void ShowPageRules(int32_t page);
  void ShowTalk(QComboBox* combo, const char* word, size_t size);
  bool StoreTalk(QComboBox* combo, int32_t list, char* field, size_t size, Cp932Refusals& refusals);
  void ShowSex();
  bool StoreSex(Cp932Refusals& refusals);
  void ShowWeaponMessages();
  // A refused message keeps the record's and goes into `refusals`; false
  // then.
  bool StoreWeaponMessages(Cp932Refusals& refusals);
  void SetNameMark(QWidget* edit);
  // Text controls of the pages: byte limit, quotes refused, the character
  // filter and the change handler.
  void WatchPage(int32_t page);
  void WatchBinding(const TPageBinding& row);
  void WatchText(QLineEdit* edit, int bytes, bool name);
  void WatchText(QPlainTextEdit* memo, int bytes);
  void WatchTalk(QComboBox* combo, int bytes, bool sex);
  std::vector<TPageBinding> PageBindings;

  // Construction, in reading order (TMainForm.cpp).
  void BuildMenus();
  void BuildToolBar(QWidget* client);
  void BuildCommandPanel(QWidget* client);
  void BuildPages(QWidget* client);
  void BuildMainPage();
  void BuildFramePage();
  void BuildCompPage();
  void BuildOptPage();
  void BuildPilotPage();
  void BuildTeamPage();
  void BuildMsg1Page();
  void BuildMsg2Page();
  void BuildMsg3Page();
  void ConnectSignals();
  // A button of a page and its handler, connected as the button is made.
  QPushButton* OnClick(QPushButton* button, void (TMainForm::*handler)());
  // A part's row: the button that runs the part's command, the panel that
  // shows its name, and its mark (null for none, or one bound apart).
  void PartRow(QGridLayout* grid, int row, QPushButton* button, void (TMainForm::*command)(), QLabel* panel,
               TFieldRef (*name)(TAkData& ak), TShape* mark);
  // The buttons and panels of `sheet` (a page just built) that open the
  // memo editor.
  void ConnectMemoOpeners(const QWidget* sheet);
  // The talk lists and the fixed message lists within `within` (a page
  // just built), or on every page built when it is null.
  void FillTalkLists(const QWidget* within);
  void ResetMessageLists(const QWidget* within);
  void ShowTeamButtons();
  bool PreviewKey(QWidget* focused, QKeyEvent* event);

  // Weapon mode as the window sees it (TMainFormWeapon.cpp): the weapon
  // page takes the keys, a slot cursor over the six weapon slots and an
  // operation cursor over the five operations, while the command panel
  // rests. The page enters and leaves the mode itself; the window switches
  // its pages and its command panel around it.
  // Needs a frame and an engine; the weapon page becomes the active page,
  // both cursors on their first entry, the command panel inactive.
  void EnterWeaponMode();
  // Leaves weapon mode for another command or page, or by Escape: the pages
  // invalidated, the command panel enabled and active.
  void QuitWeaponMode();
  // Every key while weapon mode is on: Enter, Space and the arrows are the
  // page's, Escape leaves the mode (key comes back 0); the others go to
  // ExecuteCommandKey.
  void WeaponKeyDown(int32_t& key);

  KeyPreview* keyPreview_ = nullptr;
  std::array<bool, kPageCount> pageBuilt_{};
  int32_t scale_ = 100;  // the window's scale, which a page built later takes too

  // Start-up and file commands.
  bool ownsDatabase_ = false;      // LoadDatabases loaded what FormDestroy frees
  TeamDataLoad* startedLoad_ = nullptr;  // not yet taken by LoadDatabases
  QObject* contextHelp_ = nullptr;  // the mouse watcher while context help is on
  bool AskToSaveChanges(bool withCancel);
  void LeaveContextHelp();
};

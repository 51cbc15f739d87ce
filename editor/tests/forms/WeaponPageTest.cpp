// The main window's weapon page through its handlers, keys and mouse, on the
// sample database: weapon mode and its keys, the keyboard swap, the rows,
// the five operations with their dialogs and questions scripted, the option
// check boxes and shield buttons, the slot drag, the detail sheet, and a
// design whose weapon the loaded data does not know.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DesignChange.h"
#include "Libraries.h"
#include "Libunit.h"
#include "MainFormFixture.h"
#include "WeaponShopFixture.h"
#include "PanelDrag.h"
#include "QtText.h"
#include "TFormSelectPart.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TFormSelectWeapon.h"
#include "TFormWpOption.h"
#include "TColorListBox.h"
#include "TPanelButton.h"
#include "TStatusRow.h"
#include "WeaponFit.h"
#include "WeaponPage.h"

namespace {

// One number for each mount place, 1 where it is taken: right and left hand, right and left arm,
// right and left shoulder. Both hands have no entry of their own; such a weapon takes the first
// two.
std::vector<int32_t> Places(const TAkData& ak) {
  int32_t used[6];
  std::memcpy(used, ak.MountUsed, sizeof used);
  return std::vector<int32_t>(used, used + 6);
}

// Compares raw memory, including bytes behind the end of a text, so equality means that a record
// was copied whole or not touched.
bool SameBytes(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

// The next dialog of the class closes by a click on one of its buttons.
template <class Form, class Button>
void ScriptClick(ScriptedDialogRunner& dialogs, Button button) {
  // The button is captured by value, since the script runs later, when ScriptClick has long
  // returned.
  dialogs.On<Form>([button](Form& form) {
    (form.*button)->click();
    return ScriptedDialogRunner::kClosedWith;
  });
}

// ok.dat: ハンドガン＋ (right hand), 小型シールド (left hand), ミサイルポッド
// (right shoulder), グレネード (left arm); slots 4 and 5 empty.
class WeaponPage : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    // The design is opened before the window is built, so the pages are first filled from it.
    ASSERT_TRUE(OpenSampleDesign("ok.dat"));
    BuildForm();
    Show();
    form->PageControlAK->setFocus();
  }

  // Enters weapon mode by the command. A failed ASSERT here leaves only this helper; the calling
  // test goes on.
  void Enter() {
    form->ExecuteCommand(TMainForm::cmWeapon);
    ASSERT_TRUE(form->WeaponPage->InWeaponMode());
  }
  // Empty weapon slots and money for any weapon.
  void Unarm() {
    gData->SellAllWeapons();
    // Total and remaining money rise by the same amount, so the difference between them, what the
    // design has cost, stays right.
    ak().MoneyTotal += 20000;
    ak().MoneyLeft += 20000;
  }
  // Fits the weapon behind the page's back and brings the design's totals up to date. The tests
  // call it before Enter, so that the page shows the result.
  void Fit(int32_t slot, const char* name, int32_t place, std::initializer_list<int32_t> options = {}) {
    FitWeapon(slot, LoadedWeaponNamed(name), place, options);
    gData->RecalcAk();
  }
  // The page filled again from the design changed behind it.
  void Refill() {
    form->InvalidatePages();
    form->ShowPage(form->ActivePage());
  }
  void Sheet(int sheet) { form->WeaponPage->PageControlWp->setCurrentIndex(sheet); }
  static std::string Shown(const QLabel* label) { return Cp932(label->text()); }
  std::string NameRow(int slot) const { return Shown(form->WeaponPage->WpNamePanels[static_cast<size_t>(slot)]); }
  // Returns every lit button, so a comparison with a one-element list also proves that no second
  // button is still lit.
  std::vector<int> Highlighted(const std::array<TPanelButton*, 6>& buttons) const {
    std::vector<int> on;
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i]->IsActive()) on.push_back(static_cast<int>(i));
    }
    return on;
  }
  std::vector<int> HighlightedOps() const {
    std::vector<int> on;
    for (size_t i = 0; i < form->WeaponPage->OpButtons.size(); ++i) {
      if (form->WeaponPage->OpButtons[i]->IsActive()) on.push_back(static_cast<int>(i));
    }
    return on;
  }
  QPoint Centre(QWidget* widget) const { return widget->mapToGlobal(widget->rect().center()); }
  // A drag of slot `source`'s button (Ctrl held at the press or not),
  // released over `target`: the button keeps the mouse while it is held, so
  // the moves and the release come to it.
  void Drag(int source, QWidget* target, bool ctrl) {
    TPanelButton* button = form->WeaponPage->SlotButtons[static_cast<size_t>(source)];
    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    QTest::mousePress(button, Qt::LeftButton, modifiers);
    // The drag counts as active from the press on, before the mouse has moved.
    ASSERT_TRUE(form->WeaponPage->SlotDrag()->Active());
    // The target's centre goes through screen coordinates into those of the held button, where it
    // may well lie outside the button's own area.
    const QPoint over = button->mapFromGlobal(Centre(target));
    QTest::mouseMove(button, over);
    QTest::mouseRelease(button, Qt::LeftButton, modifiers, over);
  }
};

// --- Weapon mode and its keys --------------------------------------------------------

TEST_F(WeaponPage, WithoutFrameOrEngineTheCommandOnlyWarns) {
  // The frame is asked for first: with both prices at 0 the single warning names the frame, and
  // the engine's turn comes once a frame has been paid.
  const struct {
    int32_t framePrice, enginePrice;
    const char* warning;
  } cases[] = {{0, 0, "ムーバルフレームを先に購入してください"}, {800, 0, "エンジンを先に購入してください"}};
  for (const auto& c : cases) {
    ak().FramePrice = c.framePrice;
    ak().EnginePrice = c.enginePrice;
    boxes.Clear();
    form->ExecuteCommand(TMainForm::cmWeapon);
    EXPECT_FALSE(form->WeaponPage->InWeaponMode());
    EXPECT_EQ(form->ActivePage(), TMainForm::pgMain);
    EXPECT_EQ(form->CommandPanelActive, -1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.warning);
    EXPECT_FALSE(form->WeaponPage->PnlOpBuy->isEnabled());
  }
}

TEST_F(WeaponPage, TheKeysOfWeaponModeAndTheWaysInAndOut) {
  // One action and the state it must leave. The steps share one window and each starts where the
  // one before ended, so their order is part of the test.
  struct Step {
    const char* what;
    std::function<void()> act;
    // 1 inside weapon mode, 0 outside. It also decides whether the inner sheets and the buttons
    // must be enabled and whether the command panel is 0 or -1.
    int mode;
    int page;
    int slot;  // cursor and highlighted slot button (-1: none highlighted)
    int op;    // cursor and highlighted operation (-1: none highlighted)
  };
  // Both cursors go round: from operation 0 Left leads to 4, the last of five, and from slot 0 Up
  // leads to 5, the last of six. Entering anew by a click on the tab puts both back to 0, while a
  // click on 武装 inside the mode leaves them at 1 and 1.
  const std::vector<Step> steps = {
      {"W enters", [&] { Press(Qt::Key_W); }, 1, TMainForm::pgWeapon, 0, 0},
      {"Left on the first operation", [&] { Press(Qt::Key_Left); }, 1, TMainForm::pgWeapon, 0, 4},
      {"Right on the last", [&] { Press(Qt::Key_Right); }, 1, TMainForm::pgWeapon, 0, 0},
      {"Up on the first slot", [&] { Press(Qt::Key_Up); }, 1, TMainForm::pgWeapon, 5, 0},
      {"Down on the last", [&] { Press(Qt::Key_Down); }, 1, TMainForm::pgWeapon, 0, 0},
      {"Down, Right",
       [&] {
         Press(Qt::Key_Down);
         Press(Qt::Key_Right);
       },
       1, TMainForm::pgWeapon, 1, 1},
      {"a click on 武装", [&] { QTest::mouseClick(form->PCmdWp, Qt::LeftButton); }, 1, TMainForm::pgWeapon, 1, 1},
      {"Escape", [&] { Press(Qt::Key_Escape); }, 0, TMainForm::pgMain, -1, -1},
      {"the tab clicked", [&] { ClickTab(TMainForm::pgWeapon); }, 1, TMainForm::pgWeapon, 0, 0},
      {"a command letter", [&] { Press(Qt::Key_P); }, 0, TMainForm::pgPilot, -1, -1},
      {"the page by keyboard",
       [&] {
         // With the focus on the tabs, Left moves from the pilot page to the weapon page. Reached
         // like this, the page is shown without entering weapon mode.
         form->PageControlAK->setFocus();
         Press(Qt::Key_Left);
       },
       0, TMainForm::pgWeapon, -1, -1},
      {"another command",
       [&] {
         // Enters the mode first, so that the click on the other command has something to leave.
         form->ExecuteCommand(TMainForm::cmWeapon);
         QTest::mouseClick(form->PCmdTeam, Qt::LeftButton);
       },
       0, TMainForm::pgTeam, -1, -1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(form->WeaponPage->InWeaponMode(), step.mode == 1);
    EXPECT_EQ(form->ActivePage(), step.page);
    EXPECT_EQ(form->CommandPanelActive, step.mode == 1 ? 0 : -1);
    EXPECT_EQ(form->WeaponPage->PageControlWp->isEnabled(), step.mode == 1);
    for (TPanelButton* button : form->WeaponPage->WeaponModeButtons) EXPECT_EQ(button->isEnabled(), step.mode == 1);
    EXPECT_EQ(form->WeaponPage->SwapPending, 0);
    // Outside the mode the cursors are not looked at; what counts there is that no button is
    // highlighted.
    if (step.mode == 1) {
      EXPECT_EQ(form->WeaponPage->SlotCursor, step.slot);
      EXPECT_EQ(form->WeaponPage->OpCursor, step.op);
      // The arrow keys move the cursors from this widget, so the focus has to be here after each
      // way in, mouse clicks included.
      EXPECT_EQ(form->focusWidget(), form->WeaponPage->TabControlWp);
    }
    EXPECT_EQ(Highlighted(form->WeaponPage->SlotButtons),
              step.slot < 0 ? std::vector<int>{} : std::vector<int>{step.slot});
    EXPECT_EQ(HighlightedOps(), step.op < 0 ? std::vector<int>{} : std::vector<int>{step.op});
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WeaponPage, SpaceDownSpaceSwapsTwoSlotsButNotTheirPlacesOrOptions) {
  Enter();
  const TAkData before = ak();
  int32_t options[kWeaponSlots][kWeaponOptions];
  for (int i = 0; i < kWeaponSlots; ++i) {
    // Each cell gets its own number, slot times ten plus option (slot 1, option 2 holds 12), so an
    // entry that moved along with a weapon would be noticed.
    for (int k = 0; k < kWeaponOptions; ++k) gData->WpOption[i][k] = options[i][k] = i * 10 + k;
  }
  Press(Qt::Key_Space);
  // The first Space only marks the slot. The flag is -1 while a swap waits for its second slot and
  // 0 otherwise.
  EXPECT_EQ(form->WeaponPage->SwapPending, -1);
  EXPECT_TRUE(form->WeaponPage->SlotButtons[0]->IsPressed());
  Press(Qt::Key_Down);
  EXPECT_EQ(form->WeaponPage->SlotButtons[0]->Bevel(), TPanelButton::bvLowered);  // still marked
  Press(Qt::Key_Space);

  EXPECT_TRUE(SameBytes(&ak().WeaponSlots[0], &before.WeaponSlots[1], sizeof(TAkWeapon)));
  EXPECT_TRUE(SameBytes(&ak().WeaponSlots[1], &before.WeaponSlots[0], sizeof(TAkWeapon)));
  // The target distance and the message belong to the weapon and travel with it, although they are
  // stored outside the slot record.
  EXPECT_EQ(+ak().TargetRange[0], +before.TargetRange[1]);
  EXPECT_EQ(+ak().TargetRange[1], +before.TargetRange[0]);
  EXPECT_TRUE(SameBytes(&ak().WeaponMsg[0], &before.WeaponMsg[1], sizeof(TAkMessage)));
  EXPECT_TRUE(SameBytes(&ak().WeaponMsg[1], &before.WeaponMsg[0], sizeof(TAkMessage)));
  // The table of taken places stays right without a change, because each weapon keeps its own
  // mount text when it moves to another slot.
  EXPECT_EQ(Places(ak()), Places(before));
  EXPECT_TRUE(SameBytes(gData->WpOption, options, sizeof options));
  EXPECT_EQ(form->WeaponPage->SlotCursor, 1);
  EXPECT_EQ(Highlighted(form->WeaponPage->SlotButtons), std::vector<int>{1});
  EXPECT_FALSE(form->WeaponPage->SlotButtons[0]->IsPressed());
  EXPECT_EQ(form->WeaponPage->SwapPending, 0);
  EXPECT_EQ(form->Modified, -1);
  EXPECT_EQ(NameRow(0), "小型シールド");
  EXPECT_EQ(NameRow(1), "ハンドガン＋");

  // Twice on one slot: nothing.
  form->ClearModified();
  const TAkData swapped = ak();
  // The second Space on the marked slot withdraws the mark. The design keeps its bytes and does
  // not count as modified, so there is nothing to save.
  Press(Qt::Key_Space);
  Press(Qt::Key_Space);
  EXPECT_TRUE(SameBytes(&swapped, &ak(), sizeof(TAkData)));
  EXPECT_EQ(form->Modified, 0);
  EXPECT_EQ(form->WeaponPage->SwapPending, 0);
  EXPECT_TRUE(form->WeaponPage->SlotButtons[1]->IsActive());
  EXPECT_EQ(form->WeaponPage->SlotButtons[1]->Bevel(), TPanelButton::bvRaised);
}

// --- Rows and totals -------------------------------------------------------------------

TEST_F(WeaponPage, TheRowsShowNamePlaceAttacksAndTheDistanceStripAndTheTotals) {
  Unarm();
  Fit(4, "ハンドガン", mpLeftHand);
  TAkWeapon& slot = ak().WeaponSlots[4];
  // The hit rates are written into the slot itself, so the expected strip does not depend on the
  // sample weapon's own values.
  for (int d = 1; d <= 9; ++d) slot.HitRate[d - 1] = d >= 3 && d <= 6 ? 50 : 0;
  const struct {
    int32_t target;
    // One character for each distance from 1 to 9, then the target. # is within reach, _ is not,
    // and * marks the target: with reach 3 to 6 and target 5 the strip reads __##*#___. Target 0
    // marks no distance, so it stays __####___.
    const char* strip;
  } cases[] = {{5, "__##*#___:5"}, {0, "__####___:0"}};
  for (const auto& c : cases) {
    ak().TargetRange[4] = c.target;
    // The target is changed behind the page, so each round enters weapon mode again before it
    // reads the rows.
    Enter();
    EXPECT_EQ(NameRow(4), "ハンドガン");
    EXPECT_EQ(Shown(form->WeaponPage->WpPlacePanels[4]), "左手");
    EXPECT_EQ(Shown(form->WeaponPage->WpBulletPanels[4]), std::to_string(ak().WeaponSlots[4].Attacks));
    EXPECT_EQ(Shown(form->WeaponPage->WpDistancePanels[4]), c.strip);
    EXPECT_EQ(NameRow(3), "");
    // An empty slot shows no strip at all, not nine underscores.
    EXPECT_EQ(Shown(form->WeaponPage->WpDistancePanels[3]), "");
    Press(Qt::Key_Escape);
  }
  Enter();
  EXPECT_EQ(Shown(form->WeaponPage->PanelDefence), std::to_string(ak().ShieldRateSum) + "%");
  EXPECT_EQ(Shown(form->WeaponPage->PanelHit), std::to_string(ak().HitTakenSum) + "%");
}

// --- Sell ---------------------------------------------------------------------------

TEST_F(WeaponPage, SellAsksAndOnlyYesSellsABothHandsWeaponFreesBothHands) {
  Unarm();
  Fit(3, "アサルトライフル", mpBothHands);
  // A second weapon on a place of its own, to show that the sale below frees the hands and leaves
  // the arm taken.
  Fit(2, "腕部機銃", mpRightArm);
  Enter();
  form->WeaponPage->SetSlotCursor(3);
  for (int32_t answer : {IDNO, IDCANCEL}) {
    const TAkData before = ak();
    boxes.Answer(answer);
    form->WeaponPage->PanelOpSellClick();
    // No and Cancel have the same effect here: not a byte of the design changes.
    EXPECT_TRUE(SameBytes(&before, &ak(), sizeof(TAkData))) << answer;
    EXPECT_EQ(form->Modified, 0);
  }
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].text, "「アサルトライフル」を売却しても良いですか");
  EXPECT_EQ(boxes.Boxes()[0].caption, "武装の設定");
  EXPECT_EQ(boxes.Boxes()[0].style, static_cast<uint32_t>(MB_YESNOCANCEL | MB_ICONQUESTION));

  const TAkData before = ak();
  boxes.Answer(IDYES);
  form->WeaponPage->PanelOpSellClick();
  // The full price of 900 comes back, and the design's value and weight fall by what the weapon
  // had added.
  EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft + 900);
  EXPECT_EQ(+ak().Value, before.Value - 900);
  EXPECT_EQ(+ak().Weight, before.Weight - 25);
  EXPECT_EQ(Places(ak()), (std::vector<int32_t>{0, 0, 1, 0, 0, 0}));
  // A price of 0 is what marks a slot as empty.
  EXPECT_EQ(+ak().WeaponSlots[3].Price, 0);
  EXPECT_EQ(NameRow(3), "");
  EXPECT_EQ(form->Modified, -1);
  EXPECT_EQ(form->WeaponPage->OpCursor, 1);
  EXPECT_EQ(Cp932(form->StatusBar1->Panel(1)->text()), std::to_string(ak().MoneyLeft));

  // An empty slot asks nothing.
  boxes.Clear();
  form->WeaponPage->PanelOpSellClick();
  EXPECT_TRUE(boxes.Boxes().empty());
}

// --- Drag and drop ----------------------------------------------------------------------

TEST_F(WeaponPage, DraggingASlotOntoAnotherSwapsThemAndWithCtrlCopiesToTheOtherSide) {
  Enter();
  const TAkData before = ak();
  // Slot 5 is empty in this design, so the swap amounts to a move and leaves slot 2 empty.
  Drag(2, form->WeaponPage->WpNamePanels[5], false);
  EXPECT_TRUE(SameBytes(&ak().WeaponSlots[5], &before.WeaponSlots[2], sizeof(TAkWeapon)));
  EXPECT_EQ(+ak().WeaponSlots[2].Price, 0);
  EXPECT_EQ(+ak().TargetRange[5], +before.TargetRange[2]);
  EXPECT_EQ(form->WeaponPage->DragTarget, 5);
  EXPECT_EQ(form->WeaponPage->SlotCursor, 5);
  EXPECT_EQ(Highlighted(form->WeaponPage->SlotButtons), std::vector<int>{5});
  EXPECT_EQ(form->Modified, -1);
  EXPECT_EQ(NameRow(5), "ミサイルポッド");
  EXPECT_FALSE(form->WeaponPage->SlotDrag()->Active());

  // Back, then copied with Ctrl held at the press.
  Drag(5, form->WeaponPage->SlotButtons[2], false);
  ASSERT_TRUE(SameBytes(&before, &ak(), sizeof(TAkData)));
  // The source's condition is set to 1 so that the copy can be told apart: its message text is
  // taken over, but its condition starts at 0.
  ak().WeaponMsg[2].Cond = 1;
  Drag(2, form->WeaponPage->WpNamePanels[5], true);
  EXPECT_EQ(form->WeaponPage->DragShift & WeaponPageView::kDragCtrl, WeaponPageView::kDragCtrl);
  const TAkWeapon copy = ak().WeaponSlots[5];
  EXPECT_EQ(TEXT(copy.Name), "ミサイルポッド");
  // The copy goes to the opposite side, from the right shoulder to the left, and takes that place
  // in the table, while the source stays where it was.
  EXPECT_EQ(TEXT(copy.Mount), "左肩");
  EXPECT_EQ(TEXT(ak().WeaponSlots[2].Mount), "右肩");
  EXPECT_EQ(+ak().MountUsed[mpLeftShoulder], 1);
  EXPECT_EQ(TEXT(ak().WeaponMsg[5].Text), TEXT(before.WeaponMsg[2].Text));
  EXPECT_EQ(+ak().WeaponMsg[5].Cond, 0);
  // A copy is a purchase: it costs the price of the source once more and adds its value and weight
  // to the design.
  EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft - before.WeaponSlots[2].Price);
  EXPECT_EQ(+ak().Value, before.Value + before.WeaponSlots[2].Price);
  EXPECT_EQ(+ak().Weight, before.Weight + before.WeaponSlots[2].Weight);
  EXPECT_EQ(NameRow(5), "ミサイルポッド");
  EXPECT_EQ(Shown(form->WeaponPage->WpPlacePanels[5]), "左肩");
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A drop is one change of the design: the window's views follow it once.
TEST_F(WeaponPage, EachDropOnASlotIsOneChangeOfTheDesign) {
  const struct {
    const char* what;
    bool ctrl;
    // A swap leaves money and weight alone, so the design is marked as modified and the pages
    // follow. A copy reports changed parts instead.
    uint32_t change;
  } cases[] = {{"a swap", false, dcModified | dcPages}, {"a copy with Ctrl", true, dcPartsChanged}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Opened again for each case, because the drop before has changed the design and slot 5 has to
    // be empty.
    ASSERT_TRUE(OpenSampleDesign("ok.dat"));
    Enter();
    // Set up after entering weapon mode, so that the drop alone is counted.
    QSignalSpy changes(form->WeaponPage, &WeaponPageView::designChanged);
    Drag(2, form->WeaponPage->WpNamePanels[5], c.ctrl);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toUInt(), c.change);
    EXPECT_EQ(TEXT(ak().WeaponSlots[5].Name), "ミサイルポッド");
    Press(Qt::Key_Escape);
  }
}

TEST_F(WeaponPage, ARefusedCopyWarnsAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    int source;
    const char* warning;
  };
  // The refusals: a name the catalogue does not know, too little money, and a weapon held in both
  // hands, which has no opposite side to go to. The last two share one warning.
  const std::vector<Case> cases = {
      {"original", [&] { std::strcpy(ak().WeaponSlots[2].Name, "改造ポッド"); }, 2, "オリジナル武装のコピーはできません"},
      {"no money", [&] { ak().MoneyLeft = 10; }, 2,
       "Ｃｒ不足、重量オーバー、装備状態のいずれかの原因により、武装のコピーができません"},
      {"both hands",
       [&] {
         Unarm();
         Fit(2, "アサルトライフル", mpBothHands);
       },
       2, "Ｃｒ不足、重量オーバー、装備状態のいずれかの原因により、武装のコピーができません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenSampleDesign("ok.dat"));
    c.prepare();
    Enter();
    // Taken after the preparation and the way into weapon mode, so that a difference could come
    // only from the drop.
    const TAkData before = ak();
    boxes.Clear();
    form->ClearModified();
    Drag(c.source, form->WeaponPage->WpNamePanels[5], true);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.warning);
    EXPECT_EQ(boxes.Boxes()[0].caption, "ＤＯＲＶ警告メッセージ");
    EXPECT_TRUE(SameBytes(&before, &ak(), sizeof(TAkData)));
    // Nothing changed: nothing to save.
    EXPECT_EQ(form->Modified, 0);
    Press(Qt::Key_Escape);
  }
}

TEST_F(WeaponPage, AMouseDragFollowsThePointerAndADropOnAnOperationRunsItOnTheDraggedSlot) {
  Enter();
  // Over the sell button: its Tag recorded; released there: slot 3 made
  // current and sold (the question answered No).
  TPanelButton* button = form->WeaponPage->SlotButtons[3];
  QTest::mousePress(button, Qt::LeftButton);
  QTest::mouseMove(button, button->mapFromGlobal(Centre(form->WeaponPage->PnlOpSell)));
  // The sell button, operation 1, is recorded as 11, which cannot be taken for a slot, as those
  // count from 0 to 5.
  EXPECT_EQ(form->WeaponPage->DragTarget, 11);
  // The answer must be ready before the release, because the release runs the sale and its
  // question at once.
  boxes.Answer(IDNO);
  QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->mapFromGlobal(Centre(form->WeaponPage->PnlOpSell)));
  EXPECT_FALSE(form->WeaponPage->SlotDrag()->Active());
  EXPECT_EQ(form->WeaponPage->SlotCursor, 3);
  EXPECT_EQ(form->WeaponPage->OpCursor, 1);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "「グレネード」を売却しても良いですか");

  // Released where nothing takes it, or dropped back on itself: nothing.
  const TAkData before = ak();
  Drag(1, form->WeaponPage->PanelDefence, false);
  Drag(1, form->WeaponPage->SlotButtons[1], false);
  EXPECT_TRUE(SameBytes(&before, &ak(), sizeof(TAkData)));
  // The press alone makes the dragged slot current, even when the drop comes to nothing.
  EXPECT_EQ(form->WeaponPage->SlotCursor, 1);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// --- Target distance -------------------------------------------------------------------

TEST_F(WeaponPage, TheTargetDistanceStartsAtTheSlotsTargetAndIsStoredOnOk) {
  Enter();
  ASSERT_EQ(+ak().TargetRange[0], 3);
  int start = -1;
  dialogs.On<TFormSelectRange>([&start](TFormSelectRange& range) {
    start = range.StartDistance;
    EXPECT_TRUE(range.CanCancel);
    // The dialog gets the catalogue's own entry, found although the slot carries the name ハンドガン＋
    // with its option mark.
    EXPECT_EQ(range.Weapon, LoadedWeaponNamed("ハンドガン"));
    // Column 6 is distance 7, which is what the slot must hold after OK.
    range.PanelDClick(6);
    range.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  form->WeaponPage->PanelOpDistanceClick();
  EXPECT_EQ(start, 3);
  EXPECT_EQ(+ak().TargetRange[0], 7);
  // The first nine characters are the strip; the target follows them.
  EXPECT_EQ(Shown(form->WeaponPage->WpDistancePanels[0]).substr(9), ":7");
  EXPECT_EQ(form->Modified, -1);

  // Cancelled: nothing. A target outside 1..9 starts at no distance.
  form->ClearModified();
  ak().TargetRange[0] = 12;
  dialogs.On<TFormSelectRange>([&start](TFormSelectRange& range) {
    start = range.StartDistance;
    return DialogBase::mrCancel;
  });
  form->WeaponPage->PanelOpDistanceClick();
  EXPECT_EQ(start, 0);
  // The value outside the range is hidden from the dialog, not repaired: after a cancel the slot
  // still holds 12.
  EXPECT_EQ(+ak().TargetRange[0], 12);
  EXPECT_EQ(form->Modified, 0);

  // A shield has no distances.
  form->WeaponPage->SetSlotCursor(1);
  form->WeaponPage->PanelOpDistanceClick();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "この武装は目標距離を設定できません");
  // Still the two runs from before, so the shield was refused before a dialog opened.
  EXPECT_EQ(dialogs.Runs().size(), 2u);
}

// --- Mount place -------------------------------------------------------------------------

TEST_F(WeaponPage, TheMountPlaceCommand) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    // For a weapon for one or two hands ButtonBoth carries 左手 and ButtonLeft carries 両手, so the
    // cases that go to both hands click ButtonLeft.
    QPushButton* TFormSelectPlace::*button;  // null: no dialog
    int32_t answer;                          // to a question (0: none asked)
    const char* box;                         // text of the box shown, or null
    const char* caption;
    std::vector<int32_t> places;
    // A weapon that can be held either way gets 10 while it is in both hands and loses it again in
    // one. A weapon made for two hands only has 0.
    int32_t twoHand;
    const char* mount;
  };
  const std::vector<Case> cases = {
      {"right hand to both", [&] { Fit(0, "アサルトライフル", mpRightHand); }, &TFormSelectPlace::ButtonLeft, 0, nullptr,
       nullptr, {1, 1, 0, 0, 0, 0}, 10, "両手"},
      {"both back to the left hand", [&] { Fit(0, "アサルトライフル", mpBothHands); }, &TFormSelectPlace::ButtonBoth, 0,
       nullptr, nullptr, {0, 1, 0, 0, 0, 0}, 0, "左手"},
      {"to the left hand held by another, No",
       [&] {
         // Two weapons, one in each hand. After a Yes they change hands, so both places stay taken
         // and the mount text alone shows the difference.
         Fit(0, "アサルトライフル", mpRightHand);
         Fit(4, "投擲ナイフ", mpLeftHand);
       },
       &TFormSelectPlace::ButtonBoth, IDNO, "左手（投擲ナイフ）の武装と位置を交換しますか？", "装備位置の交換",
       {1, 1, 0, 0, 0, 0}, 0, "右手"},
      {"to the left hand held by another, Yes",
       [&] {
         Fit(0, "アサルトライフル", mpRightHand);
         Fit(4, "投擲ナイフ", mpLeftHand);
       },
       &TFormSelectPlace::ButtonBoth, IDYES, "左手（投擲ナイフ）の武装と位置を交換しますか？", "装備位置の交換",
       {1, 1, 0, 0, 0, 0}, 0, "左手"},
      {"two hands only", [&] { Fit(0, "ロングバレル砲", mpBothHands); }, nullptr, 0,
       "両手持ち武装は装備位置を変更できません", "ＤＯＲＶ警告メッセージ", {1, 1, 0, 0, 0, 0}, 0, "両手"},
      {"to both hands while the other holds a weapon",
       [&] {
         // Both hands are chosen in the dialog first and refused afterwards, without an offer to
         // swap, because the second hand is not free.
         Fit(0, "アサルトライフル", mpRightHand);
         Fit(4, "投擲ナイフ", mpLeftHand);
       },
       &TFormSelectPlace::ButtonLeft, 0, "別の武装で使用されているので、両手持ちに変更できません", "装備位置の交換",
       {1, 1, 0, 0, 0, 0}, 0, "右手"},
      {"original", [&] {
         Fit(0, "アサルトライフル", mpRightHand);
         // Renaming the fitted weapon is enough to make it an original one, which is refused
         // before any dialog opens.
         std::strcpy(ak().WeaponSlots[0].Name, "改造ライフル");
       },
       nullptr, 0, "オリジナル武装の装備箇所変更はできません", "ＤＯＲＶ警告メッセージ", {1, 0, 0, 0, 0, 0}, 0, "右手"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sells what the previous case fitted, since the cases share one window and one design.
    Unarm();
    c.prepare();
    Enter();
    boxes.Clear();
    form->ClearModified();
    // The runner's list grows from case to case, so the runs are compared with the count from
    // before the command.
    const size_t runs = dialogs.Runs().size();
    int32_t kind = -1;
    if (c.button != nullptr) {
      // The button is copied into the script; kind is a reference and receives what the dialog was
      // opened with.
      dialogs.On<TFormSelectPlace>([&kind, button = c.button](TFormSelectPlace& place) {
        kind = place.PlaceKind;
        EXPECT_TRUE(place.CanCancel);
        (place.*button)->click();
        return ScriptedDialogRunner::kClosedWith;
      });
    }
    if (c.answer != 0) boxes.Answer(c.answer);
    form->WeaponPage->PanelOpPlaceClick();
    EXPECT_EQ(dialogs.Runs().size(), runs + (c.button != nullptr ? 1 : 0));
    if (c.button != nullptr) {
      EXPECT_EQ(kind, wmOneOrTwoHands);
    }
    if (c.box == nullptr) {
      EXPECT_TRUE(boxes.Boxes().empty());
    } else {
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].text, c.box);
      EXPECT_EQ(boxes.Boxes()[0].caption, c.caption);
    }
    EXPECT_EQ(Places(ak()), c.places);
    EXPECT_EQ(+ak().WeaponSlots[0].TwoHandBonus, c.twoHand);
    EXPECT_EQ(TEXT(ak().WeaponSlots[0].Mount), c.mount);
    EXPECT_EQ(Shown(form->WeaponPage->WpPlacePanels[0]), c.mount);
    // The operation becomes current whether it was carried out, declined or refused.
    EXPECT_EQ(form->WeaponPage->OpCursor, 4);
    Press(Qt::Key_Escape);
  }
}

// --- Options -------------------------------------------------------------------------------

TEST_F(WeaponPage, ATickOnTheOptionsSheetRebooksTheSlotAndTheShieldButtonCyclesFreeOfCharge) {
  Unarm();
  TWpData* handgun = LoadedWeaponNamed("ハンドガン");
  // An odd price shows the rounding. The spare magazine costs half of it, 50 and not 50.5, so the
  // slot goes from 101 to 151. It is set before the weapon is fitted, so the slot is booked at
  // 101.
  handgun->Price = 101;
  Fit(0, "ハンドガン", mpRightHand);
  Fit(1, "大型シールド", mpRightArm, {woShield});
  Enter();
  Sheet(WeaponPageView::wsOptions);
  QAbstractButton* spare = form->WeaponPage->WpOptionBoxes[0][woSpareMagazine];
  ASSERT_TRUE(spare->isEnabled());
  EXPECT_FALSE(spare->isChecked());
  EXPECT_FALSE(form->WeaponPage->WpOptionBoxes[0][woFend]->isEnabled());
  const TAkData before = ak();
  QTest::mouseClick(spare, Qt::LeftButton);
  EXPECT_TRUE(spare->isChecked());
  EXPECT_EQ(+ak().WeaponSlots[0].Price, 151);
  EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft - 50);
  EXPECT_EQ(+ak().Value, before.Value + 50);
  // The magazine adds the weapon's own weight once more.
  EXPECT_EQ(+ak().Weight, before.Weight + handgun->Weight);
  EXPECT_EQ(Shown(form->WeaponPage->WpName2Panels[0]), "ハンドガン＋");
  EXPECT_EQ(form->Modified, -1);
  EXPECT_EQ(Cp932(form->StatusBar1->Panel(1)->text()), std::to_string(ak().MoneyLeft));

  // The shield: 防弾 → 耐熱 → 耐冷 → 防弾, no money moved; the slot current.
  QPushButton* shield = form->WeaponPage->ShieldButtons[1];
  ASSERT_TRUE(shield->isEnabled());
  EXPECT_EQ(Cp932(shield->text()), "防弾");
  // A second snapshot, since the tick above has already moved money and weight.
  const TAkData ticked = ak();
  for (const char* caption : {"耐熱", "耐冷", "防弾"}) {
    QTest::mouseClick(shield, Qt::LeftButton);
    EXPECT_EQ(Cp932(shield->text()), caption);
  }
  // Three clicks go once round the types, so the attribute is the one of 防弾 again.
  EXPECT_EQ(TEXT(ak().WeaponSlots[1].Attrib), "盾Ａ");
  EXPECT_EQ(+ak().MoneyLeft, +ticked.MoneyLeft);
  EXPECT_EQ(+ak().Value, +ticked.Value);
  EXPECT_EQ(+ak().Weight, +ticked.Weight);
  // The click on the shield button has also moved the cursor to its row.
  EXPECT_EQ(form->WeaponPage->SlotCursor, 1);
  // Empty slots offer nothing.
  EXPECT_FALSE(form->WeaponPage->WpOptionBoxes[5][woAutoFire]->isEnabled());
  EXPECT_EQ(Cp932(form->WeaponPage->ShieldButtons[5]->text()), "-");
}

TEST_F(WeaponPage, TheOptionsCommandOpensTheDialogOnlyWhereAnOptionCanBeSet) {
  Enter();
  // 小型シールド: nothing to set.
  form->WeaponPage->SetSlotCursor(1);
  form->WeaponPage->PanelOpOptionClick();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text,
            "この武装は設定できるオプションがありません\r\n（重量、Ｃｒによっては予備弾装が指定できる場合もあります）");
  EXPECT_TRUE(dialogs.Runs().empty());
  EXPECT_EQ(form->Modified, 0);

  // ハンドガン＋: the dialog, then the row and the status.
  form->WeaponPage->SetSlotCursor(0);
  int32_t slot = -1;
  dialogs.On<TFormWpOption>([&slot](TFormWpOption& options) {
    slot = options.Slot;
    return DialogBase::mrCancel;
  });
  form->WeaponPage->PanelOpOptionClick();
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(dialogs.Runs().size(), 1u);
  // The options dialog books each answer while it is open and ends as cancelled when its closing
  // button is used. Its result therefore says nothing about changes, and the design counts as
  // modified either way.
  EXPECT_EQ(form->Modified, -1);
  EXPECT_EQ(form->WeaponPage->OpCursor, 3);

  // A renamed weapon is an original one.
  std::strcpy(ak().WeaponSlots[0].Name, "改ハンドガン");
  boxes.Clear();
  form->WeaponPage->PanelOpOptionClick();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "オリジナル武装のオプション指定は変更できません");
}

// --- Buy ---------------------------------------------------------------------------------

TEST_F(WeaponPage, BuyRunsTheBodyPartDialogThenTheShop) {
  Enter();
  form->WeaponPage->SetSlotCursor(4);
  const TAkData before = ak();

  // The body-part dialog cancelled: no shop.
  form->WeaponPage->PanelOpBuyClick();
  ASSERT_EQ(dialogs.Runs().size(), 1u);
  EXPECT_EQ(dialogs.Runs()[0].className, "TFormSelectPart");

  // The shop cancelled: the design as it was, byte for byte.
  dialogs.On<TFormSelectPart>([](TFormSelectPart& part) {
    // Button 1 gives part filter 2, the value the shop must receive.
    part.RadioButtons[1]->click();  // 手
    part.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  int32_t shopSlot = -1, shopFilter = -1;
  dialogs.On<TFormSelectWeapon>([&](TFormSelectWeapon& shop) {
    shopSlot = shop.Slot;
    shopFilter = shop.PartFilter;
    return static_cast<int>(DialogBase::mrCancel);
  });
  form->WeaponPage->PanelOpBuyClick();
  EXPECT_EQ(shopSlot, 4);
  EXPECT_EQ(shopFilter, 2);
  EXPECT_TRUE(SameBytes(&before, &ak(), sizeof(TAkData)));
  EXPECT_EQ(form->Modified, 0);

  // A purchase: 肩部機銃 into slot 4, on the one free shoulder (no place
  // dialog), its target distance as the range dialog opens, no auto-fire.
  ScriptClick<TFormSelectPart>(dialogs, &TFormSelectPart::ButtonOk);
  dialogs.On<TFormSelectWeapon>([](TFormSelectWeapon& shop) {
    const TWpData* gun = LoadedWeaponNamed("肩部機銃");
    const TWpSelectBuffer& b = gData->WpSelBuf;
    for (int row = 0; row < b.ListCount[b.Cur]; ++row) {
      // The shop's list holds catalogue indexes from 0, while a weapon's number counts from 1. Cur
      // tells which of the lists is being shown.
      if (b.List[b.Cur][row] != gun->No - 1) continue;
      shop.ColorListBox1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    EXPECT_EQ(shop.CurWeapon, gun);
    shop.ButtonBuyClick();
    return ScriptedDialogRunner::kClosedWith;
  });
  // OK without a click accepts the distance the range dialog opens with.
  ScriptClick<TFormSelectRange>(dialogs, &TFormSelectRange::ButtonOk);
  // Auto-fire is asked in a message box, not a dialog, so its answer is queued apart from the
  // scripts and before the purchase starts.
  boxes.Answer(IDNO);  // auto-fire
  form->WeaponPage->PanelOpBuyClick();
  EXPECT_EQ(TEXT(ak().WeaponSlots[4].Name), "肩部機銃");
  EXPECT_EQ(TEXT(ak().WeaponSlots[4].Mount), "左肩");
  EXPECT_EQ(NameRow(4), "肩部機銃");
  EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft - 300);
  EXPECT_EQ(form->Modified, -1);
  EXPECT_EQ(Cp932(form->StatusBar1->Panel(1)->text()), std::to_string(ak().MoneyLeft));
  EXPECT_EQ(Shown(form->WeaponPage->PanelHit), std::to_string(ak().HitTakenSum) + "%");
}

// --- Detail sheet -------------------------------------------------------------------------

TEST_F(WeaponPage, TheDetailSheetShowsTheWeaponTableOrTheCatalogueDetailOfTheCursorsSlot) {
  Enter();
  Sheet(WeaponPageView::wsDetail);
  auto shown = [&] { return Cp932(form->WeaponPage->MemoWpDetail->toPlainText()); };
  // The memo gives its text back with LF, the two libraries write CRLF. Each replacement shortens
  // the text by one character, so the loop ends.
  auto lf = [](std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
  };
  char table[2049] = {};
  // The library works on a copy, so the call cannot change the design the page shows.
  TAkData copy = ak();
  VelaAk().MakeAkDetail(&copy, 3, table);
  EXPECT_EQ(shown(), lf(table));

  QTest::mouseClick(form->WeaponPage->RadioButtonWp2, Qt::LeftButton);
  // The click on the radio button must not keep the focus, or the arrow keys below would no longer
  // move the slot cursor.
  EXPECT_EQ(form->focusWidget(), form->WeaponPage->TabControlWp);
  char detail[2049] = {};
  // The catalogue is read by index from 0, the slot holds a number from 1.
  VelaWp().LoadWpDetail(ak().WeaponSlots[0].No - 1, detail);
  EXPECT_EQ(shown(), lf(detail));
  // The cursor's slot follows the cursor.
  for (int i = 0; i < 5; ++i) Press(Qt::Key_Up);
  EXPECT_EQ(form->WeaponPage->SlotCursor, 1);
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  EXPECT_EQ(form->WeaponPage->SlotCursor, 5);
  EXPECT_EQ(shown(), "この順位には武装が装備されていません");
}

// --- A weapon the loaded data does not know -----------------------------------------------

TEST_F(WeaponPage, ADesignWithAnUnknownWeaponNumberOpensAndEdits) {
  ASSERT_TRUE(OpenSampleDesign("newweapon.dat"));
  // The ground for the whole test: the number lies above the count of loaded weapons, so an index
  // made from it would point past the catalogue.
  ASSERT_GT(+ak().WeaponSlots[1].No, +gData->WpSelBuf.Total);
  BuildForm();
  Show();
  Enter();
  // Each sheet is filled once with the unknown number in the design. The names come last because
  // the next check reads a name row.
  for (int sheet : {WeaponPageView::wsOptions, WeaponPageView::wsDetail, WeaponPageView::wsNames}) Sheet(sheet);
  EXPECT_EQ(NameRow(1), "試作レールガン");
  for (int k = 0; k < kWeaponOptions; ++k) {
    EXPECT_FALSE(form->WeaponPage->WpOptionBoxes[1][static_cast<size_t>(k)]->isEnabled());
  }

  form->WeaponPage->SetSlotCursor(1);
  const TAkData before = ak();
  // These operations refuse with a warning. Distance has a text of its own, while options and
  // place treat the weapon as an original one.
  const struct {
    void (WeaponPageView::*operation)();
    const char* warning;
  } cases[] = {{&WeaponPageView::PanelOpDistanceClick, "この武装は目標距離を設定できません"},
               {&WeaponPageView::PanelOpOptionClick, "オリジナル武装のオプション指定は変更できません"},
               {&WeaponPageView::PanelOpPlaceClick, "オリジナル武装の装備箇所変更はできません"}};
  for (const auto& c : cases) {
    boxes.Clear();
    (form->WeaponPage->*c.operation)();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.warning);
  }
  boxes.Clear();
  Drag(1, form->WeaponPage->WpNamePanels[4], true);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "オリジナル武装のコピーはできません");
  EXPECT_TRUE(SameBytes(&before, &ak(), sizeof(TAkData)));

  // Its neighbour on the other arm trades places with it.
  form->WeaponPage->SetSlotCursor(0);
  // For a weapon on an arm this button means the left arm, which slot 1 holds, so a question about
  // swapping follows.
  ScriptClick<TFormSelectPlace>(dialogs, &TFormSelectPlace::ButtonLeft);
  boxes.Answer(IDYES);
  form->WeaponPage->PanelOpPlaceClick();
  EXPECT_EQ(TEXT(ak().WeaponSlots[0].Mount), "左腕");
  EXPECT_EQ(TEXT(ak().WeaponSlots[1].Mount), "右腕");
  // Sold like any other.
  form->WeaponPage->SetSlotCursor(1);
  boxes.Answer(IDYES);
  form->WeaponPage->PanelOpSellClick();
  EXPECT_EQ(+ak().WeaponSlots[1].Price, 0);
  // The right arm is the one set free, since the swap above moved the unknown weapon there.
  EXPECT_EQ(+ak().MountUsed[mpRightArm], 0);
}

}  // namespace

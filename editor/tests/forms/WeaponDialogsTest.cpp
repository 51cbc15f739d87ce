// The five dialogs of buying and setting weapons: body part, mount place,
// target distance, shield type and the options of a fitted weapon.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "Libunit.h"
#include "TFormSelectPart.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TFormSelectSheild.h"
#include "TFormWpOption.h"
#include "WeaponShopFixture.h"

namespace {

using WeaponDialogs = WeaponShopTest;

// Delivers the press straight to the given widget, wherever the focus is, and sends no release.
// sendEvent works synchronously and leaves the event with the caller, so it may live on the stack.
void PressKey(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
}

// Looks at the window flag alone, so it also answers for a form that is not shown yet.
bool HasCloseBox(const QWidget& form) { return form.windowFlags().testFlag(Qt::WindowCloseButtonHint); }

TEST_F(WeaponDialogs, BodyPartStartsAtAllAndGivesTheTagOfTheChosenPart) {
  TFormSelectPart form;
  EXPECT_EQ(form.PartFilter, 1);
  EXPECT_FALSE(HasCloseBox(form));
  form.show();
  EXPECT_EQ(Cp932(form.windowTitle()), "購入する武装の部位は？");
  EXPECT_TRUE(form.RadioButtons[0]->isChecked());
  // Buttons count from 0 and filter values from 1, so button 2 gives 3, just as the initially
  // checked button 0 stands for the starting value 1.
  form.RadioButtons[2]->click();
  EXPECT_EQ(form.PartFilter, 3);
  // A double click takes the part.
  const QPoint indicator(6, form.RadioButtons[3]->height() / 2);
  // The point lies 6 pixels from the left edge, on the indicator, because a radio button ignores
  // clicks outside its indicator and caption. The single click comes first, as it does before a
  // real double click.
  QTest::mouseClick(form.RadioButtons[3], Qt::LeftButton, Qt::NoModifier, indicator);
  QTest::mouseDClick(form.RadioButtons[3], Qt::LeftButton, Qt::NoModifier, indicator);
  EXPECT_EQ(form.PartFilter, 4);
  EXPECT_EQ(form.result(), DialogBase::mrOk);

  // A second form, since the first already carries the result mrOk.
  TFormSelectPart cancelled;
  cancelled.show();
  PressKey(&cancelled, Qt::Key_Escape);
  EXPECT_EQ(cancelled.result(), DialogBase::mrCancel);
}

TEST_F(WeaponDialogs, PlaceButtonsFollowTheMountKind) {
  const struct {
    int32_t kind;
    // right, both and left name the button, not what it says. For wmOneOrTwoHands ButtonBoth reads
    // 左手 and gives place 1, while ButtonLeft reads 両手 and gives place 6.
    const char* right;
    const char* both;  // null: hidden
    const char* left;
    // The Place expected after a click on each button; -1 goes with the hidden button, which
    // cannot be chosen.
    int32_t rightPlace, bothPlace, leftPlace;
  } cases[] = {
      {wmOneHand, "右手", nullptr, "左手", 0, -1, 1},
      {wmOneOrTwoHands, "右手", "左手", "両手", 0, 1, 6},
      {wmArm, "右腕", nullptr, "左腕", 2, -1, 3},
      {wmShoulder, "右肩", nullptr, "左肩", 4, -1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.right);
    // Must stay in the order of places below, as one index b picks both the button to click and
    // the place it should give.
    QPushButton* TFormSelectPlace::*buttons[] = {&TFormSelectPlace::ButtonRight, &TFormSelectPlace::ButtonBoth,
                                                 &TFormSelectPlace::ButtonLeft};
    const int32_t places[] = {c.rightPlace, c.bothPlace, c.leftPlace};
    for (int b = 0; b < 3; ++b) {
      // A new form for each button, because a click on a place closes the dialog.
      TFormSelectPlace form;
      form.PlaceKind = c.kind;
      form.CanCancel = true;
      form.show();
      EXPECT_FALSE(HasCloseBox(form));
      EXPECT_EQ(Cp932(form.ButtonRight->text()), c.right);
      EXPECT_EQ(Cp932(form.ButtonLeft->text()), c.left);
      EXPECT_EQ(form.ButtonBoth->isVisible(), c.both != nullptr);
      if (c.both != nullptr) {
        EXPECT_EQ(Cp932(form.ButtonBoth->text()), c.both);
      }
      EXPECT_TRUE(form.ButtonCancel->isVisible());
      // For the kinds with a hidden middle button the round b = 1 ends here, after the captions
      // and the visibility have been checked.
      if (places[b] < 0) continue;
      (form.*buttons[b])->click();
      EXPECT_EQ(form.result(), DialogBase::mrOk);
      EXPECT_EQ(form.Place, places[b]);
    }
  }
}

TEST_F(WeaponDialogs, APlaceDialogWithoutCancelOnlyClosesByAPlace) {
  TFormSelectPlace form;
  form.PlaceKind = wmArm;
  form.CanCancel = false;
  form.show();
  EXPECT_FALSE(form.ButtonCancel->isVisible());
  EXPECT_FALSE(form.ButtonCancel->isEnabled());
  PressKey(&form, Qt::Key_Escape);
  // Called directly as well, because Escape is just one route to reject(): closing the window of a
  // Qt dialog ends there too.
  form.reject();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.result(), 0);
  form.ButtonLeft->click();
  EXPECT_EQ(form.Place, mpLeftArm);
  EXPECT_FALSE(form.isVisible());
}

// A weapon reaching distances 3 to 6 (columns 2..5).
TWpData RangeWeapon(const char* attrib) {
  // Zeroed first, because the two copies below bring no terminating zero with them.
  TWpData w{};
  std::memcpy(w.Name, "ブレード", 8);
  std::memcpy(w.Attrib, attrib, std::strlen(attrib));
  const int16_t hits[9] = {0, 0, 50, 60, 70, 40, 0, 0, 0};
  // Columns 6 and 7 have a power (3 and -3) but no hit rate. They let the tests tell a column out
  // of range from one without power, and show what becomes of a negative power.
  const int16_t powers[9] = {0, 0, 5, 6, 7, 8, 3, -3, 0};
  for (int i = 0; i < 9; ++i) {
    w.HitRate[i] = hits[i];
    w.Power[i] = powers[i];
  }
  return w;
}

// Gives the cell texts in column order, converted from Unicode to the byte strings the expected
// values are written in.
std::vector<std::string> Cells(const std::array<QLabel*, 9>& cells) {
  std::vector<std::string> texts;
  for (QLabel* cell : cells) texts.push_back(Cp932(cell->text()));
  return texts;
}

// A modifier is added to hit rates above 0 and to powers above 0; other cells stay as they are.
// Both melee rows fit Reaction / 50: with 100 the bonus is 2, so hit rate 50 becomes 52, power 5
// becomes 7 and power 3 becomes 5, while -3 and 0 do not move. A two-hand bonus of 10 adds 1 to
// the hit rates and nothing to the powers.
TEST_F(WeaponDialogs, RangeTableShowsHitAndPowerWithTheModifiers) {
  const struct {
    const char* attrib;
    int32_t reaction;
    int32_t twoHand;
    std::vector<std::string> hits, powers;
    const char* melee;
    const char* twoHandText;
  } cases[] = {
      {"射", 100, 0, {"0", "0", "50", "60", "70", "40", "0", "0", "0"}, {"0", "0", "5", "6", "7", "8", "3", "-3", "0"},
       " 白兵修正： ありません", " 両手持ち修正：　ありません"},
      {"射", 100, 10, {"0", "0", "51", "61", "71", "41", "0", "0", "0"}, {"0", "0", "5", "6", "7", "8", "3", "-3", "0"},
       " 白兵修正： ありません", " 両手持ち修正： 命中率(＋１)"},
      {"白切", 100, 0, {"0", "0", "52", "62", "72", "42", "0", "0", "0"}, {"0", "0", "7", "8", "9", "10", "5", "-3", "0"},
       " 白兵修正： 命中率(＋２)  威力(＋２)", " 両手持ち修正：　ありません"},
      {"白切", 500000, 0, {"0", "0", "10050", "10060", "10070", "10040", "0", "0", "0"},
       {"0", "0", "10005", "10006", "10007", "10008", "10003", "-3", "0"},
       " 白兵修正： 命中率(＋１００００)  威力(＋１００００)", " 両手持ち修正：　ありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.attrib) + " " + std::to_string(c.reaction));
    const TWpData weapon = RangeWeapon(c.attrib);
    // The reaction reaches the dialog through the shared design, while the weapon and the two-hand
    // bonus are handed over as fields.
    ak().Reaction = c.reaction;
    TFormSelectRange form;
    // The form is given a pointer, so the weapon is declared before it and outlives it.
    form.Weapon = &weapon;
    form.TwoHandBonus = c.twoHand;
    form.CanCancel = true;
    form.show();
    EXPECT_EQ(Cells(form.PanelH), c.hits);
    EXPECT_EQ(Cells(form.PanelP), c.powers);
    EXPECT_EQ(Cp932(form.StatusMelee->text()), c.melee);
    EXPECT_EQ(Cp932(form.StatusTwoHand->text()), c.twoHandText);
    // Column 2 has a hit rate of 50 and a blue distance cell; column 0 has none and a grey one.
    EXPECT_EQ(form.PanelD[2]->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(form.PanelD[0]->palette().color(QPalette::Window), QColor(128, 128, 128));
  }
}

// Distances count from 1, columns from 0. A start of 1 to 9 is taken even where the weapon does
// not reach: 1 gives column 0. With 0, 10 or -1 the first column with a hit rate is selected, here
// 2. Without hit rates a column with power will do, again 2, and a weapon with neither starts at
// column 0.
TEST_F(WeaponDialogs, RangeSelectionStartsAtTheStartDistanceOrTheFirstReachableColumn) {
  const TWpData weapon = RangeWeapon("射");
  TWpData noHits = RangeWeapon("射");
  for (int i = 0; i < 9; ++i) noHits.HitRate[i] = 0;
  TWpData nothing{};
  const struct {
    const TWpData* weapon;
    int32_t start;
    int32_t column;
  } cases[] = {
      {&weapon, 5, 4}, {&weapon, 1, 0},   {&weapon, 9, 8},  {&weapon, 0, 2},
      {&weapon, 10, 2}, {&weapon, -1, 2}, {&noHits, 0, 2}, {&nothing, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    TFormSelectRange form;
    form.Weapon = c.weapon;
    form.StartDistance = c.start;
    form.CanCancel = true;
    form.show();
    EXPECT_EQ(form.Column, c.column);
    EXPECT_EQ(form.PanelH[c.column]->palette().color(QPalette::Window), QColor(0, 128, 128));
  }
}

TEST_F(WeaponDialogs, RangeOkNeedsACatalogueHitRateUnlessOutOfRangeIsAllowed) {
  const TWpData weapon = RangeWeapon("白切");  // the melee modifier makes no hit cell of a 0 nonzero
  ak().Reaction = 100;
  for (bool outRange : {false, true}) {
    SCOPED_TRACE(outRange);
    gData->WpOutRange = outRange;
    TFormSelectRange form;
    form.Weapon = &weapon;
    // Distance 3 is column 2 with a hit rate of 50, so OK starts enabled under both settings and a
    // later change comes from the column clicked.
    form.StartDistance = 3;
    form.CanCancel = true;
    form.show();
    EXPECT_EQ(Cp932(form.windowTitle()),
              outRange ? "目標距離の設定：　射程外の設定ができます" : "目標距離の設定：　射程外の設定ができません");
    EXPECT_TRUE(form.ButtonOk->isEnabled());
    // The melee bonus lifts the power shown here to 5, yet the column still counts as out of
    // range: the hit rate decides, not the power.
    form.PanelDClick(6);  // distance 7: power 3, no hit rate
    EXPECT_EQ(form.ButtonOk->isEnabled(), outRange);
    // Column 1 has neither hit rate nor power and is treated in the same way as column 6.
    form.PanelDClick(1);
    EXPECT_EQ(form.ButtonOk->isEnabled(), outRange);
  }
}

TEST_F(WeaponDialogs, RangeArrowsGoRoundAndOkTakesTheSelectedDistance) {
  const TWpData weapon = RangeWeapon("射");
  gData->WpOutRange = true;
  TFormSelectRange form;
  form.Weapon = &weapon;
  form.StartDistance = 1;
  form.CanCancel = true;
  form.show();
  PressKey(form.TabControl1, Qt::Key_Left);
  EXPECT_EQ(form.Column, 8);
  // The column left behind must lose its highlight, or two columns would look selected.
  EXPECT_EQ(form.PanelP[0]->palette().color(QPalette::Window), form.palette().color(QPalette::Button));
  PressKey(form.TabControl1, Qt::Key_Right);
  EXPECT_EQ(form.Column, 0);
  PressKey(form.ButtonCancel, Qt::Key_Left);  // the window sees the keys first
  EXPECT_EQ(form.Column, 8);
  // From column 8 four steps to the right pass 0, 1 and 2 and end at 3. OK then gives the column
  // plus one, distance 4.
  for (int i = 0; i < 4; ++i) PressKey(form.TabControl1, Qt::Key_Right);
  EXPECT_EQ(form.Column, 3);
  form.ButtonOk->click();
  EXPECT_EQ(form.result(), DialogBase::mrOk);
  EXPECT_EQ(form.Distance, 4);
}

TEST_F(WeaponDialogs, RangeDoubleClickTakesAColumnAndCancelIsOnlyWhereOffered) {
  const TWpData weapon = RangeWeapon("射");
  TFormSelectRange form;
  form.Weapon = &weapon;
  form.CanCancel = false;
  form.show();
  EXPECT_FALSE(form.ButtonCancel->isEnabled());
  form.reject();
  EXPECT_TRUE(form.isVisible());
  // A single click selects and leaves the window open, whichever row of the table it hits.
  QTest::mouseClick(form.PanelP[4], Qt::LeftButton);
  EXPECT_EQ(form.Column, 4);
  QTest::mouseClick(form.PanelH[5], Qt::LeftButton);
  // Column 5 has a hit rate of 40, so the double click may accept it, and it does so although
  // cancelling is disabled.
  QTest::mouseDClick(form.PanelH[5], Qt::LeftButton);
  EXPECT_EQ(form.result(), DialogBase::mrOk);
  EXPECT_EQ(form.Distance, 6);
}

TEST_F(WeaponDialogs, ShieldTypeStartsBulletProofAndCancelIsOnlyWhereOffered) {
  for (bool canCancel : {true, false}) {
    SCOPED_TRACE(canCancel);
    TFormSelectSheild form;
    form.CanCancel = canCancel;
    form.show();
    EXPECT_FALSE(HasCloseBox(form));
    EXPECT_EQ(form.ShieldType, 1);
    EXPECT_EQ(form.ButtonCancel->isEnabled(), canCancel);
    form.RadioButtons[2]->click();
    EXPECT_EQ(form.ShieldType, 3);
    // Escape follows the same rule as the cancel button. Where it is refused, the form stays open
    // and OK must still be a way out.
    PressKey(&form, Qt::Key_Escape);
    EXPECT_EQ(form.isVisible(), !canCancel);
    if (!canCancel) {
      form.ButtonOk->click();
      EXPECT_EQ(form.result(), DialogBase::mrOk);
    }
  }
}

// Starts each test from the same design with ample money and engine power, so that the price and
// weight limits bite only where a case lowers them.
class WeaponOptionDialog : public WeaponShopTest {
 protected:
  // The design with アサルトライフル on both hands (slot 0) and 大型シールド
  // on the left arm (slot 1).
  void SetUp() override {
    WeaponShopTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the two
    // slots being filled.
    ASSERT_TRUE(OpenSampleDesign("missing.dat"));
    ak().MoneyLeft = 5000;
    ak().EnginePower = 1000;
  }
  std::vector<std::string> States(const TFormWpOption& form) {
    std::vector<std::string> states;
    for (QLabel* panel : form.PanelStates) states.push_back(Cp932(panel->text()));
    return states;
  }
};

TEST_F(WeaponOptionDialog, StatesShowWhatIsChosenAvailableOrWhyNot) {
  const int32_t slotWeight = ak().WeaponSlots[0].Weight;  // 25; with a spare magazine 50
  const struct {
    const char* name;
    int32_t slot;
    int32_t moneyLeft;
    int32_t enginePower;  // relative to the design's weight without the slot's weapon
    std::vector<std::string> states;
  } cases[] = {
      {"everything affordable", 0, 5000, 1000, {"未指定", "未指定", "未指定", "－", "－"}},
      {"money short", 0, 0, 1000, {"未指定", "未指定", "Ｃｒ不足", "－", "－"}},
      {"weight fits exactly, money short", 0, 0, 50, {"未指定", "未指定", "Ｃｒ不足", "－", "－"}},
      {"weight one over", 0, 5000, 49, {"未指定", "未指定", "重量超過", "－", "－"}},
      {"shield", 1, 5000, 1000, {"－", "－", "－", "耐冷", "－"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ak().MoneyLeft = c.moneyLeft;
    // Values from 1000 up are taken as they stand; smaller ones are added to the design's weight
    // without slot 0's weapon. With the spare magazine the weapon weighs 50, so 50 just fits and
    // leaves the money as the obstacle, while 49 is one short and shows 重量超過.
    ak().EnginePower = c.enginePower >= 1000 ? c.enginePower : ak().Weight - slotWeight + c.enginePower;
    TFormWpOption form;
    form.Slot = c.slot;
    form.show();
    EXPECT_EQ(States(form), c.states);
    EXPECT_EQ(form.Row, 0);
    // Row 0 is selected at the start. The weapon can take that option, but the shield shows －
    // there, so OK has nothing to offer until another row is chosen.
    EXPECT_EQ(form.ButtonOk->isEnabled(), c.slot == 0);
  }
}

TEST_F(WeaponOptionDialog, YesAndNoBookTheSlotAgainAtOnceAndCancelChangesNothing) {
  TFormWpOption form;
  form.Slot = 0;
  form.show();
  // Both are copies, as the booking below rewrites the slot and the totals in place.
  const TAkData before = ak();
  const TAkWeapon slot = ak().WeaponSlots[0];
  form.RadioButtons[2]->click();  // spare magazine
  EXPECT_TRUE(form.ButtonOk->isEnabled());

  boxes.Answer(IDYES);
  form.ButtonOk->click();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "予備弾装を装備しますか？\r\n（価格: +450, 重量: +25） の増加となります");
  EXPECT_EQ(boxes.Boxes()[0].caption, "武装の設定");
  EXPECT_TRUE(form.isVisible());  // 設定変更 keeps the window open
  const TAkWeapon& s = ak().WeaponSlots[0];
  // The spare magazine costs half the weapon's 900 and weighs as much as the weapon: 900 + 450 and
  // 25 + 25. It doubles the attacks, and the slot comes fully loaded.
  EXPECT_EQ(s.Price, 1350);
  EXPECT_EQ(s.Weight, 50);
  EXPECT_EQ(s.Attacks, 2 * slot.Attacks);
  EXPECT_EQ(s.LoadedAmmo, s.Attacks);
  // The unary plus passes a plain value; EXPECT_EQ would otherwise bind a reference to the field
  // itself.
  EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft - 450);
  EXPECT_EQ(+ak().Value, before.Value + 450);
  EXPECT_EQ(+ak().Weight, before.Weight + 25);
  EXPECT_EQ(gData->WpOption[0][woSpareMagazine], 1);
  EXPECT_EQ(Cp932(form.PanelStates[2]->text()), "指定済み");

  // Cancel: nothing at all.
  const std::string design = DesignBytes();
  // Taken after the Yes, so Cancel has to keep the option that is booked by now, not just leave an
  // untouched slot alone.
  const std::string options = OptionBytes();
  boxes.Answer(IDCANCEL);
  form.ButtonOk->click();
  EXPECT_TRUE(DesignBytes() == design);
  EXPECT_TRUE(OptionBytes() == options);

  // No takes the booked option back: the price falls from 1350 to 900 and the 450 return to the
  // money left.
  boxes.Answer(IDNO);
  form.ButtonOk->click();
  EXPECT_EQ(ak().WeaponSlots[0].Price, 900);
  EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft);
  EXPECT_EQ(+ak().Weight, before.Weight);
  EXPECT_EQ(ak().WeaponSlots[0].LoadedAmmo, slot.Attacks);
  EXPECT_EQ(Cp932(form.PanelStates[2]->text()), "未指定");

  form.ButtonCancel->click();  // 設定終了
  EXPECT_EQ(form.result(), DialogBase::mrCancel);
}

TEST_F(WeaponOptionDialog, TheShieldTypeComesFromItsDialogAndMovesNoMoney) {
  TFormWpOption form;
  form.Slot = 1;
  form.show();
  form.RadioButtons[3]->click();
  const std::string design = DesignBytes();
  const std::string options = OptionBytes();
  // This script returns a result without touching a button. The next one closes the form by its
  // own OK button and returns kClosedWith to say so.
  dialogs.On<TFormSelectSheild>([](TFormSelectSheild& shield) {
    EXPECT_TRUE(shield.ButtonCancel->isEnabled());
    return static_cast<int>(DialogBase::mrCancel);
  });
  form.ButtonOk->click();
  EXPECT_TRUE(DesignBytes() == design);
  EXPECT_TRUE(OptionBytes() == options);

  dialogs.On<TFormSelectSheild>([](TFormSelectSheild& shield) {
    shield.RadioButtons[1]->click();
    shield.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  const TAkData before = ak();
  form.ButtonOk->click();
  // Button 1 is shield type 2. The choice shows up in three places that must agree: the option
  // table, the slot's attribute and the state text.
  EXPECT_EQ(gData->WpOption[1][woShield], 2);
  EXPECT_EQ(TEXT(ak().WeaponSlots[1].Attrib), "盾Ｈ");
  EXPECT_EQ(Cp932(form.PanelStates[3]->text()), "耐熱");
  EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft);
  EXPECT_EQ(+ak().Weight, before.Weight);
}

}  // namespace

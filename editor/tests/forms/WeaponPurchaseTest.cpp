// Buying a weapon in the shop: the refund while the shop is open and its
// booking back, the mount place, the target distance, the option questions
// in their order, Cancel at any step, the spare magazine at its limits and
// the slot the purchase writes.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "Libunit.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TFormSelectSheild.h"
#include "WeaponPurchase.h"
#include "WeaponShopFixture.h"

namespace {

using WeaponPurchase = WeaponShopTest;

// A weapon of the test's own: hand, one hand only, hitting at distances 2
// to 6.
TWpData TestWeapon(const char* name, const char* attrib, int16_t price, int16_t weight, int16_t totalAmmo) {
  // Value-initialisation zeroes the whole record. The text copies below leave out the terminator,
  // so the zero bytes that follow end the strings, and HitRate[0] and Power[0] stay 0.
  TWpData w{};
  std::memcpy(w.Name, name, std::strlen(name));
  std::memcpy(w.Attrib, attrib, std::strlen(attrib));
  w.MountKind[0] = wmOneHand;
  w.Price = price;
  w.Weight = weight;
  w.TotalAmmo = totalAmmo;
  w.AttackCount = 2;
  w.AutoAmmo = 4;
  // The index is one less than the distance, so entries 1 to 5 stand for distances 2 to 6.
  for (int d = 1; d <= 5; ++d) {
    w.HitRate[d] = 60;
    w.Power[d] = 5;
  }
  w.HitTaken = 7;
  w.Armor = 3;
  return w;
}

// The shop's dialogs as a user answers them: the place button, the range
// column (−1: as it opens), the shield type; 0 cancels a dialog.
void ScriptPlace(ScriptedDialogRunner& dialogs, QPushButton* TFormSelectPlace::*button) {
  // The script runs later, when the purchase opens the dialog, so the member pointer is captured
  // by value. A null pointer returns mrCancel without touching a button; otherwise the form's own
  // button closes it and kClosedWith is returned.
  dialogs.On<TFormSelectPlace>([button](TFormSelectPlace& place) {
    if (button == nullptr) return static_cast<int>(DialogBase::mrCancel);
    (place.*button)->click();
    return ScriptedDialogRunner::kClosedWith;
  });
}

void ScriptRange(ScriptedDialogRunner& dialogs, int column) {
  dialogs.On<TFormSelectRange>([column](TFormSelectRange& range) {
    // Columns count from 0, so column 4 is distance 5. A negative column skips the double click
    // and accepts whatever the dialog has selected on opening.
    if (column >= 0) range.PanelDClick(column);
    range.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
}

TEST_F(WeaponPurchase, OpeningRefundsTheSlotsWeaponAndCancelBooksItBackExactly) {
  const struct {
    const char* design;
    int32_t moneyRefund;
    std::vector<int32_t> placesFreed;
  } cases[] = {
      {"ok.dat", 240, {mpRightHand}},                 // ハンドガン with a spare magazine, right hand
      {"missing.dat", 900, {mpRightHand, mpLeftHand}},  // アサルトライフル on both hands
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.design);
    ASSERT_TRUE(OpenSampleDesign(c.design));
    const std::string before = DesignBytes();
    // A full copy of the totals and mounts, taken before the shop opens, because opening changes
    // them in place.
    const TAkData was = ak();
    const TAkWeapon slot = ak().WeaponSlots[0];
    // Checks the table against the sample file first, so that a changed sample stops the test here
    // and not in the refund checks below.
    ASSERT_EQ(slot.Price, c.moneyRefund);

    TFormSelectWeapon& form = OpenShop(0, 1);
    // The unary plus makes a temporary value, so EXPECT_EQ's reference parameters do not bind to
    // the field itself. Money and value move by the same price in opposite directions.
    EXPECT_EQ(+ak().MoneyLeft, was.MoneyLeft + slot.Price);
    EXPECT_EQ(+ak().Value, was.Value - slot.Price);
    EXPECT_EQ(+ak().Weight, was.Weight - slot.Weight);
    for (int p = 0; p < 6; ++p) {
      const bool freed = std::find(c.placesFreed.begin(), c.placesFreed.end(), p) != c.placesFreed.end();
      EXPECT_EQ(+ak().MountUsed[p], freed ? 0 : was.MountUsed[p]) << p;
    }
    // The refund touches the totals and the mount places, while the slot record has to stay the
    // same byte for byte as long as the shop is open.
    EXPECT_EQ(std::memcmp(&ak().WeaponSlots[0], &slot, sizeof slot), 0);

    form.ButtonCancel->click();
    EXPECT_EQ(form.result(), TFormSelectWeapon::mrCancel);
    form.ButtonCancelClick();
    gData->RecalcAk();
    EXPECT_TRUE(DesignBytes() == before);
  }
}

TEST_F(WeaponPurchase, TheMountPlaceIsTakenWithoutAskingWhereOnlyOneIsFree) {
  QPushButton* TFormSelectPlace::*none = nullptr;
  const struct {
    const char* weapon;
    std::vector<int32_t> taken;
    QPushButton* TFormSelectPlace::*button;  // null: no dialog
    const char* mount;
    // The bonus expected both in the range dialog and in the slot. It is 10 in just one row, where
    // a weapon that could go on one hand is put on both; ロングバレル砲 also takes both hands but expects
    // 0.
    int32_t twoHand;
    std::vector<int32_t> takenAfter;
  } cases[] = {
      {"ハンドガン", {mpRightHand}, none, "左手", 0, {mpRightHand, mpLeftHand}},
      {"ハンドガン", {mpLeftHand}, none, "右手", 0, {mpRightHand, mpLeftHand}},
      {"ハンドガン", {}, &TFormSelectPlace::ButtonLeft, "左手", 0, {mpLeftHand}},
      {"アサルトライフル", {}, &TFormSelectPlace::ButtonBoth, "左手", 0, {mpLeftHand}},
      {"アサルトライフル", {}, &TFormSelectPlace::ButtonLeft, "両手", 10, {mpRightHand, mpLeftHand}},
      {"ロングバレル砲", {}, none, "両手", 0, {mpRightHand, mpLeftHand}},
      {"チェーンガン", {mpRightArm}, none, "左腕", 0, {mpRightArm, mpLeftArm}},
      {"チェーンガン", {}, &TFormSelectPlace::ButtonRight, "右腕", 0, {mpRightArm}},
      {"肩部キャノン", {mpLeftShoulder}, none, "右肩", 0, {mpRightShoulder, mpLeftShoulder}},
      {"肩部キャノン", {}, &TFormSelectPlace::ButtonLeft, "左肩", 0, {mpLeftShoulder}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.weapon) + " " + c.mount);
    // Each case sets all six places itself, so what the previous purchase occupied does not decide
    // which places are free now.
    for (int p = 0; p < 6; ++p) ak().MountUsed[p] = 0;
    for (int32_t p : c.taken) ak().MountUsed[p] = 1;
    TFormSelectWeapon& form = OpenShop(2, 1);
    ClickWeapon(c.weapon);
    if (c.button != nullptr) ScriptPlace(dialogs, c.button);
    // The -1 matches no expected bonus, so the comparison below also fails if the range dialog did
    // not open.
    int32_t rangeTwoHand = -1;
    dialogs.On<TFormSelectRange>([&rangeTwoHand](TFormSelectRange& range) {
      rangeTwoHand = range.TwoHandBonus;
      range.ButtonOk->click();
      return ScriptedDialogRunner::kClosedWith;
    });
    // The run list keeps growing over the cases. Its size before the purchase is therefore the
    // index of the first dialog this purchase opens.
    const size_t runs = dialogs.Runs().size();
    boxes.Clear();
    // One No for each of the four possible questions, so no option changes the weapon, whichever
    // of them are asked.
    for (int k = 0; k < 4; ++k) boxes.Answer(IDNO);
    form.ButtonBuyClick();
    ASSERT_EQ(form.result(), TFormSelectWeapon::mrOk);
    // The size is compared first, because indexing at runs would read past the end if no dialog
    // had opened.
    const bool asked = dialogs.Runs().size() > runs && dialogs.Runs()[runs].className == "TFormSelectPlace";
    EXPECT_EQ(asked, c.button != nullptr);
    const TAkWeapon& slot = ak().WeaponSlots[2];
    EXPECT_EQ(TEXT(slot.Mount), c.mount);
    EXPECT_EQ(slot.TwoHandBonus, c.twoHand);
    EXPECT_EQ(rangeTwoHand, c.twoHand);
    for (int p = 0; p < 6; ++p) {
      const bool taken = std::find(c.takenAfter.begin(), c.takenAfter.end(), p) != c.takenAfter.end();
      EXPECT_EQ(+ak().MountUsed[p], taken ? 1 : 0) << p;
    }
    // The next case starts with an empty slot.
    gData->SellPart(slot.Price, slot.Weight);
    // The reset has to follow the sale, since slot is a reference into the design and the sale
    // still reads its price and weight.
    gData->ResetWeaponSlot(2);
  }
}

TEST_F(WeaponPurchase, TheQuestionsComeInTheirOrderAndOnlyWhereTheWeaponCallsForThem) {
  const std::string A = "オート射撃に設定しますか？";
  const std::string P = "パワーセレクターを強にしますか？";
  const std::string M = "予備弾装を装備しますか？";
  const std::string F = "武装を「受け」に使用しますか？";
  const std::string X = "(shield dialog)";
  const struct {
    const char* attrib;
    int16_t totalAmmo;
    std::vector<std::string> asked;
  } cases[] = {
      {"射ＰＸ", 12, {A, P, M, X}},
      {"白ＰＸ", 12, {A, P, X, F}},
      {"射ＰＸ", 0, {X}},  // no ammunition: no auto-fire, power selector or spare magazine
      {"白", 0, {F}},
      {"白盾", 12, {A}},
      {"射Ｍ", 12, {A}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.attrib) + " " + std::to_string(c.totalAmmo));
    const int32_t index = ReplaceWeapon("ハンドガン", TestWeapon("試作銃", c.attrib, 101, 8, c.totalAmmo));
    // With the right hand taken, a one-hand weapon goes to the left without a place dialog, which
    // is why none is scripted here.
    ak().MountUsed[mpRightHand] = 1;
    TFormSelectWeapon& form = OpenShop(1, 1);
    ClickIndex(index);
    ScriptRange(dialogs, -1);
    boxes.Clear();
    // While this stays npos, the size comparisons below cannot match and no shield entry is
    // inserted, which is right for cases without that dialog.
    size_t shieldAfter = std::string::npos;  // boxes shown before the shield dialog
    if (std::find(c.asked.begin(), c.asked.end(), X) != c.asked.end()) {
      dialogs.On<TFormSelectSheild>([this, &shieldAfter](TFormSelectSheild& shield) {
        shieldAfter = boxes.Boxes().size();
        shield.ButtonOk->click();
        return ScriptedDialogRunner::kClosedWith;
      });
    }
    form.ButtonBuyClick();
    ASSERT_EQ(form.result(), TFormSelectWeapon::mrOk);
    // A scripted dialog that did not open would still be pending, so this catches a missing range
    // or shield dialog.
    EXPECT_EQ(dialogs.PendingScripts(), 0u);
    std::vector<std::string> sequence;
    for (const auto& box : boxes.Boxes()) {
      // Rebuilds one order from two records. For 白ＰＸ two boxes came before the shield dialog, so
      // at the third box the sequence holds 2 entries and the marker goes in ahead of the fend
      // question. After that the size exceeds shieldAfter, so it is inserted once.
      if (sequence.size() == shieldAfter) sequence.push_back(X);
      EXPECT_EQ(box.caption, "武装の設定");
      EXPECT_EQ(box.style, MB_YESNOCANCEL | MB_ICONQUESTION);
      // Keeps the first line of the text, as a question may go on with a price and weight line.
      // Without a line break find returns npos and the whole text is kept.
      sequence.push_back(box.text.substr(0, box.text.find("\r\n")));
    }
    // Covers a shield dialog that comes after the last box: three boxes and shieldAfter 3 for 射ＰＸ
    // with ammunition, or no boxes and 0 without.
    if (sequence.size() == shieldAfter) sequence.push_back(X);
    EXPECT_EQ(sequence, c.asked);
    gData->SellPart(ak().WeaponSlots[1].Price, ak().WeaponSlots[1].Weight);
    gData->ResetWeaponSlot(1);
  }
}

TEST_F(WeaponPurchase, ThePurchaseWritesTheSlotWithItsOptionsAndBooksIt) {
  const int32_t index = ReplaceWeapon("ハンドガン", TestWeapon("試作銃", "射ＰＸ", 101, 8, 12));
  ak().MountUsed[mpRightHand] = 1;
  ak().Weight = 100;
  TFormSelectWeapon& form = OpenShop(3, 1);
  ClickIndex(index);
  ScriptRange(dialogs, 4);  // distance 5
  dialogs.On<TFormSelectSheild>([](TFormSelectSheild& shield) {
    shield.RadioButtons[1]->click();  // 耐熱
    shield.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  // Three Yes answers for auto-fire, power selector and spare magazine, in that order. A 射 weapon
  // gets no fend question.
  for (int k = 0; k < 3; ++k) boxes.Answer(IDYES);
  form.ButtonBuyClick();
  ASSERT_EQ(form.result(), TFormSelectWeapon::mrOk);

  const TAkWeapon& s = ak().WeaponSlots[3];
  EXPECT_EQ(TEXT(s.Name), "試作銃ＡＰ＋");
  EXPECT_EQ(TEXT(s.Attrib), "射ＰＨ");
  EXPECT_EQ(TEXT(s.Mount), "左手");
  // 101 plus half of it, cut from 50.5 to 50. The weight below doubles from 8 to 16.
  EXPECT_EQ(s.Price, 151);
  EXPECT_EQ(s.Weight, 16);
  EXPECT_EQ(s.RoundsPerAttack, 4);
  EXPECT_EQ(s.Attacks, 4);  // 12 / 4 = 3, two thirds of it 2, doubled
  EXPECT_EQ(s.LoadedAmmo, 4);
  // Entry 1 is distance 2. Power rises from 5 to 7 with the options, while the hit rate stays at
  // the weapon's own 60.
  EXPECT_EQ(s.Power[1], 7);
  EXPECT_EQ(s.HitRate[1], 60);
  EXPECT_EQ(s.Armor, 3);
  EXPECT_EQ(s.ExtraLineValue, 3);
  EXPECT_EQ(s.HitTaken, 7);
  // The slot stores the weapon's number counted from 1, one more than its list index.
  EXPECT_EQ(s.No, index + 1);
  EXPECT_EQ(+ak().TargetRange[3], 5);
  EXPECT_EQ(+ak().MoneyLeft, 20000 - 151);
  EXPECT_EQ(+ak().Value, 151);
  EXPECT_EQ(+ak().Weight, 116);
  EXPECT_EQ(+ak().MountUsed[mpLeftHand], 1);
  // Auto-fire, power selector and spare magazine each store 1, the second shield radio button
  // stores 2, and the fend question that was not asked stores 0.
  const int32_t options[5] = {1, 1, 1, 2, 0};
  EXPECT_EQ(std::memcmp(gData->WpOption[3], options, sizeof options), 0);
  EXPECT_FALSE(IsOriginalWeapon(&s));
}

TEST_F(WeaponPurchase, CancelAtAnyStepLeavesEverythingAsBeforeTheClick) {
  enum Step { Place, Range, Question1, Question3, Shield, Fend };
  const struct {
    const char* name;
    const char* attrib;
    Step step;
  } cases[] = {
      {"place", "射ＰＸ", Place},     {"range", "射ＰＸ", Range},   {"auto-fire", "射ＰＸ", Question1},
      {"spare", "射ＰＸ", Question3}, {"shield", "射ＰＸ", Shield}, {"fend", "白ＰＸ", Fend},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t index = ReplaceWeapon("ハンドガン", TestWeapon("試作銃", c.attrib, 101, 8, 12));
    // Values that are neither zero nor equal make both a cleared and a partly rewritten option row
    // show up in the comparison.
    for (int k = 0; k < 5; ++k) gData->WpOption[1][k] = k + 1;  // whatever was there
    TFormSelectWeapon& form = OpenShop(1, 1);
    ClickIndex(index);
    // Taken after the shop has opened and the weapon is selected, so the comparison covers what
    // the purchase click changes and nothing earlier.
    const std::string design = DesignBytes();
    const std::string options = OptionBytes();

    ScriptPlace(dialogs, c.step == Place ? nullptr : &TFormSelectPlace::ButtonRight);
    // Later dialogs are scripted only if the purchase gets that far; a script left over would fail
    // the pending check below.
    if (c.step != Place) {
      const bool cancel = c.step == Range;
      dialogs.On<TFormSelectRange>([cancel](TFormSelectRange& range) {
        if (cancel) return static_cast<int>(DialogBase::mrCancel);
        range.ButtonOk->click();
        return ScriptedDialogRunner::kClosedWith;
      });
    }
    if (c.step == Shield || c.step == Fend) {
      const bool cancel = c.step == Shield;
      dialogs.On<TFormSelectSheild>([cancel](TFormSelectSheild& shield) {
        if (cancel) return static_cast<int>(DialogBase::mrCancel);
        shield.ButtonOk->click();
        return ScriptedDialogRunner::kClosedWith;
      });
    }
    boxes.Clear();
    // The index of the box to cancel. Index 2 serves two cases: the spare magazine is the third
    // box for 射ＰＸ, and the fend question is the third for 白ＰＸ, which is not offered a spare. The 9
    // lies beyond the four answers, so no box is cancelled.
    const int cancelAt = c.step == Question1 ? 0 : (c.step == Question3 || c.step == Fend) ? 2 : 9;
    for (int k = 0; k < 4; ++k) boxes.Answer(k == cancelAt ? IDCANCEL : IDYES);
    form.ButtonBuyClick();

    EXPECT_EQ(dialogs.PendingScripts(), 0u);
    EXPECT_EQ(form.result(), 0);  // still open
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(DesignBytes() == design);
    EXPECT_TRUE(OptionBytes() == options);
  }
}

TEST_F(WeaponPurchase, TheSpareMagazineIsOfferedUpToItsLimitsAndNotOneUnitBeyond) {
  // ハンドガン: price 160 (with a spare magazine 240), weight 8 (16).
  const struct {
    const char* name;
    // Each pair sits on one limit, counted with the spare: 240 of money, 1000 + 240 = 1240 of
    // value, 84 + 16 = 100 of weight. One unit further the spare is refused, yet the bare weapon
    // still fits, for example 85 + 8 = 93.
    int32_t moneyLeft, value, crMax, weight, enginePower;
    bool asked;
  } cases[] = {
      {"money exactly", 240, 0, 99999, 0, 1000, true},
      {"money one short", 239, 0, 99999, 0, 1000, false},
      {"ceiling exactly", 20000, 1000, 1240, 0, 1000, true},
      {"ceiling one beyond", 20000, 1000, 1239, 0, 1000, false},
      {"engine exactly", 20000, 0, 99999, 84, 100, true},
      {"engine one beyond", 20000, 0, 99999, 85, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ak().MoneyLeft = c.moneyLeft;
    ak().Value = c.value;
    // The total is kept equal to money left plus value, so the case stays consistent when both are
    // overwritten.
    ak().MoneyTotal = c.moneyLeft + c.value;
    gData->CrMax = c.crMax;
    ak().Weight = c.weight;
    ak().EnginePower = c.enginePower;
    for (int p = 0; p < 6; ++p) ak().MountUsed[p] = 0;
    ak().MountUsed[mpRightHand] = 1;
    TFormSelectWeapon& form = OpenShop(4, 1);
    ClickWeapon("ハンドガン");
    ASSERT_TRUE(form.ButtonBuy->isEnabled());
    ScriptRange(dialogs, -1);
    // The search below goes through all recorded boxes, so an offer from the previous case must
    // not remain among them.
    boxes.Clear();
    boxes.Answer(IDNO);   // auto-fire
    boxes.Answer(IDYES);  // the spare magazine, where asked
    form.ButtonBuyClick();
    ASSERT_EQ(form.result(), TFormSelectWeapon::mrOk);
    bool asked = false;
    for (const auto& box : boxes.Boxes()) {
      // The whole text is compared, so the offer counts only with the right increases: 240 - 160 =
      // 80 in price and 16 - 8 = 8 in weight.
      if (box.text == "予備弾装を装備しますか？\r\n（価格: +80, 重量: +8） の増加となります") asked = true;
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(ak().WeaponSlots[4].Price, c.asked ? 240 : 160);
    EXPECT_EQ(+ak().MoneyLeft, c.moneyLeft - (c.asked ? 240 : 160));
    // No sale is needed before this reset, because the next case sets money, value and weight
    // afresh.
    gData->ResetWeaponSlot(4);
  }
}

TEST_F(WeaponPurchase, AMarkThatWouldNotFitTheNameIsNotOffered) {
  // 29 bytes of name leave room for one mark in the slot's 31.
  const int32_t index =
      ReplaceWeapon("ハンドガン", TestWeapon("ABCDEFGHIJKLMNOPQRSTUVWXYZabc", "射Ｐ", 100, 8, 12));
  ak().MountUsed[mpRightHand] = 1;
  TFormSelectWeapon& form = OpenShop(0, 1);
  ClickIndex(index);
  ScriptRange(dialogs, -1);
  boxes.Answer(IDYES);  // auto-fire; nothing more fits
  form.ButtonBuyClick();
  ASSERT_EQ(form.result(), TFormSelectWeapon::mrOk);
  // With 12 rounds and Ｐ the power selector and spare magazine would normally be asked too.
  // Auto-fire's two-byte mark fills the name to 31 bytes, and a second would need 33, so exactly
  // one box may appear.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(TEXT(ak().WeaponSlots[0].Name), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcＡ");
}

}  // namespace

/*
 * Checks the money, weight, slot and frame accounts of a design through the methods of gData, most
 * of them on the record that ak() returns. The rule behind most cases is that the total money
 * equals the value of the parts plus the money left, so buying and selling move an amount from one
 * side to the other. Cases either start from NewDesign, with 2000 to spend, or clear the record
 * and set just the fields under test. Messages raised on the way are collected in boxes and
 * compared in order.
 */
#include <cstring>
#include <string>
#include <vector>

#include "CoreFixture.h"

namespace {

using DesignBookkeeping = CoreTest;

// A text field holds its text and zero bytes to its end.
template <size_t N>
void ExpectWholeField(const char (&field)[N], const std::string& text) {
  // The array size is taken from the argument, so this works on real array fields and not on
  // pointers. The text must leave room for at least one zero byte. A failed ASSERT leaves this
  // helper only, and the calling test goes on.
  ASSERT_LT(text.size(), N);
  EXPECT_EQ(std::string(field, text.size()), text);
  for (size_t i = text.size(); i < N; ++i) ASSERT_EQ(field[i], '\0') << "byte " << i;
}

TEST_F(DesignBookkeeping, ANewDesignStartsWithTheInitialMoneyAndTheDefaultTexts) {
  // The fill makes an unwritten field recognisable: a 32-bit one reads 0x5A5A5A5A. It also shows
  // that the text fields are cleared to their ends and not just terminated.
  std::memset(&ak(), 0x5A, sizeof(TAkData));  // whatever was there before
  gData->NewDesign();
  // The unary plus hands the macro a copy of the value instead of a reference to the field inside
  // the record, and widens small integers so that they print as numbers.
  EXPECT_EQ(+ak().MoneyTotal, 2000);
  EXPECT_EQ(+ak().MoneyLeft, 2000);
  EXPECT_EQ(+ak().Value, 0);
  EXPECT_EQ(+ak().Weight, 0);
  // The three plan shares make up 100: 90 + 5 + 5.
  EXPECT_EQ(+ak().PlanMoveAttack, 90);
  EXPECT_EQ(+ak().PlanDefendMove, 5);
  EXPECT_EQ(+ak().PlanStillAttack, 5);
  EXPECT_EQ(FIELD(gData->AkFileName), "dorv_ak.dat");
  ExpectWholeField(ak().EditorVersion, "DORV-1.0.0");
  ExpectWholeField(ak().WeaponVersion, "weapons 1");
  ExpectWholeField(ak().AkProfile, "詳細不明");
  ExpectWholeField(ak().AkName, "");
  ExpectWholeField(ak().OwnerName, "不在");
  ExpectWholeField(ak().PilotName, "名前なし");
  ExpectWholeField(ak().PilotSex, "男");
  ExpectWholeField(ak().PilotProfile, "経歴不明");
  ExpectWholeField(ak().PilotCareer, "なし");
  ExpectWholeField(ak().CompProfile, "詳細不明");
  ExpectWholeField(ak().MechanicProfile, "詳細不明");
  ExpectWholeField(ak().FrameName, "");
  EXPECT_EQ(+ak().PilotAge, 20);
  // The explicit length of 5 brings the zero after the four bytes into the comparison; a plain
  // literal would end before it.
  EXPECT_EQ(std::string(ak().MsgStart.Text, 5), std::string("\x81\x63\x81\x63\0", 5));
  ExpectWholeField(ak().MsgStart.Text, "\x81\x63\x81\x63");
  EXPECT_EQ(ak().MsgStart.Cond, 0);
  for (const TAkMessage& m : ak().WeaponMsg) ExpectWholeField(m.Text, "");
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(+ak().MountUsed[i], 0);
    EXPECT_EQ(+ak().TargetRange[i], 0);
    EXPECT_EQ(ak().WeaponSlots[i].Price, 0);
    ExpectWholeField(ak().WeaponSlots[i].Name, "");
  }
  EXPECT_EQ(ak().HasExtraLine, 0);
  // Left as they were.
  EXPECT_EQ(+ak().Attack, 0x5A5A5A5A);
  EXPECT_EQ(ak().MustFlags[0], 0x5A);
}

// Starting at 2000, the money left runs 1300, 850, 1550, -550, -100, and the value runs 700, 1150,
// 450, 2550, 2100. The two add up to 2000 after each step. The weight ends at 120 + 80 - 120 + 5 -
// 80 = 5.
TEST_F(DesignBookkeeping, BuysAndSalesKeepTheMoneyBalanced) {
  gData->NewDesign();
  const struct {
    bool buy;
    int32_t price;
    int32_t weight;
  } steps[] = {{true, 700, 120}, {true, 450, 80}, {false, 700, 120}, {true, 2100, 5}, {false, 450, 80}};
  for (const auto& s : steps) {
    if (s.buy) gData->BuyPart(s.price, s.weight);
    else gData->SellPart(s.price, s.weight);
    EXPECT_EQ(+ak().MoneyTotal, ak().Value + ak().MoneyLeft);
  }
  EXPECT_EQ(+ak().Value, 2100);
  EXPECT_EQ(+ak().MoneyLeft, -100);  // a buy may overdraw; the dialogs prevent it
  EXPECT_EQ(+ak().Weight, 5);
}

// INT32_MIN - 1 has to become INT32_MAX, and INT32_MAX + 1 INT32_MIN. Overflow of a signed int is
// undefined in C++, so plain signed arithmetic would not guarantee this result.
TEST_F(DesignBookkeeping, MoneyWrapsAsSigned32Bits) {
  ak().MoneyLeft = INT32_MIN;
  ak().Value = INT32_MAX;
  gData->BuyPart(1, 0);
  EXPECT_EQ(+ak().MoneyLeft, INT32_MAX);
  EXPECT_EQ(+ak().Value, INT32_MIN);
}

// One loaded design and what the check must make of it. The cost comes off both money fields, and
// the warnings are listed in the order they must appear.
struct AfterLoadCase {
  const char* name;
  int32_t framePrice;
  int32_t maxima[6];
  int32_t durability[6];
  int32_t money;      // MoneyTotal and MoneyLeft before
  int32_t value;
  int32_t cost;       // charged
  std::vector<std::string> warnings;
};

TEST_F(DesignBookkeeping, AfterLoadTheFrameIsRepairedAndTheMoneyChecked) {
  const std::string repair750 = "フレームの修理を行います。\r\n修理には 750 Ｃｒの費用がかかります。";
  const std::string overdrawn = "機体価値が所持金をオーバーしています。パーツを売却して下さい";
  const std::string overCeiling = "機体価値が設定したＣｒ上限額を越えています";
  // The repair costs the damaged share of the frame's price: durability 450 of 600 leaves 150
  // missing, and 3000 * 150 / 600 = 750. Without a frame price nothing is repaired or charged.
  // Maxima of 0 must also cost nothing, although the share would then have a divisor of 0. In the
  // last case 200 - 750 = -550 overdraws the money, and a value of 100000 exceeds the ceiling of
  // 99999, so three messages follow.
  const AfterLoadCase cases[] = {
      {"damage 150 of 600", 3000, {100, 100, 100, 100, 100, 100}, {50, 100, 50, 100, 50, 100}, 5000, 3000, 750,
       {repair750}},
      {"no damage", 3000, {100, 100, 100, 100, 100, 100}, {100, 100, 100, 100, 100, 100}, 5000, 3000, 0, {}},
      {"no frame", 0, {100, 100, 100, 100, 100, 100}, {10, 20, 30, 40, 50, 60}, 5000, 0, 0, {}},
      {"maxima all 0", 3000, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 5000, 3000, 0, {}},
      {"repair overdraws, value over the ceiling", 3000, {100, 100, 100, 100, 100, 100},
       {50, 100, 50, 100, 50, 100}, 200, 100000, 750, {repair750, overdrawn, overCeiling}},
  };
  for (const AfterLoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder lives for the whole test, so messages of the case before would otherwise be
    // counted again.
    boxes.Clear();
    ak() = TAkData{};
    ak().FramePrice = c.framePrice;
    std::memcpy(ak().FrameMaxDurability, c.maxima, sizeof c.maxima);
    std::memcpy(ak().FrameDurability, c.durability, sizeof c.durability);
    ak().MoneyTotal = c.money;
    ak().MoneyLeft = c.money;
    ak().Value = c.value;
    // Loading also refills the slots: LoadedAmmo is set from Attacks and ExtraLineValue from
    // Armor. The different numbers 7 and 3 would show a mix-up.
    ak().WeaponSlots[2].Attacks = 7;
    ak().WeaponSlots[2].Armor = 3;
    gData->CheckAfterLoad();
    EXPECT_EQ(+ak().MoneyTotal, c.money - c.cost);
    EXPECT_EQ(+ak().MoneyLeft, c.money - c.cost);
    // Has to stop the test on a mismatch, because the loop below indexes the boxes by the expected
    // count.
    ASSERT_EQ(boxes.Boxes().size(), c.warnings.size());
    for (size_t i = 0; i < c.warnings.size(); ++i) {
      EXPECT_EQ(boxes.Boxes()[i].text, c.warnings[i]);
      EXPECT_EQ(boxes.Boxes()[i].caption, "ＤＯＲＶ警告メッセージ");
    }
    // A frame with a price ends at its maxima, while one without a price keeps the durability it
    // was loaded with.
    const int32_t* expected = c.framePrice > 0 ? c.maxima : c.durability;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(+ak().FrameDurability[k], expected[k]) << k;
    EXPECT_EQ(ak().WeaponSlots[2].LoadedAmmo, 7);
    EXPECT_EQ(ak().WeaponSlots[2].ExtraLineValue, 3);
  }
}

// Each limit is inclusive and is tested alone, with the others left slack. The value may reach
// 99899 + 100 = 99999 but not 100000, and the weight may reach 90 + 10 = 100 but not 101.
TEST_F(DesignBookkeeping, AWeaponFitsUpToEachLimitAndNotOneUnitBeyond) {
  struct Limit {
    const char* name;
    int32_t moneyLeft, value, weight, power;
    bool fits;
  };
  // Weapon price 100, weight 10; CrMax 99999.
  const Limit limits[] = {
      {"price equals the money left", 100, 0, 0, 100, true},
      {"one Cr short", 99, 0, 0, 100, false},
      {"value reaches the ceiling", 1000, 99899, 0, 100, true},
      {"value one over the ceiling", 1000, 99900, 0, 100, false},
      {"weight reaches the power", 1000, 0, 90, 100, true},
      {"weight one over the power", 1000, 0, 91, 100, false},
  };
  const TWpData weapon = MakeWeapon({});
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.name);
    ak() = TAkData{};
    ak().MoneyLeft = l.moneyLeft;
    ak().Value = l.value;
    ak().Weight = l.weight;
    ak().EnginePower = l.power;
    EXPECT_EQ(gData->CanEquipWeapon(&weapon, &ak()), l.fits);
  }
}

// Kinds 0 and 1 need either of places 0 and 1, and kind 2 needs both of them free. Kind 3 takes
// place 2 or 3, and kind 4 takes 4 or 5. An unknown kind such as 99 fits nowhere, even on an empty
// design.
TEST_F(DesignBookkeeping, AWeaponNeedsAFreePlaceOfItsKind) {
  struct Places {
    int kind;
    std::vector<int> taken;
    bool fits;
  };
  const Places cases[] = {
      {0, {}, true},        {0, {0}, true},       {0, {1}, true},       {0, {0, 1}, false},
      {1, {1}, true},       {1, {0, 1}, false},   {2, {}, true},        {2, {1}, false},
      {2, {0}, false},      {2, {2, 3, 4, 5}, true}, {3, {2}, true},    {3, {2, 3}, false},
      {3, {0, 1, 4, 5}, true}, {4, {5}, true},    {4, {4, 5}, false},   {99, {}, false},
  };
  for (const Places& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.taken.size() << " places taken");
    WeaponSpec spec;
    spec.mountKind = c.kind;
    const TWpData weapon = MakeWeapon(spec);
    ak() = TAkData{};
    // Ample money and power for a weapon of price 100 and weight 10, so the places alone decide.
    ak().MoneyLeft = 1000;
    ak().EnginePower = 1000;
    for (int p : c.taken) ak().MountUsed[p] = 1;
    EXPECT_EQ(gData->CanEquipWeapon(&weapon, &ak()), c.fits);
  }
}

TEST_F(DesignBookkeeping, SellingAllPartsKeepsTheCrewAndTheComputersNames) {
  gData->NewDesign();
  std::strcpy(ak().PilotName, "ケイ");
  std::strcpy(ak().CompName, "マギ");
  std::strcpy(ak().CompTalk, "です");
  std::strcpy(ak().CompModel, "ＣＰ－１");
  std::strcpy(ak().DiskName, "ディスク");
  std::strcpy(ak().FrameName, "フレーム");
  ak().FramePrice = 600;
  ak().CompLevel = 3;
  ak().DiskLevel = 2;
  std::strcpy(ak().WeaponSlots[1].Name, "ライフル");
  ak().WeaponSlots[1].Price = 100;
  ak().MountUsed[1] = 1;
  std::strcpy(ak().WeaponMsg[1].Text, "撃て");
  ak().WeaponMsg[1].Cond = 2;
  std::strcpy(ak().MsgWin.Text, "勝った");
  // Set by hand to agree with the parts: the frame's 600 and the weapon's 100 make 700, and 700 +
  // 1300 is the total of 2000 that must be left after the sale.
  ak().Value = 700;
  ak().MoneyLeft = 1300;
  ak().Weight = 200;

  gData->SellAllParts();
  EXPECT_EQ(+ak().Value, 0);
  EXPECT_EQ(+ak().MoneyLeft, 2000);
  EXPECT_EQ(+ak().MoneyTotal, 2000);
  EXPECT_EQ(+ak().Weight, 0);
  EXPECT_EQ(FIELD(ak().PilotName), "ケイ");
  EXPECT_EQ(FIELD(ak().CompName), "マギ");
  EXPECT_EQ(FIELD(ak().CompTalk), "です");
  EXPECT_EQ(FIELD(ak().CompModel), "");
  // Compares the field to its last byte, so remains of the old name behind a first zero would be
  // found.
  EXPECT_EQ(std::string(ak().DiskName, sizeof ak().DiskName), std::string(sizeof ak().DiskName, '\0'));
  EXPECT_EQ(FIELD(ak().FrameName), "");
  EXPECT_EQ(+ak().CompLevel, 0);
  EXPECT_EQ(+ak().DiskLevel, 0);
  EXPECT_EQ(ak().WeaponSlots[1].Price, 0);
  EXPECT_EQ(+ak().MountUsed[1], 0);
  EXPECT_EQ(FIELD(ak().WeaponMsg[1].Text), "");
  EXPECT_EQ(ak().WeaponMsg[1].Cond, 0);
  EXPECT_EQ(FIELD(ak().MsgWin.Text), "勝った");
}

TEST_F(DesignBookkeeping, SellingAllWeaponsBooksThemBackAndFreesEveryPlace) {
  gData->NewDesign();
  gData->BuyPart(300, 40);  // a frame, say
  for (int i : {0, 3}) {
    std::strcpy(ak().WeaponSlots[i].Name, "ライフル");
    // The slot records the same price and weight that are booked below, and the sale has to give
    // back exactly those. The value goes from 300 + 100 + 103 = 503 back to 300, and the weight
    // from 63 back to 40.
    ak().WeaponSlots[i].Price = 100 + i;
    ak().WeaponSlots[i].Weight = 10 + i;
    gData->BuyPart(100 + i, 10 + i);
    ak().MountUsed[i] = 1;
    ak().TargetRange[i] = 4;
  }
  gData->WpOption[0][2] = 1;
  gData->SellAllWeapons();
  EXPECT_EQ(+ak().Value, 300);
  EXPECT_EQ(+ak().MoneyLeft, 1700);
  EXPECT_EQ(+ak().Weight, 40);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(+ak().MountUsed[i], 0);
    EXPECT_EQ(+ak().TargetRange[i], 0);
    EXPECT_EQ(ak().WeaponSlots[i].Price, 0);
  }
  EXPECT_EQ(gData->WpOption[0][2], 1);  // options are the weapon page's business
}

TEST_F(DesignBookkeeping, ASwapExchangesSlotsRangesAndMessagesButNotPlacesOrOptions) {
  gData->NewDesign();
  std::strcpy(ak().WeaponSlots[0].Name, "ライフル");
  ak().WeaponSlots[0].Price = 100;
  std::strcpy(ak().WeaponSlots[1].Name, "ソード");
  ak().WeaponSlots[1].Price = 50;
  ak().TargetRange[0] = 3;
  std::strcpy(ak().WeaponMsg[0].Text, "撃て");
  ak().WeaponMsg[0].Cond = 2;
  ak().MountUsed[0] = 1;
  gData->WpOption[0][0] = 1;
  // Copies made before the swap, since references would follow the exchanged contents and compare
  // each slot with itself.
  const TAkWeapon slot0 = ak().WeaponSlots[0];
  const TAkWeapon slot1 = ak().WeaponSlots[1];

  gData->SwapWeaponSlots(0, 1);
  EXPECT_EQ(std::memcmp(&ak().WeaponSlots[0], &slot1, sizeof(TAkWeapon)), 0);
  EXPECT_EQ(std::memcmp(&ak().WeaponSlots[1], &slot0, sizeof(TAkWeapon)), 0);
  EXPECT_EQ(+ak().TargetRange[1], 3);
  EXPECT_EQ(+ak().TargetRange[0], 0);
  EXPECT_EQ(FIELD(ak().WeaponMsg[1].Text), "撃て");
  EXPECT_EQ(ak().WeaponMsg[1].Cond, 2);
  EXPECT_EQ(ak().WeaponMsg[0].Cond, 0);
  // Place 0 stays taken after the swap: the places in use do not follow a weapon's position in the
  // order.
  EXPECT_EQ(+ak().MountUsed[0], 1);
  EXPECT_EQ(gData->WpOption[0][0], 1);
}

TEST_F(DesignBookkeeping, WhatIfFiguresLeaveWeightAndPowerAsTheyWere) {
  gData->NewDesign();
  ak().Weight = 300;
  ak().EnginePower = 500;
  ak().FrameLevel = 8;
  // The price and weight are added to the design, 2000 - 250 = 1750 and 300 + 60 = 360, but the
  // power of 900 replaces the 500 and is not added to it.
  gData->CalcWhatIf(250, 60, 900);
  EXPECT_EQ(gData->WhatIf[0], 1750);
  EXPECT_EQ(gData->WhatIf[1], 250);
  EXPECT_EQ(gData->WhatIf[2], 360);
  EXPECT_EQ(gData->WhatIf[3], 900);
  EXPECT_EQ(+ak().Weight, 300);
  EXPECT_EQ(+ak().EnginePower, 500);

  // The figures are those of the design with the candidate's weight and power.
  TAkData candidate = ak();
  candidate.Weight = 360;
  candidate.EnginePower = 900;
  VelaAk().CalcAkParam(&candidate);
  EXPECT_EQ(gData->WhatIf[4], candidate.Reaction);
  EXPECT_EQ(gData->WhatIf[5], candidate.Move);
  EXPECT_EQ(gData->WhatIf[6], candidate.Attack);
  EXPECT_EQ(gData->WhatIf[7], candidate.Defence);
  EXPECT_EQ(gData->WhatIf[8], candidate.Escape);
}

}  // namespace

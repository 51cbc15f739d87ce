/*
 * Checks how a weapon slot is built from a catalogue record plus the option flags in
 * gData->WpOption, and how those flags are read back from the finished slot. The option tests set
 * the flags first, mostly through Choose, and then call ApplyWeaponOptions, which writes the name,
 * ammunition, weight, price, powers and attributes. GetWeaponOptions then reports from that slot
 * what is chosen and what may be offered, which also depends on the money, value, weight and
 * engine power in ak(). The last tests cover telling original weapons from catalogue ones,
 * spotting range data and ordering list columns.
 */
#include <cstring>
#include <string>

#include "CoreFixture.h"
#include "Libunit.h"

namespace {

using WeaponOptions = CoreTest;

// Clears the slot's whole row first, so that no option of an earlier case leaks into the next. It
// can only store 1, so a shield type of 2 or 3 has to be written to woShield after this call.
void Choose(int slot, std::initializer_list<int> options) {
  for (int k = 0; k < woCount; ++k) gData->WpOption[slot][k] = 0;
  for (int k : options) gData->WpOption[slot][k] = 1;
}

// Attacks are the total ammunition divided by the rounds of one attack: 20 / 2 = 10 plain, 20 / 5
// = 4 with auto fire. The power selector halves them (4 to 2) and the spare magazine doubles them
// (4 to 8), so both together give 4 again. The magazine also doubles the weight, 12 to 24, and
// adds half the price rounded down, 101 + 50 = 151.
TEST_F(WeaponOptions, OptionsSetAttacksRoundsWeightPriceAndMarks) {
  WeaponSpec spec;
  spec.attrib = "射Ｐ";
  spec.totalAmmo = 20;
  spec.attackCount = 2;
  spec.autoAmmo = 5;
  spec.price = 101;
  spec.weight = 12;
  const TWpData weapon = MakeWeapon(spec);
  const struct {
    std::initializer_list<int> options;
    int attacks, rounds, weight, price;
    const char* name;
  } cases[] = {
      {{}, 10, 2, 12, 101, "ライフル"},
      {{woAutoFire}, 4, 5, 12, 101, "ライフルＡ"},
      {{woAutoFire, woPowerSelector}, 2, 5, 12, 101, "ライフルＡＰ"},
      {{woAutoFire, woSpareMagazine}, 8, 5, 24, 151, "ライフルＡ＋"},
      {{woSpareMagazine}, 20, 2, 24, 151, "ライフル＋"},
      {{woAutoFire, woPowerSelector, woSpareMagazine}, 4, 5, 24, 151, "ライフルＡＰ＋"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(2, c.options);
    TAkWeapon slot{};
    slot.No = 7;  // untouched
    ApplyWeaponOptions(2, &weapon, &slot);
    EXPECT_EQ(FIELD(slot.Name), c.name);
    EXPECT_EQ(slot.Attacks, c.attacks);
    EXPECT_EQ(slot.LoadedAmmo, c.attacks);
    EXPECT_EQ(slot.RoundsPerAttack, c.rounds);
    EXPECT_EQ(slot.Weight, c.weight);
    EXPECT_EQ(slot.Price, c.price);
    EXPECT_EQ(slot.No, 7);
  }
}

// The bonus goes by hit rate, not by power: distances with a hit rate get the weapon's power plus
// two, the one without is skipped and keeps the 3 the slot already had.
TEST_F(WeaponOptions, ThePowerSelectorAddsTwoToTheDistancesTheWeaponReaches) {
  WeaponSpec spec;
  spec.attrib = "射Ｐ";
  TWpData weapon = MakeWeapon(spec);
  weapon.HitRate[2] = 50;
  weapon.Power[2] = 10;
  weapon.HitRate[3] = 40;
  weapon.Power[3] = 8;
  weapon.Power[5] = 99;  // no hit rate there: the slot keeps its own
  TAkWeapon slot{};
  slot.Power[5] = 3;
  Choose(0, {woPowerSelector});
  ApplyWeaponOptions(0, &weapon, &slot);
  EXPECT_EQ(slot.Power[2], 12);
  EXPECT_EQ(slot.Power[3], 10);
  EXPECT_EQ(slot.Power[5], 3);
  // Applied again to the same slot without the selector, the power is 10 and not 12 or 14: it is
  // taken from the weapon record each time, so repeated calls do not add up.
  Choose(0, {});
  ApplyWeaponOptions(0, &weapon, &slot);
  EXPECT_EQ(slot.Power[2], 10);
}

// Types 1, 2 and 3 put Ａ, Ｈ and Ｃ in the place of the Ｘ, and the 白 behind it stays. The slot is
// reused from pass to pass, which works because the attributes are rebuilt from the weapon; in the
// slot itself the Ｘ is gone after the first pass.
TEST_F(WeaponOptions, ShieldTypeReplacesTheXAndFendAppendsItsMark) {
  WeaponSpec spec;
  spec.name = "シールド";
  spec.attrib = "盾Ｘ白";
  const TWpData weapon = MakeWeapon(spec);
  TAkWeapon slot{};
  for (const auto& [type, attrib] : {std::pair<int, const char*>{1, "盾Ａ白"}, {2, "盾Ｈ白"}, {3, "盾Ｃ白"}}) {
    Choose(1, {});
    gData->WpOption[1][woShield] = type;
    ApplyWeaponOptions(1, &weapon, &slot);
    EXPECT_EQ(FIELD(slot.Attrib), attrib);
  }
  // With no shield type the Ｘ stays as it is, and 受 goes to the end of the attributes.
  Choose(1, {woFend});
  ApplyWeaponOptions(1, &weapon, &slot);
  EXPECT_EQ(FIELD(slot.Attrib), "盾Ｘ白受");
}

TEST_F(WeaponOptions, TheChosenOptionsAreReadBackFromTheSlot) {
  WeaponSpec spec;
  spec.attrib = "射ＰＸ";
  spec.autoAmmo = 5;
  const TWpData weapon = MakeWeapon(spec);
  gData->NewDesign();
  ak().EnginePower = 1000;
  Choose(0, {woAutoFire, woSpareMagazine});
  gData->WpOption[0][woShield] = 2;
  TAkWeapon& slot = ak().WeaponSlots[0];
  ApplyWeaponOptions(0, &weapon, &slot);

  // The entries run auto fire, power selector, spare magazine, shield, fend. In chosen the shield
  // entry holds the type, here 2, while in available it is a plain 0 or 1.
  int32_t chosen[woCount], available[woCount];
  GetWeaponOptions(chosen, available, &weapon, &slot);
  EXPECT_EQ(std::vector<int32_t>(chosen, chosen + woCount), (std::vector<int32_t>{1, 0, 1, 2, 0}));
  EXPECT_EQ(std::vector<int32_t>(available, available + woCount), (std::vector<int32_t>{1, 1, 1, 1, 0}));
}

// The fitted weapon is taken out before the new one is reckoned in. Money: 50 + 100 covers 150, 49
// + 100 does not. Value: 99949 - 100 + 150 = 99999 is still allowed, 100000 is not. Weight: 100 -
// 10 + 20 = 110 may equal the engine power but not exceed it.
TEST_F(WeaponOptions, TheSpareMagazineIsOfferedOnlyWhenMoneyValueAndPowerAllowIt) {
  WeaponSpec spec;
  spec.price = 100;  // with the magazine 150
  spec.weight = 10;  // twice 20
  const TWpData weapon = MakeWeapon(spec);
  const struct {
    const char* name;
    int32_t moneyLeft, value, weight, power;
    bool offered;
  } cases[] = {
      // The fitted slot (price 100, weight 10) counts as sold.
      {"exactly enough money", 50, 1000, 100, 1000, true},
      {"one Cr short", 49, 1000, 100, 1000, false},
      {"value reaches the ceiling", 5000, 99949, 100, 1000, true},
      {"value one over", 5000, 99950, 100, 1000, false},
      {"weight reaches the power", 5000, 1000, 100, 110, true},
      {"weight one over", 5000, 1000, 100, 109, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ak() = TAkData{};
    ak().MoneyLeft = c.moneyLeft;
    ak().Value = c.value;
    ak().Weight = c.weight;
    ak().EnginePower = c.power;
    Choose(0, {});
    TAkWeapon& slot = ak().WeaponSlots[0];
    ApplyWeaponOptions(0, &weapon, &slot);
    int32_t chosen[woCount], available[woCount];
    GetWeaponOptions(chosen, available, &weapon, &slot);
    EXPECT_EQ(available[woSpareMagazine], c.offered ? 1 : 0);
  }
}

TEST_F(WeaponOptions, WeaponKindsWithoutOptions) {
  const struct {
    const char* attrib;
    int mountKind;
    int autoAmmo;
    std::vector<int32_t> available;
  } cases[] = {
      {"射", 0, 0, {0, 0, 1, 0, 0}},
      {"射", 3, 0, {0, 0, 0, 0, 0}},      // arm weapons carry no spare magazine
      {"射Ｍ", 0, 0, {0, 0, 0, 0, 0}},    // missiles neither
      {"白", 0, 0, {0, 0, 0, 0, 1}},
      {"白盾", 0, 0, {0, 0, 0, 0, 0}},
      {"白Ｂ", 0, 0, {0, 0, 0, 0, 0}},
      {"格", 0, 3, {1, 0, 0, 0, 0}},
  };
  // Money and engine power are set high, so that the kind of weapon alone decides what is offered.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attrib);
    WeaponSpec spec;
    spec.attrib = c.attrib;
    spec.mountKind = c.mountKind;
    spec.autoAmmo = c.autoAmmo;
    const TWpData weapon = MakeWeapon(spec);
    ak() = TAkData{};
    ak().MoneyLeft = 5000;
    ak().EnginePower = 5000;
    Choose(0, {});
    ApplyWeaponOptions(0, &weapon, &ak().WeaponSlots[0]);
    int32_t chosen[woCount], available[woCount];
    GetWeaponOptions(chosen, available, &weapon, &ak().WeaponSlots[0]);
    EXPECT_EQ(std::vector<int32_t>(available, available + woCount), c.available);
  }
}

// Each mark takes 2 bytes: 26 + 2 + 2 = 30 fits into 31, a third would need 32.
TEST_F(WeaponOptions, AMarkThatWouldNotFitTheNameIsNotOffered) {
  // 26 bytes of name leave room for two of the three marks in 31 bytes.
  WeaponSpec spec;
  spec.name = "ロングレンジライフルＭＫ２";  // 13 full-width characters
  spec.attrib = "射Ｐ";
  spec.autoAmmo = 5;
  const TWpData weapon = MakeWeapon(spec);
  ASSERT_EQ(strnlen(weapon.Name, sizeof weapon.Name), 26u);
  ak() = TAkData{};
  ak().MoneyLeft = 5000;
  ak().EnginePower = 5000;

  Choose(0, {woAutoFire, woPowerSelector});
  TAkWeapon& slot = ak().WeaponSlots[0];
  ApplyWeaponOptions(0, &weapon, &slot);
  EXPECT_EQ(FIELD(slot.Name), std::string(spec.name) + "ＡＰ");
  int32_t chosen[woCount], available[woCount];
  GetWeaponOptions(chosen, available, &weapon, &slot);
  EXPECT_EQ(available[woAutoFire], 1);  // chosen ones stay available
  EXPECT_EQ(available[woPowerSelector], 1);
  EXPECT_EQ(available[woSpareMagazine], 0);

  // Asked for all three anyway, the name is never cut into a mark.
  Choose(0, {woAutoFire, woPowerSelector, woSpareMagazine});
  ApplyWeaponOptions(0, &weapon, &slot);
  EXPECT_EQ(FIELD(slot.Name), std::string(spec.name) + "ＡＰ");

  // With one mark the name has 28 bytes, so either remaining option fits by itself and both are
  // offered, though they would not fit together.
  Choose(0, {woAutoFire});
  ApplyWeaponOptions(0, &weapon, &slot);
  GetWeaponOptions(chosen, available, &weapon, &slot);
  EXPECT_EQ(available[woPowerSelector], 1);
  EXPECT_EQ(available[woSpareMagazine], 1);
}

// Slot numbers count from 1, so number 2 means Weapons[1], and 0 or 4 finds no record among three.
// A known number is not enough: the slot's name must also be the record's name, with option marks
// allowed behind it.
TEST_F(WeaponOptions, OriginalWeaponsAreThoseTheLoadedDataDoesNotKnowAsBought) {
  TWpData weapons[3] = {MakeWeapon({}), MakeWeapon({}), MakeWeapon({})};
  std::strcpy(weapons[1].Name, "ソード");
  for (int i = 0; i < 3; ++i) gData->Weapons[i] = &weapons[i];
  gData->WpSelBuf.Total = 3;

  const struct {
    const char* name;
    int32_t no;
    const char* slotName;
    bool original;
  } cases[] = {
      {"number 0", 0, "ライフル", true},
      {"number beyond the loaded", 4, "ライフル", true},
      {"the weapon as bought", 1, "ライフル", false},
      {"with option marks", 1, "ライフルＡ＋", false},
      {"renamed", 2, "マイソード", true},
      {"another weapon's name", 2, "ライフル", true},
  };
  // With WpOriginal set no slot counts as original, not even one whose number finds no record.
  for (bool wpOriginal : {false, true}) {
    gData->WpOriginal = wpOriginal;
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (wpOriginal ? ", WpOriginal" : ""));
      TAkWeapon slot{};
      slot.No = c.no;
      std::strcpy(slot.Name, c.slotName);
      EXPECT_EQ(IsOriginalWeapon(&slot), wpOriginal ? false : c.original);
    }
  }
  EXPECT_EQ(LoadedWeapon(0), nullptr);
  EXPECT_EQ(LoadedWeapon(4), nullptr);
  EXPECT_EQ(LoadedWeapon(2), &weapons[1]);
}

// The test is for anything other than zero, so a negative hit rate counts as well.
TEST_F(WeaponOptions, RangeDataIsAnyHitRateOrPower) {
  TAkWeapon slot{};
  EXPECT_FALSE(HasRangeData(&slot));
  slot.Power[8] = 1;
  EXPECT_TRUE(HasRangeData(&slot));
  slot = TAkWeapon{};
  slot.HitRate[0] = -1;
  EXPECT_TRUE(HasRangeData(&slot));
}

// Column 2 compares by leading number, so 9 comes before 10 and "12abc" equals "12"; columns 0 and
// 1 compare as text, where "10" comes before "9".
TEST(SelectionFileOrder, TitlesCollateCountsCompareAsNumbersAndDescendingSwaps) {
  ListSortAscending = true;
  EXPECT_LT(CompareListColumn("9", "10", 2), 0);
  EXPECT_GT(CompareListColumn("10", "9", 2), 0);
  EXPECT_EQ(CompareListColumn("12abc", "12", 2), 0);
  EXPECT_LT(CompareListColumn("10", "9", 1), 0);   // titles are texts
  EXPECT_LT(CompareListColumn("abc", "ABD", 1), 0);  // case folded first
  ListSortAscending = false;
  EXPECT_GT(CompareListColumn("9", "10", 2), 0);
  EXPECT_GT(CompareListColumn("abc", "ABD", 0), 0);
  // The sort direction is a global, so it is put back for whatever test runs next in the same
  // process.
  ListSortAscending = true;
}

}  // namespace

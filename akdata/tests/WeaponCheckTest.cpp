/*
 * Checks the bought weapons of a design against the catalogue in two ways: CheckOne gives the rule
 * code for one slot, 0 when it passes, and Report gives the whole report text for the slots stored
 * in ak_. The tests start from a bought weapon, change a value or two and compare the outcome.
 * Expected texts are made by editing the shared rifle record, so both strings of an edit must fill
 * the same columns. The occupied mount places pass from one weapon to the next, which makes the
 * order of checks matter.
 */
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CheckFixture.h"

namespace {

using namespace checktest;

typedef std::vector<std::pair<std::string, std::string>> Edits;

// The edits run in order, each on the result of the one before, so a later search text must match
// what the earlier edits left. An empty list returns the text unchanged.
std::string Apply(std::string text, const Edits& edits) {
  for (const auto& e : edits) text = Edit(text, e.first, e.second);
  return text;
}

// The rifle bought on the right hand, as its slot's detail shows it.
std::string RifleSlot() { return Edit(kRifleRecord, "装備個所:両／片手    ", "装備個所:右手        "); }

const char* const kRifleOk = "武装　　　　　　　：ライフル                       ＯＫ\r\n";
// The two mount faults, code 16 for a place that does not suit the weapon and code 17 for one
// already taken. Either text follows the slot's detail at the end of a failed section.
const char* const kBadMountText = "\r\n武装の装備位置を示す文字列が不正です。\r\n";
const char* const kMountTaken = "\r\n武装の装備位置が重複しています。\r\n";

// A failing weapon's section: the heading, both detail texts and the line of
// a mount fault.
std::string FailedSection(const char* heading, const std::string& record, const std::string& slot,
                          const char* mountLine = "") {
  return std::string(heading) + "\r\n＊＊＊ パラメータがカタログと異なります ＊＊＊\r\nカタログ：\r\n" + record +
         "\r\nデータ：\r\n" + slot + mountLine;
}

// One way to break the bought rifle: `change` spoils a copy of the slot and `code` is the rule
// that must catch it. `record` and `slot` turn the rifle's plain detail texts into the expected
// ones. `record` stays empty unless the slot's name carries an option mark, since other slot
// values do not alter the catalogue text.
struct RuleCase {
  int32_t code;
  std::function<void(TAkWeapon&)> change;
  const char* heading;
  Edits record;
  Edits slot;
};

const char* const kRifleHeading = "武装　　　　　　　：ライフル                      ";

// Covers codes 1 to 16. Code 17 needs an occupied place and so has a test of its own. Code 3
// stands for both the hit rates and the powers by distance.
const RuleCase kRuleCases[] = {
    {1, [](TAkWeapon& s) { StoreText(s.Name, "ピストル"); }, "武装　　　　　　　：ピストル                      ",
     {}, {{"武器名:ライフル", "武器名:ピストル"}}},
    {2, [](TAkWeapon& s) { StoreText(s.Attrib, "打"); }, kRifleHeading, {}, {{"属性        :射", "属性        :打"}}},
    {3, [](TAkWeapon& s) { s.HitRate[0] = 91; }, kRifleHeading, {}, {{"命中率:  90", "命中率:  91"}}},
    {3, [](TAkWeapon& s) { s.Power[8] = 1; }, kRifleHeading, {}, {{"   7   0\r\n", "   7   1\r\n"}}},
    {4, [](TAkWeapon& s) { s.Destruct = 13; }, kRifleHeading, {}, {{"破壊力:   12", "破壊力:   13"}}},
    {5, [](TAkWeapon& s) { s.AttackDown = 2; }, kRifleHeading, {}, {{"攻撃能力低下率:   1%", "攻撃能力低下率:   2%"}}},
    {6, [](TAkWeapon& s) { s.EvasionDown = 3; }, kRifleHeading, {}, {{"回避能力低下率:   2%", "回避能力低下率:   3%"}}},
    {7, [](TAkWeapon& s) { s.MoveDown = 4; }, kRifleHeading, {}, {{"移動能力低下  :   3", "移動能力低下  :   4"}}},
    {8, [](TAkWeapon& s) { s.ComputerDown = 9; }, kRifleHeading, {}, {{"ｺﾝﾋﾟｭｰﾀｰ能力低下率: 1/ 4", "ｺﾝﾋﾟｭｰﾀｰ能力低下率: 1/ 9"}}},
    {9, [](TAkWeapon& s) { s.SensorDown = 9; }, kRifleHeading, {}, {{"センサー能力低下率: 1/ 5", "センサー能力低下率: 1/ 9"}}},
    {10, [](TAkWeapon& s) { s.Armor = 7; }, kRifleHeading, {}, {{"装甲値:   6", "装甲値:   7"}}},
    {11, [](TAkWeapon& s) { s.Explosion = 6; }, kRifleHeading, {}, {{"誘爆率:   5%", "誘爆率:   6%"}}},
    {12, [](TAkWeapon& s) { s.HitTaken = 8; }, kRifleHeading, {}, {{"被弾率:   7%", "被弾率:   8%"}}},
    {13, [](TAkWeapon& s) { s.BeamCoat = 0; }, kRifleHeading, {}, {{"コーティング:   有", "コーティング:   無"}}},
    {14, [](TAkWeapon& s) { s.Weight = 21; }, kRifleHeading, {}, {{"重量:   20", "重量:   21"}}},
    {15, [](TAkWeapon& s) { s.Price = 300; }, kRifleHeading, {}, {{"値段:  301", "値段:  300"}}},
    {16, [](TAkWeapon& s) { StoreText(s.Mount, "右肩"); }, kRifleHeading, {}, {{"装備個所:右手", "装備個所:右肩"}}},
    // "＋" bought but the weight left at the record's: the record's detail
    // counts twice the attacks.
    {14,
     [](TAkWeapon& s) {
       // With "＋" the price is half as much again: 301 + 150 = 451, the odd half dropped. The
       // price rule therefore passes, and the weight of 20 fails against the doubled 40.
       StoreText(s.Name, "ライフル＋");
       s.Price = 451;
     },
     "武装　　　　　　　：ライフル＋                    ",
     {{"総弾数:  30        攻撃回数:  10", "総弾数:  60        攻撃回数:  20"}},
     {{"ライフル  ", "ライフル＋"}, {"値段:  301", "値段:  451"}}},
    // "Ｐ" adds 2 only where the weapon can hit: not at distance 9.
    {3,
     [](TAkWeapon& s) {
       // All nine powers go up, distance 9 from 0 to 2, where the check still expects 0. The
       // catalogue's detail text raises distance 9 too, so both texts show the same power row
       // although code 3 is returned.
       StoreText(s.Name, "ライフルＰ");
       for (int32_t& p : s.Power) p += 2;
     },
     "武装　　　　　　　：ライフルＰ                    ",
     {{"総弾数:  30        攻撃回数:  10", "総弾数:  18        攻撃回数:   6"},
      {"威力:  10  10  10   9   9   8   8   7   0", "威力:  12  12  12  11  11  10  10   9   2"}},
     {{"ライフル  ", "ライフルＰ"}, {"威力:  10  10  10   9   9   8   8   7   0", "威力:  12  12  12  11  11  10  10   9   2"}}},
};

TEST_F(CheckTest, EachWeaponRuleFailsWithBothDetailTexts) {
  const TAkWeapon rifle = Bought(Weapon(kRifle), "右手");
  for (const RuleCase& c : kRuleCases) {
    // A fresh copy for each case, so that one case's change does not leak into the next and hide
    // which rule failed.
    TAkWeapon slot = rifle;
    c.change(slot);
    ak_.WeaponSlots[0] = slot;
    const char* mountLine = c.code == 16 ? kBadMountText : c.code == 17 ? kMountTaken : "";
    EXPECT_EQ(Report(), ReportUpTo(9) + FailedSection(c.heading, Apply(kRifleRecord, c.record),
                                                      Apply(RifleSlot(), c.slot), mountLine))
        << c.code;
    EXPECT_EQ(result_, 1) << c.code;
    EXPECT_EQ(CheckOne(slot), c.code) << c.code;
  }
}

// Slot 0 passes and takes the right hand, so slot 3 with the same valid weapon fails on its place
// alone. The section still holds both detail texts, though no value differs.
TEST_F(CheckTest, ASecondWeaponOnATakenPlaceFails) {
  ak_.WeaponSlots[0] = Bought(Weapon(kRifle), "右手");
  ak_.WeaponSlots[3] = Bought(Weapon(kRifle), "右手");
  EXPECT_EQ(Report(), ReportUpTo(9) + kRifleOk + FailedSection(kRifleHeading, kRifleRecord, RifleSlot(), kMountTaken));
  EXPECT_EQ(result_, 1);
}

// For the rifle a "＋" asks for weight 20 x 2 = 40 and price 451, and "Ｐ" for 2 more power at
// distances 1 to 8, hence the loops that stop before index 8. "＋ライフル" fails by weight and not by
// name: the name rule accepts text before the catalogue name, but a mark there leaves the expected
// weight at 20.
TEST_F(CheckTest, BoughtOptionsChangeWhatTheWeaponMustWeighCostAndHit) {
  const TAkWeapon rifle = Bought(Weapon(kRifle), "右手");
  const struct {
    const char* what;
    std::function<void(TAkWeapon&)> change;
    int32_t code;
  } cases[] = {
      {"plus: twice the weight, half the price again",
       [](TAkWeapon& s) { StoreText(s.Name, "ライフル＋"); s.Weight = 40; s.Price = 451; }, 0},
      {"plus at the record's price", [](TAkWeapon& s) { StoreText(s.Name, "ライフル＋"); s.Weight = 40; }, 15},
      {"power-up where the weapon hits",
       [](TAkWeapon& s) {
         StoreText(s.Name, "ライフルＰ");
         for (int i = 0; i < 8; ++i) s.Power[i] += 2;
       },
       0},
      {"power-up mark without the power", [](TAkWeapon& s) { StoreText(s.Name, "ライフルＰ"); }, 3},
      {"automatic fire changes no value", [](TAkWeapon& s) { StoreText(s.Name, "ライフルＡ"); }, 0},
      {"all three marks",
       [](TAkWeapon& s) {
         StoreText(s.Name, "ライフルＡＰ＋");
         for (int i = 0; i < 8; ++i) s.Power[i] += 2;
         s.Weight = 40;
         s.Price = 451;
       },
       0},
      {"marks before the catalogue name do not count",
       [](TAkWeapon& s) { StoreText(s.Name, "＋ライフル"); s.Weight = 40; }, 14},
      {"a name shorter than the catalogue's", [](TAkWeapon& s) { StoreText(s.Name, "ライフ"); }, 1},
  };
  for (const auto& c : cases) {
    TAkWeapon slot = rifle;
    c.change(slot);
    EXPECT_EQ(CheckOne(slot), c.code) << c.what;
  }
}

// The fixed first character must match, so 炎 in place of 光 gives code 2. The place of the x
// accepts 熱, 雷 or nothing at all, and further characters after it do no harm.
TEST_F(CheckTest, AnXInTheCatalogueAttributeStandsForAnyCharacter) {
  const struct {
    const char* attrib;
    int32_t code;
  } cases[] = {{"光熱", 0}, {"光雷", 0}, {"光熱追", 0}, {"炎熱", 2}, {"光", 0}};
  for (const auto& c : cases) {
    TAkWeapon slot = Bought(Weapon(kBeam), "右肩");
    StoreText(slot.Attrib, c.attrib);
    EXPECT_EQ(CheckOne(slot), c.code) << c.attrib;
  }
}

// In the place arrays 0 and 1 are the right and left hand, 2 and 3 the arms, 4 and 5 the
// shoulders, right before left. The named places are marked as taken even when the check fails,
// and 手 without a side marks both hands. If a mount is both unsuitable and taken, code 16 wins.
TEST_F(CheckTest, TheMountTextMustSuitTheWeaponAndItsPlaceBeFree) {
  const struct {
    const char* what;
    int32_t weapon;
    const char* mount;
    std::array<int32_t, 6> before;
    int32_t code;
    std::array<int32_t, 6> after;
  } cases[] = {
      {"one or two hands on one", kRifle, "左手", {}, 0, {0, 1, 0, 0, 0, 0}},
      {"one or two hands on both", kRifle, "両手", {}, 0, {1, 1, 0, 0, 0, 0}},
      {"one hand only on both", kKnife, "両手", {}, 16, {1, 1, 0, 0, 0, 0}},
      {"two hands only on both", kBazooka, "両手", {}, 0, {1, 1, 0, 0, 0, 0}},
      {"two hands only on one", kBazooka, "右手", {}, 16, {1, 0, 0, 0, 0, 0}},
      {"both hands named without 両", kBazooka, "手", {}, 16, {1, 1, 0, 0, 0, 0}},
      {"arm weapon on an arm", kShield, "左腕", {}, 0, {0, 0, 0, 1, 0, 0}},
      {"arm weapon on a shoulder", kShield, "右肩", {}, 16, {0, 0, 0, 0, 1, 0}},
      {"shoulder weapon on a shoulder", kMissile, "左肩", {}, 0, {0, 0, 0, 0, 0, 1}},
      {"shoulder weapon on a hand", kMissile, "右手", {}, 16, {1, 0, 0, 0, 0, 0}},
      {"no mount on a hand", kAnchor, "右手", {}, 16, {1, 0, 0, 0, 0, 0}},
      {"no mount on both hands", kAnchor, "両手", {}, 16, {1, 1, 0, 0, 0, 0}},
      {"taken place", kRifle, "右手", {1, 0, 0, 0, 0, 0}, 17, {1, 0, 0, 0, 0, 0}},
      {"one hand of both taken", kBazooka, "両手", {0, 1, 0, 0, 0, 0}, 17, {1, 1, 0, 0, 0, 0}},
      {"taken and unsuitable", kKnife, "両手", {0, 1, 0, 0, 0, 0}, 16, {1, 1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    TAkWeapon slot = Bought(Weapon(c.weapon), c.mount);
    TMountOccupancy occupancy;
    for (int i = 0; i < 6; ++i) occupancy[i] = c.before[i];
    EXPECT_EQ(CheckOne(slot, occupancy), c.code) << c.what;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(occupancy[i], c.after[i]) << c.what << " place " << i;
  }
}

// The price of 1 alone would give code 15, but the taken hand gives 17. With the mount moved to an
// arm that is also taken, all three faults hold at once and the unsuitable mount, 16, comes out.
TEST_F(CheckTest, APlaceFaultIsReportedOverAValueFault) {
  TMountOccupancy occupancy = {1, 0, 0, 0, 0, 0};
  TAkWeapon slot = Bought(Weapon(kRifle), "右手");
  slot.Price = 1;
  EXPECT_EQ(CheckOne(slot, occupancy), 17);
  StoreText(slot.Mount, "右腕");
  occupancy[mpRightArm] = 1;
  EXPECT_EQ(CheckOne(slot, occupancy), 16);
}

// The same occupancy goes through both calls: the knife is refused with 16 yet leaves both hands
// marked, so the rifle, valid on its own, then finds the left hand taken.
TEST_F(CheckTest, BothHandsAreTakenEvenWhenTheMountTextFails) {
  TMountOccupancy occupancy = {};
  EXPECT_EQ(CheckOne(Bought(Weapon(kKnife), "両手"), occupancy), 16);
  EXPECT_EQ(CheckOne(Bought(Weapon(kRifle), "左手"), occupancy), 17);
}

// Weapon numbers count from 1, so number n is entry n - 1 of the table. The cases are numbers
// below and above the range, one in range whose entry is null, and the lowest int32_t, for which n
// - 1 would overflow. None of them may mark a place as taken, and the section has no detail texts
// because there is no record to show.
TEST_F(CheckTest, AWeaponNumberOutsideTheLoadedDataIsNotInTheCatalogue) {
  const std::string section = "武装　　　　　　　：ライフル                      \r\n＊＊＊ カタログにない武装です ＊＊＊\r\n\r\n";
  wpTable_[kKnife - 1] = nullptr;
  for (int32_t no : {0, -1, kWeaponCount + 1, static_cast<int32_t>(kKnife), -2147483647 - 1}) {
    TAkWeapon slot = Bought(Weapon(kRifle), "右手");
    slot.No = no;
    ak_.WeaponSlots[0] = slot;
    EXPECT_EQ(Report(), ReportUpTo(9) + section) << no;
    EXPECT_EQ(result_, 1);

    TMountOccupancy occupancy = {};
    EXPECT_NE(CheckOne(slot, occupancy), 0) << no;
    for (int32_t place : occupancy) EXPECT_EQ(place, 0) << no;
  }
}

// A slot without a price is not bought and adds neither text nor fault. The number does not decide
// this: number 0 with a price is reported as missing from the catalogue in the test above.
TEST_F(CheckTest, OnlyBoughtSlotsAreChecked) {
  TAkWeapon slot = Bought(Weapon(kRifle), "右手");
  slot.Price = 0;
  slot.No = 0;
  // Filled with zeros, so that the buffer reads as an empty text if nothing is written to it.
  std::vector<char> buf(kCheckReportSize, '\0');
  TextBuilder out(buf.data(), buf.size());
  TMountOccupancy occupancy = {};
  EXPECT_EQ(CheckWeapon(slot, out, wpTable_, occupancy), 0);
  EXPECT_STREQ(buf.data(), "");
  ak_.WeaponSlots[5] = slot;
  EXPECT_EQ(Report(), ReportUpTo(9));
}

TEST_F(CheckTest, WithoutANameTableTheRecordsOwnNameIsTheCatalogueName) {
  SetWpDataInfo(kWeaponCount, nullptr);
  ak_.WeaponSlots[0] = Bought(Weapon(kRifle), "右手");
  EXPECT_EQ(Report(), ReportUpTo(9) + kRifleOk);
}

}  // namespace

/*
 * Checks the arithmetic that derives a design's reaction, movement, attack, defence, weight and
 * price from its parts. The tests start from a zeroed TAkData or weapon slot, fill in the fields
 * the rule under test reads, run the calculation and compare the figures written back or returned.
 * CalcAkParam uses the Weight already in the record, while CalcTotalWeight replaces it, so the
 * order of the two calls decides which load the reaction reflects. Small tables of cases pin down
 * truncation, exact text matches and 32-bit wrapping.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "AkCalc.h"
#include "VelaAk.h"

// Integer fields of the packed records are compared by value (+field): the
// assertions take references, and a field may lie at an unaligned address.

namespace {

// With all prices 0, nothing counts as bought, so a test sees just the parts it adds itself.
TAkData Empty() {
  TAkData ak;
  std::memset(&ak, 0, sizeof ak);
  return ak;
}

// The price is more than a figure here: a slot priced 0 is treated as not bought, and its thrust
// marks are ignored. The texts are copied without a length check, so they must fit the slot's
// fields.
void SetSlot(TAkWeapon& slot, const char* name, const char* attrib, int32_t weight, int32_t price) {
  std::strcpy(slot.Name, name);
  std::strcpy(slot.Mount, "右手");
  std::strcpy(slot.Attrib, attrib);
  slot.Weight = weight;
  slot.Price = price;
}

// Frame and engine bought: durabilities 6 x 100, power 1000, so the capacity
// is 1000 and a weight of 500 costs 50 reaction.
void BuyFrameAndEngine(TAkData& ak) {
  std::strcpy(ak.FrameName, "ＡＢＬフレーム");
  ak.FramePrice = 1000;
  for (int i = 0; i < 6; ++i) ak.FrameMaxDurability[i] = ak.FrameDurability[i] = 100;
  ak.EnginePrice = 500;
  ak.EnginePower = 1000;
  ak.Weight = 500;
}

// A design with every part kind bought and three weapons.
TAkData FullDesign() {
  TAkData ak = Empty();
  BuyFrameAndEngine(ak);
  std::strcpy(ak.FrameName, "ＡＢＬフレーム／ＭＣ");
  ak.FrameEvasion = 4;
  ak.FrameWeight = 100;
  ak.Mctl = 160;  // level 2
  ak.EngineWeight = 50;
  ak.CompPrice = 300;
  ak.CompWeight = 20;
  ak.CompLevel = 2;
  ak.DiskPrice = 40;
  ak.DiskAttack = 3;
  ak.DiskEvasion = 1;
  std::strcpy(ak.SensorType, "WC");
  ak.SensorPrice = 60;
  ak.SensorWeight = 5;
  ak.SensorAttack = 2;
  ak.SensorEvasion = 2;
  std::strcpy(ak.MoveName, "ブースター");
  ak.MovePrice = 70;
  ak.MoveWeight = 8;
  ak.MoveAmount = 3;
  ak.MoveAttack = 4;
  ak.MoveEvasion = 3;
  ak.EscPrice = 80;
  ak.EscWeight = 6;
  ak.EscRate = 12;
  ak.TurboPrice = 90;
  ak.TurboWeight = 9;
  for (int i = 0; i < 6; ++i) ak.ArmorPlates[i] = i + 1;  // 21 plates
  ak.ArmorUnitPrice = 10;
  ak.ArmorUnitWeight = 2;
  ak.PilotAttackMod = 5;
  ak.PilotDefenceMod = 7;
  ak.PilotEscapeMod = 3;
  SetSlot(ak.WeaponSlots[0], "盾", "推盾受", 30, 10);
  // This slot is both 盾 and 受, so its 7 enters the shield sum whole and the hit-taken sum by two
  // routes: half for the shield, truncated to 3, and the full 7 for 受.
  ak.WeaponSlots[0].HitTaken = 7;
  SetSlot(ak.WeaponSlots[1], "剣", "推推", 40, 20);
  ak.WeaponSlots[1].HitTaken = 4;
  SetSlot(ak.WeaponSlots[2], "ミサイル", "Ｍ推", 40, 30);
  ak.WeaponSlots[2].Attacks = 4;
  ak.WeaponSlots[2].LoadedAmmo = 2;
  // Not bought: neither its thrust nor its hit-taken rate count.
  std::strcpy(ak.WeaponSlots[3].Attrib, "推");
  ak.WeaponSlots[3].HitTaken = 100;
  return ak;
}

TEST(AkParam, FullDesignGivesTheGameFigures) {
  TAkData ak = FullDesign();
  // Must run before CalcTotalWeight below, because the expected reaction rests on the weight of
  // 500 that BuyFrameAndEngine stored.
  EXPECT_EQ(CalcAkParam(&ak), 0);
  // Level 2, 5 for the MC frame, 100 - 500 * 100 / 1000 for the load.
  EXPECT_EQ(+ak.Reaction, 57);
  // 57 / 20 + MoveAmount 3 + 1, and four thrust marks in bought slots.
  EXPECT_EQ(+ak.Move, 6 + 4);
  EXPECT_EQ(+ak.HitTakenSum, 3 + 7 + 4);
  EXPECT_EQ(+ak.ShieldRateSum, 7);
  // The 10 is the bonus for sensor type WC, 14 is a quarter of reaction 57, truncated, and 5 is
  // the pilot's modifier. The defence below takes the same 14.
  EXPECT_EQ(+ak.Attack, 10 + 2 + 3 + 4 + 14 + 6 + 5);
  EXPECT_EQ(+ak.Defence, 4 + 1 + 2 + 3 + 14 + 6 + 7);
  // EscRate 12 plus the pilot's 3.
  EXPECT_EQ(+ak.Escape, 15);
  // The first figure is half the reaction plus a base: 57 / 2 = 28, plus 40 for the first two rows
  // and 30 for the last two.
  const int32_t strikes[4][3] = {{68, 6, 1}, {68, 6, 1}, {58, 7, 1}, {58, 7, 1}};
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j < 3; ++j) EXPECT_EQ(+ak.Strike[k][j], strikes[k][j]) << k << "," << j;
  }

  CalcTotalWeight(&ak);
  // Parts 198, armour 21 x 2, weapons 30 + 40 and the half-loaded missile 25.
  EXPECT_EQ(+ak.Weight, 198 + 42 + 70 + 25);
  // Part prices add up to 2140, the 21 plates cost 10 each, and the three bought weapons cost 10 +
  // 20 + 30.
  EXPECT_EQ(CalkAkPrice(&ak), 2140 + 210 + 60);
}

TEST(AkParam, WithoutFrameOrEngineOnlyTheMechanicAndThrustCount) {
  for (bool frame : {false, true}) {
    TAkData ak = Empty();
    BuyFrameAndEngine(ak);
    // One pass lacks the engine and the other the frame. Either gap removes the load term of the
    // reaction and the reaction's share of the movement.
    if (frame) ak.EnginePrice = 0; else ak.FramePrice = 0;
    std::strcpy(ak.FrameName, "フレーム／ＭＣ");
    ak.Mctl = 810;
    SetSlot(ak.WeaponSlots[4], "ブースター", "推推", 5, 1);
    CalcAkParam(&ak);
    // Mctl 810 is level 3, and the ＭＣ ending of the frame name adds 5 even in the pass where the
    // frame's price is 0.
    EXPECT_EQ(+ak.Reaction, 3 + 5);
    EXPECT_EQ(+ak.Move, 2);
    EXPECT_EQ(+ak.Strike[0][0], 4 + 40);
    EXPECT_EQ(+ak.Strike[2][0], 4 + 30);
  }
}

TEST(AkParam, LoadAndDivisionsTruncateTowardZero) {
  TAkData ak = Empty();
  BuyFrameAndEngine(ak);
  CalcAkParam(&ak);
  EXPECT_EQ(+ak.Reaction, 50);

  ak = Empty();
  // With no frame or engine the reaction is the level alone. -7 / 4 gives -1 for the attack and -7
  // / 2 gives -3 for the strike; rounding down would give -2 and -4.
  ak.Mctl = -24010;  // level -7
  CalcAkParam(&ak);
  EXPECT_EQ(+ak.Reaction, -7);
  EXPECT_EQ(+ak.Attack, -1);
  EXPECT_EQ(+ak.Strike[1][0], -3 + 40);
}

// A leg at durability 0 removes the movement that comes from reaction, and MoveAmount survives
// only for the four propulsion names matched exactly. ブースター改 therefore keeps just the 1 from the
// thrust mark in the weapon slot, which does not depend on the legs.
TEST(AkParam, BrokenLegLeavesOnlyLeglessPropulsion) {
  struct Case {
    const char* moveName;
    int32_t move;
  } cases[] = {{"ブースター", 3 + 1},         {"ジェットホヴァー", 3 + 1},
               {"バーニアスラスター", 3 + 1}, {"マイノウスククラフト", 3 + 1},
               {"ブースター改", 1},           {"", 1}};
  for (int leg : {bpLeftLeg, bpRightLeg}) {
    for (const Case& c : cases) {
      TAkData ak = Empty();
      BuyFrameAndEngine(ak);
      ak.FrameDurability[leg] = 0;
      std::strcpy(ak.MoveName, c.moveName);
      ak.MoveAmount = 3;
      SetSlot(ak.WeaponSlots[0], "推進器", "推", 1, 1);
      CalcAkParam(&ak);
      EXPECT_EQ(+ak.Move, c.move) << c.moveName << " leg " << leg;
    }
  }
}

// With a rate of 7, a plain weapon adds 7 to the hit-taken sum and 受 doubles it to 14. 盾 halves it
// to 3 and moves the full 7 to the shield sum; 盾受 adds both parts, 3 + 7 = 10.
TEST(AkParam, ShieldAndTakerRates) {
  struct Case {
    const char* attrib;
    int32_t hitTakenSum, shieldRateSum;
  } cases[] = {{"盾", 3, 7}, {"盾受", 10, 7}, {"受", 14, 0}, {"", 7, 0}};
  for (const Case& c : cases) {
    TAkData ak = Empty();
    SetSlot(ak.WeaponSlots[1], "盾", c.attrib, 1, 1);
    ak.WeaponSlots[1].HitTaken = 7;
    CalcAkParam(&ak);
    EXPECT_EQ(+ak.HitTakenSum, c.hitTakenSum) << c.attrib;
    EXPECT_EQ(+ak.ShieldRateSum, c.shieldRateSum) << c.attrib;
  }
}

// The type must match in whole and in case. SensorPrice stays 0 throughout, so the bonus hangs on
// the text alone, and a reaction of 0 adds nothing to the attack.
TEST(AkParam, OnlyExactSensorTypesGiveTheBonus) {
  struct Case {
    const char* type;
    int32_t attack;
  } cases[] = {{"WC", 10}, {"LC", 10}, {"WCX", 0}, {"wc", 0}, {"", 0}};
  for (const Case& c : cases) {
    TAkData ak = Empty();
    std::strcpy(ak.SensorType, c.type);
    CalcAkParam(&ak);
    EXPECT_EQ(+ak.Attack, c.attack) << c.type;
  }
}

// The class letter is read at byte offset 4, which is the third character when the first two take
// two bytes each. ABCDＬ matches for that reason and ABCＬ does not. A name that is too short or has
// another letter falls into class 3, while a frame priced 0 is class 0 whatever its name.
TEST(AkParam, FrameClassFromTheThirdCharacter) {
  struct Case {
    const char* name;
    int32_t price, cls;
  } cases[] = {{"ＡＢＬ型", 1, 1},  {"ＡＢＭ型", 1, 2},  {"ＡＢＨ型", 1, 3}, {"ＡＢＬ型", 0, 0},
               {"ABCDＬ", 1, 1},    {"ABCＬ", 1, 3},     {"ＡＢ", 1, 3},     {"", 1, 3}};
  for (const Case& c : cases) {
    TAkData ak = Empty();
    std::strcpy(ak.FrameName, c.name);
    ak.FramePrice = c.price;
    EXPECT_EQ(FrameClass(ak), c.cls) << c.name;
  }
}

// Level n starts at 10 * n^4: 10, 160, 810, 2560. INT_MAX gives 121, since 121^4 is 214358881 and
// 122^4 passes INT_MAX / 10. Negative values mirror the positive ones, and both functions must
// agree.
TEST(AkParam, MechanicLevel) {
  struct Case {
    int32_t mctl, level;
  } cases[] = {{0, 0},     {9, 0},     {10, 1},    {159, 1},      {160, 2},       {-160, -2},
               {809, 2},   {810, 3},   {2560, 4},  {-9, 0},       {INT_MAX, 121}, {INT_MIN, -121}};
  for (const Case& c : cases) {
    EXPECT_EQ(CalcMctlLevel(c.mctl), c.level) << c.mctl;
    EXPECT_EQ(GetMctl2Dex(c.mctl), c.level) << c.mctl;
  }
}

// Codes need an exact match; a trailing blank, an empty text or an unknown one gives 6, the same
// as 両手.
TEST(AkParam, MountCodes) {
  struct Case {
    const char* text;
    int32_t code;
  } cases[] = {{"右手", 0}, {"左手", 1}, {"右腕", 2}, {"左腕", 3},   {"右肩", 4},
               {"左肩", 5}, {"両手", 6}, {"", 6},     {"右手 ", 6}};
  for (const Case& c : cases) EXPECT_EQ(MountCode(c.text), c.code) << c.text;
}

// The bonus is reaction / 50, truncated and not below 0, so 149 gives 2 and -100 gives 0. It needs
// 白 together with a second mark such as 切 or 投, and Ｂ, Ｅ or Ｇ cancels it.
TEST(AkParam, MeleeBonus) {
  struct Case {
    const char* attrib;
    int32_t reaction, bonus;
  } cases[] = {{"白切", 149, 2}, {"白切", 49, 0},  {"白切", 50, 1}, {"白切Ｂ", 149, 0}, {"白切Ｅ", 149, 0},
               {"白切Ｇ", 149, 0}, {"切", 149, 0}, {"白", 149, 0},  {"白投", 100, 2},   {"白叩", -100, 0}};
  for (const Case& c : cases) EXPECT_EQ(CalcHakuhei(c.attrib, c.reaction), c.bonus) << c.attrib << c.reaction;
}

// Under the rule a quarter of the weight is fixed and the other three quarters shrink with the
// ammunition: 40 with 2 of 4 left is 10 + 30 * 2 / 4 = 25. Ｍ, Ｒ and Ｇ bring a weapon under it,
// while 白 and 投 do so only together.
TEST(AkWeight, AmmunitionRule) {
  struct Case {
    const char* attrib;
    int32_t weight, attacks, loaded, expected;
  } cases[] = {
      {"Ｍ", 40, 4, 2, 25},  {"Ｍ", 40, 4, 0, 10},   {"Ｍ", 40, 4, 4, 40}, {"Ｒ", 41, 4, 0, 10},
      {"Ｇ", 40, 4, 2, 25},  {"白投", 40, 4, 2, 25}, {"白", 40, 4, 0, 40}, {"投", 40, 4, 0, 40},
      {"", 40, 4, 0, 40},    {"Ｍ", 4, 3, 1, 1},     // extended precision: just below 2
      {"Ｍ", 40, 0, 0, 10},  // no attacks: the ammunition share drops out
      {"Ｍ", -40, 4, 0, -10},
  };
  for (const Case& c : cases) {
    TAkWeapon slot;
    std::memset(&slot, 0, sizeof slot);
    std::strcpy(slot.Attrib, c.attrib);
    slot.Weight = c.weight;
    slot.Attacks = c.attacks;
    slot.LoadedAmmo = c.loaded;
    EXPECT_EQ(CalcWpWeight(&slot), c.expected) << c.attrib << " " << c.weight << " " << c.loaded;
  }
}

// The ammunition weapon is truncated after it joins the running total, not before: 10 plus a value
// just below 2 becomes 11, and the sword's 7 makes 18.
TEST(AkWeight, RunningTotalJoinsTheExtendedSum) {
  TAkData ak = Empty();
  SetSlot(ak.WeaponSlots[0], "ミサイル", "Ｍ", 4, 1);
  ak.WeaponSlots[0].Attacks = 3;
  ak.WeaponSlots[0].LoadedAmmo = 1;
  CalcTotalWeight(&ak);
  EXPECT_EQ(+ak.Weight, 1);
  // Empty slots and slots without the rule add their weight as it stands.
  ak.FrameWeight = 10;
  // Price 0, yet the 7 counts: weight is added for unbought slots too, unlike thrust.
  SetSlot(ak.WeaponSlots[5], "剣", "白", 7, 0);
  CalcTotalWeight(&ak);
  EXPECT_EQ(+ak.Weight, 10 + 1 + 7);
}

TEST(AkParam, DegenerateFramesNeitherDivideByZeroNorOverflow) {
  // A wreck: every durability 0, so the frame carries nothing.
  TAkData ak = Empty();
  BuyFrameAndEngine(ak);
  for (int i = 0; i < 6; ++i) ak.FrameMaxDurability[i] = ak.FrameDurability[i] = 0;
  CalcAkParam(&ak);
  // With a capacity of 0 the load term is skipped, leaving the full 100.
  EXPECT_EQ(+ak.Reaction, 100);
  EXPECT_EQ(+ak.Move, 0);  // legs broken, no legless propulsion

  // No engine power: capacity 0.
  ak = Empty();
  BuyFrameAndEngine(ak);
  ak.EnginePower = 0;
  CalcAkParam(&ak);
  EXPECT_EQ(+ak.Reaction, 100);

  // Values far beyond the game's ranges wrap as 32-bit two's complement.
  ak = Empty();
  BuyFrameAndEngine(ak);
  for (int i = 0; i < 6; ++i) {
    ak.FrameMaxDurability[i] = ak.FrameDurability[i] = INT_MAX;
    ak.ArmorPlates[i] = INT_MAX;
  }
  ak.EnginePower = INT_MAX;
  ak.Weight = INT_MAX;
  ak.Mctl = INT_MIN;
  ak.ArmorUnitPrice = 2;
  ak.ArmorUnitWeight = INT_MAX;
  ak.FramePrice = INT_MAX;
  ak.EnginePrice = INT_MAX;
  ak.CompLevel = INT_MAX;
  SetSlot(ak.WeaponSlots[0], "ミサイル", "Ｍ", INT_MAX, INT_MAX);
  ak.WeaponSlots[0].Attacks = 1;
  ak.WeaponSlots[0].LoadedAmmo = INT_MAX;
  // The results of these two calls are not compared; they are run to show that extreme values
  // neither trap nor stop the calculation.
  CalcAkParam(&ak);
  CalcTotalWeight(&ak);
  TAkData plates = Empty();
  for (int i = 0; i < 6; ++i) plates.ArmorPlates[i] = INT_MAX;
  plates.ArmorUnitPrice = 2;
  EXPECT_EQ(CalkAkPrice(&plates), -12);  // 6 * (2^31 - 1) wraps to -6
  // The true quotient, 2^31, does not fit in 32 bits, and plain C++ division leaves this case
  // undefined. Div32 wraps it back to INT_MIN, and gives 0 for a zero divisor.
  EXPECT_EQ(Div32(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(Div32(7, 0), 0);
  EXPECT_EQ(Div32(-7, 2), -3);
}

// Entry 0 is the design as it stands; each later entry also spends the ammunition of one more
// weapon under the ammunition rule, in slot order. The rifle has no such rule and gets no entry,
// hence 3 and not 4.
TEST(AkParam, RespMoveSpendsOneWeaponMoreForEachEntry) {
  TAkData ak = Empty();
  BuyFrameAndEngine(ak);
  SetSlot(ak.WeaponSlots[0], "ライフル", "", 20, 10);  // no ammunition rule
  SetSlot(ak.WeaponSlots[2], "ミサイル", "Ｍ", 40, 10);
  ak.WeaponSlots[2].Attacks = 4;
  ak.WeaponSlots[2].LoadedAmmo = 4;
  SetSlot(ak.WeaponSlots[5], "ブーメラン", "白投", 100, 10);
  ak.WeaponSlots[5].Attacks = 2;
  ak.WeaponSlots[5].LoadedAmmo = 2;
  CalcAkParam(&ak);
  TAkData before = ak;

  TRespMoveList reactions = {}, movements = {};
  ASSERT_EQ(CalcWpRespMove(&ak, reactions, movements), 3);
  // Weight 500, then 500 - 40 + 10, then 470 - 100 + 25.
  EXPECT_EQ(reactions[0], 50);
  EXPECT_EQ(reactions[1], 53);
  // Weight 395 costs 39 after truncation, so 100 - 39 = 61. Movement is 61 / 20 + 1 = 4, where 50
  // and 53 both give 3.
  EXPECT_EQ(reactions[2], 61);
  EXPECT_EQ(movements[0], 3);
  EXPECT_EQ(movements[1], 3);
  EXPECT_EQ(movements[2], 4);
  // The weights are spent only for the calculation: the record must come back byte for byte,
  // weight and ammunition included.
  EXPECT_EQ(std::memcmp(&ak, &before, sizeof ak), 0);
}

TEST(AkParam, RespMoveWithoutAmmunitionFillsOneEntry) {
  TAkData ak = Empty();
  BuyFrameAndEngine(ak);
  SetSlot(ak.WeaponSlots[3], "ミサイル", "Ｍ", 0, 10);  // weightless: nothing changes
  ak.WeaponSlots[3].Attacks = 2;
  TRespMoveList reactions = {}, movements = {};
  EXPECT_EQ(CalcWpRespMove(&ak, reactions, movements), 1);
  EXPECT_EQ(reactions[0], 50);
  EXPECT_EQ(movements[0], 3);
}

}  // namespace

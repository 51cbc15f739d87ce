/*
 * Turns the design in gData->Ak into status texts and carries weapon options between the weapon
 * records and the fitted slots. What-if figures pass through the shared array gData->WhatIf, which
 * each calculation overwrites, so they are turned into text or saved before the next one.
 * GetWeaponOptions reads back the name marks and attribute letters that ApplyWeaponOptions writes,
 * and both must keep the same marks, price and weight rules.
 */
#include "Libunit.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Arith32.h"
#include "Collation.h"
#include "Cp932.h"
#include "Libraries.h"
#include "PartMembers.h"
#include "TgData.h"
#include "WeaponShop.h"

// Read at every comparison, so it has to stay the same while a list is being sorted.
bool ListSortAscending = true;

namespace {

std::string Decimal(int32_t value) { return std::to_string(value); }

std::string Pair(int32_t a, int32_t b) { return Decimal(a) + "/" + Decimal(b); }

std::string Mods(int32_t attack, int32_t defence, int32_t escape) {
  return Decimal(attack) + "/" + Decimal(defence) + "/" + Decimal(escape);
}

// The texts of WhatIf after TgData::CalcWhatIf.
TStatusTexts WhatIfFigures() {
  // Order of the array: money, value, weight, engine power, reaction, move, attack, defence,
  // escape.
  const int32_t* w = gData->WhatIf;
  TStatusTexts texts;
  texts.Money = Decimal(w[0]);
  texts.MoneyNegative = w[0] < 0;
  texts.Value = Decimal(w[1]);
  texts.WeightPower = Pair(w[2], w[3]);
  texts.ReactionMove = Pair(w[4], w[5]);
  texts.Mods = Mods(w[6], w[7], w[8]);
  return texts;
}

// Length of a weapon record's name: its 30 bytes up to the first zero.
size_t WeaponNameLength(const TWpData* weapon) { return strnlen(weapon->Name, sizeof weapon->Name); }

// The attribute may fill its field without a closing zero, so the length is bounded by the field
// size.
std::string WeaponAttrib(const TWpData* weapon) {
  return std::string(weapon->Attrib, strnlen(weapon->Attrib, sizeof weapon->Attrib));
}

// A byte-wise search, as the game's tools search attribute texts.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

constexpr size_t kMarkBytes = 2;  // "Ａ", "Ｐ", "＋"
// One byte of the slot's name stays free for the closing zero.
constexpr size_t kSlotNameRoom = sizeof(TAkWeapon::Name) - 1;

// The main window's figures, as Libunit.h says what a status row is sized
// for: the dearest purchase, armour of a three-digit price a plate on as
// many plates a body part as a two-digit frame level takes (more than a
// catalogue's five-digit price), and the strongest engine of four digits.
constexpr int32_t kDearestPart = 999 * kBodyParts * 99;
constexpr int32_t kStrongestEngine = 9999;

// The widest text of a figure as long as n: as many nines, with n's sign.
std::string Widest(int64_t n) {
  // The digits are counted without the sign: 12345 gives "99999" and -250 gives "-999".
  const std::string digits(std::to_string(n < 0 ? -n : n).size(), '9');
  return n < 0 ? "-" + digits : digits;
}

}  // namespace

TStatusTexts AkStatusTexts() {
  const TAkData& ak = gData->Ak;
  TRespMoveList reactions = {};
  TRespMoveList moves = {};
  int32_t n = VelaAk().CalcWpRespMove(&gData->Ak, reactions, moves);
  // n indexes both step lists below, so it is capped first.
  if (n > 7) n = 7;

  TStatusTexts texts;
  texts.Money = Decimal(ak.MoneyLeft);
  texts.MoneyNegative = ak.MoneyLeft < 0;
  texts.Value = Decimal(ak.Value);
  texts.WeightPower = Pair(ak.Weight, ak.EnginePower);
  // Entry 0 is skipped because the design's own figure stands for it. With reaction 80, n 3 and
  // steps 82 and 85 in entries 1 and 2, the text shows "80(85)" and the hint "80/82/85". With n at
  // 1 or less there is no later step, and the hint stays empty.
  if (n > 1) {
    const std::string reaction = Decimal(ak.Reaction) + "(" + Decimal(reactions[n - 1]) + ")";
    const std::string move = Decimal(ak.Move) + "(" + Decimal(moves[n - 1]) + ")";
    texts.ReactionMove = reaction + "/" + move;
    std::string reactionSteps = Decimal(ak.Reaction);
    std::string moveSteps = Decimal(ak.Move);
    for (int32_t i = 1; i < n; ++i) {
      reactionSteps += "/" + Decimal(reactions[i]);
      moveSteps += "/" + Decimal(moves[i]);
    }
    texts.ReactionMoveHint =
        "反応性能: " + reactionSteps + ", 移動力: " + moveSteps + " (/後は武装放出後の数値です)";
  } else {
    texts.ReactionMove = Pair(ak.Reaction, ak.Move);
  }
  texts.Mods = Mods(ak.Attack, ak.Defence, ak.Escape);
  return texts;
}

TStatusTexts WhatIfTexts(int32_t price, int32_t weight, int32_t power) {
  // Fills gData->WhatIf, which WhatIfFigures reads straight afterwards.
  gData->CalcWhatIf(price, weight, power);
  return WhatIfFigures();
}

TStatusTexts WhatIfWeaponTexts(int32_t price, int32_t weight, TAkWeapon* slot, int32_t power) {
  TStatusTexts texts = WhatIfTexts(price, weight, power);
  const int32_t keptAmmo = slot->LoadedAmmo;
  // The caller's slot is emptied for a moment so that the library weighs it without ammunition;
  // the count is put back before returning.
  slot->LoadedAmmo = 0;
  const int32_t spentWeight = VelaAk().CalcWpWeight(slot);
  if (spentWeight != weight) {
    // These two are saved because the second calculation overwrites them. Figures 80 and 12 that
    // become 84 and 13 read "80(84)/12(13)". The other texts keep the loaded weight, and WhatIf is
    // left holding the spent figures.
    const int32_t reaction = gData->WhatIf[4];
    const int32_t move = gData->WhatIf[5];
    gData->CalcWhatIf(price, spentWeight, power);
    texts.ReactionMove = Decimal(reaction) + "(" + Decimal(gData->WhatIf[4]) + ")/" + Decimal(move) + "(" +
                         Decimal(gData->WhatIf[5]) + ")";
  }
  slot->LoadedAmmo = keptAmmo;
  return texts;
}

TStatusWidest WidestStatusTexts(TStatusRowKind kind) {
  TStatusWidest widest;
  // Part rows are filled by WhatIfTexts, which writes no brackets, so they get the shorter
  // pattern.
  widest.Values[3] = kind != srPart ? std::vector<std::string>{"999(999)/99(99)", "-99(-99)/99(99)"}
                                    : std::vector<std::string>{"999/99", "-99/99"};
  widest.Values[4] = {"999/999/99", "-99/-99/-9"};
  // The main window's widths come from constants alone, so they do not depend on the current
  // design or catalogues.
  if (kind == srDesign) {
    widest.Values[0] = {Widest(kMaxCredit), Widest(-kDearestPart)};
    widest.Values[1] = {Widest(kMaxCredit)};
    widest.Values[2] = {Widest(kStrongestEngine) + "/" + Widest(kStrongestEngine)};
    return widest;
  }
  const TPurchaseReach reach = kind == srWeapon ? WeaponPurchaseReach() : PartPurchaseReach();
  const TAkData& ak = gData->Ak;
  // With CrInitial 10000, 2000 left and a refund of 500, the larger figure is 10000, and the panel
  // is sized for "99999".
  const int64_t money = std::max<int64_t>(gData->CrInitial, ak.MoneyLeft + reach.Refund);
  // A positive balance counts as 0 here, while an overdrawn one adds to the shortfall: -200 left
  // and a dearest candidate of 3000 give -3200, so "-9999".
  widest.Values[0] = {Widest(money), Widest(std::min<int64_t>(ak.MoneyLeft, 0) - reach.Dearest)};
  const int64_t value = std::max<int64_t>(gData->CrMax, ak.Value) + reach.Dearest;
  // The lower bound turns negative when the refund exceeds the design's value; otherwise it is 0
  // and gives the harmless text "9".
  widest.Values[1] = {Widest(value), Widest(std::min<int64_t>(ak.Value - reach.Refund, 0))};
  const int64_t weight = std::max<int64_t>(ak.Weight, 0) + reach.Heaviest;
  widest.Values[2] = {Widest(weight) + "/" + Widest(std::max<int64_t>(ak.EnginePower, reach.Power))};
  return widest;
}

bool HasRangeData(const TAkWeapon* slot) {
  for (int k = 0; k < 9; ++k) {
    if (slot->HitRate[k] != 0 || slot->Power[k] != 0) return true;
  }
  return false;
}

void ApplyWeaponOptions(int32_t i, const TWpData* weapon, TAkWeapon* target) {
  // The option row of slot i must be filled before the call.
  const int32_t* o = gData->WpOption[i];
  std::string name(weapon->Name, WeaponNameLength(weapon));
  int32_t weight = weapon->Weight;
  int32_t price = weapon->Price;
  std::string attrib = WeaponAttrib(weapon);
  // A mark is written only where it fits; the options offered never ask for
  // one that would not (GetWeaponOptions).
  auto appendMark = [&name](const char* mark) {
    if (name.size() + std::strlen(mark) <= kSlotNameRoom) name += mark;
  };

  // The rounds per attack decide how many attacks the ammunition gives. With 60 rounds, 3 per
  // attack give 20 attacks, and auto-fire at 10 gives 6.
  int32_t rounds = weapon->AttackCount;
  if (o[woAutoFire] == 1) {
    appendMark("Ａ");
    rounds = weapon->AutoAmmo;
  }
  int32_t attacks = Div32(weapon->TotalAmmo, rounds);
  int32_t bonus = 0;
  if (o[woPowerSelector] == 1) {
    appendMark("Ｐ");
    // Two thirds are taken before the spare magazine doubles the result, and the order matters: 7
    // attacks become 4 and then 8, while doubling first would give 9.
    attacks = Div32(Mul32(attacks, 2), 3);
    bonus = 2;
  }
  // Distances with hit rate 0 keep the power target already had, so a reused target needs those
  // values set beforehand.
  for (int k = 0; k < 9; ++k) {
    if (weapon->HitRate[k] > 0) target->Power[k] = weapon->Power[k] + bonus;
  }
  if (o[woSpareMagazine] == 1) {
    appendMark("＋");
    attacks = Mul32(attacks, 2);
    weight = Mul32(weight, 2);
    // Half the price is added, rounded down: 101 becomes 151. GetWeaponOptions tests affordability
    // with the same sum.
    price = Add32(price, Div32(price, 2));
  }
  const int32_t shield = o[woShield];
  if (shield >= 1 && shield <= 3) {
    static const char* const kShieldLetters[] = {"Ａ", "Ｈ", "Ｃ"};
    const int32_t at = cp932::Find(attrib.c_str(), "Ｘ");
    // The letter takes the place of the first "Ｘ", two bytes for two, so the attribute keeps its
    // length. With shield type 0 the "Ｘ" stays.
    if (at >= 0) attrib.replace(static_cast<size_t>(at), 2, kShieldLetters[shield - 1]);
  }
  if (o[woFend] != 0) attrib += "受";

  // Clearing the field first leaves no bytes of a longer earlier name behind the new one.
  std::memset(target->Name, 0, sizeof target->Name);
  cp932::StoreText(target->Name, name);
  std::memset(target->Attrib, 0, sizeof target->Attrib);
  cp932::StoreText(target->Attrib, attrib);
  target->Weight = weight;
  target->Price = price;
  target->HitTaken = weapon->HitTaken;
  target->Attacks = attacks;
  // The weapon is fitted fully loaded.
  target->LoadedAmmo = attacks;
  target->RoundsPerAttack = rounds;
}

void GetWeaponOptions(int32_t* chosen, int32_t* available, const TWpData* weapon, const TAkWeapon* slot) {
  const TAkData& ak = gData->Ak;
  // The fitted weapon is taken out of the totals, since the changed one replaces it: at weight 100
  // with a slot of 12, 88 remains. The 64-bit type keeps extreme values from overflowing.
  const int64_t restWeight = static_cast<int64_t>(ak.Weight) - slot->Weight;
  const int64_t money = static_cast<int64_t>(ak.MoneyLeft) + slot->Price;
  const int64_t restValue = static_cast<int64_t>(ak.Value) - slot->Price;
  for (int k = 0; k < woCount; ++k) chosen[k] = available[k] = 0;

  const size_t nameLength = WeaponNameLength(weapon);
  const size_t slotNameLength = strnlen(slot->Name, sizeof slot->Name);
  // Marks are looked for behind the weapon's own name, so an "Ａ" inside that name is not taken for
  // auto-fire.
  const std::string tail = slotNameLength > nameLength ? std::string(slot->Name + nameLength, slotNameLength - nameLength)
                                                       : std::string();
  const std::string attrib = WeaponAttrib(weapon);
  const std::string slotAttrib(slot->Attrib, strnlen(slot->Attrib, sizeof slot->Attrib));

  const bool autoFireKind = weapon->AutoAmmo > weapon->AttackCount;
  const bool powerKind = Contains(attrib, "Ｐ");
  const bool spareKind = weapon->MountKind[0] < wmArm && Contains(attrib, "射") &&
                         !Contains(attrib, "白") &&
                         !Contains(attrib, "投") && !Contains(attrib, "Ｍ") && !Contains(attrib, "Ｒ") &&
                         !Contains(attrib, "Ｇ");
  if (autoFireKind) chosen[woAutoFire] = Contains(tail, "Ａ") ? 1 : 0;
  if (powerKind) chosen[woPowerSelector] = Contains(tail, "Ｐ") ? 1 : 0;
  if (spareKind) chosen[woSpareMagazine] = Contains(tail, "＋") ? 1 : 0;

  // Room left in the slot's name for the marks not chosen yet.
  size_t room = kSlotNameRoom > nameLength ? kSlotNameRoom - nameLength : 0;
  for (int k : {woAutoFire, woPowerSelector, woSpareMagazine}) {
    // With 3 bytes free and one mark chosen, 1 byte remains and no further mark fits.
    if (chosen[k] == 1) room = room > kMarkBytes ? room - kMarkBytes : 0;
  }
  const bool markFits = room >= kMarkBytes;

  // A chosen option stays available even without room, because its mark is already in the name and
  // the user must be able to switch it off.
  if (autoFireKind && (chosen[woAutoFire] == 1 || markFits)) available[woAutoFire] = 1;
  if (powerKind && (chosen[woPowerSelector] == 1 || markFits)) available[woPowerSelector] = 1;
  if (spareKind) {
    if (chosen[woSpareMagazine] == 1) {
      available[woSpareMagazine] = 1;
    } else if (markFits) {
      // The limits are inclusive. A weapon of price 1000 needs 1500 in money, and that sum must
      // also fit under CrMax; its doubled weight must stay within the engine's power.
      const int64_t p = static_cast<int64_t>(weapon->Price) + weapon->Price / 2;
      if (p <= money && restValue + p <= gData->CrMax &&
          restWeight + 2 * static_cast<int64_t>(weapon->Weight) <= ak.EnginePower) {
        available[woSpareMagazine] = 1;
      }
    }
  }

  if (Contains(attrib, "Ｘ")) {
    available[woShield] = 1;
    // The tests run in turn, so the last matching letter decides; without a match the type stays
    // 0.
    if (Contains(slotAttrib, "Ａ")) chosen[woShield] = 1;
    if (Contains(slotAttrib, "Ｈ")) chosen[woShield] = 2;
    if (Contains(slotAttrib, "Ｃ")) chosen[woShield] = 3;
  }
  if (Contains(attrib, "白") && !Contains(attrib, "盾") && !Contains(attrib, "Ｂ")) {
    available[woFend] = 1;
    chosen[woFend] = Contains(slotAttrib, "受") ? 1 : 0;
  }
}

const TWpData* LoadedWeapon(int32_t no) {
  const int32_t loaded = gData->WpSelBuf.Total;
  // The number is checked against both the loaded total and the array's capacity, so neither an
  // unfilled nor an outside entry is read.
  if (no < 1 || no > loaded || no > kMaxWeapons) return nullptr;
  return gData->Weapons[no - 1];
}

bool IsOriginalWeapon(const TAkWeapon* slot) {
  if (gData->WpOriginal) return false;
  const TWpData* weapon = LoadedWeapon(slot->No);
  if (weapon == nullptr) return true;
  const size_t length = WeaponNameLength(weapon);
  // Comparing just the record's name length ignores the option marks behind it, so a weapon with
  // "Ａ" added still counts as bought.
  return std::strncmp(slot->Name, weapon->Name, length) != 0;
}

int32_t CompareListColumn(const std::string& text1, const std::string& text2, int32_t column) {
  // Descending order swaps the operands instead of negating the result, so equal texts still
  // compare as 0.
  const std::string& a = ListSortAscending ? text1 : text2;
  const std::string& b = ListSortAscending ? text2 : text1;
  if (column == 2) {
    // The 64-bit difference cannot overflow, even between the two ends of the 32-bit range. A text
    // without leading digits counts as 0.
    const int64_t difference = static_cast<int64_t>(std::atoi(a.c_str())) - std::atoi(b.c_str());
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
  }
  return cp932::Collate(a.c_str(), b.c_str());
}

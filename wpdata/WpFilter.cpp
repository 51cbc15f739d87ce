// The 51 weapon filters of the shop: each sets WpPredicate to its test and
// makes a new list of the weapons of the current list that pass, most of
// them after asking for bounds, a text, a divisor or a set of choices.

#include <algorithm>
#include <cstring>

#include "Cp932.h"
#include "LoaderState.h"
#include "SelectState.h"
#include "VelaWp.h"
#include "WeaponValues.h"
#include "WpPrompter.h"
#include "WpSteps.h"

namespace {

const TWpSelectSettings& Settings() { return *WpSettingsRef; }

bool InRange(int64_t value) {
  const int32_t low = Settings().RangeLow;
  const int32_t high = Settings().RangeHigh;
  return low <= value && value <= high;
}

// A mode (off 0, on 1, both otherwise) chooses between a weapon's value and
// its alternative when the weapon has the property the mode is about.
template <class Condition>
bool ModeRule(int32_t mode, bool property, int32_t value, int32_t alternative, Condition pass) {
  if (mode == 0 || !property) return pass(value);
  if (mode == 1) return pass(alternative);
  return pass(alternative) || pass(value);
}

// ---------------------------------------------------------------------------
// Tests on texts

// Read as the typed bounds are: an empty name is 0, not whatever byte
// follows its end, and a one-byte first character is that byte × 256.
int32_t FirstCharTest(const TWpData* w) { return InRange(FirstCharCode(w->Name)); }

// The search text (cut on a whole character, as a stored text is) occurs in
// the name at a character boundary; an empty text occurs in every name. The
// text holds no 0 byte and ends on a whole character, so a match lies within
// the name's whole characters.
int32_t NameContainsTest(const TWpData* w) {
  const char* text = Settings().SearchText;
  const size_t n = cp932::WholeLength(cp932::FieldView(Settings().SearchText), sizeof Settings().SearchText - 1);
  if (n == 0) return 1;
  bool found = false;
  ForEachChar(w->Name, sizeof w->Name, [&](size_t at, int32_t, size_t) {
    found = found || (at + n <= sizeof w->Name && std::memcmp(w->Name + at, text, n) == 0);
  });
  return found;
}

int32_t NameLengthTest(const TWpData* w) { return InRange(NameBytes(*w) / 2); }
int32_t AttribLengthTest(const TWpData* w) { return InRange(AttribBytes(*w) / 2); }

// ---------------------------------------------------------------------------
// Range tests on values

int32_t PriceTest(const TWpData* w) {
  return ModeRule(Settings().SpareMagMode, TraitsOf(*w).spareMag, w->Price, SpareMagPrice(*w), InRange);
}

int32_t WeightTest(const TWpData* w) {
  return ModeRule(Settings().SpareMagMode, TraitsOf(*w).spareMag, w->Weight, SpareMagWeight(*w), InRange);
}

template <int16_t TWpData::*Field>
int32_t FieldTest(const TWpData* w) {
  return InRange(w->*Field);
}

template <TDistanceSum Kind>
int32_t DistanceTest(const TWpData* w) {
  return InRange(DistanceSum(*w, Settings(), Kind));
}

int32_t AttackCountTest(const TWpData* w) { return InRange(AttackCountValue(*w, Settings())); }

// The ammunition a weapon carries, and the alternative that only a power
// selector under "compute both" has.
struct Ammo {
  int64_t a;
  int64_t b;
  bool hasB;
};

Ammo AmmoOf(const TWpData& w, const WeaponTraits& t) {
  Ammo ammo{w.TotalAmmo, 0, false};
  const int32_t mode = Settings().PowerSelMode;
  if (t.powerSel && mode == 1) ammo.a = 2 * ammo.a / 3;
  if (t.powerSel && mode != 0 && mode != 1) {
    ammo.b = 2 * int64_t{w.TotalAmmo} / 3;
    ammo.hasB = true;
  }
  if (t.spareMag && Settings().SpareMagMode == 1) {
    ammo.a *= 2;
    ammo.b *= 2;
  }
  return ammo;
}

// Under "compute both" a spare magazine doubles what the weapon carries.
bool BothSpareMag(const WeaponTraits& t) {
  const int32_t mode = Settings().SpareMagMode;
  return t.spareMag && mode != 0 && mode != 1;
}

int32_t TotalAmmoTest(const TWpData* w) {
  const WeaponTraits t = TraitsOf(*w);
  const Ammo ammo = AmmoOf(*w, t);
  if (BothSpareMag(t) && (InRange(2 * ammo.a) || (ammo.hasB && InRange(2 * ammo.b)))) return 1;
  return InRange(ammo.a) || (ammo.hasB && InRange(ammo.b));
}

int32_t ExplosionTest(const TWpData* w) {
  const WeaponTraits t = TraitsOf(*w);
  const Ammo ammo = AmmoOf(*w, t);
  auto explosion = [&](int64_t n) { return ExplosionValue(*w, t, n); };
  if (BothSpareMag(t) && (InRange(explosion(2 * ammo.a)) || (ammo.hasB && InRange(explosion(2 * ammo.b))))) return 1;
  return InRange(explosion(ammo.a)) || (ammo.hasB && InRange(explosion(ammo.b)));
}

int32_t DefenceRateTest(const TWpData* w) { return InRange(TraitsOf(*w).shield ? w->HitTaken : 0); }

bool HitTakenPasses(const TWpData& w, const WeaponTraits& t) {
  return ModeRule(Settings().FendMode, t.fend, w.HitTaken, 2 * w.HitTaken, InRange);
}

int32_t HitTakenTest(const TWpData* w) {
  const WeaponTraits t = TraitsOf(*w);
  return t.shield ? InRange(w->HitTaken / 2) : HitTakenPasses(*w, t);
}

int32_t DefenceAndHitTakenTest(const TWpData* w) {
  const WeaponTraits t = TraitsOf(*w);
  return t.shield ? InRange(w->HitTaken) : HitTakenPasses(*w, t);
}

// ---------------------------------------------------------------------------
// Divisibility

bool Divisible(int32_t value) {
  // The divisor step stores at least 1; settings written otherwise never
  // divide by zero either.
  const int32_t stored = Settings().RangeHigh;
  const int32_t divisor = std::max(stored, 1);
  return value % divisor == 0;
}
bool NotDivisible(int32_t value) { return !Divisible(value); }

int32_t PriceDivisibleTest(const TWpData* w) {
  return ModeRule(Settings().SpareMagMode, TraitsOf(*w).spareMag, w->Price, SpareMagPrice(*w), Divisible);
}
int32_t PriceNotDivisibleTest(const TWpData* w) {
  return ModeRule(Settings().SpareMagMode, TraitsOf(*w).spareMag, w->Price, SpareMagPrice(*w), NotDivisible);
}
int32_t WeightDivisibleTest(const TWpData* w) {
  return ModeRule(Settings().SpareMagMode, TraitsOf(*w).spareMag, w->Weight, SpareMagWeight(*w), Divisible);
}
int32_t WeightNotDivisibleTest(const TWpData* w) {
  return ModeRule(Settings().SpareMagMode, TraitsOf(*w).spareMag, w->Weight, SpareMagWeight(*w), NotDivisible);
}

// ---------------------------------------------------------------------------
// Mount places and yes/no properties

int32_t PlaceTest(const TWpData* w) {
  const uint8_t code = w->MountKind[0];
  return code <= wmShoulder && Settings().PlaceFlags[code] != 0;
}

int32_t SpareMagYesTest(const TWpData* w) { return TraitsOf(*w).spareMag; }
int32_t SpareMagNoTest(const TWpData* w) { return !TraitsOf(*w).spareMag; }
int32_t FendYesTest(const TWpData* w) { return TraitsOf(*w).fend; }
int32_t FendNoTest(const TWpData* w) { return !TraitsOf(*w).fend; }
int32_t BeamCoatYesTest(const TWpData* w) { return w->BeamCoat != 0; }
int32_t BeamCoatNoTest(const TWpData* w) { return w->BeamCoat != 1; }
int32_t AutoFireYesTest(const TWpData* w) { return w->AutoAmmo > w->AttackCount; }
int32_t AutoFireNoTest(const TWpData* w) { return w->AutoAmmo <= w->AttackCount; }

// ---------------------------------------------------------------------------
// Attribute characters: the candidates are the characters of the loaded data,
// candidate k chosen when flag k is set. Each test stops at the first chosen
// candidate that decides.

// True at the first chosen candidate for which `decides` (given whether the
// attribute text holds the candidate at a character boundary) is true; false
// when none is. The text is read once, in place: the two bytes at each of its
// character boundaries (0 for a second byte past its end).
template <class Decides>
bool FirstChosenAttribDecides(const TWpData& w, Decides decides) {
  size_t boundaries[sizeof w.Attrib];
  size_t count = 0;
  const size_t length =
      ForEachChar(w.Attrib, sizeof w.Attrib, [&](size_t at, int32_t, size_t) { boundaries[count++] = at; });
  int32_t pairs[sizeof w.Attrib];
  for (size_t i = 0; i < count; ++i) {
    const size_t at = boundaries[i];
    const auto second = at + 1 < length ? static_cast<unsigned char>(w.Attrib[at + 1]) : 0;
    pairs[i] = static_cast<unsigned char>(w.Attrib[at]) << 8 | second;
  }
  const size_t candidates = strnlen(WpAttribChars, sizeof WpAttribChars) / 2;
  for (size_t k = 0; k < candidates && k < sizeof Settings().AttribFlags; ++k) {
    if (Settings().AttribFlags[k] == 0) continue;
    const int32_t candidate =
        static_cast<unsigned char>(WpAttribChars[2 * k]) << 8 | static_cast<unsigned char>(WpAttribChars[2 * k + 1]);
    if (decides(std::find(pairs, pairs + count, candidate) != pairs + count)) return true;
  }
  return false;
}

bool AnyChosenAttrib(const TWpData& w) {
  return FirstChosenAttribDecides(w, [](bool contained) { return contained; });
}
bool AllChosenAttribs(const TWpData& w) {
  return !FirstChosenAttribDecides(w, [](bool contained) { return !contained; });
}

int32_t AttribAnyTest(const TWpData* w) { return AnyChosenAttrib(*w); }
int32_t AttribAllTest(const TWpData* w) { return AllChosenAttribs(*w); }
int32_t AttribNotAnyTest(const TWpData* w) { return !AnyChosenAttrib(*w); }
int32_t AttribNotAllTest(const TWpData* w) { return !AllChosenAttribs(*w); }

// ---------------------------------------------------------------------------
// Character classes of the name, in the order of CharClassFlags: kanji,
// katakana, hiragana, full-width digits, full-width letters, other. The
// long-vowel mark belongs to none.

constexpr int kClassCount = 6;

int ClassOf(uint32_t code) {
  const uint32_t trail = code & 0xFF;
  const bool kanji = ((code >= 0x889F && code <= 0x9872) ||
                      (code >= 0x989F && code <= 0xEA9E && !(code >= 0x9FFD && code <= 0xE03F))) &&
                     trail != 0x00 && trail != 0xFF;
  if (kanji) return 0;
  if ((code >= 0x8340 && code <= 0x837E) || (code >= 0x8380 && code <= 0x8396)) return 1;
  if (code >= 0x829F && code <= 0x82F1) return 2;
  if (code >= 0x824F && code <= 0x8258) return 3;
  if ((code >= 0x8260 && code <= 0x8279) || (code >= 0x8281 && code <= 0x829A)) return 4;
  if (code == 0x815B) return -1;
  return 5;
}

// Bit c set when the name has a character of class c. The name is read
// character by character, so a half-width character never shifts the
// characters after it out of step.
uint32_t ClassesOf(const TWpData& w) {
  uint32_t classes = 0;
  ForEachChar(w.Name, sizeof w.Name, [&classes](size_t, int32_t code, size_t) {
    const int c = ClassOf(static_cast<uint32_t>(code));
    if (c >= 0) classes |= 1u << c;
  });
  return classes;
}

uint32_t ChosenClasses() {
  uint32_t chosen = 0;
  for (int c = 0; c < kClassCount; ++c) {
    if (Settings().CharClassFlags[c] != 0) chosen |= 1u << c;
  }
  return chosen;
}

int32_t CharClassAnyTest(const TWpData* w) { return (ClassesOf(*w) & ChosenClasses()) != 0; }
int32_t CharClassAllTest(const TWpData* w) {
  const uint32_t chosen = ChosenClasses();
  return (ClassesOf(*w) & chosen) == chosen;
}
int32_t CharClassNotAnyTest(const TWpData* w) { return !CharClassAnyTest(w); }
int32_t CharClassNotAllTest(const TWpData* w) { return !CharClassAllTest(w); }

// ---------------------------------------------------------------------------
// The command table, in code order.

enum class Step { Reset, Undo, Direct, Places, Range, Distance, FirstChar, NameText, Divisor, PlaceDialog, Attribs,
                  Classes };

struct FilterCommand {
  Step step;
  TWpPredicate test;
  const char* text;  // label of the range step, or caption of the divisor step
  uint8_t places;    // mount codes set by the hand, arm and shoulder filters (bit = code)
};

constexpr uint8_t kHandPlaces = 1u << wmOneHand | 1u << wmOneOrTwoHands | 1u << wmTwoHands;

const FilterCommand kFilters[wfCount] = {
    {Step::Reset, nullptr, nullptr, 0},
    {Step::Undo, nullptr, nullptr, 0},
    {Step::FirstChar, FirstCharTest, nullptr, 0},
    {Step::NameText, NameContainsTest, nullptr, 0},
    {Step::Range, PriceTest, "価格", 0},
    {Step::Range, WeightTest, "重量", 0},
    {Step::Distance, DistanceTest<dsDamage>, "ダメージの合計値", 0},
    {Step::Distance, DistanceTest<dsHitRate>, "命中率の合計値", 0},
    {Step::Range, FieldTest<&TWpData::Destruct>, "破壊力", 0},
    {Step::Range, AttackCountTest, "攻撃回数", 0},
    {Step::Range, TotalAmmoTest, "総弾数", 0},
    {Step::Range, DefenceRateTest, "防御率", 0},
    {Step::Range, HitTakenTest, "被弾率", 0},
    {Step::Range, FieldTest<&TWpData::Armor>, "装甲値", 0},
    {Step::Range, ExplosionTest, "誘爆率", 0},
    {Step::Range, FieldTest<&TWpData::AttackDown>, "攻撃低下率", 0},
    {Step::Range, FieldTest<&TWpData::EvasionDown>, "回避低下率", 0},
    {Step::Range, FieldTest<&TWpData::MoveDown>, "移動低下率", 0},
    {Step::Range, FieldTest<&TWpData::ComputerDown>, "コンピュータ低下率", 0},
    {Step::Range, FieldTest<&TWpData::SensorDown>, "センサー低下率", 0},
    {Step::PlaceDialog, PlaceTest, nullptr, 0},
    {Step::Attribs, AttribAnyTest, nullptr, 0},
    {Step::Attribs, AttribAllTest, nullptr, 0},
    {Step::Attribs, AttribNotAnyTest, nullptr, 0},
    {Step::Attribs, AttribNotAllTest, nullptr, 0},
    {Step::Range, NameLengthTest, "名前の文字数", 0},
    {Step::Places, PlaceTest, nullptr, kHandPlaces},
    {Step::Places, PlaceTest, nullptr, 1u << wmArm},
    {Step::Places, PlaceTest, nullptr, 1u << wmShoulder},
    {Step::Direct, SpareMagYesTest, nullptr, 0},
    {Step::Direct, SpareMagNoTest, nullptr, 0},
    {Step::Direct, FendYesTest, nullptr, 0},
    {Step::Direct, FendNoTest, nullptr, 0},
    {Step::Direct, BeamCoatYesTest, nullptr, 0},
    {Step::Direct, BeamCoatNoTest, nullptr, 0},
    {Step::Distance, DistanceTest<dsDamageTimesHit>, "ダメージ×命中率合計", 0},
    {Step::Distance, DistanceTest<dsDamageHitSum>, "ダメージ＋命中率合計", 0},
    {Step::Distance, DistanceTest<dsExpectedPower>, "威力期待値合計", 0},
    {Step::Distance, DistanceTest<dsExpectedHit>, "命中率期待値合計", 0},
    {Step::Direct, AutoFireYesTest, nullptr, 0},
    {Step::Direct, AutoFireNoTest, nullptr, 0},
    {Step::Classes, CharClassAnyTest, nullptr, 0},
    {Step::Classes, CharClassAllTest, nullptr, 0},
    {Step::Classes, CharClassNotAnyTest, nullptr, 0},
    {Step::Classes, CharClassNotAllTest, nullptr, 0},
    {Step::Range, AttribLengthTest, "属性の文字数", 0},
    {Step::Divisor, PriceDivisibleTest, "価格が指定の数で割り切れる武装", 0},
    {Step::Divisor, PriceNotDivisibleTest, "価格が指定の数で割り切れない武装", 0},
    {Step::Divisor, WeightDivisibleTest, "重量が指定の数で割り切れる武装", 0},
    {Step::Divisor, WeightNotDivisibleTest, "重量が指定の数で割り切れない武装", 0},
    {Step::Range, DefenceAndHitTakenTest, "防御率と被弾率", 0},
};

}  // namespace

VELA_WP_API int32_t SelectWpData(int32_t tag, TWpSelectBuffer* buffer) {
  // An unknown code, or a buffer that InitWeaponBuffer has not set up,
  // changes nothing.
  if (tag < 0 || tag >= wfCount || !SelectionReady(buffer)) return 1;
  const FilterCommand& command = kFilters[tag];
  switch (command.step) {
    case Step::Reset:
      ResetList(buffer);
      return 0;
    case Step::Undo:
      UndoList(buffer);
      return 0;
    case Step::Places:
      for (int32_t code = 0; code <= wmShoulder; ++code) WpSettingsRef->PlaceFlags[code] = (command.places >> code) & 1;
      [[fallthrough]];
    case Step::Direct:
      WpPredicate = command.test;
      NewListFromCurrent(buffer);
      return 0;
    case Step::Range:
      return AskRange(buffer, command.text, command.test);
    case Step::Distance:
      if (AskDistance() != kDialogOk) return 1;
      return AskRange(buffer, command.text, command.test);
    case Step::FirstChar:
      return AskFirstChar(buffer, command.test);
    case Step::NameText:
      return AskNameText(buffer, command.test);
    case Step::Divisor:
      return AskDivisor(buffer, command.text, command.test);
    case Step::PlaceDialog:
      return AskPlaces(buffer, command.test);
    case Step::Attribs:
      return AskAttribs(buffer, command.test);
    case Step::Classes:
      return AskCharClasses(buffer, command.test);
  }
  return 1;
}

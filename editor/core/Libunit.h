// The routines behind the status rows and the weapon options: the texts of
// the design's figures and of the what-if figures of a candidate part or
// weapon, the five options of a weapon slot (auto-fire, power selector, spare
// magazine, shield type, fend) with their effect and availability, the test
// for original weapons and the order of the selection-file list. They work on
// gData; the widgets that show them are in editor/controls (TStatusRow).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records.h"

// Option order of TgData::WpOption and WpOptionAvail.
enum TWeaponOption : int32_t {
  woAutoFire = 0,
  woPowerSelector = 1,
  woSpareMagazine = 2,
  woShield = 3,  // 1, 2 or 3 for the types "Ａ", "Ｈ", "Ｃ"; 0 none
  woFend = 4,
  woCount = 5
};

// The five value texts of a status row (children 1, 3, 5, 7 and 9), the
// colour rule of the money and the hint of the reaction/move text.
struct TStatusTexts {
  std::string Money;
  std::string Value;
  std::string WeightPower;
  std::string ReactionMove;
  std::string Mods;
  bool MoneyNegative = false;
  std::string ReactionMoveHint;  // empty: no hint
};

// The design's own figures, with the figures after each weapon's ammunition
// is spent when the weapons change them.
TStatusTexts AkStatusTexts();
// The figures with a candidate part (TgData::CalcWhatIf).
TStatusTexts WhatIfTexts(int32_t price, int32_t weight, int32_t power);
// The figures with a candidate weapon: as WhatIfTexts, and where the weapon
// weighs less with its ammunition spent, the reaction and move with it in
// brackets. slot is the candidate weapon as it would be fitted.
TStatusTexts WhatIfWeaponTexts(int32_t price, int32_t weight, TAkWeapon* slot, int32_t power);

// The widest texts each value panel of a dialog's status row has to hold,
// for sizing the panels: money and value up to 999,999 Cr (ten times the
// default ceiling), money short by up to a catalogue price; a weight and an
// engine power of four digits, as the catalogues hold them; a reaction of
// three digits, down to -99 for a design twice as heavy as its frame and
// engine carry (the dialogs sell nothing heavier than the engine's power),
// and a move of two; attack and defence of three digits and escape of two.
// A text with a sign is a candidate of its own. withSpent: the reaction and
// move also with the ammunition spent, in brackets (the weapon shop's row).
struct TStatusWidest {
  std::vector<std::string> Values[5];
};
TStatusWidest WidestStatusTexts(bool withSpent);

// True when any hit rate or power of the slot is not 0.
bool HasRangeData(const TAkWeapon* slot);

// Writes the weapon with the options chosen for slot index i
// (gData->WpOption[i]) into target: name with its marks, attribute, weight,
// price, hit-taken value, attacks, loaded ammunition, rounds per attack and
// the powers of the distances the weapon reaches. No other field changes.
void ApplyWeaponOptions(int32_t i, const TWpData* weapon, TAkWeapon* target);

// The options chosen in the fitted slot (read from its marks) and those that
// can be chosen for it, for the weapon record it was bought from. A mark
// that would not fit the slot's name with the marks already chosen makes its
// option unavailable, so a name is never cut.
void GetWeaponOptions(int32_t* chosen, int32_t* available, const TWpData* weapon, const TAkWeapon* slot);

// True when the slot does not hold a weapon of the loaded weapon data as
// bought (unknown number, or a name that does not start with the weapon's
// name); always false when TgData::WpOriginal is set.
bool IsOriginalWeapon(const TAkWeapon* slot);

// The loaded weapon of number no (1-based), or null when no is outside the
// loaded weapons.
const TWpData* LoadedWeapon(int32_t no);

// Order of the selection-file list by column: 0 file names and 1 titles by
// the shared collation, 2 counts as integers (as far as the text converts);
// descending when ListSortAscending is false. Texts are code page 932.
extern bool ListSortAscending;
int32_t CompareListColumn(const std::string& text1, const std::string& text2, int32_t column);

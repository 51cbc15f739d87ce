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

// What a status row is sized for. The design file holds any 32-bit number
// (a hand-edited one as well) and no row could show every such figure whole,
// so each value panel is sized for what its window really shows, and shows
// a figure beyond that as an overflow mark (TStatusRow), never cut into a
// believable smaller one.
//
// The main window's row lives as long as the program, through every change
// of the settings and every design, and has room: it is sized for the most
// the settings window gives.
// - Money: a design starts with at most the settings' largest money
//   (kMaxCredit), and buying and selling only move it between money left
//   and value, so money left stays within it; short by a part's price at
//   the most.
// - Value: within the same money.
// - Weight: what an engine of four-digit power carries; power of four
//   digits.
// A dialog's row is sized when the dialog is made, for the figures it can
// show while it is open: the settings and the design do not change under a
// modal dialog, and a dialog keeps its designed width while they are at
// their defaults.
// - Money: the money of a new design (CrInitial), or the design's money left
//   with the part or weapon the dialog takes back when it opens, whichever
//   is more; short by the dearest candidate at the most.
// - Value: the value ceiling (CrMax) or the design's value, whichever is
//   more, with the dearest candidate on top (a candidate shown over the
//   ceiling).
// - Weight: the design's weight with the heaviest candidate; power: the
//   design's engine or the strongest engine it can be shown with.
// - A candidate: what the loaded catalogues or weapons offer (TPurchaseReach).
// Every row: a reaction of three digits (at most 121 from the mechanic's
// points, 5 for the coating, 100 for the engine), down to -99 for a design
// twice as heavy as its frame and engine carry, a move of two; attack and
// defence of three digits and escape of two.
// WidestStatusTexts gives the texts these figures make, every digit a 9.

// Whose figures a row shows: the design's own (the main window's), or with
// a candidate part (the part and armour dialogs) or weapon (the weapon
// shop).
enum TStatusRowKind { srDesign, srPart, srWeapon };

// What one purchase in a dialog can do to the design's figures: the largest
// price the dialog takes back when it opens (the fitted part or weapon), the
// dearest and heaviest candidate it can show and the strongest engine the
// figures can be shown with. Never negative.
struct TPurchaseReach {
  int64_t Refund = 0;
  int64_t Dearest = 0;
  int64_t Heaviest = 0;
  int64_t Power = 0;
};

// The widest texts each value panel of a status row has to hold, for the
// settings, the design and the loaded data as they are now. A text with a
// sign is a candidate of its own. The main window and the weapon shop show
// the reaction and move with the ammunition spent as well, in brackets.
struct TStatusWidest {
  std::vector<std::string> Values[5];
};
TStatusWidest WidestStatusTexts(TStatusRowKind kind);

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

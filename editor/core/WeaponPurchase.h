// The rules of buying a weapon into a slot and of changing a fitted weapon's
// options, apart from the windows that ask: the new slot record, where the
// weapon goes without asking, which option questions a purchase asks and
// their texts, the booking of the purchase, the option dialog's state texts
// and the range table of the target-distance dialog. They work on gData.
// Texts are code page 932.
#pragma once

#include <cstdint>
#include <string>

#include "Records.h"

// Caption of every question about a weapon's options.
constexpr char kWeaponOptionCaption[] = "武装の設定";

// A slot record of the catalogue weapon before its place, distance and
// options are known: name (at most 30 bytes, blanks trimmed), attribute (at
// most 18 bytes), the catalogue's values, the loaded ammunition its total.
TAkWeapon NewWeaponSlot(const TWpData* weapon);

// The place (0..6, as TMountPlace) a weapon of mount code `kind` takes without
// asking, given the places in use; -1 when both places of its kind are free
// and the user chooses.
int32_t AutoMountPlace(int32_t kind, const int32_t mountUsed[6]);

// Marks place (0..6) in use in mountUsed and writes the slot's mount text and
// two-hand value (10 for a one-or-two-hand weapon on both hands, else 0).
void TakeMountPlace(int32_t place, int32_t kind, TAkWeapon& slot, int32_t mountUsed[6]);

// Whether a purchase asks for option (TWeaponOption) of the weapon, given the
// options chosen so far: auto-fire, power selector and spare magazine only
// for a weapon with ammunition, the spare magazine only when money, the value
// ceiling and the engine can take it; a mark that would not fit the slot's
// name with the marks already chosen is not offered.
bool PurchaseAsks(int32_t option, const TWpData* weapon, const int32_t chosen[5]);

// The question of option auto-fire, power selector, spare magazine or fend.
std::string OptionQuestion(int32_t option, const TWpData* weapon);

// Books the purchase: the options of the slot, the slot completed from the
// weapon with them, its target distance, money, value, weight and the mount
// places taken (mountUsed).
void CommitPurchase(int32_t slot, const TWpData* weapon, TAkWeapon record, const int32_t options[5],
                    int32_t distance, const int32_t mountUsed[6]);

// Takes the fitted slot off the books, rebuilds it from the weapon with the
// slot's options (gData->WpOption[slot]) and books it again.
void ReapplyWeaponOptions(int32_t slot, const TWpData* weapon);

// The state text of an option row of the option dialog ("－", "指定済み",
// "未指定", the shield type, or why a spare magazine cannot be fitted), from
// WpOption and WpOptionAvail of the slot as GetWeaponOptions left them.
std::string OptionStateText(int32_t slot, int32_t option, const TWpData* weapon, const TAkWeapon* slotRecord);

// What the target-distance dialog shows for a weapon: the nine hit-rate and
// power cells with the design's melee and two-hand modifiers, which
// distances the weapon reaches, and the two status texts.
struct TRangeTable {
  int32_t Melee = 0;
  int32_t TwoHand = 0;
  int32_t Hit[9] = {};
  int32_t Power[9] = {};
  bool Reaches[9] = {};  // catalogue hit rate not 0
  int32_t FirstColumn = 0;
  std::string MeleeText;
  std::string TwoHandText;
};
TRangeTable MakeRangeTable(const TWpData* weapon, int32_t twoHandBonus);

// The column selected first: start distance − 1 for a start of 1..9, else
// the table's first column.
int32_t RangeStartColumn(const TRangeTable& table, int32_t startDistance);

// The caption of the target-distance dialog, by the out-of-range setting.
std::string RangeCaption();

// The rules of the main window's weapon page apart from its window: the
// texts of the slot rows, the totals and the detail sheet, the sale of one
// weapon, the target distance, the options of a fitted weapon, the copy of a
// slot to the other side of the body, the moves between mount places and
// what a drop on the page's controls means. They work on gData; the window
// asks the questions and shows the warnings whose texts are here.
// Texts are code page 932.
#pragma once

#include <cstdint>
#include <string>

#include "Records.h"

// Texts of the page's message boxes.
constexpr char kCaptionPlaceSwap[] = "装備位置の交換";
constexpr char kWarnNoTargetRange[] = "この武装は目標距離を設定できません";
constexpr char kWarnOriginalOptions[] = "オリジナル武装のオプション指定は変更できません";
constexpr char kWarnNoOptions[] =
    "この武装は設定できるオプションがありません\r\n（重量、Ｃｒによっては予備弾装が指定できる場合もあります）";
constexpr char kWarnOriginalPlace[] = "オリジナル武装の装備箇所変更はできません";
constexpr char kWarnTwoHandsOnly[] = "両手持ち武装は装備位置を変更できません";
constexpr char kWarnHandInUse[] = "別の武装で使用されているので、両手持ちに変更できません";
constexpr char kWarnOriginalCopy[] = "オリジナル武装のコピーはできません";
constexpr char kWarnCannotCopy[] =
    "Ｃｒ不足、重量オーバー、装備状態のいずれかの原因により、武装のコピーができません";
constexpr char kNoWeaponInSlot[] = "この順位には武装が装備されていません";

// Whether the slot holds a bought weapon (its price is above 0).
bool WeaponSlotBought(int32_t slot);
// The loaded weapon of the slot's number, or null when the number names
// none (a design from other weapon data, or edited by hand).
const TWpData* SlotWeapon(int32_t slot);
// Whether the page refuses to copy the slot, move it or change its options:
// an original weapon, or one whose number names no loaded weapon (whose
// catalogue record the changes would need), whatever WpOriginal says.
bool SlotIsOriginal(int32_t slot);

// --- Sheet 0, the rows of the weapons ---------------------------------------

// Name, mount place, attacks and the target-distance strip of a slot; all
// empty for a slot without a weapon.
struct TWeaponRowTexts {
  std::string Name;
  std::string Place;
  std::string Attacks;
  std::string Distance;
};
TWeaponRowTexts WeaponRowTexts(int32_t slot);

// One character a distance 1..9: "#" where the weapon hits, "_" where it
// does not, the target distance (1..9) marked "*"; then ":" and the target.
std::string TargetRangeText(const TAkWeapon& weapon, int32_t target);

// "<ShieldRateSum>%" and "<HitTakenSum>%".
std::string DefenceTotalText();
std::string HitTotalText();

// --- Sheet 1, the options -----------------------------------------------------

// The options of the slot into WpOption[slot] and WpOptionAvail[slot] as its
// row shows them: read from the fitted weapon's marks; nothing available
// for an empty slot or one the page refuses to change (the flags of an empty
// slot are cleared).
void ReadSlotOptions(int32_t slot);
// The shield button's caption: "防弾", "耐熱", "耐冷" by type, "-" when the
// weapon takes no shield type.
std::string ShieldCaption(int32_t type, bool available);
// A tick set or cleared by the user: the slot is rebuilt with the option and
// booked again at its new price and weight. Nothing for a slot that the
// page refuses to change.
void SetSlotOption(int32_t slot, int32_t option, bool chosen);
// The next shield type (1, 2, 3, then 1 again), written into the slot's
// attribute; the price does not depend on it, so nothing is booked. Returns
// the new type.
int32_t NextShieldType(int32_t slot);

// --- Sheet 2, the detail -------------------------------------------------------

// The weapon table of the design (all slots), or the catalogue detail of
// the slot's weapon; kNoWeaponInSlot for an empty slot, nothing for a
// weapon that names no loaded one.
std::string WeaponDetailText(int32_t slot, bool allWeapons);

// --- The operations ------------------------------------------------------------

// "「<name>」を売却しても良いですか".
std::string SellQuestion(int32_t slot);
// The slot's weapon sold: money, value and weight booked back, its mount
// places freed (both hands for a weapon held in both), the slot emptied.
// Its target distance and message stay.
void SellWeaponSlot(int32_t slot);

// Whether the target distance of the slot can be set: a weapon with hit
// rates or powers whose catalogue record is loaded.
bool CanSetTargetRange(int32_t slot);
// The distance the range dialog starts at: the slot's target for 1..9, else
// none (0).
int32_t RangeStartDistance(int32_t slot);

// What the options command does for the slot.
enum TOptionCommand : int32_t {
  ocNothing,   // no weapon
  ocOriginal,  // kWarnOriginalOptions
  ocNone,      // kWarnNoOptions
  ocOpen       // the option dialog
};
// Reads the slot's options (WpOption, WpOptionAvail) when it has a weapon
// the page may change.
TOptionCommand CheckOptionCommand(int32_t slot);

// The last bought slot whose mount place is the other side's place of
// `place` (0 ↔ 1, 2 ↔ 3, 4 ↔ 5), or -1.
int32_t FindMirrorSlot(int32_t place);

// What a copy of slot source into slot target does.
enum TCopyCheck : int32_t {
  ccNothing,   // source empty, target taken, or the same slot
  ccOriginal,  // kWarnOriginalCopy
  ccRefused,   // kWarnCannotCopy: money, value ceiling, engine, no free place, or held in both hands
  ccCopy
};
TCopyCheck CheckCopyWeaponSlot(int32_t target, int32_t source);
// The copy, after ccCopy: the whole slot record, its target distance and
// message text (not its condition), booked at the slot's price and weight,
// on the other side's place of the source.
void CopyWeaponSlotRecord(int32_t target, int32_t source);

// A change of the mount place of a slot, as it stands before the place
// dialog: the weapon's mount code, its place, and the slot holding the
// other side's place (-1: none, or the weapon is held in both hands) with
// "<mount>（<name>）" of that slot.
struct TPlaceChange {
  int32_t Slot = 0;
  int32_t Kind = 0;
  int32_t Current = 0;
  int32_t Other = -1;
  std::string OtherText;
};
enum TPlaceCheck : int32_t {
  pcNothing,       // no weapon
  pcOriginal,      // kWarnOriginalPlace
  pcTwoHandsOnly,  // kWarnTwoHandsOnly
  pcAsk            // the place dialog
};
TPlaceCheck CheckPlaceChange(int32_t slot, TPlaceChange& change);

// What the chosen place means.
enum TPlaceMove : int32_t {
  pmNothing,      // the place it has
  pmHandInUse,    // both hands while the other hand holds a weapon: kWarnHandInUse
  pmAskSwap,      // the other side's place holds a weapon: PlaceSwapQuestion
  pmMove
};
TPlaceMove JudgePlaceMove(const TPlaceChange& change, int32_t place);
// "<mount>（<name>）の武装と位置を交換しますか？".
std::string PlaceSwapQuestion(const TPlaceChange& change);
// Moves the weapon to the place (after pmMove, or pmAskSwap answered Yes:
// the other weapon then takes the weapon's old place and the places in use
// stay). Both hands take both hands and the two-hand value 10; a single
// place frees the place left (both hands: the other hand) and the two-hand
// value is 0.
void MoveWeaponPlace(const TPlaceChange& change, int32_t place);

// What the end of a drag on a control of the page with this Tag does.
enum TDropAction : int32_t {
  daNothing,
  daSlot,      // 0..5: a slot button or a name panel
  daOperation  // 10..14: an operation button
};
TDropAction DropAction(int32_t targetTag);
// The operation 0..4 of an operation button's Tag 10..14.
constexpr int32_t kFirstOperationTag = 10;

/*
 * Turns the user's actions on a weapon slot into changes of the design in gData: options, sale,
 * copy and change of place. A slot's mount place lives twice, as text in its Mount and as a flag
 * in MountUsed, and the code here keeps the two in step along with the booked money and weight.
 * Copying and moving are split in two: a check judges the request without changing the design,
 * then a separate function carries it out and does not repeat the check.
 */
#include "WeaponPage.h"

#include <cstring>

#include "Cp932.h"
#include "Libcom.h"
#include "Libraries.h"
#include "Libunit.h"
#include "TgData.h"
#include "WeaponPurchase.h"

namespace {

constexpr int32_t kDistances = 9;
constexpr size_t kDetailSize = 2049;  // the main window's detail texts: 2048 bytes and the zero
constexpr int32_t kAkDetailWeapons = 3;
constexpr int32_t kTwoHandValue = 10;

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kWeaponSlots; }

TAkWeapon& Slot(int32_t slot) { return gData->Ak.WeaponSlots[slot]; }

int32_t SlotPlace(int32_t slot) { return PlaceCode(Slot(slot).Mount); }

// Ignores a code outside the single places, mpBothHands included, so nothing is written beside the
// table. Callers mark a two-handed hold as two calls, one for each hand.
void SetMountUsed(int32_t place, int32_t used) {
  if (place >= 0 && place < mpBothHands) gData->Ak.MountUsed[place] = used;
}

void SetMount(TAkWeapon& weapon, int32_t place) {
  cp932::StoreField(weapon.Mount, sizeof weapon.Mount, PlaceName(place));
}

void ClearOptions(int32_t* flags) {
  for (int32_t k = 0; k < kWeaponOptions; ++k) flags[k] = 0;
}

}  // namespace

bool WeaponSlotBought(int32_t slot) { return ValidSlot(slot) && Slot(slot).Price > 0; }

const TWpData* SlotWeapon(int32_t slot) { return ValidSlot(slot) ? LoadedWeapon(Slot(slot).No) : nullptr; }

// The null test comes first: a slot number out of range gives null and counts as original before
// Slot(slot) is indexed.
bool SlotIsOriginal(int32_t slot) { return SlotWeapon(slot) == nullptr || IsOriginalWeapon(&Slot(slot)); }

// --- Sheet 0 -------------------------------------------------------------------

TWeaponRowTexts WeaponRowTexts(int32_t slot) {
  TWeaponRowTexts row;
  if (!WeaponSlotBought(slot)) return row;
  const TAkWeapon weapon = Slot(slot);
  row.Name = cp932::FieldText(weapon.Name);
  row.Place = cp932::FieldText(weapon.Mount);
  row.Attacks = std::to_string(weapon.Attacks);
  row.Distance = TargetRangeText(weapon, gData->Ak.TargetRange[slot]);
  return row;
}

// The target mark wins over the hit mark. With hit rates above 0 at distances 2 to 4 and target 3
// the text is "_#*#_____:3"; a target of 0 marks no distance.
std::string TargetRangeText(const TAkWeapon& weapon, int32_t target) {
  std::string text;
  for (int32_t d = 1; d <= kDistances; ++d) {
    const int32_t hitRate = weapon.HitRate[d - 1];
    text += d == target ? '*' : (hitRate >= 1 ? '#' : '_');
  }
  return text + ":" + std::to_string(target);
}

std::string DefenceTotalText() { return std::to_string(gData->Ak.ShieldRateSum) + "%"; }

std::string HitTotalText() { return std::to_string(gData->Ak.HitTakenSum) + "%"; }

// --- Sheet 1 -------------------------------------------------------------------

void ReadSlotOptions(int32_t slot) {
  if (!ValidSlot(slot)) return;
  int32_t* chosen = gData->WpOption[slot];
  int32_t* available = gData->WpOptionAvail[slot];
  const TWpData* weapon = SlotWeapon(slot);
  // Without a loaded record there is nothing to compare the slot with, so both sets of flags are
  // cleared. An original weapon that has a record goes on and loses only its available flags; its
  // chosen ones still show.
  if (!WeaponSlotBought(slot) || weapon == nullptr) {
    ClearOptions(chosen);
    ClearOptions(available);
    return;
  }
  GetWeaponOptions(chosen, available, weapon, &Slot(slot));
  // Rebuilding an original weapon from the catalogue would lose it.
  if (IsOriginalWeapon(&Slot(slot))) ClearOptions(available);
}

std::string ShieldCaption(int32_t type, bool available) {
  if (!available) return "-";
  // Any type other than 1 and 2, 0 included, reads as the third caption.
  return type == 1 ? "防弾" : type == 2 ? "耐熱" : "耐冷";
}

void SetSlotOption(int32_t slot, int32_t option, bool chosen) {
  if (!WeaponSlotBought(slot) || SlotIsOriginal(slot) || option < 0 || option >= kWeaponOptions) return;
  // The other options as the slot holds them now.
  ReadSlotOptions(slot);
  // Set after ReadSlotOptions, which refills the whole row from the slot; in the other order the
  // user's tick would be overwritten.
  gData->WpOption[slot][option] = chosen ? 1 : 0;
  ReapplyWeaponOptions(slot, SlotWeapon(slot));
}

int32_t NextShieldType(int32_t slot) {
  if (!WeaponSlotBought(slot) || SlotIsOriginal(slot)) return ValidSlot(slot) ? gData->WpOption[slot][woShield] : 0;
  ReadSlotOptions(slot);
  int32_t& type = gData->WpOption[slot][woShield];
  // Steps the type in place through the reference: 0 becomes 1, 1 becomes 2, 2 becomes 3 and 3
  // goes back to 1.
  type = type >= 3 ? 1 : type + 1;
  ApplyWeaponOptions(slot, SlotWeapon(slot), &Slot(slot));
  return type;
}

// --- Sheet 2 -------------------------------------------------------------------

std::string WeaponDetailText(int32_t slot, bool allWeapons) {
  // Starts zeroed, so a bought weapon without a loaded record falls through both branches and
  // returns an empty text.
  char text[kDetailSize] = {};
  if (allWeapons) {
    // The library takes the design by address; it gets a copy to read.
    TAkData design = gData->Ak;
    VelaAk().MakeAkDetail(&design, kAkDetailWeapons, text);
  } else if (!WeaponSlotBought(slot)) {
    return kNoWeaponInSlot;
  } else if (SlotWeapon(slot) != nullptr) {
    // The library counts from 0 and the slot's number from 1: weapon 1 is passed as 0.
    VelaWp().LoadWpDetail(Slot(slot).No - 1, text);
  }
  text[kDetailSize - 1] = '\0';
  return text;
}

// --- Operations -------------------------------------------------------------------

std::string SellQuestion(int32_t slot) {
  return "「" + cp932::FieldText(Slot(slot).Name) + "」を売却しても良いですか";
}

void SellWeaponSlot(int32_t slot) {
  if (!WeaponSlotBought(slot)) return;
  // Price, weight and place are needed for the booking, so they are read before ResetWeaponSlot
  // empties the record at the end.
  const TAkWeapon weapon = Slot(slot);
  gData->SellPart(weapon.Price, weapon.Weight);
  const int32_t place = PlaceCode(weapon.Mount);
  if (place == mpBothHands) {
    SetMountUsed(mpRightHand, 0);
    SetMountUsed(mpLeftHand, 0);
  } else {
    SetMountUsed(place, 0);
  }
  gData->ResetWeaponSlot(slot);
}

bool CanSetTargetRange(int32_t slot) {
  return WeaponSlotBought(slot) && SlotWeapon(slot) != nullptr && HasRangeData(&Slot(slot));
}

int32_t RangeStartDistance(int32_t slot) {
  const int32_t target = gData->Ak.TargetRange[slot];
  return target >= 1 && target <= kDistances ? target : 0;
}

// Empty and original slots return before ReadSlotOptions, so the option flags are refreshed only
// for ocNone and ocOpen.
TOptionCommand CheckOptionCommand(int32_t slot) {
  if (!WeaponSlotBought(slot)) return ocNothing;
  if (SlotIsOriginal(slot)) return ocOriginal;
  ReadSlotOptions(slot);
  for (int32_t k = 0; k < kWeaponOptions; ++k) {
    if (gData->WpOptionAvail[slot][k] == 1) return ocOpen;
  }
  return ocNone;
}

int32_t FindMirrorSlot(int32_t place) {
  // The places are numbered in pairs, so flipping the lowest bit gives the other side: 4 gives 5
  // and 5 gives 4.
  const int32_t mirror = place ^ 1;
  int32_t found = -1;
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    if (WeaponSlotBought(i) && SlotPlace(i) == mirror) found = i;
  }
  return found;
}

TCopyCheck CheckCopyWeaponSlot(int32_t target, int32_t source) {
  if (!ValidSlot(target) || target == source || !WeaponSlotBought(source) || Slot(target).Price >= 1) {
    return ccNothing;
  }
  if (SlotIsOriginal(source)) return ccOriginal;
  // A weapon held in both hands has no other side to go to.
  const int32_t place = SlotPlace(source);
  // The both-hands test stands first because that code has no partner, and flipping its bit would
  // not name an entry of MountUsed.
  if (place == mpBothHands || gData->Ak.MountUsed[place ^ 1] != 0) return ccRefused;
  return gData->CanEquipWeapon(SlotWeapon(source), &gData->Ak) ? ccCopy : ccRefused;
}

void CopyWeaponSlotRecord(int32_t target, int32_t source) {
  TAkData& ak = gData->Ak;
  ak.WeaponSlots[target] = ak.WeaponSlots[source];
  ak.TargetRange[target] = ak.TargetRange[source];
  const TAkWeapon copy = ak.WeaponSlots[target];
  gData->BuyPart(copy.Price, copy.Weight);
  // The copied record still carries the source's place text, so the mirror is worked out from it
  // before SetMount overwrites it. A source at place 2 puts the copy at 3.
  const int32_t mirror = PlaceCode(copy.Mount) ^ 1;
  SetMountUsed(mirror, 1);
  SetMount(ak.WeaponSlots[target], mirror);
  std::memcpy(ak.WeaponMsg[target].Text, ak.WeaponMsg[source].Text, sizeof ak.WeaponMsg[target].Text);
}

TPlaceCheck CheckPlaceChange(int32_t slot, TPlaceChange& change) {
  if (!WeaponSlotBought(slot)) return pcNothing;
  if (SlotIsOriginal(slot)) return pcOriginal;
  // Reset only here, so the caller's struct is left as it was for pcNothing and pcOriginal. For
  // pcTwoHandsOnly it is filled in all the same.
  change = TPlaceChange();
  change.Slot = slot;
  change.Kind = SlotWeapon(slot)->MountKind[0];
  change.Current = SlotPlace(slot);
  // A two-handed weapon keeps Other at -1, so JudgePlaceMove never proposes a swap for it.
  if (change.Current != mpBothHands) change.Other = FindMirrorSlot(change.Current);
  if (change.Other != -1) {
    const TAkWeapon& other = Slot(change.Other);
    change.OtherText = cp932::FieldText(other.Mount) + "（" + cp932::FieldText(other.Name) + "）";
  }
  return change.Kind == wmTwoHands ? pcTwoHandsOnly : pcAsk;
}

TPlaceMove JudgePlaceMove(const TPlaceChange& change, int32_t place) {
  if (place < mpRightHand || place > mpBothHands || place == change.Current) return pmNothing;
  // For a weapon in the right hand with the left hand taken, the left hand gives pmAskSwap and
  // both hands give pmHandInUse. With the left hand free, either choice is pmMove.
  if (change.Other != -1) return place == mpBothHands ? pmHandInUse : pmAskSwap;
  return pmMove;
}

std::string PlaceSwapQuestion(const TPlaceChange& change) { return change.OtherText + "の武装と位置を交換しますか？"; }

void MoveWeaponPlace(const TPlaceChange& change, int32_t place) {
  TAkWeapon& weapon = Slot(change.Slot);
  if (place == mpBothHands) {
    SetMountUsed(mpRightHand, 1);
    SetMountUsed(mpLeftHand, 1);
    weapon.TwoHandBonus = kTwoHandValue;
  } else {
    if (change.Other != -1) {
      // The two weapons change places; the places in use stay.
      std::memcpy(Slot(change.Other).Mount, weapon.Mount, sizeof weapon.Mount);
    } else {
      // Leaving both hands frees the other hand.
      const int32_t left = change.Current == mpBothHands ? place ^ 1 : change.Current;
      SetMountUsed(left, 0);
      SetMountUsed(place, 1);
    }
    weapon.TwoHandBonus = 0;
  }
  // Written last, because a swap first hands the weapon's old place text to the other slot.
  SetMount(weapon, place);
}

TDropAction DropAction(int32_t targetTag) {
  if (targetTag >= 0 && targetTag < kWeaponSlots) return daSlot;
  // Tags between the slots and the first operation, such as 7, mean nothing, as do negative ones.
  if (targetTag >= kFirstOperationTag && targetTag < kFirstOperationTag + 5) return daOperation;
  return daNothing;
}

/*
 * Selection lists hold weapon indices, not records, and run through a ring of three buffers in
 * gData, so a filter writes a new list and leaves its source readable. The slot's weapon is
 * refunded before choices are weighed and rebooked if it stays; both directions share one routine
 * that differs only by a sign. What-if figures borrow the real slot record for one calculation and
 * then put it back. Nearly everything here reads or changes gData, so results depend on the
 * bookings in force at the call.
 */
#include "WeaponShop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Arith32.h"
#include "Cp932.h"
#include "Libcom.h"
#include "SharedTables.h"
#include "TgData.h"

namespace {

constexpr size_t kRowNameBytes = 30;
constexpr size_t kRowAttribBytes = 18;

// Books the slot's weapon (sign 1) or takes it off the books (sign −1):
// money, value, weight and the mount places its mount text names (both
// hands for the both-hands text and for any text that names no place).
void BookWeaponSlot(int32_t slot, int32_t sign) {
  TAkData& ak = gData->Ak;
  const TAkWeapon& s = ak.WeaponSlots[slot];
  // A slot priced zero or less is skipped in both directions, so a refund and its rebooking still
  // cancel out.
  if (s.Price <= 0) return;
  // With sign −1 and a price of 300, money rises by 300 and value falls by 300; sign 1 does the
  // opposite.
  ak.MoneyLeft = Sub32(ak.MoneyLeft, Mul32(sign, s.Price));
  ak.Value = Add32(ak.Value, Mul32(sign, s.Price));
  ak.Weight = Add32(ak.Weight, Mul32(sign, s.Weight));
  // The extra zero byte ends the text even when the mount field is filled to its last byte.
  char mount[sizeof s.Mount + 1] = {};
  std::memcpy(mount, s.Mount, sizeof s.Mount);
  const int32_t c = PlaceCode(mount);
  // Places are flags, not counts: a refund clears the place whoever set it.
  const int32_t used = sign > 0 ? 1 : 0;
  if (c == mpBothHands) {
    ak.MountUsed[mpRightHand] = used;
    ak.MountUsed[mpLeftHand] = used;
  } else {
    ak.MountUsed[c] = used;
  }
}

// Each mode of the shop: its saved copy, and how the selection settings take
// it (they are packed, so a field is set by name, never through a pointer).
struct TShopMode {
  int32_t TgData::*saved;
  void (*apply)(TWpSelectSettings&, int32_t);
};
// ApplyShopModes walks this table, so a mode without a row here never reaches the selection
// settings.
const TShopMode kShopModes[] = {
    {&TgData::WpSort, [](TWpSelectSettings& s, int32_t mode) { s.SortAscending = mode; }},
    {&TgData::WpDamage, [](TWpSelectSettings& s, int32_t mode) { s.DamageMode = mode; }},
    {&TgData::WpAttackCount, [](TWpSelectSettings& s, int32_t mode) { s.AttackMode = mode; }},
    {&TgData::WpOptionPack, [](TWpSelectSettings& s, int32_t mode) { s.SpareMagMode = mode; }},
    {&TgData::WpPowerSelector, [](TWpSelectSettings& s, int32_t mode) { s.PowerSelMode = mode; }},
    {&TgData::WpFend, [](TWpSelectSettings& s, int32_t mode) { s.FendMode = mode; }},
};

}  // namespace

// With max 30, one single-byte character followed by two-byte ones gives 29 bytes, since the
// fifteenth pair would be split.
std::string WeaponFieldText(const char* field, size_t size, size_t max) {
  const std::string_view text = cp932::FieldView(field, size);
  return std::string(text.substr(0, cp932::WholeLength(text, max)));
}

int32_t NextSelectList(TWpSelectBuffer& buffer) {
  buffer.Cur = (buffer.Cur + 1) % 3;
  // The ring is full when the step lands on the oldest list, which is then given up: Cur 2 and
  // Oldest 0 become Cur 0 and Oldest 1.
  if (buffer.Cur == buffer.Oldest) buffer.Oldest = (buffer.Oldest + 1) % 3;
  return buffer.Cur;
}

int32_t ListLength(const TWpSelectBuffer& buffer, int32_t k) {
  if (k < 0 || k > 2) return 0;
  return std::clamp<int32_t>(buffer.ListCount[k], 0, kMaxWeapons);
}

// List entries count from 0, loaded weapons from 1.
const TWpData* ListWeapon(int32_t index) { return LoadedWeapon(index + 1); }

int32_t BuildFirstList() {
  TWpSelectBuffer& buffer = gData->WpSelBuf;
  buffer.Cur = 0;
  buffer.Oldest = 0;
  const int32_t total = std::clamp<int32_t>(+buffer.Total, 0, kMaxWeapons);  // + : a copy of the packed field
  int16_t count = 0;
  for (int32_t i = 0; i < total; ++i) {
    const int16_t index = buffer.Base[i];
    const TWpData* weapon = ListWeapon(index);
    if (weapon == nullptr || weapon->MountKind[0] == wmNone) continue;
    // Entries keep the order of Base; skipped ones leave no gap.
    buffer.List[0][count++] = index;
  }
  buffer.ListCount[0] = count;
  return count;
}

int32_t MakeEquippableList() {
  TWpSelectBuffer& buffer = gData->WpSelBuf;
  // The source list and its length must be read before the ring step, which moves Cur to the list
  // being filled.
  const int32_t from = buffer.Cur;
  const int32_t length = ListLength(buffer, from);
  const int32_t to = NextSelectList(buffer);
  int16_t count = 0;
  for (int32_t i = 0; i < length; ++i) {
    const int16_t index = buffer.List[from][i];
    const TWpData* weapon = ListWeapon(index);
    if (weapon == nullptr || !gData->CanEquipWeapon(weapon, &gData->Ak)) continue;
    buffer.List[to][count++] = index;
  }
  buffer.ListCount[to] = count;
  return count;
}

std::string WeaponRowText(const TWpData* weapon) {
  const std::string name = WeaponFieldText(weapon->Name, sizeof weapon->Name, kRowNameBytes);
  const std::string attrib = WeaponFieldText(weapon->Attrib, sizeof weapon->Attrib, kRowAttribBytes);
  const std::string mount = MountKindListName(weapon->MountKind[0]);
  char row[128];
  // Widths count bytes, so a two-byte character fills two columns; a 30-byte name still leaves two
  // blanks before the attribute.
  std::snprintf(row, sizeof row, "%-32s%-18s%8d%8d%10s", name.c_str(), attrib.c_str(), weapon->Price,
                weapon->Weight, mount.c_str());
  return row;
}

std::string ModeMenuCaption(const char* label, const char* item) {
  return std::string(label) + " (" + item + ")";
}

void ApplyShopModes() {
  for (const TShopMode& mode : kShopModes) mode.apply(gData->WpSelSettings, gData->*mode.saved);
}

void RefundWeaponSlot(int32_t slot) { BookWeaponSlot(slot, -1); }

void RebookWeaponSlot(int32_t slot) { BookWeaponSlot(slot, 1); }

TPurchaseReach WeaponPurchaseReach() {
  TPurchaseReach reach;
  // The largest single price, not the sum, because one slot is taken back at a time.
  for (const TAkWeapon& s : gData->Ak.WeaponSlots) reach.Refund = std::max<int64_t>(reach.Refund, s.Price);
  for (int32_t no = 1; no <= gData->WpSelBuf.Total; ++no) {
    const TWpData* weapon = LoadedWeapon(no);
    if (weapon == nullptr) break;
    reach.Dearest = std::max<int64_t>(reach.Dearest, weapon->Price);
    reach.Heaviest = std::max<int64_t>(reach.Heaviest, weapon->Weight);
  }
  return reach;
}

TStatusTexts WeaponWhatIfTexts(int32_t slot, const TWpData* candidate) {
  TAkWeapon& s = gData->Ak.WeaponSlots[slot];
  char keptAttrib[sizeof s.Attrib];
  std::memcpy(keptAttrib, s.Attrib, sizeof keptAttrib);
  const int32_t keptAttacks = s.Attacks;
  const int32_t keptWeight = s.Weight;
  const int32_t keptPrice = s.Price;

  // The candidate as the ammunition-dependent weight reads it; Attacks only
  // serves as a nonzero divisor of the empty load.
  const std::string attrib = WeaponFieldText(candidate->Attrib, sizeof candidate->Attrib, kRowAttribBytes);
  // Clearing first keeps the tail of a longer old attribute from showing behind a shorter new one.
  std::memset(s.Attrib, 0, sizeof s.Attrib);
  std::memcpy(s.Attrib, attrib.data(), attrib.size());
  s.Attacks = candidate->TotalAmmo;
  s.Weight = candidate->Weight;
  s.Price = candidate->Price;
  TStatusTexts texts = WhatIfWeaponTexts(candidate->Price, candidate->Weight, &s, gData->Ak.EnginePower);

  // Every field overwritten above is restored here; a further borrowed field needs its own saved
  // copy, and no return may come before this point.
  std::memcpy(s.Attrib, keptAttrib, sizeof keptAttrib);
  s.Attacks = keptAttacks;
  s.Weight = keptWeight;
  s.Price = keptPrice;
  return texts;
}

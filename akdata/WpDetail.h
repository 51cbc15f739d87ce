// The detail text of one weapon, as the design check shows a catalogue record
// beside the slot that claims to be it. Shared by the exported detail texts
// (appended to a 2049-byte buffer) and the check report (4096 bytes).
#pragma once

#include <cstdint>
#include <string>

#include "Records.h"
#include "TextBuilder.h"

// The options a player bought for a weapon, marked in its slot name.
struct WpOptions {
  bool autoFire = false;  // "Ａ": shots per attack from AutoAmmo
  bool powerUp = false;   // "Ｐ": two thirds of the attacks, power 2 higher
  bool plus = false;      // "＋": twice the attacks
};

// Weapons a table may be indexed with: the loaded count, never more than a
// table holds.
int32_t LoadedWeaponCount();

// The record of weapon number `no` (1-based) in `table`, or null when the
// number lies outside the loaded weapons or the entry is empty.
const TWpData* LoadedWeapon(TWpData* const* table, int64_t no);

// The catalogue name of a record: its entry in the weapon-name table, or the
// record's own name when no name table was handed over.
std::string CatalogWeaponName(const TWpData& rec);

// The first 18 bytes of an attribute field as text, ending on a whole
// character.
std::string AttribText(const char* field, size_t fieldSize);

void AppendRecordDetail(TextBuilder& out, const TWpData& rec, const WpOptions& options);
void AppendSlotDetail(TextBuilder& out, const TAkWeapon& slot);

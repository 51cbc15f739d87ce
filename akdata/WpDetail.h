// The detail text of one weapon, as the design check shows a catalogue record
// beside the slot that claims to be it. Shared by the exported detail texts
// (appended to a 2049-byte buffer) and the check report (4096 bytes). The
// text itself, the weapon lookup and the catalogue name are the loader's
// (WeaponRecord.h), shared with the weapon shop.
#pragma once

#include <cstdint>
#include <string>

#include "Records.h"
#include "TextBuilder.h"
#include "WeaponRecord.h"

// The options a player bought for a weapon, marked in its slot name.
struct WpOptions {
  bool autoFire = false;  // "Ａ": shots per attack from AutoAmmo
  bool powerUp = false;   // "Ｐ": two thirds of the attacks, power 2 higher
  bool plus = false;      // "＋": twice the attacks
};

void AppendRecordDetail(TextBuilder& out, const TWpData& rec, const WpOptions& options);
void AppendSlotDetail(TextBuilder& out, const TAkWeapon& slot);

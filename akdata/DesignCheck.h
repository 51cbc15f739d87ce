// Pieces of the design check report that its tests reach directly.
#pragma once

#include <cstdint>

#include "Records.h"
#include "TextBuilder.h"

// Mount places taken by the weapons checked so far, in mount-place order.
typedef int32_t TMountOccupancy[6];

// Checks one weapon slot against its record in `table` and appends its
// section of the report. Returns 0 when it passes (or is not bought), else
// the number of the last comparison that failed (16 a mount text that does
// not suit the weapon, 17 a mount place already taken). Marks the places the
// slot uses in `occupancy`, also when it fails.
int32_t CheckWeapon(const TAkWeapon& slot, TextBuilder& out, TWpData* const* table, TMountOccupancy& occupancy);

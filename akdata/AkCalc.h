// The AK's derived figures: parameters, weight with its ammunition rule,
// price, mechanic level and the helpers the checks and texts share.
//
// All arithmetic is signed 32-bit with division truncating toward zero. The
// game's values are small, but hand-edited or returned files can hold any
// 32-bit number, so products and sums wrap as two's complement (never
// undefined behaviour) and a division by zero counts its term as 0.
#pragma once

#include <cstdint>

#include "Arith32.h"
#include "MountPlace.h"
#include "Records.h"

// ---------------------------------------------------------------------------
// Calculations on a design.

// Recomputes Move, HitTakenSum, ShieldRateSum, Reaction, Attack, Defence,
// Escape and Strike from the rest of the record (its current Weight included).
int32_t CalcAkParamCore(TAkData* ak);

// Recomputes Weight from the parts, the armour and the weapon slots.
void CalcTotalWeight(TAkData* ak);

// Whether the slot's weight depends on its loaded ammunition.
bool AmmoRuleApplies(const TAkWeapon& slot);

// Weight of one slot, with the ammunition rule applied.
int32_t WeaponWeight(const TAkWeapon& slot);

// Total price of the bought parts, armour and weapons.
int32_t TotalPrice(const TAkData& ak);

// Class of the bought frame: 0 none, 1 light, 2 medium, 3 any other.
int32_t FrameClass(const TAkData& ak);

// Movement an auxiliary propulsion unit still gives when a leg is broken.
int32_t PropulsionMove(const TAkData& ak);

// Mechanic level of MCTL points: the largest L with 10 * L^4 <= |m|, signed.
int32_t CalcMctlLevel(int32_t mctl);

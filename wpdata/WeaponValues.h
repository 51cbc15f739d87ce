// The quantities that the weapon filters test and the sorts order by,
// computed from one weapon record under the shop's settings. Filters and
// sorts share them, so a weapon ranks by the value its filter tests.
//
// Record fields are signed 16-bit; sums and products are computed wide and
// saturated to 32 bits, so no weapon data, however edited, can overflow.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Cp932.h"
#include "WeaponRecord.h"
#include "WpRecords.h"

// The properties of a weapon that its attribute text gives.
struct WeaponTraits {
  bool spareMag;    // hand weapon that fires (射) and is no melee, throwing or missile weapon
  bool fend;        // melee weapon (白) that is no shield and no (Ｂ)
  bool powerSel;    // power selector (Ｐ)
  bool shield;      // 盾
  bool ammoScaled;  // explosion grows with the ammunition (Ｍ, Ｇ, Ｒ)
};
// Read from the record's own field: filters ask for every weapon, and a
// sort once per weapon for all its keys.
WeaponTraits TraitsOf(const TWpData& weapon);

// Walks the whole characters of a fixed text field as its stored text holds
// them (its bytes up to the first 0; a lead byte without its second byte
// ends the text), calling f(position, code, bytes) for each (code: the byte,
// or lead byte × 256 + second byte), and returns the text's length. Filters
// read names and attributes in place this way rather than copying them for
// every weapon.
template <class F>
size_t ForEachChar(const char* field, size_t size, F f) {
  size_t i = 0;
  while (i < size && field[i] != '\0') {
    const auto first = static_cast<unsigned char>(field[i]);
    if (cp932::IsLeadByte(first)) {
      if (i + 1 >= size || field[i + 1] == '\0') break;
      f(i, static_cast<int32_t>(first << 8 | static_cast<unsigned char>(field[i + 1])), size_t{2});
      i += 2;
    } else {
      f(i, static_cast<int32_t>(first), size_t{1});
      i += 1;
    }
  }
  return i;
}

// Byte lengths of the name (at most 30) and of the attribute text (at most 18).
int32_t NameBytes(const TWpData& weapon);
int32_t AttribBytes(const TWpData& weapon);

int32_t Saturate(int64_t value);

// The code of the first character of a text: lead byte × 256 + trail byte
// for a two-byte character, the byte × 256 for a one-byte one, 0 for an
// empty text. Names and typed bounds are read alike, so a name that starts
// with a one-byte character lies within a range that ends at that character.
int32_t FirstCharCode(const char* text);

// The six sums over the distances distLow .. distHigh (clamped to the nine
// distances a record holds), with their mode factors; `powerSel` when the
// power selector counts (PowerSelMode on and the weapon has one).
enum TDistanceSum : int32_t {
  dsDamage,
  dsHitRate,
  dsDamageTimesHit,
  dsDamageHitSum,
  dsExpectedPower,
  dsExpectedHit,
};
int32_t DistanceSum(const TWpData& weapon, const TWpSelectSettings& settings, TDistanceSum kind, int32_t distLow,
                    int32_t distHigh, bool powerSel);
// The same over the settings' own distances (DistLow .. DistHigh).
int32_t DistanceSum(const TWpData& weapon, const TWpSelectSettings& settings, TDistanceSum kind);

// Attack count: AutoAmmo under auto attack (AttackMode 2), else AttackCount.
int32_t AttackCountValue(const TWpData& weapon, const TWpSelectSettings& settings);

// Explosion value of an ammunition count: count × Explosion for an
// ammunition-scaled weapon, else Explosion.
int32_t ExplosionValue(const TWpData& weapon, const WeaponTraits& traits, int64_t ammo);

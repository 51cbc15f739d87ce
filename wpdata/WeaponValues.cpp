/*
 * Turns one weapon record and the shop's settings into the numbers that are filtered and ranked.
 * TraitsOf scans the attribute text once and yields flags; ExplosionValue takes them ready-made,
 * and the longer DistanceSum takes the power selector flag, so a caller can scan once and reuse
 * the result. Intermediate results are 64-bit and are clamped before each further multiplication.
 * Apart from a mark table filled at start-up, nothing is kept between calls.
 */
#include "WeaponValues.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "Cp932.h"

namespace {

int64_t Clamp32(int64_t v) {
  return std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

}  // namespace

int32_t Saturate(int64_t value) { return static_cast<int32_t>(Clamp32(value)); }

// The second byte is read only for a two-byte character, so a one-byte "A" (65) gives 65 * 256 =
// 16640 whatever follows it.
int32_t FirstCharCode(const char* text) {
  const auto first = static_cast<unsigned char>(text[0]);
  const auto second = cp932::CharLen(text) == 2 ? static_cast<unsigned char>(text[1]) : 0;
  return first * 256 + second;
}

int32_t NameBytes(const TWpData& weapon) { return static_cast<int32_t>(strnlen(weapon.Name, sizeof weapon.Name)); }

// strnlen stops at the field's size, so a text that fills the field without a zero is still
// measured correctly.
int32_t AttribBytes(const TWpData& weapon) {
  return static_cast<int32_t>(strnlen(weapon.Attrib, sizeof weapon.Attrib));
}

namespace {

// The attribute characters that make up the properties.
enum Mark { kShoots, kMelee, kThrown, kMissile, kRocket, kGrenade, kShield, kBeam, kPowerSel, kMarks };

// A character of one or two bytes as one number; -1 for a longer one (a
// build whose literals are not code page 932).
int32_t CharCode(const char* c, size_t n) {
  if (n == 1) return static_cast<unsigned char>(c[0]);
  if (n == 2) return static_cast<unsigned char>(c[0]) << 8 | static_cast<unsigned char>(c[1]);
  return -1;
}

// The marks by the last byte of their code, so that a character is matched
// with one look-up rather than against every mark.
struct MarkCodes {
  int32_t code[kMarks];
  uint16_t byLastByte[256] = {};  // bit m: mark m ends in this byte
  MarkCodes() {
    static const char* const kChars[kMarks] = {"射", "白", "投", "Ｍ", "Ｒ", "Ｇ", "盾", "Ｂ", "Ｐ"};
    for (int m = 0; m < kMarks; ++m) {
      code[m] = CharCode(kChars[m], std::strlen(kChars[m]));
      // A mark coded -1 gets no bit here, so it is never found in a text.
      if (code[m] >= 0) byLastByte[code[m] & 0xFF] |= static_cast<uint16_t>(1u << m);
    }
  }
  // The marks that are this character (at most one).
  uint32_t Of(int32_t c) const {
    uint32_t found = 0;
    // Marks may share a last byte, so each candidate's full code is compared; bits &= bits - 1
    // drops the lowest bit just tried.
    for (uint32_t bits = byLastByte[c & 0xFF]; bits != 0; bits &= bits - 1) {
      const int m = __builtin_ctz(bits);
      if (code[m] == c) found |= 1u << m;
    }
    return found;
  }
};
const MarkCodes kMarkCodes;

}  // namespace

WeaponTraits TraitsOf(const TWpData& weapon) {
  uint32_t has = 0;  // bit m: the text holds mark m
  ForEachChar(weapon.Attrib, sizeof weapon.Attrib, [&has](size_t, int32_t code, size_t) { has |= kMarkCodes.Of(code); });
  auto holds = [has](Mark m) { return (has >> m & 1) != 0; };
  WeaponTraits t{};
  const bool hand = weapon.MountKind[0] < wmArm;
  t.ammoScaled = holds(kMissile) || holds(kRocket) || holds(kGrenade);
  // Reads t.ammoScaled, so that must be set first.
  t.spareMag = hand && holds(kShoots) && !holds(kMelee) && !holds(kThrown) && !t.ammoScaled;
  t.fend = holds(kMelee) && !holds(kShield) && !holds(kBeam);
  t.powerSel = holds(kPowerSel);
  t.shield = holds(kShield);
  return t;
}

int32_t AttackCountValue(const TWpData& weapon, const TWpSelectSettings& settings) {
  return settings.AttackMode == 2 ? weapon.AutoAmmo : weapon.AttackCount;
}

int32_t ExplosionValue(const TWpData& weapon, const WeaponTraits& traits, int64_t ammo) {
  // Clamping ammo first keeps the product with a 16-bit field well within 64 bits.
  return traits.ammoScaled ? Saturate(Clamp32(ammo) * weapon.Explosion) : weapon.Explosion;
}

int32_t DistanceSum(const TWpData& weapon, const TWpSelectSettings& settings, TDistanceSum kind) {
  // Copies: a packed field binds no reference.
  const int32_t distLow = settings.DistLow;
  const int32_t distHigh = settings.DistHigh;
  // The attribute text is scanned only when the mode is on; any nonzero mode counts.
  const bool powerSel = settings.PowerSelMode != 0 && TraitsOf(weapon).powerSel;
  return DistanceSum(weapon, settings, kind, distLow, distHigh, powerSel);
}

int32_t DistanceSum(const TWpData& weapon, const TWpSelectSettings& settings, TDistanceSum kind, int32_t distLow,
                    int32_t distHigh, bool powerSel) {
  // A range left empty after clamping, low above high, skips the loop and gives 0.
  const int32_t low = std::max(distLow, 0);
  const int32_t high = std::min(distHigh, 8);
  const int64_t bonus = powerSel ? 2 : 0;
  int64_t n = AttackCountValue(weapon, settings);
  // Matters for dsExpectedHit, where a single attack would otherwise add 5 per distance.
  if (n <= 1) n = 0;

  int64_t sum = 0;
  for (int32_t d = low; d <= high; ++d) {
    const int64_t p = weapon.Power[d];
    const int64_t h = weapon.HitRate[d];
    const int64_t power = p > 0 ? p + bonus : p;
    switch (kind) {
      case dsDamage: sum += power; break;
      case dsHitRate: sum += h; break;
      case dsDamageTimesHit: sum += power * h; break;
      case dsDamageHitSum: sum += power + h; break;
      case dsExpectedPower:
        sum += p;
        // Only distances with power gain the extras: p = 20 with bonus 2 and n = 10 adds 20 + 2 +
        // 900 / 101 = 30, the division truncating.
        if (p > 0) sum += bonus + (n > 0 ? (10 * n * (n - 1)) / (10 * n + 1) : 0);
        break;
      case dsExpectedHit:
        sum += h;
        if (h > 0) sum += 5 * n;
        break;
    }
  }
  sum = Clamp32(sum);

  const bool damage = kind == dsDamage || kind == dsDamageTimesHit || kind == dsDamageHitSum;
  // Expected power takes Destruct but no attack factor below, since n already entered its sum; the
  // two hit sums take neither.
  if ((damage || kind == dsExpectedPower) && settings.DamageMode == 1) sum = Clamp32(sum * weapon.Destruct);
  if (damage && settings.AttackMode == 1) sum = Clamp32(sum * weapon.AttackCount);
  if (damage && settings.AttackMode == 2) sum = Clamp32(sum * weapon.AutoAmmo);
  return static_cast<int32_t>(sum);
}

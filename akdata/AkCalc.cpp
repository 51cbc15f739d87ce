#include "AkCalc.h"

#include <cmath>
#include <cstring>
#include <string>

#include "AkText.h"
#include "Cp932.h"
#include "VelaAk.h"

namespace {

bool Contains(const std::string& text, const char* what) { return cp932::Find(text.c_str(), what) >= 0; }

int32_t CountChar(const std::string& text, const char* ch) {
  size_t len = std::strlen(ch);
  int32_t count = 0;
  for (size_t i = 0; i < text.size(); i += cp932::CharLen(text.c_str() + i)) {
    if (text.compare(i, len, ch) == 0) ++count;
  }
  return count;
}

// The one floating-point rule of the system. R is rounded to a double, the
// products and sums are formed in x87 extended precision (long double is the
// 80-bit format on x86-64): with w = 4, one attack of three loaded and a
// running total of 0 the sum lies just below 2 and the weight is 1, where
// double arithmetic would round up to 2. A slot without attacks has no
// ammunition share to scale, so that term counts as 0.
long double AmmoWeight(const TAkWeapon& slot) {
  const long double w = slot.Weight;
  long double loaded = 0.0L;
  if (slot.Attacks != 0) {
    const double r = static_cast<double>(slot.LoadedAmmo) / static_cast<double>(slot.Attacks);
    loaded = (w * 0.75L) * static_cast<long double>(r);
  }
  return loaded + w * 0.25L;
}

// trunc toward zero, wrapped to 32 bits like the integer arithmetic.
int32_t TruncWrap(long double v) {
  v = std::trunc(v);
  if (!std::isfinite(v)) return 0;
  constexpr long double kTwo63 = 9223372036854775808.0L;
  if (std::fabs(v) >= kTwo63) v = std::fmod(v, 4294967296.0L);
  return Wrap32(static_cast<int64_t>(v));
}

uint32_t ISqrt(uint32_t n) {
  uint32_t r = static_cast<uint32_t>(std::sqrt(static_cast<double>(n)));
  while (static_cast<uint64_t>(r) * r > n) --r;
  while (static_cast<uint64_t>(r + 1) * (r + 1) <= n) ++r;
  return r;
}

// Sum of an array field of six integers.
int32_t Sum6(const void* field) {
  int32_t sum = 0;
  for (int32_t v : FieldValues<6>(field)) sum = Add32(sum, v);
  return sum;
}

}  // namespace

int32_t FrameClass(const TAkData& ak) {
  if (ak.FramePrice == 0) return 0;
  // Bytes 4 and 5: the third character of a name of full-width characters.
  const std::string name = FieldText(ak.FrameName);
  if (name.size() >= 6) {
    if (name.compare(4, 2, "Ｌ") == 0) return 1;
    if (name.compare(4, 2, "Ｍ") == 0) return 2;
  }
  return 3;
}

int32_t PropulsionMove(const TAkData& ak) {
  static const char* const kLegless[] = {"ジェットホヴァー", "ブースター", "バーニアスラスター", "マイノウスククラフト"};
  const std::string name = FieldText(ak.MoveName);
  for (const char* n : kLegless) {
    if (name == n) return ak.MoveAmount;
  }
  return 0;
}

int32_t CalcMctlLevel(int32_t mctl) {
  const uint32_t magnitude =
      mctl < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(mctl)) : static_cast<uint32_t>(mctl);
  const int32_t level = static_cast<int32_t>(ISqrt(ISqrt(magnitude / 10)));
  return mctl < 0 ? -level : level;
}

int32_t CalcAkParamCore(TAkData* ak) {
  const int32_t sumMax = Sum6(ak->FrameMaxDurability);
  const int32_t sumDur = Sum6(ak->FrameDurability);
  const int32_t weight = ak->Weight;

  int32_t move = 0;
  int32_t hitTaken = 0;
  int32_t shieldRate = 0;
  for (const TAkWeapon& slot : ak->WeaponSlots) {
    if (slot.Price == 0) continue;
    const std::string attrib = FieldText(slot.Attrib);
    move = Add32(move, CountChar(attrib, "推"));
    if (Contains(attrib, "盾")) {
      hitTaken = Add32(hitTaken, slot.HitTaken / 2);
      shieldRate = Add32(shieldRate, slot.HitTaken);
    } else {
      hitTaken = Add32(hitTaken, slot.HitTaken);
    }
    if (Contains(attrib, "受")) hitTaken = Add32(hitTaken, slot.HitTaken);
  }

  int32_t reaction = CalcMctlLevel(ak->Mctl);
  if (Contains(FieldText(ak->FrameName), "／ＭＣ")) reaction = Add32(reaction, 5);

  if (ak->EnginePrice > 0 && ak->FramePrice > 0) {
    // A frame whose durabilities are all 0 (a wreck returned by the game)
    // carries nothing: both quotients drop out rather than divide by zero.
    const int32_t capacity = Div32(Mul32(sumDur, ak->EnginePower), sumMax);
    reaction = Add32(reaction, Sub32(100, Div32(Mul32(weight, 100), capacity)));
    if (ak->FrameDurability[bpLeftLeg] == 0 || ak->FrameDurability[bpRightLeg] == 0) {
      move = Add32(move, PropulsionMove(*ak));
    } else {
      move = Add32(move, Add32(Add32(reaction / 20, ak->MoveAmount), 1));
    }
  }

  const std::string sensorType = FieldText(ak->SensorType);
  const int32_t bonus = (sensorType == "WC" || sensorType == "LC") ? 10 : 0;
  const int32_t quarter = reaction / 4;
  const int32_t compBonus = Mul32(3, ak->CompLevel);

  int32_t attack = bonus;
  for (int32_t v : {ak->SensorAttack, ak->DiskAttack, ak->MoveAttack, quarter, compBonus, ak->PilotAttackMod}) {
    attack = Add32(attack, v);
  }
  int32_t defence = ak->FrameEvasion;
  for (int32_t v : {ak->DiskEvasion, ak->SensorEvasion, ak->MoveEvasion, quarter, compBonus, ak->PilotDefenceMod}) {
    defence = Add32(defence, v);
  }

  ak->Move = move;
  ak->HitTakenSum = hitTaken;
  ak->ShieldRateSum = shieldRate;
  ak->Reaction = reaction;
  ak->Attack = attack;
  ak->Defence = defence;
  ak->Escape = Add32(ak->EscRate, ak->PilotEscapeMod);

  const int32_t frameClass = FrameClass(*ak);
  const int32_t punchPower = Add32(ak->EnginePower / 200, frameClass);
  for (int k = 0; k < 4; ++k) {
    const bool kick = k >= 2;
    ak->Strike[k][0] = Add32(reaction / 2, kick ? 30 : 40);
    ak->Strike[k][1] = kick ? Add32(punchPower, 1) : punchPower;
    ak->Strike[k][2] = frameClass;
  }
  return 0;
}

bool AmmoRuleApplies(const TAkWeapon& slot) {
  const std::string attrib = FieldText(slot.Attrib);
  return cp932::ContainsAnyChar(attrib.c_str(), "ＭＲＧ") || (Contains(attrib, "白") && Contains(attrib, "投"));
}

int32_t WeaponWeight(const TAkWeapon& slot) {
  return AmmoRuleApplies(slot) ? TruncWrap(AmmoWeight(slot)) : slot.Weight;
}

void CalcTotalWeight(TAkData* ak) {
  int32_t weight = 0;
  for (int32_t w : {ak->FrameWeight, ak->CompWeight, ak->EngineWeight, ak->SensorWeight, ak->MoveWeight,
                    ak->EscWeight, ak->TurboWeight}) {
    weight = Add32(weight, w);
  }
  weight = Add32(weight, Mul32(Sum6(ak->ArmorPlates), ak->ArmorUnitWeight));
  for (const TAkWeapon& slot : ak->WeaponSlots) {
    // The running total joins the extended-precision sum, as the game adds it.
    weight = AmmoRuleApplies(slot) ? TruncWrap(AmmoWeight(slot) + static_cast<long double>(weight))
                                   : Add32(weight, slot.Weight);
  }
  ak->Weight = weight;
}

int32_t TotalPrice(const TAkData& ak) {
  int32_t price = 0;
  for (int32_t p : {ak.FramePrice, ak.CompPrice, ak.DiskPrice, ak.EnginePrice, ak.SensorPrice, ak.MovePrice,
                    ak.EscPrice, ak.TurboPrice}) {
    price = Add32(price, p);
  }
  for (int i = 0; i < 6; ++i) {
    price = Add32(price, Add32(Mul32(ak.ArmorPlates[i], ak.ArmorUnitPrice), ak.WeaponSlots[i].Price));
  }
  return price;
}

// ---------------------------------------------------------------------------
// Exports

int32_t CalcAkParam(TAkData* ak) { return CalcAkParamCore(ak); }

int32_t CalkAkPrice(TAkData* ak) { return TotalPrice(*ak); }

int32_t CalcWpWeight(TAkWeapon* slot) { return WeaponWeight(*slot); }

int32_t GetMctl2Dex(int32_t mctl) { return CalcMctlLevel(mctl); }

int32_t CalcHakuhei(const char* attrib, int32_t reaction) {
  const std::string text = attrib;
  if (Contains(text, "白") && cp932::ContainsAnyChar(text.c_str(), "切突剣叩打投") &&
      !cp932::ContainsAnyChar(text.c_str(), "ＢＥＧ") && reaction >= 50) {
    return reaction / 50;
  }
  return 0;
}

int32_t CalcWpRespMove(TAkData* ak, int32_t* reactions, int32_t* movements) {
  const int32_t weight0 = ak->Weight;
  int32_t noted[6];
  int32_t n = 1;
  // Each entry spends one more weapon's ammunition on top of the previous.
  for (int i = 0; i < 6; ++i) {
    TAkWeapon& slot = ak->WeaponSlots[i];
    noted[i] = 0;
    if (slot.Name[0] == '\0') continue;
    noted[i] = slot.LoadedAmmo;
    const int32_t full = slot.Weight;
    slot.LoadedAmmo = 0;
    const int32_t empty = WeaponWeight(slot);
    if (empty != full) {
      ak->Weight = Add32(Sub32(ak->Weight, full), empty);
      CalcAkParamCore(ak);
      reactions[n] = ak->Reaction;
      movements[n] = ak->Move;
      ++n;
    }
  }
  for (int i = 0; i < 6; ++i) ak->WeaponSlots[i].LoadedAmmo = noted[i];
  ak->Weight = weight0;
  CalcAkParamCore(ak);
  reactions[0] = ak->Reaction;
  movements[0] = ak->Move;
  return n;
}

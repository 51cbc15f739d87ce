// The 26 weapon sorts of the shop: each orders the current list by the value
// that the filter of the same quantity tests, in the direction of
// SortAscending; the multi-key sort compares by up to five keys in turn.
//
// Comparators compare values, never subtract them, so no value can overflow
// into the wrong sign, and each is a strict weak order.

#include <algorithm>

#include "Collation.h"
#include "LoaderState.h"
#include "SelectState.h"
#include "VelaWp.h"
#include "WeaponValues.h"
#include "WpPrompter.h"
#include "WpSteps.h"

namespace {

// A sort has room for one value: a mode counts as on for any value but 0.
bool On(int32_t mode) { return mode != 0; }

int32_t PriceKey(const TWpData& w, const TWpSelectSettings& s) {
  return On(s.SpareMagMode) && TraitsOf(w).spareMag ? SpareMagPrice(w) : w.Price;
}

int32_t WeightKey(const TWpData& w, const TWpSelectSettings& s) {
  return On(s.SpareMagMode) && TraitsOf(w).spareMag ? SpareMagWeight(w) : w.Weight;
}

int32_t AttackCountKey(const TWpData& w, const TWpSelectSettings& s) { return AttackCountValue(w, s); }

int64_t AmmoKey(const TWpData& w, const TWpSelectSettings& s, const WeaponTraits& t) {
  int64_t a = w.TotalAmmo;
  if (On(s.PowerSelMode) && t.powerSel) a = 2 * a / 3;
  if (On(s.SpareMagMode) && t.spareMag) a = 2 * a;
  return a;
}

int32_t TotalAmmoKey(const TWpData& w, const TWpSelectSettings& s) {
  return Saturate(AmmoKey(w, s, TraitsOf(w)));
}

int32_t ExplosionKey(const TWpData& w, const TWpSelectSettings& s) {
  const WeaponTraits t = TraitsOf(w);
  return ExplosionValue(w, t, AmmoKey(w, s, t));
}

int32_t DefenceRateKey(const TWpData& w, const TWpSelectSettings&) { return TraitsOf(w).shield ? w.HitTaken : 0; }

int32_t HitTakenKey(const TWpData& w, const TWpSelectSettings& s) {
  const WeaponTraits t = TraitsOf(w);
  if (t.shield) return w.HitTaken / 2;
  return On(s.FendMode) && t.fend ? 2 * w.HitTaken : w.HitTaken;
}

int32_t DefenceAndHitTakenKey(const TWpData& w, const TWpSelectSettings& s) {
  return TraitsOf(w).shield ? w.HitTaken : HitTakenKey(w, s);
}

int32_t NameLengthKey(const TWpData& w, const TWpSelectSettings&) { return NameBytes(w); }
int32_t AttribLengthKey(const TWpData& w, const TWpSelectSettings&) { return AttribBytes(w); }

template <int16_t TWpData::*Field>
int32_t FieldKey(const TWpData& w, const TWpSelectSettings&) {
  return w.*Field;
}

template <TDistanceSum Kind>
int32_t DistanceKey(const TWpData& w, const TWpSelectSettings& s) {
  return DistanceSum(w, s, Kind);
}

using KeyFunction = int32_t (*)(const TWpData&, const TWpSelectSettings&);

// Comparators see only indices of loaded weapons (SortCurrentList sees to it).
template <KeyFunction Key>
int32_t CompareBy(int32_t a, int32_t b) {
  const TWpSelectSettings& s = *WpSettingsRef;
  const int32_t ka = Key(*WpTableRef[a], s);
  const int32_t kb = Key(*WpTableRef[b], s);
  const int32_t order = (ka > kb) - (ka < kb);
  return s.SortAscending != 0 ? order : -order;
}

int32_t CompareNames(int32_t a, int32_t b) {
  const TWpData& wa = *WpTableRef[a];
  const TWpData& wb = *WpTableRef[b];
  if (WpSettingsRef->SortAscending != 0) return cp932::CollateN(wa.Name, sizeof wa.Name, wb.Name, sizeof wb.Name);
  return cp932::CollateN(wb.Name, sizeof wb.Name, wa.Name, sizeof wa.Name);
}

int32_t CompareMultiKey(int32_t a, int32_t b);

struct SortCommand {
  TWpComparator compare;
  bool askDistance;
};

const SortCommand kSorts[wsCount] = {
    {CompareNames, false},
    {CompareBy<PriceKey>, false},
    {CompareBy<WeightKey>, false},
    {CompareBy<FieldKey<&TWpData::No>>, false},
    {CompareBy<DistanceKey<dsDamage>>, true},
    {CompareBy<DistanceKey<dsHitRate>>, true},
    {CompareBy<FieldKey<&TWpData::Destruct>>, false},
    {CompareBy<AttackCountKey>, false},
    {CompareBy<TotalAmmoKey>, false},
    {CompareBy<DefenceRateKey>, false},
    {CompareBy<HitTakenKey>, false},
    {CompareBy<FieldKey<&TWpData::Armor>>, false},
    {CompareBy<ExplosionKey>, false},
    {CompareBy<FieldKey<&TWpData::AttackDown>>, false},
    {CompareBy<FieldKey<&TWpData::EvasionDown>>, false},
    {CompareBy<FieldKey<&TWpData::MoveDown>>, false},
    {CompareBy<FieldKey<&TWpData::ComputerDown>>, false},
    {CompareBy<FieldKey<&TWpData::SensorDown>>, false},
    {CompareBy<NameLengthKey>, false},
    {CompareBy<DistanceKey<dsDamageTimesHit>>, true},
    {CompareBy<DistanceKey<dsDamageHitSum>>, true},
    {CompareBy<DistanceKey<dsExpectedPower>>, true},
    {CompareBy<DistanceKey<dsExpectedHit>>, true},
    {CompareMultiKey, false},
    {CompareBy<AttribLengthKey>, false},
    {CompareBy<DefenceAndHitTakenKey>, false},
};

// The stored keys in order, each with its own distances (left in the
// settings, as the distance keys read them there). A key that names no sort,
// or the multi-key sort itself, is passed over.
int32_t CompareMultiKey(int32_t a, int32_t b) {
  TWpSelectSettings& s = *WpSettingsRef;
  const int32_t stored = s.MultiSortCount;  // copied: a packed field binds no reference
  const int32_t count = std::clamp(stored, 0, 5);
  for (int32_t i = 0; i < count; ++i) {
    const TWpMultiSortKey key = s.MultiSortKeys[i];
    if (key.SortTag < 0 || key.SortTag >= wsCount || key.SortTag == wsMultiKey) continue;
    s.DistLow = key.DistLow;
    s.DistHigh = key.DistHigh;
    const int32_t order = kSorts[key.SortTag].compare(a, b);
    if (order != 0) return order;
  }
  return 0;
}

}  // namespace

VELA_WP_API int32_t SortWpData(int32_t tag, TWpSelectBuffer* buffer) {
  // An unknown code, or a buffer that InitWeaponBuffer has not set up,
  // changes nothing.
  if (tag < 0 || tag >= wsCount || !SelectionReady(buffer)) return 1;
  const SortCommand& command = kSorts[tag];
  if (command.askDistance && AskDistance() != kDialogOk) return 1;
  WpComparator = command.compare;
  SortCurrentList(buffer);
  return 0;
}

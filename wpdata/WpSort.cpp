// The 26 weapon sorts of the shop: each orders the current list by the value
// that the filter of the same quantity tests, in the direction of
// SortAscending; the multi-key sort compares by up to five keys in turn.
//
// Each weapon's keys are computed once per sort, names as ranks in the
// collation's order, and compared as values (never subtracted, so no value
// can overflow into the wrong sign); the list is sorted stably, so weapons
// with equal keys keep their order.

#include <algorithm>
#include <cstring>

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

// A weapon's traits, found when a key first asks and kept for its other
// keys: at most once per weapon and sort, and not at all for keys that do
// not read them.
class WeaponTraitsOnce {
 public:
  explicit WeaponTraitsOnce(const TWpData& weapon) : weapon_(weapon) {}
  const WeaponTraits& operator()() {
    if (!known_) {
      traits_ = TraitsOf(weapon_);
      known_ = true;
    }
    return traits_;
  }

 private:
  const TWpData& weapon_;
  WeaponTraits traits_{};
  bool known_ = false;
};

// What a key reads besides the record: the settings, the weapon's traits
// and the key's distances.
struct KeyInputs {
  const TWpSelectSettings& settings;
  WeaponTraitsOnce& traits;
  int32_t distLow;
  int32_t distHigh;
};

using KeyFunction = int32_t (*)(const TWpData&, const KeyInputs&);

int32_t PriceKey(const TWpData& w, const KeyInputs& in) {
  return On(in.settings.SpareMagMode) && in.traits().spareMag ? SpareMagPrice(w) : w.Price;
}

int32_t WeightKey(const TWpData& w, const KeyInputs& in) {
  return On(in.settings.SpareMagMode) && in.traits().spareMag ? SpareMagWeight(w) : w.Weight;
}

int32_t AttackCountKey(const TWpData& w, const KeyInputs& in) { return AttackCountValue(w, in.settings); }

int64_t AmmoKey(const TWpData& w, const KeyInputs& in) {
  int64_t a = w.TotalAmmo;
  if (On(in.settings.PowerSelMode) && in.traits().powerSel) a = 2 * a / 3;
  if (On(in.settings.SpareMagMode) && in.traits().spareMag) a = 2 * a;
  return a;
}

int32_t TotalAmmoKey(const TWpData& w, const KeyInputs& in) { return Saturate(AmmoKey(w, in)); }

int32_t ExplosionKey(const TWpData& w, const KeyInputs& in) { return ExplosionValue(w, in.traits(), AmmoKey(w, in)); }

int32_t DefenceRateKey(const TWpData& w, const KeyInputs& in) { return in.traits().shield ? w.HitTaken : 0; }

int32_t HitTakenKey(const TWpData& w, const KeyInputs& in) {
  if (in.traits().shield) return w.HitTaken / 2;
  return On(in.settings.FendMode) && in.traits().fend ? 2 * w.HitTaken : w.HitTaken;
}

int32_t DefenceAndHitTakenKey(const TWpData& w, const KeyInputs& in) {
  return in.traits().shield ? w.HitTaken : HitTakenKey(w, in);
}

int32_t NameLengthKey(const TWpData& w, const KeyInputs&) { return NameBytes(w); }
int32_t AttribLengthKey(const TWpData& w, const KeyInputs&) { return AttribBytes(w); }

template <int16_t TWpData::*Field>
int32_t FieldKey(const TWpData& w, const KeyInputs&) {
  return w.*Field;
}

template <TDistanceSum Kind>
int32_t DistanceKey(const TWpData& w, const KeyInputs& in) {
  return DistanceSum(w, in.settings, Kind, in.distLow, in.distHigh, On(in.settings.PowerSelMode) && in.traits().powerSel);
}

// The name is ranked in the collation's order of the names being sorted
// (NameRanks); the multi-key sort compares the keys of its stored codes.
enum class KeyKind { Value, Name, Multi };

struct SortCommand {
  KeyKind kind;
  KeyFunction key;  // for a value
  bool askDistance;
};

const SortCommand kSorts[wsCount] = {
    {KeyKind::Name, nullptr, false},
    {KeyKind::Value, PriceKey, false},
    {KeyKind::Value, WeightKey, false},
    {KeyKind::Value, FieldKey<&TWpData::No>, false},
    {KeyKind::Value, DistanceKey<dsDamage>, true},
    {KeyKind::Value, DistanceKey<dsHitRate>, true},
    {KeyKind::Value, FieldKey<&TWpData::Destruct>, false},
    {KeyKind::Value, AttackCountKey, false},
    {KeyKind::Value, TotalAmmoKey, false},
    {KeyKind::Value, DefenceRateKey, false},
    {KeyKind::Value, HitTakenKey, false},
    {KeyKind::Value, FieldKey<&TWpData::Armor>, false},
    {KeyKind::Value, ExplosionKey, false},
    {KeyKind::Value, FieldKey<&TWpData::AttackDown>, false},
    {KeyKind::Value, FieldKey<&TWpData::EvasionDown>, false},
    {KeyKind::Value, FieldKey<&TWpData::MoveDown>, false},
    {KeyKind::Value, FieldKey<&TWpData::ComputerDown>, false},
    {KeyKind::Value, FieldKey<&TWpData::SensorDown>, false},
    {KeyKind::Value, NameLengthKey, false},
    {KeyKind::Value, DistanceKey<dsDamageTimesHit>, true},
    {KeyKind::Value, DistanceKey<dsDamageHitSum>, true},
    {KeyKind::Value, DistanceKey<dsExpectedPower>, true},
    {KeyKind::Value, DistanceKey<dsExpectedHit>, true},
    {KeyKind::Multi, nullptr, false},
    {KeyKind::Value, AttribLengthKey, false},
    {KeyKind::Value, DefenceAndHitTakenKey, false},
};

// ---------------------------------------------------------------------------
// The keys of the sort under way. Each weapon's keys are computed once,
// before the sort, and the comparator compares them: a comparison costs two
// reads a level, whatever the key. The library runs on one thread, one sort
// at a time.

constexpr int32_t kMaxLevels = 5;

struct Level {
  int32_t tag;
  int32_t distLow;
  int32_t distHigh;
};

struct SortKeys {
  Level levels[kMaxLevels];
  int32_t levelCount = 0;
  bool ascending = true;
  int32_t value[kMaxWeapons][kMaxLevels];
};
SortKeys Keys;

int32_t CompareKeys(int32_t a, int32_t b) {
  const int32_t* ka = Keys.value[a];
  const int32_t* kb = Keys.value[b];
  for (int32_t l = 0; l < Keys.levelCount; ++l) {
    if (ka[l] != kb[l]) return (ka[l] < kb[l]) == Keys.ascending ? -1 : 1;
  }
  return 0;
}

// The levels of a sort: its own key over the settings' distances, or the
// stored multi-sort keys in order, each with its own distances. A stored key
// that names no sort, or the multi-key sort itself, is passed over.
void SetLevels(int32_t tag, const TWpSelectSettings& s) {
  Keys.ascending = s.SortAscending != 0;
  Keys.levelCount = 0;
  if (kSorts[tag].kind != KeyKind::Multi) {
    Keys.levels[Keys.levelCount++] = Level{tag, s.DistLow, s.DistHigh};
    return;
  }
  const int32_t stored = s.MultiSortCount;  // copied: a packed field binds no reference
  const int32_t count = std::clamp(stored, 0, kMaxLevels);
  for (int32_t i = 0; i < count; ++i) {
    const TWpMultiSortKey key = s.MultiSortKeys[i];
    if (key.SortTag < 0 || key.SortTag >= wsCount || kSorts[key.SortTag].kind == KeyKind::Multi) continue;
    Keys.levels[Keys.levelCount++] = Level{key.SortTag, key.DistLow, key.DistHigh};
  }
}

// Collation keys of the names being sorted, by weapon index.
constexpr size_t kNameKeySize = cp932::CollationKeySize(sizeof(TWpData::Name));
struct NameKey {
  unsigned char bytes[kNameKeySize];
  size_t length;
};
NameKey NameKeys[kMaxWeapons];

bool NameKeyLess(int16_t a, int16_t b) {
  const NameKey& ka = NameKeys[a];
  const NameKey& kb = NameKeys[b];
  // No key is the beginning of another: the common bytes decide.
  return std::memcmp(ka.bytes, kb.bytes, std::min(ka.length, kb.length)) < 0;
}

// The weapons being sorted: each loaded weapon of the current list once.
struct SortedWeapons {
  int16_t index[kMaxWeapons];
  const TWpData* record[kMaxWeapons];
  int32_t count = 0;
};

// Ranks the names of the weapons in the collation's order into level
// `level`: equal names share a rank.
void NameRanks(const SortedWeapons& weapons, int32_t level) {
  const int32_t count = weapons.count;
  int16_t byName[kMaxWeapons];
  for (int32_t i = 0; i < count; ++i) {
    const TWpData& w = *weapons.record[i];
    NameKey& key = NameKeys[weapons.index[i]];
    key.length = cp932::CollationKey(w.Name, sizeof w.Name, key.bytes);
    byName[i] = weapons.index[i];
  }
  std::sort(byName, byName + count, NameKeyLess);
  int32_t rank = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0 && NameKeyLess(byName[i - 1], byName[i])) ++rank;
    Keys.value[byName[i]][level] = rank;
  }
}

// Computes every level's key of each loaded weapon of the current list.
void ComputeKeys(const TWpSelectBuffer* buffer, const TWpSelectSettings& s) {
  SortedWeapons weapons;
  bool seen[kMaxWeapons] = {};
  const int32_t length = ListLength(buffer, buffer->Cur);
  for (int32_t i = 0; i < length; ++i) {
    const int16_t index = buffer->List[buffer->Cur][i];
    const TWpData* record = WeaponRecord(buffer, index);
    if (record == nullptr || seen[index]) continue;
    seen[index] = true;
    weapons.index[weapons.count] = index;
    weapons.record[weapons.count++] = record;
  }
  for (int32_t i = 0; i < weapons.count; ++i) {
    const TWpData& w = *weapons.record[i];
    int32_t* keys = Keys.value[weapons.index[i]];
    WeaponTraitsOnce traits(w);
    for (int32_t l = 0; l < Keys.levelCount; ++l) {
      const Level& level = Keys.levels[l];
      const SortCommand& command = kSorts[level.tag];
      if (command.kind == KeyKind::Value) keys[l] = command.key(w, KeyInputs{s, traits, level.distLow, level.distHigh});
    }
  }
  // Names are ranked once, however many levels compare them.
  int32_t ranked = -1;
  for (int32_t l = 0; l < Keys.levelCount; ++l) {
    if (kSorts[Keys.levels[l].tag].kind != KeyKind::Name) continue;
    if (ranked < 0) {
      NameRanks(weapons, l);
      ranked = l;
    } else {
      for (int32_t i = 0; i < weapons.count; ++i) Keys.value[weapons.index[i]][l] = Keys.value[weapons.index[i]][ranked];
    }
  }
}

}  // namespace

VELA_WP_API int32_t SortWpData(int32_t tag, TWpSelectBuffer* buffer) {
  // An unknown code, or a buffer that InitWeaponBuffer has not set up,
  // changes nothing.
  if (tag < 0 || tag >= wsCount || !SelectionReady(buffer)) return 1;
  if (kSorts[tag].askDistance && AskDistance() != kDialogOk) return 1;
  TWpSelectSettings& settings = *WpSettingsRef;
  SetLevels(tag, settings);
  ComputeKeys(buffer, settings);
  WpComparator = CompareKeys;
  SortCurrentList(buffer);
  // The multi-key sort ends with the distances of the last key it compares
  // by, as if each comparison had set its keys' distances in turn.
  if (kSorts[tag].kind == KeyKind::Multi && Keys.levelCount > 0) {
    settings.DistLow = Keys.levels[Keys.levelCount - 1].distLow;
    settings.DistHigh = Keys.levels[Keys.levelCount - 1].distHigh;
  }
  return 0;
}

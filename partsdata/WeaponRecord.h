// What both libraries read from one loaded weapon record and say about it:
// the lookup of a loaded weapon, its catalogue name and attribute text, the
// mount-kind and coating texts, the price and weight with a spare magazine,
// and the detail text of one weapon. vela_ak shows the detail in the design
// check, vela_wp in the weapon shop; both carry the loader, so this lies in
// partsdata/ and each library has its own copy (hidden, not exported).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "PartsRecords.h"
#include "TextBuilder.h"

// Weapons a table may be indexed with: the loaded count, never more than a
// table holds.
int32_t LoadedWeaponCount();

// The record of weapon number `no` (1-based) in `table`, or null when the
// number lies outside the loaded weapons or the entry is empty.
const TWpData* LoadedWeapon(TWpData* const* table, int64_t no);

// A weapon name as a zero-terminated text: at most the 30 bytes of a record's
// name, ending on a whole character.
constexpr size_t kNameTextSize = 31;
typedef char TWpNameText[kNameTextSize];

// The catalogue name of a record: its entry in the weapon-name table, or the
// record's own name when no name table covers it.
void CatalogWeaponName(const TWpData& rec, TWpNameText& name);
std::string CatalogWeaponName(const TWpData& rec);

// The attribute text shown and tested: the first 18 bytes of an attribute
// field (of a record or of a design's slot), ending on a whole character.
constexpr size_t kAttribTextSize = 19;
typedef char TWpAttribText[kAttribTextSize];
void AttribText(const char* field, size_t fieldSize, TWpAttribText& text);
std::string AttribText(const char* field, size_t fieldSize);

// Name of a record's mount kind: 0 "片手専用", 1 "両／片手", 2 "両手専用",
// 3 "腕", 4 "肩"; the weapon file's own mark "無" for a weapon that cannot be
// mounted (99); an empty text for anything else. Inline, as the mount-kind
// and coating texts, so that the editor (which links no library code) shows
// the same names.
inline const char* const kMountKindNames[wmShoulder + 1] = {"片手専用", "両／片手", "両手専用", "腕", "肩"};
inline const char* MountKindName(int32_t code) {
  if (code >= wmOneHand && code <= wmShoulder) return kMountKindNames[code];
  return code == wmNone ? "無" : "";
}

// Anti-beam coating: 0 "無", 1 "有", an empty text for any other value (no
// coating value; the design check shows a slot's as it is).
inline const char* CoatingText(int32_t coat) { return coat == 0 ? "無" : coat == 1 ? "有" : ""; }

// Price and weight of a weapon bought with its spare magazine (the "＋" of a
// design's slot, a spare-magazine capable weapon in the shop): half the price
// again (truncated), twice the weight.
int32_t SpareMagPrice(const TWpData& weapon);
int32_t SpareMagWeight(const TWpData& weapon);

// Everything the detail text of one weapon shows, from a record or from a
// design's slot. The counts of the second piece are the caller's: the design
// check shows the counts under the options bought, the shop the record's own.
struct WeaponDetail {
  int32_t no = 0;
  std::string name;
  int32_t price = 0;
  int32_t weight = 0;
  std::string place;
  std::string attrib;  // as AttribText gives it
  int32_t destruct = 0;
  int32_t counts[3] = {};  // see TWeaponCountLabels
  int32_t hitTaken = 0;    // the whole rate: a shield shows half as hit-taken, the whole as defence
  int32_t attackDown = 0;
  int32_t sensorDown = 0;
  int32_t armor = 0;
  int32_t moveDown = 0;
  int32_t computerDown = 0;
  int32_t explosion = 0;         // per round
  int32_t explosionRounds = 0;   // rounds an ammunition-scaled weapon explodes with
  int32_t evasionDown = 0;
  int32_t beamCoat = 0;
  int32_t hitRate[9] = {};
  int32_t power[9] = {};

  // The values a record and a slot carry under the same names.
  template <class Weapon>
  void CopyCommon(const Weapon& w) {
    no = w.No;
    price = w.Price;
    weight = w.Weight;
    destruct = w.Destruct;
    hitTaken = w.HitTaken;
    attackDown = w.AttackDown;
    sensorDown = w.SensorDown;
    armor = w.Armor;
    moveDown = w.MoveDown;
    computerDown = w.ComputerDown;
    explosion = w.Explosion;
    evasionDown = w.EvasionDown;
    beamCoat = w.BeamCoat;
    for (int i = 0; i < 9; ++i) {
      hitRate[i] = w.HitRate[i];
      power[i] = w.Power[i];
    }
  }
};

// The labels of the second piece. The two texts agree but for this line:
// the design check names the counts under the options bought (total rounds,
// attacks, rounds an attack), the weapon shop the record's own (total
// ammunition, normal attacks, rounds under automatic fire).
enum class TWeaponCountLabels { Bought, Record };

// Appends the detail text of one weapon: name, price and weight; mount place,
// attribute and destructive power; the counts, hit-taken and lowering rates;
// armour, explosion and coating; a shield's defence; the nine distances with
// hit rate and power. The weapon shop follows it with the comment.
void AppendWeaponDetail(TextBuilder& out, const WeaponDetail& v, TWeaponCountLabels labels);

/*
 * Checks one weapon slot of a design against its catalogue record and appends the outcome to a
 * report. CheckWeapon looks the record up by the slot's number, reads the bought options from the
 * end of the slot's name, compares the values and then checks the mount place. The result is 0 for
 * agreement or an empty slot, otherwise a code from 1 to 17. The occupancy array carries the
 * places taken from one call to the next, so the slots of one design must share it.
 */
#include <string>

#include "AkCalc.h"
#include "AkText.h"
#include "Cp932.h"
#include "DesignCheck.h"
#include "WpDetail.h"

namespace {

bool Has(const std::string& text, const char* what) { return cp932::Find(text.c_str(), what) >= 0; }

// The slot's attribute text begins with the record's; a "Ｘ" in the record's
// stands for whatever character the slot holds there.
bool AttribAgrees(const TWpData& rec, const TAkWeapon& slot) {
  std::string pattern = AttribText(rec.Attrib, sizeof rec.Attrib);
  const int32_t x = cp932::Find(pattern.c_str(), "Ｘ");
  if (x >= 0) {
    // A full-width character is two bytes, so both are copied. If the slot's text ends right here,
    // the copied null shortens the pattern to the part before it.
    pattern[x] = slot.Attrib[x];
    pattern[x + 1] = slot.Attrib[x + 1];
    pattern.resize(strnlen(pattern.c_str(), pattern.size()));
  }
  return FieldText(slot.Attrib).compare(0, pattern.size(), pattern) == 0;
}

// Power-up adds 2 wherever the weapon can hit at all.
bool RangesAgree(const TWpData& rec, const TAkWeapon& slot, bool powerUp) {
  for (int i = 0; i < 9; ++i) {
    // With power-up, a record power of 5 must appear as 7 where the hit rate is 3, but stay 5
    // where it is 0.
    const int32_t bonus = powerUp && slot.HitRate[i] >= 1 ? 2 : 0;
    if (slot.HitRate[i] != rec.HitRate[i] || slot.Power[i] != rec.Power[i] + bonus) return false;
  }
  return true;
}

// 17 when the place is taken, 16 when the mount text does not suit the
// weapon's mount kind (it wins over 17), else `code` unchanged.
int32_t CheckMount(const std::string& mount, int32_t kind, TMountOccupancy& occupancy, int32_t code) {
  const int32_t place = MountCode(mount.c_str());
  bool fits;
  if (place == mpBothHands) {
    // A two-handed weapon takes both hand entries, so a later one-handed weapon in either hand
    // gets 17.
    if (occupancy[mpRightHand] != 0 || occupancy[mpLeftHand] != 0) code = 17;
    occupancy[mpRightHand] = occupancy[mpLeftHand] = 1;
    fits = Has(mount, "両") && (kind == wmOneOrTwoHands || kind == wmTwoHands);
  } else {
    if (occupancy[place] != 0) code = 17;
    occupancy[place] = 1;
    // These tests rely on the order of TMountPlace: hands 0 and 1, arms 2 and 3, shoulders 4 and
    // 5.
    if (place <= mpLeftHand) {
      fits = kind == wmOneHand || kind == wmOneOrTwoHands;
    } else if (place <= mpLeftArm) {
      fits = kind == wmArm;
    } else {
      fits = kind == wmShoulder;
    }
  }
  return fits ? code : 16;
}

}  // namespace

int32_t CheckWeapon(const TAkWeapon& slot, TextBuilder& out, TWpData* const* table, TMountOccupancy& occupancy) {
  if (slot.Price == 0) return 0;
  const std::string name = FieldText(slot.Name);
  out.Append("武装　　　　　　　：").Appendf("%-30s", name.c_str());
  const TWpData* rec = LoadedWeapon(table, slot.No);
  if (rec == nullptr) {
    out.Append("\r\n＊＊＊ カタログにない武装です ＊＊＊\r\n\r\n");
    return 1;
  }

  // The options bought follow the catalogue name as marks.
  const std::string catalogName = CatalogWeaponName(*rec);
  const std::string tail = name.size() > catalogName.size() ? name.substr(catalogName.size()) : std::string();
  const WpOptions options{Has(tail, "Ａ"), Has(tail, "Ｐ"), Has(tail, "＋")};
  const int32_t weight = options.plus ? SpareMagWeight(*rec) : rec->Weight;
  const int32_t price = options.plus ? SpareMagPrice(*rec) : rec->Price;

  // Every comparison runs; the last one that fails names the fault.
  const bool agrees[] = {
      name.compare(0, catalogName.size(), catalogName) == 0,
      AttribAgrees(*rec, slot),
      RangesAgree(*rec, slot, options.powerUp),
      slot.Destruct == rec->Destruct,
      slot.AttackDown == rec->AttackDown,
      slot.EvasionDown == rec->EvasionDown,
      slot.MoveDown == rec->MoveDown,
      slot.ComputerDown == rec->ComputerDown,
      slot.SensorDown == rec->SensorDown,
      slot.Armor == rec->Armor,
      slot.Explosion == rec->Explosion,
      slot.HitTaken == rec->HitTaken,
      slot.BeamCoat == rec->BeamCoat,
      slot.Weight == weight,
      slot.Price == price,
  };
  int32_t code = 0;
  for (int32_t i = 0; i < static_cast<int32_t>(sizeof agrees / sizeof agrees[0]); ++i) {
    // The position in the list is the code: 1 for the name, 15 for the price. A further comparison
    // would run into 16, which CheckMount uses.
    if (!agrees[i]) code = i + 1;
  }
  // Runs even after a failed comparison, since it also marks the place as taken for later slots.
  code = CheckMount(FieldText(slot.Mount), rec->MountKind[0], occupancy, code);

  if (code == 0) {
    out.Append(" ＯＫ\r\n");
    return 0;
  }
  out.Append("\r\n＊＊＊ パラメータがカタログと異なります ＊＊＊\r\nカタログ：\r\n");
  AppendRecordDetail(out, *rec, options);
  out.Append("\r\nデータ：\r\n");
  AppendSlotDetail(out, slot);
  if (code == 16) out.Append("\r\n武装の装備位置を示す文字列が不正です。\r\n");
  if (code == 17) out.Append("\r\n武装の装備位置が重複しています。\r\n");
  return code;
}

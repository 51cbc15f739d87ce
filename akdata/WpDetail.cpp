/*
 * Turns one weapon, given as a catalogue record or as a design slot, into its detail text. Both
 * paths fill a WeaponDetail and pass it to AppendWeaponDetail with the same count labels, so the
 * two texts can be compared. The exported calls write into a caller's buffer of kDetailTextSize
 * bytes and return 0 even when there is no weapon to describe.
 */
#include "WpDetail.h"

#include "AkCalc.h"
#include "AkText.h"
#include "VelaAk.h"

namespace {

// Only the low byte decides, so 0x100 counts as off.
bool OptionSet(int32_t flag) { return (flag & 0xFF) != 0; }

}  // namespace

void AppendRecordDetail(TextBuilder& out, const TWpData& rec, const WpOptions& options) {
  WeaponDetail v;
  v.CopyCommon(rec);
  v.name = CatalogWeaponName(rec);
  v.place = MountKindName(rec.MountKind[0]);
  v.attrib = AttribText(rec.Attrib, sizeof rec.Attrib);
  const int32_t shots = options.autoFire ? rec.AutoAmmo : rec.AttackCount;
  int32_t attacks = Div32(rec.TotalAmmo, shots);
  // Each division truncates, so the order matters: 20 rounds at 3 shots give 6 attacks, 4 with
  // powerUp, then 8 with plus.
  if (options.powerUp) attacks = Div32(Mul32(attacks, 2), 3);
  if (options.plus) attacks = Mul32(attacks, 2);
  // Rebuilt from whole attacks, so rounds left over from the division are not counted here.
  v.counts[0] = Mul32(attacks, shots);
  v.counts[1] = attacks;
  v.counts[2] = shots;
  v.explosionRounds = rec.TotalAmmo;
  if (options.powerUp) {
    for (int32_t& p : v.power) p += 2;
  }
  AppendWeaponDetail(out, v, TWeaponCountLabels::Bought);
}

void AppendSlotDetail(TextBuilder& out, const TAkWeapon& slot) {
  WeaponDetail v;
  v.CopyCommon(slot);
  v.name = FieldText(slot.Name);
  v.place = FieldText(slot.Mount);
  v.attrib = AttribText(slot.Attrib, sizeof slot.Attrib);
  v.counts[0] = Mul32(slot.LoadedAmmo, slot.RoundsPerAttack);
  v.counts[1] = slot.Attacks;
  v.counts[2] = slot.RoundsPerAttack;
  v.explosionRounds = slot.LoadedAmmo;
  AppendWeaponDetail(out, v, TWeaponCountLabels::Bought);
}

int32_t MakeWpDetail1(char* text, TWpData** weapons, int32_t index, int32_t autoFire, int32_t powerUp,
                      int32_t plus) {
  TextBuilder out(text, kDetailTextSize, true);
  // Widened before the addition, so an index of INT32_MAX does not overflow.
  const TWpData* rec = LoadedWeapon(weapons, static_cast<int64_t>(index) + 1);
  if (rec != nullptr) AppendRecordDetail(out, *rec, WpOptions{OptionSet(autoFire), OptionSet(powerUp), OptionSet(plus)});
  return 0;
}

int32_t MakeWpDetail2(char* text, TAkWeapon* slot, int32_t autoFire, int32_t powerUp, int32_t plus) {
  // The options are already in the slot's own values.
  (void)autoFire;
  (void)powerUp;
  (void)plus;
  TextBuilder out(text, kDetailTextSize, true);
  if (slot != nullptr) AppendSlotDetail(out, *slot);
  return 0;
}

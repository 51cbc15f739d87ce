#include "WpDetail.h"

#include <algorithm>
#include <cstring>

#include "AkCalc.h"
#include "AkText.h"
#include "Cp932.h"
#include "LoaderState.h"
#include "VelaAk.h"

namespace {

constexpr size_t kAttribShown = 18;

// Place texts by mount code of a record, and coating texts. A value outside
// a table (mount code 99 of a weapon that cannot be mounted, a coating other
// than 0 or 1) shows an empty text rather than whatever lies beyond it.
const char* PlaceText(int32_t mountCode) {
  static const char* const kPlaces[] = {"片手専用", "両／片手", "両手専用", "腕", "肩"};
  return mountCode >= 0 && mountCode < 5 ? kPlaces[mountCode] : "";
}

const char* CoatText(int32_t coat) {
  static const char* const kCoats[] = {"無", "有"};
  return coat == 0 || coat == 1 ? kCoats[coat] : "";
}

// Everything one detail text shows, taken from a record or from a slot.
struct DetailValues {
  int32_t no = 0;
  std::string name;
  int32_t price = 0;
  int32_t weight = 0;
  const char* place = "";
  std::string attrib;
  int32_t destruct = 0;
  int32_t attacks = 0;
  int32_t shots = 0;
  int32_t totalShots = 0;
  int32_t hitTaken = 0;
  int32_t attackDown = 0;
  int32_t sensorDown = 0;
  int32_t armor = 0;
  int32_t moveDown = 0;
  int32_t computerDown = 0;
  int32_t explosion = 0;
  int32_t evasionDown = 0;
  const char* coat = "";
  int32_t hitRate[9] = {};
  int32_t power[9] = {};
};

bool IsShield(const std::string& attrib) { return cp932::Find(attrib.c_str(), "盾") >= 0; }

// A shield shows half its rate as hit-taken and the whole as its defence.
int32_t HitTakenShown(const std::string& attrib, int32_t hitTaken) {
  return IsShield(attrib) ? Div32(hitTaken, 2) : hitTaken;
}

// Missiles, grenades and rockets explode with every round they carry.
int32_t ExplosionShown(const std::string& attrib, int32_t explosion, int32_t rounds) {
  return cp932::ContainsAnyChar(attrib.c_str(), "ＭＧＲ") ? Mul32(explosion, rounds) : explosion;
}

void AppendDetail(TextBuilder& out, const DetailValues& v) {
  out.Appendf("  No. %03d\r\n  武器名:%-40s値段:%5d      重量: %4d\r\n装備個所:%-12s武器属性        :%-25s破壊力: %4d\r\n",
              v.no, v.name.c_str(), v.price, v.weight, v.place, v.attrib.c_str(), v.destruct);
  out.Appendf("  総弾数:%4d        攻撃回数:%4d       使用弾数: %4d\r\n"
              "  被弾率:%4d%%       敵攻撃能力低下率:%4d%%      敵センサー能力低下率: 1/%2d\r\n",
              v.totalShots, v.attacks, v.shots, HitTakenShown(v.attrib, v.hitTaken), v.attackDown, v.sensorDown);
  out.Appendf("  装甲値:%4d        敵移動能力低下  :%4d       敵ｺﾝﾋﾟｭｰﾀｰ能力低下率: 1/%2d\r\n"
              "  誘爆率:%4d%%       敵回避能力低下率:%4d%%      対ビームコーティング: %4s\r\n",
              v.armor, v.moveDown, v.computerDown, v.explosion, v.evasionDown, v.coat);
  // The defence line has no line end of its own: the range header starts
  // with one.
  if (IsShield(v.attrib)) out.Appendf("  防御率:%4d%%", v.hitTaken);
  out.Append("\r\n射程距離:   1   2   3   4   5   6   7   8   9\r\n");
  const int32_t* h = v.hitRate;
  const int32_t* p = v.power;
  out.Appendf("  命中率:%4d%4d%4d%4d%4d%4d%4d%4d%4d\r\n", h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8]);
  out.Appendf("    威力:%4d%4d%4d%4d%4d%4d%4d%4d%4d\r\n", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
}

// The values a weapon record and a weapon slot both carry under one name.
template <class Weapon>
void CopyCommonValues(DetailValues& v, const Weapon& w) {
  v.no = w.No;
  v.price = w.Price;
  v.weight = w.Weight;
  v.destruct = w.Destruct;
  v.hitTaken = w.HitTaken;
  v.attackDown = w.AttackDown;
  v.sensorDown = w.SensorDown;
  v.armor = w.Armor;
  v.moveDown = w.MoveDown;
  v.computerDown = w.ComputerDown;
  v.evasionDown = w.EvasionDown;
  v.coat = CoatText(w.BeamCoat);
  for (int i = 0; i < 9; ++i) {
    v.hitRate[i] = w.HitRate[i];
    v.power[i] = w.Power[i];
  }
}

bool OptionSet(int32_t flag) { return (flag & 0xFF) != 0; }

}  // namespace

int32_t LoadedWeaponCount() { return std::clamp(WpCount, 0, kMaxWeapons); }

const TWpData* LoadedWeapon(TWpData* const* table, int64_t no) {
  if (table == nullptr || no < 1 || no > LoadedWeaponCount()) return nullptr;
  return table[no - 1];
}

std::string CatalogWeaponName(const TWpData& rec) {
  const int32_t index = rec.No - 1;
  if (WpNames != nullptr && index >= 0 && index < LoadedWeaponCount()) return FieldText((*WpNames)[index]);
  return FieldText(rec.Name);
}

std::string AttribText(const char* field, size_t fieldSize) {
  std::string text(field, strnlen(field, std::min(fieldSize, kAttribShown)));
  text.resize(WholeLength(text, kAttribShown));
  return text;
}

void AppendRecordDetail(TextBuilder& out, const TWpData& rec, const WpOptions& options) {
  DetailValues v;
  CopyCommonValues(v, rec);
  v.name = CatalogWeaponName(rec);
  v.place = PlaceText(rec.MountKind[0]);
  v.attrib = AttribText(rec.Attrib, sizeof rec.Attrib);
  v.shots = options.autoFire ? rec.AutoAmmo : rec.AttackCount;
  v.attacks = Div32(rec.TotalAmmo, v.shots);
  if (options.powerUp) v.attacks = Div32(Mul32(v.attacks, 2), 3);
  if (options.plus) v.attacks = Mul32(v.attacks, 2);
  v.totalShots = Mul32(v.attacks, v.shots);
  v.explosion = ExplosionShown(v.attrib, rec.Explosion, rec.TotalAmmo);
  if (options.powerUp) {
    for (int32_t& p : v.power) p += 2;
  }
  AppendDetail(out, v);
}

void AppendSlotDetail(TextBuilder& out, const TAkWeapon& slot) {
  DetailValues v;
  CopyCommonValues(v, slot);
  v.name = FieldText(slot.Name);
  const std::string mount = FieldText(slot.Mount);
  v.place = mount.c_str();
  v.attrib = AttribText(slot.Attrib, sizeof slot.Attrib);
  v.attacks = slot.Attacks;
  v.shots = slot.RoundsPerAttack;
  v.totalShots = Mul32(slot.LoadedAmmo, slot.RoundsPerAttack);
  v.explosion = ExplosionShown(v.attrib, slot.Explosion, slot.LoadedAmmo);
  AppendDetail(out, v);
}

int32_t MakeWpDetail1(char* text, TWpData** weapons, int32_t index, int32_t autoFire, int32_t powerUp,
                      int32_t plus) {
  TextBuilder out(text, kDetailTextSize, true);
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

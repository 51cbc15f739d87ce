/*
 * Turns loaded weapon records into what the libraries show: a checked look-up by number, names and
 * attribute texts cut to fixed buffers, and a formatted detail block. The look-up and the
 * catalogue name both rest on the loader's module state (WpCount, WpNames), so their answers
 * change with each load or SetWpDataInfo. The detail text reads only the WeaponDetail its caller
 * has filled.
 */
#include "WeaponRecord.h"

#include <algorithm>

#include "Arith32.h"
#include "Cp932.h"
#include "LoaderState.h"

// SetWpDataInfo stores whatever count it is given, so a negative or oversized one is bounded here
// before it serves as an index limit.
int32_t LoadedWeaponCount() { return std::clamp(WpCount, 0, kMaxWeapons); }

const TWpData* LoadedWeapon(TWpData* const* table, int64_t no) {
  if (table == nullptr || no < 1 || no > LoadedWeaponCount()) return nullptr;
  return table[no - 1];
}

void CatalogWeaponName(const TWpData& rec, TWpNameText& name) {
  // The loader numbers records from 1 by place, so No 1 reads name entry 0. After a failed load
  // WpCount is still 0, and the record's own name is used.
  const int32_t index = rec.No - 1;
  if (WpNames != nullptr && index >= 0 && index < LoadedWeaponCount()) {
    cp932::StoreText(name, cp932::FieldView((*WpNames)[index]));
  } else {
    cp932::StoreText(name, cp932::FieldView(rec.Name));
  }
}

std::string CatalogWeaponName(const TWpData& rec) {
  TWpNameText name;
  CatalogWeaponName(rec, name);
  return name;
}

void AttribText(const char* field, size_t fieldSize, TWpAttribText& text) {
  cp932::StoreText(text, cp932::FieldView(field, fieldSize));
}

std::string AttribText(const char* field, size_t fieldSize) {
  TWpAttribText text;
  AttribText(field, fieldSize, text);
  return text;
}

// The sum is taken in 32 bits, so it may exceed the 16-bit field: 101 gives 101 + 50 = 151, 32767
// gives 49150.
int32_t SpareMagPrice(const TWpData& weapon) { return weapon.Price + weapon.Price / 2; }
int32_t SpareMagWeight(const TWpData& weapon) { return 2 * weapon.Weight; }

void AppendWeaponDetail(TextBuilder& out, const WeaponDetail& v, TWeaponCountLabels labels) {
  const bool shield = cp932::Find(v.attrib.c_str(), "盾") >= 0;
  // Missiles, grenades and rockets explode with every round they carry.
  const bool ammoScaled = cp932::ContainsAnyChar(v.attrib.c_str(), "ＭＧＲ");
  // An explosion value of 5 with 12 rounds shows as 60 for such a weapon, otherwise as 5.
  const int32_t explosion = ammoScaled ? Mul32(v.explosion, v.explosionRounds) : v.explosion;

  out.Appendf("  No. %03d\r\n  武器名:%-40s値段:%5d      重量: %4d\r\n装備個所:%-12s武器属性        :%-25s破壊力: %4d\r\n",
              v.no, v.name.c_str(), v.price, v.weight, v.place.c_str(), v.attrib.c_str(), v.destruct);
  // Both formats must take the same three integers in the same order, since one call serves
  // either.
  const char* counts = labels == TWeaponCountLabels::Bought
                           ? "  総弾数:%4d        攻撃回数:%4d       使用弾数: %4d\r\n"
                           : "  総弾数:%4d        通常攻撃可能回数:%4d       オート射撃時使用弾数: %4d\r\n";
  out.Appendf(counts, v.counts[0], v.counts[1], v.counts[2]);
  // A shield with a hitTaken of 35 shows 17 here and 35 in its defence line below.
  out.Appendf("  被弾率:%4d%%       敵攻撃能力低下率:%4d%%      敵センサー能力低下率: 1/%2d\r\n",
              shield ? v.hitTaken / 2 : v.hitTaken, v.attackDown, v.sensorDown);
  out.Appendf("  装甲値:%4d        敵移動能力低下  :%4d       敵ｺﾝﾋﾟｭｰﾀｰ能力低下率: 1/%2d\r\n"
              "  誘爆率:%4d%%       敵回避能力低下率:%4d%%      対ビームコーティング: %4s\r\n",
              v.armor, v.moveDown, v.computerDown, explosion, v.evasionDown, CoatingText(v.beamCoat));
  // The defence line has no line end of its own: the range header starts
  // with one.
  if (shield) out.Appendf("  防御率:%4d%%", v.hitTaken);
  out.Append("\r\n射程距離:   1   2   3   4   5   6   7   8   9\r\n");
  const int32_t* h = v.hitRate;
  const int32_t* p = v.power;
  out.Appendf("  命中率:%4d%4d%4d%4d%4d%4d%4d%4d%4d\r\n", h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8]);
  out.Appendf("    威力:%4d%4d%4d%4d%4d%4d%4d%4d%4d\r\n", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
}

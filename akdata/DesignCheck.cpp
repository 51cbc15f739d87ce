/*
 * Compares a design with the loaded catalogues and writes the outcome as a text report.
 * CheckAkData hands the library's tables to CheckAkData2, which goes through the required items,
 * the weapon data version, the nine parts and the six weapon slots, and stops at the first stage
 * that fails. The part checks share one course: a price of zero or less means no such part, else
 * the record is looked up by name, and a difference prints both sets of values. CheckAkWeight
 * stands apart: it writes no report and only flags weights that differ from the catalogue.
 */
#include "DesignCheck.h"

#include <cstring>
#include <string>

#include "AkCalc.h"
#include "AkText.h"
#include "Cp932.h"
#include "LibWeapon.h"
#include "PartsData.h"
#include "VelaAk.h"
#include "VelaAkStrings.h"
#include "WpDetail.h"

namespace {

const char* const kDiffers = "\r\n＊＊＊ パラメータがカタログと異なります ＊＊＊\r\n";
const char* const kOk = " ＯＫ\r\n";

bool Contains(const std::string& text, const std::string& what) { return cp932::Find(text.c_str(), what.c_str()) >= 0; }

// A frame is looked up by the part of its name before "／": what follows
// names the owner's modifications.
std::string FrameSearchName(const TAkData& ak) {
  std::string name = FieldText(ak.FrameName);
  const int32_t slash = cp932::Find(name.c_str(), "／");
  // The search gives a byte offset, so the cut falls just before the mark: "ABC／X" is looked up as
  // "ABC", and a name without the mark is used whole.
  if (slash >= 0) name.resize(static_cast<size_t>(slash));
  return name;
}

// How a design's name is matched: Equal wants the record's whole name, Contains is content when
// the design's name occurs anywhere inside the record's.
enum class Search { Equal, Contains };

// The first record of a catalogue whose name matches. A table ends at its
// first empty entry, and never holds more than 99 records.
template <class Rec>
const Rec* FindRecord(void* const* table, const std::string& name, Search search) {
  // A missing table counts as an empty catalogue, so the part is reported as not listed.
  if (table == nullptr) return nullptr;
  for (int32_t i = 0; i < kMaxCatalogRecords; ++i) {
    const Rec* rec = static_cast<const Rec*>(CatalogEntry(table, i));
    if (rec == nullptr) break;
    const std::string recName = FieldText(rec->Name);
    // The roles are not symmetric: the record's name is searched for the design's name. With
    // Contains, table order decides between several records that hold the text.
    if (search == Search::Equal ? recName == name : Contains(recName, name)) return rec;
  }
  return nullptr;
}

// Writes the part's heading and looks its record up; writes the
// not-in-catalogue text when there is none.
template <class Rec>
const Rec* StartPart(TextBuilder& out, const char* label, const std::string& shown, void* const* table,
                     const std::string& searchName, Search search, const char* missing) {
  // The name is padded to 30 bytes, a full-width character counting as two, so that the verdicts
  // line up; a longer name is not cut by this format.
  out.Append(label).Appendf("%-30s", shown.c_str());
  const Rec* rec = FindRecord<Rec>(table, searchName, search);
  if (rec == nullptr) out.Append(missing);
  return rec;
}

// For parts whose shown name is also the name searched for. Only the frame needs the longer form,
// because its name is shown whole but searched without the owner's addition.
template <class Rec>
const Rec* StartPart(TextBuilder& out, const char* label, const std::string& name, void* const* table, Search search,
                     const char* missing) {
  return StartPart<Rec>(out, label, name, table, name, search, missing);
}

// Ends a part's line: " ＯＫ" when the design agrees with the record, else
// the banner that the part's table of values follows.
bool Agrees(TextBuilder& out, bool same) {
  out.Append(same ? kOk : kDiffers);
  return same;
}

bool CheckFrame(TextBuilder& out, const TAkData& ak, void* const* table) {
  // No frame is no disagreement here: nothing is written and the check passes. Whether a frame is
  // required at all is settled earlier by CheckMustItem.
  if (ak.FramePrice <= 0) return true;
  const std::string name = FieldText(ak.FrameName);
  const TFrameData* rec = StartPart<TFrameData>(out, "ムーバルフレーム　：", name, table, FrameSearchName(ak),
                                                Search::Equal, "\r\n＊＊＊ カタログにないフレームです ＊＊＊\r\n\r\n");
  // StartPart has already written the not-in-catalogue text, so only the failure is left to
  // report.
  if (rec == nullptr) return false;

  // A modified frame ("／" in its name) costs 200 more than the catalogue's.
  const int32_t price = Contains(name, "／") ? Add32(rec->Price, 200) : rec->Price;
  const int32_t c = FrameClass(ak);
  // Strike values are not stored in the catalogue but follow from the design's own reaction,
  // engine power and frame class. Reaction 20 gives punches 10 + 40 = 50 and kicks 10 + 30 = 40;
  // engine power 1000 with class 3 gives punches 5 + 3 = 8 and kicks 9.
  const int32_t punchHit = Add32(Div32(ak.Reaction, 2), 40);
  const int32_t kickHit = Add32(Div32(ak.Reaction, 2), 30);
  const int32_t punchPower = Add32(Div32(ak.EnginePower, 200), c);
  const int32_t kickPower = Add32(punchPower, 1);
  // Rows are the two punches, then the two kicks; columns are hit value, power and frame class, in
  // the layout of the record's Strike field.
  const int32_t expected[4][3] = {
      {punchHit, punchPower, c}, {punchHit, punchPower, c}, {kickHit, kickPower, c}, {kickHit, kickPower, c}};
  bool same = ak.FrameWeight == rec->Weight && ak.FrameEvasion == rec->Evasion && ak.FramePrice == price &&
              ak.FrameLevel == rec->Level;
  // Both durability arrays use the same index order, so they are compared directly; the reordering
  // further down serves the printed columns only.
  for (int i = 0; i < 6; ++i) same = same && ak.FrameMaxDurability[i] == rec->Durability[i];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) same = same && ak.Strike[i][j] == expected[i][j];
  }
  if (Agrees(out, same)) return true;

  // Body parts as the game lists them: head, torso, right arm, left arm,
  // right leg, left leg.
  static const int order[6] = {bpHead, bpTorso, bpRightArm, bpLeftArm, bpRightLeg, bpLeftLeg};
  out.Append("              価格 重量 回避 頭部 胴部 右腕 左腕 右脚 左脚\r\n");
  out.Appendf("  カタログ：%6d %4d %4d %4d %4d %4d %4d %4d %4d\r\n", rec->Price, rec->Weight, rec->Evasion,
              rec->Durability[order[0]], rec->Durability[order[1]], rec->Durability[order[2]],
              rec->Durability[order[3]], rec->Durability[order[4]], rec->Durability[order[5]]);
  out.Appendf("  データ　：%6d %4d %4d %4d %4d %4d %4d %4d %4d\r\n", ak.FramePrice, ak.FrameWeight, ak.FrameEvasion,
              ak.FrameMaxDurability[order[0]], ak.FrameMaxDurability[order[1]], ak.FrameMaxDurability[order[2]],
              ak.FrameMaxDurability[order[3]], ak.FrameMaxDurability[order[4]], ak.FrameMaxDurability[order[5]]);
  out.Append("            エンジン               パンチ      キック\r\n");
  out.Append("             レベル    破壊力   命中率,威力  命中率,威力\r\n");
  out.Appendf("  カタログ： %6d %2d/%2d/%2d/%2d %2d/%2d,%2d/%2d  %2d/%2d,%2d/%2d\r\n", rec->Level, c, c, c, c, punchHit,
              punchHit, punchPower, punchPower, kickHit, kickHit, kickPower, kickPower);
  int32_t s[4][3];  // a copy: the record is packed
  std::memcpy(s, static_cast<const void*>(ak.Strike), sizeof s);
  // The arguments leave storage order to fit the headings: after the level come the class values
  // of all four strikes (column 2), then for the punches both hit values and both powers, and the
  // same for the kicks.
  out.Appendf("  データ　： %6d %2d/%2d/%2d/%2d %2d/%2d,%2d/%2d  %2d/%2d,%2d/%2d\r\n\r\n", ak.FrameLevel, s[0][2],
              s[1][2], s[2][2], s[3][2], s[0][0], s[1][0], s[0][1], s[1][1], s[2][0], s[3][0], s[2][1], s[3][1]);
  return false;
}

bool CheckEngine(TextBuilder& out, const TAkData& ak, void* const* table) {
  if (ak.EnginePrice <= 0) return true;
  // Catalogue engine names keep their trailing blanks: the design's name is
  // looked for inside them.
  const TEngineData* rec =
      StartPart<TEngineData>(out, "エンジン　　　　　：", FieldText(ak.EngineName), table, Search::Contains,
                             "\r\n＊＊＊ カタログにないエンジンです ＊＊＊\r\n\r\n");
  if (rec == nullptr) return false;
  // Name matching alone is not enough: weight, price and power must each equal the record's.
  if (Agrees(out, ak.EngineWeight == rec->Weight && ak.EnginePrice == rec->Price && ak.EnginePower == rec->Power)) {
    return true;
  }
  out.Append("              価格 重量 パワー\r\n");
  out.Appendf("  カタログ：%6d %4d %6d\r\n", rec->Price, rec->Weight, rec->Power);
  out.Appendf("  データ　：%6d %4d %6d\r\n", ak.EnginePrice, ak.EngineWeight, ak.EnginePower);
  return false;
}

bool CheckSensor(TextBuilder& out, const TAkData& ak, void* const* table) {
  if (ak.SensorPrice <= 0) return true;
  const TSenData* rec = StartPart<TSenData>(out, "センサー　　　　　：", FieldText(ak.SensorName), table,
                                            Search::Equal, "\r\n＊＊＊ カタログにないセンサーです ＊＊＊\r\n\r\n");
  if (rec == nullptr) return false;
  // Both type texts are taken out of their fields once, since they are compared as whole texts
  // here and printed again in the table below.
  const std::string type = FieldText(ak.SensorType);
  const std::string recType = FieldText(rec->Type);
  if (Agrees(out, type == recType && ak.SensorWeight == rec->Weight && ak.SensorPrice == rec->Price &&
                      ak.SensorAttack == rec->AttackMod && ak.SensorEvasion == rec->EvasionMod)) {
    return true;
  }
  out.Append("              価格 重量 攻撃 防御 タイプ\r\n");
  out.Appendf("  カタログ：%6d %4d %4d %4d %6s\r\n", rec->Price, rec->Weight, rec->AttackMod, rec->EvasionMod,
              recType.c_str());
  out.Appendf("  データ　：%6d %4d %4d %4d %6s\r\n", ak.SensorPrice, ak.SensorWeight, ak.SensorAttack,
              ak.SensorEvasion, type.c_str());
  return false;
}

bool CheckArmor(TextBuilder& out, const TAkData& ak, void* const* table) {
  if (ak.ArmorUnitPrice <= 0) return true;
  const TArmorData* rec = StartPart<TArmorData>(out, "装甲　　　　　　　：", FieldText(ak.ArmorName), table,
                                                Search::Equal, "\r\n＊＊＊ カタログにない装甲です ＊＊＊\r\n\r\n");
  if (rec == nullptr) return false;
  // Only the values per unit are compared; how much armour the design carries plays no part here.
  if (Agrees(out, ak.ArmorUnitWeight == rec->UnitWeight && ak.ArmorUnitPrice == rec->UnitPrice)) return true;
  out.Append("              価格 重量\r\n");
  out.Appendf("  カタログ：%6d %4d\r\n", rec->UnitPrice, rec->UnitWeight);
  out.Appendf("  データ　：%6d %4d\r\n", ak.ArmorUnitPrice, ak.ArmorUnitWeight);
  return false;
}

bool CheckMove(TextBuilder& out, const TAkData& ak, void* const* table) {
  if (ak.MovePrice <= 0) return true;
  const TMoveData* rec =
      StartPart<TMoveData>(out, "補助推進装置　　　：", FieldText(ak.MoveName), table, Search::Equal,
                           "\r\n＊＊＊ カタログにない補助推進装置です ＊＊＊\r\n\r\n");
  if (rec == nullptr) return false;
  // The movement gain and both modifiers must match as well as weight and price; a single
  // difference brings up the whole table.
  if (Agrees(out, ak.MoveAmount == rec->MoveUp && ak.MoveWeight == rec->Weight && ak.MovePrice == rec->Price &&
                      ak.MoveAttack == rec->AttackMod && ak.MoveEvasion == rec->EvasionMod)) {
    return true;
  }
  out.Append("              価格 重量 攻撃 防御 移動量\r\n");
  out.Appendf("  カタログ：%6d %4d %4d %4d %6d\r\n", rec->Price, rec->Weight, rec->AttackMod, rec->EvasionMod,
              rec->MoveUp);
  out.Appendf("  データ　：%6d %4d %4d %4d %6d\r\n", ak.MovePrice, ak.MoveWeight, ak.MoveAttack, ak.MoveEvasion,
              ak.MoveAmount);
  return false;
}

// The computer is looked up by its model. CompName, which CheckMustItem wants filled in, is
// neither searched for nor compared.
bool CheckComp(TextBuilder& out, const TAkData& ak, void* const* table) {
  if (ak.CompPrice <= 0) return true;
  const TCompData* rec =
      StartPart<TCompData>(out, "コンピュータ　　　：", FieldText(ak.CompModel), table, Search::Equal,
                           "\r\n＊＊＊ カタログにないコンピュータです ＊＊＊\r\n\r\n");
  if (rec == nullptr) return false;
  if (Agrees(out, ak.CompLevel == rec->Level && ak.CompWeight == rec->Weight && ak.CompPrice == rec->Price)) {
    return true;
  }
  out.Append("              価格 重量 レベル\r\n");
  out.Appendf("  カタログ：%6d %4d %6d\r\n", rec->Price, rec->Weight, rec->Level);
  out.Appendf("  データ　：%6d %4d %6d\r\n", ak.CompPrice, ak.CompWeight, ak.CompLevel);
  return false;
}

bool CheckDisk(TextBuilder& out, const TAkData& ak, void* const* table) {
  if (ak.DiskPrice <= 0) return true;
  const TDiskData* rec =
      StartPart<TDiskData>(out, "ミッションディスク：", FieldText(ak.DiskName), table, Search::Equal,
                           "\r\n＊＊＊ カタログにないミッションディスクです ＊＊＊\r\n\r\n");
  if (rec == nullptr) return false;
  // Unlike the other parts, a disk is compared without a weight, and its table has no weight
  // column.
  if (Agrees(out, ak.DiskLevel == rec->Level && ak.DiskPrice == rec->Price && ak.DiskAttack == rec->AttackMod &&
                      ak.DiskEvasion == rec->EvasionMod)) {
    return true;
  }
  out.Append("              価格 攻撃 防御 レベル\r\n");
  out.Appendf("  カタログ：%6d %4d %4d %6d\r\n", rec->Price, rec->AttackMod, rec->EvasionMod, rec->Level);
  out.Appendf("  データ　：%6d %4d %4d %6d\r\n", ak.DiskPrice, ak.DiskAttack, ak.DiskEvasion, ak.DiskLevel);
  return false;
}

bool CheckEsc(TextBuilder& out, const TAkData& ak, void* const* table) {
  if (ak.EscPrice <= 0) return true;
  const TEscData* rec = StartPart<TEscData>(out, "脱出装置　　　　　：", FieldText(ak.EscName), table,
                                            Search::Equal, "\r\n＊＊＊ カタログにない脱出装置です ＊＊＊\r\n\r\n");
  if (rec == nullptr) return false;
  // The design's EscRate is held against the record's EscapeMod: the names differ, but the two
  // must be equal.
  if (Agrees(out, ak.EscRate == rec->EscapeMod && ak.EscWeight == rec->Weight && ak.EscPrice == rec->Price)) {
    return true;
  }
  out.Append("              価格 重量 脱出\r\n");
  out.Appendf("  カタログ：%6d %4d %4d\r\n", rec->Price, rec->Weight, rec->EscapeMod);
  out.Appendf("  データ　：%6d %4d %4d\r\n", ak.EscPrice, ak.EscWeight, ak.EscRate);
  return false;
}

// As with engines, the design's name need only occur inside the record's name, so a record name
// with further text around it, such as trailing blanks, still matches.
bool CheckTurbo(TextBuilder& out, const TAkData& ak, void* const* table) {
  if (ak.TurboPrice <= 0) return true;
  const TTurboData* rec =
      StartPart<TTurboData>(out, "反応増幅装置　　　：", FieldText(ak.TurboName), table, Search::Contains,
                            "\r\n＊＊＊ カタログにない反応増幅装置です ＊＊＊\r\n\r\n");
  if (rec == nullptr) return false;
  if (Agrees(out, ak.TurboAmount == rec->Amount && ak.TurboWeight == rec->Weight && ak.TurboPrice == rec->Price)) {
    return true;
  }
  out.Append("              価格 重量 増幅量\r\n");
  out.Appendf("  カタログ：%6d %4d %4d\r\n", rec->Price, rec->Weight, rec->Amount);
  out.Appendf("  データ　：%6d %4d %4d\r\n", ak.TurboPrice, ak.TurboWeight, ak.TurboAmount);
  return false;
}

// Looks at the first byte only, so a field holding nothing but blanks counts as filled in.
bool Empty(const char* field) { return field[0] == '\0'; }

}  // namespace

// Returns the number of required items that are missing and leaves one flag per item in the
// record, 1 for present and 0 for missing, which CheckAkData2 reads to name them.
int32_t CheckMustItem(TAkData* ak) {
  // The three shares of the battle plan must add up to exactly 100: 40 + 30 + 30 passes, while 50
  // + 30 + 30 = 110 counts as a missing item, just like an unset plan.
  const int32_t plan = Add32(Add32(ak->PlanMoveAttack, ak->PlanDefendMove), ak->PlanStillAttack);
  // The position in this list is the index into MustFlags and the offset from IDS_MUST_ITEM_FIRST,
  // so entries, flags and strings must keep the same order.
  const bool present[miCount] = {
      ak->FramePrice > 0,         ak->EnginePrice > 0,       ak->CompPrice > 0,      !Empty(ak->CompName),
      !Empty(ak->OwnerName),      !Empty(ak->OwnerId),       !Empty(ak->PilotName),  !Empty(ak->PilotSex),
      true,  // the pilot's age is not asked for
      !Empty(ak->MechanicName),   plan == 100,               !Empty(ak->AkName),
  };
  int32_t missing = 0;
  for (int i = 0; i < miCount; ++i) {
    ak->MustFlags[i] = present[i] ? 1 : 0;
    if (!present[i]) ++missing;
  }
  return missing;
}

// Returns 0 when everything agrees, the number of missing items when the design is incomplete, and
// 1 for a later disagreement; a 1 alone therefore does not tell which stage failed, the end of the
// report does. The record is not left untouched: MustFlags is rewritten.
int32_t CheckAkData2(TAkData* ak, const char* weaponVersion, void** frames, void** engines, void** armors,
                     void** comps, void** disks, void** sensors, void** moves, void** escs, void** turbos,
                     TWpData** weapons, char* report) {
  // The builder is given kCheckReportSize as the size of the caller's buffer, so report must have
  // at least that many bytes.
  TextBuilder out(report, kCheckReportSize);
  // The empty padded text stands where other lines show a name, which keeps this verdict in the
  // same column.
  out.Append("必須項目チェック　：").Appendf("%-30s", "");
  const int32_t missing = CheckMustItem(ak);
  if (missing >= 1) {
    out.Append("\r\n＊＊＊ 必須項目の設定が不充分です ＊＊＊\r\n");
    for (int32_t i = 0; i < miCount; ++i) {
      // Depends on the flags CheckMustItem has just set, so that call has to come first.
      if (ak->MustFlags[i] != 1) out.Append(kVelaAkStrings.Get(IDS_MUST_ITEM_FIRST + i)).Append("\r\n");
    }
    return missing;
  }

  const std::string version = FieldText(ak->WeaponVersion);
  // A null version is turned into an empty text, because a std::string must not be built from a
  // null pointer.
  const std::string catalogVersion = weaponVersion != nullptr ? weaponVersion : "";
  out.Append(kOk).Append("武装バージョン　　：").Appendf("%-30s", version.c_str());
  // The versions must be identical texts, with no notion of older or newer. A difference ends the
  // check before any part or weapon is compared.
  if (catalogVersion != version) {
    out.Append("\r\n＊＊＊ 武装データのバージョンが一致しません ＊＊＊\r\n");
    out.Appendf("  カタログ：%s\r\n", catalogVersion.c_str());
    out.Appendf("  データ　：%s\r\n", version.c_str());
    return 1;
  }
  out.Append(kOk);

  typedef bool (*PartCheck)(TextBuilder&, const TAkData&, void* const*);
  // The row order is the order of the report and differs from the parameter order: sensors come
  // before armours here. Since the tables all have the same type, the compiler would not notice a
  // check paired with the wrong one.
  const struct {
    PartCheck check;
    void* const* table;
  } parts[] = {
      {CheckFrame, frames}, {CheckEngine, engines}, {CheckSensor, sensors}, {CheckArmor, armors},  {CheckMove, moves},
      {CheckComp, comps},   {CheckDisk, disks},     {CheckEsc, escs},       {CheckTurbo, turbos},
  };
  for (const auto& part : parts) {
    // The first part that fails ends the report, so later parts and the weapons stay unchecked
    // until it is put right.
    if (!part.check(out, *ak, part.table)) return 1;
  }

  // Cleared once, outside the loop, so that the six calls share one record of occupied mounts
  // instead of each starting afresh.
  TMountOccupancy occupancy = {};
  for (int i = 0; i < 6; ++i) {
    if (CheckWeapon(ak->WeaponSlots[i], out, weapons, occupancy) != 0) return 1;
  }
  return 0;
}

int32_t CheckAkData(TAkData* ak, char* report) {
  TCatalogTable* c = LibCatalogs;
  // The catalogues are passed in the parameter order of CheckAkData2, not in report order; a swap
  // of two entries would compile and search the wrong table.
  return CheckAkData2(ak, LibWpVersion, c[ckFrame].Entry, c[ckEngine].Entry, c[ckArmor].Entry, c[ckComp].Entry,
                      c[ckDisk].Entry, c[ckSensor].Entry, c[ckMove].Entry, c[ckEsc].Entry, c[ckTurbo].Entry,
                      LibWpTable, report);
}

// Needs room for seven flags: index 0 is the frame, 1 to 6 are the weapon slots. A flag is set
// only when a record is found and its weight differs, so an unknown part stays 0. The return value
// is 0 in every case; the result lies in the flags.
int32_t CheckAkWeight(TAkData* ak, void** frames, TWpData** weapons, int32_t* flags) {
  for (int i = 0; i < 7; ++i) flags[i] = 0;
  if (ak->FramePrice > 0) {
    // The name is shortened as in CheckFrame, so a modified frame is held against the weight of
    // its base model.
    const TFrameData* rec = FindRecord<TFrameData>(frames, FrameSearchName(*ak), Search::Equal);
    if (rec != nullptr && ak->FrameWeight != rec->Weight) flags[0] = 1;
  }
  for (int s = 0; s < 6; ++s) {
    const TAkWeapon& slot = ak->WeaponSlots[s];
    if (slot.Price <= 0) continue;
    // Weapons are found by number, not by name; the name matters only for the load mark below.
    const TWpData* rec = LoadedWeapon(weapons, slot.No);
    if (rec == nullptr) continue;
    // A "＋" weapon carries twice the load.
    const int32_t weight = Contains(FieldText(slot.Name), "＋") ? rec->Weight * 2 : rec->Weight;
    // With a catalogue weight of 12, a slot named "X＋" must weigh 24 and one named "X" 12. The
    // index is shifted by one because flag 0 belongs to the frame.
    if (slot.Weight != weight) flags[s + 1] = 1;
  }
  return 0;
}

// The weapon detail text shown in the shop and on the weapon page, and the
// two text files made from the shop's current list: the weapon list (one
// name a line) and the weapon details (each detail between rules). Shift-JIS
// with CR LF line ends.

#include <algorithm>
#include <cstring>

#include "FileUtil.h"
#include "LoaderState.h"
#include "SelectState.h"
#include "TextBuilder.h"
#include "VelaWp.h"
#include "WeaponValues.h"

namespace {

// The editor's smallest detail buffer.
constexpr size_t kDetailCapacity = 1025;
// Each piece of a detail is formatted on its own into this much room.
constexpr size_t kPieceCapacity = 256;
// The comment piece: its 9-byte label and at most 60 bytes of comment.
constexpr size_t kCommentPieceBytes = 69;
constexpr char kRule[] = "--------------------";

const char* MountName(uint8_t code) {
  static const char* const kNames[] = {"片手専用", "両／片手", "両手専用", "腕", "肩"};
  if (code <= wmShoulder) return kNames[code];
  // The weapon file's own mark for a weapon that cannot be mounted.
  if (code == wmNone) return "無";
  return "";
}

const TWpData* LoadedWeapon(int32_t index) {
  if (WpTableRef == nullptr || index < 0 || index >= std::min<int32_t>(WpCount, kMaxWeapons)) return nullptr;
  return WpTableRef[index];
}

// The name as the name table holds it (at most 30 bytes), or the record's
// own when the table has no entry for it.
void TableName(const TWpData& w, char (&name)[kNameTextSize]) {
  const int32_t entry = w.No - 1;
  if (WpNames == nullptr || entry < 0 || entry >= kMaxWeapons) {
    NameText(w, name);
    return;
  }
  CopyField((*WpNames)[entry], sizeof (*WpNames)[entry], name);
}

// The detail text of weapon `index` into a buffer of `capacity` bytes; an
// empty text for an index that names no loaded weapon.
void BuildDetail(int32_t index, char* text, size_t capacity) {
  TextBuilder detail(text, capacity);
  const TWpData* record = LoadedWeapon(index);
  if (record == nullptr) return;
  const TWpData& w = *record;

  char name[kNameTextSize];
  TableName(w, name);
  char attrib[kAttribTextSize];
  AttribText(w, attrib);
  char comment[sizeof w.Comment + 1];
  CopyField(w.Comment, sizeof w.Comment, comment);

  const WeaponTraits traits = TraitsOf(w);
  const int32_t hitTaken = traits.shield ? w.HitTaken / 2 : w.HitTaken;
  const int32_t explosion = ExplosionValue(w, traits, w.TotalAmmo);
  const char* coating = w.BeamCoat != 0 ? "有" : "無";

  char piece[kPieceCapacity];
  TextBuilder(piece, sizeof piece)
      .Appendf("  No. %03d\r\n  武器名:%-40s値段:%5d      重量: %4d\r\n装備個所:%-12s武器属性        :%-25s破壊力: %4d\r\n",
               w.No, name, w.Price, w.Weight, MountName(w.MountKind[0]), attrib, w.Destruct);
  detail.Append(piece);
  TextBuilder(piece, sizeof piece)
      .Appendf("  総弾数:%4d        通常攻撃可能回数:%4d       オート射撃時使用弾数: %4d\r\n"
               "  被弾率:%4d%%       敵攻撃能力低下率:%4d%%      敵センサー能力低下率: 1/%2d\r\n",
               w.TotalAmmo, w.AttackCount, w.AutoAmmo, hitTaken, w.AttackDown, w.SensorDown);
  detail.Append(piece);
  TextBuilder(piece, sizeof piece)
      .Appendf("  装甲値:%4d        敵移動能力低下  :%4d       敵ｺﾝﾋﾟｭｰﾀｰ能力低下率: 1/%2d\r\n"
               "  誘爆率:%4d%%       敵回避能力低下率:%4d%%      対ビームコーティング: %4s\r\n",
               w.Armor, w.MoveDown, w.ComputerDown, explosion, w.EvasionDown, coating);
  detail.Append(piece);
  if (traits.shield) {
    // No line end: the range heading starts with one.
    TextBuilder(piece, sizeof piece).Appendf("  防御率:%4d%%", w.HitTaken);
    detail.Append(piece);
  }
  detail.Append("\r\n射程距離:   1   2   3   4   5   6   7   8   9\r\n");
  TextBuilder(piece, sizeof piece)
      .Appendf("  命中率:%4d%4d%4d%4d%4d%4d%4d%4d%4d\r\n", w.HitRate[0], w.HitRate[1], w.HitRate[2], w.HitRate[3],
               w.HitRate[4], w.HitRate[5], w.HitRate[6], w.HitRate[7], w.HitRate[8]);
  detail.Append(piece);
  TextBuilder(piece, sizeof piece)
      .Appendf("    威力:%4d%4d%4d%4d%4d%4d%4d%4d%4d\r\n", w.Power[0], w.Power[1], w.Power[2], w.Power[3], w.Power[4],
               w.Power[5], w.Power[6], w.Power[7], w.Power[8]);
  detail.Append(piece);
  TextBuilder(piece, kCommentPieceBytes + 1).Appendf("コメント:%-s", comment);
  detail.Append(piece);
}

// Writes one line of `length` bytes and CR LF.
bool WriteLine(AtomicFile& file, const char* text, size_t length) {
  return file.Write(text, length) && file.Write("\r\n", 2);
}

// Writes through `write` each weapon of the current list, replacing the file
// only when every byte is written. 0 done, 1 failed (the old file kept).
template <class WriteWeapon>
int32_t SaveCurrentList(const char* path, TWpSelectBuffer* buffer, WriteWeapon write) {
  if (path == nullptr || !SelectionReady(buffer)) return 1;
  AtomicFile file(path);
  if (!file.Open()) return 1;
  const int32_t list = buffer->Cur;
  const int32_t length = ListLength(buffer, list);
  for (int32_t i = 0; i < length && file.Good(); ++i) {
    const int16_t index = buffer->List[list][i];
    const TWpData* w = WeaponRecord(buffer, index);
    if (w != nullptr) write(file, index, *w);
  }
  return file.Commit() ? 0 : 1;
}

}  // namespace

VELA_WP_API int32_t LoadWpDetail(int32_t index, char* text) {
  if (text != nullptr) BuildDetail(index, text, kDetailCapacity);
  return 0;
}

VELA_WP_API int32_t SaveWeaponList(const char* path, TWpSelectBuffer* buffer) {
  return SaveCurrentList(path, buffer, [](AtomicFile& file, int16_t, const TWpData& w) {
    char name[kNameTextSize];
    TableName(w, name);
    WriteLine(file, name, std::strlen(name));
  });
}

VELA_WP_API int32_t SaveWeaponDetail(const char* path, TWpSelectBuffer* buffer) {
  return SaveCurrentList(path, buffer, [](AtomicFile& file, int16_t index, const TWpData&) {
    char detail[kDetailCapacity];
    BuildDetail(index, detail, sizeof detail);
    const size_t ruleLength = sizeof kRule - 1;
    for (int k = 0; k < 4; ++k) file.Write(kRule, ruleLength);
    file.Write("\r\n", 2);
    WriteLine(file, detail, std::strlen(detail));
    for (int k = 0; k < 4; ++k) file.Write(kRule, ruleLength);
    file.Write("\r\n\r\n", 4);
  });
}

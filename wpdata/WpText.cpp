// The weapon detail text shown in the shop and on the weapon page, and the
// two text files made from the shop's current list: the weapon list (one
// name a line) and the weapon details (each detail between rules). Shift-JIS
// with CR LF line ends.

#include <algorithm>
#include <cstring>

#include "Cp932.h"
#include "FileUtil.h"
#include "LoaderState.h"
#include "SelectState.h"
#include "TextBuilder.h"
#include "VelaWp.h"
#include "WeaponRecord.h"

namespace {

// The editor's smallest detail buffer.
constexpr size_t kDetailCapacity = 1025;
// The comment piece: its 9-byte label and at most 60 bytes of comment.
constexpr size_t kCommentPieceBytes = 69;
constexpr char kRule[] = "--------------------";

// The detail text of weapon `index` into a buffer of `capacity` bytes; an
// empty text for an index that names no loaded weapon. The shop's detail is
// the record's own: its counts as the record holds them, no options.
void BuildDetail(int32_t index, char* text, size_t capacity) {
  TextBuilder detail(text, capacity);
  const TWpData* record = LoadedWeapon(WpTableRef, static_cast<int64_t>(index) + 1);
  if (record == nullptr) return;
  const TWpData& w = *record;

  WeaponDetail v;
  v.CopyCommon(w);
  v.name = CatalogWeaponName(w);
  v.place = MountKindName(w.MountKind[0]);
  v.attrib = AttribText(w.Attrib, sizeof w.Attrib);
  v.counts[0] = w.TotalAmmo;
  v.counts[1] = w.AttackCount;
  v.counts[2] = w.AutoAmmo;
  v.explosionRounds = w.TotalAmmo;
  AppendWeaponDetail(detail, v, TWeaponCountLabels::Record);
  // The comment closes the text, cut as one piece of 69 bytes (no line end).
  char comment[sizeof w.Comment + 1];
  cp932::StoreText(comment, cp932::FieldView(w.Comment));
  char piece[kCommentPieceBytes + 1];
  TextBuilder(piece, sizeof piece).Appendf("コメント:%-s", comment);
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
    TWpNameText name;
    CatalogWeaponName(w, name);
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

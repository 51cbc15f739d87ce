// The weapon data loader: the binary weapon data file into the record pool,
// with the weapon numbers, mount codes, the name table and the attribute
// statistics.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "FileUtil.h"
#include "LoaderState.h"
#include "PartsData.h"

namespace {

// Byte offsets in the 180-byte record, from its layout in the records header.
constexpr int kOffNo = offsetof(TWpData, No);
constexpr int kOffName = offsetof(TWpData, Name);
constexpr int kNameLen = sizeof(TWpData::Name);
constexpr int kOffMount = offsetof(TWpData, MountKind);
constexpr int kOffAttrib = offsetof(TWpData, Attrib);
constexpr int kAttribLen = sizeof(TWpData::Attrib);
constexpr int kOffHandUse = offsetof(TWpData, HandUse);
constexpr int kOffComment = offsetof(TWpData, Comment);
constexpr int kCommentLen = sizeof(TWpData::Comment);

// One attribute character and how often it occurs.
struct AttribCount {
  char ch[2];
  int32_t count;
};

// The first blank within a text field becomes 0; returns the bytes before it
// (the field's width when it holds no blank).
int CutAtBlank(unsigned char* field, int width) {
  auto* blank = static_cast<unsigned char*>(std::memchr(field, ' ', static_cast<size_t>(width)));
  if (blank == nullptr) return width;
  *blank = 0;
  return static_cast<int>(blank - field);
}

// Mount code of the mount kanji (bytes 32 and 33); false for any other mark.
bool MountCodeOf(const unsigned char* rec, uint8_t& code) {
  switch ((rec[kOffMount] << 8) | rec[kOffMount + 1]) {
    case 0x8CA8: code = wmShoulder; return true;       // 肩
    case 0x9872: code = wmArm; return true;            // 腕
    case 0x8EE8: code = rec[kOffHandUse]; return true;  // 手: low byte of HandUse
    case 0x96B3: code = wmNone; return true;           // 無
    default: return false;
  }
}

// Where each attribute character seen so far stands in WpAttribChars: a
// table keyed by the character's two bytes, open-addressed and twice as large
// as the characters it ever holds, so that a look-up takes a step or two.
class AttribIndex {
 public:
  // The entry of the character, or -1 when it has none yet.
  int Find(uint16_t ch) const {
    const size_t slot = SlotOf(ch);
    return key_[slot] == ch ? entry_[slot] : -1;
  }
  void Add(uint16_t ch, int entry) {
    const size_t slot = SlotOf(ch);
    key_[slot] = ch;
    entry_[slot] = static_cast<int8_t>(entry);
  }

 private:
  static constexpr size_t kSlots = 128;
  static_assert(kSlots >= 2 * kMaxAttribChars, "room for every character");

  // The slot that holds the character, or the empty one where it would go.
  // No character is 0: a 0 byte ends the attribute text.
  size_t SlotOf(uint16_t ch) const {
    size_t slot = (ch * 40503u >> 7) % kSlots;
    while (key_[slot] != 0 && key_[slot] != ch) slot = (slot + 1) % kSlots;
    return slot;
  }

  uint16_t key_[kSlots] = {};
  int8_t entry_[kSlots] = {};
};

// Counts the two-byte attribute characters of one record. Characters beyond
// the 63rd distinct one are not counted; the text ends at a 0 byte as well,
// and a lone last byte (a text of odd length) is no character. `used` is
// the length of WpAttribChars, kept up to date.
void CountAttribs(const unsigned char* attrib, int len, AttribCount* counts, AttribIndex& index, size_t& used) {
  for (int j = 0; j + 1 < len && attrib[j] != 0 && attrib[j + 1] != 0; j += 2) {
    const uint16_t ch = static_cast<uint16_t>(attrib[j] << 8 | attrib[j + 1]);
    int entry = index.Find(ch);
    if (entry < 0) {
      entry = static_cast<int>(used / 2);
      if (entry >= kMaxAttribChars) continue;
      index.Add(ch, entry);
      WpAttribChars[used] = static_cast<char>(attrib[j]);
      WpAttribChars[used + 1] = static_cast<char>(attrib[j + 1]);
      WpAttribChars[used + 2] = '\0';
      used += 2;
      counts[entry].ch[0] = static_cast<char>(attrib[j]);
      counts[entry].ch[1] = static_cast<char>(attrib[j + 1]);
    }
    counts[entry].count += 1;
  }
}

// Most frequent first; equally frequent characters keep the order in which
// they first appeared.
void SortAttribChars(AttribCount* counts) {
  size_t n = std::strlen(WpAttribChars) / 2;
  std::stable_sort(counts, counts + n,
                   [](const AttribCount& a, const AttribCount& b) { return a.count > b.count; });
  for (size_t i = 0; i < n; ++i) {
    WpAttribChars[2 * i] = counts[i].ch[0];
    WpAttribChars[2 * i + 1] = counts[i].ch[1];
  }
}

int32_t FailLoad(int32_t id, const char* path) {
  ShowLoaderMessage(id, path);
  return 1;
}

}  // namespace

int32_t LoadWpData(const char* path, TWpData** table) {
  WpTableRef = table;
  WpCount = 0;
  // The file in one read, at most the records the table takes.
  constexpr size_t kFileLimit = static_cast<size_t>(kMaxWeapons) * kWpRecordSize;
  const std::unique_ptr<unsigned char[]> file(new unsigned char[kFileLimit]);
  size_t fileBytes = 0;
  const DataFileRead read = ReadDataFileHead(path, file.get(), kFileLimit, fileBytes);
  if (read == DataFileRead::NotOpened) {
    ShowWpReadError(path);
    return 1;
  }

  ReleaseRecordPool();
  RecordPool.Create(RecordPoolRequest);
  if (RecordPool.Lock() == 0) return FailLoad(kMsgNoMemory, nullptr);
  int32_t names = RecordPool.Alloc(sizeof(TWpNameTable));
  if (names < 0) return FailLoad(kMsgNoMemory, nullptr);
  WpNames = reinterpret_cast<TWpNameTable*>(RecordPool.Base + names);
  // A read error is no end of the file: what came before it is not the data.
  if (read == DataFileRead::ReadFailed) return FailLoad(kMsgWpOpenFailed, path);

  WpAttribChars[0] = '\0';
  AttribCount counts[kMaxAttribChars + 1] = {};
  AttribIndex attribIndex;
  size_t attribBytes = 0;  // length of WpAttribChars

  // A short piece after the last whole record is ignored.
  const int32_t records = static_cast<int32_t>(fileBytes / kWpRecordSize);
  for (int32_t i = 0; i < records; ++i) {
    unsigned char* rec = file.get() + static_cast<size_t>(i) * kWpRecordSize;
    rec[kOffNo] = static_cast<uint8_t>((i + 1) & 0xFF);
    rec[kOffNo + 1] = static_cast<uint8_t>((i + 1) >> 8);

    uint8_t code;
    if (!MountCodeOf(rec, code)) return FailLoad(kMsgWpBadFormat, path);
    rec[kOffMount] = code;
    rec[kOffMount + 1] = 0;

    char* name = (*WpNames)[i];
    int nameLen = CutAtBlank(rec + kOffName, kNameLen);
    std::memcpy(name, rec + kOffName, static_cast<size_t>(nameLen));
    name[nameLen] = '\0';

    int attribLen = CutAtBlank(rec + kOffAttrib, kAttribLen);
    CountAttribs(rec + kOffAttrib, attribLen, counts, attribIndex, attribBytes);

    CutAtBlank(rec + kOffComment, kCommentLen);

    int32_t at = RecordPool.Alloc(kWpRecordSize);
    if (at < 0) return FailLoad(kMsgNoMemory, nullptr);
    std::memcpy(RecordPool.Base + at, rec, kWpRecordSize);
    table[i] = reinterpret_cast<TWpData*>(RecordPool.Base + at);
  }
  WpCount = records;
  SortAttribChars(counts);
  return 0;
}

int32_t GetWpDataInfo(int32_t* count, TWpNameTable** names) {
  *count = WpCount;
  *names = WpNames;
  return 0;
}

int32_t SetWpDataInfo(int32_t count, TWpNameTable* names) {
  WpCount = count;
  WpNames = names;
  return 0;
}

int32_t UnloadWpData() {
  ReleaseRecordPool();
  return 0;
}

// The weapon data loader: the binary weapon data file into the record pool,
// with the weapon numbers, mount codes, the name table and the attribute
// statistics.
#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <cstring>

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
  for (int i = 0; i < width; ++i) {
    if (field[i] == ' ') {
      field[i] = 0;
      return i;
    }
  }
  return width;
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

// Counts the two-byte attribute characters of one record. Characters beyond
// the 63rd distinct one are not counted; the text ends at a 0 byte as well,
// and a lone last byte (a text of odd length) is no character. `used` is
// the length of WpAttribChars, kept up to date.
void CountAttribs(const unsigned char* attrib, int len, AttribCount* counts, size_t& used) {
  for (int j = 0; j + 1 < len && attrib[j] != 0 && attrib[j + 1] != 0; j += 2) {
    size_t entry = used / 2;
    for (size_t p = 0; p < used; p += 2) {
      if (static_cast<unsigned char>(WpAttribChars[p]) == attrib[j] &&
          static_cast<unsigned char>(WpAttribChars[p + 1]) == attrib[j + 1]) {
        entry = p / 2;
        break;
      }
    }
    if (entry == used / 2) {
      if (entry >= static_cast<size_t>(kMaxAttribChars)) continue;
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

int32_t FailLoad(FILE* file, int32_t id, const char* path) {
  std::fclose(file);
  ShowLoaderMessage(id, path);
  return 1;
}

}  // namespace

int32_t LoadWpData(const char* path, TWpData** table) {
  WpTableRef = table;
  WpCount = 0;
  FILE* file = OpenDataFile(path);
  if (file == nullptr) {
    ShowWpReadError(path);
    return 1;
  }

  ReleaseRecordPool();
  RecordPool.Create(RecordPoolRequest);
  if (RecordPool.Lock() == 0) return FailLoad(file, kMsgNoMemory, nullptr);
  int32_t names = RecordPool.Alloc(sizeof(TWpNameTable));
  if (names < 0) return FailLoad(file, kMsgNoMemory, nullptr);
  WpNames = reinterpret_cast<TWpNameTable*>(RecordPool.Base + names);

  WpAttribChars[0] = '\0';
  AttribCount counts[kMaxAttribChars + 1] = {};
  size_t attribBytes = 0;  // length of WpAttribChars

  unsigned char rec[kWpRecordSize];
  int32_t i = 0;
  while (i < kMaxWeapons && std::fread(rec, 1, sizeof rec, file) == sizeof rec) {
    rec[kOffNo] = static_cast<uint8_t>((i + 1) & 0xFF);
    rec[kOffNo + 1] = static_cast<uint8_t>((i + 1) >> 8);

    uint8_t code;
    if (!MountCodeOf(rec, code)) return FailLoad(file, kMsgWpBadFormat, path);
    rec[kOffMount] = code;
    rec[kOffMount + 1] = 0;

    char* name = (*WpNames)[i];
    int nameLen = CutAtBlank(rec + kOffName, kNameLen);
    std::memcpy(name, rec + kOffName, static_cast<size_t>(nameLen));
    name[nameLen] = '\0';

    int attribLen = CutAtBlank(rec + kOffAttrib, kAttribLen);
    CountAttribs(rec + kOffAttrib, attribLen, counts, attribBytes);

    CutAtBlank(rec + kOffComment, kCommentLen);

    int32_t at = RecordPool.Alloc(kWpRecordSize);
    if (at < 0) return FailLoad(file, kMsgNoMemory, nullptr);
    std::memcpy(RecordPool.Base + at, rec, sizeof rec);
    table[i] = reinterpret_cast<TWpData*>(RecordPool.Base + at);
    ++i;
  }
  // A read error is no end of the file: what came before it is not the data.
  if (std::ferror(file)) return FailLoad(file, kMsgWpOpenFailed, path);
  WpCount = i;
  SortAttribChars(counts);
  std::fclose(file);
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

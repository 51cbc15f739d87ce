// The parts document (partsdoc.dat): one description line per part, keyed by
// the part's name as the catalogue file holds it (filled with blanks to the
// width of the catalogue's name field), and one per attribute character,
// keyed by "○" and the character followed by a separator byte.
//
// The descriptions are copied into the record pool, so they live and die with
// the weapon and catalogue records they belong to.

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "LoaderState.h"
#include "PartsDoc.h"
#include "SelectState.h"
#include "TextReader.h"
#include "VelaWp.h"

TWpAttribInfo* WpAttribInfoRef = nullptr;

namespace {

// Copies `length` bytes and a terminating 0 into the record pool; null when
// the pool is not in use or has no room.
char* StorePoolText(const char* text, size_t length) {
  if (length >= INT32_MAX) return nullptr;
  int32_t offset = RecordPool.Alloc(static_cast<uint32_t>(length + 1));
  if (offset < 0) return nullptr;
  char* stored = reinterpret_cast<char*>(RecordPool.Base + offset);
  std::memcpy(stored, text, length);
  stored[length] = '\0';
  return stored;
}

}  // namespace

bool PartsDocument::Read(const char* path) {
  lines_.clear();
  TextReader reader;
  if (path == nullptr || !reader.Open(path)) return false;
  // Whole lines of any length; the reader has already dropped every CR, so
  // the line feed is the only line end left to strip.
  std::string line;
  for (int c = reader.GetChar(); c != EOF; c = reader.GetChar()) {
    if (c == '\n') {
      lines_.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  if (!line.empty()) lines_.push_back(line);
  return true;
}

char* FindPartsDocLine(const PartsDocument& document, const char* key, size_t skip) {
  size_t keyLength = std::strlen(key);
  // A nameless record has no line of its own; an empty key would take
  // whatever line comes first.
  if (keyLength == 0) return nullptr;
  for (const std::string& line : document.Lines()) {
    if (line.size() < keyLength || line.compare(0, keyLength, key) != 0) continue;
    // The first line that begins with the key wins, even when the key is
    // only the start of a longer name in it.
    size_t from = std::min(skip, line.size());
    return StorePoolText(line.data() + from, line.size() - from);
  }
  return nullptr;
}

VELA_WP_API int32_t LoadWpAttribInfo(const char* path, TWpAttribInfo* info) {
  if (info == nullptr) return 0;
  int32_t count = static_cast<int32_t>(strnlen(WpAttribChars, sizeof WpAttribChars) / 2);
  if (count > kMaxAttribChars) count = kMaxAttribChars;
  WpAttribInfoRef = info;
  info->Count = count;
  for (int32_t i = 0; i < count; ++i) {
    info->Chars[i][0] = WpAttribChars[2 * i];
    info->Chars[i][1] = WpAttribChars[2 * i + 1];
    info->Chars[i][2] = '\0';
  }
  // Lines of an earlier load lay in a pool that may be gone by now.
  for (int32_t i = 0; i < 64; ++i) info->Docs[i] = nullptr;

  PartsDocument document;
  if (!document.Read(path)) return 0;
  for (int32_t i = 0; i < count; ++i) {
    const char key[5] = {'\x81', '\x9B', WpAttribChars[2 * i], WpAttribChars[2 * i + 1], '\0'};  // "○" + char
    info->Docs[i] = FindPartsDocLine(document, key, 5);
  }
  return count;
}

namespace {

// Sets Doc of the records that the last load of one catalogue put into the
// table; the description starts where the catalogue's name field ends. The
// table's entries are read byte-wise (see CatalogEntry).
template <class Record>
void AttachDocs(const PartsDocument& document, void** table, TCatalogKind kind) {
  if (table == nullptr) return;
  const size_t nameWidth = static_cast<size_t>(CatalogNameWidth(kind));
  int32_t count = CatalogCount[kind];
  for (int32_t i = 0; i < count && i < kMaxCatalogRecords; ++i) {
    auto* record = static_cast<Record*>(CatalogEntry(table, i));
    if (record == nullptr) break;
    char key[sizeof record->Name + 1];
    std::memcpy(key, record->Name, sizeof record->Name);
    key[sizeof record->Name] = '\0';
    record->Doc = FindPartsDocLine(document, key, nameWidth);
  }
}

}  // namespace

VELA_WP_API int32_t ReadPartsDocAll(const char* path, void** frames, void** engines, void** armors, void** comps,
                                    void** disks, void** sensors, void** moves, void** escs, void** turbos) {
  // Without a locked pool the records of the last load are gone: writing
  // their Doc fields would write into released memory.
  if (RecordPool.State != TMemPool::Locked) return 0;
  PartsDocument document;
  if (!document.Read(path)) return 0;
  AttachDocs<TFrameData>(document, frames, ckFrame);
  AttachDocs<TEngineData>(document, engines, ckEngine);
  AttachDocs<TArmorData>(document, armors, ckArmor);
  AttachDocs<TCompData>(document, comps, ckComp);
  AttachDocs<TDiskData>(document, disks, ckDisk);
  AttachDocs<TSenData>(document, sensors, ckSensor);
  AttachDocs<TMoveData>(document, moves, ckMove);
  AttachDocs<TEscData>(document, escs, ckEsc);
  AttachDocs<TTurboData>(document, turbos, ckTurbo);
  return 0;
}

// The parts document (partsdoc.dat): one description line per part, keyed by
// the part's name as the catalogue file holds it (filled with blanks to the
// width of the catalogue's name field), and one per attribute character,
// keyed by "○" and the character followed by a separator byte.
//
// The descriptions are copied into the record pool, so they live and die with
// the weapon and catalogue records they belong to.

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FileBounds.h"
#include "FileUtil.h"
#include "LoaderState.h"
#include "PartsDoc.h"
#include "SelectState.h"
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

// The editor reads the attribute lines and then the part lines of the same
// document: the document of the last call is kept for the next one as long
// as the file has not changed since, and dropped once the part lines are
// read.
struct KeptDocument {
  std::string path;
  FileStamp stamp;
  PartsDocument document;
  bool held = false;
};

KeptDocument& Kept() {
  static KeptDocument kept;
  return kept;
}

// The document at path, or null when it cannot be opened or read.
const PartsDocument* DocumentAt(const char* path) {
  if (path == nullptr) return nullptr;
  KeptDocument& kept = Kept();
  FileStamp now;
  if (kept.held && kept.path == path && DataFileStamp(path, now) && now == kept.stamp) return &kept.document;
  kept.held = false;
  std::string bytes;
  if (ReadDataFile(path, kPartsDocMaxBytes, bytes, kept.stamp) != DataFileRead::Read) {
    kept.document.Parse(std::string());
    return nullptr;
  }
  kept.document.Parse(std::move(bytes));
  kept.path = path;
  kept.held = true;
  return &kept.document;
}

void DropKeptDocument() {
  KeptDocument& kept = Kept();
  kept.held = false;
  kept.path.clear();
  kept.document.Parse(std::string());
}

}  // namespace

void PartsDocument::Parse(std::string bytes) {
  lines_.clear();
  sorted_.clear();
  // As text mode reads it: byte 0x1A ends the file and no CR is kept, so the
  // line feed is the only line end left.
  const size_t end = bytes.find('\x1A');
  if (end != std::string::npos) bytes.resize(end);
  char* const first = bytes.data();
  char* const last = first + bytes.size();
  char* kept = first;
  for (char* from = first; from < last;) {
    char* cr = static_cast<char*>(std::memchr(from, '\r', static_cast<size_t>(last - from)));
    char* const to = cr != nullptr ? cr : last;
    if (kept != from) std::memmove(kept, from, static_cast<size_t>(to - from));
    kept += to - from;
    from = cr != nullptr ? cr + 1 : last;
  }
  bytes.resize(static_cast<size_t>(kept - first));
  text_ = std::move(bytes);

  std::string_view rest(text_);
  while (!rest.empty()) {
    const size_t lineEnd = rest.find('\n');
    lines_.push_back(rest.substr(0, lineEnd));
    if (lineEnd == std::string_view::npos) break;
    rest.remove_prefix(lineEnd + 1);
  }
  // Lines beyond what a line number holds stay out of the index; no document
  // comes near it.
  const size_t indexed = std::min<size_t>(lines_.size(), UINT32_MAX);
  sorted_.resize(indexed);
  for (size_t i = 0; i < indexed; ++i) sorted_[i] = static_cast<uint32_t>(i);
  std::sort(sorted_.begin(), sorted_.end(), [this](uint32_t a, uint32_t b) {
    const int order = Start(a).compare(Start(b));
    return order != 0 ? order < 0 : a < b;
  });
}

const std::string_view* PartsDocument::FirstLineStartingWith(std::string_view key) const {
  size_t first = lines_.size();
  if (key.size() > kIndexedBytes) {
    // Longer than any name: no record asks this, a plain scan answers it.
    for (size_t i = 0; i < lines_.size() && first == lines_.size(); ++i) {
      if (lines_[i].substr(0, key.size()) == key) first = i;
    }
  } else {
    // A line that begins with the key sorts after every line whose start is
    // less than the key and before every greater line that does not begin
    // with it.
    auto at = std::lower_bound(sorted_.begin(), sorted_.end(), key,
                               [this](uint32_t line, std::string_view k) { return Start(line) < k; });
    for (; at != sorted_.end() && lines_[*at].substr(0, key.size()) == key; ++at) {
      first = std::min<size_t>(first, *at);
    }
  }
  return first < lines_.size() ? &lines_[first] : nullptr;
}

char* FindPartsDocLine(const PartsDocument& document, const char* key, size_t skip) {
  const size_t keyLength = std::strlen(key);
  // A nameless record has no line of its own; an empty key would take
  // whatever line comes first.
  if (keyLength == 0) return nullptr;
  // The first line that begins with the key wins, even when the key is only
  // the start of a longer name in it.
  const std::string_view* line = document.FirstLineStartingWith(std::string_view(key, keyLength));
  if (line == nullptr) return nullptr;
  const size_t from = std::min(skip, line->size());
  return StorePoolText(line->data() + from, line->size() - from);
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

  const PartsDocument* document = DocumentAt(path);
  if (document == nullptr) return 0;
  for (int32_t i = 0; i < count; ++i) {
    const char key[5] = {'\x81', '\x9B', WpAttribChars[2 * i], WpAttribChars[2 * i + 1], '\0'};  // "○" + char
    info->Docs[i] = FindPartsDocLine(*document, key, 5);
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
  if (RecordPool.State != TMemPool::Locked) {
    DropKeptDocument();
    return 0;
  }
  const PartsDocument* document = DocumentAt(path);
  if (document == nullptr) return 0;
  AttachDocs<TFrameData>(*document, frames, ckFrame);
  AttachDocs<TEngineData>(*document, engines, ckEngine);
  AttachDocs<TArmorData>(*document, armors, ckArmor);
  AttachDocs<TCompData>(*document, comps, ckComp);
  AttachDocs<TDiskData>(*document, disks, ckDisk);
  AttachDocs<TSenData>(*document, sensors, ckSensor);
  AttachDocs<TMoveData>(*document, moves, ckMove);
  AttachDocs<TEscData>(*document, escs, ckEsc);
  AttachDocs<TTurboData>(*document, turbos, ckTurbo);
  DropKeptDocument();
  return 0;
}

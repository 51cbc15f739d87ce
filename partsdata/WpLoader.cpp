// The weapon data loader: the binary weapon data file into the record pool,
// with the weapon numbers, mount codes, the name table and the attribute
// statistics.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// 0xFF over the first n of 32 bytes, 0 over the rest, for n = 0 to 32: what
// keeps the first n bytes of a piece of fixed size, without a branch on n.
struct LeadingBytes {
  unsigned char mask[33][32];
};
constexpr LeadingBytes MakeLeadingBytes() {
  LeadingBytes m{};
  for (int n = 0; n <= 32; ++n)
    for (int i = 0; i < n; ++i) m.mask[n][i] = 0xFF;
  return m;
}
constexpr LeadingBytes kLeadingBytes = MakeLeadingBytes();

// Where a byte stands in a text field is found for the three fields of every
// record without a branch that depends on the text: a search that stops at
// the byte mispredicts on nearly every field.

// Bit i set where p[i] is `byte`, for the 16 bytes at p.
inline uint32_t Matches16(const unsigned char* p, unsigned char byte) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(byte)))));
#else
  uint32_t mask = 0;
  for (int i = 0; i < 16; ++i) mask |= static_cast<uint32_t>(p[i] == byte) << i;
  return mask;
#endif
}

// Where the first `byte` stands within a field of Width bytes, or Width when
// the field holds none.
template <int Width>
inline int FindByte(const unsigned char* field, unsigned char byte) {
  static_assert(Width >= 16 && Width < 64, "the field's bits fit one word, with one to spare");
  uint64_t mask = uint64_t{1} << Width;  // where the search ends when nothing is found
#pragma GCC unroll 4
  for (int at = 0; at < Width; at += 16) {
    // The last 16 bytes overlap the ones before them when Width is no
    // multiple of 16.
    const int chunk = std::min(at, Width - 16);
    mask |= uint64_t{Matches16(field + chunk, byte)} << chunk;
  }
  return __builtin_ctzll(mask);
}

// A name-table entry: the first `len` bytes of the name field and zeros up to
// the entry's end. The 32 bytes from the name field on lie within the record
// (the mount kanji follow the name).
inline void StoreName(char* entry, const unsigned char* name, int len) {
  static_assert(sizeof(TWpNameTable{}[0]) == 32 && kOffName + 32 <= kWpRecordSize, "a name entry's 32 bytes");
#pragma GCC unroll 4
  for (int at = 0; at < 32; at += 8) {
    uint64_t bytes, keep;
    std::memcpy(&bytes, name + at, 8);
    std::memcpy(&keep, kLeadingBytes.mask[len] + at, 8);
    bytes &= keep;
    std::memcpy(entry + at, &bytes, 8);
  }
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

// An attribute field as it stands in the file, in registers: 8 + 8 + 2 bytes.
struct FieldKey {
  uint64_t w0, w1, w2;
  // The last two bytes go through a 16-bit value: two bytes copied into a
  // wider one would pass through memory and stall its load.
  static FieldKey Of(const unsigned char* field) {
    FieldKey key;
    uint16_t tail;
    std::memcpy(&key.w0, field, 8);
    std::memcpy(&key.w1, field + 8, 8);
    std::memcpy(&tail, field + 16, 2);
    key.w2 = tail;
    return key;
  }
  bool operator==(const FieldKey& o) const { return ((w0 ^ o.w0) | (w1 ^ o.w1) | (w2 ^ o.w2)) == 0; }
  uint64_t Hash() const { return (w0 * 0x9E3779B97F4A7C15u) ^ (w1 * 0xC2B2AE3D27D4EB4Fu) ^ w2; }
  void Bytes(unsigned char* bytes) const {
    std::memcpy(bytes, &w0, 8);
    std::memcpy(bytes + 8, &w1, 8);
    const uint16_t tail = static_cast<uint16_t>(w2);
    std::memcpy(bytes + 16, &tail, 2);
  }
};
static_assert(kAttribLen == 18, "an attribute field's key takes 8 + 8 + 2 bytes");

// The attribute characters of a load and how often each occurs. Weapons share
// their attribute fields: each distinct field is kept once with the number of
// records that carry it, and taken apart into its characters once, at the
// end. The characters come out in the order in which the records first show
// them all the same: a character first appears with the first appearance of
// a field that holds it.
class AttribCounter {
 public:
  AttribCounter() { WpAttribChars[0] = '\0'; }

  // Counts the characters of an attribute field as the file holds it, whose
  // first blank stands at `len` (the text ends there). The text ends at a 0
  // byte as well, and a lone last byte (a text of odd length) is no
  // character.
  void Count(const unsigned char* attrib, int len) {
    const FieldKey key = FieldKey::Of(attrib);
    size_t slot = key.Hash() >> (64 - kSlotBits);
    for (;; slot = (slot + 1) % kSlots) {
      const int field = slot_[slot] - 1;
      if (field < 0) break;
      if (fields_[field].key == key) {
        fields_[field].records += 1;
        return;
      }
    }
    Field& field = fields_[fieldCount_];
    field.key = key;
    field.chars = std::min(len, FindByte<kAttribLen>(attrib, 0)) / 2;
    field.records = 1;
    slot_[slot] = static_cast<int16_t>(++fieldCount_);
  }

  // WpAttribChars: the characters of the texts counted so far, in order of
  // first appearance, at most 63 (later ones are not counted).
  void ListChars() {
    AttribIndex index;
    for (int f = 0; f < fieldCount_; ++f) {
      const Field& field = fields_[f];
      unsigned char bytes[kAttribLen];
      field.key.Bytes(bytes);
      for (int k = 0; k < field.chars; ++k) {
        const uint16_t ch = static_cast<uint16_t>(bytes[2 * k] << 8 | bytes[2 * k + 1]);
        int entry = index.Find(ch);
        if (entry < 0) {
          if (entries_ >= kMaxAttribChars) continue;
          entry = entries_++;
          index.Add(ch, entry);
          WpAttribChars[2 * entry] = static_cast<char>(bytes[2 * k]);
          WpAttribChars[2 * entry + 1] = static_cast<char>(bytes[2 * k + 1]);
          WpAttribChars[2 * entry + 2] = '\0';
        }
        counts_[entry] += field.records;
      }
    }
  }

  // After ListChars: most frequent first; equally frequent characters keep
  // the order in which they first appeared.
  void SortChars() const {
    int order[kMaxAttribChars];
    for (int e = 0; e < entries_; ++e) order[e] = e;
    std::stable_sort(order, order + entries_, [this](int a, int b) { return counts_[a] > counts_[b]; });
    char firstSeen[2 * kMaxAttribChars];
    std::memcpy(firstSeen, WpAttribChars, static_cast<size_t>(2 * entries_));
    for (int i = 0; i < entries_; ++i) {
      WpAttribChars[2 * i] = firstSeen[2 * order[i]];
      WpAttribChars[2 * i + 1] = firstSeen[2 * order[i] + 1];
    }
  }

 private:
  // A load takes at most 800 records, so at most 800 fields: the table is
  // never more than four fifths full.
  static constexpr int kSlotBits = 10;
  static constexpr size_t kSlots = size_t{1} << kSlotBits;
  static_assert(kSlots > kMaxWeapons + kMaxWeapons / 4, "room for every field");

  struct Field {
    FieldKey key;
    int32_t chars;  // the characters counted of it
    int32_t records;
  };
  Field fields_[kMaxWeapons];
  int fieldCount_ = 0;
  int16_t slot_[kSlots] = {};  // field + 1, 0 for an empty slot
  int32_t counts_[kMaxAttribChars] = {};
  int entries_ = 0;
};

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
  // The name table is not zero-filled first: the entry of each record loaded
  // is written whole, and the others are cleared, those of the records the
  // file holds only where the load stops before them.
  int32_t names = -1;
  if (RecordPool.AllocRun(sizeof(TWpNameTable), 1, &names) == 0) return FailLoad(kMsgNoMemory, nullptr);
  WpNames = reinterpret_cast<TWpNameTable*>(RecordPool.Base + names);
  // A short piece after the last whole record is ignored. A read error is no
  // end of the file: what came before it is not the data (none came).
  const int32_t records = static_cast<int32_t>(fileBytes / kWpRecordSize);
  auto clearNames = [](int32_t from, int32_t to) {
    std::memset((*WpNames)[from], 0, static_cast<size_t>(to - from) * sizeof((*WpNames)[0]));
  };
  clearNames(records, kMaxWeapons);
  if (read == DataFileRead::ReadFailed) return FailLoad(kMsgWpOpenFailed, path);

  AttribCounter attribs;

  // The records up to the first whose mount mark is none of the four are
  // loaded, as far as the pool has room: their pieces are carved in one run.
  uint8_t codes[kMaxWeapons];
  int32_t marked = 0;
  while (marked < records && MountCodeOf(file.get() + static_cast<size_t>(marked) * kWpRecordSize, codes[marked]))
    ++marked;
  int32_t pieces[kMaxWeapons];
  const int32_t carved = RecordPool.AllocRun(kWpRecordSize, marked, pieces);

  // Each record is read where the file put it and changed only in its copy
  // in the pool: a byte stored into the record just before it is copied
  // would hold up the copy's wide loads.
  for (int32_t i = 0; i < records; ++i) {
    if (i == marked) {
      clearNames(i, records);
      attribs.ListChars();
      return FailLoad(kMsgWpBadFormat, path);
    }
    const unsigned char* rec = file.get() + static_cast<size_t>(i) * kWpRecordSize;
    const int nameLen = FindByte<kNameLen>(rec + kOffName, ' ');
    StoreName((*WpNames)[i], rec + kOffName, nameLen);
    const int attribLen = FindByte<kAttribLen>(rec + kOffAttrib, ' ');
    attribs.Count(rec + kOffAttrib, attribLen);
    const int commentLen = FindByte<kCommentLen>(rec + kOffComment, ' ');
    if (i == carved) {
      clearNames(i + 1, records);
      attribs.ListChars();
      return FailLoad(kMsgNoMemory, nullptr);
    }

    unsigned char* copy = RecordPool.Base + pieces[i];
    std::memcpy(copy, rec, kWpRecordSize);
    copy[kOffNo] = static_cast<uint8_t>((i + 1) & 0xFF);
    copy[kOffNo + 1] = static_cast<uint8_t>((i + 1) >> 8);
    copy[kOffMount] = codes[i];
    copy[kOffMount + 1] = 0;
    // The first blank of each text becomes 0.
    if (nameLen < kNameLen) copy[kOffName + nameLen] = 0;
    if (attribLen < kAttribLen) copy[kOffAttrib + attribLen] = 0;
    if (commentLen < kCommentLen) copy[kOffComment + commentLen] = 0;
    table[i] = reinterpret_cast<TWpData*>(copy);
  }
  WpCount = records;
  attribs.ListChars();
  attribs.SortChars();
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

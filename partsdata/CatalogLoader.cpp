// The nine parts catalogues: fixed-width text records into the record pool.
#include <cstddef>
#include <cstring>

#include "CatalogFields.h"
#include "FileUtil.h"
#include "LittleEndian.h"
#include "LoaderState.h"
#include "PartsData.h"

namespace {

// Names a field's destination by its offset in the record type, so one extraction loop serves all
// nine layouts.
#define FIELD(kind, width, type, member) \
  TFieldSpec { kind, width, static_cast<int32_t>(offsetof(type, member)) }

// Rows stand in file order, since each field starts where the one before ended; the widths, 14 + 5
// + six times 3 + 2, add up to the 39 bytes given in kFrameFormat. The right arm and right leg
// have no row and are filled in by LoadCatalog.
const TFieldSpec kFrameFields[] = {
    FIELD(fkTrimmed, 14, TFrameData, Name),
    FIELD(fkNumber, 5, TFrameData, Price),
    FIELD(fkNumber, 3, TFrameData, Weight),
    FIELD(fkNumber, 3, TFrameData, Evasion),
    FIELD(fkNumber, 3, TFrameData, Durability[bpHead]),
    FIELD(fkNumber, 3, TFrameData, Durability[bpLeftArm]),  // both arms
    FIELD(fkNumber, 3, TFrameData, Durability[bpTorso]),
    FIELD(fkNumber, 3, TFrameData, Durability[bpLeftLeg]),  // both legs
    FIELD(fkNumber, 2, TFrameData, Level),
    {fkEnd, 0, 0},
};
const TFieldSpec kEngineFields[] = {
    FIELD(fkRaw, 10, TEngineData, Name),  // keeps its blanks: always 10 bytes
    FIELD(fkNumber, 4, TEngineData, Power),
    FIELD(fkNumber, 3, TEngineData, Weight),
    FIELD(fkNumber, 4, TEngineData, Price),
    {fkEnd, 0, 0},
};
const TFieldSpec kArmorFields[] = {
    FIELD(fkTrimmed, 20, TArmorData, Name),
    FIELD(fkNumber, 3, TArmorData, UnitPrice),
    FIELD(fkNumber, 3, TArmorData, UnitWeight),
    {fkEnd, 0, 0},
};
const TFieldSpec kCompFields[] = {
    FIELD(fkTrimmed, 14, TCompData, Name),
    FIELD(fkNumber, 2, TCompData, Level),
    FIELD(fkNumber, 4, TCompData, Weight),
    FIELD(fkNumber, 5, TCompData, Price),
    {fkEnd, 0, 0},
};
const TFieldSpec kDiskFields[] = {
    FIELD(fkTrimmed, 18, TDiskData, Name),
    FIELD(fkNumber, 2, TDiskData, Level),
    FIELD(fkNumber, 2, TDiskData, AttackMod),
    FIELD(fkNumber, 2, TDiskData, EvasionMod),
    FIELD(fkNumber, 5, TDiskData, Price),
    {fkEnd, 0, 0},
};
// The only layout with a second text: Type closes the record and is trimmed like the name.
const TFieldSpec kSenFields[] = {
    FIELD(fkTrimmed, 22, TSenData, Name),
    FIELD(fkNumber, 2, TSenData, AttackMod),
    FIELD(fkNumber, 2, TSenData, EvasionMod),
    FIELD(fkNumber, 3, TSenData, Weight),
    FIELD(fkNumber, 4, TSenData, Price),
    FIELD(fkTrimmed, 2, TSenData, Type),
    {fkEnd, 0, 0},
};
const TFieldSpec kMoveFields[] = {
    FIELD(fkTrimmed, 24, TMoveData, Name),
    FIELD(fkNumber, 1, TMoveData, MoveUp),
    FIELD(fkNumber, 3, TMoveData, AttackMod),
    FIELD(fkNumber, 3, TMoveData, EvasionMod),
    FIELD(fkNumber, 3, TMoveData, Weight),
    FIELD(fkNumber, 5, TMoveData, Price),
    {fkEnd, 0, 0},
};
const TFieldSpec kEscFields[] = {
    FIELD(fkTrimmed, 18, TEscData, Name),
    FIELD(fkNumber, 2, TEscData, EscapeMod),
    FIELD(fkNumber, 3, TEscData, Weight),
    FIELD(fkNumber, 5, TEscData, Price),
    {fkEnd, 0, 0},
};
const TFieldSpec kTurboFields[] = {
    FIELD(fkTrimmed, 16, TTurboData, Name),
    FIELD(fkNumber, 2, TTurboData, Amount),
    FIELD(fkNumber, 2, TTurboData, Weight),
    FIELD(fkNumber, 3, TTurboData, Price),
    {fkEnd, 0, 0},
};

#undef FIELD

// Texts fit their destinations with their terminating 0: names (32 bytes) are
// at most 24 bytes wide in the files, the sensor type (4 bytes) 2.
static_assert(sizeof(TSenData::Type) >= 2 + 1);
static_assert(sizeof(TMoveData::Name) >= 24 + 1);

// Holds what sets one catalogue apart from another, so that LoadCatalog can serve them all. The
// widths in `fields` must add up to `width`: ExtractFields walks the fields and is not told where
// the record ends.
struct CatalogFormat {
  TCatalogKind kind;
  int32_t width;        // bytes of one record in the file
  uint32_t recordSize;  // bytes of one record in memory
  int32_t docOffset;
  const TFieldSpec* fields;
};

constexpr int32_t kMaxFileWidth = 64;

// Clears the table and shows why nothing was loaded.
int32_t LoadNothing(void** table, int32_t id, const char* path) {
  // A null first entry marks the table as empty. Entries further on may still hold pointers from
  // the abandoned load, but they stand behind that null.
  SetCatalogEntry(table, 0, nullptr);
  ShowLoaderMessage(id, path);
  return 0;
}

// Empties the table, reads the file in one go, then copies each record into a pool piece of its
// own and closes the table with a null entry. Returns the number of records, or 0 on failure. The
// table needs room for kMaxCatalogRecords + 1 entries, the last one for the closing null.
int32_t LoadCatalog(const CatalogFormat& format, const char* path, void** table) {
  // Stays 0 on every early return; the real count is set only once the last record is in place.
  CatalogCount[format.kind] = 0;
  // A catalogue that loads nothing leaves an empty table: what an earlier
  // load left there points into a pool that may have been released since.
  SetCatalogEntry(table, 0, nullptr);
  // Records live in the pool, so it must be locked first; otherwise the load ends with an empty
  // table and no message.
  if (RecordPool.State != TMemPool::Locked) return 0;
  // The file in one read, at most the records the table takes.
  unsigned char file[kMaxCatalogRecords * kMaxFileWidth];
  size_t fileBytes = 0;
  const size_t width = static_cast<size_t>(format.width);
  switch (ReadDataFileHead(path, file, kMaxCatalogRecords * width, fileBytes)) {
    case DataFileRead::Read:
      break;
    case DataFileRead::NotOpened:
    case DataFileRead::ReadFailed:  // a read error is no end of the file
      return LoadNothing(table, kMsgCatalogOpenFailed, path);
  }
  // A short piece after the last whole record is ignored.
  const int32_t records = static_cast<int32_t>(fileBytes / width);
  for (int32_t count = 0; count < records; ++count) {
    // Alloc hands back an offset, negative when there is no room, and the piece comes zeroed.
    // Pieces are not freed one by one: those carved before a failure stay taken until the whole
    // pool is released.
    int32_t at = RecordPool.Alloc(format.recordSize);
    // A partial catalogue would pass for the whole one: show none of it.
    if (at < 0) return LoadNothing(table, kMsgNoMemory, nullptr);
    unsigned char* record = RecordPool.Base + at;
    // Record `count` starts at count * width: with 39-byte frames the third begins at byte 78.
    ExtractFields(file + static_cast<size_t>(count) * width, record, format.fields);
    if (format.kind == ckFrame) {
      // The file holds one durability for both arms and one for both legs.
      std::memcpy(record + offsetof(TFrameData, Durability[bpRightArm]),
                  record + offsetof(TFrameData, Durability[bpLeftArm]), sizeof(int32_t));
      std::memcpy(record + offsetof(TFrameData, Durability[bpRightLeg]),
                  record + offsetof(TFrameData, Durability[bpLeftLeg]), sizeof(int32_t));
    }
    // Doc has no field in the file, so it starts out null.
    std::memset(record + format.docOffset, 0, sizeof(char*));
    SetCatalogEntry(table, count, record);
  }
  SetCatalogEntry(table, records, nullptr);
  CatalogCount[format.kind] = records;
  return records;
}

// A record width that the loader's read buffer holds, checked when built.
template <int32_t Width>
constexpr int32_t FileWidth() {
  static_assert(Width > 0 && Width <= kMaxFileWidth, "a catalogue record wider than the read buffer takes");
  return Width;
}

// Takes the record size and the place of Doc from the type itself, so a changed struct carries
// through without edits here.
#define FORMAT(kind, width, type, fields) \
  CatalogFormat { kind, FileWidth<width>(), sizeof(type), static_cast<int32_t>(offsetof(type, Doc)), fields }

const CatalogFormat kFrameFormat = FORMAT(ckFrame, 39, TFrameData, kFrameFields);
const CatalogFormat kEngineFormat = FORMAT(ckEngine, 21, TEngineData, kEngineFields);
const CatalogFormat kArmorFormat = FORMAT(ckArmor, 26, TArmorData, kArmorFields);
const CatalogFormat kCompFormat = FORMAT(ckComp, 25, TCompData, kCompFields);
const CatalogFormat kDiskFormat = FORMAT(ckDisk, 29, TDiskData, kDiskFields);
const CatalogFormat kSenFormat = FORMAT(ckSensor, 35, TSenData, kSenFields);
const CatalogFormat kMoveFormat = FORMAT(ckMove, 39, TMoveData, kMoveFields);
const CatalogFormat kEscFormat = FORMAT(ckEsc, 28, TEscData, kEscFields);
const CatalogFormat kTurboFormat = FORMAT(ckTurbo, 23, TTurboData, kTurboFields);

#undef FORMAT

// Indexed by TCatalogKind, so the order must follow that enum.
const CatalogFormat* const kFormats[ckCount] = {&kFrameFormat, &kEngineFormat, &kArmorFormat,
                                                &kCompFormat,  &kDiskFormat,   &kSenFormat,
                                                &kMoveFormat,  &kEscFormat,    &kTurboFormat};

}  // namespace

// Relies on the name being the first field of every layout.
int32_t CatalogNameWidth(TCatalogKind kind) { return kFormats[kind]->fields[0].width; }

// The source moves on by each field's width whatever its kind, while the destination comes from
// the field's offset. The caller must supply as many source bytes as the widths add up to, and a
// record with room for every field.
int32_t ExtractFields(const unsigned char* source, unsigned char* record, const TFieldSpec* fields) {
  for (const TFieldSpec* f = fields; f->kind != fkEnd; ++f) {
    unsigned char* dest = record + f->offset;
    switch (f->kind) {
      case fkTrimmed: {
        // Copies the full width, then cuts from the end: "AB  C  " keeps "AB  C", and a field of
        // blanks becomes the empty string.
        std::memcpy(dest, source, static_cast<size_t>(f->width));
        int32_t len = f->width;
        while (len > 0 && dest[len - 1] == ' ') --len;
        dest[len] = 0;
        break;
      }
      case fkRaw:
        std::memcpy(dest, source, static_cast<size_t>(f->width));
        dest[f->width] = 0;
        break;
      case fkNumber: {
        int32_t value = 0;
        bool negative = false;
        for (int32_t k = 0; k < f->width; ++k) {
          unsigned char c = source[k];
          if (c == ' ' || c == 0x1A) continue;
          if (c == '-') {
            negative = true;
            continue;
          }
          // For "1 2-" the value goes 1, then 12, and the sign is applied after the loop, giving
          // -12; blanks alone give 0. A byte that is no digit counts by its value: 'A' is 65 - 48
          // = 17, so "A5" gives 175.
          value = value * 10 + (static_cast<int8_t>(c) - '0');
        }
        PutLe32(dest, negative ? -value : value);
        break;
      }
      case fkEnd:
        break;
    }
    source += f->width;
  }
  return 0;
}

int32_t LoadFrameData(const char* path, void** table) { return LoadCatalog(kFrameFormat, path, table); }
int32_t LoadEngineData(const char* path, void** table) { return LoadCatalog(kEngineFormat, path, table); }
int32_t LoadArmorData(const char* path, void** table) { return LoadCatalog(kArmorFormat, path, table); }
int32_t LoadCompData(const char* path, void** table) { return LoadCatalog(kCompFormat, path, table); }
int32_t LoadDiskData(const char* path, void** table) { return LoadCatalog(kDiskFormat, path, table); }
int32_t LoadSenData(const char* path, void** table) { return LoadCatalog(kSenFormat, path, table); }
int32_t LoadMoveData(const char* path, void** table) { return LoadCatalog(kMoveFormat, path, table); }
int32_t LoadEscData(const char* path, void** table) { return LoadCatalog(kEscFormat, path, table); }
int32_t LoadTurboData(const char* path, void** table) { return LoadCatalog(kTurboFormat, path, table); }

// Same order as kFormats, so one index picks a file, its loader and its format.
const TCatalogFile kCatalogFiles[ckCount] = {
    {"mf.cat", LoadFrameData},  {"engin.cat", LoadEngineData}, {"armer.cat", LoadArmorData},
    {"comp.cat", LoadCompData}, {"md.cat", LoadDiskData},      {"sen.cat", LoadSenData},
    {"mover.cat", LoadMoveData}, {"esc.cat", LoadEscData},     {"turbo.cat", LoadTurboData},
};

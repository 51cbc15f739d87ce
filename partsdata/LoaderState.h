// Module state of the parts-data loader. Each library that carries the
// loader (vela_ak, vela_wp) has its own copy of these variables (hidden
// symbols); vela_wp's selection and parts-document code reads them.
#pragma once

#include <cstdint>

#include "MemPool.h"
#include "PartsRecords.h"

// Limits of the tables the loader fills.
constexpr int kAttribCharsSize = 128;       // 63 two-byte characters and the 0
constexpr int kDocLineMax = 255;            // longest parts-document piece
constexpr int kWpRecordSize = 180;

// What one allocation costs in the pool: its size padded to the next multiple
// of 4 strictly above, and the 24-byte header.
constexpr uint32_t PoolCost(uint32_t bytes) {
  return static_cast<uint32_t>(TMemPool::PaddedSize(bytes)) + TMemPool::kHeaderSize;
}

// The pool holds a full-size database with 8-byte pointers:
//   name table            25,600 -> 25,628
//   800 weapon records    800 x (180 -> 208)                      = 166,400
//   9 catalogues x 99     99 x (108 + 80 + 76 + 80 + 84 + 88 + 88 + 80 + 80)
//                         = 99 x 764                               =  75,636
//   parts-document lines  (9 x 99 parts + 63 attributes) x (255 -> 280)
//                         = 954 x 280                              = 267,120
//   total                                                         = 534,784
// Create adds at least 32 bytes to the request, more than the free block's
// own 24-byte header, so the whole budget fits.
constexpr uint32_t kCatalogRecordCost =
    PoolCost(sizeof(TFrameData)) + PoolCost(sizeof(TEngineData)) + PoolCost(sizeof(TArmorData)) +
    PoolCost(sizeof(TCompData)) + PoolCost(sizeof(TDiskData)) + PoolCost(sizeof(TSenData)) +
    PoolCost(sizeof(TMoveData)) + PoolCost(sizeof(TEscData)) + PoolCost(sizeof(TTurboData));
constexpr uint32_t kRecordPoolBytes =
    PoolCost(sizeof(TWpNameTable)) + kMaxWeapons * PoolCost(kWpRecordSize) +
    kMaxCatalogRecords * kCatalogRecordCost +
    (ckCount * kMaxCatalogRecords + kMaxAttribChars) * PoolCost(kDocLineMax);
static_assert(sizeof(void*) != 8 || kRecordPoolBytes == 534784, "pool budget arithmetic");

// The catalogue files of a data folder and their loaders, in catalogue order.
struct TCatalogFile {
  const char* file;
  int32_t (*load)(const char* path, void** table);
};
extern const TCatalogFile kCatalogFiles[ckCount];

// Width of a catalogue's name field in its file (the parts document pads
// part names to it).
int32_t CatalogNameWidth(TCatalogKind kind);

// String ids of the loader's messages; both libraries hold these texts under
// the same ids. A file that cannot be read is named with its kind: the weapon
// data, a parts catalogue, the weapon-data version.
constexpr int32_t kMsgNoMemory = 41007;
constexpr int32_t kMsgWpOpenFailed = 41040;
constexpr int32_t kMsgWpBadFormat = 41041;
constexpr int32_t kMsgCatalogOpenFailed = 41042;
constexpr int32_t kMsgVersionOpenFailed = 41043;

// The record pool; constructed when the library is loaded and destroyed
// (releasing its block) when it is unloaded.
extern TMemPool RecordPool;
// Size requested of the pool at each weapon-data load (tests shrink it).
extern uint32_t RecordPoolRequest;

// The caller's weapon table of the last LoadWpData (entries are TWpData*).
extern TWpData** WpTableRef;
// Weapons loaded; 0 from the start of a load until it has succeeded, and
// after UnloadWpData.
extern int32_t WpCount;
// The name table of the last load (in the pool), or the one given by
// SetWpDataInfo; null after UnloadWpData.
extern TWpNameTable* WpNames;
// Attribute characters of the loaded weapons, two bytes each, most frequent
// first (ties in order of first appearance), zero-terminated.
extern char WpAttribChars[kAttribCharsSize];
// Records loaded by the last call of each catalogue loader (catalogue order).
extern int32_t CatalogCount[ckCount];

// Called after the pool has been released (by UnloadWpData or at the start
// of a new load), so that a library can forget tables of its own that point
// into the pool; null when there are none.
extern void (*RecordPoolReleased)();

// Releases the pool and forgets everything that pointed into it.
void ReleaseRecordPool();

// Message 41040 with the path: the weapon data file cannot be read.
void ShowWpReadError(const char* path);

// The parts-data loader: the weapon data file, the weapon-data version and the
// nine parts catalogues, loaded into the record pool of the library that
// carries the loader. It is compiled into both vela_ak and vela_wp, each with
// its own module state, and both export these names.
#pragma once

#include <cstdint>
#include <cstring>

#include "PartsRecords.h"

class StringTable;

#define PARTS_API extern "C" __attribute__((visibility("default")))

PARTS_API int32_t LoadWpData(const char* path, TWpData** table);
PARTS_API int32_t GetWpDataInfo(int32_t* count, TWpNameTable** names);
PARTS_API int32_t SetWpDataInfo(int32_t count, TWpNameTable* names);
PARTS_API int32_t LoadFrameData(const char* path, void** table);
PARTS_API int32_t LoadEngineData(const char* path, void** table);
PARTS_API int32_t LoadArmorData(const char* path, void** table);
PARTS_API int32_t LoadCompData(const char* path, void** table);
PARTS_API int32_t LoadDiskData(const char* path, void** table);
PARTS_API int32_t LoadSenData(const char* path, void** table);
PARTS_API int32_t LoadMoveData(const char* path, void** table);
PARTS_API int32_t LoadEscData(const char* path, void** table);
PARTS_API int32_t LoadTurboData(const char* path, void** table);
PARTS_API int32_t UnloadWpData();

// The catalogue tables that callers pass lie inside packed records (an array
// of TCatalogTable puts every second one off an 8-byte boundary), so their
// entries are read and written byte-wise, never through the void** itself.
inline void* CatalogEntry(void* const* table, int32_t i) {
  void* entry;
  std::memcpy(&entry, reinterpret_cast<const unsigned char*>(table) + sizeof(void*) * i, sizeof entry);
  return entry;
}
inline void SetCatalogEntry(void** table, int32_t i, void* entry) {
  std::memcpy(reinterpret_cast<unsigned char*>(table) + sizeof(void*) * i, &entry, sizeof entry);
}

// Shows a loader failure (string `id`, with `path` in its "%s") through the
// message convention of the library the loader is built into; each library
// defines it over its own string table.
void ShowLoaderMessage(int32_t id, const char* path);
// What each library's ShowLoaderMessage does with its own string table: a
// message that tells of a file that could not be read has the reason noted
// for it (FileFailure.h) as its second line.
void ShowLoaderTableMessage(const StringTable& table, int32_t id, const char* path, int32_t captionId);

// The nine parts catalogues: the first input byte chooses the catalogue, the
// rest is its file. The pool comes from a load of an empty weapon data file,
// as the catalogue loaders need it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "LoaderState.h"
#include "PartsData.h"

using fuzz::Require;

namespace {

struct Catalog {
  int32_t (*load)(const char* path, void** table);
  size_t width;       // bytes of one record in the file
  size_t nameWidth;   // bytes of its name field
  bool rawName;       // the name keeps its blanks
  size_t recordSize;  // bytes of one record in memory
  size_t docOffset;
};

const Catalog kCatalogs[ckCount] = {
    {LoadFrameData, 39, 14, false, sizeof(TFrameData), offsetof(TFrameData, Doc)},
    {LoadEngineData, 21, 10, true, sizeof(TEngineData), offsetof(TEngineData, Doc)},
    {LoadArmorData, 26, 20, false, sizeof(TArmorData), offsetof(TArmorData, Doc)},
    {LoadCompData, 25, 14, false, sizeof(TCompData), offsetof(TCompData, Doc)},
    {LoadDiskData, 29, 18, false, sizeof(TDiskData), offsetof(TDiskData, Doc)},
    {LoadSenData, 35, 22, false, sizeof(TSenData), offsetof(TSenData, Doc)},
    {LoadMoveData, 39, 24, false, sizeof(TMoveData), offsetof(TMoveData, Doc)},
    {LoadEscData, 28, 18, false, sizeof(TEscData), offsetof(TEscData, Doc)},
    {LoadTurboData, 23, 16, false, sizeof(TTurboData), offsetof(TTurboData, Doc)},
};

std::string ExpectedName(const uint8_t* field, const Catalog& c) {
  std::string name(reinterpret_cast<const char*>(field), c.nameWidth);
  if (!c.rawName) name.erase(name.find_last_not_of(' ') + 1);
  return name.substr(0, name.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Catalog& c = kCatalogs[data[0] % ckCount];
  const uint8_t* file = data + 1;
  const size_t fileSize = size - 1;

  const std::string noWeapons = fuzz::WriteScratch("wepon.dat", nullptr, 0);
  auto weapons = std::make_unique<TWpData*[]>(kMaxWeapons);
  Require(LoadWpData(noWeapons.c_str(), weapons.get()) == 0, "an empty weapon data file loads");

  const std::string path = fuzz::WriteScratch("part.cat", file, fileSize);
  // Exactly the 100 pointer entries of a catalogue table on the heap.
  auto table = std::make_unique<void*[]>(kCatalogEntries);
  void* const untouched = &table;
  std::fill(table.get(), table.get() + kCatalogEntries, untouched);
  const int32_t count = c.load(path.c_str(), table.get());
  fuzz::RequirePoolIntact();

  const int32_t records = static_cast<int32_t>(std::min<size_t>(fileSize / c.width, kMaxCatalogRecords));
  Require(count == records, "every whole record up to 99 is loaded");
  Require(CatalogEntry(table.get(), count) == nullptr, "a null entry follows the last record");
  for (int32_t i = 0; i < count; ++i) {
    const auto* record = static_cast<const unsigned char*>(CatalogEntry(table.get(), i));
    fuzz::RequireSpareZero(record, c.recordSize);
    const char* name = reinterpret_cast<const char*>(record);
    Require(fuzz::Terminated(name, 32), "a part name ends within its 32 bytes");
    Require(std::string(name) == ExpectedName(file + c.width * i, c), "a part name is its field");
    void* doc;
    std::memcpy(&doc, record + c.docOffset, sizeof doc);
    Require(doc == nullptr, "a fresh record has no description");
    if (c.load == LoadSenData) {
      Require(fuzz::Terminated(reinterpret_cast<const char*>(record) + offsetof(TSenData, Type), 4),
              "a sensor type ends within its 4 bytes");
    }
  }
  for (int32_t i = count + 1; i < kCatalogEntries; ++i) {
    Require(CatalogEntry(table.get(), i) == untouched, "entries past the null entry are kept");
  }
  return 0;
}

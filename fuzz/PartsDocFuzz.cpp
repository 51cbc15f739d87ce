// The parts document: LoadWpAttribInfo and ReadPartsDocAll on any bytes, over
// the weapon data and the nine catalogues of the sample database (loaded
// afresh for every input, as the lines fill the record pool).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "LoaderState.h"
#include "PartsData.h"
#include "VelaWp.h"

using fuzz::Require;

namespace {

// The tables are allocated once and refilled by LoadSample for each input, so record pointers from
// an earlier input must not be kept.
std::unique_ptr<TWpData*[]> g_weapons;
std::unique_ptr<void*[]> g_tables[ckCount];

// Indexed by the same k as g_tables and kCatalogFiles, so the order of all three must agree; a
// swapped pair would read a description pointer from the wrong place in a record.
const size_t kDocOffsets[ckCount] = {offsetof(TFrameData, Doc), offsetof(TEngineData, Doc), offsetof(TArmorData, Doc),
                                     offsetof(TCompData, Doc),  offsetof(TDiskData, Doc),   offsetof(TSenData, Doc),
                                     offsetof(TMoveData, Doc),  offsetof(TEscData, Doc),    offsetof(TTurboData, Doc)};

// The weapon data goes first because its load provides the pool that the catalogue loaders draw
// on.
void LoadSample() {
  const std::string dir = fuzz::SampleDir();
  Require(LoadWpData((dir + "wepon.dat").c_str(), g_weapons.get()) == 0 && WpCount > 0,
          "the sample weapon data loads (set DORV_SAMPLE_DIR)");
  for (int k = 0; k < ckCount; ++k) {
    Require(kCatalogFiles[k].load((dir + kCatalogFiles[k].file).c_str(), g_tables[k].get()) > 0,
            "a sample catalogue loads");
  }
}

// A description is null or a zero-terminated line in the pool.
void RequireDoc(const char* doc) {
  if (doc != nullptr) fuzz::RequirePoolText(doc);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_weapons = std::make_unique<TWpData*[]>(kMaxWeapons);
  for (auto& t : g_tables) t = std::make_unique<void*[]>(kCatalogEntries);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LoadSample();
  const std::string path = fuzz::WriteScratch("partsdoc.dat", data, size);

  auto info = std::make_unique<TWpAttribInfo>();
  // Filled with a nonzero byte so that a terminator or description pointer the loader failed to
  // write does not pass as zero.
  std::memset(info.get(), 0xA5, sizeof(TWpAttribInfo));
  const int32_t count = LoadWpAttribInfo(path.c_str(), info.get());
  // Each attribute character takes two bytes, so a string of 20 bytes gives a count of 10.
  Require(count == static_cast<int32_t>(std::strlen(WpAttribChars) / 2), "every attribute character is looked up");
  Require(info->Count == count, "the count of attribute characters");
  for (int32_t i = 0; i < count; ++i) {
    Require(info->Chars[i][2] == '\0', "an attribute character is terminated");
    char* doc;
    // Copying the bytes works at any alignment of the pointer field.
    std::memcpy(&doc, &info->Docs[i], sizeof doc);
    RequireDoc(doc);
  }

  auto& t = g_tables;
  // The tables are passed in catalogue index order, over the same file that LoadWpAttribInfo has
  // just read.
  Require(ReadPartsDocAll(path.c_str(), t[0].get(), t[1].get(), t[2].get(), t[3].get(), t[4].get(), t[5].get(),
                          t[6].get(), t[7].get(), t[8].get()) == 0,
          "the parts document reads as 0");
  // Each table is walked up to its null entry, so records without a description are visited too.
  for (int k = 0; k < ckCount; ++k) {
    for (int32_t i = 0; CatalogEntry(t[k].get(), i) != nullptr; ++i) {
      const auto* record = static_cast<const unsigned char*>(CatalogEntry(t[k].get(), i));
      char* doc;
      std::memcpy(&doc, record + kDocOffsets[k], sizeof doc);
      RequireDoc(doc);
    }
  }
  // Comes last so that the walk covers what both readers did to the pool.
  fuzz::RequirePoolIntact();
  return 0;
}

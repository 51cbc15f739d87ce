// The weapon selection file: LoadWpSelectData on any bytes with a full
// weapon table loaded, then SaveWpSelectData of what was read and
// LoadWpSelectData again.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "PartsData.h"
#include "VelaWp.h"

using fuzz::Require;

namespace {

// Nonzero, so a zero written by the loader can be told from a byte it never touched.
constexpr unsigned char kFill = 0xA5;

std::unique_ptr<TWpSelectFile> Filled() {
  auto image = std::make_unique<TWpSelectFile>();
  std::memset(image.get(), kFill, sizeof(TWpSelectFile));
  return image;
}

// Compares every byte of the image, so even a single changed byte in a refused load is noticed.
bool AllFill(const TWpSelectFile& image) {
  const auto* b = reinterpret_cast<const unsigned char*>(&image);
  for (size_t i = 0; i < sizeof image; ++i) {
    if (b[i] != kFill) return false;
  }
  return true;
}

}  // namespace

// Runs once, and the count stays set for all inputs; the check of each index against kMaxWeapons
// rests on it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The weapon count of a full database; the names are not read.
  SetWpDataInfo(kMaxWeapons, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteScratch("input.wpn", data, size);
  auto image = Filled();
  const int32_t result = LoadWpSelectData(path.c_str(), image.get());
  Require(result == 0 || result == 1, "a selection file loads as 0 or 1");
  // A refused file gives no image to save, so the round trip below is only for accepted ones.
  if (result == 1) {
    Require(AllFill(*image), "a refused selection file leaves the image alone");
    return 0;
  }
  Require(size == sizeof(TWpSelectFile), "only a file of one image loads");
  Require(fuzz::Terminated(image->Title, sizeof image->Title), "a loaded title ends within its 80 bytes");
  Require(fuzz::Terminated(image->Comment, sizeof image->Comment), "a loaded comment ends within its 256 bytes");
  int32_t countMinusOne;
  // The field holds one less than the count: -1 is an empty list and the loop does not run, while
  // 2 covers entries 0, 1 and 2. The range check has to come before the loop, because it keeps the
  // reads of Index within the table.
  std::memcpy(&countMinusOne, &image->CountMinusOne, sizeof countMinusOne);
  Require(countMinusOne >= -1 && countMinusOne < kMaxWeapons, "the count lies within the weapon table");
  for (int32_t i = 0; i <= countMinusOne; ++i) {
    int16_t index;
    std::memcpy(&index, &image->Index[i], sizeof index);
    Require(index >= 0 && index < kMaxWeapons, "every counted index names a loaded weapon");
  }

  const std::string saved = fuzz::ScratchDir() + "/saved.wpn";
  Require(SaveWpSelectData(saved.c_str(), image.get()) == 0, "a loaded image saves");
  const std::string bytes = fuzz::ReadFile(saved);
  // The size is compared first, so memcmp does not read past a file that came out short.
  Require(bytes.size() == sizeof(TWpSelectFile) && std::memcmp(bytes.data(), image.get(), bytes.size()) == 0,
          "the file holds the image byte for byte");
  // A second image with its own filling, so that equality has to come from the saved file and not
  // from memory the first load left behind.
  auto again = Filled();
  Require(LoadWpSelectData(saved.c_str(), again.get()) == 0, "a saved image loads");
  Require(std::memcmp(again.get(), image.get(), sizeof(TWpSelectFile)) == 0, "a saved image loads unchanged");
  return 0;
}

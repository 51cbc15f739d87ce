// The weapon data file: LoadWpData on any bytes, its records checked against
// the input record by record.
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

// Size of one weapon record, both in the input and in the part of the loaded record that is
// compared with it.
constexpr size_t kRecord = 180;

// A field of the input record cut at its first blank, as the loader cuts it.
std::string UpToBlank(const uint8_t* field, size_t width) {
  // Without a blank, find returns the end of the field and the text takes the whole width. A zero
  // byte does not end it, which the name-table check below relies on.
  const uint8_t* end = std::find(field, field + width, ' ');
  return std::string(reinterpret_cast<const char*>(field), static_cast<size_t>(end - field));
}

// Compares record i in memory with its 180 input bytes. The number, name and mount bytes are
// checked by rules of their own; from byte 34 on, a byte may differ only where a blank became the
// closing 0.
void RequireRecord(const TWpData* loaded, const uint8_t* input, int32_t i) {
  fuzz::RequireSpareZero(loaded, kRecord);
  unsigned char rec[kRecord];
  std::memcpy(rec, loaded, kRecord);
  // The number is two bytes, low byte first: for i = 299 they must be 0x2C and 0x01, which is 300.
  Require((rec[0] | rec[1] << 8) == i + 1, "a weapon's number is its place in the file");
  Require(rec[33] == 0, "the mount kanji's second byte becomes 0");
  const int mount = input[32] << 8 | input[33];
  // Three two-byte values have fixed codes; with any other, byte 56 of the input supplies the
  // code.
  const int code = mount == 0x8CA8 ? 4 : mount == 0x9872 ? 3 : mount == 0x96B3 ? 99 : input[56];
  Require(rec[32] == code, "the mount code follows the mount kanji");
  // Every other byte is the file's, but for the first blank of each text.
  for (size_t b = 34; b < kRecord; ++b) {
    if (rec[b] == input[b]) continue;
    // Two texts qualify, 18 bytes at 34 and 60 at 120. For "AB CD" at 34 only byte 36 may have
    // become 0; a later blank must stay.
    const bool firstBlank = input[b] == ' ' && rec[b] == 0 &&
                            ((b >= 34 && b < 52 && UpToBlank(input + 34, 18).size() == b - 34) ||
                             (b >= 120 && UpToBlank(input + 120, 60).size() == b - 120));
    Require(firstBlank, "a weapon record keeps the file's bytes");
  }
  const std::string name = UpToBlank(input + 2, 30);
  Require(std::memcmp(rec + 2, name.data(), name.size()) == 0 && (name.size() == 30 || rec[2 + name.size()] == 0),
          "a weapon's name is cut at its first blank");
  const char* entry = (*WpNames)[i];
  Require(fuzz::Terminated(entry, 32), "a name-table entry ends within its 32 bytes");
  // The entry is read as a C string, so it may be shorter than the name only when the name itself
  // contains a zero byte.
  Require(std::string(entry) == name.substr(0, std::strlen(entry)) &&
              (std::strlen(entry) == name.size() || std::memchr(name.data(), 0, name.size()) != nullptr),
          "the name table holds the weapon's name");
}

void RequireAttribChars() {
  Require(fuzz::Terminated(WpAttribChars, sizeof WpAttribChars), "the attribute characters end within 128 bytes");
  const size_t len = std::strlen(WpAttribChars);
  Require(len % 2 == 0 && len / 2 <= static_cast<size_t>(kMaxAttribChars), "at most 63 two-byte characters");
  // Steps of two compare whole characters, not the second byte of one with the first of the next.
  for (size_t a = 0; a < len; a += 2) {
    for (size_t b = a + 2; b < len; b += 2) {
      Require(WpAttribChars[a] != WpAttribChars[b] || WpAttribChars[a + 1] != WpAttribChars[b + 1],
              "each attribute character is listed once");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteScratch("wepon.dat", data, size);
  // Exactly the caller's 800 entries on the heap; entries past the count
  // must keep what they held.
  auto table = std::make_unique<TWpData*[]>(kMaxWeapons);
  // The address of a local serves as a marker that no loaded record can have; it is only compared,
  // not followed.
  TWpData* const untouched = reinterpret_cast<TWpData*>(&table);
  std::fill(table.get(), table.get() + kMaxWeapons, untouched);

  const int32_t result = LoadWpData(path.c_str(), table.get());
  Require(result == 0 || result == 1, "the weapon data loads as 0 or 1");
  fuzz::RequirePoolIntact();
  RequireAttribChars();
  // 400 bytes give two records, and the 40 left over count for nothing.
  const int32_t records = static_cast<int32_t>(std::min<size_t>(size / kRecord, kMaxWeapons));
  if (result == 1) {
    Require(WpCount == 0, "a failed load counts no weapons");
    return 0;
  }
  Require(WpCount == records, "every whole record up to 800 is loaded");
  for (int32_t i = 0; i < WpCount; ++i) RequireRecord(table[i], data + kRecord * i, i);
  for (int32_t i = WpCount; i < kMaxWeapons; ++i) Require(table[i] == untouched, "entries past the count are kept");
  return 0;
}

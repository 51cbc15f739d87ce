// The trigger word lists: the input as each of the three list files.
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "VelaAk.h"

using fuzz::Require;

namespace {

// strpbrk reads up to the terminating zero, so a field must have passed Terminated before it comes
// here.
bool HasBlank(const char* word) { return std::strpbrk(word, " \t") != nullptr; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteScratch("list.trg", data, size);
  TTriggerTable* table = nullptr;
  // One path is given three times, so the lists must come out equal and list 0 can serve as the
  // reference for the others.
  Require(LoadTrigger(path.c_str(), path.c_str(), path.c_str(), &table) == 0 && table != nullptr,
          "the trigger table is allocated");

  for (int k = 0; k < kTriggerLists; ++k) {
    const int32_t count = table->Count[k];
    // This bound also keeps the entry loop below inside the list.
    Require(count >= 0 && count <= kTriggerEntries, "a list holds at most 256 entries");
    Require(count == table->Count[0], "the same file gives the same list");
    for (int32_t i = 0; i < count; ++i) {
      const TTriggerEntry& e = table->List[k][i];
      Require(fuzz::Terminated(e.Word, sizeof e.Word), "a trigger word ends within its 32 bytes");
      Require(fuzz::Terminated(e.Extra, sizeof e.Extra), "a trigger extra word ends within its 16 bytes");
      Require(fuzz::EndsOnWholeChar(e.Word) && fuzz::EndsOnWholeChar(e.Extra), "trigger words end on a character");
      Require(!HasBlank(e.Word) && !HasBlank(e.Extra), "a trigger word holds no blank");
      // Compares whole entries, so the bytes behind each terminating zero must match as well.
      Require(std::memcmp(&e, &table->List[0][i], sizeof e) == 0, "the same file gives the same entries");
    }
  }
  // The block's bytes behind the table are never written.
  const auto* block = reinterpret_cast<const unsigned char*>(table);
  // Covers the bytes from the end of the table to the end of the block.
  for (size_t i = sizeof(TTriggerTable); i < kTriggerBlockSize; ++i) {
    Require(block[i] == 0, "nothing is written behind the trigger table");
  }
  // Must follow the last read of table and block, which point into the memory released here.
  Require(UnloadTrigger() == 0, "the table is freed");
  return 0;
}

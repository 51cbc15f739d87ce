// The digest of an AK data file: MakeDigest on any bytes, its texts written
// into 80-byte buffers followed by guard bytes, once into three buffers and
// once with the owner name and the owner ID sharing one.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "VelaAk.h"

using fuzz::Require;

namespace {

constexpr size_t kGuard = 16;
constexpr unsigned char kFill = 0xA5;

// An 80-byte output buffer with guard bytes behind it, on the heap.
class OutBuffer {
 public:
  OutBuffer() : bytes_(new char[kDigestTextSize + kGuard]) {
    std::memset(bytes_.get(), kFill, kDigestTextSize + kGuard);
  }
  char* Text() { return bytes_.get(); }
  const char* Text() const { return bytes_.get(); }

  bool Untouched() const {
    for (size_t i = 0; i < kDigestTextSize; ++i) {
      if (static_cast<unsigned char>(bytes_[i]) != kFill) return false;
    }
    return true;
  }
  void RequireGuardsIntact() const {
    for (size_t i = kDigestTextSize; i < kDigestTextSize + kGuard; ++i) {
      Require(static_cast<unsigned char>(bytes_[i]) == kFill, "nothing is written past an 80-byte digest text");
    }
  }
  // Either left as the caller filled it (the file ended before its line) or a
  // text ending within the 80 bytes on a whole character.
  void RequireUntouchedOrText() const {
    if (Untouched()) return;
    Require(fuzz::Terminated(Text(), kDigestTextSize), "a digest text ends within its 80 bytes");
    Require(fuzz::EndsOnWholeChar(Text()), "a digest text never ends inside a character");
  }
  std::string String() const { return Untouched() ? std::string("(untouched)") : std::string(Text()); }

 private:
  std::unique_ptr<char[]> bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteScratch("digest.dat", data, size);
  const std::string folder = fuzz::ScratchDir() + "/";

  int32_t value = 0x5A5A5A5A;
  OutBuffer pilot, owner, id;
  const int32_t result = MakeDigest(folder.c_str(), "digest.dat", &value, pilot.Text(), owner.Text(), id.Text());
  Require(result == 0 || result == -1, "the digest gives 0 or -1");

  // The editor's second form: owner name and owner ID in one buffer.
  int32_t sharedValue = 0x5A5A5A5A;
  OutBuffer pilot2, shared;
  const int32_t again =
      MakeDigest(folder.c_str(), "digest.dat", &sharedValue, pilot2.Text(), shared.Text(), shared.Text());
  Require(again == result, "the digest does not depend on its buffers");

  for (const OutBuffer* b : {&pilot, &owner, &id, &pilot2, &shared}) {
    b->RequireGuardsIntact();
    b->RequireUntouchedOrText();
    if (result == -1) Require(b->Untouched(), "a failed digest leaves its texts alone");
  }
  if (result == -1) return 0;
  Require(value == sharedValue, "the same value from both calls");
  Require(pilot.String() == pilot2.String(), "the same pilot name from both calls");
  Require(shared.String() == (id.Untouched() ? owner.String() : id.String()),
          "a shared owner buffer ends up holding the owner ID");
  return 0;
}

// Weapon selection files: the 1940-byte image of TWpSelectFile, little-endian,
// fields back to back, no header.
//
// The editor loads a file's indices straight into a list of the selection
// buffer and reads weapons through them, so a file is taken only when it is
// exactly one image long and every index it counts names a loaded weapon.

#include <cstdio>
#include <cstring>
#include <string>

#include "Cp932.h"
#include "FileBounds.h"
#include "FileUtil.h"
#include "LittleEndian.h"
#include "LoaderState.h"
#include "VelaWp.h"

namespace {

constexpr size_t kImageSize = 1940;
constexpr size_t kTitleAt = 0;
constexpr size_t kTitleSize = 80;
constexpr size_t kCountAt = 80;
constexpr size_t kCommentAt = 84;
constexpr size_t kCommentSize = 256;
constexpr size_t kIndexAt = 340;

static_assert(kIndexAt + 2 * kMaxWeapons == kImageSize);
static_assert(sizeof(TWpSelectFile) == kImageSize);
static_assert(kSelectionFileMaxBytes == kImageSize);

// Reads the whole file when it holds exactly one image; a larger file is
// refused before it is read.
bool ReadImage(const char* path, unsigned char* bytes) {
  std::string file;
  if (!ReadWholeFile(ResolveDataPath(path).c_str(), kSelectionFileMaxBytes, file) || file.size() != kImageSize)
    return false;
  std::memcpy(bytes, file.data(), kImageSize);
  return true;
}

// The count and every counted index must lie within the loaded weapons.
bool IndicesLoaded(const unsigned char* bytes) {
  int32_t countMinusOne = GetLe32(bytes + kCountAt);
  if (countMinusOne < -1 || countMinusOne >= WpCount || countMinusOne >= kMaxWeapons) return false;
  int32_t count = countMinusOne + 1;
  for (int32_t i = 0; i < count; ++i) {
    int16_t index = GetLe16(bytes + kIndexAt + 2 * i);
    if (index < 0 || index >= WpCount) return false;
  }
  return true;
}

// The editor reads the title and the comment as zero-terminated texts; a file
// that fills one to its last byte (written by another program, or damaged)
// has it cut on a whole character to leave room for the zero.
void TerminateText(char* field, size_t size) {
  if (std::memchr(field, 0, size) == nullptr) field[cp932::FitLengthN(field, size, size - 1)] = '\0';
}

}  // namespace

VELA_WP_API int32_t LoadWpSelectData(const char* path, TWpSelectFile* image) {
  if (path == nullptr || image == nullptr) return 1;
  unsigned char bytes[kImageSize];
  if (!ReadImage(path, bytes) || !IndicesLoaded(bytes)) return 1;

  std::memcpy(image->Title, bytes + kTitleAt, kTitleSize);
  image->CountMinusOne = GetLe32(bytes + kCountAt);
  std::memcpy(image->Comment, bytes + kCommentAt, kCommentSize);
  TerminateText(image->Title, kTitleSize);
  TerminateText(image->Comment, kCommentSize);
  for (int i = 0; i < kMaxWeapons; ++i) image->Index[i] = GetLe16(bytes + kIndexAt + 2 * i);
  return 0;
}

VELA_WP_API int32_t SaveWpSelectData(const char* path, const TWpSelectFile* image) {
  if (path == nullptr || image == nullptr) return 1;
  unsigned char bytes[kImageSize];
  std::memcpy(bytes + kTitleAt, image->Title, kTitleSize);
  PutLe32(bytes + kCountAt, image->CountMinusOne);
  std::memcpy(bytes + kCommentAt, image->Comment, kCommentSize);
  for (int i = 0; i < kMaxWeapons; ++i) PutLe16(bytes + kIndexAt + 2 * i, image->Index[i]);

  AtomicFile file(path);
  if (!file.Open() || !file.Write(bytes, kImageSize) || !file.Commit()) return 1;
  return 0;
}

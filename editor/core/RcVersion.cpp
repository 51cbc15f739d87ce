/*
 * Looks up a version block's strings under the language and code page that the block itself names
 * first. LoadInfo keeps a block only after that pair has parsed, and GetString builds its query
 * path from the kept pair, so the public getters differ only in the key they pass.
 */
#include "RcVersion.h"

#include <cstdio>
#include <string>

#include "TextBuilder.h"

namespace {

// The first pair of the translation list: eight hexadecimal digits.
bool ParseFirstTranslation(const std::string& list, uint32_t& value) {
  if (list.size() < 8) return false;
  uint32_t v = 0;
  for (size_t i = 0; i < 8; ++i) {
    char c = list[i];
    uint32_t d;
    if (c >= '0' && c <= '9') d = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') d = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
    else return false;
    v = (v << 4) | d;
  }
  // A ninth character must be the blank between pairs; a longer run of digits is refused, not cut
  // to eight.
  if (list.size() > 8 && list[8] != ' ') return false;
  value = v;
  return true;
}

}  // namespace

RcVersion::RcVersion() = default;
RcVersion::~RcVersion() = default;

void RcVersion::LoadInfo(const char* fileName) {
  FreeInfo();
  auto block = std::make_unique<VersionBlock>();
  if (!block->Load(fileName)) return;
  std::string list;
  uint32_t translation;
  if (!block->Query("\\VarFileInfo\\Translation", list) || !ParseFirstTranslation(list, translation)) return;
  Translation = translation;
  InfoBlock = std::move(block);
}

void RcVersion::FreeInfo() { InfoBlock.reset(); }

bool RcVersion::GetString(const char* key, char* out, size_t outSize) const {
  if (!InfoBlock) return false;
  char path[96];
  // The padding to eight digits keeps the leading zero: 0x041103a4 gives
  // "\StringFileInfo\041103a4\FileVersion".
  std::snprintf(path, sizeof path, "\\StringFileInfo\\%8.8x\\%s", static_cast<unsigned>(Translation), key);
  std::string value;
  // Whatever a failed query left in value is dropped, so a missing string comes out as an empty
  // text.
  if (!InfoBlock->Query(path, value)) value.clear();
  TextBuilder(out, outSize).Append(value.c_str());
  return true;
}

bool RcVersion::GetFileVersion(char* out, size_t outSize) const { return GetString("FileVersion", out, outSize); }
bool RcVersion::GetCompanyName(char* out, size_t outSize) const { return GetString("CompanyName", out, outSize); }
bool RcVersion::GetLegalCopyright(char* out, size_t outSize) const {
  return GetString("LegalCopyright", out, outSize);
}
bool RcVersion::GetFileDescription(char* out, size_t outSize) const {
  return GetString("FileDescription", out, outSize);
}

// The version block of a deliverable: file version, company, description and
// legal notice, carried in an ELF section of its own (kVersionSection) that
// dorv_version_block() in CMake puts into each deliverable.
//
// The section holds zero-terminated "path=value" entries, the first being the
// magic entry and an empty entry ending them. Paths follow the version-resource
// model: "\VarFileInfo\Translation" lists the language/code-page pairs (eight
// hexadecimal digits each, blank-separated), and "\StringFileInfo\<pair>\<key>"
// holds a code page 932 text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "PlatformApi.h"

constexpr char kVersionSection[] = ".dorv_version";
constexpr char kVersionBlockMagic[] = "DORV-VERSION-BLOCK-1";

class PLATFORM_API VersionBlock {
 public:
  // Reads the block of a file; a bare name is found with FindModuleFile. False
  // (and nothing held) when the file cannot be read, is no little-endian ELF
  // file or carries no well-formed block.
  bool Load(const char* fileName);

  // Reads the block from the bytes of a section.
  bool Parse(const char* data, size_t size);

  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }

  // The value of an entry, compared exactly; false when the block lacks it.
  bool Query(const char* path, std::string& value) const;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

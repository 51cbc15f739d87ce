// Reads the version block of a program or library file (its file version,
// company name, legal notice and description) for the editor's version texts,
// the splash window and the version window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "VersionBlock.h"

class RcVersion {
 public:
  RcVersion();
  ~RcVersion();

  // Reads the block of the named file (a bare name is found as the loader
  // finds a deliverable) and its first language/code-page pair. A file
  // without a block leaves nothing held.
  void LoadInfo(const char* fileName);
  // Releases the block.
  void FreeInfo();

  // Copy a string of the block into out, a buffer of outSize bytes, as a
  // zero-terminated code page 932 text cut on a whole character when it does
  // not fit. False, with out untouched, when no block is held; true with an
  // empty text when the block lacks the string.
  bool GetFileVersion(char* out, size_t outSize) const;
  bool GetCompanyName(char* out, size_t outSize) const;
  bool GetLegalCopyright(char* out, size_t outSize) const;
  bool GetFileDescription(char* out, size_t outSize) const;

  template <size_t N>
  bool GetFileVersion(char (&out)[N]) const { return GetFileVersion(out, N); }
  template <size_t N>
  bool GetCompanyName(char (&out)[N]) const { return GetCompanyName(out, N); }
  template <size_t N>
  bool GetLegalCopyright(char (&out)[N]) const { return GetLegalCopyright(out, N); }
  template <size_t N>
  bool GetFileDescription(char (&out)[N]) const { return GetFileDescription(out, N); }

  // Language id in the high 16 bits, code page in the low 16 bits (041103a4
  // for Japanese, code page 932); 0 until a block was read.
  uint32_t Translation = 0;
  // The block read by LoadInfo, or null when none is held.
  std::unique_ptr<VersionBlock> InfoBlock;

 private:
  bool GetString(const char* key, char* out, size_t outSize) const;
};

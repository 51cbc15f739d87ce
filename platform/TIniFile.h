// A Windows ini file read as the Windows profile functions read it: section
// and key names match ignoring ASCII case, the first matching section and the
// first matching key win, values come back as their raw code page 932 bytes
// with surrounding blanks and one pair of enclosing quotes removed, and lines
// starting with ';' are comments. The theme file of the editor is one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PlatformApi.h"

class PLATFORM_API TIniFile {
 public:
  // Reads the whole file at once; a file that cannot be read, or one of more
  // than maxBytes (refused before it is read, see FileBounds.h), reads as
  // empty, so every value gives its default.
  TIniFile(const std::string& fileName, uint64_t maxBytes);

  const std::string& FileName() const { return fileName_; }
  bool Loaded() const { return loaded_; }

  bool ValueExists(const char* section, const char* ident) const;
  std::string ReadString(const char* section, const char* ident, const char* def) const;
  // The value as an integer: blanks around it skipped, an optional sign, then
  // decimal digits or hexadecimal ones after "0x" or "$" (up to eight, taken
  // as a 32-bit pattern, so colours read as written); the default otherwise.
  int32_t ReadInteger(const char* section, const char* ident, int32_t def) const;

  // The integer conversion of ReadInteger, for texts read elsewhere.
  static bool ParseInteger(const std::string& text, int32_t& value);

 private:
  struct Entry {
    size_t sectionNo;  // index in sections_ of the section it follows
    std::string key;
    std::string value;
  };
  const Entry* Find(const char* section, const char* ident) const;

  std::string fileName_;
  bool loaded_ = false;
  std::vector<std::string> sections_;
  std::vector<Entry> entries_;
};

// The settings store, in the model of a registry key opened as an ini file:
// a key path (created when missing), sections naming subkeys below it (a
// section with "\" names nested subkeys, an empty one the key itself), and
// every value a string.
//
// Everything lies in one INI file written through QSettings:
// $DORV_REGISTRY when set (the tests point it at a temporary file), else
// $XDG_CONFIG_HOME/dorv/registry.ini, else ~/.config/dorv/registry.ini,
// created with mode 0600. Key paths and value names are kept exactly as
// spelled, with "\" turned into "/". A file that is no regular file, or one
// larger than any settings file (FileBounds.h), is neither read nor written:
// every value gives its default and a flush of changes fails.
//
// Texts are code page 932 in the program and UTF-8 in the file; paths are the
// file system's bytes (UTF-8) on both sides. A value that cannot be carried
// across (a stored character without a code page 932 form, bytes that are no
// text) is refused, never replaced by a stand-in: a read then gives the
// default, a write leaves the stored value alone, and both are listed in
// Refused() so that the caller can say so once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PlatformQtApi.h"

class QSettings;

class PLATFORM_QT_API TRegIniFile {
 public:
  // keyPath: e.g. "Software\\Tessarine".
  explicit TRegIniFile(const char* keyPath);
  ~TRegIniFile();
  TRegIniFile(const TRegIniFile&) = delete;
  TRegIniFile& operator=(const TRegIniFile&) = delete;

  // The file every instance works on.
  static std::string FileName();

  // Whether the file is there but can be no settings file (no regular file,
  // or larger than any settings file): `reason`, when given, then says why
  // in a line for the player (FileFailure.h). A missing file is none: it is
  // created.
  static bool FileUnusable(std::string* reason = nullptr);

  // From the call on, no instance of the process reads or writes the file,
  // whatever it becomes meanwhile (every value gives its default and a flush
  // of changes fails): a run that has said it will not write the file keeps
  // its word even when the file is mended before the run ends, which the
  // defaults would otherwise overwrite. False undoes it (for the tests).
  static void LeaveFileAlone(bool alone);
  static bool FileLeftAlone();

  // A value that is missing differs from one that is stored empty.
  bool ValueExists(const char* section, const char* ident) const;

  // False when a value is stored that ReadString refuses.
  bool TextReadable(const char* section, const char* ident) const;

  // Texts in code page 932; the default when the value is missing.
  std::string ReadString(const char* section, const char* ident, const std::string& def);
  void WriteString(const char* section, const char* ident, const std::string& value);

  // File-system paths, stored as the file system's bytes.
  std::string ReadPath(const char* section, const char* ident, const std::string& def);
  void WritePath(const char* section, const char* ident, const std::string& path);

  // Strict decimal: an optional sign and digits within 32 bits; the default
  // when the value is missing or anything else.
  int32_t ReadInteger(const char* section, const char* ident, int32_t def);
  void WriteInteger(const char* section, const char* ident, int32_t value);

  // An integer compared with 0; written as "0" or "1".
  bool ReadBool(const char* section, const char* ident, bool def);
  void WriteBool(const char* section, const char* ident, bool value);

  // Writes what is pending to the file; false when the file could not be
  // written. A file with a line broken by hand is read as far as it goes and
  // rewritten whole.
  bool Flush();

  // Full names ("Software\Tessarine\Weapon\0003\Title0000") of the values
  // refused so far.
  const std::vector<std::string>& Refused() const { return refused_; }
  // Lists a value that the caller refuses (one too long for its field).
  void Refuse(const char* section, const char* ident) { refused_.push_back(FullName(section, ident)); }
  std::string FullName(const char* section, const char* ident) const;

  // The strict integer conversion of ReadInteger.
  static bool ParseStrictInteger(const std::string& text, int32_t& value);

 private:
  bool ReadRaw(const char* section, const char* ident, std::string& utf8) const;
  void WriteRaw(const char* section, const char* ident, const std::string& utf8);

  std::string keyPath_;
  std::string fileName_;
  std::unique_ptr<QSettings> settings_;
  std::vector<std::string> refused_;
  bool pending_ = false;  // written since the last Flush
};

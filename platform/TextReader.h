// Reads a file as the Windows C runtime's text mode does: CR LF is one line
// end, byte 0x1A ends the file. A lone CR is dropped as well, so no stored
// text ever keeps a CR.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "PlatformApi.h"

class PLATFORM_API TextReader {
 public:
  TextReader() = default;
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Opens for reading as OpenDataFile does: a regular file only, looked up
  // ignoring case when its exact name is missing, and refused when it holds
  // more than maxBytes (the bounds are in FileBounds.h). A file that grows
  // past maxBytes while it is read, or one that states a smaller size than
  // it gives (the proc file system says 0), ends there as a failed read.
  bool Open(const char* path, uint64_t maxBytes);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  // Next byte as unsigned char, or EOF.
  int GetChar();

  // fgets: reads up to size - 1 bytes, stopping after a line feed (kept);
  // always zero-terminates. Returns false when nothing could be read.
  bool ReadLine(char* buf, size_t size);

  // feof: true once a read has met the end of the file.
  bool AtEnd() const { return eof_; }
  // ferror: true once a read has failed; the reads then give EOF as at the
  // end of the file, so a reader asks here whether it read the whole file.
  bool Failed() const { return failed_; }

 private:
  int RawGet();

  FILE* file_ = nullptr;
  uint64_t maxBytes_ = 0;
  uint64_t taken_ = 0;  // bytes read from the file
  bool eof_ = false;
  bool hitEnd_ = false;  // 0x1A seen or the physical end reached
  bool failed_ = false;
};

// The first line of the weapon data's version file (a folder's wver.$$$),
// read by the one rule of both its readers, the editor and vela_ak: a
// regular file of at most kWeaponVersionFileMaxBytes (FileBounds.h), its
// first line without the line end, cut on a whole character to size - 1
// bytes. False, the line empty, when the file cannot be opened.
PLATFORM_API bool ReadWeaponVersionLine(const char* path, char* line, size_t size);

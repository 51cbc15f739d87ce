// File helpers: data files looked up ignoring case, and files replaced
// atomically so that a failed save never damages the previous file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "PlatformApi.h"

// The path itself when it exists; otherwise a file in the same folder whose
// name matches ignoring ASCII case (copies from Windows say "WEPON.DAT");
// otherwise the path unchanged.
PLATFORM_API std::string ResolveDataPath(const char* path);

PLATFORM_API bool FileExists(const char* path);

// fopen(ResolveDataPath(path), "rb").
PLATFORM_API FILE* OpenDataFile(const char* path);

// Writes a new version of a file next to it and moves it over the old one
// only when every byte has been written, flushed and synced; then syncs the
// folder, so that the rename itself lasts. The new file keeps the mode of the
// old one. A target that is a symbolic link stays one: the file it points to
// is replaced (created, when it does not exist yet).
class PLATFORM_API AtomicFile {
 public:
  explicit AtomicFile(const char* target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; false when the folder does not take it or
  // it cannot be given the old file's mode.
  bool Open();
  bool Write(const void* data, size_t size);
  bool Puts(const char* text);
  // True when no write has failed so far.
  bool Good() const { return good_; }
  // Flushes, syncs, closes, renames and syncs the folder. False on any
  // failure: before the rename the old file is kept; when only the folder
  // sync fails, the new file is in place but not known to be on disk.
  bool Commit();

 private:
  void Discard();

  std::string target_;
  std::string temp_;
  FILE* file_ = nullptr;
  bool good_ = false;
};

extern "C" {
// Test hook: makes every AtomicFile write fail once `bytes` more bytes have
// been written in the process; a negative value switches it off.
PLATFORM_API void DorvInjectWriteFailure(int64_t bytes);
}

// File helpers: files opened for reading without ever blocking, data files
// looked up ignoring case, and files replaced atomically so that a failed
// save never damages the previous file.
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

// FileExists(ResolveDataPath(path)), with one look at the path when it names
// the file as it is.
PLATFORM_API bool DataFileExists(const char* path);

// Every reader of the system opens its files through these. Each failure is
// noted with its reason for the message that follows (FileFailure.h). A
// FIFO, device, socket or folder named as a file could block a reader for
// ever or feed it without end, so only a regular file is opened, without
// waiting on the open itself; anything else is refused as a file that cannot
// be opened. So is a
// file of more than maxBytes, before anything is read: a reader whose format
// has a size far below it is not made to take the whole of a huge file. Each
// reader's bound is in FileBounds.h.
// The open is for reading in byte mode ("rb").
PLATFORM_API FILE* OpenRegularFile(const char* path, uint64_t maxBytes);

// The whole of a regular file (as OpenRegularFile takes it) in one buffer,
// read in one go; false, bytes emptied, when it is refused or a read fails.
PLATFORM_API bool ReadWholeFile(const char* path, uint64_t maxBytes, std::string& bytes);

// OpenRegularFile(ResolveDataPath(path), maxBytes); the look at the path that
// the open makes first serves the look-up, which lists the folder only when
// nothing is there.
PLATFORM_API FILE* OpenDataFile(const char* path, uint64_t maxBytes);

// Whether OpenRegularFile would take the file by its kind and size, for a
// file that the toolkit opens and reads itself (the settings file).
PLATFORM_API bool RegularFileWithin(const char* path, uint64_t maxBytes);

enum class DataFileRead { Read, NotOpened, ReadFailed };

// What tells one state of a file from another: the same file written,
// replaced or given other permissions since has another stamp.
struct PLATFORM_API FileStamp {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modified = 0, changed = 0;  // nanoseconds
  bool operator==(const FileStamp& other) const;
  bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// The whole of a data file, opened as OpenDataFile opens it and read in one
// go, and the stamp of what was read. NotOpened when it cannot be opened or
// holds more than maxBytes; ReadFailed (bytes empty) when it opened but a
// read failed.
PLATFORM_API DataFileRead ReadDataFile(const char* path, uint64_t maxBytes, std::string& bytes, FileStamp& stamp);

// The stamp of the file that OpenDataFile would open now (opened to see it,
// so that only a file that could be read has one); false when there is none.
PLATFORM_API bool DataFileStamp(const char* path, FileStamp& stamp);

// The first `limit` bytes of a data file (all of it when it is shorter),
// opened as OpenDataFile opens it and read in one go into `buffer` (room for
// `limit` bytes); `got` says how many there were. For a reader of fixed-size
// records that takes so many at most: the rest of a longer file is never
// read, so no file is too large for it. NotOpened when the file cannot be
// opened, ReadFailed (got 0) when it opened but a read failed.
PLATFORM_API DataFileRead ReadDataFileHead(const char* path, void* buffer, size_t limit, size_t& got);

// Writes a new version of a file next to it and moves it over the old one
// only when every byte has been written, flushed and synced; then syncs the
// folder, so that the rename itself lasts. The new file keeps the mode of the
// old one (and its owner, where the process may give it). A file its owner has
// made read-only, or one the process may not write, is refused, not replaced.
// A target that is a symbolic link stays one: the file it points to is
// replaced (created, when it does not exist yet).
//
// The new file has no name while it is written, so a process killed during a
// save leaves nothing behind. It is given the name TARGET.tmp-dorv only for
// the moment between being complete and the rename; one left there by a kill
// in that moment is cleared by the next save of the same file. Where the file
// system cannot make a file without a name, the new file is written under that
// name from the start, with the same clearing.
class PLATFORM_API AtomicFile {
 public:
  explicit AtomicFile(const char* target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the new file; false when the target is no regular file, is
  // read-only, the folder does not take the new file, or it cannot be given
  // the old file's mode.
  bool Open();
  bool Write(const void* data, size_t size);
  bool Puts(const char* text);
  // True when no write has failed so far.
  bool Good() const { return good_; }
  // Flushes, syncs, names, renames and syncs the folder. False when the new
  // file did not take the place of the old one, which is then kept.
  // Whichever step of the save fails (Open, Write or Commit) notes why
  // (FileFailure.h): a full disk, a folder that is gone, no permission. A folder
  // sync that the file system refuses (a folder the process may write but not
  // read) does not make a save that landed a failure.
  bool Commit();

 private:
  void Discard();

  std::string target_;
  int followError_ = 0;   // why the target's links could not be followed
  std::string temp_;      // the name the new file has, or is given before the rename
  FILE* file_ = nullptr;
  bool named_ = false;    // the new file has temp_ as its name
  bool good_ = false;
};

extern "C" {
// Test hook: makes every AtomicFile write fail as on a full disk (ENOSPC)
// once `bytes` more bytes have been written in the process; a negative value
// switches it off.
PLATFORM_API void DorvInjectWriteFailure(int64_t bytes);
}

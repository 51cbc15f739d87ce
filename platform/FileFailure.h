// Why the last file operation of this thread failed, and the one place that
// words it for the player.
//
// The file helpers (FileUtil.h, TextReader.h) note here why an open, a read
// or a save failed; a reader that knows more of its file (one without the
// data of its kind, or one that ends early) notes that itself. A message
// about a file that could not be read or written then adds the reason as
// its second line. The note belongs to the thread, so a load on a worker
// words its own failures, and it is kept only until the next open or save
// of that thread: it is read right after the failure it explains.
//
// Noting costs nothing where nothing fails but one store into the thread's
// note at each open or save.
#pragma once

#include <cstdint>
#include <string>

#include "PlatformApi.h"

enum class FileFault : int32_t {
  None,        // nothing has failed since the last open or save
  OpenError,   // the system refused to find or open the file: `error` says why
  NotRegular,  // a folder (`error` EISDIR), or a FIFO, device or socket: never read or replaced
  TooLarge,    // the file's `size` is above the `bound` of its kind (size 0: it grew past it while read)
  ReadError,   // a read failed: `error`
  WriteError,  // a step of a save failed: `error` (ENOSPC, EACCES, ENOENT for a folder that is gone, ...)
  ReadOnly,    // a file its owner has made read-only, which a save does not replace
  NoData,      // the file holds no data of its kind (noted by the reader that knows the kind)
  EndsEarly,   // the file ends at line `size` of the `bound` lines of its kind (read all the same)
};

struct FileFailure {
  FileFault fault = FileFault::None;
  int32_t error = 0;  // the errno of the step that failed
  uint64_t size = 0;
  uint64_t bound = 0;
};

// The note of this thread.
PLATFORM_API FileFailure LastFileFailure();
PLATFORM_API void NoteFileFailure(FileFault fault, int32_t error = 0, uint64_t size = 0, uint64_t bound = 0);
PLATFORM_API void ClearFileFailure();

// One line of polite Japanese (code page 932, ending in "。") that says why;
// empty for FileFault::None.
PLATFORM_API std::string FileFailureReason(const FileFailure& failure);

// `message` with the reason of this thread's note as a line of its own after
// it ("\r\n" and the reason); the message alone when nothing is noted.
PLATFORM_API std::string WithFileFailureReason(const std::string& message);

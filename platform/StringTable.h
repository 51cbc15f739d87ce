// String tables: per-library tables of id and code page 932 text, kept in
// resources/, and the libraries' message convention built on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "PlatformApi.h"

struct StringEntry {
  int32_t id;
  const char* text;
};

class PLATFORM_API StringTable {
 public:
  constexpr StringTable(const StringEntry* entries, size_t count) : entries_(entries), count_(count) {}
  // The entry's text; an entry that is missing counts as an empty text.
  const char* Get(int32_t id) const;
  // The entry's text with `fill` in place of its first "%s".
  std::string Filled(int32_t id, const std::string& fill) const;

 private:
  const StringEntry* entries_;
  size_t count_;
};

// The libraries' failure message: entry `id` with `path` in place of its "%s"
// (the whole path, whatever its length, shown by cp932::PathForMessage; a null
// path leaves the text as it is),
// captioned with entry `captionId`, without owner, with OK and the
// exclamation icon, foreground and topmost.
PLATFORM_API void ShowTableMessage(const StringTable& table, int32_t id, const char* path, int32_t captionId);

// The same message about a file that could not be read or written, with the
// reason this thread noted for it (FileFailure.h) as a second line.
PLATFORM_API void ShowTableFileMessage(const StringTable& table, int32_t id, const char* path, int32_t captionId);

// Reading the parts document and storing its description lines in the
// record pool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "WpRecords.h"

// The document's lines in file order, read as Windows text mode reads them,
// without their line ends, whatever their length.
class PartsDocument {
 public:
  // False when the file cannot be opened.
  bool Read(const char* path);
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// The description of the first line that begins with `key` (a prefix match:
// a shorter name takes the line of a longer one that comes first): the line
// from byte `skip` on, empty when the line is shorter, copied into the
// record pool. Null when no line matches, the key is empty or the pool has
// no room.
char* FindPartsDocLine(const PartsDocument& document, const char* key, size_t skip);

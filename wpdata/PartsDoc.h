// Reading the parts document and storing its description lines in the
// record pool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "WpRecords.h"

// The document's lines in file order, read as Windows text mode reads them,
// without their line ends, whatever their length. A lookup finds the first
// line that begins with a key through the lines sorted by their starts: those
// that begin with the key lie side by side there, most often one alone.
class PartsDocument {
 public:
  PartsDocument() = default;
  PartsDocument(const PartsDocument&) = delete;
  PartsDocument& operator=(const PartsDocument&) = delete;

  // The lines of a document that holds `bytes`, as read from the file.
  void Parse(std::string bytes);
  const std::vector<std::string_view>& Lines() const { return lines_; }
  // The first line that begins with `key` (an empty key matches the first
  // line), or null.
  const std::string_view* FirstLineStartingWith(std::string_view key) const;

 private:
  std::string text_;  // the lines' bytes
  std::vector<std::string_view> lines_;
  std::vector<uint32_t> sorted_;  // line numbers in the byte order of Start

  // The bytes the index orders the lines by: as many as a catalogue record's
  // name field, so that every record's key and every attribute key is found
  // through it.
  static constexpr size_t kIndexedBytes = 32;
  std::string_view Start(uint32_t line) const { return lines_[line].substr(0, kIndexedBytes); }
};

// The description of the first line that begins with `key` (a prefix match:
// a shorter name takes the line of a longer one that comes first): the line
// from byte `skip` on, empty when the line is shorter, copied into the
// record pool. Null when no line matches, the key is empty or the pool has
// no room.
char* FindPartsDocLine(const PartsDocument& document, const char* key, size_t skip);

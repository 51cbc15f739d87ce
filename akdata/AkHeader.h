// The header line of an AK data file: the line "Value,MoneyLeft" that the
// reader searches for before the design's lines, and whether the loader
// finds it in a file. Inline, so that the settings library's file chooser,
// which binds vela_ak by name and links none of its code, judges a file by
// the rule the loader reads it with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FileBounds.h"
#include "TextReader.h"

namespace akheader {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal digits from pos on, wrapping as 32-bit two's complement.
inline int32_t ScanDigits(const char* s, size_t& pos, bool negative) {
  uint32_t value = 0;
  while (IsDigit(s[pos])) {
    value = value * 10u + static_cast<uint32_t>(s[pos] - '0');
    ++pos;
  }
  return static_cast<int32_t>(negative ? 0u - value : value);
}

inline bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// One "%ld" conversion: 1 converted, 0 no number, -1 the text ended first.
inline int ScanLong(const char* s, size_t& pos, int32_t& out) {
  while (IsScanSpace(s[pos])) ++pos;
  if (s[pos] == '\0') return -1;
  size_t p = pos;
  const bool negative = s[p] == '-';
  if (s[p] == '-' || s[p] == '+') ++p;
  if (!IsDigit(s[p])) return 0;
  out = ScanDigits(s, p, negative);
  pos = p;
  return 1;
}

// sscanf(line, "%ld,%ld") with the number range of the file: the count of
// numbers converted, or -1 when the line holds nothing but white space.
inline int ScanHeader(const char* line, int32_t& first, int32_t& second) {
  size_t pos = 0;
  int r = ScanLong(line, pos, first);
  if (r <= 0) return r;
  if (line[pos] != ',') return 1;
  ++pos;
  return ScanLong(line, pos, second) == 1 ? 2 : 1;
}

}  // namespace akheader

// Longest header line the AK data reader reads at once; the digest reads
// lines of at most 126 bytes.
constexpr size_t kAkHeaderLineBytes = 255;

struct AkHeader {
  int32_t numbers;  // numbers read from the line that ended the search: 2 found, 1 or 0 no header
  int32_t value;    // set when numbers >= 1
  int32_t moneyLeft;  // set when numbers == 2
};

// Searches the header line "Value,MoneyLeft": lines are read in pieces of at
// most maxLineBytes bytes; a line starting with a line feed or one giving no
// number is skipped; the first other line ends the search (a line of blanks
// only gives 0 numbers).
inline AkHeader FindAkHeader(TextReader& in, size_t maxLineBytes) {
  std::vector<char> line(maxLineBytes + 1);
  AkHeader header{0, 0, 0};
  while (in.ReadLine(line.data(), line.size())) {
    if (line[0] == '\n') continue;
    const int numbers = akheader::ScanHeader(line.data(), header.value, header.moneyLeft);
    if (numbers == 0) continue;
    header.numbers = numbers < 0 ? 0 : numbers;
    return header;
  }
  return header;
}

// The file opened as the loader opens it (an ordinary file within the bound
// of a design file); false when it cannot be.
inline bool OpenAkFile(TextReader& in, const char* path) { return in.Open(path, kAkFileMaxBytes); }

// Whether LoadAkData finds a design in the file: it opens, and its header
// line is found as the loader searches for it. Reads the file no further.
inline bool AkFileHasHeader(const char* path) {
  TextReader in;
  if (!OpenAkFile(in, path)) return false;
  const AkHeader header = FindAkHeader(in, kAkHeaderLineBytes);
  return !in.Failed() && header.numbers == 2;
}

#include "Cp932.h"

#include <cstring>

namespace cp932 {

size_t FitLengthN(const char* s, size_t len, size_t max) { return WholeCharBytes(s, len, max, true); }

size_t FitLength(const char* s, size_t max) { return FitLengthN(s, std::strlen(s), max); }

bool IsTrailAt(const char* s, size_t pos) {
  size_t i = 0;
  while (i < pos && s[i] != '\0') {
    if (IsLeadByte(s[i]) && s[i + 1] != '\0') {
      if (i + 1 == pos) return true;
      i += 2;
    } else {
      i += 1;
    }
  }
  return false;
}

void CutText(char* s, size_t max) { s[FitLength(s, max)] = '\0'; }

namespace {

// The walk of both field stores. A double quote and a CR are dropped; an LF
// is dropped from a one-line text and becomes CR LF, never cut in two, in a
// text of lines. A dropped byte only ever stands alone (a trail byte is never
// a quote, CR or LF), so the characters kept stay whole; a lead byte without
// its trail byte is no character and ends the text. Without line breaks
// bytes are kept in place, never ahead of the byte being read, so the text
// may be the field itself.
size_t StoreWhole(char* field, size_t size, const char* text, size_t length, bool keepLines) {
  if (size == 0) return 0;
  size_t n = 0;
  for (size_t i = 0; i < length && text[i] != '\0';) {
    const bool lead = IsLeadByte(text[i]);
    if (lead && (i + 1 >= length || text[i + 1] == '\0')) break;
    const bool lineBreak = !lead && text[i] == '\n' && keepLines;
    if (!lead && !lineBreak && (text[i] == '"' || text[i] == '\r' || text[i] == '\n')) {
      ++i;
      continue;
    }
    const char* unit = lineBreak ? "\r\n" : text + i;
    const size_t len = lead || lineBreak ? 2 : 1;
    if (n + len > size - 1) break;
    std::memmove(field + n, unit, len);
    n += len;
    i += lead ? 2 : 1;
  }
  std::memset(field + n, 0, size - n);
  return n;
}

}  // namespace

size_t StoreField(char* field, size_t size, const char* text, size_t length) {
  return StoreWhole(field, size, text, length, false);
}

size_t StoreMemoField(char* field, size_t size, const char* text, size_t length) {
  return StoreWhole(field, size, text, length, true);
}

int32_t Find(const char* hay, const char* needle) {
  size_t n = std::strlen(needle);
  if (n == 0) return 0;
  for (size_t i = 0; hay[i] != '\0'; i += CharLen(hay + i)) {
    if (std::strncmp(hay + i, needle, n) == 0) return static_cast<int32_t>(i);
  }
  return -1;
}

bool ContainsAnyChar(const char* text, const char* set) {
  for (size_t i = 0; set[i] != '\0';) {
    size_t len = CharLen(set + i);
    for (size_t j = 0; text[j] != '\0'; j += CharLen(text + j)) {
      if (CharLen(text + j) == len && std::memcmp(text + j, set + i, len) == 0) return true;
    }
    i += len;
  }
  return false;
}

}  // namespace cp932

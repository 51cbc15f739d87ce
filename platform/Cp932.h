// Character classes of code page 932 (Shift-JIS), independent of the C locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "PlatformApi.h"

namespace cp932 {

// A byte in 0x81-0x9F or 0xE0-0xFC starts a two-byte character.
inline bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
inline bool IsLeadByte(char c) { return IsLeadByte(static_cast<unsigned char>(c)); }

// Half-width katakana and signs (0xA1-0xDF).
inline bool IsHalfKana(unsigned char c) { return c >= 0xA1 && c <= 0xDF; }

// Bytes taken by the character starting at s: 2 for a lead byte followed by a
// trail byte, 1 otherwise (a lead byte just before the terminating zero counts
// as one byte, so a walk never steps over the end of a text).
inline size_t CharLen(const char* s) { return (IsLeadByte(s[0]) && s[1] != '\0') ? 2 : 1; }

// Bytes of the range s[0, len) that fit into max bytes without cutting a
// two-byte character. A lead byte whose second byte is missing (the range
// ends, or a zero byte follows) counts as a one-byte character when
// keepLoneLead is set; otherwise it is no whole character and ends the count.
inline size_t WholeCharBytes(const char* s, size_t len, size_t max, bool keepLoneLead) {
  size_t pos = 0;
  while (pos < len) {
    size_t step = 1;
    if (IsLeadByte(s[pos])) {
      if (pos + 1 < len && s[pos + 1] != '\0') {
        step = 2;
      } else if (!keepLoneLead) {
        break;
      }
    }
    if (pos + step > max) break;
    pos += step;
  }
  return pos;
}

// Length of the longest prefix of the zero-terminated text s that holds at most
// max bytes and ends on a whole character (a lone lead byte at the end of s
// counts as one byte).
PLATFORM_API size_t FitLength(const char* s, size_t max);

// Like FitLength for a byte range that need not be zero-terminated.
PLATFORM_API size_t FitLengthN(const char* s, size_t len, size_t max);

// ---------------------------------------------------------------------------
// Fixed-size text fields of the records. A field holds its text up to its
// first zero byte, or fills all its bytes when it has none. Every store ends
// on a whole character and leaves the field zero-terminated: a lead byte
// without its second byte is never stored, so a field never ends inside a
// character whatever the source.

inline std::string_view FieldView(const char* field, size_t size) {
  return std::string_view(field, strnlen(field, size));
}
template <size_t N>
std::string_view FieldView(const char (&field)[N]) {
  return FieldView(field, N);
}

inline std::string FieldText(const char* field, size_t size) { return std::string(FieldView(field, size)); }
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}

// Bytes of text that fit into max bytes on whole characters.
inline size_t WholeLength(std::string_view text, size_t max) {
  return WholeCharBytes(text.data(), text.size(), max, false);
}

// Stores text into a field of size bytes (terminating zero included), cut to
// WholeLength(text, size - 1). The text may overlap the field.
inline void StoreText(char* field, size_t size, std::string_view text) {
  if (size == 0) return;
  const size_t n = WholeLength(text, size - 1);
  std::memmove(field, text.data(), n);
  field[n] = '\0';
}
template <size_t N>
void StoreText(char (&field)[N], std::string_view text) {
  StoreText(field, N, text);
}

// True when byte pos of the text is the second byte of a two-byte character,
// scanning from the start of the text.
PLATFORM_API bool IsTrailAt(const char* s, size_t pos);

// Cuts the zero-terminated text in place to at most max bytes on a character
// boundary.
PLATFORM_API void CutText(char* s, size_t max);

// Stores a text into a fixed record field of `size` bytes: double quotes, CR
// and LF are dropped (a record's text is one quoted line in the AK data file),
// the rest is cut on a whole character to size - 1 bytes, and the field is
// zero-filled to its end. The text ends at `length` bytes or at a zero byte,
// and may be the field itself. Returns the bytes of text stored.
PLATFORM_API size_t StoreField(char* field, size_t size, const char* text, size_t length);
inline size_t StoreField(char* field, size_t size, const char* text) {
  return StoreField(field, size, text, text ? std::strlen(text) : 0);
}

// StoreField for a text of several lines kept as such (a comment of a
// selection file; never a text of the AK data file): each LF becomes CR LF
// and a line break is never cut in two; quotes and CRs are dropped as there.
// The text must not overlap the field.
PLATFORM_API size_t StoreMemoField(char* field, size_t size, const char* text, size_t length);

// Finds needle in hay on character boundaries of hay; returns the byte offset
// or -1.
PLATFORM_API int32_t Find(const char* hay, const char* needle);

// Whether one of the characters of set (a text of one- and two-byte
// characters) occurs in text as a character.
PLATFORM_API bool ContainsAnyChar(const char* text, const char* set);

}  // namespace cp932

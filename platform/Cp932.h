// Character classes of code page 932 (Shift-JIS), independent of the C locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Length of the longest prefix of the zero-terminated text s that holds at most
// max bytes and ends on a whole character.
PLATFORM_API size_t FitLength(const char* s, size_t max);

// Like FitLength for a byte range that need not be zero-terminated.
PLATFORM_API size_t FitLengthN(const char* s, size_t len, size_t max);

// True when byte pos of the text is the second byte of a two-byte character,
// scanning from the start of the text.
PLATFORM_API bool IsTrailAt(const char* s, size_t pos);

// Cuts the zero-terminated text in place to at most max bytes on a character
// boundary.
PLATFORM_API void CutText(char* s, size_t max);

// Copies at most max bytes of src to dst on a character boundary and ends dst
// with a zero byte; dst must hold max + 1 bytes. Returns the bytes copied.
PLATFORM_API size_t CopyText(char* dst, const char* src, size_t max);

// Stores a text into a fixed record field of `size` bytes: double quotes, CR
// and LF are dropped (a record's text is one quoted line in the AK data file),
// the rest is cut on a whole character to size - 1 bytes, and the field is
// zero-filled to its end. The text ends at `length` bytes or at a zero byte,
// and may be the field itself. Returns the bytes of text stored.
PLATFORM_API size_t StoreField(char* field, size_t size, const char* text, size_t length);
inline size_t StoreField(char* field, size_t size, const char* text) {
  return StoreField(field, size, text, text ? std::strlen(text) : 0);
}

// Finds needle in hay on character boundaries of hay; returns the byte offset
// or -1.
PLATFORM_API long Find(const char* hay, const char* needle);

// Whether one of the characters of set (a text of one- and two-byte
// characters) occurs in text as a character.
PLATFORM_API bool ContainsAnyChar(const char* text, const char* set);

}  // namespace cp932

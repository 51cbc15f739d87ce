// Half-width and full-width conversion of code page 932 text, with the
// tables of the code page written out here (no C locale involved).
//
// Self-contained on purpose: vela_wp compiles this file as well for the
// number fields of its filter dialogs.
//
// Every function writes at most `size` bytes into dest (terminating zero
// included), cuts on whole characters and returns the length written. A lead
// byte that ends the source without its second byte is dropped.
#pragma once

#include <cstddef>
#include <cstdint>

// Widens: each one-byte character that has a full-width form becomes it
// (half-width katakana one by one, a voiced mark stays a separate "゛").
int32_t HanToZen(const char* source, char* dest, size_t size);

// Narrows: each two-byte character that has a one-byte form becomes it,
// voiced and semi-voiced kana followed by "ﾞ" or "ﾟ".
int32_t ZenToHan(const char* source, char* dest, size_t size);

// The name up to, not including, its first separator ("･", "・", "=", "＝",
// "&", "＆", blank, full-width blank); the whole name when it has none.
int32_t NameFirstPart(const char* source, char* dest, size_t size);

// Shortens a name to `width` bytes for a table column: the name itself when
// it fits, else its narrowed form when that fits, else its first part when
// that fits, else the narrowed form cut to `width` bytes on a whole
// character. dest must hold the source's length + 1 bytes.
void ShortenName(const char* source, int32_t width, char* dest);

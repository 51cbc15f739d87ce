// The order of code page 932 texts that users expect from a Japanese list:
// the same for every caller (the weapon shop's name sort, the editor's lists)
// and independent of LANG and the C locale.
//
// Three levels decide in turn:
//  1. the characters with case, width (half-width and full-width forms),
//     kana type (hiragana, katakana, half-width katakana), small kana and
//     voiced marks folded away; groups in the order control characters,
//     blanks and symbols, digits, Latin letters, Greek, Cyrillic, kana (in
//     the order of the kana table), kanji (in code order, which for the
//     first level of kanji is their reading order), anything else; a text
//     that is the beginning of another comes first;
//  2. voiced marks: a plain kana before its voiced form, before its
//     semi-voiced form (half-width katakana followed by a voiced mark count
//     as the voiced kana);
//  3. the bytes, unsigned, a shorter text first.
// Equal texts alone compare equal, so the order is strict and total: sorting
// with it gives one result, whatever the algorithm.
#pragma once

#include <cstddef>
#include <cstdint>

#include "PlatformApi.h"

namespace cp932 {

// Negative when a comes first, positive when b does, 0 when the texts are
// equal. Both are zero-terminated.
PLATFORM_API int32_t Collate(const char* a, const char* b);

// The same for texts of a given length (a zero byte ends a text early), for
// fixed-width fields that need not hold a terminator.
PLATFORM_API int32_t CollateN(const char* a, size_t aLength, const char* b, size_t bLength);

// A sort that orders many texts computes each text's collation key once and
// compares keys, not texts: two keys compared byte by byte (unsigned) order
// as CollateN orders their texts, and only equal texts have equal keys. No
// key is the beginning of another, so the first differing byte decides.
//
// CollationKey writes the key of a text (read as CollateN reads it: `length`
// bytes, or fewer when a zero byte ends it) into `key`, which must hold
// CollationKeySize(length) bytes, and returns the key's length.
constexpr size_t CollationKeySize(size_t length) { return 5 * length + 2; }
PLATFORM_API size_t CollationKey(const char* text, size_t length, unsigned char* key);

}  // namespace cp932

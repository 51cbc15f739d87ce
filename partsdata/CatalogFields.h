// Fixed-width fields of the parts catalogues.
#pragma once

#include <cstdint>

enum TFieldKind : int8_t {
  fkEnd = 0,
  fkTrimmed = 1,  // text without its trailing blanks (leading blanks stay)
  fkRaw = 2,      // the bytes as they stand, blanks included
  fkNumber = 3,   // decimal, blanks and a minus sign anywhere (see ExtractFields)
};

// One field: its kind, its width in the file and the byte offset of its
// destination in the record (a char field of at least width + 1 bytes, or a
// little-endian int32).
struct TFieldSpec {
  TFieldKind kind;
  int32_t width;
  int32_t offset;
};

// Takes the fields one after the other from `source` into `record`, up to the
// entry of kind fkEnd. A number field: blanks and 0x1A are skipped, a minus
// sign anywhere makes the value negative, every other byte c adds a digit
// c - '0' (c a signed byte, digit or not), as the game's files are read.
// Returns 0.
int32_t ExtractFields(const unsigned char* source, unsigned char* record, const TFieldSpec* fields);

// Small text helpers of vela_ak over fixed-size record fields. Every store
// into a field ends on a whole Shift-JIS character and leaves the field
// zero-terminated, whatever the length of the source.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The text of a fixed-size field, also when the caller left it without its
// terminating zero.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Bytes of text that fit into max bytes on whole characters. A lead byte
// whose second byte is missing (the last byte, or a zero byte after it) is
// never counted, so a cut text never ends inside a character.
size_t WholeLength(std::string_view text, size_t max);

// Copies text into dst (size bytes, terminating zero included), cut to
// WholeLength(text, size - 1).
void CopyWhole(char* dst, size_t size, std::string_view text);

template <size_t N>
void StoreText(char (&field)[N], std::string_view text) {
  CopyWhole(field, N, text);
}

// Copies the N 32-bit values of an array field of the packed record. The
// field is taken as a plain address: a reference or pointer of int32_t type
// to it would claim an alignment that the record does not give.
template <size_t N>
std::array<int32_t, N> FieldValues(const void* field) {
  std::array<int32_t, N> values;
  std::memcpy(values.data(), field, sizeof values);
  return values;
}

// Removes blanks (0x20) at both ends.
void TrimSpaces(std::string& text);

// Decimal text of a value in full-width figures: "－" for the minus sign,
// two bytes a digit.
std::string WideNumber(int32_t value);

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

#include "Cp932.h"

// The field helpers of the code page 932 module: FieldText, FieldView,
// WholeLength and StoreText.
using cp932::FieldText;
using cp932::FieldView;
using cp932::StoreText;
using cp932::WholeLength;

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

// Signed 32-bit arithmetic as the game computes: products and sums wrap as
// two's complement (never undefined behaviour), division truncates toward
// zero and a zero divisor gives 0 (the term drops out). Values read from
// hand-edited or returned files can be any 32-bit number.
#pragma once

#include <cstdint>

inline int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
inline int32_t Add32(int32_t a, int32_t b) { return Wrap32(static_cast<int64_t>(a) + b); }
inline int32_t Sub32(int32_t a, int32_t b) { return Wrap32(static_cast<int64_t>(a) - b); }
inline int32_t Mul32(int32_t a, int32_t b) { return Wrap32(static_cast<int64_t>(a) * b); }
inline int32_t Div32(int32_t a, int32_t b) { return b == 0 ? 0 : Wrap32(static_cast<int64_t>(a) / b); }

// The records are packed, and a reference to a packed field is misaligned;
// EXPECT_EQ takes its arguments by reference, so tests compare a copy.
#pragma once

template <class T>
T Field(T value) {
  return value;
}

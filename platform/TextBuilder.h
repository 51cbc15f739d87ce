// The one bounded way text is built into a caller's buffer: the libraries take
// no buffer lengths, so every export knows the size its caller gives and
// builds through this. A text that does not fit is cut on a whole character;
// the buffer is always zero-terminated.
#pragma once

#include <cstddef>

#include "PlatformApi.h"

class PLATFORM_API TextBuilder {
 public:
  // capacity counts the terminating zero. With append, building goes on after
  // the text already in the buffer (cut to fit when it is longer).
  TextBuilder(char* buffer, size_t capacity, bool append = false);

  TextBuilder& Append(const char* text);
  TextBuilder& AppendN(const char* text, size_t n);
  TextBuilder& Appendf(const char* format, ...) __attribute__((format(printf, 2, 3)));

  size_t Length() const { return length_; }
  bool Truncated() const { return truncated_; }
  const char* Text() const { return buffer_; }

 private:
  char* buffer_;
  size_t capacity_;
  size_t length_ = 0;
  bool truncated_ = false;
};

/*
 * Appends text to a caller's buffer while keeping length_ at most capacity_ - 1 and a zero at that
 * place. All appending ends in AppendN; once something has been cut, whatever follows is dropped,
 * even if it would fit.
 */
#include "TextBuilder.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Cp932.h"

TextBuilder::TextBuilder(char* buffer, size_t capacity, bool append) : buffer_(buffer), capacity_(capacity) {
  if (capacity_ == 0) {
    truncated_ = true;
    return;
  }
  if (append) {
    // strnlen stops at capacity_, so a buffer without a terminating zero is not read past its end.
    length_ = cp932::FitLengthN(buffer_, strnlen(buffer_, capacity_), capacity_ - 1);
    truncated_ = buffer_[length_] != '\0';
  }
  buffer_[length_] = '\0';
}

TextBuilder& TextBuilder::AppendN(const char* text, size_t n) {
  if (capacity_ == 0 || truncated_) {
    truncated_ = true;
    return *this;
  }
  // One byte is kept for the zero: capacity 8 with 5 bytes in use leaves room for 2.
  size_t room = capacity_ - 1 - length_;
  size_t take = n;
  if (n > room) {
    take = cp932::FitLengthN(text, n, room);
    truncated_ = true;
  }
  std::memcpy(buffer_ + length_, text, take);
  length_ += take;
  buffer_[length_] = '\0';
  return *this;
}

TextBuilder& TextBuilder::Append(const char* text) { return AppendN(text, std::strlen(text)); }

TextBuilder& TextBuilder::Appendf(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  va_list copy;
  // The measuring pass uses up its argument list, so it gets a copy and ap is left for the real
  // one.
  va_copy(copy, ap);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n > 0) {
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, ap);
    AppendN(buf.data(), static_cast<size_t>(n));
  }
  va_end(ap);
  return *this;
}

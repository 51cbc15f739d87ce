#include "AkText.h"

#include <cstdio>

#include "Cp932.h"
#include "KanaConv.h"

size_t WholeLength(std::string_view text, size_t max) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t step = 1;
    if (cp932::IsLeadByte(text[pos])) {
      if (pos + 1 >= text.size() || text[pos + 1] == '\0') break;
      step = 2;
    }
    if (pos + step > max) break;
    pos += step;
  }
  return pos;
}

void CopyWhole(char* dst, size_t size, std::string_view text) {
  if (size == 0) return;
  size_t n = WholeLength(text, size - 1);
  std::memmove(dst, text.data(), n);
  dst[n] = '\0';
}

void TrimSpaces(std::string& text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) {
    text.clear();
    return;
  }
  size_t end = text.find_last_not_of(' ');
  text = text.substr(begin, end - begin + 1);
}

std::string WideNumber(int32_t value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", value);
  char wide[2 * sizeof digits];
  HanToZen(digits, wide, sizeof wide);
  return wide;
}

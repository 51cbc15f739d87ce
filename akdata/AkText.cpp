/*
 * Strips blanks off a text in place, one of blanks only becoming empty, and prints numbers through
 * stack buffers with room for any 32-bit value.
 */
#include "AkText.h"

#include <cstdio>

#include "Cp932.h"
#include "KanaConv.h"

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

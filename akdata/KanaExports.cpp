// The exported conversions. The caller's buffer comes without a length: it
// is large enough for the result, which is at most twice the source when
// widening and never longer than the source when narrowing.
#include <cstring>

#include "KanaConv.h"
#include "VelaAk.h"

int32_t CnvHan2Zen(const char* source, char* dest) { return HanToZen(source, dest, 2 * std::strlen(source) + 1); }

int32_t CnvZen2Han(const char* source, char* dest) { return ZenToHan(source, dest, std::strlen(source) + 1); }

int32_t CnvNameStr(const char* source, int32_t width, char* dest) {
  ShortenName(source, width, dest);
  return 0;
}

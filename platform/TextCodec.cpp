#include "TextCodec.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace cp932 {

namespace {

// Runs iconv over the whole input; on an invalid sequence either substitutes
// (replacement non-empty) or fails.
bool Convert(const char* to, const char* from, const std::string& in, std::string& out, const char* replacement,
             size_t badStep) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string result;
  std::vector<char> buf(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    result.append(buf.data(), dst - buf.data());
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      if (replacement == nullptr) {
        ok = false;
        break;
      }
      result += replacement;
      size_t step = badStep < srcLeft ? badStep : srcLeft;
      src += step;
      srcLeft -= step;
    }
  }
  iconv_close(cd);
  if (ok) out = result;
  return ok;
}

}  // namespace

std::string ToUtf8(const std::string& text) {
  std::string out;
  if (!Convert("UTF-8", "CP932", text, out, "\xEF\xBF\xBD", 1)) return text;
  return out;
}

std::string MapInputChars(const std::string& utf8) {
  // What Linux input methods type for the code page 932 characters whose
  // Unicode mapping differs: wave dash, minus, double vertical line, cent,
  // pound and not sign.
  static const struct {
    const char* from;
    const char* to;
  } kMap[] = {
      {"\xE3\x80\x9C", "\xEF\xBD\x9E"},  // U+301C -> U+FF5E
      {"\xE2\x88\x92", "\xEF\xBC\x8D"},  // U+2212 -> U+FF0D
      {"\xE2\x80\x96", "\xE2\x88\xA5"},  // U+2016 -> U+2225
      {"\xC2\xA2", "\xEF\xBF\xA0"},       // U+00A2 -> U+FFE0
      {"\xC2\xA3", "\xEF\xBF\xA1"},       // U+00A3 -> U+FFE1
      {"\xC2\xAC", "\xEF\xBF\xA2"},       // U+00AC -> U+FFE2
  };
  std::string s = utf8;
  for (const auto& m : kMap) {
    std::string from = m.from;
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos)) {
      s.replace(pos, from.size(), m.to);
      pos += std::char_traits<char>::length(m.to);
    }
  }
  return s;
}

bool FromUtf8(const std::string& utf8, std::string& out) {
  return Convert("CP932", "UTF-8", MapInputChars(utf8), out, nullptr, 0);
}

}  // namespace cp932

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
  std::string s = utf8;
  for (const InputCharMapping& m : kInputCharMap) {
    const std::string from = Utf8Of(m.typed);
    const std::string to = Utf8Of(m.stored);
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos)) {
      s.replace(pos, from.size(), to);
      pos += to.size();
    }
  }
  return s;
}

bool FromUtf8(const std::string& utf8, std::string& out) {
  // A character counts as held only when its bytes read back as itself:
  // iconv also writes stand-ins (the yen sign and the overline as the ASCII
  // bytes 5C and 7E) and drops characters (tags) without a failure.
  const std::string mapped = MapInputChars(utf8);
  std::string bytes;
  std::string back;
  if (!Convert("CP932", "UTF-8", mapped, bytes, nullptr, 0) || !Convert("UTF-8", "CP932", bytes, back, nullptr, 0) ||
      back != mapped) {
    return false;
  }
  out = bytes;
  return true;
}

std::string PathForMessage(const char* path) {
  std::string shown;
  if (path == nullptr) return shown;
  const auto* p = reinterpret_cast<const unsigned char*>(path);
  while (*p != 0) {
    // One UTF-8 character: its length from the first byte, every further
    // byte 10xxxxxx; overlong forms and surrogates are refused by FromUtf8.
    size_t len = *p < 0x80 ? 1 : (*p >> 5) == 0x6 ? 2 : (*p >> 4) == 0xE ? 3 : (*p >> 3) == 0x1E ? 4 : 0;
    for (size_t i = 1; i < len; ++i) {
      if ((p[i] & 0xC0) != 0x80) len = 0;
    }
    std::string bytes;
    if (len > 0 && FromUtf8(std::string(reinterpret_cast<const char*>(p), len), bytes)) {
      shown += bytes;
    } else {
      shown += '?';
    }
    p += len > 0 ? len : 1;
  }
  return shown;
}

}  // namespace cp932

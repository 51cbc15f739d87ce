// Rewrites a UTF-8 C++ source so that its narrow string and character
// literals hold code page 932 bytes, written as octal escapes: what g++ makes
// of them with -fexec-charset=CP932, for a compiler that has no such option
// (clang, which the fuzz build needs). Comments, u8/u/U/L literals and
// everything else are copied unchanged.
//
//   cp932-literals INPUT OUTPUT
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
  std::exit(1);
}

// Converts one run of UTF-8 text in a single call. A character outside ASCII takes at least two
// bytes in UTF-8 and at most two in code page 932, so an output of twice the input length plus
// four has room for the whole run.
std::string ToCp932(const std::string& utf8, const std::string& where) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) Fail(where, "this system's iconv has no CP932");
  std::string in = utf8;
  std::string out(in.size() * 2 + 4, '\0');
  char* inp = in.data();
  size_t inLeft = in.size();
  char* outp = out.data();
  size_t outLeft = out.size();
  if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1)) {
    iconv_close(cd);
    Fail(where, "a literal holds a character that code page 932 lacks: " + utf8);
  }
  iconv_close(cd);
  // iconv lowers outLeft by the bytes it wrote, so the difference is the converted length; without
  // this cut the zero filling would end up in the literal.
  out.resize(out.size() - outLeft);
  return out;
}

bool IsIdentChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The identifier characters right before position `pos`.
std::string PrefixBefore(const std::string& s, size_t pos) {
  // Looks back in the source, not in the output, and stops at the first character that cannot be
  // part of an identifier: in case 'a' the blank gives an empty prefix.
  size_t begin = pos;
  while (begin > 0 && IsIdentChar(s[begin - 1])) --begin;
  return s.substr(begin, pos - begin);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) Fail("cp932-literals", "usage: cp932-literals INPUT OUTPUT");
  const std::string where = argv[1];
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) Fail(where, "cannot be read");
  const std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  std::string out;
  out.reserve(src.size() + src.size() / 4);
  size_t i = 0;
  while (i < src.size()) {
    const char c = src[i];
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      const size_t end = src.find('\n', i);
      // The line feed stays behind for the plain copy below; a comment on a last line without one
      // runs to the end of the source.
      const size_t stop = end == std::string::npos ? src.size() : end;
      out.append(src, i, stop - i);
      i = stop;
    } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
      const size_t end = src.find("*/", i + 2);
      if (end == std::string::npos) Fail(where, "a comment does not end");
      out.append(src, i, end + 2 - i);
      i = end + 2;
    } else if (c == '"' || c == '\'') {
      const std::string prefix = PrefixBefore(src, i);
      // In 1'000 the prefix is 1, which is no literal prefix, so the quote is copied alone and no
      // literal is opened.
      if (c == '\'' && !prefix.empty() && prefix != "u8" && prefix != "u" && prefix != "U" && prefix != "L") {
        out += c;  // a digit separator
        ++i;
        continue;
      }
      if (prefix.size() > 0 && prefix.back() == 'R') Fail(where, "raw string literals are not handled");
      const bool narrow = prefix.empty();
      out += c;
      ++i;
      std::string run;  // non-ASCII bytes waiting to be converted
      auto flush = [&] {
        if (run.empty()) return;
        // Three octal digits are the most an escape can take, so a digit that follows in the
        // literal is not drawn into it. Bytes 0x83 0x5C become \203\134, and the second is no
        // longer a bare backslash.
        for (unsigned char b : ToCp932(run, where)) {
          char esc[5];
          std::snprintf(esc, sizeof esc, "\\%03o", b);
          out += esc;
        }
        run.clear();
      };
      for (;;) {
        if (i >= src.size() || src[i] == '\n') Fail(where, "a literal does not end on its line");
        const char d = src[i];
        // Neighbouring non-ASCII bytes are gathered first, because iconv must see each multi-byte
        // character whole.
        if (narrow && static_cast<unsigned char>(d) >= 0x80) {
          run += d;
          ++i;
          continue;
        }
        // Any ASCII byte, the closing quote included, first writes out the waiting run, which
        // keeps the order and leaves nothing pending when the loop ends.
        flush();
        // An escape is copied as a pair, so \" does not end the literal and a backslash before a
        // line feed carries it on to the next line.
        if (d == '\\') {
          out.append(src, i, 2);
          i += 2;
          continue;
        }
        out += d;
        ++i;
        if (d == c) break;
      }
    } else {
      out += c;
      ++i;
    }
  }

  // The output is opened only after the whole source has been converted, so a failure above leaves
  // an existing output file as it was.
  std::ofstream file(argv[2], std::ios::binary);
  file << out;
  if (!file.flush()) Fail(argv[2], "cannot be written");
  return 0;
}

/*
 * Turns a UTF-8 source file into numbered code page 932 lines and supplies the helpers that take
 * such lines apart. ReadSource loads the bytes and hands them to ParseSourceText, which drops
 * blank and comment lines and converts the rest. The parsers then cut each line with Split, Words
 * or FindChar and read numbers with ParseInt. Every refusal ends in Fail or FailFile, which throw
 * SourceError, so no caller has to test for an error result.
 */
#include "Source.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Cp932.h"
#include "TextCodec.h"

namespace mksample {

void Fail(const SourceLine& line, const std::string& what) {
  throw SourceError(line.file + ":" + std::to_string(line.number) + ": " + what);
}

void FailFile(const std::string& file, const std::string& what) { throw SourceError(file + ": " + what); }

std::string Show(const std::string& cp932) { return cp932::ToUtf8(cp932); }

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

size_t FindChar(const std::string& s, char c, size_t from) {
  // Steps by whole characters, so `from` must itself be the start of one.
  for (size_t i = from; i < s.size(); i += cp932::CharLen(s.c_str() + i)) {
    if (s[i] == c) return i;
  }
  return std::string::npos;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Gives at least one piece, and a trailing separator adds an empty one: "a|b|" yields "a", "b"
  // and "".
  for (;;) {
    size_t at = FindChar(s, sep, start);
    parts.push_back(Trim(s.substr(start, at == std::string::npos ? std::string::npos : at - start)));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

int32_t ParseInt(const SourceLine& line, const std::string& s, const std::string& what) {
  // Checked by hand because strtoll would accept leading blanks or a plus sign and stop silently
  // at "12x". A lone "-" has no digits and fails.
  size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  bool digits = i < s.size();
  for (size_t k = i; k < s.size(); ++k) digits = digits && s[k] >= '0' && s[k] <= '9';
  if (!digits) Fail(line, what + ": \"" + Show(s) + "\" is not a whole number");
  errno = 0;
  long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (errno != 0 || v < INT32_MIN || v > INT32_MAX) Fail(line, what + ": " + s + " is out of range");
  return static_cast<int32_t>(v);
}

std::vector<SourceLine> ParseSourceText(const std::string& file, const std::string& utf8) {
  std::vector<SourceLine> lines;
  std::istringstream in(utf8);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Counted before any line is skipped, so messages give the number an editor shows.
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string text = raw;
    size_t end = text.find_last_not_of(" \t");
    text = end == std::string::npos ? "" : text.substr(0, end + 1);
    std::string head = Trim(text);
    // Skipped before conversion, so comments may use characters that code page 932 lacks.
    if (head.empty() || head[0] == '#') continue;
    SourceLine line{file, number, ""};
    if (!cp932::FromUtf8(text, line.text)) Fail(line, "not UTF-8, or a character without a Shift-JIS (code page 932) form");
    lines.push_back(line);
  }
  return lines;
}

std::vector<SourceLine> ReadSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) FailFile(path, "cannot be read");
  std::ostringstream all;
  all << in.rdbuf();
  return ParseSourceText(path, all.str());
}

}  // namespace mksample

/*
 * Parses an ini file once, in the constructor, into a list of sections and a flat list of entries
 * that point back to their section by index. The reading methods go through Find and never touch
 * the file again. Text is handled as code page 932 bytes, which decides where a plain byte search
 * will do.
 */
#include "TIniFile.h"

#include <cstdio>
#include <cstring>

#include "Cp932.h"
#include "FileUtil.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks can be tested byte by byte, because the second byte of a two-byte character is never
// below 0x40.
std::string Trim(const std::string& s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

// Written out rather than left to toupper, so the locale has no say and bytes from 0x80 up stay as
// they are.
char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Compares two code page 932 names ignoring the case of ASCII letters only:
// the second byte of a two-byte character is compared as it stands, even
// where it happens to be a letter.
bool SameName(const std::string& a, const char* b) {
  size_t bl = std::strlen(b);
  if (a.size() != bl) return false;
  size_t i = 0;
  while (i < bl) {
    size_t len = cp932::CharLen(a.c_str() + i);
    if (len == 2) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
    } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
      return false;
    }
    i += len;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TIniFile::TIniFile(const std::string& fileName, uint64_t maxBytes) : fileName_(fileName) {
  std::string bytes;
  if (!ReadWholeFile(fileName.c_str(), maxBytes, bytes)) return;
  loaded_ = true;

  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t eol = bytes.find('\n', pos);
    if (eol == std::string::npos) eol = bytes.size();
    std::string line = bytes.substr(pos, eol - pos);
    // After a last line without a newline this goes past the end, which ends the loop.
    pos = eol + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      // ']' can be the second byte of a two-byte character.
      int32_t close = cp932::Find(line.c_str(), "]");
      if (close < 0) continue;
      // A repeated section name gets an index of its own, so its keys stay apart from those of the
      // first one.
      sections_.push_back(Trim(line.substr(1, static_cast<size_t>(close) - 1)));
      continue;
    }
    // '=' is 0x3D, below any second byte, so unlike ']' it can be searched for directly. The first
    // one splits the line: Name = "a=b" gives the key Name and the value a=b.
    size_t eq = line.find('=');
    if (sections_.empty() || eq == std::string::npos) continue;
    std::string value = Trim(line.substr(eq + 1));
    // The size check keeps a value that is a single quote character from counting as its own pair.
    // Blanks inside the quotes survive, since trimming came before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    entries_.push_back(Entry{sections_.size() - 1, Trim(line.substr(0, eq)), value});
  }
}

// The result points into entries_, which only the constructor fills; null means no such section or
// key.
const TIniFile::Entry* TIniFile::Find(const char* section, const char* ident) const {
  if (section == nullptr || ident == nullptr) return nullptr;
  // Only the first section of a name counts, as with the Windows functions.
  size_t first = 0;
  while (first < sections_.size() && !SameName(sections_[first], section)) ++first;
  if (first == sections_.size()) return nullptr;
  for (const auto& e : entries_) {
    if (e.sectionNo == first && SameName(e.key, ident)) return &e;
  }
  return nullptr;
}

bool TIniFile::ValueExists(const char* section, const char* ident) const { return Find(section, ident) != nullptr; }

std::string TIniFile::ReadString(const char* section, const char* ident, const char* def) const {
  const Entry* e = Find(section, ident);
  // A key that is present with an empty value gives the empty text, not the default.
  if (e != nullptr) return e->value;
  return def ? def : "";
}

int32_t TIniFile::ReadInteger(const char* section, const char* ident, int32_t def) const {
  const Entry* e = Find(section, ident);
  int32_t value;
  if (e == nullptr || !ParseInteger(e->value, value)) return def;
  return value;
}

// Returns false on empty text, a sign or prefix without digits, a foreign character or a number
// out of range, and leaves value untouched then.
bool TIniFile::ParseInteger(const std::string& text, int32_t& value) {
  std::string s = Trim(text);
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= s.size()) return false;
  uint64_t v = 0;
  size_t digits = 0;
  for (; i < s.size(); ++i, ++digits) {
    int d = hex ? HexDigit(s[i]) : ((s[i] >= '0' && s[i] <= '9') ? s[i] - '0' : -1);
    if (d < 0) return false;
    v = v * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    // digits counts the digits before this one, so a ninth hexadecimal digit is refused, even
    // after leading zeros. The decimal bound is checked at each digit, so v cannot overflow; it
    // lets 2147483648 through for the negative case.
    if (hex ? digits >= 8 : v > 2147483648ULL) return false;
  }
  if (hex) {
    uint32_t bits = static_cast<uint32_t>(v);
    // The sign negates the 32-bit pattern: "$FFFFFFFF" gives -1, and so does "-$1".
    if (negative) bits = 0u - bits;
    value = static_cast<int32_t>(bits);
    return true;
  }
  if (!negative && v > 2147483647ULL) return false;
  // Negated in 64 bits, because 2147483648 has no positive int32_t form.
  value = negative ? static_cast<int32_t>(0 - static_cast<int64_t>(v)) : static_cast<int32_t>(v);
  return true;
}

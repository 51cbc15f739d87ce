// Conversion between code page 932 bytes and UTF-8, for diagnostics, the
// sample-data tool and the tests. Widgets convert through the Qt helper.
#pragma once

#include <string>

#include "PlatformApi.h"

namespace cp932 {

// Undecodable bytes become U+FFFD.
PLATFORM_API std::string ToUtf8(const std::string& cp932);

// What Linux input methods type for the code page 932 characters whose
// Unicode forms differ, and the forms code page 932 holds: wave dash, minus,
// double vertical line, cent, pound, not sign and the dash. The one table of both
// converters (this one for the tools, QtText for the widgets), so that they
// accept and refuse the same characters.
struct InputCharMapping {
  char16_t typed;
  char16_t stored;
};
inline constexpr InputCharMapping kInputCharMap[] = {
    {u'\u301C', u'\uFF5E'},  // wave dash -> full-width tilde
    {u'\u2212', u'\uFF0D'},  // minus sign -> full-width hyphen-minus
    {u'\u2016', u'\u2225'},  // double vertical line -> parallel to
    {u'\u00A2', u'\uFFE0'},  // cent sign -> full-width cent
    {u'\u00A3', u'\uFFE1'},  // pound sign -> full-width pound
    {u'\u00AC', u'\uFFE2'},  // not sign -> full-width not
    {u'\u2014', u'\u2015'},  // em dash -> horizontal bar
};

// The UTF-8 bytes of one code point.
inline std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// Replaces each typed character of kInputCharMap by its stored form.
PLATFORM_API std::string MapInputChars(const std::string& utf8);

// Converts after MapInputChars. Returns false (and leaves out untouched) when
// a character has no code page 932 form: one whose bytes would not read back
// as the same character (a stand-in) counts as having none.
PLATFORM_API bool FromUtf8(const std::string& utf8, std::string& out);

// A file path as a message of the system shows it: the path's bytes are the
// file system's (UTF-8), a message is code page 932, so each character is
// converted as FromUtf8 does, and one that has no code page 932 form, or a
// byte that forms no UTF-8 character, shows as "?". For messages only: a
// path shown so may name no file. Every message that names a file takes its
// path from here.
PLATFORM_API std::string PathForMessage(const char* path);

}  // namespace cp932

// Reading the sample database's source: UTF-8 text files under sample/src/,
// converted line by line to code page 932, with the file and line number kept
// for every message about a malformed line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace mksample {

// One meaningful line of a source file: comments ('#' as the first non-blank
// character) and blank lines are dropped; the text is code page 932 without
// its line end and trailing blanks.
struct SourceLine {
  std::string file;
  int number = 0;
  std::string text;
};

// A malformed source: what() names file and line.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const SourceLine& line, const std::string& what);
[[noreturn]] void FailFile(const std::string& file, const std::string& what);

std::vector<SourceLine> ReadSource(const std::string& path);
// Converts text given in UTF-8 (tests, generated data).
std::vector<SourceLine> ParseSourceText(const std::string& file, const std::string& utf8);

// ASCII blanks and tabs only: a full-width blank is text.
std::string Trim(const std::string& s);
// The first single-byte character c at or after `from`, never the second
// byte of a two-byte character ("−" ends in the byte of "|"); npos if none.
size_t FindChar(const std::string& s, char c, size_t from = 0);
// Splits at every `sep` and trims each piece.
std::vector<std::string> Split(const std::string& s, char sep);
// Splits at runs of blanks and tabs.
std::vector<std::string> Words(const std::string& s);
// A decimal int32 (an optional minus sign and digits), or the line fails.
int32_t ParseInt(const SourceLine& line, const std::string& s, const std::string& what);
// Code page 932 text shown in a message.
std::string Show(const std::string& cp932);

}  // namespace mksample

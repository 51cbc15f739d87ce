/*
 * Checks the conversions between one-byte and two-byte characters of the Japanese code page, and
 * the name shortening that builds on narrowing. Tables pair inputs with expected bytes, and a loop
 * sends the one-byte characters out and back. The bounded forms and the shortening write into a
 * buffer followed by guard bytes, which show a write past the end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KanaConv.h"
#include "VelaAk.h"

namespace {

std::string Widen(const std::string& s) {
  // CnvHan2Zen is not told this size. Widening can double a text, so up to 127 one-byte characters
  // fit: 254 bytes and the ending zero.
  char buf[256];
  int32_t n = CnvHan2Zen(s.c_str(), buf);
  EXPECT_EQ(n, static_cast<int32_t>(std::strlen(buf)));
  return buf;
}

std::string Narrow(const std::string& s) {
  char buf[256];
  int32_t n = CnvZen2Han(s.c_str(), buf);
  EXPECT_EQ(n, static_cast<int32_t>(std::strlen(buf)));
  return buf;
}

// A voicing mark widens on its own: the two bytes of ｶﾞ become カ゛, not ガ. Control bytes and bytes
// without a wide form pass through unchanged.
TEST(KanaConv, WideningTable) {
  // The signs with a particular full-width choice, as code page bytes.
  struct Case {
    const char* han;
    const char* zen;
  } cases[] = {
      {" ", "\x81\x40"},  {"\"", "\x81\x68"}, {"'", "\x81\x66"}, {"`", "\x81\x65"},  {"\\", "\x81\x8F"},
      {"~", "\x81\x50"},  {"-", "\x81\x7C"},  {"^", "\x81\x4F"}, {"_", "\x81\x51"},  {"|", "\x81\x62"},
      {"0", "０"},        {"9", "９"},        {"A", "Ａ"},       {"z", "ｚ"},        {"{", "｛"},
      {"@", "＠"},        {"｡", "。"},       {"ｦ", "ヲ"},       {"ｧ", "ァ"},        {"ｰ", "ー"},
      {"ｱ", "ア"},        {"ﾝ", "ン"},        {"ﾞ", "゛"},       {"ﾟ", "゜"},        {"ｶﾞ", "カ゛"},
      {"漢", "漢"},       {"\x7F", "\x7F"},   {"\x80", "\x80"},  {"\xA0", "\xA0"},   {"\xFD", "\xFD"},
      {"\x01", "\x01"},   {"AB-1", "ＡＢ－１"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Widen(c.han), c.zen) << c.han;
  char buf[16];
  EXPECT_EQ(CnvHan2Zen("AB-1", buf), 8);
}

// Narrowing loses detail: hiragana and katakana share one form, and ヰ, ヮ and ヵ become plain ｲ, ﾜ
// and ｶ. Widening the result therefore need not give the source back.
TEST(KanaConv, NarrowingTable) {
  struct Case {
    const char* zen;
    const char* han;
  } cases[] = {
      {"ガ", "ｶﾞ"},   {"パ", "ﾊﾟ"}, {"ぱ", "ﾊﾟ"},   {"ぽ", "ﾎﾟ"}, {"ヴ", "ｳﾞ"}, {"ヮ", "ﾜ"},  {"ヰ", "ｲ"},
      {"ヱ", "ｴ"},     {"ヵ", "ｶ"},   {"ヶ", "ｹ"},     {"ゎ", "ﾜ"},   {"ゐ", "ｲ"},   {"ゑ", "ｴ"},  {"を", "ｦ"},
      {"ん", "ﾝ"},     {"っ", "ｯ"},   {"ぁ", "ｧ"},     {"ょ", "ｮ"},   {"ア", "ｱ"},   {"ぢ", "ﾁﾞ"}, {"ー", "ｰ"},
      {"・", "･"},     {"。", "｡"},   {"「」、", "｢｣､"}, {"゛", "ﾞ"}, {"゜", "ﾟ"},   {"￥", "\\"}, {"”", "\""},
      {"’", "'"},      {"‘", "`"},    {"￣", "~"},     {"－", "-"},   {"　", " "},   {"Ａ１ｚ", "A1z"},
      // No one-byte form: left as they are.
      {"漢字", "漢字"}, {"～", "～"}, {"―", "―"},     {"ゝ", "ゝ"},  {"ABC", "ABC"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Narrow(c.zen), c.han) << c.zen;
}

TEST(KanaConv, EveryOneByteFormNarrowsBackFromItsWidening) {
  for (int c = 0x20; c <= 0xDF; ++c) {
    // Skips 0x7F to 0xA0, which are lead bytes of two-byte characters or have no wide form.
    if (c > 0x7E && c < 0xA1) continue;
    const std::string one(1, static_cast<char>(c));
    const std::string wide = Widen(one);
    // Without this check a byte left unconverted would pass, since narrowing also leaves one-byte
    // text as it is.
    EXPECT_EQ(wide.size(), 2u) << c;
    EXPECT_EQ(Narrow(wide), one) << c;
  }
}

// A lead byte with only the ending zero after it has no second byte; taking the zero as one would
// carry the reading past the end of the text.
TEST(KanaConv, LoneLeadByteAtTheEndIsDropped) {
  EXPECT_EQ(Widen("A\x82"), "Ａ");
  EXPECT_EQ(Narrow("ア\x83"), "ｱ");
  char buf[8];
  NameFirstPart("AB\x88", buf, sizeof buf);
  EXPECT_STREQ(buf, "AB");
}

TEST(KanaConv, BoundedConversionsCutOnWholeCharacters) {
  struct Guarded {
    char text[5];
    char guard[8];
  } g;
  std::memset(&g, 0x5A, sizeof g);
  EXPECT_EQ(HanToZen("ABC", g.text, sizeof g.text), 4);
  EXPECT_STREQ(g.text, "ＡＢ");
  std::memset(&g, 0x5A, sizeof g);
  // Two wide letters need 5 bytes with the ending zero, so only one is written and a byte of the 4
  // stays unused.
  EXPECT_EQ(HanToZen("AB", g.text, 4), 2);
  EXPECT_STREQ(g.text, "Ａ");
  // A letter and its voicing mark are kept together.
  std::memset(&g, 0x5A, sizeof g);
  EXPECT_EQ(ZenToHan("アガ", g.text, 3), 1);
  EXPECT_STREQ(g.text, "ｱ");
  for (char c : g.guard) EXPECT_EQ(c, 0x5A);
}

// The expected order is: the name as it is, its narrowed form, its first part, then the narrowed
// form cut to the width. 山田・太郎右衛門之助 takes 20 bytes and 19 narrowed, both above 14, so the 4 bytes
// of 山田 are the answer.
TEST(KanaConv, ShortenName) {
  struct Case {
    const char* source;
    int32_t width;
    const char* expected;
  } cases[] = {
      {"ABCDEFGHIJ", 14, "ABCDEFGHIJ"},                    // fits as it is
      {"アイウエオカキクケコ", 14, "ｱｲｳｴｵｶｷｸｹｺ"},          // narrowed form fits
      {"山田・太郎右衛門之助", 14, "山田"},                // first part fits, unconverted
      {"山田＝太郎右衛門之助", 14, "山田"},
      {"ガンダム　マーク改造型", 6, "ｶﾞﾝﾀﾞﾑ"},               // first part of 8 bytes: narrowed form cut
      {"山田太郎右衛門之助様", 14, "山田太郎右衛門"},      // no separator: narrowed form cut at 14
      {"山田太郎右衛門之助様", 13, "山田太郎右衛"},        // never half a character
      {"ＡＢＣＤＥＦＧＨ漢字漢字", 9, "ABCDEFGH"},
      {"ＡＢＣＤＥＦＧＨ漢字漢字", 10, "ABCDEFGH漢"},
      {"・山田太郎右衛門之助様", 4, ""},                  // empty first part always fits
      {"", 14, ""},
      {"ABC", 0, ""},
      {"ABC", -3, ""},
  };
  for (const Case& c : cases) {
    struct {
      char text[80];
      char guard[16];
    } g;
    std::memset(&g, 0x5A, sizeof g);
    EXPECT_EQ(CnvNameStr(c.source, c.width, g.text), 0);
    EXPECT_STREQ(g.text, c.expected) << c.source << " " << c.width;
    for (char b : g.guard) EXPECT_EQ(b, 0x5A);
  }
}

}  // namespace

#include "Cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

namespace {

// "アイ" in code page 932 is 83 41 83 43; "A" is one byte.
const char kKanaA[] = "\x83\x41\x83\x43" "A";

TEST(Cp932, FitLengthEndsOnWholeCharacter) {
  struct Case {
    size_t max;
    size_t expected;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 5}, {9, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(cp932::FitLength(kKanaA, c.max), c.expected) << "max " << c.max;
  }
}

TEST(Cp932, TrailBytesAreFoundFromTheStart) {
  // A trail byte 0x41 looks like "A"; only a scan from the start tells.
  EXPECT_FALSE(cp932::IsTrailAt(kKanaA, 0));
  EXPECT_TRUE(cp932::IsTrailAt(kKanaA, 1));
  EXPECT_FALSE(cp932::IsTrailAt(kKanaA, 2));
  EXPECT_TRUE(cp932::IsTrailAt(kKanaA, 3));
  EXPECT_FALSE(cp932::IsTrailAt(kKanaA, 4));
}

TEST(Cp932, FindMatchesOnlyOnCharacterBoundaries) {
  // "ア" = 83 41; searching "A" must not hit the trail byte.
  EXPECT_EQ(cp932::Find("\x83\x41", "A"), -1);
  EXPECT_EQ(cp932::Find("\x83\x41" "A", "A"), 2);
  EXPECT_EQ(cp932::Find("abc", ""), 0);
  // Offsets are 32-bit on every platform, as all the system's figures.
  static_assert(std::is_same_v<decltype(cp932::Find("", "")), int32_t>);
}

TEST(Cp932, ContainsAnyCharComparesWholeCharacters) {
  EXPECT_FALSE(cp932::ContainsAnyChar("\x83\x41", "A"));
  EXPECT_TRUE(cp932::ContainsAnyChar("x\x83\x41", "\x83\x41" "B"));
  EXPECT_FALSE(cp932::ContainsAnyChar("", "A"));
}

TEST(Cp932, CutAndCopyNeverLeaveALeadByte) {
  char buf[8];
  std::strcpy(buf, "A\x83\x41");
  cp932::CutText(buf, 2);
  EXPECT_STREQ(buf, "A");
  char dst[4];
  cp932::StoreText(dst, "\x83\x41\x83\x43");
  EXPECT_STREQ(dst, "\x83\x41");
}

TEST(Cp932, AFieldNeverEndsInsideACharacter) {
  // A field's text stops at its first zero or at its size; a store cuts on a
  // whole character and never keeps a lead byte whose second byte is missing,
  // where the builder's length counts it as a byte of its own.
  const char full[4] = {'a', 'b', '\x83', '\x41'};
  EXPECT_EQ(cp932::FieldText(full), std::string("ab\x83\x41"));
  EXPECT_EQ(cp932::FieldText("ab\0cd", 5), "ab");
  struct Case {
    const char* text;
    size_t fieldSize;
    const char* stored;
  } cases[] = {
      {"abc", 4, "abc"},          {"abcd", 4, "abc"},       {"a\x83\x41", 3, "a"},
      {"a\x83\x41", 4, "a\x83\x41"}, {"ab\x83", 8, "ab"},       {"", 1, ""},
  };
  for (const Case& c : cases) {
    char field[8];
    std::memset(field, 'Z', sizeof field);
    cp932::StoreText(field, c.fieldSize, c.text);
    EXPECT_STREQ(field, c.stored) << c.text << " into " << c.fieldSize;
  }
  EXPECT_EQ(cp932::FitLength("ab\x83", 8), 3u);
  EXPECT_EQ(cp932::WholeLength("ab\x83", 8), 2u);
}

TEST(Cp932, StoreFieldDropsQuotesAndLineBreaksCutsWholeAndZeroFills) {
  struct Case {
    const char* text;
    size_t size;
    const char* stored;
  } cases[] = {
      {"abc", 8, "abc"},
      {"a\"b\"c", 8, "abc"},
      {"a\r\nb", 8, "ab"},
      {"\"\"\"", 8, ""},
      {"abcdefgh", 8, "abcdefg"},                 // size - 1 bytes
      {"abcdef\x83\x41", 8, "abcdef"},          // a character is never split
      {"abcde\x83\x41", 8, "abcde\x83\x41"},  // it fits whole
      {"\x83\x22", 8, "\x83\x22"},            // a trail byte that reads as a quote stays
      {"ab\x83", 8, "ab"},                      // a lead byte without its trail byte
      {"\"abcdefgh", 8, "abcdefg"},              // dropped bytes count for nothing
  };
  for (const auto& c : cases) {
    char field[8];
    std::memset(field, 'x', sizeof field);
    EXPECT_EQ(cp932::StoreField(field, c.size, c.text), std::strlen(c.stored)) << c.text;
    EXPECT_STREQ(field, c.stored) << c.text;
    for (size_t i = std::strlen(c.stored); i < sizeof field; ++i) EXPECT_EQ(field[i], '\0') << c.text << " byte " << i;
  }
}

TEST(Cp932, StoreMemoFieldKeepsEachLineBreakAsCrLfNeverCutInTwo) {
  struct Case {
    const char* text;
    const char* stored;
  } cases[] = {
      {"a\nb", "a\r\nb"},
      {"a\r\nb\rc", "a\r\nbc"},  // a CR alone is no line break of its own
      {"a\"b\n", "ab\r\n"},
      {"123456\n7", "123456"},  // never a CR without its LF
      {"123456\x83\x41", "123456"},  // nor half a character
      {"ab\x83", "ab"},
  };
  for (const auto& c : cases) {
    char field[8];
    std::memset(field, 'x', sizeof field);
    EXPECT_EQ(cp932::StoreMemoField(field, sizeof field, c.text, std::strlen(c.text)), std::strlen(c.stored)) << c.text;
    EXPECT_STREQ(field, c.stored) << c.text;
    for (size_t i = std::strlen(c.stored); i < sizeof field; ++i) EXPECT_EQ(field[i], '\0') << c.text << " byte " << i;
  }
}

TEST(Cp932, StoreFieldTakesTheFieldItselfAndBytesBeyondALength) {
  char field[8] = "a\"b\"c";
  cp932::StoreField(field, sizeof field, field);
  EXPECT_STREQ(field, "abc");
  cp932::StoreField(field, sizeof field, "xyz", 2);
  EXPECT_STREQ(field, "xy");
}

}  // namespace

#include "Cp932.h"

#include <gtest/gtest.h>

#include <cstring>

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
  EXPECT_EQ(cp932::CopyText(dst, "\x83\x41\x83\x43", 3), 2u);
  EXPECT_STREQ(dst, "\x83\x41");
}

}  // namespace

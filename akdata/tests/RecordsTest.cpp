/*
 * Pins the byte layout of the design record's weapon and message arrays, and entries of the
 * condition letter and label tables, to literal values.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "Records.h"

namespace {

TEST(Records, SlotsAndMessagesLieWhereTheFileFormatExpects) {
  for (int i = 0; i < 6; ++i) {
    // The last slot, i = 5, starts at 2922 + 1200 = 4122.
    EXPECT_EQ(offsetof(TAkData, WeaponSlots) + sizeof(TAkWeapon) * i, 2922u + 240u * i);
    EXPECT_EQ(offsetof(TAkData, WeaponMsg) + sizeof(TAkMessage) * i, 4806u + 258u * i);
  }
}

TEST(Records, ConditionRowsEndWithADash) {
  const char* expected[mkCount] = {"DEK-", "-", "D-", "D-", "DK-", "S-", "-", "-", "-", "-", "-"};
  for (int k = 0; k < mkCount; ++k) EXPECT_STREQ(CondLetters[k], expected[k]) << k;
  // "自爆道連れ" is the label of Cond 2 of the draw comment.
  EXPECT_STREQ(CondLabels[mkDraw][1], "\x8E\xA9\x94\x9A\x93\xB9\x98\x41\x82\xEA");
}

}  // namespace

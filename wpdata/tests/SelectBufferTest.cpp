/*
 * These tests drive the weapon selection buffer, a ring of three lists of weapon indices in which
 * filtering and resetting add a list and undo steps back. Most of them load weapons into the
 * fixture, call InitWeaponBuffer, set WpPredicate or WpComparator, and compare the current list
 * with indices worked out by hand. The functions under test share globals for the weapon count,
 * table and settings, so the fixture has to set and clear these around each test. Later tests
 * damage the buffer or the count on purpose and check that bad values are clamped, skipped or
 * refused. The last one repeats the first-list check on the sample database.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "LoaderFixture.h"
#include "PackedField.h"
#include "LoaderState.h"
#include "SelectState.h"
#include "VelaWp.h"

namespace {

using loadertest::LoaderTest;

// Weapons held in the test itself; the loader's count and table are pointed
// at them as LoadWpData would.
struct Weapon {
  int16_t price;
  uint8_t mount;
};

class SelectBufferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&buf_, 0x5A, sizeof buf_);  // the editor's buffer holds anything before the first init
    std::memset(&settings_, 0, sizeof settings_);
    std::memset(table_, 0, sizeof table_);
    WpPredicate = nullptr;
    WpComparator = nullptr;
  }
  void TearDown() override {
    // The table and settings are members of the fixture, so the globals must not point at them
    // once the test is over.
    WpCount = 0;
    WpTableRef = nullptr;
    WpSettingsRef = nullptr;
  }

  void Load(const std::vector<Weapon>& weapons) {
    // The vector gets its full size before addresses are taken. Growing it inside the loop could
    // move the records and leave table_ with dangling pointers.
    records_.assign(weapons.size(), TWpData{});
    for (size_t i = 0; i < weapons.size(); ++i) {
      // No counts from 1, while the lists hold indices that count from 0.
      records_[i].No = static_cast<int16_t>(i + 1);
      records_[i].Price = weapons[i].price;
      records_[i].MountKind[0] = weapons[i].mount;
      table_[i] = &records_[i];
    }
    WpTableRef = table_;
    WpCount = static_cast<int32_t>(weapons.size());
  }

  // Trusts ListCount as it stands, so it suits only lists whose count is in range.
  std::vector<int16_t> List(int32_t k) const {
    std::vector<int16_t> out;
    for (int32_t i = 0; i < buf_.ListCount[k]; ++i) out.push_back(buf_.List[k][i]);
    return out;
  }
  std::vector<int16_t> Current() const { return List(buf_.Cur); }

  // The new list is taken from the current one, so filters add up. A result of 0 is an empty list;
  // only a negative one means refusal.
  void Filter(TWpPredicate predicate) {
    WpPredicate = predicate;
    ASSERT_GE(NewListFromCurrent(&buf_), 0);
  }

  TWpSelectBuffer buf_;
  TWpSelectSettings settings_;
  TWpTable table_;
  std::vector<TWpData> records_;
};

int32_t PriceAbove250(const TWpData* w) { return w->Price > 250; }
int32_t PriceBelow600(const TWpData* w) { return w->Price < 600; }
int32_t Nothing(const TWpData*) { return 0; }
int32_t Everything(const TWpData*) { return 1; }

// Six weapons: index 2 cannot be mounted; prices out of order.
const std::vector<Weapon> kSix = {
    {500, wmOneHand}, {100, wmArm}, {50, wmNone}, {300, wmShoulder}, {700, wmTwoHands}, {200, wmOneOrTwoHands}};

TEST_F(SelectBufferTest, InitSortsByPriceAndLeavesUnmountableWeaponsOutOfTheFirstList) {
  Load(kSix);
  EXPECT_EQ(InitWeaponBuffer(table_, &buf_, &settings_), 0);
  EXPECT_EQ(Field(buf_.Total), 6);
  EXPECT_EQ(Field(buf_.Cur), 0);
  EXPECT_EQ(Field(buf_.Oldest), 0);
  std::vector<int16_t> base;
  for (int i = 0; i < 6; ++i) base.push_back(buf_.Base[i]);
  // By price: 50 (index 2), 100 (1), 200 (5), 300 (3), 500 (0), 700 (4). Base keeps index 2, which
  // cannot be mounted; list 0 drops it.
  EXPECT_EQ(base, (std::vector<int16_t>{2, 1, 5, 3, 0, 4}));
  EXPECT_EQ(List(0), (std::vector<int16_t>{1, 5, 3, 0, 4}));
  EXPECT_EQ(WpSettingsRef, &settings_);
  EXPECT_EQ(WpTableRef, table_);
}

TEST_F(SelectBufferTest, PricesAtTheLimitsOfTheFieldSortWithoutOverflowAndTiesKeepTheirOrder) {
  // The extremes differ by 65535, which a 16-bit difference could not hold. Equal prices stay in
  // index order: 1 before 4, and 0 before 3.
  Load({{32767, wmArm}, {-32768, wmArm}, {0, wmArm}, {32767, wmArm}, {-32768, wmArm}});
  InitWeaponBuffer(table_, &buf_, &settings_);
  EXPECT_EQ(List(0), (std::vector<int16_t>{1, 4, 2, 0, 3}));
}

TEST_F(SelectBufferTest, TwoListChangesCanBeUndoneTwiceAndNoFurther) {
  Load(kSix);
  InitWeaponBuffer(table_, &buf_, &settings_);
  std::vector<int16_t> first = Current();
  Filter(PriceAbove250);
  std::vector<int16_t> second = Current();
  EXPECT_EQ(second, (std::vector<int16_t>{3, 0, 4}));
  Filter(PriceBelow600);
  EXPECT_EQ(Current(), (std::vector<int16_t>{3, 0}));

  EXPECT_TRUE(UndoList(&buf_));
  EXPECT_EQ(Current(), second);
  EXPECT_TRUE(UndoList(&buf_));
  EXPECT_EQ(Current(), first);
  int32_t cur = buf_.Cur;
  // With the oldest list current, undo still returns true but moves nothing.
  EXPECT_TRUE(UndoList(&buf_));
  EXPECT_EQ(Field(buf_.Cur), cur);
  EXPECT_EQ(Current(), first);
}

TEST_F(SelectBufferTest, TheRingOverwritesTheOldestList) {
  Load(kSix);
  InitWeaponBuffer(table_, &buf_, &settings_);
  // Cur runs 0, 1, 2 and back to 0. The third step overwrites the first list, so Oldest moves on
  // to 1 and undo can go back from 0 to 2 to 1 and no further.
  for (int i = 0; i < 3; ++i) Filter(Everything);
  EXPECT_EQ(Field(buf_.Cur), 0);
  EXPECT_EQ(Field(buf_.Oldest), 1);
  UndoList(&buf_);
  EXPECT_EQ(Field(buf_.Cur), 2);
  UndoList(&buf_);
  EXPECT_EQ(Field(buf_.Cur), 1);
  UndoList(&buf_);
  EXPECT_EQ(Field(buf_.Cur), 1);
}

TEST_F(SelectBufferTest, AnEmptyResultIsAListOfItsOwnThatUndoLeaves) {
  Load(kSix);
  InitWeaponBuffer(table_, &buf_, &settings_);
  WpPredicate = Nothing;
  // 0 is the length of the new list, not a failure, and the ring has stepped to list 1.
  EXPECT_EQ(NewListFromCurrent(&buf_), 0);
  EXPECT_EQ(Field(buf_.Cur), 1);
  EXPECT_TRUE(Current().empty());
  UndoList(&buf_);
  EXPECT_EQ(Current(), (std::vector<int16_t>{1, 5, 3, 0, 4}));
}

TEST_F(SelectBufferTest, ResetMakesTheFirstListAgainAndCanBeUndone) {
  Load(kSix);
  InitWeaponBuffer(table_, &buf_, &settings_);
  std::vector<int16_t> first = Current();
  Filter(PriceAbove250);
  std::vector<int16_t> filtered = Current();
  // The reset list goes into the next slot and holds all five mountable weapons again, although
  // the current list had only three.
  EXPECT_TRUE(ResetList(&buf_));
  EXPECT_EQ(Field(buf_.Cur), 2);
  EXPECT_EQ(Current(), first);
  UndoList(&buf_);
  EXPECT_EQ(Current(), filtered);
}

TEST_F(SelectBufferTest, NoWeaponsGiveEmptyListsThatStillStepTheRing) {
  Load({});
  InitWeaponBuffer(table_, &buf_, &settings_);
  EXPECT_EQ(Field(buf_.Total), 0);
  EXPECT_TRUE(Current().empty());
  WpPredicate = Everything;
  EXPECT_EQ(NewListFromCurrent(&buf_), 0);
  EXPECT_EQ(Field(buf_.Cur), 1);
}

TEST_F(SelectBufferTest, SortOrdersTheCurrentListOnlyAndKeepsTiesInOrder) {
  Load(kSix);
  InitWeaponBuffer(table_, &buf_, &settings_);
  // Makes list 1 a copy of list 0, so that a sort reaching beyond the current list would show up
  // in list 0.
  Filter(Everything);
  std::vector<int16_t> before = List(0);
  // Arm and shoulder weapons first, hand weapons after, each in list order.
  WpComparator = [](int32_t a, int32_t b) {
    // The comparator is given weapon indices, not positions in the list, so it can look them up in
    // the table directly.
    auto rank = [](int32_t i) { return WpTableRef[i]->MountKind[0] >= wmArm ? 0 : 1; };
    return rank(a) < rank(b) ? -1 : rank(a) > rank(b) ? 1 : 0;
  };
  EXPECT_TRUE(SortCurrentList(&buf_));
  EXPECT_EQ(Current(), (std::vector<int16_t>{1, 3, 5, 0, 4}));
  EXPECT_EQ(List(0), before);
  // Sorting works in place and adds no list, so one undo leaves the sorted copy altogether.
  UndoList(&buf_);
  EXPECT_EQ(Current(), before);
}

// The editor writes lists itself; whatever it leaves there is never read past
// the lists or the loaded weapons.
TEST_F(SelectBufferTest, CountsAreClampedAndIndicesOutsideTheLoadedWeaponsSkipped) {
  Load(kSix);
  InitWeaponBuffer(table_, &buf_, &settings_);
  // With six weapons loaded the valid indices are 0 to 5, so 6, -1 and 32767 are out of range.
  const int16_t written[] = {4, 6, -1, 0, 32767, 3};
  buf_.Cur = buf_.Oldest = 1;
  for (int i = 0; i < 6; ++i) buf_.List[1][i] = written[i];
  buf_.ListCount[1] = 6;

  std::vector<int32_t> seen;
  // WpComparator takes a lambda without captures, which can reach seen only through a static
  // pointer.
  static std::vector<int32_t>* seenRef;
  seenRef = &seen;
  WpComparator = [](int32_t a, int32_t b) {
    seenRef->push_back(a);
    seenRef->push_back(b);
    int16_t pa = WpTableRef[a]->Price, pb = WpTableRef[b]->Price;
    return pa < pb ? -1 : pa > pb ? 1 : 0;
  };
  EXPECT_TRUE(SortCurrentList(&buf_));
  // The valid entries come first by price (300, 500, 700); the others follow in the order they
  // were written and never reach the comparator.
  EXPECT_EQ(Current(), (std::vector<int16_t>{3, 0, 4, 6, -1, 32767}));
  for (int32_t i : seen) EXPECT_TRUE(i >= 0 && i < 6) << i;

  Filter(Everything);
  EXPECT_EQ(Current(), (std::vector<int16_t>{3, 0, 4}));

  // A count that is too large is cut to kMaxWeapons, and a negative one reads as an empty list.
  buf_.ListCount[buf_.Cur] = 30000;
  EXPECT_EQ(ListLength(&buf_, Field(buf_.Cur)), kMaxWeapons);
  buf_.ListCount[buf_.Cur] = -5;
  EXPECT_EQ(NewListFromCurrent(&buf_), 0);
}

TEST_F(SelectBufferTest, ABufferLeftFromALargerLoadReadsOnlyTheWeaponsNowLoaded) {
  Load(kSix);
  InitWeaponBuffer(table_, &buf_, &settings_);
  WpCount = 2;  // a new load has begun, InitWeaponBuffer has not run yet
  Filter(Everything);
  // Of 1, 5, 3, 0, 4 only the indices below 2 remain, in their old order. The live WpCount
  // decides, not the total stored in the buffer.
  EXPECT_EQ(Current(), (std::vector<int16_t>{1, 0}));
  EXPECT_EQ(WeaponRecord(&buf_, 3), nullptr);
}

TEST_F(SelectBufferTest, MoreWeaponsThanTheListsHoldAreCutToTheirSize) {
  std::vector<Weapon> many(kMaxWeapons, Weapon{10, wmArm});
  Load(many);
  // Claims 100 weapons more than there are records for.
  WpCount = kMaxWeapons + 100;
  InitWeaponBuffer(table_, &buf_, &settings_);
  EXPECT_EQ(Field(buf_.Total), kMaxWeapons);
  EXPECT_EQ(Field(buf_.ListCount[0]), kMaxWeapons);
  EXPECT_EQ(WeaponRecord(&buf_, kMaxWeapons), nullptr);
}

TEST_F(SelectBufferTest, NothingHappensBeforeInitOrOnABufferWithBadListNumbers) {
  Load(kSix);
  WpSettingsRef = nullptr;
  WpPredicate = Everything;
  WpComparator = [](int32_t, int32_t) { return 0; };
  TWpSelectBuffer before;
  // The whole buffer is compared afterwards, so a refused call that wrote even one byte would
  // fail.
  std::memcpy(&before, &buf_, sizeof buf_);
  EXPECT_EQ(NewListFromCurrent(&buf_), -1);
  EXPECT_FALSE(ResetList(&buf_));
  EXPECT_FALSE(UndoList(&buf_));
  EXPECT_FALSE(SortCurrentList(&buf_));
  EXPECT_EQ(std::memcmp(&before, &buf_, sizeof buf_), 0);

  // One null argument is enough for a result of 1, and neither the buffer nor WpSettingsRef may
  // change.
  EXPECT_EQ(InitWeaponBuffer(nullptr, &buf_, &settings_), 1);
  EXPECT_EQ(InitWeaponBuffer(table_, nullptr, &settings_), 1);
  EXPECT_EQ(InitWeaponBuffer(table_, &buf_, nullptr), 1);
  EXPECT_EQ(std::memcmp(&before, &buf_, sizeof buf_), 0);
  EXPECT_EQ(WpSettingsRef, nullptr);

  InitWeaponBuffer(table_, &buf_, &settings_);
  // List numbers run from 0 to 2, so -1 and 3 lie just outside on either side.
  for (int32_t bad : {-1, 3, 1000}) {
    buf_.Cur = bad;
    std::memcpy(&before, &buf_, sizeof buf_);
    EXPECT_EQ(NewListFromCurrent(&buf_), -1);
    EXPECT_FALSE(ResetList(&buf_));
    EXPECT_FALSE(UndoList(&buf_));
    EXPECT_FALSE(SortCurrentList(&buf_));
    EXPECT_EQ(std::memcmp(&before, &buf_, sizeof buf_), 0) << bad;
  }
}

// The sample database through the loader, as the editor loads it.
class SampleSelectTest : public LoaderTest {};

TEST_F(SampleSelectTest, TheFirstListHoldsEveryMountableWeaponCheapestFirst) {
  std::string path = loadertest::SampleDir() + "/wepon.dat";
  // Static, so that the sort lambda below can use it without a capture.
  static TWpTable table;
  TWpSelectBuffer buf;
  TWpSelectSettings settings;
  ASSERT_EQ(LoadWpData(path.c_str(), table), 0);
  ASSERT_GT(WpCount, 0);
  ASSERT_EQ(InitWeaponBuffer(table, &buf, &settings), 0);

  std::vector<int16_t> expected;
  for (int16_t i = 0; i < WpCount; ++i) {
    if (table[i]->MountKind[0] != wmNone) expected.push_back(i);
  }
  // Without an unmountable weapon in the sample, a first list that left nothing out would pass
  // too.
  ASSERT_LT(expected.size(), static_cast<size_t>(WpCount)) << "the sample should hold an unmountable weapon";
  // A stable sort keeps weapons of equal price in file order, as the first list must.
  std::stable_sort(expected.begin(), expected.end(),
                   [](int16_t a, int16_t b) { return table[a]->Price < table[b]->Price; });
  std::vector<int16_t> first;
  for (int i = 0; i < buf.ListCount[0]; ++i) first.push_back(buf.List[0][i]);
  EXPECT_EQ(first, expected);
  // settings ends with this test, so the global must let go of it.
  WpSettingsRef = nullptr;
}

}  // namespace

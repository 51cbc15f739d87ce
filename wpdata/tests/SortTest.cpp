// Every sort code on the standard weapon set, both directions, under the
// modes that change its key: read through the expected key of each weapon,
// the sorted list ascends (descends), which with distinct keys fixes the
// order and with equal keys leaves theirs open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "StandardWeapons.h"

namespace {

using namespace wptest;

using Keys = std::vector<int64_t>;  // by weapon index; the unmountable weapon's never counts

struct SortCase {
  const char* what;
  int32_t tag;
  Modes modes;
  bool distances;  // asks for distances 1 to 3 first
  Keys keys;
};

// Ranks of the names in the order a Japanese user expects: Latin letters,
// kana by their reading (a voiced kana with its plain form, half-width with
// full-width), then kanji.
Keys NameRanks() {
  const int order[] = {kLetters, kMissile, kHandShield, kGatling, kSmoke,  kKnife, kBazooka,
                       kHandgun, kSaber,   kRifle,      kCannon,  kGrenade, kShield};
  Keys ranks(kWeaponCount, 0);
  // Turns the order inside out, from rank to weapon into weapon to rank: kLetters gets 0 and
  // kShield 12. The one weapon not listed keeps 0, which is never compared.
  for (size_t r = 0; r < std::size(order); ++r) ranks[order[r]] = static_cast<int64_t>(r);
  return ranks;
}

// Each row holds one key per weapon index, worked out by hand for the modes it names. A row with
// modes is there to differ from the plain row in the weapons those modes touch, or to show that
// they touch none.
std::vector<SortCase> Cases() {
  Modes spare1, spare2, attack2, fend2, power2, power2spare2, allModes;
  // Modes 1 and 2 change a sort key alike, so price is tried with one and weight with the other:
  // weapon 0 goes from 300 to 450 in price and from 10 to 20 in weight.
  spare1.spareMag = 1;
  spare2.spareMag = 2;
  // Replaces the attack count by the automatic one, so weapon 11 goes from 10 to 30.
  attack2.attack = 2;
  // Doubles the hit taken of weapon 5 alone, from 10 to 20.
  fend2.fend = 2;
  // Adds 2 at each distance where the weapon has power: weapon 1 goes from 18 to 24 over three
  // distances.
  power2.powerSel = 2;
  // The selector acts before the magazine: weapon 1 has 30 rounds, cut to 2 * 30 / 3 = 20 and then
  // doubled to 40. Weapon 0 has no selector and goes from 12 to 24.
  power2spare2.powerSel = 2;
  power2spare2.spareMag = 2;
  // Sets the attack and damage modes only. Damage is then multiplied by destructive power and
  // attack count, 18 * 2 * 3 = 108 for weapon 1, while the hit rate row shows its sums unaffected.
  allModes.attack = 1;
  allModes.damage = 1;
  const Modes none;
  // Some plain rows are derived too. Shields count half their hit taken, rounded down (25 gives
  // 12), but the full value in the last row. Explosion is multiplied by ammunition for some
  // weapons only: weapon 4 has 10 rounds of 7, giving 70. Expected power adds 10n(n - 1) / (10n +
  // 1) per distance for n attacks, in whole numbers: weapon 11 with n = 10 gains 900 / 101 = 8 on
  // a power of 3, so 33 over three distances.
  return {
      {"name", wsName, none, false, NameRanks()},
      {"price", wsPrice, none, false, {300, 1200, 2500, 3100, 4000, 150, 900, 2200, 80, 450, 50, 5000, 700, 1800}},
      {"price with spare magazines both", wsPrice, spare2, false,
       {450, 1800, 2500, 3100, 4000, 150, 900, 2200, 80, 450, 50, 5000, 700, 1800}},
      {"weight", wsWeight, none, false, {10, 25, 40, 55, 70, 5, 60, 12, 3, 8, 1, 90, 20, 33}},
      {"weight with spare magazines", wsWeight, spare1, false, {20, 50, 40, 55, 70, 5, 60, 12, 3, 8, 1, 90, 20, 33}},
      {"number", wsNo, none, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"damage", wsDamage, none, true, {12, 18, 60, 45, 75, 3, 0, 12, 90, 0, 0, 9, 15, 0}},
      {"damage with the power selector both", wsDamage, power2, true, {12, 24, 60, 45, 75, 3, 0, 12, 90, 0, 0, 9, 15, 0}},
      {"damage times destruct and attacks", wsDamage, allModes, true,
       {24, 108, 360, 450, 600, 18, 0, 48, 630, 0, 0, 180, 15, 0}},
      {"hit rate", wsHitRate, allModes, true, {240, 210, 150, 180, 120, 95, 0, 85, 225, 0, 0, 165, 195, 0}},
      {"destructive power", wsDestruct, none, false, {1, 2, 6, 5, 8, 3, 0, 4, 7, 0, 0, 2, 1, 0}},
      {"attack count", wsAttackCount, none, false, {2, 3, 1, 2, 1, 2, 1, 1, 1, 1, 1, 10, 1, 1}},
      {"attack count of auto attack", wsAttackCount, attack2, false, {4, 6, 1, 2, 1, 3, 1, 1, 1, 3, 1, 30, 2, 1}},
      {"total ammunition", wsTotalAmmo, none, false, {12, 30, 4, 8, 10, 0, 0, 0, 1, 3, 6, 300, 5, 0}},
      {"total ammunition, selector and magazine on", wsTotalAmmo, power2spare2, false,
       {24, 40, 4, 8, 10, 0, 0, 0, 1, 3, 6, 300, 5, 0}},
      {"defence rate", wsDefenceRate, none, false, {0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 25}},
      {"hit taken", wsHitTaken, none, false, {5, 8, 12, 15, 20, 10, 15, 6, 2, 4, 1, 18, 3, 12}},
      {"hit taken with fend both", wsHitTaken, fend2, false, {5, 8, 12, 15, 20, 20, 15, 6, 2, 4, 1, 18, 3, 12}},
      {"armour", wsArmor, none, false, {2, 3, 4, 6, 9, 1, 20, 0, 0, 1, 0, 7, 5, 15}},
      {"explosion", wsExplosion, none, false, {3, 4, 40, 40, 70, 0, 0, 0, 50, 1, 0, 2, 0, 0}},
      {"attack down", wsAttackDown, none, false, {0, 5, 0, 0, 0, 0, 0, 20, 0, 30, 0, 10, 0, 0}},
      {"evasion down", wsEvasionDown, none, false, {0, 0, 10, 0, 0, 0, 0, 15, 0, 40, 0, 5, 0, 0}},
      {"move down", wsMoveDown, none, false, {0, 0, 1, 0, 2, 0, 0, 0, 0, -1, 0, 0, 0, 0}},
      {"computer down", wsComputerDown, none, false, {0, 0, 0, 3, 0, 0, 0, 2, 0, 5, 0, 0, 0, 0}},
      {"sensor down", wsSensorDown, none, false, {0, 2, 0, 0, 4, 0, 0, 0, 0, 6, 0, 3, 0, 0}},
      {"name length in bytes", wsNameLength, none, false, {10, 12, 8, 4, 10, 6, 4, 12, 8, 5, 10, 12, 10, 10}},
      {"damage times hit", wsDamageTimesHit, none, true,
       {960, 1260, 3000, 2700, 3000, 285, 0, 1020, 6750, 0, 0, 495, 975, 0}},
      {"damage and hit", wsDamageHitSum, none, true, {252, 228, 210, 225, 195, 98, 0, 97, 315, 0, 0, 174, 210, 0}},
      {"expected power", wsExpectedPower, none, true, {12, 21, 60, 45, 75, 3, 0, 12, 90, 0, 0, 33, 15, 0}},
      {"expected hit", wsExpectedHit, none, true, {270, 255, 150, 210, 120, 105, 0, 85, 225, 0, 0, 315, 195, 0}},
      {"attribute length in bytes", wsAttribLength, none, false, {2, 4, 4, 4, 4, 2, 4, 4, 2, 2, 2, 2, 0, 2}},
      {"defence and hit taken", wsDefenceAndHitTaken, none, false, {5, 8, 12, 15, 20, 10, 30, 6, 2, 4, 1, 18, 3, 25}},
  };
}

class SortTest : public StandardWeaponsTest {
 protected:
  // The first list, set up afresh in an order no key gives, as the shop's
  // own lists may be.
  void Restart(const Modes& m, bool ascending) {
    StandardWeaponsTest::Restart(m, ascending);
    // Without this the list would start in price order, and a price sort that did nothing would
    // pass. Only the entries are overwritten, not the list's count, so these must be the same
    // thirteen weapons; list0_ keeps the price order.
    const int scrambled[] = {kGatling, kKnife, kCannon, kSmoke, kHandgun, kShield, kBazooka,
                             kLetters, kSaber, kHandShield, kRifle, kGrenade, kMissile};
    for (size_t i = 0; i < std::size(scrambled); ++i) buf_.List[0][i] = static_cast<int16_t>(scrambled[i]);
  }

  // True when the current list holds the first list's weapons, ordered by
  // `keys` in the direction asked.
  ::testing::AssertionResult OrderedBy(const Keys& keys, bool ascending) const {
    std::vector<int> now = Current();
    // Compares the contents before the order, since a list that repeated one weapon and lost
    // another could still ascend.
    std::vector<int> sortedNow = now, sortedFirst = list0_;
    std::sort(sortedNow.begin(), sortedNow.end());
    std::sort(sortedFirst.begin(), sortedFirst.end());
    if (sortedNow != sortedFirst) return ::testing::AssertionFailure() << "not the same weapons";
    // Written as i + 1 < size because size() - 1 would wrap around for an empty list. Comparing
    // neighbours is enough to prove the whole order.
    for (size_t i = 0; i + 1 < now.size(); ++i) {
      int64_t a = keys[now[i]], b = keys[now[i + 1]];
      // Equal keys pass in either direction, such as the two explosion values of 40.
      if (ascending ? a > b : a < b)
        return ::testing::AssertionFailure() << "weapon " << now[i] << " (" << a << ") before weapon " << now[i + 1]
                                             << " (" << b << ")";
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(SortTest, EveryCodeOrdersByItsKeyInBothDirections) {
  std::set<int32_t> covered{wsMultiKey};  // its own tests below
  for (const SortCase& c : Cases()) {
    covered.insert(c.tag);
    for (bool ascending : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (ascending ? ", ascending" : ", descending"));
      Restart(c.modes, ascending);
      // The answer must be queued before the sort asks for it. Distances are typed from 1, so this
      // sums the first three entries of the weapon's tables.
      if (c.distances) prompter_.Range("1", "3");
      TWpSelectBuffer before = buf_;
      EXPECT_EQ(SortWpData(c.tag, &buf_), 0);
      EXPECT_EQ(prompter_.Pending(), 0u);
      // One question per sort, not one per comparison.
      EXPECT_EQ(prompter_.Requests().size(), c.distances ? 1u : 0u);
      EXPECT_TRUE(OrderedBy(c.keys, ascending));
      // Only the current list's order changes.
      EXPECT_EQ(Field(buf_.Cur), Field(before.Cur));
      EXPECT_EQ(Field(buf_.Oldest), Field(before.Oldest));
      // Covers two lists, 1 and 2, in one comparison.
      EXPECT_EQ(std::memcmp(buf_.List[1], before.List[1], sizeof buf_.List[1] * 2), 0);
    }
  }
  // A sort code added without a row in Cases() makes this fail.
  EXPECT_EQ(covered.size(), static_cast<size_t>(wsCount));
}

TEST_F(SortTest, DescendingNamesAreTheExactReverse) {
  Restart(Modes{}, true);
  SortWpData(wsName, &buf_);
  std::vector<int> ascending = Current();
  Restart(Modes{}, false);
  SortWpData(wsName, &buf_);
  std::vector<int> descending = Current();
  // Works only because no two names rank equal: a stable sort keeps ties in their starting order
  // both ways, which would not mirror.
  std::reverse(descending.begin(), descending.end());
  EXPECT_EQ(descending, ascending);
}

TEST_F(SortTest, MultiKeyComparesTheStoredKeysInTurn) {
  struct MultiCase {
    const char* what;
    std::vector<TWpMultiSortKey> keys;
    Keys expected;
  };
  // Packs both keys into one number, damage * 100000 + price: damage 12 and price 300 give
  // 1200300. The highest price is 5000, so price can never outweigh a difference in damage.
  const Keys damageThenPrice = {1200300, 1801200, 6002500, 4503100, 7504000, 300150, 900, 1202200, 9000080, 450, 0,
                                900000 + 5000, 1500700, 1800};
  // Distances stored in a key count from 0, so {0, 2} means distances 1 to 3. The last case packs
  // its two keys in the same way with a factor of 10000, as no hit rate sum exceeds 720.
  const MultiCase cases[] = {
      {"damage over distances 1 to 3, then price", {{0, 2, wsDamage}, {0, 8, wsPrice}}, damageThenPrice},
      {"no keys: every pair is equal", {}, Keys(kWeaponCount, 0)},
      {"itself and unknown codes are passed over",
       {{0, 0, wsMultiKey}, {0, 0, 99}, {0, 0, -1}, {0, 0, wsWeight}},
       {10, 25, 40, 55, 70, 5, 60, 12, 3, 8, 1, 90, 20, 33}},
      {"each key with its own distances",
       {{0, 0, wsDamage}, {0, 8, wsHitRate}},
       // damage at distance 1, then hit rate over all nine
       {4 * 10000 + 720, 6 * 10000 + 630, 20 * 10000 + 450, 15 * 10000 + 540, 25 * 10000 + 360, 3 * 10000 + 95, 0,
        12 * 10000 + 85, 30 * 10000 + 225, 0, 0, 3 * 10000 + 495, 5 * 10000 + 585, 0}},
  };
  for (const MultiCase& c : cases) {
    for (bool ascending : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (ascending ? ", ascending" : ", descending"));
      Restart(Modes{}, ascending);
      settings_.MultiSortCount = static_cast<int32_t>(c.keys.size());
      // The settings have room for five keys, so neither the copy nor the count may go beyond
      // that.
      for (size_t i = 0; i < c.keys.size() && i < 5; ++i) settings_.MultiSortKeys[i] = c.keys[i];
      if (c.keys.size() > 5) settings_.MultiSortCount = 5;
      EXPECT_EQ(SortWpData(wsMultiKey, &buf_), 0);
      EXPECT_TRUE(prompter_.Requests().empty()) << "the multi-key sort asks for no distance";
      EXPECT_TRUE(OrderedBy(c.expected, ascending));
    }
  }
}

TEST_F(SortTest, AMultiSortCountOutsideItsRangeReadsAtMostFiveKeys) {
  for (int32_t count : {-3, 6, 1000}) {
    Restart(Modes{}, true);
    settings_.MultiSortCount = count;
    // With price in all five slots, any number of keys from one to five gives the same order, that
    // of list0_. For the negative count only the return value is checked, not the order.
    for (auto& key : settings_.MultiSortKeys) key = TWpMultiSortKey{0, 8, wsPrice};
    EXPECT_EQ(SortWpData(wsMultiKey, &buf_), 0);
    if (count > 0) {
      EXPECT_EQ(Current(), list0_) << count;
    }
  }
}

TEST_F(SortTest, CancelOrABadDistanceLeavesTheListAsItWas) {
  for (int32_t tag : {wsDamage, wsHitRate, wsDamageTimesHit, wsDamageHitSum, wsExpectedPower, wsExpectedHit}) {
    // The variants are a cancelled prompt, a low distance below 1 and a high distance past the
    // ninth.
    for (int variant = 0; variant < 3; ++variant) {
      SCOPED_TRACE(testing::Message() << "code " << tag << ", variant " << variant);
      Restart(Modes{}, true);
      if (variant == 0) prompter_.Cancel();
      if (variant == 1) prompter_.Range("0", "3");
      if (variant == 2) prompter_.Range("2", "10");
      TWpSelectBuffer before = buf_;
      EXPECT_EQ(SortWpData(tag, &buf_), 1);
      // Compares the whole buffer, so a sort that began before the distances were checked would be
      // seen in the scrambled list.
      EXPECT_EQ(std::memcmp(&before, &buf_, sizeof buf_), 0);
    }
  }
}

TEST_F(SortTest, UnknownCodesAndUnreadyBuffersChangeNothing) {
  Restart(Modes{}, true);
  TWpSelectBuffer before = buf_;
  // The known codes run from 0 to 25, so 26 is the first unknown one. 1 << 20 would turn into the
  // valid code 0 if it were cut to 16 bits.
  for (int32_t tag : {-1, 26, 1 << 20}) EXPECT_EQ(SortWpData(tag, &buf_), 1) << tag;
  EXPECT_EQ(SortWpData(wsPrice, nullptr), 1);
  EXPECT_EQ(std::memcmp(&before, &buf_, sizeof buf_), 0);
}

// Values at the ends of the 16-bit range: sums saturate instead of
// overflowing, and comparators compare rather than subtract, so the most
// negative key still comes first.
TEST(SortExtremes, SaturatedKeysKeepTheirOrder) {
  loadertest::ScratchDir dir;
  WeaponSpec big{"大", "手", 0, "", 1, 1, 1, 32767, 32767, 32767, 9, 32767, 9, 32767, 0, 0, 0, 0, 0, 0, 0, 0, 32767, ""};
  WeaponSpec small = big;
  small.name = "小";
  small.price = 2;
  // Multiplied by the destructive power below, a single distance already gives -32768 * 32767 =
  // -1073709056, and three such distances leave the 32-bit range.
  small.power = -32768;
  small.destruct = 32767;
  WeaponSpec zero = big;
  zero.name = "零";
  zero.price = 3;
  zero.power = 0;
  zero.hit = 0;
  TWpTable table{};
  ASSERT_EQ(LoadWpData(dir.Write("w.dat", RecordBytes(big) + RecordBytes(small) + RecordBytes(zero)).c_str(), table),
            0);
  TWpSelectSettings settings{};
  settings.SortAscending = 1;
  settings.DamageMode = 1;
  settings.AttackMode = 2;
  TWpSelectBuffer buffer{};
  InitWeaponBuffer(table, &buffer, &settings);
  ScriptedPrompter prompter;
  // Subtracting keys at the two ends of the 32-bit range would wrap: -2147483648 - 2147483647
  // comes out as 1, which puts the smallest key last.
  for (int32_t tag : {wsDamage, wsDamageTimesHit, wsDamageHitSum, wsExpectedPower}) {
    prompter.Range("1", "9");
    ASSERT_EQ(SortWpData(tag, &buffer), 0);
    EXPECT_EQ(Field(buffer.List[0][0]), 1) << tag;  // the most negative sum first
    EXPECT_EQ(Field(buffer.List[0][2]), 0) << tag;  // the largest last
  }
  // The filter takes two answers in this order, first the distances and then the bounds of the
  // value.
  prompter.Range("1", "9").Range("2147483647", "2147483647");
  EXPECT_EQ(SelectWpData(wfDamage, &buffer), 0);
  // Bounds are clamped to 16 bits, so the saturated sum lies above them.
  EXPECT_EQ(Field(settings.RangeHigh), 32767);
  // The filter succeeds with an empty result: two weapons lie below 32767 and the saturated one
  // above it. Cur is read afterwards because it names the list that holds the result.
  EXPECT_EQ(Field(buffer.ListCount[buffer.Cur]), 0);
  // This test has no fixture to clean up after it, and settings is a local variable that the
  // global pointer must not outlive.
  WpSettingsRef = nullptr;
  UnloadWpData();
}

}  // namespace

// The exact order of every sort, checked against a plain ordering: each
// weapon's key computed afresh from its record for every comparison, as the
// shop's rules define it, and a stable sort of the starting list by it. The
// library sorts stably too, so the two orders must agree entry for entry,
// ties included, whichever way the library computes its keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Collation.h"
#include "StandardWeapons.h"

namespace {

using namespace wptest;

// ---------------------------------------------------------------------------
// The reference keys, straight from the rules of the shop.

bool IsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The attribute text holds the two-byte character `c` at a character boundary.
bool Has(const TWpData& w, const char* c) {
  const size_t length = strnlen(w.Attrib, sizeof w.Attrib);
  for (size_t i = 0; i < length;) {
    if (i + 1 < length && w.Attrib[i] == c[0] && w.Attrib[i + 1] == c[1]) return true;
    i += IsLead(static_cast<unsigned char>(w.Attrib[i])) && i + 1 < length ? 2 : 1;
  }
  return false;
}

bool SpareMag(const TWpData& w) {
  return w.MountKind[0] < 3 && Has(w, "射") && !Has(w, "白") && !Has(w, "投") && !Has(w, "Ｍ") && !Has(w, "Ｒ") &&
         !Has(w, "Ｇ");
}
bool Fend(const TWpData& w) { return Has(w, "白") && !Has(w, "盾") && !Has(w, "Ｂ"); }
bool PowerSel(const TWpData& w) { return Has(w, "Ｐ"); }
bool Shield(const TWpData& w) { return Has(w, "盾"); }
bool AmmoScaled(const TWpData& w) { return Has(w, "Ｍ") || Has(w, "Ｇ") || Has(w, "Ｒ"); }

int64_t Ammo(const TWpData& w, const TWpSelectSettings& s) {
  int64_t a = w.TotalAmmo;
  if (s.PowerSelMode != 0 && PowerSel(w)) a = 2 * a / 3;
  if (s.SpareMagMode != 0 && SpareMag(w)) a = 2 * a;
  return a;
}

int64_t HitTaken(const TWpData& w, const TWpSelectSettings& s) {
  if (Shield(w)) return w.HitTaken / 2;
  return s.FendMode != 0 && Fend(w) ? 2 * w.HitTaken : w.HitTaken;
}

int64_t DistanceKey(const TWpData& w, const TWpSelectSettings& s, int32_t tag) {
  const int64_t bonus = s.PowerSelMode != 0 && PowerSel(w) ? 2 : 0;
  int64_t n = s.AttackMode == 2 ? w.AutoAmmo : w.AttackCount;
  if (n <= 1) n = 0;
  int64_t sum = 0;
  for (int32_t d = s.DistLow; d <= s.DistHigh; ++d) {
    const int64_t p = w.Power[d], h = w.HitRate[d];
    const int64_t power = p > 0 ? p + bonus : p;
    if (tag == wsDamage) sum += power;
    if (tag == wsHitRate) sum += h;
    if (tag == wsDamageTimesHit) sum += power * h;
    if (tag == wsDamageHitSum) sum += power + h;
    if (tag == wsExpectedPower) sum += p + (p > 0 ? bonus + (n > 0 ? 10 * n * (n - 1) / (10 * n + 1) : 0) : 0);
    if (tag == wsExpectedHit) sum += h + (h > 0 ? 5 * n : 0);
  }
  const bool damage = tag == wsDamage || tag == wsDamageTimesHit || tag == wsDamageHitSum;
  if ((damage || tag == wsExpectedPower) && s.DamageMode == 1) sum *= w.Destruct;
  if (damage && s.AttackMode == 1) sum *= w.AttackCount;
  if (damage && s.AttackMode == 2) sum *= w.AutoAmmo;
  return sum;
}

// The key of every code but the name and the multi-key sort.
int64_t Key(const TWpData& w, const TWpSelectSettings& s, int32_t tag) {
  switch (tag) {
    case wsPrice: return s.SpareMagMode != 0 && SpareMag(w) ? w.Price + w.Price / 2 : w.Price;
    case wsWeight: return s.SpareMagMode != 0 && SpareMag(w) ? 2 * w.Weight : w.Weight;
    case wsNo: return w.No;
    case wsDestruct: return w.Destruct;
    case wsAttackCount: return s.AttackMode == 2 ? w.AutoAmmo : w.AttackCount;
    case wsTotalAmmo: return Ammo(w, s);
    case wsDefenceRate: return Shield(w) ? w.HitTaken : 0;
    case wsHitTaken: return HitTaken(w, s);
    case wsArmor: return w.Armor;
    case wsExplosion: return AmmoScaled(w) ? Ammo(w, s) * w.Explosion : w.Explosion;
    case wsAttackDown: return w.AttackDown;
    case wsEvasionDown: return w.EvasionDown;
    case wsMoveDown: return w.MoveDown;
    case wsComputerDown: return w.ComputerDown;
    case wsSensorDown: return w.SensorDown;
    case wsNameLength: return static_cast<int64_t>(strnlen(w.Name, sizeof w.Name));
    case wsAttribLength: return static_cast<int64_t>(strnlen(w.Attrib, sizeof w.Attrib));
    case wsDefenceAndHitTaken: return Shield(w) ? w.HitTaken : HitTaken(w, s);
    default: return DistanceKey(w, s, tag);
  }
}

// Three-way comparison of two weapons by one code, ascending.
int Compare(const TWpData& a, const TWpData& b, const TWpSelectSettings& s, int32_t tag) {
  if (tag == wsName) {
    const int32_t c = cp932::CollateN(a.Name, sizeof a.Name, b.Name, sizeof b.Name);
    return (c > 0) - (c < 0);
  }
  const int64_t ka = Key(a, s, tag), kb = Key(b, s, tag);
  return (ka > kb) - (ka < kb);
}

// The stable ordering of `start` by code `tag` under the settings `s`.
std::vector<int16_t> ReferenceOrder(const TWpTable& table, std::vector<int16_t> start, const TWpSelectSettings& s,
                                    int32_t tag) {
  auto compare = [&](int16_t x, int16_t y) {
    const TWpData& a = *table[x];
    const TWpData& b = *table[y];
    if (tag != wsMultiKey) return Compare(a, b, s, tag);
    for (int32_t i = 0; i < s.MultiSortCount; ++i) {
      const TWpMultiSortKey key = s.MultiSortKeys[i];
      TWpSelectSettings keyed = s;
      keyed.DistLow = key.DistLow;
      keyed.DistHigh = key.DistHigh;
      const int c = Compare(a, b, keyed, key.SortTag);
      if (c != 0) return c;
    }
    return 0;
  };
  const bool ascending = s.SortAscending != 0;
  std::stable_sort(start.begin(), start.end(),
                   [&](int16_t x, int16_t y) { return ascending ? compare(x, y) < 0 : compare(y, x) < 0; });
  return start;
}

bool AsksDistance(int32_t tag) {
  return tag == wsDamage || tag == wsHitRate || tag == wsDamageTimesHit || tag == wsDamageHitSum ||
         tag == wsExpectedPower || tag == wsExpectedHit;
}

// ---------------------------------------------------------------------------

// The shop's settings of one pass over every code: its modes, the distances
// typed for the distance keys, and its stored multi-sort keys.
struct Scenario {
  const char* what;
  Modes modes;
  const char* distLow;
  const char* distHigh;
  int32_t multiCount;
  TWpMultiSortKey multi[5];
};

std::vector<Scenario> Scenarios() {
  Modes off, both, on;
  both.spareMag = 2;
  both.powerSel = 2;
  both.fend = 2;
  both.attack = 2;
  both.damage = 1;
  on.spareMag = 1;
  on.powerSel = 1;
  on.fend = 1;
  on.attack = 1;
  return {
      {"every mode off, distances 1 to 9", off, "1", "9", 5,
       {{0, 8, wsDamage}, {0, 0, wsName}, {2, 6, wsExpectedPower}, {0, 8, wsHitRate}, {0, 0, wsPrice}}},
      {"every mode both, distances 2 to 5", both, "2", "5", 5,
       {{0, 0, wsAttackCount}, {0, 0, wsDefenceAndHitTaken}, {1, 3, wsExpectedHit}, {0, 0, wsTotalAmmo},
        {0, 0, wsName}}},
      {"every mode on, distance 3", on, "3", "3", 4,
       {{0, 0, wsExplosion}, {4, 8, wsDamageHitSum}, {0, 0, wsAttribLength}, {0, 0, wsHitTaken}, {0, 0, wsNo}}},
  };
}

class SortOrderTest : public loadertest::LoaderTest {
 protected:
  void TearDown() override {
    WpSettingsRef = nullptr;
    WpComparator = nullptr;
    LoaderTest::TearDown();
  }

  void Load(const std::string& path) {
    std::memset(table_, 0, sizeof table_);
    ASSERT_EQ(LoadWpData(path.c_str(), table_), 0);
    std::memset(&settings_, 0, sizeof settings_);
    std::memset(&buf_, 0, sizeof buf_);
    InitWeaponBuffer(table_, &buf_, &settings_);
  }

  void LoadStandardWeapons() {
    std::string bytes;
    for (const WeaponSpec& w : Specs()) bytes += RecordBytes(w);
    Load(dir_.Write("wepon.dat", bytes));
  }

  // Two starting lists: the mountable weapons in price order, as the shop
  // opens, and every loaded weapon in a shuffled order.
  std::vector<std::vector<int16_t>> StartingOrders() const {
    std::vector<int16_t> priced(buf_.List[0], buf_.List[0] + Field(buf_.ListCount[0]));
    std::vector<int16_t> shuffled;
    for (int16_t i = 0; i < WpCount; ++i) shuffled.push_back(i);
    std::mt19937 random(24);
    for (size_t i = shuffled.size(); i > 1; --i) std::swap(shuffled[i - 1], shuffled[random() % i]);
    return {priced, shuffled};
  }

  void Start(const std::vector<int16_t>& order) {
    for (size_t i = 0; i < order.size(); ++i) buf_.List[0][i] = order[i];
    buf_.ListCount[0] = static_cast<int16_t>(order.size());
    buf_.Cur = 0;
    buf_.Oldest = 0;
  }

  std::vector<int16_t> Current() const {
    const int32_t cur = buf_.Cur;
    return std::vector<int16_t>(buf_.List[cur], buf_.List[cur] + Field(buf_.ListCount[cur]));
  }

  void UseScenario(const Scenario& sc, bool ascending) {
    std::memset(&settings_, 0, sizeof settings_);
    settings_.SortAscending = ascending ? 1 : 0;
    settings_.SpareMagMode = sc.modes.spareMag;
    settings_.PowerSelMode = sc.modes.powerSel;
    settings_.FendMode = sc.modes.fend;
    settings_.AttackMode = sc.modes.attack;
    settings_.DamageMode = sc.modes.damage;
    settings_.MultiSortCount = sc.multiCount;
    for (int i = 0; i < 5; ++i) settings_.MultiSortKeys[i] = sc.multi[i];
    settings_.DistLow = 7;  // what an earlier distance step left
    settings_.DistHigh = 8;
  }

  // Every code in both directions from both starting orders under every
  // scenario; returns the number of sorts compared.
  int ExpectEverySortInTheReferenceOrder() {
    int sorts = 0;
    for (const Scenario& sc : Scenarios()) {
      for (const std::vector<int16_t>& start : StartingOrders()) {
        for (int32_t tag = 0; tag < wsCount; ++tag) {
          for (bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message() << sc.what << ", code " << tag << (ascending ? " ascending" : " descending")
                                            << ", starting list of " << start.size());
            UseScenario(sc, ascending);
            Start(start);
            if (AsksDistance(tag)) prompter_.Range(sc.distLow, sc.distHigh);
            const TWpSelectSettings before = settings_;
            EXPECT_EQ(SortWpData(tag, &buf_), 0);
            EXPECT_EQ(prompter_.Pending(), 0u);

            // A distance key leaves the distances it asked for; the
            // multi-key sort's own are checked on their own below.
            TWpSelectSettings expected = before;
            if (AsksDistance(tag)) {
              expected.DistLow = std::atoi(sc.distLow) - 1;
              expected.DistHigh = std::atoi(sc.distHigh) - 1;
              EXPECT_STREQ(settings_.Bounds.LowText, sc.distLow);
              EXPECT_STREQ(settings_.Bounds.HighText, sc.distHigh);
              expected.Bounds = settings_.Bounds;
            }
            if (tag == wsMultiKey) {
              expected.DistLow = settings_.DistLow;
              expected.DistHigh = settings_.DistHigh;
            }
            EXPECT_EQ(std::memcmp(&expected, &settings_, sizeof settings_), 0) << "the settings differ";
            EXPECT_EQ(Current(), ReferenceOrder(table_, start, expected, tag));
            ++sorts;
          }
        }
      }
    }
    return sorts;
  }

  TWpTable table_;
  TWpSelectSettings settings_;
  TWpSelectBuffer buf_;
  ScriptedPrompter prompter_;
};

TEST_F(SortOrderTest, EverySortOfTheFullSizeDatabaseMatchesThePlainOrdering) {
  ASSERT_FALSE(loadertest::FullSampleDir().empty()) << "DORV_SAMPLE_FULL_DIR is not set";
  Load(loadertest::FullSampleDir() + "/wepon.dat");
  ASSERT_EQ(WpCount, kMaxWeapons);
  EXPECT_EQ(ExpectEverySortInTheReferenceOrder(), 3 * 2 * wsCount * 2);
}

// The standard set differs in every key the full-size database repeats
// (names of every character class, shields, fend, power selectors,
// ammunition-scaled weapons, negative values).
TEST_F(SortOrderTest, EverySortOfTheStandardWeaponsMatchesThePlainOrdering) {
  LoadStandardWeapons();
  ASSERT_EQ(WpCount, kWeaponCount);
  EXPECT_EQ(ExpectEverySortInTheReferenceOrder(), 3 * 2 * wsCount * 2);
}

// Each key of a multi-key sort reads its own distances; the sort ends with
// those of the last key it compares by (a key that names no sort compares
// nothing), however the weapons fell and whichever pair it compared last.
TEST_F(SortOrderTest, AMultiKeySortLeavesTheDistancesOfItsLastKey) {
  LoadStandardWeapons();
  struct Case {
    const char* what;
    int32_t count;
    TWpMultiSortKey keys[5];
    int32_t distLow, distHigh;  // as the sort leaves them
  };
  const Case cases[] = {
      {"damage over 1 to 3, then price", 2, {{0, 2, wsDamage}, {1, 8, wsPrice}}, 1, 8},
      {"damage, hit rate, then a key that names no sort", 3,
       {{0, 2, wsDamage}, {3, 5, wsHitRate}, {0, 0, wsMultiKey}}, 3, 5},
      {"only the first of five keys in use", 1,
       {{2, 4, wsDamage}, {0, 8, wsPrice}, {0, 8, wsPrice}, {0, 8, wsPrice}, {0, 8, wsPrice}}, 2, 4},
      {"no key", 0, {{1, 1, wsDamage}}, 7, 8},
  };
  for (const Case& c : cases) {
    for (const std::vector<int16_t>& start : StartingOrders()) {
      for (bool ascending : {true, false}) {
        SCOPED_TRACE(testing::Message() << c.what << (ascending ? ", ascending" : ", descending")
                                        << ", starting list of " << start.size());
        UseScenario(Scenarios()[0], ascending);
        settings_.MultiSortCount = c.count;
        for (int i = 0; i < 5; ++i) settings_.MultiSortKeys[i] = c.keys[i];
        Start(start);
        ASSERT_EQ(SortWpData(wsMultiKey, &buf_), 0);
        EXPECT_EQ(Field(settings_.DistLow), c.distLow);
        EXPECT_EQ(Field(settings_.DistHigh), c.distHigh);
      }
    }
  }
}

}  // namespace

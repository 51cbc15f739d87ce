#include <cstring>
#include <string>
#include <vector>

#include "LoaderFixture.h"

namespace {

using loadertest::Join;
using loadertest::LoaderTest;
using loadertest::WeaponBytes;

const char* const kCaption = "この操作はできません";

// A weapon table with guard entries right after its 800 pointers.
struct GuardedTable {
  TWpTable table;
  TWpData* guard[4];
  GuardedTable() {
    for (auto& e : table) e = nullptr;
    for (auto& g : guard) g = reinterpret_cast<TWpData*>(0x5A5A5A5A);
  }
  bool GuardIntact() const {
    for (auto* g : guard)
      if (g != reinterpret_cast<TWpData*>(0x5A5A5A5A)) return false;
    return true;
  }
};

class WpLoader : public LoaderTest {
 protected:
  int32_t Load(const std::vector<WeaponBytes>& records) {
    return LoadWpData(dir_.Write("wepon.dat", Join(records)).c_str(), t_.table);
  }
  GuardedTable t_;
};

TEST_F(WpLoader, AnEmptyFileLoadsNothingButTheNameTable) {
  EXPECT_EQ(LoadWpData(dir_.Write("wepon.dat", "").c_str(), t_.table), 0);
  EXPECT_EQ(WpCount, 0);
  EXPECT_STREQ(WpAttribChars, "");
  ASSERT_NE(WpNames, nullptr);
  const char* bytes = &(*WpNames)[0][0];
  for (size_t i = 0; i < sizeof(TWpNameTable); ++i) ASSERT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(WpTableRef, t_.table);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(WpLoader, AShortPieceAtTheEndIsIgnored) {
  std::string bytes = Join(std::vector<WeaponBytes>(6));
  bytes.resize(1000);  // five records and 100 bytes
  EXPECT_EQ(LoadWpData(dir_.Write("wepon.dat", bytes).c_str(), t_.table), 0);
  EXPECT_EQ(WpCount, 5);
  EXPECT_NE(t_.table[4], nullptr);
  EXPECT_EQ(t_.table[5], nullptr);
}

// The writer of the sample tool and of the tests, against the loader: every
// number of the file record lands in its own field (distinct values, some
// negative, some above one byte).
TEST_F(WpLoader, EveryFieldOfTheWrittenRecordLandsInItsPlace) {
  WeaponBytes w;
  w.name = "ＦＩＥＬＤ";
  w.mount = loadertest::kArm;
  w.attrib = "射Ｐ";
  w.comment = "comment";
  int32_t v = 300;
  for (int32_t* f : {&w.price, &w.weight, &w.handUse, &w.totalAmmo, &w.attackCount, &w.autoAmmo}) *f = v++;
  for (size_t k = 0; k < 9; ++k) {
    w.hit[k] = v++;
    w.power[k] = -v++;
  }
  for (int32_t* f : {&w.destruct, &w.attackDown, &w.evasionDown, &w.moveDown, &w.computerDown, &w.sensorDown,
                     &w.beamCoat, &w.hitTaken, &w.armor, &w.explosion})
    *f = v++;
  ASSERT_EQ(w.Bytes().size(), sizeof(TWpData));
  ASSERT_EQ(Load({w}), 0);
  const TWpData& r = *t_.table[0];
  EXPECT_STREQ(r.Name, "ＦＩＥＬＤ");
  EXPECT_EQ(r.MountKind[0], wmArm);
  EXPECT_STREQ(r.Attrib, "射Ｐ");
  EXPECT_STREQ(r.Comment, "comment");
  const int16_t head[] = {r.Price, r.Weight, r.HandUse, r.TotalAmmo, r.AttackCount, r.AutoAmmo};
  const int32_t want[] = {w.price, w.weight, w.handUse, w.totalAmmo, w.attackCount, w.autoAmmo};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(head[i], want[i]) << i;
  for (size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(r.HitRate[k], w.hit[k]) << k;
    EXPECT_EQ(r.Power[k], w.power[k]) << k;
  }
  const int16_t tail[] = {r.Destruct, r.AttackDown, r.EvasionDown, r.MoveDown, r.ComputerDown,
                          r.SensorDown, r.BeamCoat, r.HitTaken, r.Armor, r.Explosion};
  const int32_t wantTail[] = {w.destruct,   w.attackDown, w.evasionDown, w.moveDown, w.computerDown,
                              w.sensorDown, w.beamCoat,   w.hitTaken,    w.armor,    w.explosion};
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(tail[i], wantTail[i]) << i;
}

TEST_F(WpLoader, NumbersAreThePositionInTheFile) {
  std::vector<WeaponBytes> w(4);
  for (size_t i = 0; i < w.size(); ++i) {
    w[i].no = 77;
    w[i].name = std::string(1, static_cast<char>('A' + i));
  }
  ASSERT_EQ(Load(w), 0);
  for (int i = 0; i < 4; ++i) {
    TWpData* rec = t_.table[i];
    EXPECT_EQ(rec->No, i + 1);
    EXPECT_EQ((*WpNames)[i][0], 'A' + i);
  }
  EXPECT_STREQ(t_.table[2]->Name, "C");
  EXPECT_STREQ((*WpNames)[2], "C");
}

TEST_F(WpLoader, MountKanjiBecomeMountCodes) {
  const struct {
    const char* mount;
    int16_t handUse;
    uint8_t code;
  } cases[] = {
      {loadertest::kShoulder, 0, wmShoulder}, {loadertest::kArm, 1, wmArm},
      {loadertest::kHand, 0, wmOneHand},      {loadertest::kHand, 1, wmOneOrTwoHands},
      {loadertest::kHand, 2, wmTwoHands},     {loadertest::kNoMount, 2, wmNone},
  };
  std::vector<WeaponBytes> w;
  for (const auto& c : cases) {
    WeaponBytes b;
    b.mount = c.mount;
    b.handUse = c.handUse;
    w.push_back(b);
  }
  ASSERT_EQ(Load(w), 0);
  for (size_t i = 0; i < w.size(); ++i) {
    EXPECT_EQ(t_.table[i]->MountKind[0], cases[i].code) << i;
    EXPECT_EQ(t_.table[i]->MountKind[1], 0) << i;
  }
}

TEST_F(WpLoader, TextsEndAtTheirFirstBlank) {
  WeaponBytes w;
  w.name = "abc";  // and 27 blanks
  w.attrib = "白投";
  w.comment = "long range ok";
  ASSERT_EQ(Load({w}), 0);
  TWpData* rec = t_.table[0];
  EXPECT_STREQ(rec->Name, "abc");
  EXPECT_STREQ((*WpNames)[0], "abc");
  EXPECT_STREQ(rec->Attrib, "白投");
  EXPECT_STREQ(rec->Comment, "long");
  EXPECT_EQ(rec->Price, 100);
  EXPECT_EQ(rec->Weight, 10);
}

TEST_F(WpLoader, FullWidthTextsKeepTheirWholeField) {
  WeaponBytes w;
  w.name = std::string(30, 'N');
  w.attrib = "射射射射射射射射射";  // 18 bytes
  w.comment = std::string(60, 'c');
  ASSERT_EQ(Load({w, WeaponBytes()}), 0);
  TWpData* rec = t_.table[0];
  // The name table entry is the only terminated copy of the name.
  EXPECT_EQ(std::string((*WpNames)[0]), std::string(30, 'N'));
  EXPECT_EQ(std::string(rec->Name, 30), std::string(30, 'N'));
  EXPECT_EQ(std::string(rec->Attrib, 18), "射射射射射射射射射");
  EXPECT_EQ(std::string(rec->Comment, 60), std::string(60, 'c'));
  EXPECT_STREQ(WpAttribChars, "射");
}

TEST_F(WpLoader, AttributeCharactersAreCountedMostFrequentFirst) {
  std::vector<WeaponBytes> w(5);
  w[0].attrib = "射Ｂ";
  w[1].attrib = "白投";
  w[2].attrib = "白";
  w[3].attrib = "Ｍ射白";
  w[4].attrib = "盾";
  ASSERT_EQ(Load(w), 0);
  // 白 3, 射 2, then Ｂ 投 Ｍ 盾 once each in order of first appearance.
  EXPECT_STREQ(WpAttribChars, "白射Ｂ投Ｍ盾");
}

TEST_F(WpLoader, AnOddAttributeTextCountsOnlyWholeCharacters) {
  std::vector<WeaponBytes> w(2);
  w[0].attrib = "白A";      // three bytes, then blanks
  w[1].attrib = "白白白白白白白白X";  // 17 bytes and one blank
  ASSERT_EQ(Load(w), 0);
  EXPECT_STREQ(WpAttribChars, "白");
  EXPECT_STREQ(t_.table[0]->Attrib, "白A");
}

TEST_F(WpLoader, AtMostSixtyThreeAttributeCharactersAreKept) {
  // 70 distinct two-byte characters: 0x88 0x9F onwards, nine to a record.
  std::vector<WeaponBytes> w(8);
  int ch = 0;
  for (auto& rec : w) {
    for (int k = 0; k < 9 && ch < 70; ++k, ++ch) {
      rec.attrib += static_cast<char>(0x88);
      rec.attrib += static_cast<char>(0x9F + ch);
    }
  }
  ASSERT_EQ(Load(w), 0);
  ASSERT_EQ(std::strlen(WpAttribChars), 126u);
  EXPECT_EQ(static_cast<unsigned char>(WpAttribChars[125]), 0x9F + 62);
  EXPECT_EQ(WpAttribChars[126], '\0');
  EXPECT_EQ(WpAttribChars[127], '\0');
}

TEST_F(WpLoader, MoreThanEightHundredRecordsStopAtTheTableEnd) {
  ASSERT_EQ(Load(std::vector<WeaponBytes>(805)), 0);
  EXPECT_EQ(WpCount, 800);
  EXPECT_EQ(t_.table[799]->No, 800);
  EXPECT_TRUE(t_.GuardIntact());
}

TEST_F(WpLoader, ABadMountMarkStopsTheLoad) {
  std::vector<WeaponBytes> w(6);
  w[4].mount = "XY";
  w[1].attrib = "射";
  std::string path = dir_.Write("wepon.dat", Join(w));
  EXPECT_EQ(LoadWpData(path.c_str(), t_.table), 1);
  EXPECT_EQ(WpCount, 0);
  for (int i = 0; i < 4; ++i) EXPECT_NE(t_.table[i], nullptr) << i;
  EXPECT_EQ(t_.table[4], nullptr);
  EXPECT_STREQ(WpAttribChars, "射");
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "武装データファイル(" + path + ")の形式が不正です");
  EXPECT_EQ(boxes_.Boxes()[0].caption, kCaption);
}

TEST_F(WpLoader, AMissingFileIsAFailure) {
  std::string path = dir_.File("none/wepon.dat");
  EXPECT_EQ(LoadWpData(path.c_str(), t_.table), 1);
  EXPECT_EQ(WpCount, 0);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "武装データファイル(" + path + ")が読みこめません\r\nファイルが見つかりません。");
  EXPECT_EQ(boxes_.Boxes()[0].caption, kCaption);
  EXPECT_EQ(t_.table[0], nullptr);
}

TEST_F(WpLoader, AReadErrorIsAFailure) {
  // Reading this file fails at once (an input/output error).
  const char* path = "/proc/self/mem";
  EXPECT_EQ(LoadWpData(path, t_.table), 1);
  EXPECT_EQ(WpCount, 0);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, std::string("武装データファイル(") + path + ")が読みこめません\r\nディスクの読み書きでエラーが起きました。");
}

TEST_F(WpLoader, AFileNamedInAnotherCaseIsFound) {
  dir_.Write("WEPON.DAT", Join(std::vector<WeaponBytes>(2)));
  EXPECT_EQ(LoadWpData(dir_.File("wepon.dat").c_str(), t_.table), 0);
  EXPECT_EQ(WpCount, 2);
}

TEST_F(WpLoader, NoRoomInThePoolFailsTheLoadCleanly) {
  const char* const noMemory = "メモリが不足しています。武装データの読みこみが失敗しました";
  // Room for the name table and two records, not for the third.
  RecordPoolRequest = PoolCost(sizeof(TWpNameTable)) + 2 * PoolCost(180);
  EXPECT_EQ(Load(std::vector<WeaponBytes>(2)), 0);
  EXPECT_EQ(WpCount, 2);
  EXPECT_EQ(Load(std::vector<WeaponBytes>(3)), 1);
  EXPECT_EQ(WpCount, 0);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, noMemory);
  EXPECT_EQ(boxes_.Boxes()[0].caption, kCaption);

  // No room for the name table, and no block at all.
  for (uint32_t request : {100u, 0xFFFFFFF0u}) {
    boxes_.Clear();
    RecordPoolRequest = request;
    EXPECT_EQ(Load(std::vector<WeaponBytes>(1)), 1) << request;
    EXPECT_EQ(WpCount, 0);
    EXPECT_EQ(WpNames, nullptr);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, noMemory);
  }
}

// Each load starts a new pool, whose memory may still hold an earlier load's
// names: the name table holds the names of the records the load got to and
// zeros everywhere else, wherever the load stops (the table is not zeroed as
// a whole first).
TEST_F(WpLoader, NameEntriesBeyondTheRecordsReachedAreZeroWhereverTheLoadStops) {
  const struct {
    const char* what;
    int records;
    int badMark;      // the record whose mount mark is none of the four (-1: none)
    int room;         // records the pool has room for (0: all)
    int named;        // entries that hold a name afterwards
    int32_t result;
  } cases[] = {
      {"three records", 3, -1, 0, 3, 0},
      {"a bad mark in the third", 5, 2, 0, 2, 1},
      {"no room for the third", 5, -1, 2, 3, 1},  // its name is entered before its record finds no room
      {"an empty file", 0, -1, 0, 0, 0},
  };
  std::vector<WeaponBytes> earlier(kMaxWeapons);
  for (auto& w : earlier) w.name = std::string(30, 'O');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordPoolRequest = kRecordPoolBytes;
    // Loaded over the earlier load (not after an unload), the new block is
    // most likely the earlier one's memory: its names are still there.
    ASSERT_EQ(Load(earlier), 0);
    std::vector<WeaponBytes> w(static_cast<size_t>(c.records));
    for (int i = 0; i < c.records; ++i) w[static_cast<size_t>(i)].name = "New" + std::to_string(i);
    if (c.badMark >= 0) w[static_cast<size_t>(c.badMark)].mount = "XY";
    if (c.room > 0) RecordPoolRequest = PoolCost(sizeof(TWpNameTable)) + static_cast<uint32_t>(c.room) * PoolCost(180);
    EXPECT_EQ(Load(w), c.result);
    ASSERT_NE(WpNames, nullptr);
    for (int i = 0; i < kMaxWeapons; ++i) {
      const char* entry = (*WpNames)[i];
      const std::string name = i < c.named ? "New" + std::to_string(i) : "";
      EXPECT_EQ(std::string(entry), name) << i;
      for (size_t b = name.size(); b < sizeof(TWpNameTable{}[0]); ++b) ASSERT_EQ(entry[b], 0) << i << " byte " << b;
    }
  }
}

TEST_F(WpLoader, InfoIsHandedOutAndTakenOver) {
  TWpNameTable* foreign = reinterpret_cast<TWpNameTable*>(0x1000);
  EXPECT_EQ(SetWpDataInfo(5, foreign), 0);
  int32_t count = -1;
  TWpNameTable* names = nullptr;
  EXPECT_EQ(GetWpDataInfo(&count, &names), 0);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(names, foreign);
  SetWpDataInfo(0, nullptr);
}

TEST_F(WpLoader, UnloadForgetsWhatPointedIntoThePool) {
  ASSERT_EQ(Load(std::vector<WeaponBytes>(3)), 0);
  EXPECT_EQ(UnloadWpData(), 0);
  EXPECT_EQ(RecordPool.State, TMemPool::Empty);
  int32_t count = -1;
  TWpNameTable* names = reinterpret_cast<TWpNameTable*>(0x1000);
  GetWpDataInfo(&count, &names);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(names, nullptr);
  EXPECT_EQ(UnloadWpData(), 0);
}

TEST_F(WpLoader, ALoadOverAnEarlierOneReplacesIt) {
  std::vector<WeaponBytes> first(2), second(3);
  first[0].name = "old";
  second[0].name = "new";
  ASSERT_EQ(Load(first), 0);
  ASSERT_EQ(Load(second), 0);
  EXPECT_EQ(WpCount, 3);
  EXPECT_STREQ((*WpNames)[0], "new");
  EXPECT_STREQ(t_.table[0]->Name, "new");
}

}  // namespace

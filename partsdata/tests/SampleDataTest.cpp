// The sample database that the build makes from sample/src, and its
// full-size twin, through every loader.
#include <fstream>
#include <sstream>
#include <string>

#include "LoaderFixture.h"

namespace {

using loadertest::LoaderTest;

// Keeps one weapon table and one table per catalogue kind. SetUp loads nothing; a test picks its
// folder through LoadAll or calls a loader directly.
class SampleData : public LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so an unset variable is reported
    // here rather than as a row of missing files.
    ASSERT_FALSE(loadertest::SampleDir().empty()) << "DORV_SAMPLE_DIR is not set";
  }
  static std::string Path(const std::string& dir, const char* file) { return dir + "/" + file; }

  // Loads the weapon data and all nine catalogues of a folder.
  void LoadAll(const std::string& dir) {
    // The weapon file comes first because it sets up the pool that the catalogue records are taken
    // from. A failed assertion leaves only this helper, not the calling test.
    ASSERT_EQ(LoadWpData(Path(dir, "wepon.dat").c_str(), weapons_), 0);
    for (int k = 0; k < ckCount; ++k) {
      // The index k selects both the file with its loader and the table, so kCatalogFiles has to
      // follow the order of the ck constants. The loader sees only Entry; its returned count is
      // stored here.
      tables_[k].Count = kCatalogFiles[k].load(Path(dir, kCatalogFiles[k].file).c_str(), tables_[k].Entry);
    }
  }
  // The cast is unchecked, so T must be the record type that belongs to kind. An index at the
  // closing null gives a null pointer.
  template <typename T>
  T* Record(int kind, int i) {
    return static_cast<T*>(CatalogEntry(tables_[kind].Entry, i));
  }

  TWpTable weapons_ = {};
  // Every second table of the array lies off an 8-byte boundary, as in the
  // editor's data module: entries are read through CatalogEntry.
  TCatalogTable tables_[ckCount];
};

TEST_F(SampleData, WeaponsCarryTheirNumbersMountCodesAndCutTexts) {
  LoadAll(loadertest::SampleDir());
  ASSERT_EQ(WpCount, 23);
  const struct {
    int no;
    const char* name;
    uint8_t mount;
  } cases[] = {
      {1, "ハンドガン", wmOneHand},       {2, "アサルトライフル", wmOneOrTwoHands},
      {3, "ロングバレル砲", wmTwoHands},  {7, "ミサイルポッド", wmShoulder},
      {9, "グレネード", wmArm},           {12, "背部推進器", wmNone},
      {21, "ビームライフル", wmOneOrTwoHands}, {22, "腕部機銃", wmArm},
      {23, "肩部機銃", wmShoulder},
  };
  for (const auto& c : cases) {
    // Weapon numbers start at 1 and slots at 0, so weapon 21 sits in slot 20. The name table uses
    // the same index.
    TWpData* w = weapons_[c.no - 1];
    EXPECT_EQ(w->No, c.no);
    EXPECT_STREQ(w->Name, c.name) << c.no;
    EXPECT_STREQ((*WpNames)[c.no - 1], c.name) << c.no;
    EXPECT_EQ(w->MountKind[0], c.mount) << c.no;
    // The file's two-byte mount kanji has become a one-byte code, with the second byte cleared.
    EXPECT_EQ(w->MountKind[1], 0) << c.no;
  }
  TWpData* rifle = weapons_[1];
  EXPECT_STREQ(rifle->Attrib, "射Ｐ");
  EXPECT_STREQ(rifle->Comment, "中距離用");  // cut at its half-width blank
  EXPECT_EQ(rifle->Price, 900);
  EXPECT_EQ(rifle->Weight, 25);
  EXPECT_EQ(rifle->TotalAmmo, 30);
  EXPECT_EQ(rifle->AttackCount, 3);
  EXPECT_EQ(rifle->AutoAmmo, 6);
  EXPECT_EQ(rifle->HitRate[0], 80);
  EXPECT_EQ(rifle->Power[8], 3);
  EXPECT_EQ(weapons_[10]->HitTaken, 50);  // the large shield's defence rate
  EXPECT_EQ(weapons_[10]->BeamCoat, 1);
  EXPECT_EQ(weapons_[16]->SensorDown, 3);
  // 射 11 times, 白 7, 切 3, then Ｂ 盾 突 twice and the rest once, each group
  // in order of first appearance.
  EXPECT_STREQ(WpAttribChars, "射白切Ｂ盾突Ｐ投ＭＲＧＸ推打受電煙叩剣");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(SampleData, CataloguesHoldTheirRecords) {
  LoadAll(loadertest::SampleDir());
  const int32_t counts[ckCount] = {9, 8, 5, 6, 7, 6, 5, 5, 4};
  for (int k = 0; k < ckCount; ++k) {
    EXPECT_EQ(tables_[k].Count, counts[k]) << k;
    // The entry just after the last record must be null, because consumers look for that rather
    // than for Count.
    EXPECT_EQ(CatalogEntry(tables_[k].Entry, counts[k]), nullptr) << k;
    EXPECT_EQ(CatalogCount[k], counts[k]) << k;
  }
  auto* frame = Record<TFrameData>(ckFrame, 3);
  EXPECT_STREQ(frame->Name, "ＲＶＭ−４５");
  const int32_t durability[6] = {60, 70, 70, 80, 80, 120};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(frame->Durability[i], durability[i]) << i;
  EXPECT_EQ(frame->Price, 2600);
  EXPECT_EQ(frame->Level, 10);
  EXPECT_EQ(static_cast<char*>(frame->Doc), nullptr);
  EXPECT_STREQ(Record<TFrameData>(ckFrame, 5)->Name, "グラディウス");
  EXPECT_EQ(Record<TFrameData>(ckFrame, 8)->Level, 16);  // two digits

  // Engine names keep their padding here too: four full-width characters are 8 bytes, and two
  // blanks complete the ten.
  EXPECT_STREQ(Record<TEngineData>(ckEngine, 1)->Name, "ＧＸ−４  ");
  EXPECT_STREQ(Record<TEngineData>(ckEngine, 6)->Name, "V14       ");
  EXPECT_EQ(Record<TEngineData>(ckEngine, 7)->Power, 1600);
  EXPECT_EQ(Record<TArmorData>(ckArmor, 1)->UnitPrice, 12);
  EXPECT_EQ(Record<TCompData>(ckComp, 3)->Level, 4);
  EXPECT_EQ(Record<TDiskData>(ckDisk, 1)->EvasionMod, -2);
  // One type fills both bytes of its field, the other is trimmed to a single letter.
  EXPECT_STREQ(Record<TSenData>(ckSensor, 1)->Type, "WC");
  EXPECT_STREQ(Record<TSenData>(ckSensor, 0)->Type, "R");
  auto* craft = Record<TMoveData>(ckMove, 4);
  EXPECT_STREQ(craft->Name, "マイノウスククラフト");
  EXPECT_EQ(craft->MoveUp, 4);
  EXPECT_EQ(craft->AttackMod, -5);
  EXPECT_EQ(Record<TEscData>(ckEsc, 3)->EscapeMod, 45);
  EXPECT_STREQ(Record<TTurboData>(ckTurbo, 2)->Name, "ブーストＩＩ");
  EXPECT_EQ(Record<TTurboData>(ckTurbo, 3)->Price, 950);
}

TEST_F(SampleData, ATruncatedCopyLoadsItsWholeRecords) {
  // Keeps 180 * 5 + 90 = 990 bytes, five whole weapon records and half of a sixth.
  std::string cut = testfiles::ReadBytes(Path(loadertest::SampleDir(), "wepon.dat")).substr(0, 180 * 5 + 90);
  // The result 0 means success, not a count; the half record is dropped and WpCount tells how many
  // were read.
  EXPECT_EQ(LoadWpData(dir_.Write("wepon.dat", cut).c_str(), weapons_), 0);
  EXPECT_EQ(WpCount, 5);
  EXPECT_STREQ((*WpNames)[4], "ビームサーベル");
}

TEST_F(SampleData, TheFullSizeDatabaseLoadsCompletely) {
  // SetUp checks only the small sample's variable, so the full-size folder needs its own check
  // before loading.
  ASSERT_FALSE(loadertest::FullSampleDir().empty()) << "DORV_SAMPLE_FULL_DIR is not set";
  LoadAll(loadertest::FullSampleDir());
  ASSERT_EQ(WpCount, 800);
  for (int i = 0; i < 800; ++i) {
    // A length of 30 means the name fills its whole field in the file and is still terminated in
    // the name table.
    ASSERT_EQ(std::strlen((*WpNames)[i]), 30u) << i;
    ASSERT_EQ(weapons_[i]->No, i + 1);
  }
  EXPECT_EQ(std::strlen(WpAttribChars), 126u);
  for (int k = 0; k < ckCount; ++k) {
    EXPECT_EQ(tables_[k].Count, 99) << k;
    EXPECT_NE(CatalogEntry(tables_[k].Entry, 98), nullptr) << k;
    // With all 99 records present, the closing null takes index 99.
    EXPECT_EQ(CatalogEntry(tables_[k].Entry, 99), nullptr) << k;
  }
  EXPECT_EQ(std::strlen(Record<TMoveData>(ckMove, 98)->Name), 24u);
  // What is left must still take one description line per part and
  // attribute character.
  int32_t left = RecordPool.HeaderField(0, TMemPool::HdrBytes);
  // Allocations are cut from the end of the pool, so the free block stays at offset 0 and its
  // header gives the space left. Each possible line is priced through PoolCost rather than by its
  // bare length, since every piece also takes a header and padding.
  EXPECT_GE(left, static_cast<int32_t>((ckCount * kMaxCatalogRecords + kMaxAttribChars) * PoolCost(kDocLineMax)));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

}  // namespace

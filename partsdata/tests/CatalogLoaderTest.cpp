/*
 * Checks how fixed-width catalogue text becomes records, first through ExtractFields alone and
 * then through the file loaders. The loader tests put small files in a scratch folder, pass a path
 * and a table's Entry array to a loader, and look at the records, CatalogCount, guard words and
 * message boxes. Records live in a pool that LoadWpData sets up, so it has to run before a
 * catalogue can load, and UnloadWpData ends their life. On success and on failure alike the tests
 * expect a null entry to close the table, since readers stop there.
 */
#include <cstring>
#include <string>
#include <vector>

#include "CatalogFields.h"
#include "LoaderFixture.h"

namespace {

using loadertest::LoaderTest;
using loadertest::TurboRecord;

// Joins four little-endian bytes, so the output buffer needs no int32 alignment. The casts to
// unsigned keep the shift by 24 out of the sign bit; F4 FF FF FF gives -12.
int32_t ReadInt32(const unsigned char* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// Blanks are skipped, a minus anywhere negates the whole number, and other characters count as
// their code minus '0'. A point is therefore worth -2, and "1.5" runs through 1, 10 - 2 = 8 and 80
// + 5 = 85. The 0x1A after the 7 adds nothing.
TEST(CatalogNumbers, FollowTheGamesNumberRule) {
  const struct {
    const char* field;
    int32_t value;
  } cases[] = {
      {"  150", 150}, {"-12", -12}, {"1-2", -12},  {" 1 2", 12}, {"1.5", 85},
      {"   ", 0},     {"7\x1A", 7}, {"0042", 42}, {"12-", -12},
  };
  for (const auto& c : cases) {
    TFieldSpec spec[] = {{fkNumber, static_cast<int32_t>(std::strlen(c.field)), 0}, {fkEnd, 0, 0}};
    // The filler shows that a blank field really stores a zero instead of leaving the output
    // untouched.
    unsigned char out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    ExtractFields(reinterpret_cast<const unsigned char*>(c.field), out, spec);
    EXPECT_EQ(ReadInt32(out), c.value) << '"' << c.field << '"';
  }
}

TEST(CatalogFields, TextsAreTrimmedOrKeptAsTheyStand) {
  const char* source = " ab   cd   XY";
  // Each entry holds kind, source width and destination offset. The widths 6, 5 and 2 use up the
  // 13 source bytes in turn, while the offsets place the results independently of them; fkEnd
  // stops the walk.
  TFieldSpec spec[] = {{fkTrimmed, 6, 0}, {fkRaw, 5, 8}, {fkNumber, 2, 16}, {fkEnd, 0, 0}};
  unsigned char out[20];
  // With no zero byte in the buffer beforehand, the string comparisons below pass only if
  // ExtractFields writes the terminators itself.
  std::memset(out, 0xEE, sizeof out);
  ExtractFields(reinterpret_cast<const unsigned char*>(source), out, spec);
  EXPECT_STREQ(reinterpret_cast<char*>(out), " ab");  // leading blanks stay
  EXPECT_STREQ(reinterpret_cast<char*>(out + 8), "cd   ");
  // Letters go through the same arithmetic as digits: 40 * 10 + 41 = 441.
  EXPECT_EQ(ReadInt32(out + 16), ('X' - '0') * 10 + ('Y' - '0'));
}

// A catalogue table with a guard word in place of the count and after it.
struct GuardedCatalog {
  TCatalogTable table;
  uint64_t guard;
  GuardedCatalog() {
    for (auto& e : table.Entry) e = nullptr;
    // The loaders are handed Entry alone and return the count, so a changed Count means a write
    // ran past the entries.
    table.Count = 0x5A5A5A5A;
    guard = 0x5A5A5A5A5A5A5A5Aull;
  }
  bool GuardIntact() const { return table.Count == 0x5A5A5A5A && guard == 0x5A5A5A5A5A5A5A5Aull; }
};

class CatalogLoader : public LoaderTest {
 protected:
  // The base class clears the loader state first; loading an empty weapon file then succeeds with
  // no weapons and leaves a pool for the catalogue records.
  void SetUp() override {
    LoaderTest::SetUp();
    ASSERT_EQ(LoadWpData(dir_.Write("wepon.dat", "").c_str(), weapons_), 0);
  }
  // Returns the path as a temporary string. Calling c_str() on it is valid only within the same
  // full expression, which is how the tests use it.
  std::string Write(const char* name, const std::string& bytes) { return dir_.Write(name, bytes); }

  TWpTable weapons_ = {};
  GuardedCatalog c_;
};

// The file order is head, arm, torso, leg, but Durability holds head, arm twice, leg twice, then
// torso. One arm value of 80 and one leg value of 100 thus fill two slots each.
TEST_F(CatalogLoader, FramesCopyArmAndLegDurabilities) {
  //                    name(14)      price wgt eva head arm torso leg lv
  std::string rec = std::string("ＲＶＭ−４５  ") + "  240" + "110" + " -5" + " 60" + " 80" + "120" + "100" + " 2";
  // The sum is 14 + 5 + 7 * 3 - 1 = 39 only when each full-width character takes two bytes, so
  // this also guards the encoding of the literals.
  ASSERT_EQ(rec.size(), 39u);
  // The extra byte makes the file 40 bytes long; an incomplete record at the end is dropped
  // without an error.
  EXPECT_EQ(LoadFrameData(Write("mf.cat", rec + "!").c_str(), c_.table.Entry), 1);
  auto* f = static_cast<TFrameData*>(c_.table.Entry[0]);
  ASSERT_NE(f, nullptr);
  EXPECT_STREQ(f->Name, "ＲＶＭ−４５");
  EXPECT_EQ(f->Price, 240);
  EXPECT_EQ(f->Weight, 110);
  EXPECT_EQ(f->Evasion, -5);
  const int32_t durability[6] = {60, 80, 80, 100, 100, 120};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f->Durability[i], durability[i]) << i;
  EXPECT_EQ(f->Level, 2);
  // A catalogue load leaves the description pointer null.
  EXPECT_EQ(static_cast<char*>(f->Doc), nullptr);
  EXPECT_EQ(c_.table.Entry[1], nullptr);
  EXPECT_EQ(CatalogCount[ckFrame], 1);
  EXPECT_TRUE(c_.GuardIntact());
}

// Engine names are copied raw, unlike the trimmed frame names. The second name fills all ten
// bytes, so the stored field needs an eleventh for the terminator.
TEST_F(CatalogLoader, EngineNamesKeepTheirBlanks) {
  std::string recs = std::string("abc       ") + "1000" + " 90" + " 800" + "ZX-1234567" + "  -1" + "  1" + "   2";
  ASSERT_EQ(LoadEngineData(Write("engin.cat", recs).c_str(), c_.table.Entry), 2);
  auto* e = static_cast<TEngineData*>(c_.table.Entry[0]);
  EXPECT_STREQ(e->Name, "abc       ");
  EXPECT_EQ(e->Power, 1000);
  EXPECT_EQ(e->Weight, 90);
  EXPECT_EQ(e->Price, 800);
  EXPECT_STREQ(static_cast<TEngineData*>(c_.table.Entry[1])->Name, "ZX-1234567");
}

TEST_F(CatalogLoader, EveryCatalogueReadsItsFieldsInOrder) {
  std::string armor = std::string(20, ' ') + " 12" + "  3";
  ASSERT_EQ(LoadArmorData(Write("armer.cat", armor).c_str(), c_.table.Entry), 1);
  auto* a = static_cast<TArmorData*>(c_.table.Entry[0]);
  // A name of blanks only trims down to an empty string, and the record still counts.
  EXPECT_STREQ(a->Name, "");
  EXPECT_EQ(a->UnitPrice, 12);
  EXPECT_EQ(a->UnitWeight, 3);

  // Each further catalogue gets its own table, while all records share the one pool. Loading one
  // catalogue must not disturb those loaded before it.
  GuardedCatalog comp;
  ASSERT_EQ(LoadCompData(Write("comp.cat", std::string("CP-1          ") + " 3" + "  15" + " 1200").c_str(),
                         comp.table.Entry),
            1);
  auto* cp = static_cast<TCompData*>(comp.table.Entry[0]);
  EXPECT_STREQ(cp->Name, "CP-1");
  EXPECT_EQ(cp->Level, 3);
  EXPECT_EQ(cp->Weight, 15);
  EXPECT_EQ(cp->Price, 1200);

  GuardedCatalog disk;
  ASSERT_EQ(LoadDiskData(Write("md.cat", std::string(18, 'D') + " 2" + "-1" + " 4" + "  500").c_str(),
                         disk.table.Entry),
            1);
  auto* d = static_cast<TDiskData*>(disk.table.Entry[0]);
  EXPECT_EQ(d->Level, 2);
  EXPECT_EQ(d->AttackMod, -1);
  EXPECT_EQ(d->EvasionMod, 4);
  EXPECT_EQ(d->Price, 500);

  GuardedCatalog sen;
  ASSERT_EQ(LoadSenData(Write("sen.cat", std::string("eye") + std::string(19, ' ') + " 5" + " 1" + " 20" + " 900" +
                                             "R ")
                            .c_str(),
                        sen.table.Entry),
            1);
  auto* s = static_cast<TSenData*>(sen.table.Entry[0]);
  EXPECT_STREQ(s->Name, "eye");
  EXPECT_EQ(s->AttackMod, 5);
  EXPECT_EQ(s->EvasionMod, 1);
  EXPECT_EQ(s->Weight, 20);
  EXPECT_EQ(s->Price, 900);
  EXPECT_STREQ(s->Type, "R");

  GuardedCatalog move;
  ASSERT_EQ(LoadMoveData(Write("mover.cat", std::string(24, 'M') + "3" + " -2" + "  1" + " 40" + " 2500").c_str(),
                         move.table.Entry),
            1);
  auto* m = static_cast<TMoveData*>(move.table.Entry[0]);
  // The name fills its 24-byte field completely, leaving no blank to trim; the terminator must
  // still fit behind it.
  EXPECT_EQ(std::string(m->Name), std::string(24, 'M'));
  EXPECT_EQ(m->MoveUp, 3);
  EXPECT_EQ(m->AttackMod, -2);
  EXPECT_EQ(m->EvasionMod, 1);
  EXPECT_EQ(m->Weight, 40);
  EXPECT_EQ(m->Price, 2500);

  GuardedCatalog esc;
  ASSERT_EQ(LoadEscData(Write("esc.cat", std::string("pod") + std::string(15, ' ') + "30" + " 15" + "  800").c_str(),
                        esc.table.Entry),
            1);
  auto* e = static_cast<TEscData*>(esc.table.Entry[0]);
  EXPECT_EQ(e->EscapeMod, 30);
  EXPECT_EQ(e->Weight, 15);
  EXPECT_EQ(e->Price, 800);

  GuardedCatalog turbo;
  ASSERT_EQ(LoadTurboData(Write("turbo.cat", std::string("T1") + std::string(14, ' ') + "20" + " 5" + "300").c_str(),
                          turbo.table.Entry),
            1);
  auto* t = static_cast<TTurboData*>(turbo.table.Entry[0]);
  EXPECT_STREQ(t->Name, "T1");
  EXPECT_EQ(t->Amount, 20);
  EXPECT_EQ(t->Weight, 5);
  EXPECT_EQ(t->Price, 300);
  EXPECT_EQ(static_cast<char*>(t->Doc), nullptr);

  for (const GuardedCatalog* g : {&c_, &comp, &disk, &sen, &move, &esc, &turbo}) {
    EXPECT_EQ(g->table.Entry[1], nullptr);
    EXPECT_TRUE(g->GuardIntact());
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(CatalogLoader, AnEmptyFileGivesAnEmptyTable) {
  // Plants a non-null entry, so the null below can only come from the loader.
  c_.table.Entry[0] = &c_;
  EXPECT_EQ(LoadTurboData(Write("turbo.cat", "").c_str(), c_.table.Entry), 0);
  EXPECT_EQ(c_.table.Entry[0], nullptr);
}

// Of 120 records the first 99 are kept, in entries 0 to 98. Entry 99 takes the closing null, and
// the guards show that nothing was written beyond it.
TEST_F(CatalogLoader, AtMostNinetyNineRecordsAndTheNullAfterThem) {
  std::string recs;
  for (int i = 0; i < 120; ++i) recs += TurboRecord("T");
  EXPECT_EQ(LoadTurboData(Write("turbo.cat", recs).c_str(), c_.table.Entry), 99);
  EXPECT_NE(c_.table.Entry[98], nullptr);
  EXPECT_EQ(c_.table.Entry[99], nullptr);
  EXPECT_TRUE(c_.GuardIntact());
}

// A catalogue that loads nothing leaves an empty table: entries of an
// earlier load point into a pool that has been released since, and every
// consumer walks a table up to its first null entry.
TEST_F(CatalogLoader, AMissingFileEmptiesTheTable) {
  ASSERT_EQ(LoadFrameData(Write("mf.cat", std::string(39, '1')).c_str(), c_.table.Entry), 1);
  // Releases the pool under the loaded record, so Entry[0] now dangles. The failed load that
  // follows has to clear it without reading through it.
  UnloadWpData();
  ASSERT_EQ(LoadWpData(dir_.Write("wepon.dat", "").c_str(), weapons_), 0);
  std::string path = dir_.File("gone.cat");
  EXPECT_EQ(LoadFrameData(path.c_str(), c_.table.Entry), 0);
  EXPECT_EQ(c_.table.Entry[0], nullptr);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "パーツデータファイル(" + path + ")が読みこめません\r\nファイルが見つかりません。");
  EXPECT_EQ(boxes_.Boxes()[0].caption, "この操作はできません");
  EXPECT_TRUE(c_.GuardIntact());
}

// Here the file opens but reading fails, a different path from a missing file: the box gives
// another reason, and the stale entry must go all the same.
TEST_F(CatalogLoader, AReadErrorLeavesTheCatalogueEmpty) {
  c_.table.Entry[0] = &c_;
  EXPECT_EQ(LoadFrameData("/proc/self/mem", c_.table.Entry), 0);  // fails with an input/output error
  EXPECT_EQ(c_.table.Entry[0], nullptr);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "パーツデータファイル(/proc/self/mem)が読みこめません\r\nディスクの読み書きでエラーが起きました。");
}

// The file is readable in both loads; only the pool is gone in the second. That case returns 0 and
// clears table and counter without showing a box.
TEST_F(CatalogLoader, WithoutAPoolNothingIsLoadedAndTheTableIsEmptied) {
  std::string rec = TurboRecord("T");
  ASSERT_EQ(LoadTurboData(Write("turbo.cat", rec).c_str(), c_.table.Entry), 1);
  UnloadWpData();
  EXPECT_EQ(LoadTurboData(Write("turbo.cat", rec).c_str(), c_.table.Entry), 0);
  EXPECT_EQ(c_.table.Entry[0], nullptr);
  EXPECT_EQ(c_.table.Entry[1], nullptr);
  EXPECT_EQ(CatalogCount[ckTurbo], 0);
  EXPECT_TRUE(boxes_.Boxes().empty());
  EXPECT_TRUE(c_.GuardIntact());
}

TEST_F(CatalogLoader, AFullPoolLeavesTheCatalogueEmpty) {
  // A pool with room for the name table and two turbo records only.
  RecordPoolRequest = PoolCost(sizeof(TWpNameTable)) + 2 * PoolCost(sizeof(TTurboData));
  // LoadWpData sizes the pool from RecordPoolRequest, so the request must be set before this call.
  // It replaces the pool made in SetUp, and TearDown restores the default request.
  ASSERT_EQ(LoadWpData(dir_.Write("wepon.dat", "").c_str(), weapons_), 0);
  std::string recs;
  for (int i = 0; i < 3; ++i) recs += TurboRecord("T");
  // Two of the three records would fit, yet the result is 0, not 2: a catalogue loads up to its
  // limit or not at all.
  EXPECT_EQ(LoadTurboData(Write("turbo.cat", recs).c_str(), c_.table.Entry), 0);
  EXPECT_EQ(c_.table.Entry[0], nullptr);
  EXPECT_EQ(CatalogCount[ckTurbo], 0);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "メモリが不足しています。武装データの読みこみが失敗しました");
  EXPECT_TRUE(c_.GuardIntact());
}

// The counters describe records in the pool, so they must fall to zero together with it.
TEST_F(CatalogLoader, UnloadResetsTheRecordCounters) {
  std::string rec = TurboRecord("T");
  ASSERT_EQ(LoadTurboData(Write("turbo.cat", rec).c_str(), c_.table.Entry), 1);
  EXPECT_EQ(CatalogCount[ckTurbo], 1);
  UnloadWpData();
  EXPECT_EQ(CatalogCount[ckTurbo], 0);
}

}  // namespace

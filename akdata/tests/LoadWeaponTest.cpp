/*
 * Runs LoadWeapon on folders built for each test and on the sample folder, then checks the global
 * library tables and the message boxes shown. The order of loading is version file, weapon data,
 * part catalogues. Without a readable version file the result is 0 and the rest is not tried;
 * later failures still give 1. The catalogues also need the pool that comes with the weapon data,
 * so a folder without that data shows no messages about them.
 */
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FileBounds.h"
#include "LibWeapon.h"
#include "LoaderFixture.h"
#include "VelaAk.h"

namespace {

using loadertest::Join;
using loadertest::LoaderTest;
using loadertest::TurboRecord;
using loadertest::WeaponBytes;

class LoadWeaponFolder : public LoaderTest {
 protected:
  // The version text is a global that releasing the pool leaves in place, so it is cleared here to
  // keep one test's version out of the next.
  void TearDown() override {
    LoaderTest::TearDown();
    LibWpVersion[0] = '\0';
  }
  std::string Folder() const { return dir_.Path(); }
};

TEST_F(LoadWeaponFolder, LoadsVersionWeaponsAndEveryCatalogue) {
  dir_.Write("wver.$$$", "Ver.7 spring\r\nsecond line\r\n");
  std::vector<WeaponBytes> w(3);
  w[2].name = "third";
  dir_.Write("wepon.dat", Join(w));
  dir_.Write("turbo.cat", TurboRecord("T1") + TurboRecord("T2"));
  for (const char* name : {"mf.cat", "engin.cat", "armer.cat", "comp.cat", "md.cat", "sen.cat", "mover.cat",
                           "esc.cat"}) {
    // An empty catalogue that exists counts as read: its count is 0, its first entry is null and
    // no message appears.
    dir_.Write(name, "");
  }
  EXPECT_EQ(LoadWeapon(Folder().c_str()), 1);
  EXPECT_STREQ(LibWpVersion, "Ver.7 spring");  // CR LF is one line end
  EXPECT_EQ(WpCount, 3);
  EXPECT_STREQ(LibWpTable[2]->Name, "third");
  EXPECT_EQ(LibCatalogs[ckTurbo].Count, 2);
  EXPECT_STREQ(static_cast<TTurboData*>(CatalogEntry(LibCatalogs[ckTurbo].Entry, 1))->Name, "T2");
  for (int k = 0; k < ckTurbo; ++k) {
    EXPECT_EQ(LibCatalogs[k].Count, 0) << k;
    EXPECT_EQ(CatalogEntry(LibCatalogs[k].Entry, 0), nullptr) << k;
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(LoadWeaponFolder, AFinalSlashIsOptional) {
  dir_.Write("wver.$$$", "V1");  // no line end: the whole line
  for (const std::string& folder : {Folder(), Folder() + "/"}) {
    boxes_.Clear();
    // Spoils the text left by the round before; otherwise an old "V1" would pass even if the
    // second load wrote nothing.
    LibWpVersion[0] = 'x';
    EXPECT_EQ(LoadWeapon(folder.c_str()), 1) << folder;
    EXPECT_STREQ(LibWpVersion, "V1") << folder;
    // No weapon data and so no pool: the catalogues cannot be read, and
    // nothing is shown.
    ASSERT_EQ(boxes_.Boxes().size(), 0u) << folder;
  }
}

TEST_F(LoadWeaponFolder, MissingCataloguesAreNamedByTheirPathsAsPartsData) {
  dir_.Write("wver.$$$", "V1\r\n");
  // Even an empty weapon file is enough for the catalogues to be tried, so here, unlike in the
  // test above, their absence is reported, one box for each in the order of kCatalogFiles.
  dir_.Write("wepon.dat", "");
  EXPECT_EQ(LoadWeapon(Folder().c_str()), 1);
  ASSERT_EQ(boxes_.Boxes().size(), 9u);
  for (int k = 0; k < ckCount; ++k) {
    EXPECT_EQ(boxes_.Boxes()[k].text,
              "パーツデータファイル(" + dir_.File(kCatalogFiles[k].file) + ")が読みこめません\r\nファイルが見つかりません。");
  }
}

TEST_F(LoadWeaponFolder, WhatIsNoFileOrFarTooLargeIsRefusedAsAFileThatCannotBeRead) {
  // A FIFO named like the version file or a catalogue (an archive can carry
  // one) is refused at once; so is a version file far larger than its one
  // short line. Each is named with its kind, in a Japanese folder as well.
  const std::string folder = dir_.File(u8"データ");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  // The folder on disk is named in UTF-8 by the u8 literal; this is the same path in the encoding
  // of ordinary literals, as the messages show it.
  const std::string shown = dir_.Path() + "/データ";
  ASSERT_EQ(mkfifo((folder + "/wver.$$$").c_str(), 0600), 0);
  int32_t result = -1;
  // Opening a FIFO for reading normally waits until a writer comes, so a loader that simply opened
  // the file would hang here.
  EXPECT_TRUE(testfiles::EndsWithoutWaiting(folder + "/wver.$$$", [&] { result = LoadWeapon(folder.c_str()); }));
  EXPECT_EQ(result, 0);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "武装データのバージョンファイル(" + shown + "/wver.$$$)が読みこめません\r\n通常のファイルではありません（デバイスや名前付きパイプなど）。");

  // The FIFO has to go first, or writing the next version file would open the pipe instead of
  // making a regular file.
  std::remove((folder + "/wver.$$$").c_str());
  // The first line is valid, so only the size can cause the refusal: 4 bytes of "V1\r\n" and
  // 65,536 of filling make the 65,540 in the message.
  testfiles::WriteBytes(folder + "/wver.$$$", "V1\r\n" + std::string(kWeaponVersionFileMaxBytes, '#'));
  boxes_.Clear();
  EXPECT_EQ(LoadWeapon(folder.c_str()), 0);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "武装データのバージョンファイル(" + shown +
                                        "/wver.$$$)が読みこめません\r\n"
                                        "ファイルの大きさ（65,540バイト）が上限の65,536バイトを超えています。");

  testfiles::WriteBytes(folder + "/wver.$$$", "V1\r\n");
  testfiles::WriteBytes(folder + "/wepon.dat", Join(std::vector<WeaponBytes>(2)));
  for (int k = 0; k < ckCount; ++k) testfiles::WriteBytes(folder + "/" + kCatalogFiles[k].file, "");
  std::remove((folder + "/engin.cat").c_str());
  ASSERT_EQ(mkfifo((folder + "/engin.cat").c_str(), 0600), 0);
  boxes_.Clear();
  EXPECT_TRUE(testfiles::EndsWithoutWaiting(folder + "/engin.cat", [&] { result = LoadWeapon(folder.c_str()); }));
  // A refused catalogue does not stop the load: the weapons stay, the result is 1 and only the
  // engine file is named.
  EXPECT_EQ(result, 1);
  EXPECT_EQ(WpCount, 2);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "パーツデータファイル(" + shown + "/engin.cat)が読みこめません\r\n通常のファイルではありません（デバイスや名前付きパイプなど）。");
}

TEST_F(LoadWeaponFolder, WithoutAVersionFileNothingIsLoaded) {
  dir_.Write("wepon.dat", Join(std::vector<WeaponBytes>(2)));
  // The mark proves that a failed load clears the old version text. The weapon file above is
  // valid, so a count of 0 shows that it was not read.
  LibWpVersion[0] = 'x';
  EXPECT_EQ(LoadWeapon(Folder().c_str()), 0);
  EXPECT_STREQ(LibWpVersion, "");
  EXPECT_EQ(WpCount, 0);
  EXPECT_EQ(RecordPool.State, TMemPool::Empty);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "武装データのバージョンファイル(" + dir_.File("wver.$$$") + ")が読みこめません\r\nファイルが見つかりません。");
  EXPECT_EQ(boxes_.Boxes()[0].caption, "この操作はできません");
}

TEST_F(LoadWeaponFolder, AnEmptyFolderNameMeansTheRootFolder) {
  // The path becomes /wver.$$$ and not a file in the current folder, so the test relies on the
  // root holding no such file.
  EXPECT_EQ(LoadWeapon(""), 0);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "武装データのバージョンファイル(/wver.$$$)が読みこめません\r\nファイルが見つかりません。");
}

// The two files hold one and two weapons, so the count tells which was read. After wepon.dat is
// removed the second load gives 2, not 3, because a load replaces the former table.
TEST_F(LoadWeaponFolder, WeponDatComesBeforeWeaponDat) {
  dir_.Write("wver.$$$", "V1\r\n");
  WeaponBytes a, b;
  a.name = "wepon";
  b.name = "weapon";
  dir_.Write("wepon.dat", Join({a}));
  dir_.Write("weapon.dat", Join({b, b}));
  LoadWeapon(Folder().c_str());
  EXPECT_EQ(WpCount, 1);
  EXPECT_STREQ((*WpNames)[0], "wepon");

  std::remove(dir_.File("wepon.dat").c_str());
  LoadWeapon(Folder().c_str());
  EXPECT_EQ(WpCount, 2);
  EXPECT_STREQ((*WpNames)[0], "weapon");
}

// On a file system that tells upper case from lower, these names differ from the ones LoadWeapon
// looks for, so opening them by exact name would fail.
TEST_F(LoadWeaponFolder, FileNamesFromWindowsCopiesAreFoundInAnyCase) {
  dir_.Write("WVER.$$$", "UPPER\r\n");
  dir_.Write("WEPON.DAT", Join(std::vector<WeaponBytes>(4)));
  dir_.Write("Turbo.Cat", TurboRecord("T1"));
  EXPECT_EQ(LoadWeapon(Folder().c_str()), 1);
  EXPECT_STREQ(LibWpVersion, "UPPER");
  EXPECT_EQ(WpCount, 4);
  EXPECT_EQ(LibCatalogs[ckTurbo].Count, 1);
}

TEST_F(LoadWeaponFolder, ALongVersionLineIsCutOnAWholeCharacter) {
  // 78 ASCII bytes and a two-byte character: only 78 bytes fit whole.
  std::string line = std::string(78, 'v') + "版" + "tail";
  dir_.Write("wver.$$$", line + "\r\n");
  EXPECT_EQ(LoadWeapon(Folder().c_str()), 1);
  EXPECT_EQ(std::string(LibWpVersion), std::string(78, 'v'));
}

TEST_F(LoadWeaponFolder, ReleasingThePoolEmptiesTheLibraryTables) {
  dir_.Write("wver.$$$", "V1\r\n");
  dir_.Write("wepon.dat", Join(std::vector<WeaponBytes>(2)));
  dir_.Write("turbo.cat", TurboRecord("T1"));
  ASSERT_EQ(LoadWeapon(Folder().c_str()), 1);
  // Makes sure there is an entry to lose; without it the null check after the release would prove
  // nothing.
  ASSERT_NE(CatalogEntry(LibCatalogs[ckTurbo].Entry, 0), nullptr);
  // Entries, counts and the weapon table go together, since pointers left in them would outlive
  // the pool's memory. The version text is no part of the pool and stays.
  UnloadWpData();
  EXPECT_EQ(CatalogEntry(LibCatalogs[ckTurbo].Entry, 0), nullptr);
  EXPECT_EQ(LibCatalogs[ckTurbo].Count, 0);
  EXPECT_EQ(LibWpTable[0], nullptr);
  EXPECT_EQ(WpCount, 0);
  EXPECT_STREQ(LibWpVersion, "V1");
}

}  // namespace

namespace {

TEST_F(LoadWeaponFolder, TheSampleFolderLoadsWhole) {
  ASSERT_FALSE(loadertest::SampleDir().empty());
  EXPECT_EQ(LoadWeapon(loadertest::SampleDir().c_str()), 1);
  EXPECT_STREQ(LibWpVersion, "Ver.12 武装データ");
  EXPECT_EQ(WpCount, 23);
  // Record counts by catalogue kind, in the order of the enum; adding or removing a sample part
  // means changing its number here.
  const int32_t counts[ckCount] = {9, 8, 5, 6, 7, 6, 5, 5, 4};
  for (int k = 0; k < ckCount; ++k) EXPECT_EQ(LibCatalogs[k].Count, counts[k]) << k;
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(LoadWeaponFolder, AnEmptyFolderLoadsNothing) {
  EXPECT_EQ(LoadWeapon(Folder().c_str()), 0);
  EXPECT_EQ(WpCount, 0);
  // One box only: loading stops at the version file, so the absent weapon data and catalogues are
  // not reported.
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "武装データのバージョンファイル(" + dir_.File("wver.$$$") + ")が読みこめません\r\nファイルが見つかりません。");
}

}  // namespace

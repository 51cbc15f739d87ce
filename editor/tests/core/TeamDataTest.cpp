#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../SampleFixture.h"
#include "Cp932.h"
#include "FileBounds.h"
#include "TestFiles.h"

namespace {

using TeamData = SampleDataTest;

TEST_F(TeamData, TheSampleDatabaseLoadsWithItsVersionCataloguesAndDescriptions) {
  EXPECT_GT(+gData->WpSelBuf.Total, 0);
  EXPECT_NE(gData->Weapons[0], nullptr);
  EXPECT_STRNE(gData->WpVersion, "");
  for (int k = 0; k < ckCount; ++k) EXPECT_GT(gData->Catalogs[k].Count, 0) << "catalogue " << k;
  ASSERT_NE(gData->TriggerTable, nullptr);
  EXPECT_GT(gData->TriggerTable->Count[0], 0);
  EXPECT_EQ(std::string(gData->WpDir), SampleDir());
  const auto* frame = static_cast<const TFrameData*>(gData->Catalogs[ckFrame].Entry[0]);
  ASSERT_NE(frame->Doc, nullptr);
  EXPECT_STRNE(frame->Doc, "");
}

// "weapon.dat" stands in only for a "wepon.dat" that is not there: a
// "wepon.dat" the loader refuses (a record whose mount kanji is none of the
// four) is the outcome, and leaves no weapon data behind.
TEST_F(TeamData, WeponDatComesBeforeWeaponDatAndAMissingFileLoadsNothing) {
  enum TFile { fNone, fGood, fRefused };
  // The good files differ in length: wepon.dat 5 records, weapon.dat 3.
  auto write = [](const std::string& path, TFile file, size_t records) {
    std::filesystem::remove(path);
    if (file == fNone) return;
    // A refused file's third record is the one refused.
    testfiles::WriteBytes(path, SampleWeaponData(records, file == fRefused ? 2 : std::string::npos));
  };
  const struct {
    const char* name;
    TFile wepon;
    TFile weapon;
    TWeaponFiles files;
    TWeaponLoad result;
    int32_t weapons;
    const char* refusedName;  // the file the format message names, or null for no message
  } cases[] = {
      {"neither", fNone, fNone, wfEither, wlMissing, 0, nullptr},
      {"weapon.dat alone", fNone, fGood, wfEither, wlLoaded, 3, nullptr},
      {"both: wepon.dat", fGood, fGood, wfEither, wlLoaded, 5, nullptr},
      {"a refused wepon.dat beside a good weapon.dat", fRefused, fGood, wfEither, wlRefused, 0, "wepon.dat"},
      {"a refused weapon.dat alone", fNone, fRefused, wfEither, wlRefused, 0, "weapon.dat"},
      {"wepon.dat alone asked for: weapon.dat is not tried", fNone, fGood, wfWeponOnly, wlMissing, 0, nullptr},
  };
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write(folder + "wepon.dat", c.wepon, 5);
    write(folder + "weapon.dat", c.weapon, 3);
    UnloadWeaponData();
    boxes.Clear();

    EXPECT_EQ(LoadWeaponTable(folder, c.files), c.result);

    EXPECT_EQ(+gData->WpSelBuf.Total, c.weapons);
    // The records read before the refused one are not left in the table.
    for (int32_t i = c.weapons; i < kMaxWeapons; ++i) ASSERT_EQ(gData->Weapons[i], nullptr) << "weapon " << i;
    if (c.refusedName == nullptr) {
      EXPECT_TRUE(boxes.Boxes().empty());
    } else {
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].text, "武装データファイル(" + folder + c.refusedName + ")の形式が不正です");
    }
  }
}

TEST_F(TeamData, TheVersionLineIsCutOnAWholeCharacterAtItsField) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  EXPECT_EQ(ReadWeaponVersion(folder), "");
  std::string line(78, 'v');
  line += "版版\r\nsecond\r\n";  // the first 版 would end at byte 80
  std::ofstream(folder + "wver.$$$", std::ios::binary) << line;
  EXPECT_EQ(ReadWeaponVersion(folder), std::string(78, 'v'));
  std::ofstream(folder + "wver.$$$", std::ios::binary) << "Ver.12\r\n";
  EXPECT_EQ(ReadWeaponVersion(folder), "Ver.12");
}

// The editor reads the version file by the rule vela_ak reads it by: a file
// far larger than its one line is refused unread, as a missing one.
TEST_F(TeamData, TheVersionFileIsReadWithinTheBoundVelaAkKeeps) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  for (const auto& c : testfiles::AroundBound(kWeaponVersionFileMaxBytes)) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(testfiles::WriteSized(folder + "wver.$$$", "Ver.12\r\n", c.size, '#'));
    EXPECT_EQ(ReadWeaponVersion(folder), c.read ? "Ver.12" : "");
  }
}

TEST_F(TeamData, AFifoInTheDatabaseFolderIsRefusedAndTheLoadGoesOn) {
  // A FIFO named like a catalogue kept the window from ever being drawn.
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  for (const auto& entry : std::filesystem::directory_iterator(SampleDir())) {
    if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), folder + entry.path().filename().string());
  }
  for (const char* name : {"engin.cat", "wver.$$$"}) {
    std::filesystem::remove(folder + name);
    ASSERT_EQ(mkfifo((folder + name).c_str(), 0600), 0);
  }
  SetPathField(gData->Teams[0].WpDir, folder);
  UnloadWeaponData();
  boxes.Clear();
  ASSERT_EQ(LoadWeaponTable(folder), 0);
  const std::vector<std::string> fifos = {folder + "engin.cat", folder + "wver.$$$"};
  EXPECT_TRUE(testfiles::EndsWithoutWaiting(fifos, [] { LoadTeamFiles(0); }));
  EXPECT_STREQ(gData->WpVersion, "");
  EXPECT_EQ(gData->Catalogs[ckEngine].Count, 0);
  EXPECT_GT(gData->Catalogs[ckFrame].Count, 0);
  EXPECT_GT(gData->Catalogs[ckTurbo].Count, 0);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "パーツデータファイル(" + folder +
                                       "engin.cat)が読みこめません\r\n"
                                       "通常のファイルではありません（デバイスや名前付きパイプなど）。");
}

TEST_F(TeamData, UnloadingClearsEveryPointerIntoTheFreedData) {
  UnloadWeaponData();
  for (int i = 0; i < kMaxWeapons; ++i) ASSERT_EQ(gData->Weapons[i], nullptr);
  for (int k = 0; k < ckCount; ++k) {
    EXPECT_EQ(gData->Catalogs[k].Count, 0);
    EXPECT_EQ(gData->Catalogs[k].Entry[0], nullptr);
  }
  EXPECT_EQ(+gData->WpSelBuf.Total, 0);
  ASSERT_EQ(LoadWeaponTable(TeamDataDir(0)), 0);  // and loads again
  LoadTeamFiles(0);
}

}  // namespace

// A team number that names no record (a hand-edited setting, a list without
// a choice) stands for the built-in team; the others stand for themselves.
TEST(TeamNumbers, ANumberThatNamesNoRecordIsTheBuiltInTeam) {
  const struct {
    int32_t number;
    bool names;
    int32_t team;
  } cases[] = {{-1, false, 0}, {0, true, 0}, {1, true, 1}, {kTeamCount - 1, true, kTeamCount - 1},
               {kTeamCount, false, 0}, {INT32_MIN, false, 0}, {INT32_MAX, false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsTeamNumber(c.number), c.names) << c.number;
    EXPECT_EQ(KnownTeam(c.number), c.team) << c.number;
  }
}

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../SampleFixture.h"
#include "Cp932.h"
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

TEST_F(TeamData, WeponDatComesBeforeWeaponDatAndAMissingFileLoadsNothing) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  EXPECT_EQ(LoadWeaponTable(folder), 1);
  // weapon.dat alone is taken; with wepon.dat beside it, wepon.dat is.
  auto copy = [&](const std::string& from, const std::string& to, size_t records) {
    std::ifstream in(SampleDir() + "/" + from, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(folder + to, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(records * 180));
  };
  copy("wepon.dat", "weapon.dat", 3);
  UnloadWeaponData();
  EXPECT_EQ(LoadWeaponTable(folder), 0);
  EXPECT_EQ(+gData->WpSelBuf.Total, 3);
  copy("wepon.dat", "wepon.dat", 5);
  UnloadWeaponData();
  EXPECT_EQ(LoadWeaponTable(folder), 0);
  EXPECT_EQ(+gData->WpSelBuf.Total, 5);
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
  EXPECT_TRUE(testfiles::EndsWithoutWaiting(fifos, [] { LoadTeamCatalogues(0); }));
  EXPECT_STREQ(gData->WpVersion, "");
  EXPECT_EQ(gData->Catalogs[ckEngine].Count, 0);
  EXPECT_GT(gData->Catalogs[ckFrame].Count, 0);
  EXPECT_GT(gData->Catalogs[ckTurbo].Count, 0);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "パーツデータファイル(" + folder + "engin.cat)が読みこめません");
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
  LoadTeamCatalogues(0);
}

}  // namespace

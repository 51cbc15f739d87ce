#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CoreFixture.h"
#include "FileBounds.h"
#include "FirstRun.h"
#include "QtTestHarness.h"
#include "RegistryKeys.h"
#include "TRegIniFile.h"
#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class FirstRun : public CoreTest {
 protected:
  // The start's order: the sample, then the settings.
  void Start() {
    std::string error;
    ASSERT_TRUE(ProvideSampleDatabase(error)) << error;
    gData->LoadSettings();
  }

  static void StoreFolder(const char* section, const char* team, const std::string& folder) {
    TRegIniFile(kDataKey).WritePath(section, team, folder);
  }

  void TearDown() override {
    TRegIniFile::LeaveFileAlone(false);
    CoreTest::TearDown();
  }

  TempRegistry registry;
  QTemporaryDir home;
  ScopedEnv data{"XDG_DATA_HOME", home.path().toUtf8().constData()};
  const fs::path copy = home.path().toStdString() + "/dorv/sample";
};

TEST_F(FirstRun, TheBundledSampleIsCopiedOnceAndBecomesTeamZerosData) {
  ASSERT_TRUE(fs::exists(fs::path(BundledSampleDir()) / "wepon.dat")) << BundledSampleDir();
  Start();
  EXPECT_EQ(UserSampleDir(), copy.string());
  EXPECT_EQ(std::string(gData->Teams[0].WpDir), copy.string());
  EXPECT_EQ(std::string(gData->Teams[0].AkDir), copy.string() + "/designs");
  EXPECT_EQ(std::string(gData->WpDir), copy.string());
  EXPECT_EQ(std::string(gData->AkDir), copy.string() + "/designs");
  EXPECT_EQ(ReadAll(copy / "wepon.dat"), ReadAll(fs::path(BundledSampleDir()) / "wepon.dat"));
  EXPECT_TRUE(fs::exists(copy / "designs" / "ok.dat"));

  // A second first run (say the settings were lost) overwrites nothing the
  // user changed, and brings back what was deleted.
  std::ofstream(copy / "designs" / "ok.dat", std::ios::binary) << "mine";
  fs::remove(copy / "mf.cat");
  StoreFolder("Weapon", "0000", "");
  Start();
  EXPECT_EQ(ReadAll(copy / "designs" / "ok.dat"), "mine");
  EXPECT_TRUE(fs::exists(copy / "mf.cat"));
}

// A team named after the first run starts on the sample, not on the folder
// browser: the teams took team 0's folders once the copy was in place, and
// the settings keep them so.
TEST_F(FirstRun, EveryTeamWithoutFoldersOfItsOwnStartsOnTheSample) {
  StoreFolder("Weapon", "0007", "/data/team7");
  Start();
  gData->SaveSettings();
  gData->LoadSettings();
  for (int32_t team = 1; team < kTeamCount; ++team) {
    SCOPED_TRACE(team);
    EXPECT_EQ(std::string(gData->Teams[team].WpDir), team == 7 ? "/data/team7" : copy.string());
    EXPECT_EQ(std::string(gData->Teams[team].AkDir), copy.string() + "/designs");
  }
}

TEST_F(FirstRun, AConfiguredTeamKeepsItsFolders) {
  StoreFolder("Weapon", "0000", "/data/game");
  Start();
  EXPECT_STREQ(gData->Teams[0].WpDir, "/data/game");
  EXPECT_FALSE(fs::exists(copy));

  // A design folder of its own stays when only the data folder was empty.
  StoreFolder("Weapon", "0000", "");
  StoreFolder("AK", "0000", "/home/me/designs");
  Start();
  EXPECT_EQ(std::string(gData->Teams[0].WpDir), copy.string());
  EXPECT_STREQ(gData->Teams[0].AkDir, "/home/me/designs");
  EXPECT_STREQ(gData->AkDir, "/home/me/designs");
}

TEST_F(FirstRun, ACopyThatCannotBeMadeIsReportedAndChangesNoSetting) {
  // A plain file where the data folder should be (tests run as root, where
  // permissions stop nothing).
  fs::create_directories(copy.parent_path());
  std::ofstream(copy) << "not a folder";
  std::string error;
  EXPECT_FALSE(ProvideSampleDatabase(error));
  EXPECT_FALSE(error.empty());
  gData->LoadSettings();
  EXPECT_STREQ(gData->Teams[0].WpDir, "");
  EXPECT_STREQ(gData->AkDir, "");
}

// A data folder whose name the settings cannot hold (bytes that are no
// text) is reported, not taken as stored.
TEST_F(FirstRun, ACopyWhoseFolderTheSettingsCannotHoldIsReported) {
  const std::string odd = home.path().toStdString() + "/\xff\xfe";
  fs::create_directories(odd);
  const ScopedEnv oddData{"XDG_DATA_HOME", odd.c_str()};
  std::string error;
  EXPECT_FALSE(ProvideSampleDatabase(error));
  EXPECT_FALSE(error.empty());
  gData->LoadSettings();
  EXPECT_STREQ(gData->Teams[0].WpDir, "");
}

// A settings file far larger than settings can be is left alone for the
// whole run: one warning at the start says why, that it is neither read nor
// written and that the defaults follow (the data folder asked for next, not
// the sample, which could not be stored); nothing more is said, and nothing
// written, at the exit, even when the file was mended meanwhile.
TEST_F(FirstRun, ASettingsFileLargerThanSettingsCanBeIsToldAtTheStartAndLeftAlone) {
  const std::string path = registry.Path();
  const std::string stored = "[Software]\nTessarine\\Weapon\\0000=/data/game\n;";
  ASSERT_TRUE(testfiles::WriteSized(path, stored, kSettingsFileMaxBytes + 1, 'x', "\n"));
  PrepareSettings();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text,
            "設定ファイル(" + path +
                ")は設定のファイルとして使えません。\r\n"
                "ファイルの大きさ（4,194,305バイト）が上限の4,194,304バイトを超えています。\r\n"
                "このファイルは読みこまず、書きかえもしません。今回は既定の設定で起動します。"
                "武装データのフォルダは、このあとあらためて指定してください。");
  EXPECT_EQ(boxes.Boxes()[0].caption, "ＤＯＲＶ警告メッセージ");
  EXPECT_FALSE(fs::exists(copy));
  gData->LoadSettings();
  EXPECT_STREQ(gData->Teams[0].WpDir, "");
  EXPECT_EQ(gData->CrInitial, 2000);

  // The player mends the file while the editor runs.
  const std::string mended = stored + "\n";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << mended;
  gData->CrInitial = 5000;
  EXPECT_FALSE(gData->SaveSettings());
  EXPECT_FALSE(gData->WriteWpFileList(0));
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(ReadAll(path), mended);
}

TEST_F(FirstRun, ASettingsFileThatCanBeReadIsUsedAndTheSampleProvided) {
  for (const bool exists : {false, true}) {
    SCOPED_TRACE(exists ? "a settings file" : "none yet");
    if (exists) std::ofstream(registry.Path()) << "[Software]\nMossgate\\BrannockIntegrated\\Cr\\Initial=3000\n";
    PrepareSettings();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(TRegIniFile::FileLeftAlone());
    gData->LoadSettings();
    EXPECT_EQ(std::string(gData->Teams[0].WpDir), copy.string());
    EXPECT_EQ(gData->CrInitial, exists ? 3000 : 2000);
  }
}

}  // namespace

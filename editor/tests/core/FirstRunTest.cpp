#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CoreFixture.h"
#include "FirstRun.h"
#include "QtTestHarness.h"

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
  QTemporaryDir home;
  ScopedEnv data{"XDG_DATA_HOME", home.path().toUtf8().constData()};
  const fs::path copy = home.path().toStdString() + "/dorv/sample";
};

TEST_F(FirstRun, TheBundledSampleIsCopiedOnceAndBecomesTeamZerosData) {
  ASSERT_TRUE(fs::exists(fs::path(BundledSampleDir()) / "wepon.dat")) << BundledSampleDir();
  std::string error;
  ASSERT_TRUE(ProvideSampleDatabase(error)) << error;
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
  std::memset(gData->Teams[0].WpDir, 0, kPathSize);
  ASSERT_TRUE(ProvideSampleDatabase(error)) << error;
  EXPECT_EQ(ReadAll(copy / "designs" / "ok.dat"), "mine");
  EXPECT_TRUE(fs::exists(copy / "mf.cat"));
}

TEST_F(FirstRun, AConfiguredTeamKeepsItsFolders) {
  std::strcpy(gData->Teams[0].WpDir, "/data/game");
  std::string error;
  ASSERT_TRUE(ProvideSampleDatabase(error));
  EXPECT_STREQ(gData->Teams[0].WpDir, "/data/game");
  EXPECT_FALSE(fs::exists(copy));

  // A design folder of its own stays when only the data folder was empty.
  std::memset(gData->Teams[0].WpDir, 0, kPathSize);
  std::strcpy(gData->Teams[0].AkDir, "/home/me/designs");
  std::strcpy(gData->AkDir, "/home/me/designs");
  ASSERT_TRUE(ProvideSampleDatabase(error));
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
  EXPECT_STREQ(gData->Teams[0].WpDir, "");
  EXPECT_STREQ(gData->AkDir, "");
}

}  // namespace

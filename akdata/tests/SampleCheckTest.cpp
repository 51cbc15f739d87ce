// The sample designs: their folder and the design check on each, as the
// editor runs it after loading a team's data. The rules of the part dialogs
// and the repair charged on opening are the editor's, and are checked on the
// same designs by the editor's core tests.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "AkText.h"
#include "LibWeapon.h"
#include "LoaderFixture.h"
#include "VelaAk.h"

namespace {

std::string DesignFolder() { return loadertest::SampleDir() + "/designs"; }

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The last line of a report (without its line end, blank lines skipped).
std::string LastLine(const std::string& report) {
  std::string r = report;
  while (EndsWith(r, "\r\n")) r.resize(r.size() - 2);
  const size_t at = r.rfind("\r\n");
  return at == std::string::npos ? r : r.substr(at + 2);
}

class SampleCheck : public loadertest::LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    ASSERT_FALSE(loadertest::SampleDir().empty());
    ASSERT_EQ(LoadWeapon(loadertest::SampleDir().c_str()), 1);
  }

  void Load(const std::string& file) {
    ASSERT_EQ(LoadAkData(&ak_, (DesignFolder() + "/" + file).c_str()), 0) << file;
  }
  // Loads a sample design and checks it against vela_ak's own tables.
  int32_t Check(const std::string& file, std::string& report) {
    Load(file);
    std::vector<char> buf(kCheckReportSize, '\0');
    const int32_t result = CheckAkData(&ak_, buf.data());
    report = buf.data();
    return result;
  }

  TAkData ak_{};
};

const char* const kDesigns[] = {"badframe.dat", "damaged.dat", "missing.dat", "newweapon.dat",
                                "ok.dat",       "oldver.dat",  "value.dat"};

// A design chooser opened on the folder lists designs and nothing else, and
// every design reads.
TEST(SampleDesignFolder, HoldsTheDesignsAndNothingElse) {
  ASSERT_FALSE(loadertest::SampleDir().empty());
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(DesignFolder())) {
    files.push_back(entry.path().filename().string());
    TAkData ak;
    EXPECT_EQ(LoadAkData(&ak, entry.path().c_str()), 0) << entry.path();
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, std::vector<std::string>(std::begin(kDesigns), std::end(kDesigns)));
  // The game's data beside it holds no design.
  for (const auto& entry : std::filesystem::directory_iterator(loadertest::SampleDir())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(entry.is_directory() || name == "wepon.dat" || name == "partsdoc.dat" ||
                entry.path().extension() != ".dat")
        << name;
  }
}

// Every sample design has bought the frame and the engine that the rules of
// the part dialogs measure the other parts by, whatever else it lacks.
TEST_F(SampleCheck, EveryDesignHasBoughtItsFrameAndEngine) {
  for (const char* file : kDesigns) {
    Load(file);
    SCOPED_TRACE(file);
    CheckMustItem(&ak_);
    EXPECT_EQ(ak_.MustFlags[miFrame], 1);
    EXPECT_EQ(ak_.MustFlags[miEngine], 1);
  }
}

// The check result of every sample design; the table is printed for the
// record.
TEST_F(SampleCheck, EachDesignGivesItsResult) {
  const struct {
    const char* file;
    int32_t result;
    const char* lastLine;  // the report's last line
  } cases[] = {
      {"badframe.dat", 1, "  データ　：      6  1/ 1/ 1/ 1 67/67, 4/ 4  57/57, 5/ 5"},
      {"damaged.dat", 0, "武装　　　　　　　：スモーク発射機                 ＯＫ"},
      {"missing.dat", 3, "アーマナイト（ＡＫ）名が設定されていない機体は試合に参加することはできません。"},
      {"newweapon.dat", 1, "＊＊＊ カタログにない武装です ＊＊＊"},
      {"ok.dat", 0, "武装　　　　　　　：グレネード                     ＯＫ"},
      {"oldver.dat", 1, "  データ　：Ver.11 武装データ"},
      {"value.dat", 0, "武装　　　　　　　：投擲ナイフ                     ＯＫ"},
  };
  std::string table = "design          result  last line of the report\n";
  for (const auto& c : cases) {
    std::string report;
    const int32_t result = Check(c.file, report);
    EXPECT_EQ(result, c.result) << c.file << "\n" << report;
    EXPECT_EQ(LastLine(report), c.lastLine) << c.file << "\n" << report;
    char row[64];
    std::snprintf(row, sizeof row, "%-15s %6d  ", c.file, result);
    table += row + LastLine(report) + "\n";
  }
  std::printf("%s", table.c_str());
}

TEST_F(SampleCheck, TheCompleteDesignPasses) {
  std::string report;
  EXPECT_EQ(Check("ok.dat", report), 0) << report;
  // Every line agrees: the mandatory items, the version, nine parts and
  // four weapons.
  size_t agreeing = 0;
  for (size_t at = 0; (at = report.find(" ＯＫ\r\n", at)) != std::string::npos; ++at) ++agreeing;
  EXPECT_EQ(agreeing, 15u) << report;
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 15) << report;

  int32_t flags[7] = {9, 9, 9, 9, 9, 9, 9};
  CheckAkWeight(&ak_, LibCatalogs[ckFrame].Entry, LibWpTable, flags);
  for (int32_t f : flags) EXPECT_EQ(f, 0);
}

TEST_F(SampleCheck, MissingItemsAreCounted) {
  std::string report;
  EXPECT_EQ(Check("missing.dat", report), 3);
  EXPECT_EQ(report,
            "必須項目チェック　：                              \r\n"
            "＊＊＊ 必須項目の設定が不充分です ＊＊＊\r\n"
            "パイロット名が設定されていない機体は試合に参加することはできません。\r\n"
            "基本行動計画の合計値が１００以外になっています。不正な機体での試合参加はできません。\r\n"
            "アーマナイト（ＡＫ）名が設定されていない機体は試合に参加することはできません。\r\n");
}

TEST_F(SampleCheck, AnEarlierWeaponDataVersionIsNamed) {
  std::string report;
  EXPECT_EQ(Check("oldver.dat", report), 1);
  EXPECT_TRUE(EndsWith(report, "\r\n＊＊＊ 武装データのバージョンが一致しません ＊＊＊\r\n"
                               "  カタログ：Ver.12 武装データ\r\n"
                               "  データ　：Ver.11 武装データ\r\n"))
      << report;
}

TEST_F(SampleCheck, AFrameOfAnotherWeightFailsTheCheckAndIsFlagged) {
  std::string report;
  EXPECT_EQ(Check("badframe.dat", report), 1);
  EXPECT_NE(report.find("ムーバルフレーム　：ＲＶＬ−２０"), std::string::npos) << report;
  EXPECT_NE(report.find("  カタログ：  1100  130   16"), std::string::npos) << report;
  EXPECT_NE(report.find("  データ　：  1100  170   16"), std::string::npos) << report;
  EXPECT_TRUE(EndsWith(report, "\r\n\r\n")) << report;

  int32_t flags[7] = {};
  CheckAkWeight(&ak_, LibCatalogs[ckFrame].Entry, LibWpTable, flags);
  EXPECT_EQ(flags[0], 1);
}

// Its frame has lost durability, which the check does not look at (the
// editor charges the repair when it opens the design).
TEST_F(SampleCheck, TheDamagedDesignPassesTheCheck) {
  std::string report;
  EXPECT_EQ(Check("damaged.dat", report), 0) << report;
  EXPECT_EQ(ak_.FramePrice, 1800);
  EXPECT_NE(std::memcmp(ak_.FrameDurability, ak_.FrameMaxDurability, sizeof ak_.FrameDurability), 0);
}

// Its stored value is not the price of its parts: the editor warns on opening
// and stores the price on saving.
TEST_F(SampleCheck, TheValueOfOneDesignIsNotItsPrice) {
  std::string report;
  EXPECT_EQ(Check("value.dat", report), 0) << report;
  EXPECT_EQ(ak_.Value, 4000);
  EXPECT_EQ(CalkAkPrice(&ak_), 3915);
  for (const char* file : kDesigns) {
    if (std::string(file) == "value.dat") continue;
    Load(file);
    EXPECT_EQ(ak_.Value, CalkAkPrice(&ak_)) << file;
  }
}

// A weapon of a later weapon data: the check names it as not in the
// catalogue, and the weight check passes over it.
TEST_F(SampleCheck, AWeaponNumberBeyondTheWeaponDataIsNotInTheCatalogue) {
  std::string report;
  EXPECT_EQ(Check("newweapon.dat", report), 1);
  EXPECT_GT(+ak_.WeaponSlots[1].No, WpCount);
  EXPECT_TRUE(EndsWith(report, "武装　　　　　　　：試作レールガン" + std::string(16, ' ') + "\r\n"
                               "＊＊＊ カタログにない武装です ＊＊＊\r\n\r\n"))
      << report;
  int32_t flags[7] = {9, 9, 9, 9, 9, 9, 9};
  CheckAkWeight(&ak_, LibCatalogs[ckFrame].Entry, LibWpTable, flags);
  for (int32_t f : flags) EXPECT_EQ(f, 0);
}

}  // namespace

// The design check on the sample database and its designs, as the editor
// runs it after loading a team's data.
#include <algorithm>
#include <string>
#include <vector>

#include "LibWeapon.h"
#include "VelaAk.h"
#include "tests/LoaderFixture.h"

namespace {

class SampleCheck : public loadertest::LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    ASSERT_FALSE(loadertest::SampleDir().empty());
    ASSERT_EQ(LoadWeapon(loadertest::SampleDir().c_str()), 1);
  }

  // Loads a sample design and checks it against vela_ak's own tables.
  int32_t Check(const char* file, std::string& report) {
    const std::string path = loadertest::SampleDir() + "/" + file;
    EXPECT_EQ(LoadAkData(&ak_, path.c_str()), 0) << file;
    std::vector<char> buf(kCheckReportSize, '\0');
    const int32_t result = CheckAkData(&ak_, buf.data());
    report = buf.data();
    return result;
  }

  TAkData ak_{};
};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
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
  EXPECT_TRUE(EndsWith(report, "武装　　　　　　　：グレネード                     ＯＫ\r\n")) << report;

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
  EXPECT_NE(report.find("ムーバルフレーム　：ＲＶＬ−３０"), std::string::npos) << report;
  EXPECT_NE(report.find("＊＊＊ パラメータがカタログと異なります ＊＊＊"), std::string::npos) << report;
  EXPECT_TRUE(EndsWith(report, "\r\n\r\n")) << report;

  int32_t flags[7] = {};
  CheckAkWeight(&ak_, LibCatalogs[ckFrame].Entry, LibWpTable, flags);
  EXPECT_EQ(flags[0], 1);
}

}  // namespace

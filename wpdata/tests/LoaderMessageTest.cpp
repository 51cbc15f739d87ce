// vela_wp shows the parts-data loader's failures from its own string table,
// with the same texts as vela_ak.
#include <gtest/gtest.h>

#include <string>

#include "LoaderFixture.h"

namespace {

using loadertest::LoaderTest;
using loadertest::WeaponBytes;

class WpLoaderMessages : public LoaderTest {
 protected:
  TWpTable weapons_ = {};
};

TEST_F(WpLoaderMessages, EachFailureShowsItsTextUnderTheLibrarysCaption) {
  WeaponBytes legless;
  legless.mount = "足";
  std::string badMount = dir_.Write("bad.dat", legless.Bytes());
  std::string missing = dir_.File("none.dat");
  std::string empty = dir_.Write("empty.dat", "");

  EXPECT_EQ(LoadWpData(missing.c_str(), weapons_), 1);
  EXPECT_EQ(LoadWpData(badMount.c_str(), weapons_), 1);
  RecordPoolRequest = 100;  // no room for the name table
  EXPECT_EQ(LoadWpData(empty.c_str(), weapons_), 1);

  const std::string expected[] = {
      "武装データファイル(" + missing + ")が読みこめません\r\nファイルが見つかりません。",
      "武装データファイル(" + badMount + ")の形式が不正です",
      "メモリが不足しています。武装データの読みこみが失敗しました",
  };
  ASSERT_EQ(boxes_.Boxes().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(boxes_.Boxes()[i].text, expected[i]) << i;
    EXPECT_EQ(boxes_.Boxes()[i].caption, "この操作はできません") << i;
  }
}

}  // namespace

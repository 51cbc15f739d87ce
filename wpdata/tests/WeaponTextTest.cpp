// The weapon detail text byte for byte, and the weapon list and detail files
// of the shop's current list.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "FileUtil.h"
#include "StandardWeapons.h"

namespace {

using namespace wptest;

// Returns the detail text of one weapon and checks how it was written. The buffer is filled with
// 0x7F first, so any byte after the terminator that no longer holds 0x7F shows a write past the
// text. If no terminator is found, strnlen stops at the buffer size, the loop does not run, and
// the whole buffer is returned.
std::string Detail(int32_t index) {
  char text[2049];
  std::memset(text, 0x7F, sizeof text);
  EXPECT_EQ(LoadWpDetail(index, text), 0);
  size_t length = strnlen(text, sizeof text);
  for (size_t i = length + 1; i < sizeof text; ++i) {
    if (text[i] != 0x7F) {
      ADD_FAILURE() << "byte " << i << " written past the text";
      break;
    }
  }
  return std::string(text, length);
}

// Binary mode keeps each \r\n as it is on disk. A file that cannot be opened also reads as "", so
// a test for an empty file has to check its existence separately.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Spaces(size_t n) { return std::string(n, ' '); }

// The leading \r\n does two jobs: after a finished line it makes a blank line, and after a
// shield's defence line, which has no line end of its own, it ends that line.
const std::string kRangeHeading = "\r\n射程距離:   1   2   3   4   5   6   7   8   9\r\n";

class WeaponTextTest : public StandardWeaponsTest {};

// Padding counts bytes, two for each full-width character: the 10-byte name plus 30 spaces fills
// 40, the 8-byte mount text plus 4 fills 12, and the 2-byte attribute plus 23 fills 25.
TEST_F(WeaponTextTest, TheDetailOfAWeaponThatIsNoShield) {
  const std::string expected =
      "  No. 001\r\n"
      "  武器名:ハンドガン" + Spaces(30) + "値段:  300      重量:   10\r\n"
      "装備個所:片手専用" + Spaces(4) + "武器属性        :射" + Spaces(23) + "破壊力:    1\r\n"
      "  総弾数:  12        通常攻撃可能回数:   2       オート射撃時使用弾数:    4\r\n"
      "  被弾率:   5%       敵攻撃能力低下率:   0%      敵センサー能力低下率: 1/ 0\r\n"
      "  装甲値:   2        敵移動能力低下  :   0       敵ｺﾝﾋﾟｭｰﾀｰ能力低下率: 1/ 0\r\n"
      "  誘爆率:   3%       敵回避能力低下率:   0%      対ビームコーティング:   無\r\n" +
      kRangeHeading +
      "  命中率:  80  80  80  80  80  80  80  80  80\r\n"
      "    威力:   4   4   4   4   4   4   4   4   4\r\n"
      "コメント:護身用の拳銃";
  EXPECT_EQ(Detail(kHandgun), expected);
}

// The record's hit-taken value of 30 appears twice: halved to 15 as 被弾率, and whole as 防御率 on a
// line that other weapons lack.
TEST_F(WeaponTextTest, TheDetailOfAShieldHalvesTheHitTakenAndShowsTheDefence) {
  const std::string expected =
      "  No. 007\r\n"
      "  武器名:大盾" + Spaces(36) + "値段:  900      重量:   60\r\n"
      "装備個所:腕" + Spaces(10) + "武器属性        :盾白" + Spaces(21) + "破壊力:    0\r\n"
      "  総弾数:   0        通常攻撃可能回数:   1       オート射撃時使用弾数:    1\r\n"
      "  被弾率:  15%       敵攻撃能力低下率:   0%      敵センサー能力低下率: 1/ 0\r\n"
      "  装甲値:  20        敵移動能力低下  :   0       敵ｺﾝﾋﾟｭｰﾀｰ能力低下率: 1/ 0\r\n"
      "  誘爆率:   0%       敵回避能力低下率:   0%      対ビームコーティング:   有\r\n"
      "  防御率:  30%" +
      kRangeHeading +
      "  命中率:   0   0   0   0   0   0   0   0   0\r\n"
      "    威力:   0   0   0   0   0   0   0   0   0\r\n"
      "コメント:重い盾";
  EXPECT_EQ(Detail(kShield), expected);
}

TEST_F(WeaponTextTest, ShownValuesOfTheOtherWeaponKinds) {
  struct Case {
    int32_t index;
    const char* piece;
  } cases[] = {
      {kMissile, "  誘爆率:  40%"},                     // 8 shots × 5
      {kSaber, "装備個所:両／片手    武器属性"},       // mount code 1
      {kBazooka, "装備個所:両手専用    武器属性"},     // mount code 2
      {kCannon, "装備個所:肩          武器属性"},
      {kJunk, "装備個所:無          武器属性"},       // cannot be mounted
      {kSmoke, "対ビームコーティング:     \r\n"},     // a coating value other than 0 or 1 is none
      {kSmoke, "  武器名:ｽﾓｸ弾"},
      {kLetters, "武器属性        :                         破壊力"},  // no attributes
  };
  for (const Case& c : cases) EXPECT_NE(Detail(c.index).find(c.piece), std::string::npos) << c.piece;
  // The record holds 25, and the half is cut to 12, not rounded up.
  EXPECT_NE(Detail(kHandShield).find("  被弾率:  12%"), std::string::npos);  // a shield in the hand
}

TEST_F(WeaponTextTest, AnIndexThatNamesNoLoadedWeaponGivesAnEmptyText) {
  // Index 14 is the first one past the loaded set. Detail also expects a return value of 0 here,
  // so a bad index is not reported as an error.
  for (int32_t index : {-1, int{kWeaponCount}, 799, 800, 1 << 30}) EXPECT_EQ(Detail(index), "") << index;
  EXPECT_EQ(LoadWpDetail(0, nullptr), 0);
}

// Longest fields: a 30-byte name and a 60-byte comment keep no terminator in
// the record.
TEST(WeaponTextFields, FullWidthFieldsAreWrittenWhole) {
  loadertest::ScratchDir dir;
  WeaponSpec w = Specs()[kHandgun];
  w.name = "三十バイトの名前を持つ試作武器";  // 30 bytes
  w.comment = std::string(60, 'c');
  w.attrib = "射射射射射射射射射";               // 18 bytes
  ASSERT_EQ(w.name.size(), 30u);
  TWpTable table{};
  ASSERT_EQ(LoadWpData(dir.Write("w.dat", RecordBytes(w)).c_str(), table), 0);
  std::string detail = Detail(0);
  EXPECT_NE(detail.find("  武器名:" + w.name + Spaces(10) + "値段:"), std::string::npos);
  EXPECT_NE(detail.find(":" + w.attrib + Spaces(7) + "破壊力:"), std::string::npos);
  // 69 is the 9 bytes of the label (four full-width characters and a colon) plus the 60 of the
  // comment, so the text must end right after the comment.
  EXPECT_EQ(detail.substr(detail.size() - 69), "コメント:" + w.comment);

  TWpSelectSettings settings{};
  TWpSelectBuffer buffer{};
  InitWeaponBuffer(table, &buffer, &settings);
  std::string list = dir.File("list.txt");
  EXPECT_EQ(SaveWeaponList(list.c_str(), &buffer), 0);
  EXPECT_EQ(ReadFile(list), w.name + "\r\n");
  // This test runs without the fixture, so it must do its own cleanup: settings is a local, and
  // the global reference must not outlive it.
  WpSettingsRef = nullptr;
  UnloadWpData();
}

TEST_F(WeaponTextTest, TheListAndDetailFilesOfAFilteredSelection) {
  SelectWpData(wfShoulder, &buf_);
  const std::string list = dir_.File("list.txt");
  EXPECT_EQ(SaveWeaponList(list.c_str(), &buf_), 0);
  // The filtered list keeps ascending price order: 450, 4000, 5000.
  EXPECT_EQ(ReadFile(list), "ｽﾓｸ弾\r\n肩キャノン\r\nガトリング砲\r\n");

  const std::string details = dir_.File("detail.txt");
  EXPECT_EQ(SaveWeaponDetail(details.c_str(), &buf_), 0);
  const std::string rule(80, '-');
  std::string expected;
  // The detail text ends without a line end, so the file adds one before the closing rule, then a
  // blank line after it.
  for (int w : {kSmoke, kCannon, kGatling}) expected += rule + "\r\n" + Detail(w) + "\r\n" + rule + "\r\n\r\n";
  EXPECT_EQ(ReadFile(details), expected);
}

TEST_F(WeaponTextTest, AnEmptyListGivesEmptyFiles) {
  // The answer is queued before the filter runs, because the filter asks for the name while it is
  // selecting.
  prompter_.Text("存在しない");
  SelectWpData(wfNameContains, &buf_);
  ASSERT_TRUE(Current().empty());
  for (auto save : {SaveWeaponList, SaveWeaponDetail}) {
    const std::string path = dir_.File("empty.txt");
    EXPECT_EQ(save(path.c_str(), &buf_), 0);
    EXPECT_TRUE(FileExists(path.c_str()));
    EXPECT_EQ(ReadFile(path), "");
  }
}

TEST_F(WeaponTextTest, AFailedSaveReportsOneAndKeepsThePreviousFile) {
  for (auto save : {SaveWeaponList, SaveWeaponDetail}) {
    EXPECT_EQ(save(dir_.File("no-such-folder/list.txt").c_str(), &buf_), 1);
    const std::string path = dir_.Write("kept.txt", "previous");
    DorvInjectWriteFailure(10);
    EXPECT_EQ(save(path.c_str(), &buf_), 1);
    // Turns the injected failure off, so that the null-argument calls below return 1 on their own
    // account.
    DorvInjectWriteFailure(-1);
    EXPECT_EQ(ReadFile(path), "previous");
    EXPECT_EQ(save(nullptr, &buf_), 1);
    EXPECT_EQ(save(path.c_str(), nullptr), 1);
  }
}

}  // namespace

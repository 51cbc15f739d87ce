#include <QFile>
#include <QScreen>
#include <QWidget>
#include <cstring>
#include <fstream>
#include <string>

#include "QtTestHarness.h"
#include "Libcom.h"
#include "ModulePath.h"
#include "QtText.h"
#include "SharedTables.h"
#include "TRegIniFile.h"
#include "TgData.h"

namespace {

TEST(Libcom, AddBackslashEndsAFolderWithOneSeparator) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"", "/"}, {"/data/wp", "/data/wp/"}, {"/data/wp/", "/data/wp/"}, {"/", "/"}, {"表", "表/"}};
  for (const auto& c : cases) EXPECT_EQ(AddBackslash(c.in), c.out) << c.in;
}

TEST(Libcom, TrimBlanksDropsHalfAndFullWidthBlanksAtBothEnds) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"　 　", ""},
      {" 　ＡＫ 名　 ", "ＡＫ 名"},
      {"abc", "abc"},
      {"\tabc", "\tabc"},  // only blanks count
      // 8A 81 40: "梶" then "@"; the 81 40 straddles two characters and is
      // no full-width blank.
      {"梶@", "梶@"},
      {"　梶@　", "梶@"},
      {"a\x81", "a\x81"},  // a lone lead byte at the end stays
  };
  for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.in), c.out) << c.in;
}

TEST(Libcom, MountPlacesAndMessageModes) {
  const char* places[] = {"右手", "左手", "右腕", "左腕", "右肩", "左肩"};
  for (int32_t code = 0; code < 6; ++code) {
    EXPECT_EQ(PlaceCode(places[code]), code);
    EXPECT_STREQ(PlaceName(code), places[code]);
  }
  for (const char* other : {"両手", "", "右", "右手 ", "RIGHT"}) EXPECT_EQ(PlaceCode(other), 6) << other;
  EXPECT_EQ(PlaceCode(nullptr), 6);
  EXPECT_STREQ(PlaceName(6), "両手");
  EXPECT_STREQ(PlaceName(7), "");
  EXPECT_STREQ(PlaceName(-1), "");
  // The weapon shop's list pads the one-character mount kinds.
  const char* kinds[kMountKindCount] = {"片手専用", "両／片手", "両手専用", "　 腕 　", "　 肩 　"};
  for (int32_t code = 0; code < kMountKindCount; ++code) EXPECT_EQ(MountKindListName(code), kinds[code]);
  EXPECT_EQ(MountKindListName(99), "");

  const char* modes[] = {"通常", "破壊", "防御時"};
  for (int32_t code = 0; code < 3; ++code) {
    EXPECT_EQ(MsgModeCode(modes[code]), code);
    EXPECT_STREQ(MsgModeName(code), modes[code]);
  }
  for (const char* other : {"貫通時", "", "通"}) EXPECT_EQ(MsgModeCode(other), 3) << other;
  for (int32_t code : {3, 4, -1, 1000}) EXPECT_STREQ(MsgModeName(code), "貫通時") << code;
}

TEST(Libcom, ResolutionRowsOutsideTheTableReadTheDefaultRow) {
  EXPECT_EQ(ResolutionValue(0, rcScale), 85);
  EXPECT_EQ(ResolutionValue(8, rcDialogFont), 18);
  EXPECT_EQ(ResolutionValue(9, rcMainWidth), 695);
  EXPECT_EQ(ResolutionValue(-1, rcScale), 100);
  EXPECT_STREQ(kMemoTitles[14], kMemoTitles[3]);
}

using BrowseForFolderTest = ScriptedQtTest;

TEST_F(BrowseForFolderTest, StartsAtTheFolderWithoutItsSeparatorAndReturnsTheChoice) {
  char path[kPathSize] = "/data/old/";
  folders.Choose(QStringLiteral("/data/新しい"));
  EXPECT_TRUE(BrowseForFolder(nullptr, "武装データの場所を設定して下さい", path));
  ASSERT_EQ(folders.Requests().size(), 1u);
  EXPECT_EQ(folders.Requests()[0].start, QStringLiteral("/data/old"));
  EXPECT_EQ(folders.Requests()[0].title, QStringLiteral("武装データの場所を設定して下さい"));
  EXPECT_EQ(std::string(path), u8"/data/新しい");  // file-system bytes
}

TEST_F(BrowseForFolderTest, ARootStartsWithoutPreselectionAndCancelKeepsTheTrimmedText) {
  char path[kPathSize] = "/";
  folders.Cancel();
  EXPECT_FALSE(BrowseForFolder(nullptr, "t", path));
  EXPECT_TRUE(folders.Requests()[0].start.isEmpty());
  EXPECT_STREQ(path, "");
}

TEST_F(BrowseForFolderTest, AChoiceTooLongForTheFieldIsRefused) {
  char path[kPathSize] = "/data";
  folders.Choose(QStringLiteral("/") + QString(300, QLatin1Char('d')));
  EXPECT_FALSE(BrowseForFolder(nullptr, "t", path));
  EXPECT_STREQ(path, "/data");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "ＤＯＲＶ警告メッセージ");
}

using ThemeTest = ScriptedQtTest;

TEST_F(ThemeTest, TheStoredThemeFileWinsWhenItExists) {
  std::string theme = registry.Dir() + "/mine.ini";
  std::ofstream(theme) << "[Timer]\r\nSplash=900\r\n";
  {
    TRegIniFile reg("Software\\Mossgate\\BrannockIntegrated");
    reg.WritePath("", "ThemeFile", theme);
  }
  auto ini = OpenThemeIni();
  EXPECT_EQ(ini->FileName(), theme);
  EXPECT_EQ(ini->ReadInteger("Timer", "Splash", 2000), 900);

  {
    TRegIniFile reg("Software\\Mossgate\\BrannockIntegrated");
    reg.WritePath("", "ThemeFile", registry.Dir() + "/missing.ini");
  }
  EXPECT_EQ(OpenThemeIni()->FileName(), ProgramDir() + "/Themes/default.ini");
}

using WindowPosTest = ScriptedQtTest;

TEST_F(WindowPosTest, AStoredPlaceIsRestoredAndNoneCentres) {
  QWidget form;
  form.resize(200, 100);
  SaveWindowPos("DlgMsg", 40, 30, 150);
  RestoreWindowPos("DlgMsg", &form);
  EXPECT_EQ(form.pos(), QPoint(30, 40));
  EXPECT_EQ(form.height(), 150);

  QWidget keepsHeight;
  keepsHeight.resize(200, 100);
  SaveWindowPos("DlgMain", 20, 10, -1);
  RestoreWindowPos("DlgMain", &keepsHeight);
  EXPECT_EQ(keepsHeight.pos(), QPoint(10, 20));
  EXPECT_EQ(keepsHeight.height(), 100);

  QWidget centred;
  centred.resize(200, 100);
  {
    TRegIniFile reg("Software\\Mossgate\\BrannockIntegrated");
    reg.WriteInteger("Window", "DlgPilotTop", -1);
    reg.WriteInteger("Window", "DlgPilotLeft", 5);
    reg.WriteInteger("Window", "DlgPilotHeight", 300);
  }
  RestoreWindowPos("DlgPilot", &centred);
  QRect area = centred.screen()->availableGeometry();
  EXPECT_EQ(centred.frameGeometry().center().x() / 4, area.center().x() / 4);
  EXPECT_EQ(centred.height(), 100);

  QWidget lost;
  lost.resize(200, 100);
  SaveWindowPos("DlgWeapon", 100000, 100000, 120);
  RestoreWindowPos("DlgWeapon", &lost);
  EXPECT_TRUE(lost.screen()->availableGeometry().contains(lost.pos()));
}

}  // namespace

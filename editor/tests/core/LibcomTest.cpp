/*
 * Checks the editor's small helpers for folder text, blanks, mount and message codes and
 * screen-size tables, then those that open the folder dialog, the theme file and stored window
 * places. The first tests call functions directly and compare literal results. The others run on
 * ScriptedQtTest, where a test scripts the dialog's answer, reads back the boxes shown, and writes
 * settings through TRegIniFile that the helper under test then reads. Narrow literals here are
 * code page 932 bytes, which is why some cases turn on single byte values.
 */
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

// The last case guards the two-byte characters: "表" is 95 5C, so its second byte equals a
// backslash. It is part of the character and no separator, so a "/" is still added.
TEST(Libcom, AddBackslashEndsAFolderWithOneSeparator) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"", "/"}, {"/data/wp", "/data/wp/"}, {"/data/wp/", "/data/wp/"}, {"/", "/"}, {"表", "表/"}};
  for (const auto& c : cases) EXPECT_EQ(AddBackslash(c.in), c.out) << c.in;
}

// Half and full-width blanks may be mixed at an end, and all of them go, while a blank inside the
// text stays: the one between "ＡＫ" and "名" survives.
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
  // The match is on the whole text, so half a name or a trailing blank is no match. Code 6 is also
  // what "両手" gets, so a caller cannot tell that place from an unknown text by the code alone.
  for (const char* other : {"両手", "", "右", "右手 ", "RIGHT"}) EXPECT_EQ(PlaceCode(other), 6) << other;
  EXPECT_EQ(PlaceCode(nullptr), 6);
  EXPECT_STREQ(PlaceName(6), "両手");
  // Outside 0 to 6 the name is empty, never null, so the result can be compared as text.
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
  // Unlike PlaceName, this has no empty answer: each code outside 0 to 2 reads as "貫通時", just as
  // each unknown text above becomes code 3.
  for (int32_t code : {3, 4, -1, 1000}) EXPECT_STREQ(MsgModeName(code), "貫通時") << code;
}

TEST(Libcom, ResolutionRowsOutsideTheTableReadTheDefaultRow) {
  EXPECT_EQ(ResolutionValue(0, rcScale), 85);
  EXPECT_EQ(ResolutionValue(8, rcDialogFont), 18);
  // Row 8 still has its own values; 9 and -1 lie just outside the table at either end and must not
  // index it.
  EXPECT_EQ(ResolutionValue(9, rcMainWidth), 695);
  EXPECT_EQ(ResolutionValue(-1, rcScale), 100);
}

using BrowseForFolderTest = ScriptedQtTest;

TEST_F(BrowseForFolderTest, StartsAtTheFolderWithoutItsSeparatorAndReturnsTheChoice) {
  // The buffer is both input and output: it gives the folder to start at and receives the choice.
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
  // Cutting the separator off "/" leaves nothing, so the dialog gets no start folder. The cut is
  // made in the caller's buffer itself, so after a cancel it holds "" and not "/".
  EXPECT_TRUE(folders.Requests()[0].start.isEmpty());
  EXPECT_STREQ(path, "");
}

TEST_F(BrowseForFolderTest, AChoiceTooLongForTheFieldIsRefused) {
  char path[kPathSize] = "/data";
  // The choice is 301 bytes long. It must be refused whole, with one warning, since a shortened
  // path would name another folder; the old path stays in the buffer.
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
  // The fallback passed is 2000, so 900 can only come from the file: it was read, not just named.
  EXPECT_EQ(ini->ReadInteger("Timer", "Splash", 2000), 900);

  {
    TRegIniFile reg("Software\\Mossgate\\BrannockIntegrated");
    // A setting that names a file that does not exist falls back to the program's own theme.
    reg.WritePath("", "ThemeFile", registry.Dir() + "/missing.ini");
  }
  EXPECT_EQ(OpenThemeIni()->FileName(), ProgramDir() + "/Themes/default.ini");
}

using WindowPosTest = ScriptedQtTest;

TEST_F(WindowPosTest, AStoredPlaceIsRestoredAndNoneCentres) {
  QWidget form;
  form.resize(200, 100);
  // The arguments are top, left, height, while QPoint takes left first: 40, 30 comes back as
  // QPoint(30, 40).
  SaveWindowPos("DlgMsg", 40, 30, 150);
  RestoreWindowPos("DlgMsg", &form);
  EXPECT_EQ(form.pos(), QPoint(30, 40));
  EXPECT_EQ(form.height(), 150);

  QWidget keepsHeight;
  keepsHeight.resize(200, 100);
  // A height of -1 means "not kept": the place is restored and the window stays 100 high.
  SaveWindowPos("DlgMain", 20, 10, -1);
  RestoreWindowPos("DlgMain", &keepsHeight);
  EXPECT_EQ(keepsHeight.pos(), QPoint(10, 20));
  EXPECT_EQ(keepsHeight.height(), 100);

  QWidget centred;
  centred.resize(200, 100);
  {
    TRegIniFile reg("Software\\Mossgate\\BrannockIntegrated");
    // A top of -1 marks the whole entry as holding no place. The left and height beside it are
    // valid on purpose: neither may be used, so the window is centred and stays 100 high.
    reg.WriteInteger("Window", "DlgPilotTop", -1);
    reg.WriteInteger("Window", "DlgPilotLeft", 5);
    reg.WriteInteger("Window", "DlgPilotHeight", 300);
  }
  RestoreWindowPos("DlgPilot", &centred);
  QRect area = centred.screen()->availableGeometry();
  // Dividing by 4 lets the centres differ by a few pixels, as rounding of odd sizes and the window
  // frame may shift them.
  EXPECT_EQ(centred.frameGeometry().center().x() / 4, area.center().x() / 4);
  EXPECT_EQ(centred.height(), 100);

  QWidget lost;
  lost.resize(200, 100);
  SaveWindowPos("DlgWeapon", 100000, 100000, 120);
  RestoreWindowPos("DlgWeapon", &lost);
  EXPECT_TRUE(lost.screen()->availableGeometry().contains(lost.pos()));
}

// A place kept on a larger screen, or left mostly off this one, opens
// wholly on this one: moved in, and shrunk where the window may be; a window
// that cannot shrink keeps its title bar and its close button (its top
// right) on the screen. Old entries without a width keep the window's own.
TEST_F(WindowPosTest, APlacePartlyOffTheScreenComesBackInsideIt) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  // Both differ from the 250 x 150 the form is given below, so the result shows whether the stored
  // size was applied.
  const int w = 300;
  const int h = 200;
  struct Case {
    const char* label;
    QRect stored;        // left, top, width (-1: none stored), height
    QSize least;         // the window's minimum size
    QRect expected;      // where the window lies afterwards
  };
  // QRect::right() is left + width - 1, hence the + 1 for a window flush with the edge: on an area
  // from 0 to 799, a width of 300 gives 799 + 1 - 300 = 500. The window wider than the area starts
  // 200 left of it, which keeps its top right corner in view.
  const Case cases[] = {
      {"inside: as stored", QRect(area.left() + 40, area.top() + 30, w, h), QSize(), QRect(area.left() + 40, area.top() + 30, w, h)},
      {"off the right", QRect(area.right() - 100, area.top() + 30, w, h), QSize(),
       QRect(area.right() + 1 - w, area.top() + 30, w, h)},
      {"off the bottom", QRect(area.left() + 40, area.bottom() - 50, w, h), QSize(),
       QRect(area.left() + 40, area.bottom() + 1 - h, w, h)},
      {"off the right and the bottom", QRect(area.right() - 10, area.bottom() - 10, w, h), QSize(),
       QRect(area.right() + 1 - w, area.bottom() + 1 - h, w, h)},
      {"negative", QRect(area.left() - 150, area.top() - 80, w, h), QSize(), QRect(area.topLeft(), QSize(w, h))},
      {"larger than the screen", QRect(area.left() + 100, area.top() + 100, area.width() + 400, area.height() + 300),
       QSize(), area},
      {"taller than the screen, off the bottom", QRect(area.left() + 40, area.top() + 300, w, area.height() * 2), QSize(),
       QRect(area.left() + 40, area.top(), w, area.height())},
      {"wider than the screen can take", QRect(area.left() + 50, area.top() + 60, w, h), QSize(area.width() + 200, 100),
       QRect(area.right() + 1 - (area.width() + 200), area.top() + 60, area.width() + 200, h)},
      {"an old entry without a width", QRect(area.right() - 50, area.top() + 30, -1, h), QSize(),
       QRect(area.right() + 1 - 250, area.top() + 30, 250, h)},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case has its own entry name, so none reads what another stored.
    const std::string name = "DlgCase" + std::to_string(n++);
    QWidget form;
    // A default QSize is -1 x -1 and counts as empty, so those cases set no minimum and the window
    // may shrink.
    if (!c.least.isEmpty()) form.setMinimumSize(c.least);
    form.resize(250, 150);
    SaveWindowPos(name.c_str(), c.stored.top(), c.stored.left(), c.stored.height(), c.stored.width());
    EXPECT_TRUE(RestoreWindowPos(name.c_str(), &form)) << c.label;
    EXPECT_EQ(form.geometry(), c.expected) << c.label;
  }
}

// Only a window that keeps its width stores one; -1 is "not kept", as for
// the height.
TEST_F(WindowPosTest, TheWidthIsStoredOnlyWhereItIsKept) {
  SaveWindowPos("DlgHelp", 40, 30, 150, 420);
  SaveWindowPos("DlgMain", 20, 10, -1);
  TRegIniFile reg("Software\\Mossgate\\BrannockIntegrated");
  // The default of -99 tells a missing value from a stored -1.
  EXPECT_EQ(reg.ReadInteger("Window", "DlgHelpWidth", -99), 420);
  EXPECT_FALSE(reg.ValueExists("Window", "DlgMainWidth"));

  QWidget help;
  help.resize(640, 520);
  RestoreWindowPos("DlgHelp", &help);
  EXPECT_EQ(help.geometry(), QRect(30, 40, 420, 150));
  // A -1 found in the settings counts as no width: the window keeps its 640, while place and
  // height still come from the same entry.
  reg.WriteInteger("Window", "DlgHelpWidth", -1);
  QWidget notKept;
  notKept.resize(640, 520);
  RestoreWindowPos("DlgHelp", &notKept);
  EXPECT_EQ(notKept.geometry(), QRect(30, 40, 640, 150));
}

}  // namespace

/*
 * Follows the settings from the INI store into the fields of TgData and back. Tests usually put
 * values into the store first, load a new object, and compare its fields, the warning boxes it
 * raised and what a save leaves behind. The store outlives the objects within a test, so values
 * written by one step are still there for the next. LoadSettings does not stand in for
 * ReadWpFileList: a team's selection files are read by a call of their own. A value refused by the
 * load is reported and stays stored until its field is changed.
 */
#include <sys/stat.h>

#include <QSettings>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "QtTestHarness.h"
#include "TestFiles.h"
#include "TRegIniFile.h"
#include "TgData.h"

namespace {

// Holds the program's own sections: Screen, Misc, Cr, Weapon, Team and File List.
constexpr char kP[] = "Software\\Mossgate\\BrannockIntegrated";
// Holds what belongs to a team's data: its folders (AK\0005, Weapon\0005) and its selection files
// (Weapon\0001\File 0002). The four digits after AK or Weapon are the team's index.
constexpr char kG[] = "Software\\Tessarine";

// Gives a new object on each call, so that a test sees what the store holds now and not what an
// earlier object remembered.
std::unique_ptr<TgData> Loaded() {
  auto d = std::make_unique<TgData>();
  d->LoadSettings();
  return d;
}

// For texts and numbers. The TRegIniFile ends with the function, before a later load opens the
// store.
void Store(const char* key, const char* section, const char* ident, const std::string& value) {
  TRegIniFile reg(key);
  reg.WriteString(section, ident, value);
}

// For folders and file names. They go through WritePath because a path is kept as file-system
// bytes, while WriteString takes text in the program's code page.
void StorePath(const char* key, const char* section, const char* ident, const std::string& value) {
  TRegIniFile reg(key);
  reg.WritePath(section, ident, value);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

using SettingsTest = ScriptedQtTest;

TEST_F(SettingsTest, AFreshObjectIsZeroUntilTheSettingsAreLoaded) {
  auto d = std::make_unique<TgData>();
  EXPECT_EQ(d->CrInitial, 0);
  EXPECT_EQ(d->MsgColumns, 0);
  EXPECT_FALSE(d->DispSplash);
  EXPECT_EQ(d->RcVer, nullptr);
  const auto* ak = reinterpret_cast<const unsigned char*>(&d->Ak);
  // Going byte by byte covers nested fields and padding as well; the ASSERT stops at the first
  // byte that is not zero instead of reporting each one.
  for (size_t i = 0; i < sizeof d->Ak; ++i) ASSERT_EQ(ak[i], 0) << i;
}

TEST_F(SettingsTest, AnEmptyStoreGivesTheDefaults) {
  auto d = Loaded();
  EXPECT_EQ(d->CrInitial, 2000);
  EXPECT_EQ(d->CrMax, 99999);
  EXPECT_EQ(d->Resolution, 3);
  EXPECT_EQ(d->MsgColumns, 31);
  EXPECT_TRUE(d->DispSplash);
  for (int32_t v : {d->WpSort, d->WpDamage, d->WpAttackCount, d->WpOptionPack, d->WpPowerSelector, d->WpFend,
                    d->TeamInfIdx, d->ExtIndex})
    EXPECT_EQ(v, 0);
  for (bool b : {d->WpOriginal, d->WpOutRange, d->ChrConvert, d->FixDialog}) EXPECT_FALSE(b);
  EXPECT_STREQ(d->Teams[0].Comment, "ネット指定なし");
  // With no folder stored for team 0 either, the other teams have nothing to take over and stay
  // empty.
  for (int t = 0; t < kTeamCount; ++t) {
    EXPECT_STREQ(d->Teams[t].AkDir, "") << t;
    EXPECT_STREQ(d->Teams[t].WpDir, "") << t;
  }
  EXPECT_STREQ(d->AkDir, "");
  EXPECT_STREQ(d->WpSelFileName, "WpList.wpn");
  EXPECT_STREQ(d->WpSelFile.Title, "無題");
  EXPECT_STREQ(d->WpSelFile.Comment, "ネット名：\r\n大会名　：\r\nコメント：");
  EXPECT_TRUE(d->SplashShowing);
  EXPECT_EQ(std::strncmp(d->VersionId, "DORV-", 5), 0);
  EXPECT_EQ(std::strncmp(d->VersionText, "Version ", 8), 0);
  EXPECT_NE(d->RcVer, nullptr);
  // A value that is absent is no refused value, so the defaults come without a warning.
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SettingsTest, StoredValuesAreCheckedAsTheyAreRead) {
  struct Case {
    const char* section;
    const char* ident;
    const char* stored;
    // Reads the one field a case is about; flags are cast to int32_t so that numbers and flags
    // share the table.
    std::function<int32_t(const TgData&)> field;
    int32_t expected;
  };
  auto msgColumns = [](const TgData& d) { return d.MsgColumns; };
  auto resolution = [](const TgData& d) { return d.Resolution; };
  auto team = [](const TgData& d) { return d.TeamInfIdx; };
  auto ext = [](const TgData& d) { return d.ExtIndex; };
  auto crInitial = [](const TgData& d) { return d.CrInitial; };
  auto splash = [](const TgData& d) { return static_cast<int32_t>(d.DispSplash); };
  auto original = [](const TgData& d) { return static_cast<int32_t>(d.WpOriginal); };
  // Each setting has its own rule. MsgColumns is brought to the nearer end of 30 to 40 (25 gives
  // 30, 100 gives 40), but Resolution and TeamInfIdx fall back to their defaults when out of range
  // (9 gives 3, 21 gives 0). ExtIndex and Initial take negative numbers as they are. Text that is
  // not wholly a number, even " 35" with its leading blank, gives the default, and a flag is set
  // by 2 as well as by 1.
  const Case cases[] = {
      {"Screen", "MsgColumns", "25", msgColumns, 30},
      {"Screen", "MsgColumns", "45", msgColumns, 40},
      {"Screen", "MsgColumns", "100", msgColumns, 40},
      {"Screen", "MsgColumns", "abc", msgColumns, 31},
      {"Screen", "MsgColumns", " 35", msgColumns, 31},
      {"Screen", "MsgColumns", "35", msgColumns, 35},
      {"Screen", "Resolution", "9", resolution, 3},
      {"Screen", "Resolution", "-1", resolution, 3},
      {"Screen", "Resolution", "8", resolution, 8},
      {"Misc", "TeamInfIdx", "21", team, 0},
      {"Misc", "TeamInfIdx", "20", team, 20},
      {"Misc", "ExtIndex", "3", ext, 3},
      {"Misc", "ExtIndex", "-4", ext, -4},
      {"Misc", "ExtIndex", "2", ext, 2},
      {"Cr", "Initial", "1e3", crInitial, 2000},
      {"Cr", "Initial", "-500", crInitial, -500},
      {"Screen", "DispSplash", "0", splash, 0},
      {"Screen", "DispSplash", "abc", splash, 1},
      {"Weapon", "Original", "2", original, 1},
  };
  // The store is not emptied between cases. That does no harm here, since a case looks only at the
  // value it has just written.
  for (const auto& c : cases) {
    Store(kP, c.section, c.ident, c.stored);
    EXPECT_EQ(c.field(*Loaded()), c.expected) << c.section << "\\" << c.ident << " = " << c.stored;
  }
}

// What the editor does not use, or takes its own way, goes back to the file
// as it was: a file list's team outside the teams (read as team 0 where it
// is used), the settings library's file type, a number that is no number.
TEST_F(SettingsTest, StoredValuesTheEditorDoesNotUseSurviveARoundTrip) {
  struct Case {
    const char* section;
    const char* ident;
    const char* stored;
  };
  const Case cases[] = {
      {"File List\\Regist", "Index0003", "25"},  {"File List\\Recent", "Index0019", "-2"},
      {"File List\\Regist", "Index0005", "abc"}, {"Misc", "ExtIndex", "7"},
      {"Misc", "ExtIndex", "-1"},                 {"Misc", "TeamInfIdx", "x"},
      {"Screen", "MsgColumns", "100"},            {"Screen", "Resolution", "12"},
      {"Screen", "DispSplash", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "\\" + c.ident + " = " + c.stored);
    Store(kP, c.section, c.ident, c.stored);
    auto d = Loaded();
    ASSERT_TRUE(d->SaveSettings());
    TRegIniFile reg(kP);
    // The text itself must come back, not what the field made of it: "100" loads as 40 columns,
    // and a save that simply wrote the field would turn it into "40".
    EXPECT_EQ(reg.ReadString(c.section, c.ident, ""), c.stored);
  }

  Store(kP, "File List\\Regist", "Index0004", "7");
  Store(kP, "File List\\Recent", "Index0000", "20");
  // This load also relies on what the cases above left in the store. Regist entries fill the first
  // twenty places of FileTeamIdx and Recent entries the next twenty, so Recent\Index0019 lands at
  // 20 + 19 = 39.
  auto d = Loaded();
  EXPECT_EQ(d->FileTeamIdx[3], 25);
  EXPECT_EQ(d->FileTeamIdx[4], 7);
  EXPECT_EQ(d->FileTeamIdx[39], -2);
  EXPECT_EQ(d->FileTeamIdx[20], 20);
  // Two cases stored an ExtIndex; the later one, -1, is what remains.
  EXPECT_EQ(d->ExtIndex, -1);

  // A value changed in the program is written.
  d->FileTeamIdx[3] = 2;
  d->ExtIndex = 1;
  // The stored "100" had loaded as 40. Since 33 differs from that, the save must now replace the
  // text it kept before.
  d->MsgColumns = 33;
  ASSERT_TRUE(d->SaveSettings());
  auto back = Loaded();
  EXPECT_EQ(back->FileTeamIdx[3], 2);
  EXPECT_EQ(back->FileTeamIdx[39], -2);
  EXPECT_EQ(back->ExtIndex, 1);
  EXPECT_EQ(back->MsgColumns, 33);
  EXPECT_EQ(back->Resolution, 3);
}

// Fills every setting with a value of its own.
void FillDistinct(TgData& d) {
  d.CrInitial = 1500;
  d.CrMax = 45000;
  d.WpSort = 1;
  d.WpDamage = 1;
  d.WpAttackCount = 2;
  d.WpOptionPack = 2;
  d.WpPowerSelector = 1;
  d.WpFend = 2;
  d.WpOriginal = true;
  d.WpOutRange = true;
  d.ChrConvert = true;
  d.TeamInfIdx = 4;
  d.ExtIndex = 1;
  d.Resolution = 6;
  d.FixDialog = true;
  d.DispSplash = false;
  d.MsgColumns = 38;
  for (int t = 0; t < kTeamCount; ++t) {
    TTeamInf& team = d.Teams[t];
    std::string n = std::to_string(t);
    // Team 0 is left out because its comment is a fixed text that the load supplies and the save
    // does not store.
    if (t > 0) {
      std::snprintf(team.Comment, sizeof team.Comment, "チーム%s", n.c_str());
      std::snprintf(team.Owner, sizeof team.Owner, "オーナー%s", n.c_str());
      std::snprintf(team.ID, sizeof team.ID, "ID-%s", n.c_str());
      // Quotes, a comma and, in the profile, line breaks have a meaning of their own in an INI
      // file, so they show whether values are escaped and read back whole.
      std::snprintf(team.Name, sizeof team.Name, "名前 \"%s\", x", n.c_str());
      std::snprintf(team.Profile, sizeof team.Profile, "経歴\r\n二行目%s", n.c_str());
    }
    std::snprintf(team.AkDir, sizeof team.AkDir, u8"/home/player/設計/%s", n.c_str());  // file-system bytes
    std::snprintf(team.WpDir, sizeof team.WpDir, "/home/player/data %s", n.c_str());
  }
  for (int i = 0; i < kFileListSize; ++i) {
    std::snprintf(d.RegistFiles[i], kPathSize, "/r/regist%d.dat", i);
    std::snprintf(d.RecentFiles[i], kPathSize, "/r/recent%d.dat", i);
    d.FileTeamIdx[i] = i % kTeamCount;
    // The shift by five gives the two halves different teams at each place (entry 0 holds 0 and
    // 5), so halves that were swapped would be noticed.
    d.FileTeamIdx[kFileListSize + i] = (i + 5) % kTeamCount;
  }
  for (int k = 0; k < kSelectionFiles; ++k) {
    std::snprintf(d.WpFileNames[k], kPathSize, "list%d.wpn", k);
    std::snprintf(d.WpFileTitles[k], kPathSize, "題名%d", k);
  }
}

TEST_F(SettingsTest, SavedSettingsLoadBackTheSame) {
  // This object was not loaded first, so the save has to write its values without any earlier
  // reading to compare them with.
  TgData a;
  FillDistinct(a);
  ASSERT_TRUE(a.SaveSettings());
  for (const auto& b : boxes.Boxes()) ADD_FAILURE() << b.text;

  auto b = Loaded();
  // The save stored the selection files under the current team, index 4, so they are asked for
  // with the index that was just loaded.
  b->ReadWpFileList(b->TeamInfIdx);
  EXPECT_EQ(b->CrInitial, a.CrInitial);
  EXPECT_EQ(b->CrMax, a.CrMax);
  EXPECT_EQ(b->WpSort, a.WpSort);
  EXPECT_EQ(b->WpDamage, a.WpDamage);
  EXPECT_EQ(b->WpAttackCount, a.WpAttackCount);
  EXPECT_EQ(b->WpOptionPack, a.WpOptionPack);
  EXPECT_EQ(b->WpPowerSelector, a.WpPowerSelector);
  EXPECT_EQ(b->WpFend, a.WpFend);
  EXPECT_EQ(b->WpOriginal, a.WpOriginal);
  EXPECT_EQ(b->WpOutRange, a.WpOutRange);
  EXPECT_EQ(b->ChrConvert, a.ChrConvert);
  EXPECT_EQ(b->TeamInfIdx, a.TeamInfIdx);
  EXPECT_EQ(b->ExtIndex, a.ExtIndex);
  EXPECT_EQ(b->Resolution, a.Resolution);
  EXPECT_EQ(b->FixDialog, a.FixDialog);
  EXPECT_EQ(b->DispSplash, a.DispSplash);
  EXPECT_EQ(b->MsgColumns, a.MsgColumns);
  EXPECT_STREQ(b->Teams[0].Comment, "ネット指定なし");
  for (int t = 0; t < kTeamCount; ++t) {
    if (t > 0) {
      EXPECT_STREQ(b->Teams[t].Comment, a.Teams[t].Comment) << t;
      EXPECT_STREQ(b->Teams[t].Owner, a.Teams[t].Owner) << t;
      EXPECT_STREQ(b->Teams[t].ID, a.Teams[t].ID) << t;
      EXPECT_STREQ(b->Teams[t].Name, a.Teams[t].Name) << t;
      EXPECT_STREQ(b->Teams[t].Profile, a.Teams[t].Profile) << t;
    }
    EXPECT_STREQ(b->Teams[t].AkDir, a.Teams[t].AkDir) << t;
    EXPECT_STREQ(b->Teams[t].WpDir, a.Teams[t].WpDir) << t;
  }
  for (int i = 0; i < kFileListSize; ++i) {
    EXPECT_STREQ(b->RegistFiles[i], a.RegistFiles[i]);
    EXPECT_STREQ(b->RecentFiles[i], a.RecentFiles[i]);
  }
  for (int i = 0; i < 2 * kFileListSize; ++i) EXPECT_EQ(b->FileTeamIdx[i], a.FileTeamIdx[i]) << i;
  for (int k = 0; k < kSelectionFiles; ++k) {
    EXPECT_STREQ(b->WpFileNames[k], a.WpFileNames[k]);
    EXPECT_STREQ(b->WpFileTitles[k], a.WpFileTitles[k]);
  }
  // The object's own folders are those of team 0, even though the current team is 4.
  EXPECT_STREQ(b->AkDir, a.Teams[0].AkDir);
  EXPECT_STREQ(b->WpDir, a.Teams[0].WpDir);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SettingsTest, NamesAreStoredAsSpelledAndTextsAsUtf8) {
  TgData a;
  FillDistinct(a);
  EXPECT_TRUE(a.SaveSettings());
  for (const auto& b : boxes.Boxes()) ADD_FAILURE() << b.text;
  QSettings ini(QString::fromStdString(registry.Path()), QSettings::IniFormat);
  // The spelling PowerSelctor, and the blank in "File 0004" that "Title0004" lacks, are part of
  // the stored names. Tidying them would leave the values in existing stores unread.
  for (const char* key : {"Software/Mossgate/BrannockIntegrated/Weapon/PowerSelctor",
                          "Software/Mossgate/BrannockIntegrated/Weapon/WeaponFend",
                          "Software/Mossgate/BrannockIntegrated/Team/0020/Profile",
                          "Software/Mossgate/BrannockIntegrated/File List/Recent/Index0019",
                          "Software/Tessarine/AK/0000", "Software/Tessarine/Weapon/0020",
                          "Software/Tessarine/Weapon/0004/File 0004", "Software/Tessarine/Weapon/0004/Title0004"})
    EXPECT_TRUE(ini.contains(QString::fromLatin1(key))) << key;
  EXPECT_FALSE(ini.contains(QStringLiteral("Software/Mossgate/BrannockIntegrated/Team/0000/Comment")));
  // The file is read as raw bytes because QSettings would decode it and hide whether the texts
  // stand there as plain UTF-8 or as escapes.
  std::string raw = ReadAll(registry.Path());
  EXPECT_NE(raw.find(u8"チーム1"), std::string::npos);
  EXPECT_NE(raw.find(u8"/home/player/設計/3"), std::string::npos);
  EXPECT_NE(raw.find("PowerSelctor=1"), std::string::npos);
  EXPECT_NE(raw.find("DispSplash=0"), std::string::npos);
  struct stat st;
  ASSERT_EQ(stat(registry.Path().c_str(), &st), 0);
  // Only the owner may read or write the settings file.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SettingsTest, TeamsWithoutFoldersOfTheirOwnTakeTeamZeros) {
  StorePath(kG, "AK", "0000", "/data/ak");
  StorePath(kG, "Weapon", "0000", "/data/wp");
  StorePath(kG, "AK", "0005", "/own/ak");
  auto d = Loaded();
  // The two folders fall back separately: team 5 keeps its own AK folder and still takes team 0's
  // weapon folder.
  EXPECT_STREQ(d->Teams[5].AkDir, "/own/ak");
  EXPECT_STREQ(d->Teams[5].WpDir, "/data/wp");
  for (int t : {1, 7, 20}) {
    EXPECT_STREQ(d->Teams[t].AkDir, "/data/ak") << t;
    EXPECT_STREQ(d->Teams[t].WpDir, "/data/wp") << t;
  }
  EXPECT_STREQ(d->AkDir, "/data/ak");
  EXPECT_STREQ(d->WpDir, "/data/wp");
}

TEST_F(SettingsTest, LongTextsAreCutOnWholeCharacters) {
  std::string fifty;
  for (int i = 0; i < 50; ++i) fifty += "あ";
  Store(kP, "Team\\0001", "Comment", fifty);                 // 100 bytes into 80
  // The single-byte "x" puts the two-byte characters at odd offsets, so this text and the one
  // above test both alignments of the cut.
  Store(kP, "Team\\0001", "Profile", "x" + fifty + fifty + fifty);  // 301 bytes into 256
  auto d = Loaded();
  // A field of 80 leaves 79 bytes before the terminator. The 40th character would need byte 80, so
  // 39 characters, 78 bytes, remain.
  EXPECT_EQ(std::strlen(d->Teams[1].Comment), 78u);
  EXPECT_EQ(std::string(d->Teams[1].Comment), fifty.substr(0, 78));
  // Here the cut fills the field exactly: 1 + 127 * 2 = 255 bytes and the terminator.
  EXPECT_EQ(std::string(d->Teams[1].Profile), "x" + (fifty + fifty + fifty).substr(0, 254));
}

TEST_F(SettingsTest, AFolderPathTooLongForItsFieldIsRefusedNotCut) {
  // 300 bytes with the slash, more than a path field takes. A shortened path would name some other
  // file or folder, which is why it is refused whole.
  std::string longPath = "/" + std::string(299, 'd');
  StorePath(kP, "File List\\Recent", "File0000", longPath);
  StorePath(kG, "AK", "0000", "/data/ak");
  StorePath(kG, "AK", "0002", longPath);
  auto d = Loaded();
  EXPECT_STREQ(d->RecentFiles[0], "");
  EXPECT_STREQ(d->Teams[2].AkDir, "/data/ak");  // the default: team 0's
  // One load gathers its refusals into a single box that names each key, rather than raising a box
  // for each value.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const std::string& text = boxes.Boxes()[0].text;
  EXPECT_NE(text.find("File List\\Recent\\File0000"), std::string::npos) << text;
  EXPECT_NE(text.find("AK\\0002"), std::string::npos) << text;
  EXPECT_EQ(boxes.Boxes()[0].caption, "ＤＯＲＶ警告メッセージ");
}

TEST_F(SettingsTest, TextsWithoutAShiftJisFormAreRefused) {
  {
    // Written past the program's converter, as a hand edit would.
    QSettings ini(QString::fromStdString(registry.Path()), QSettings::IniFormat);
    // The emoji has no form in code page 932, and the whole value is refused, "A" included. The
    // block around these lines matters: QSettings writes its pending changes when it is destroyed,
    // which must happen before the load reads the file.
    ini.setValue(QStringLiteral("Software/Mossgate/BrannockIntegrated/Team/0002/Owner"), QStringLiteral("A\U0001F600"));
    ini.setValue(QStringLiteral("Software/Mossgate/BrannockIntegrated/Team/0002/ID"), QStringLiteral("〜OK"));
  }
  auto d = Loaded();
  EXPECT_STREQ(d->Teams[2].Owner, "");
  EXPECT_STREQ(d->Teams[2].ID, "～OK");  // the wave dash an input method types reads as the CP932 one
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.find("Team\\0002\\Owner"), std::string::npos);
  boxes.Clear();

  // Bytes that are no code page 932 text are not written; what was stored stays.
  Store(kP, "Team\\0003", "Owner", "before");
  // 0x82 opens a two-byte character in code page 932, and here no second byte follows.
  std::strcpy(d->Teams[3].Owner, "ab\x82");
  // One text that cannot be converted is enough for the save to return false.
  EXPECT_FALSE(d->SaveSettings());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.find("Team\\0003\\Owner"), std::string::npos);
  TRegIniFile reg(kP);
  EXPECT_EQ(reg.ReadString("Team\\0003", "Owner", ""), "before");
}

TEST_F(SettingsTest, ValuesTheLoadRefusedStayStoredUntilTheUserChangesThem) {
  const std::string longPath = "/" + std::string(299, 'd');
  {
    QSettings ini(QString::fromStdString(registry.Path()), QSettings::IniFormat);
    // Two refused owners are needed: team 2's stays untouched in the program and team 3's is
    // changed, so the save must tell them apart.
    ini.setValue(QStringLiteral("Software/Mossgate/BrannockIntegrated/Team/0002/Owner"), QStringLiteral("A\U0001F600"));
    ini.setValue(QStringLiteral("Software/Mossgate/BrannockIntegrated/Team/0003/Owner"), QStringLiteral("B\U0001F600"));
    ini.setValue(QStringLiteral("Software/Tessarine/Weapon/0001/Title0002"), QStringLiteral("C\U0001F600"));
  }
  StorePath(kG, "AK", "0000", "/data/ak");
  StorePath(kG, "AK", "0002", longPath);
  StorePath(kP, "File List\\Recent", "File0003", longPath);
  StorePath(kP, "File List\\Regist", "File0004", longPath);

  auto d = Loaded();
  // The save writes the selection files of the current team, so team 1 is made current before its
  // list is read.
  d->TeamInfIdx = 1;
  d->ReadWpFileList(1);
  ASSERT_STREQ(d->Teams[2].Owner, "");
  ASSERT_STREQ(d->Teams[2].AkDir, "/data/ak");
  ASSERT_STREQ(d->RecentFiles[3], "");
  ASSERT_STREQ(d->WpFileTitles[2], "");
  std::strcpy(d->Teams[3].Owner, "新しい");         // changed by the user: written
  std::strcpy(d->RegistFiles[4], "/chosen.dat");
  boxes.Clear();
  // Values refused by the load and left alone do not count as failures of the save and raise no
  // second warning, unlike a bad text put into a field.
  EXPECT_TRUE(d->SaveSettings());
  EXPECT_TRUE(boxes.Boxes().empty());

  QSettings ini(QString::fromStdString(registry.Path()), QSettings::IniFormat);
  // Read through QSettings, since TRegIniFile converts to the code page and could not return the
  // emoji.
  auto stored = [&](const char* key) { return ini.value(QString::fromLatin1(key)).toString(); };
  EXPECT_EQ(stored("Software/Mossgate/BrannockIntegrated/Team/0002/Owner"), QStringLiteral("A\U0001F600"));
  EXPECT_EQ(stored("Software/Mossgate/BrannockIntegrated/Team/0003/Owner"), QStringLiteral("新しい"));
  EXPECT_EQ(stored("Software/Tessarine/Weapon/0001/Title0002"), QStringLiteral("C\U0001F600"));
  // The field held team 0's folder as a stand-by; writing that back would have lost the stored
  // path.
  EXPECT_EQ(stored("Software/Tessarine/AK/0002").toStdString(), longPath);
  EXPECT_EQ(stored("Software/Mossgate/BrannockIntegrated/File List/Recent/File0003").toStdString(), longPath);
  EXPECT_EQ(stored("Software/Mossgate/BrannockIntegrated/File List/Regist/File0004"), QStringLiteral("/chosen.dat"));
  // Team 1 had no folder of its own stored; the one it took from team 0 is now written under its
  // own key.
  EXPECT_EQ(stored("Software/Tessarine/AK/0001"), QStringLiteral("/data/ak"));  // readable values as before
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenIsReported) {
  // A plain file where a folder is needed makes the path impossible to create, whatever rights the
  // user running the test has, which permission bits could not ensure for root.
  std::string blocker = registry.Dir() + "/plain-file";
  std::ofstream(blocker) << "x";
  // Must be set before the load, so that the load and the save both meet the blocked path.
  ScopedEnv registryVar("DORV_REGISTRY", (blocker + "/registry.ini").c_str());
  auto d = Loaded();  // nothing to read: defaults, no crash
  EXPECT_EQ(d->CrInitial, 2000);
  EXPECT_FALSE(d->SaveSettings());
  ASSERT_FALSE(boxes.Boxes().empty());
  EXPECT_NE(boxes.Boxes()[0].text.find("plain-file"), std::string::npos);
}

TEST_F(SettingsTest, ASettingsFileThatIsNoFileIsNeitherWaitedOnNorWritten) {
  // A FIFO in place of the settings file: read as one that cannot be read
  // (the defaults), and the save at exit reports that it cannot be written.
  const std::string fifo = registry.Dir() + "/fifo.ini";
  // Opening a FIFO for reading normally waits until some process opens it for writing, so a plain
  // open would hang the program at start.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ScopedEnv registryVar("DORV_REGISTRY", fifo.c_str());
  std::unique_ptr<TgData> d;
  // Starts as true, so that false at the end shows that the save ran and reported its failure.
  bool saved = true;
  EXPECT_TRUE(testfiles::EndsWithoutWaiting(fifo, [&] {
    d = Loaded();
    saved = d->SaveSettings();
  }));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->CrInitial, 2000);
  EXPECT_FALSE(saved);
  ASSERT_FALSE(boxes.Boxes().empty());
  EXPECT_NE(boxes.Boxes()[0].text.find("fifo.ini"), std::string::npos);
  struct stat st;
  // A save that wrote a new file and renamed it over the old one would have replaced the FIFO;
  // lstat looks at the entry itself, not at the target of a link.
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(SettingsTest, SelectionFileNamesThatLeaveTheTeamsFolderAreRefused) {
  // The five registrations name files in the team's data folder; read as
  // given, "../" reached files outside it. Full paths (the re-open lists)
  // stay as they are.
  const char* const names[] = {"../secret.wpn", "/etc/passwd", "..", "sub/x.wpn", "ok.wpn"};
  // The names try a parent folder, a full path, the bare "..", a subfolder and a plain name; only
  // the last stays inside the team's folder without naming another one.
  for (int k = 0; k < 5; ++k) StorePath(kG, "Weapon\\0001", ("File 000" + std::to_string(k)).c_str(), names[k]);
  StorePath(kP, "File List\\Regist", "File0000", "/data/../designs/a.dat");
  auto d = Loaded();
  EXPECT_STREQ(d->RegistFiles[0], "/data/../designs/a.dat");
  // Drops what the load itself may have reported, so that the count below covers the reading of
  // this list alone.
  boxes.Clear();
  d->ReadWpFileList(1);
  for (int k = 0; k < 4; ++k) EXPECT_STREQ(d->WpFileNames[k], "") << names[k];
  EXPECT_STREQ(d->WpFileNames[4], "ok.wpn");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NE(boxes.Boxes()[0].text.find("Weapon\\0001\\File 000" + std::to_string(k)), std::string::npos) << k;
  }
  // Written back untouched, as every value the load refused.
  boxes.Clear();
  // The four empty fields are unchanged since the read, so the write succeeds and leaves their
  // stored names in place.
  EXPECT_TRUE(d->WriteWpFileList(1));
  TRegIniFile reg("Software\\Tessarine\\Weapon");
  // ReadPath returns the name as stored; the check on folders is made by ReadWpFileList.
  EXPECT_EQ(reg.ReadPath("0001", "File 0000", ""), "../secret.wpn");
}

TEST_F(SettingsTest, RecentFilesTakeNewPathsAtTheHead) {
  TgData d;
  // A path added below is recorded with the current team, so 9 marks new entries.
  d.TeamInfIdx = 9;
  for (int i = 0; i < kFileListSize; ++i) {
    std::snprintf(d.RecentFiles[i], kPathSize, "/p/%02d.dat", i);
    // Each entry's team equals its number at first, which shows below whether teams move along
    // with their paths.
    d.FileTeamIdx[kFileListSize + i] = i;
  }
  std::strcpy(d.RegistFiles[0], "/p/registered.dat");

  d.AddRecentFile("/p/19.dat");  // already listed, even last: nothing changes
  // Differs only in case and so counts as new. It takes place 0 with team 9, entries 0 to 18 move
  // down by one, and "/p/19.dat" drops off the end.
  d.AddRecentFile("/P/00.dat");
  EXPECT_STREQ(d.RecentFiles[0], "/P/00.dat");  // the comparison is case-sensitive
  EXPECT_EQ(d.FileTeamIdx[20], 9);
  EXPECT_STREQ(d.RecentFiles[1], "/p/00.dat");
  EXPECT_EQ(d.FileTeamIdx[21], 0);
  EXPECT_STREQ(d.RecentFiles[19], "/p/18.dat");
  EXPECT_EQ(d.FileTeamIdx[39], 18);

  TgData before;
  // Copies of both arrays are compared as bytes below, so a change of order, of team or behind a
  // terminator would show.
  std::memcpy(before.RecentFiles, d.RecentFiles, sizeof d.RecentFiles);
  std::memcpy(before.FileTeamIdx, d.FileTeamIdx, sizeof d.FileTeamIdx);
  d.AddRecentFile("/p/18.dat");
  d.AddRecentFile(("/" + std::string(300, 'x')).c_str());  // does not fit an entry
  EXPECT_EQ(std::memcmp(before.RecentFiles, d.RecentFiles, sizeof d.RecentFiles), 0);
  EXPECT_EQ(std::memcmp(before.FileTeamIdx, d.FileTeamIdx, sizeof d.FileTeamIdx), 0);

  d.AddRecentFile("/p/registered.dat");  // the registered list is not searched
  EXPECT_STREQ(d.RecentFiles[0], "/p/registered.dat");
}

TEST_F(SettingsTest, SelectionFileListsBelongToTheirTeam) {
  TgData d;
  std::strcpy(d.WpFileNames[0], "three.wpn");
  std::strcpy(d.WpFileTitles[0], "三番");
  std::strcpy(d.WpFileNames[4], "last.wpn");
  ASSERT_TRUE(d.WriteWpFileList(3));
  // Teams run from 0 to 20; an index past them is refused and returns false.
  EXPECT_FALSE(d.WriteWpFileList(21));

  TgData other;
  other.ReadWpFileList(4);
  EXPECT_STREQ(other.WpFileNames[0], "");
  // Reading into the same object again replaces the list it held for team 4.
  other.ReadWpFileList(3);
  EXPECT_STREQ(other.WpFileNames[0], "three.wpn");
  EXPECT_STREQ(other.WpFileTitles[0], "三番");
  EXPECT_STREQ(other.WpFileNames[4], "last.wpn");
  EXPECT_STREQ(other.WpFileTitles[4], "");
  TRegIniFile reg("Software\\Tessarine\\Weapon");
  EXPECT_TRUE(reg.ValueExists("0003", "File 0004"));
  // Title 4 is empty and its value exists all the same: a write stores blank entries too.
  EXPECT_TRUE(reg.ValueExists("0003", "Title0004"));
}

}  // namespace

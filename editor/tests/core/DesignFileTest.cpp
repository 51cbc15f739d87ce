// The design as a file without its window: the current path, the extension
// rule of a save, the captions, the warning about weights and the re-open
// teams.
#include <QFile>
#include <cstring>
#include <filesystem>
#include <string>

#include "CoreFixture.h"
#include "DesignFile.h"
#include "QtText.h"

namespace {

// Stops after kPathSize bytes even if no zero comes, so it suits only fields of that size.
std::string Field(const char* field) { return std::string(field, strnlen(field, kPathSize)); }

// Clears the field first, so a shorter text leaves nothing of a longer one behind. The length is
// not checked: the text must be shorter than kPathSize to keep its closing zero.
void SetField(char* field, const std::string& text) {
  std::memset(field, 0, kPathSize);
  std::memcpy(field, text.data(), text.size());
}

using DesignFile = CoreTest;

// Only what follows the last dot of the file name counts, so ak.b.txt becomes ak.b.dat, and the
// dot in the folder d.dat is left alone. An extension that differs just in case is accepted but
// rewritten in small letters.
TEST_F(DesignFile, OnlyDatInAnyCaseIsTheStandardExtension) {
  const struct {
    const char* path;
    bool dat;
    const char* asDat;
  } cases[] = {
      {"/d/ak.dat", true, "/d/ak.dat"},          {"/d/ak.Dat", true, "/d/ak.dat"},
      {"/d/ak.DAT", true, "/d/ak.dat"},          {"/d/ak.txt", false, "/d/ak.dat"},
      {"/d/ak", false, "/d/ak.dat"},             {"/d/ak.b.txt", false, "/d/ak.b.dat"},
      {"/d.dat/ak", false, "/d.dat/ak.dat"},     {"/d/ak.data", false, "/d/ak.dat"},
      {"/d/ak.da1", false, "/d/ak.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(HasDatExtension(c.path), c.dat);
    EXPECT_EQ(WithDatExtension(c.path), c.asDat);
  }
}

TEST_F(DesignFile, ThePathIsTheFolderAndTheNameAndARelativeOneIsMadeAbsolute) {
  ASSERT_TRUE(SetCurrentDesignPath("/home/u/designs/ak1.dat"));
  EXPECT_EQ(Field(gData->AkDir), "/home/u/designs/");
  EXPECT_EQ(Field(gData->AkFileName), "ak1.dat");
  EXPECT_EQ(CurrentDesignPath(), "/home/u/designs/ak1.dat");

  ASSERT_TRUE(SetCurrentDesignPath("sub/ak2.dat"));
  EXPECT_EQ(CurrentDesignPath(), (std::filesystem::current_path() / "sub/ak2.dat").string());

  // A folder alone, or a part that its field cannot hold, changes nothing.
  ASSERT_TRUE(SetCurrentDesignPath("/home/u/ak3.dat"));
  // Each refused path must leave both fields alone. Storing the folder before finding the name too
  // long would give a mixed path, which the comparison with ak3.dat would show.
  EXPECT_FALSE(SetCurrentDesignPath("/home/u/"));
  EXPECT_FALSE(SetCurrentDesignPath("/" + std::string(kPathSize, 'd') + "/ak.dat"));
  EXPECT_FALSE(SetCurrentDesignPath("/home/" + std::string(kPathSize, 'n') + ".dat"));
  EXPECT_EQ(CurrentDesignPath(), "/home/u/ak3.dat");

  // A folder without its "/" still joins with one.
  SetField(gData->AkDir, "/home/u");
  EXPECT_EQ(CurrentDesignPath(), "/home/u/ak3.dat");
}

TEST_F(DesignFile, CaptionsShowThePilotInShiftJisAndTheFileAsTheFileSystemNamesIt) {
  // File names are the file system's bytes (UTF-8), not code page 932.
  SetField(gData->AkFileName, "\xE6\xA9\x9F\xE4\xBD\x93.dat");
  SetField(gData->AkDir, "/home/u/\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF/");
  std::memcpy(ak().PilotName, "山田", sizeof "山田");
  const QString fileName = QFile::decodeName("\xE6\xA9\x9F\xE4\xBD\x93.dat");
  const QString folder = QFile::decodeName("/home/u/\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF/");
  // The caption of a new design leaves out the pilot and the folder, although both are set here.
  EXPECT_EQ(NewDesignCaption(), QStringLiteral("DORV [新規 / ") + fileName + QStringLiteral("]"));
  EXPECT_EQ(DesignCaption(), QStringLiteral("DORV [山田 / ") + fileName + QStringLiteral(" (") + folder +
                                 QStringLiteral(")]"));
}

// Flag 0 stands for the frame and flag i + 1 for weapon slot i, which the text counts from 1: flag
// 6 is slot 5 and appears as number 6. With no flag set the text is empty, without even the
// heading.
TEST_F(DesignFile, TheWeightWarningNamesEachPartWhoseWeightDiffers) {
  std::memcpy(ak().FrameName, "ＲＶＬ−１０", sizeof "ＲＶＬ−１０");
  std::memcpy(ak().WeaponSlots[0].Name, "ハンドガン", sizeof "ハンドガン");
  std::memcpy(ak().WeaponSlots[5].Name, "キャノン", sizeof "キャノン");
  const std::string head =
      "以下のパーツの重量がパーツデータと異なります。\r\n「重」属性の影響と思われますので、一度売却してください。\r\n\r\n";
  const struct {
    int32_t flags[7];
    std::string text;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0}, ""},
      {{1, 0, 0, 0, 0, 0, 0}, head + "ムーバルフレーム： ＲＶＬ−１０\r\n"},
      {{0, 1, 0, 0, 0, 0, 1}, head + "武装順位１： ハンドガン\r\n武装順位６： キャノン\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(WeightWarning(c.flags), c.text);
}

// Tag 3 reads RegistFiles[3], and tag 27 reads RecentFiles[27 - 20 = 7]. Team 4 is the one given a
// name here; index 5 has none, and 21 and -1 are no teams, so these fall back to team 0 but keep
// their path.
TEST_F(DesignFile, AReOpenEntryOfAnUnknownOrNamelessTeamOpensWithTheBuiltInOne) {
  std::memcpy(gData->Teams[4].Comment, "ネット４", sizeof "ネット４");
  SetField(gData->RegistFiles[3], "/d/r.dat");
  SetField(gData->RecentFiles[7], "/d/n.dat");
  const struct {
    int32_t tag;
    int32_t teamIndex;
    int32_t team;
    const char* path;
  } cases[] = {
      {3, 4, 4, "/d/r.dat"}, {27, 4, 4, "/d/n.dat"}, {3, 5, 0, "/d/r.dat"},
      {3, 21, 0, "/d/r.dat"}, {3, -1, 0, "/d/r.dat"}, {40, 4, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    // Tag 40 has no entry to fill in, and must give team 0 and an empty path.
    if (c.tag < 40) gData->FileTeamIdx[c.tag] = c.teamIndex;
    EXPECT_EQ(ReopenTeam(c.tag), c.team);
    EXPECT_EQ(ReopenPath(c.tag), c.path);
  }
}

}  // namespace

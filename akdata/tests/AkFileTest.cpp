#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "AkFile.h"
#include "AkText.h"
#include "Cp932.h"
#include "FileBounds.h"
#include "FileFailure.h"
#include "FileUtil.h"
#include "FullDesign.h"
#include "ScriptedPresenter.h"
#include "TestData.h"
#include "VelaAk.h"

// Integer fields of the packed records are compared by value (+field): the
// assertions take references, and a field may lie at an unaligned address.

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The record followed by bytes that no read may touch.
struct Guarded {
  TAkData ak;
  unsigned char guard[64];
};

class AkFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp_.Path().empty());
    dir_ = tmp_.Path();
    full_ = ReadBytes(TestDataPath("full.dat"));
    ASSERT_FALSE(full_.empty());
  }
  void TearDown() override { DorvInjectWriteFailure(-1); }
  std::string Path(const char* name) const { return tmp_.File(name); }

  // Loads bytes written to a file into a guarded record; checks the guard.
  int32_t LoadBytes(const std::string& bytes, Guarded& g) {
    const std::string path = Path("in.dat");
    WriteBytes(path, bytes);
    std::memset(&g, 0xA5, sizeof g);
    const int32_t result = LoadAkData(&g.ak, path.c_str());
    for (unsigned char b : g.guard) EXPECT_EQ(b, 0xA5);
    return result;
  }

  // The full fixture with line n (1-based) replaced.
  std::string FullWithLine(size_t n, const std::string& line) const {
    std::vector<std::string> lines = Lines(full_);
    lines.at(n - 1) = line;
    return Join(lines);
  }

  std::string SaveBytes(TAkData& ak) {
    const std::string path = Path("out.dat");
    EXPECT_EQ(SaveAkData(&ak, path.c_str()), 0);
    return ReadBytes(path);
  }

  ScopedTempDir tmp_;
  std::string dir_;
  std::string full_;
};

TEST_F(AkFile, FullDesignRoundTrip) {
  TAkData design = fulldesign::Make();
  // The writer gives the fixture byte for byte.
  EXPECT_EQ(SaveBytes(design), full_);
  // Reading it gives the design back, derived fields included.
  Guarded g;
  ASSERT_EQ(LoadBytes(full_, g), 0);
  EXPECT_EQ(std::memcmp(&g.ak, &design, sizeof design), 0);
  // Texts that the file joins beyond their field size survive whole.
  EXPECT_EQ(std::strlen(g.ak.OwnerName), 79u);
  EXPECT_EQ(std::strlen(g.ak.OwnerTalk), 30u);
  EXPECT_EQ(std::strlen(g.ak.CompNameSub), 78u);
  EXPECT_EQ(std::strlen(g.ak.PilotCareer), 254u);
  EXPECT_EQ(+g.ak.Draws, 1234);
  EXPECT_EQ(+g.ak.MsgWin.Cond, 1);
  EXPECT_EQ(std::strlen(g.ak.MsgWin.Text), 254u);
  // And saving what was loaded writes the same bytes again.
  EXPECT_EQ(SaveBytes(g.ak), full_);
}

TEST_F(AkFile, HeaderIsFoundAfterJunkAndShortFilesReadAsFarAsTheyGo) {
  Guarded g;
  ASSERT_EQ(LoadBytes(ReadBytes(TestDataPath("header-junk.dat")), g), 0);
  EXPECT_EQ(+g.ak.Value, 1000);
  EXPECT_EQ(+g.ak.MoneyLeft, -50);
  EXPECT_EQ(+g.ak.MoneyTotal, 950);
  EXPECT_STREQ(g.ak.OwnerName, "オーナー");
  EXPECT_STREQ(g.ak.OwnerTalk, "ですわ");
  EXPECT_STREQ(g.ak.OwnerId, "ID-1");
  EXPECT_STREQ(g.ak.PilotName, "パイロット");
  EXPECT_EQ(+g.ak.PilotAge, 21);
  EXPECT_STREQ(g.ak.PilotSex, "女");
  EXPECT_EQ(+g.ak.Destroyed, 6);
  EXPECT_STREQ(g.ak.PilotProfile, "プロフィール");
  EXPECT_STREQ(g.ak.PilotTalk, "よ");
  EXPECT_STREQ(g.ak.PilotEmblem, "星");
  EXPECT_STREQ(g.ak.PilotCareer, "ベテラン");
  EXPECT_EQ(+g.ak.Draws, 3);
  EXPECT_EQ(+g.ak.Killed, 2);
  // Lines the file lacks stay empty; the weight is recomputed (from nothing).
  EXPECT_STREQ(g.ak.FrameName, "");
  EXPECT_EQ(+g.ak.Weight, 0);
  EXPECT_EQ(+g.ak.Strike[0][0], 40);
}

TEST_F(AkFile, WithoutHeaderNothingIsCalculated) {
  struct Case {
    const char* bytes;
    int32_t value;
  } cases[] = {
      {"", 0},
      {"12\r\n\"owner\"\r\n", 12},           // one number
      {"12 ,34\r\n", 12},                    // the comma must follow the number
      {"   \r\n100,200\r\n", 0},             // blanks only end the search
      {"abc\r\n\r\nxyz\r\n", 0},             // no line with numbers
      {"4294967309\r\n", 13},                // wraps as 32 bits
  };
  for (const Case& c : cases) {
    Guarded g;
    EXPECT_EQ(LoadBytes(c.bytes, g), 2) << c.bytes;
    EXPECT_EQ(+g.ak.Value, c.value) << c.bytes;
    EXPECT_EQ(+g.ak.MoneyLeft, 0);
    EXPECT_EQ(+g.ak.Strike[0][0], 0) << "no calculation after a missing header";
  }
}

TEST_F(AkFile, HeaderSearchReadsLinesInPiecesOfTheGivenLength) {
  const std::string path = Path("header.dat");
  WriteBytes(path, std::string(200, 'x') + "\r\n" + std::string(130, ' ') + "12,34\r\n");
  struct Case {
    size_t lineBytes;
    int32_t numbers, value, moneyLeft;
  } cases[] = {{kAkHeaderLineBytes, 2, 12, 34}, {126, 0, 0, 0}};  // 126: a piece of blanks ends the search
  for (const Case& c : cases) {
    TextReader in;
    ASSERT_TRUE(in.Open(path.c_str(), kAkFileMaxBytes));
    const AkHeader h = FindAkHeader(in, c.lineBytes);
    EXPECT_EQ(h.numbers, c.numbers) << c.lineBytes;
    if (h.numbers == 2) {
      EXPECT_EQ(h.value, c.value);
      EXPECT_EQ(h.moneyLeft, c.moneyLeft);
    }
  }
}

TEST_F(AkFile, EmptyStartMessageIsWrittenAsDots) {
  TAkData ak = fulldesign::Make();
  ak.MsgStart.Text[0] = '\0';
  const std::string bytes = SaveBytes(ak);
  EXPECT_EQ(Lines(bytes)[7], "\"……\"");
  Guarded g;
  ASSERT_EQ(LoadBytes(bytes, g), 0);
  EXPECT_STREQ(g.ak.MsgStart.Text, "……");
}

TEST_F(AkFile, ProfilesAreCutForTheirTalkWordOnWholeCharacters) {
  struct Case {
    std::string profile;
    std::string talk;
    std::string expected;
  } cases[] = {
      {std::string(250, 'a'), "0123456789", std::string(244, 'a')},
      // A two-byte character over bytes 243 and 244 goes whole.
      {std::string(243, 'a') + "あいう" + "a", "0123456789", std::string(243, 'a')},
      {std::string(244, 'a') + "あいう", "0123456789", std::string(244, 'a')},
      {std::string(244, 'a'), "0123456789", std::string(244, 'a')},  // 256 with brackets: fits
      {std::string(255, 'a'), "", std::string(255, 'a')},             // no talk word: no brackets
  };
  for (const Case& c : cases) {
    TAkData ak = fulldesign::Make();
    fulldesign::Set(ak.PilotProfile, c.profile);
    fulldesign::Set(ak.PilotTalk, c.talk);
    fulldesign::Set(ak.CompProfile, c.profile);
    fulldesign::Set(ak.CompTalk, c.talk);
    const std::vector<std::string> lines = Lines(SaveBytes(ak));
    // The caller's record is cut as well.
    EXPECT_EQ(std::string(ak.PilotProfile), c.expected);
    EXPECT_EQ(std::string(ak.CompProfile), c.expected);
    const std::string quoted = "\"" + c.expected + (c.talk.empty() ? "" : "(" + c.talk + ")") + "\"";
    EXPECT_EQ(lines[5], quoted);
    EXPECT_EQ(lines[11], quoted);
    EXPECT_LE(lines[5].size(), 258u);
  }
}

TEST_F(AkFile, CareerCountsAndEmblem) {
  struct Case {
    const char* line;
    const char* career;
    const char* emblem;
    int32_t draws, killed;
  } cases[] = {
      {"\"《赤い星》歴戦［１２］〔３〕\"", "歴戦", "赤い星", 12, 3},
      {"\"[2]《赤い星》歴戦［１２］(1)〔３〕\"", "歴戦", "赤い星", 14, 4},
      {"\"［１Ａ］\"", "［１Ａ］", "", 0, 0},
      {"\"］［１］\"", "］", "", 1, 0},  // a closing bracket before the count is text
      {"\"［１Ａ］［２］[3][x](4)(5)\"", "［１Ａ］         [x]", "", 5, 9},  // every count is taken
      {"\"［］歴戦\"", "歴戦", "", 0, 0},
      {"\"歴戦［１］強者\"", "歴戦      強者", "", 1, 0},
      {"\"  《》  \"", "", "", 0, 0},
      {"\"《星星星星星星星星星星星星星星星星星星星星》\"", "", "星星星星星星星星星星星星星星星", 0, 0},
      {"\"［４２９４９６７２９９］\"", "", "", 3, 0},  // wraps as 32 bits
  };
  for (const Case& c : cases) {
    Guarded g;
    ASSERT_EQ(LoadBytes(FullWithLine(7, c.line), g), 0);
    EXPECT_STREQ(g.ak.PilotCareer, c.career) << c.line;
    EXPECT_STREQ(g.ak.PilotEmblem, c.emblem) << c.line;
    EXPECT_EQ(+g.ak.Draws, c.draws) << c.line;
    EXPECT_EQ(+g.ak.Killed, c.killed) << c.line;
  }

  TAkData ak = fulldesign::Make();
  ak.PilotEmblem[0] = '\0';
  fulldesign::Set(ak.PilotCareer, "新人");
  ak.Draws = 0;
  ak.Killed = 0;
  EXPECT_EQ(Lines(SaveBytes(ak))[6], "\"新人［０］〔０〕\"");
}

// Saving a design and opening it again gives the same career and counts, also
// when its career holds brackets of its own: the counts the writer appends
// are the ones read back, and the career does not grow at every save.
TEST_F(AkFile, CareerSurvivesSaveAndLoad) {
  const char* lines[] = {
      "\"［１Ａ］\"",                  // text in brackets before the appended counts
      "\"］［１］\"",                  // a closing bracket before them
      "\"［１］［２］\"",              // two counts of one kind
      "\"《赤い星》［３］歴戦(2)［９］\"",
      "\"〔０\x81\n\r\"",                // found by fuzzing: an unclosed count, cut in a character
  };
  for (const char* line : lines) {
    Guarded first;
    ASSERT_EQ(LoadBytes(FullWithLine(7, line), first), 0) << line;
    const std::string saved = SaveBytes(first.ak);
    Guarded again;
    ASSERT_EQ(LoadBytes(saved, again), 0) << line;
    EXPECT_STREQ(again.ak.PilotCareer, first.ak.PilotCareer) << line;
    EXPECT_STREQ(again.ak.PilotEmblem, first.ak.PilotEmblem) << line;
    EXPECT_EQ(+again.ak.Draws, +first.ak.Draws) << line;
    EXPECT_EQ(+again.ak.Killed, +first.ak.Killed) << line;
    EXPECT_EQ(SaveBytes(again.ak), saved) << line;
  }
}

// Texts the file holds trimmed and longer than their field: the cut falls
// on a blank, which the field must not keep (found by fuzzing: the next save
// and load dropped it, so the design changed on its own).
TEST_F(AkFile, TrimmedTextsCutToTheirFieldKeepNoBlankAtTheEnd) {
  const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd  tail";  // blanks at bytes 30 and 31
  Guarded g;
  ASSERT_EQ(LoadBytes(FullWithLine(18, "\"" + longName + "\",\"両手\",\"" + longName + "\",4,2"), g), 0);
  EXPECT_STREQ(g.ak.WeaponSlots[0].Name, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd");
  EXPECT_STREQ(g.ak.WeaponSlots[0].Attrib, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd");

  // A zero byte in the file ends the text where the field sees it end.
  const char withZero[] = "\"ab \0cd\",\"両手\",\"x\",4,2";
  ASSERT_EQ(LoadBytes(FullWithLine(18, std::string(withZero, sizeof withZero - 1)), g), 0);
  EXPECT_STREQ(g.ak.WeaponSlots[0].Name, "ab");

  const std::string engine = std::string(78, 'E') + " \x94 x";  // "\x94 " is cut to a lone first byte
  ASSERT_EQ(LoadBytes(FullWithLine(13, "\"" + engine + "\",120,2000,1500"), g), 0);
  EXPECT_EQ(std::string(g.ak.EngineName), std::string(78, 'E'));

  const std::string career = "  " + std::string(253, 'C') + "  tail";
  ASSERT_EQ(LoadBytes(FullWithLine(7, "\"" + career + "\""), g), 0);
  EXPECT_EQ(std::string(g.ak.PilotCareer), std::string(253, 'C'));

  Guarded again;
  ASSERT_EQ(LoadBytes(SaveBytes(g.ak), again), 0);
  EXPECT_STREQ(again.ak.PilotCareer, g.ak.PilotCareer);
  EXPECT_STREQ(again.ak.EngineName, g.ak.EngineName);
}

TEST_F(AkFile, MessageConditions) {
  TAkData ak = fulldesign::Make();
  ak.MsgWin.Text[0] = '\0';
  ak.MsgWin.Cond = 1;
  ak.MsgLose.Cond = 5;  // beyond the row's letters: not written
  ak.MsgTurbo.Cond = 1;  // the turbo row has no letters
  ak.WeaponSlots[5].Price = 0;
  fulldesign::Set(ak.WeaponMsg[5].Text, "未購入");
  ak.WeaponMsg[5].Cond = 2;
  ak.WeaponMsg[1].Text[0] = '\0';  // bought, empty text: no condition written
  ak.WeaponMsg[1].Cond = 1;
  const std::string bytes = SaveBytes(ak);
  const std::vector<std::string> lines = Lines(bytes);
  EXPECT_EQ(lines[63], "\"/D\"");
  EXPECT_EQ(lines[64], "\"" + std::string(ak.MsgLose.Text) + "\"");
  EXPECT_EQ(lines[62], "\"" + std::string(ak.MsgTurbo.Text) + "\"");
  EXPECT_EQ(lines[40], "705,-5,5,\"\",7");
  EXPECT_EQ(lines[24], "701,-1,1,\"\",3");

  Guarded g;
  ASSERT_EQ(LoadBytes(bytes, g), 0);
  EXPECT_STREQ(g.ak.MsgWin.Text, "");
  EXPECT_EQ(+g.ak.MsgWin.Cond, 1);
  EXPECT_EQ(+g.ak.MsgLose.Cond, 0);
  EXPECT_EQ(+g.ak.WeaponMsg[5].Cond, 0);
  EXPECT_STREQ(g.ak.WeaponMsg[5].Text, "");
  EXPECT_EQ(+g.ak.WeaponMsg[2].Cond, 2);
  EXPECT_EQ(+g.ak.WeaponMsg[3].Cond, 3);
}

TEST_F(AkFile, ReadMsgCondTakesSlashAndByteOffEveryText) {
  struct Case {
    const char* text;
    int32_t kind;
    const char* rest;
    int16_t cond;
  } cases[] = {
      {"撃て/D", mkWeapon, "撃て", 1}, {"撃て/K", mkWeapon, "撃て", 3}, {"撃て/X", mkWeapon, "撃て", 0},
      {"/D", mkWin, "", 1},          {"/K", mkDraw, "", 2},          {"/S", mkEscape, "", 1},
      {"行くぞ/D", mkStart, "行くぞ", 0}, {"/-", mkWeapon, "", 0},   {"x/", mkWeapon, "x/", 0},
      {"D", mkWin, "D", 0},          {"", mkWin, "", 0},             {"a/b/D", mkLose, "a/b", 1},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(ReadMsgCond(text, c.kind), c.cond) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

TEST_F(AkFile, TalkWordIsTheLastBracketedPart) {
  struct Case {
    const char* line;
    const char* text;
    const char* talk;
  } cases[] = {
      {"\"abc)x(yz\"", "abc)x(yz", ""},
      {"\"abc(yz)\"", "abc", "yz"},
      {"\"abc(yz)tail\"", "abc", "yz"},
      {"\"a(b)c(d)\"", "a(b)c", "d"},
      {"\"()\"", "", ""},
      // Found by fuzzing: a bracket byte inside a two-byte character, and a
      // zero byte, gave talk words that stored as nothing, so that each save
      // and load took another talk word out of the text.
      {"\"a(b)c(\x83)\"", "a(b)c(\x83)", ""},
      {"\"a(b)c\x81(\x83)\"", "a", "b"},
  };
  for (const Case& c : cases) {
    Guarded g;
    ASSERT_EQ(LoadBytes(FullWithLine(6, c.line), g), 0);
    EXPECT_STREQ(g.ak.PilotProfile, c.text) << c.line;
    EXPECT_STREQ(g.ak.PilotTalk, c.talk) << c.line;
    Guarded again;
    ASSERT_EQ(LoadBytes(SaveBytes(g.ak), again), 0);
    EXPECT_STREQ(again.ak.PilotProfile, g.ak.PilotProfile) << c.line;
    EXPECT_STREQ(again.ak.PilotTalk, g.ak.PilotTalk) << c.line;
  }
  const char withZero[] = "\"a(b)c(\0x)\"";
  Guarded g;
  ASSERT_EQ(LoadBytes(FullWithLine(6, std::string(withZero, sizeof withZero - 1)), g), 0);
  EXPECT_STREQ(g.ak.PilotProfile, "a(b)c(");
  EXPECT_STREQ(g.ak.PilotTalk, "");
}

// Without a talk word or an emblem, texts holding brackets of their own are
// written with an empty pair, so that they read back whole (found by
// fuzzing: each save and load took another talk word or emblem out of them).
TEST_F(AkFile, TextsWithBracketsOfTheirOwnSurviveSaveAndLoad) {
  TAkData ak = fulldesign::Make();
  fulldesign::Set(ak.PilotProfile, "a(b)c");
  ak.PilotTalk[0] = '\0';
  fulldesign::Set(ak.OwnerName, "x()");
  ak.OwnerTalk[0] = '\0';
  fulldesign::Set(ak.CompProfile, "plain");
  ak.CompTalk[0] = '\0';
  ak.PilotEmblem[0] = '\0';
  fulldesign::Set(ak.PilotCareer, "歴戦《星》");
  const std::string saved = SaveBytes(ak);
  const std::vector<std::string> lines = Lines(saved);
  EXPECT_EQ(lines[1], "\"x()()\"");
  EXPECT_EQ(lines[5], "\"a(b)c()\"");
  EXPECT_EQ(lines[11], "\"plain\"");
  EXPECT_EQ(lines[6].substr(0, 15), "\"《》歴戦《星》");

  Guarded g;
  ASSERT_EQ(LoadBytes(saved, g), 0);
  EXPECT_STREQ(g.ak.PilotProfile, "a(b)c");
  EXPECT_STREQ(g.ak.PilotTalk, "");
  EXPECT_STREQ(g.ak.OwnerName, "x()");
  EXPECT_STREQ(g.ak.OwnerTalk, "");
  EXPECT_STREQ(g.ak.PilotCareer, "歴戦《星》");
  EXPECT_STREQ(g.ak.PilotEmblem, "");
}

TEST_F(AkFile, QuotedTextRunsOverALineBreak) {
  std::vector<std::string> lines = Lines(full_);
  lines[4] = "\"パイロット";
  lines.insert(lines.begin() + 5, "名前\",17,\"男\",1,2,3,4,5,6");
  Guarded g;
  ASSERT_EQ(LoadBytes(Join(lines), g), 0);
  EXPECT_STREQ(g.ak.PilotName, "パイロット名前");
  EXPECT_EQ(+g.ak.PilotAge, 17);
  EXPECT_STREQ(g.ak.PilotSex, "男");
  EXPECT_EQ(+g.ak.Destroyed, 6);
  // The lines after it keep their places.
  EXPECT_STREQ(g.ak.PilotTalk, "だぜだぜだぜだぜだぜだぜだぜだ");
  EXPECT_EQ(+g.ak.FrameLevel, INT_MAX);
}

TEST_F(AkFile, EmptyLineInsideTheBodyShiftsTheFieldsAfterIt) {
  std::vector<std::string> lines = Lines(full_);
  lines.insert(lines.begin() + 3, "");
  Guarded g;
  ASSERT_EQ(LoadBytes(Join(lines), g), 0);
  EXPECT_STREQ(g.ak.OwnerId, "ID-0042-ID-0042-ID-0042-ID-0042-ID-0042-ID-0042-ID-0042-ID-0042-ID-0042-ID-0042");
  // Line 4 took the empty line; the pilot's line became the profile.
  EXPECT_STREQ(g.ak.PilotName, "");
  EXPECT_EQ(std::string(g.ak.PilotProfile).substr(0, 10), "操縦者一郎");
}

TEST_F(AkFile, OptionalSixtySeventhLine) {
  struct Case {
    const char* line;
    int32_t hasExtra;
    int32_t values[6];
  } cases[] = {
      {"1,2,3,4,5", 0, {1, 2, 3, 4, 5, 0}},
      {"1,2,3,4,5,-6", 1, {1, 2, 3, 4, 5, -6}},
      {"1,2,3,4,5,6,7", 1, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    Guarded g;
    ASSERT_EQ(LoadBytes(full_ + c.line + "\r\n", g), 0);
    EXPECT_EQ(+g.ak.HasExtraLine, c.hasExtra) << c.line;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(+g.ak.WeaponSlots[i].ExtraLineValue, c.values[i]) << c.line << " " << i;
  }
  // Never written back.
  Guarded g;
  ASSERT_EQ(LoadBytes(full_ + "1,2,3,4,5,6\r\n", g), 0);
  EXPECT_EQ(SaveBytes(g.ak), full_);
}

TEST_F(AkFile, MalformedInputNeverWritesPastAField) {
  const std::string longText(600, 'x');
  const std::string kanji600 = fulldesign::Text("漢", 600);
  struct Case {
    size_t line;
    std::string content;
  } cases[] = {
      {2, "\"" + kanji600 + "(" + kanji600 + ")\""},                            // owner and talk word
      {5, "\"" + std::string(10000, 'p') + "\",17,\"" + longText + "\",1,2,3,4,5,6"},  // a line of 10 kB
      {6, "\"" + kanji600 + "(" + longText + ")\""},
      {7, "\"《" + kanji600 + "》" + kanji600 + "［１２］〔３〕\""},
      {8, "\"" + longText + "/D\""},
      {9, "\"" + kanji600 + "\",3,400,5000,100,101,102,103,104,105"},
      {10, "\"90\",91,92,93,94,95"},                                             // a text for a number
      {11, "\"m\",2,800,30,\"" + kanji600 + "／" + kanji600 + "\",\"" + longText + "\",2,3,-4,90"},
      {15, "\"s\",300,11,5,2,\"" + longText + "\""},
      {18, "\"" + longText + "\",\"" + longText + "\",\"" + longText + "\",4,2"},
      {50, "12345"},                                                             // a number for a text
      {52, "99999999999,-2147483649"},                                           // beyond 32 bits
      {53, "\"ab\x82\""},                                                        // lone lead byte
      {59, "\"" + longText + "\",\"" + longText + "\",2600,\"" + longText + "\",7"},
      {66, "\"" + longText},                                                     // ends inside quotes
  };
  for (const Case& c : cases) {
    Guarded g;
    std::string bytes = FullWithLine(c.line, c.content);
    if (c.line == 66) bytes.resize(bytes.size() - 2);  // no line end either
    EXPECT_EQ(LoadBytes(bytes, g), 0) << c.line;
    const TAkData& ak = g.ak;
    switch (c.line) {
      case 2:
        EXPECT_EQ(std::strlen(ak.OwnerName), 78u);
        EXPECT_EQ(std::strlen(ak.OwnerTalk), 30u);
        break;
      case 5:
        EXPECT_EQ(std::strlen(ak.PilotName), 79u);
        EXPECT_EQ(+ak.PilotAge, 17);
        EXPECT_EQ(std::strlen(ak.PilotSex), 79u);
        EXPECT_EQ(+ak.Destroyed, 6);
        EXPECT_EQ(std::strlen(ak.PilotProfile), 200u);  // the next line in its place
        break;
      case 6:
        EXPECT_EQ(std::strlen(ak.PilotProfile), 254u);
        EXPECT_EQ(std::strlen(ak.PilotTalk), 31u);
        break;
      case 7:
        EXPECT_EQ(std::strlen(ak.PilotEmblem), 30u);
        EXPECT_EQ(std::strlen(ak.PilotCareer), 254u);
        EXPECT_EQ(+ak.Draws, 12);
        EXPECT_EQ(+ak.Killed, 3);
        break;
      case 8:
        EXPECT_EQ(std::strlen(ak.MsgStart.Text), 255u);
        EXPECT_EQ(+ak.MsgStart.Cond, 0);
        break;
      case 9:
        EXPECT_EQ(std::strlen(ak.FrameName), 78u);
        EXPECT_EQ(+ak.FrameMaxDurability[5], 105);
        break;
      case 10:
        EXPECT_EQ(+ak.FrameDurability[0], 0);
        EXPECT_EQ(+ak.FrameDurability[1], 91);
        break;
      case 11:
        EXPECT_EQ(std::strlen(ak.CompName), 78u);
        EXPECT_EQ(std::strlen(ak.CompNameSub), 78u);
        EXPECT_EQ(std::strlen(ak.DiskName), 79u);
        EXPECT_EQ(+ak.DiskPrice, 90);
        break;
      case 15:
        EXPECT_EQ(std::strlen(ak.SensorType), 9u);
        break;
      case 18:
        EXPECT_EQ(std::strlen(ak.WeaponSlots[0].Name), 31u);
        EXPECT_EQ(std::strlen(ak.WeaponSlots[0].Mount), 31u);
        EXPECT_EQ(std::strlen(ak.WeaponSlots[0].Attrib), 31u);
        EXPECT_EQ(+ak.WeaponSlots[0].Attacks, 4);
        break;
      case 50:
        EXPECT_STREQ(ak.AkName, "");
        break;
      case 52:
        // Read, then recomputed from the design; the numbers themselves
        // wrap (99999999999 mod 2^32 = 1215752191).
        EXPECT_EQ(+ak.Reaction, 35);
        break;
      case 53:
        EXPECT_STREQ(ak.EditorVersion, "ab");
        break;
      case 59:
        EXPECT_EQ(std::strlen(ak.WeaponVersion), 31u);
        EXPECT_EQ(std::strlen(ak.MechanicName), 79u);
        EXPECT_EQ(std::strlen(ak.MechanicProfile), 255u);
        EXPECT_EQ(+ak.MechanicExtra, 7);
        break;
      case 66:
        EXPECT_EQ(std::strlen(ak.MsgDraw.Text), 255u);
        break;
    }
  }
}

TEST_F(AkFile, ReadCsvLineFields) {
  const std::string path = Path("csv.txt");
  WriteBytes(path,
             "12,-34,\"ab,c\",x5\r\n"
             "1-2 -\r\n"
             "\"a\",\"b\"\r\n"
             "99999999999\r\n"
             "\"open\r\n"
             "still\"");
  TextReader in;
  ASSERT_TRUE(in.Open(path.c_str(), kAkFileMaxBytes));
  int32_t a = 0, b = 0, c = 0;
  char text[8] = "";
  EXPECT_EQ(ReadCsvLine(in, {CsvNumber(&a), CsvNumber(&b), CsvText(text), CsvNumber(&c)}), 4);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -34);
  EXPECT_STREQ(text, "ab,c");
  EXPECT_EQ(c, 5);
  EXPECT_EQ(ReadCsvLine(in, {CsvNumber(&a), CsvNumber(&b), CsvNumber(&c)}), 3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 0);  // a lone "-" is a number 0
  EXPECT_EQ(ReadCsvLine(in, {CsvText(text)}), 1);  // no destination left for "b"
  EXPECT_STREQ(text, "a");
  EXPECT_EQ(ReadCsvLine(in, {CsvNumber(&a)}), 1);
  EXPECT_EQ(a, 1215752191);
  std::string scratch;
  EXPECT_EQ(ReadCsvLine(in, {CsvScratch(scratch)}), 1);
  EXPECT_EQ(scratch, "openstill");
  EXPECT_EQ(ReadCsvLine(in, {CsvNumber(&a)}), -1);
}

TEST_F(AkFile, SaveBlanksControlCharactersOfUserTextsOnly) {
  TAkData ak = fulldesign::Make();
  fulldesign::Set(ak.OwnerName, "a\tb\x01" "c");
  fulldesign::Set(ak.WeaponMsg[0].Text, "撃\x1f");
  fulldesign::Set(ak.FrameName, "F\tX");
  const std::vector<std::string> lines = Lines(SaveBytes(ak));
  EXPECT_STREQ(ak.OwnerName, "a b c");
  EXPECT_STREQ(ak.WeaponMsg[0].Text, "撃 ");
  EXPECT_STREQ(ak.FrameName, "F\tX");
  EXPECT_EQ(lines[1].substr(0, 6), "\"a b c");
  EXPECT_EQ(lines[8].substr(0, 5), "\"F\tX\"");
}

TEST_F(AkFile, AQuoteInATextIsDroppedAndEveryOtherFieldKeepsItsPlace) {
  // The file quotes its texts and cannot hold a quote inside one: written
  // as it stands, it would end the text early and shift every later field
  // of its line.
  TAkData kei = fulldesign::Make();
  fulldesign::Set(kei.PilotName, "Kei \"K\"");
  const std::string line = Lines(SaveBytes(kei))[4];
  EXPECT_EQ(line.substr(0, 12), "\"Kei K\",17,\"");
  Guarded g;
  ASSERT_EQ(LoadBytes(ReadBytes(Path("out.dat")), g), 0);
  EXPECT_STREQ(g.ak.PilotName, "Kei K");
  EXPECT_EQ(+g.ak.PilotAge, 17);

  // A quote in front of every text: each comes back without it, cut where
  // the quote made it run past its field, and the rest of the record whole.
  TAkData quoted = fulldesign::Make();
  ForEachTextField(quoted, [](char* field, size_t size) {
    cp932::StoreText(field, size, "\"" + cp932::FieldText(field, size));
  });
  TAkData expected = quoted;
  ForEachTextField(expected, [](char* field, size_t size) {
    std::string text = cp932::FieldText(field, size);
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    cp932::StoreText(field, size, text);
  });
  const std::string bytes = SaveBytes(quoted);
  ASSERT_EQ(LoadBytes(bytes, g), 0);
  EXPECT_EQ(std::memcmp(&g.ak, &expected, sizeof expected), 0);
  EXPECT_EQ(SaveBytes(g.ak), bytes);
}

TEST_F(AkFile, FailedSaveReportsAndKeepsThePreviousFile) {
  ScriptedPresenter presenter;
  TAkData ak = fulldesign::Make();
  fulldesign::Set(ak.OwnerName, "a\tb");  // would be blanked by a save that starts

  // A folder that does not exist: the record is left as it was.
  const std::string missing = dir_ + "/no-such-folder/design.dat";
  const TAkData before = ak;
  EXPECT_EQ(SaveAkData(&ak, missing.c_str()), 1);
  EXPECT_EQ(std::memcmp(&ak, &before, sizeof ak), 0);
  ASSERT_EQ(presenter.Boxes().size(), 1u);
  EXPECT_EQ(presenter.Boxes()[0].text, "機体データをファイル(" + missing + ")に作成できません\r\n保存先のフォルダがありません。");
  EXPECT_EQ(presenter.Boxes()[0].caption, "この操作はできません");

  // A write that fails halfway: the old file stays byte for byte.
  const std::string path = Path("design.dat");
  WriteBytes(path, full_);
  DorvInjectWriteFailure(100);
  EXPECT_EQ(SaveAkData(&ak, path.c_str()), 1);
  DorvInjectWriteFailure(-1);
  EXPECT_EQ(ReadBytes(path), full_);
  ASSERT_EQ(presenter.Boxes().size(), 2u);
  EXPECT_EQ(presenter.Boxes()[1].text, "機体データをファイル(" + path + ")に作成できません\r\nディスクに空きがありません。");
  // No temporary file is left behind.
  EXPECT_EQ(std::system(("test $(ls -A '" + dir_ + "' | wc -l) -eq 1").c_str()), 0);

  // A folder in place of the file.
  EXPECT_EQ(SaveAkData(&ak, dir_.c_str()), 1);
  ASSERT_EQ(presenter.Boxes().size(), 3u);
  EXPECT_EQ(presenter.Boxes()[2].text, "機体データをファイル(" + dir_ + ")に作成できません\r\nファイルではなくフォルダです。");
}

// A design that cannot be read is named with the reason, whatever stands
// in its place.
TEST_F(AkFile, EachDesignFileThatCannotBeReadSaysWhy) {
  const std::string plain = Path("plain.dat");
  WriteBytes(plain, full_);
  const std::string loop = Path("loop.dat");
  ASSERT_EQ(symlink("loop.dat", loop.c_str()), 0);
  const std::string fifo = Path("fifo.dat");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = Path("big.dat");
  WriteBytes(big, full_);
  ASSERT_EQ(truncate(big.c_str(), static_cast<off_t>(kAkFileMaxBytes) + 100), 0);
  const struct {
    const char* what;
    std::string path;
    const char* reason;
  } cases[] = {
      {"a file that is not there", Path("gone.dat"), "ファイルが見つかりません。"},
      {"a folder", dir_, "ファイルではなくフォルダです。"},
      {"a link to itself", loop, "シンボリックリンクが循環しているか、たどるリンクが多すぎます。"},
      {"a path through a file", plain + "/x.dat", "パスの途中にフォルダではない名前があります。"},
      {"a FIFO", fifo, "通常のファイルではありません（デバイスや名前付きパイプなど）。"},
      {"a file larger than a design", big, "ファイルの大きさ（1,048,676バイト）が上限の1,048,576バイトを超えています。"},
      {"a file whose read fails", "/proc/self/mem", "ディスクの読み書きでエラーが起きました。"},
  };
  ScriptedPresenter presenter;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    presenter.Clear();
    Guarded g;
    EXPECT_EQ(LoadAkData(&g.ak, c.path.c_str()), 1);
    ASSERT_EQ(presenter.Boxes().size(), 1u);
    EXPECT_EQ(presenter.Boxes()[0].text, "機体データをファイル(" + c.path + ")から読みこめません\r\n" + c.reason);
  }
}

// A file cut short is read as far as it goes (the missing lines leave their
// fields empty), and the line it ends at is noted for the editor to say.
TEST_F(AkFile, AFileCutShortIsReadAndTheLineItEndsAtIsNoted) {
  const std::vector<std::string> lines = Lines(full_);
  ASSERT_EQ(lines.size(), 66u);
  // Cut inside a line: that line counts, as far as it goes.
  const std::string head = full_.substr(0, 3000);
  ASSERT_NE(head.back(), '\n');
  const uint64_t headLines = static_cast<uint64_t>(std::count(head.begin(), head.end(), '\n')) + 1;
  const struct {
    const char* what;
    std::string bytes;
    uint64_t endsAt;  // 0: the file is whole
  } cases[] = {
      {"the first 8 lines", Join({lines.begin(), lines.begin() + 8}), 8},
      {"the first 3000 bytes", head, headLines},
      {"the header line alone", lines[0] + "\r\n", 1},
      {"a text open at the end of line 30", Join({lines.begin(), lines.begin() + 29}) + "\"open text", 30},
      {"all 66 lines", full_, 0},
      {"all 66 lines without the last line end", full_.substr(0, full_.size() - 2), 0},
      {"66 lines and the 67th", full_ + "1,2,3,4,5,6\r\n", 0},
  };
  ScriptedPresenter presenter;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Guarded g;
    EXPECT_EQ(LoadBytes(c.bytes, g), 0);
    const FileFailure noted = LastFileFailure();
    if (c.endsAt == 0) {
      EXPECT_EQ(noted.fault, FileFault::None);
    } else {
      EXPECT_EQ(noted.fault, FileFault::EndsEarly);
      EXPECT_EQ(noted.size, c.endsAt);
      EXPECT_EQ(noted.bound, 66u);
    }
  }
  EXPECT_TRUE(presenter.Boxes().empty());
}

TEST_F(AkFile, MissingFileIsReportedAndTheClearedRecordCalculated) {
  ScriptedPresenter presenter;
  Guarded g;
  std::memset(&g, 0xA5, sizeof g);
  const std::string path = Path("missing.dat");
  EXPECT_EQ(LoadAkData(&g.ak, path.c_str()), 1);
  ASSERT_EQ(presenter.Boxes().size(), 1u);
  EXPECT_EQ(presenter.Boxes()[0].text, "機体データをファイル(" + path + ")から読みこめません\r\nファイルが見つかりません。");
  EXPECT_EQ(presenter.Boxes()[0].caption, "この操作はできません");
  EXPECT_EQ(presenter.Boxes()[0].owner, nullptr);
  EXPECT_STREQ(g.ak.AkName, "");
  EXPECT_EQ(+g.ak.Value, 0);
  EXPECT_EQ(+g.ak.Strike[0][0], 40);
  EXPECT_EQ(+g.ak.Strike[2][0], 30);
  for (unsigned char b : g.guard) EXPECT_EQ(b, 0xA5);
}

TEST_F(AkFile, AReadErrorIsReportedLikeAFileThatCannotBeOpened) {
  // Reading this file fails with an input/output error: what was read before
  // the error is no design to edit and save over the file.
  ScriptedPresenter presenter;
  Guarded g;
  std::memset(&g, 0xA5, sizeof g);
  EXPECT_EQ(LoadAkData(&g.ak, "/proc/self/mem"), 1);
  ASSERT_EQ(presenter.Boxes().size(), 1u);
  EXPECT_EQ(presenter.Boxes()[0].text,
            "機体データをファイル(/proc/self/mem)から読みこめません\r\nディスクの読み書きでエラーが起きました。");
  EXPECT_EQ(+g.ak.Value, 0);
  EXPECT_EQ(+g.ak.Strike[0][0], 40);
  for (unsigned char b : g.guard) EXPECT_EQ(b, 0xA5);
}

TEST_F(AkFile, WhatIsNoFileIsRefusedAtOnceLikeAFileThatCannotBeOpened) {
  // `dorv x.dat` on a FIFO, or a FIFO in the design folder the open dialog
  // lists: no reader of a design waits on it.
  ScriptedPresenter presenter;
  const std::string fifo = Path("x.dat");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Guarded g;
  int32_t loaded = -1, digest = 0;
  EXPECT_TRUE(testfiles::EndsWithoutWaiting(fifo, [&] { loaded = LoadAkData(&g.ak, fifo.c_str()); }));
  EXPECT_EQ(loaded, 1);
  char pilot[80] = {}, owner[80] = {};
  int32_t value = 0;
  EXPECT_TRUE(testfiles::EndsWithoutWaiting(
      fifo, [&] { digest = MakeDigest((dir_ + "/").c_str(), "x.dat", &value, pilot, owner, owner); }));
  EXPECT_EQ(digest, -1);
  ASSERT_EQ(presenter.Boxes().size(), 1u);
  EXPECT_EQ(presenter.Boxes()[0].text, "機体データをファイル(" + fifo +
                                           ")から読みこめません\r\n"
                                           "通常のファイルではありません（デバイスや名前付きパイプなど）。");
}

TEST_F(AkFile, AFileFarLargerThanAnyDesignIsRefusedBeforeItIsRead) {
  // The design, then junk up to the bound: still a design (lines after the
  // 66th are not read). One byte more and it is refused unread, however it
  // begins; a 300 MB file of one line took 925 MB.
  ScriptedPresenter presenter;
  const std::string path = Path("big.dat");
  WriteBytes(path, full_ + std::string(kAkFileMaxBytes - full_.size(), '#'));
  Guarded g;
  EXPECT_EQ(LoadAkData(&g.ak, path.c_str()), 0);
  EXPECT_NE(g.ak.AkName[0], '\0');
  char pilot[80] = {}, owner[80] = {};
  int32_t value = 0;
  EXPECT_EQ(MakeDigest((dir_ + "/").c_str(), "big.dat", &value, pilot, owner, owner), 0);
  EXPECT_TRUE(presenter.Boxes().empty());

  // The message sets the file's size against the bound.
  const struct {
    uint64_t size;
    const char* reason;
  } tooLarge[] = {
      {kAkFileMaxBytes + 1, "ファイルの大きさ（1,048,577バイト）が上限の1,048,576バイトを超えています。"},
      {uint64_t{300} << 20, "ファイルの大きさ（314,572,800バイト）が上限の1,048,576バイトを超えています。"},
  };
  for (const auto& c : tooLarge) {
    WriteBytes(path, full_);
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(c.size)), 0);
    presenter.Clear();
    EXPECT_EQ(LoadAkData(&g.ak, path.c_str()), 1) << c.size;
    EXPECT_EQ(+g.ak.Value, 0);
    EXPECT_EQ(MakeDigest((dir_ + "/").c_str(), "big.dat", &value, pilot, owner, owner), -1);
    ASSERT_EQ(presenter.Boxes().size(), 1u);
    EXPECT_EQ(presenter.Boxes()[0].text, "機体データをファイル(" + path + ")から読みこめません\r\n" + c.reason);
  }
}

TEST_F(AkFile, MessagesShowAPathInTheirOwnCodePage) {
  // The path's bytes are UTF-8; pasted into the code page 932 text as they
  // are, a Japanese folder name came out garbled and ate the ".dat".
  ScriptedPresenter presenter;
  const std::string folder = dir_ + u8"/設計図";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const std::string shown = dir_ + "/設計図";
  TAkData ak = fulldesign::Make();
  EXPECT_EQ(LoadAkData(&ak, (folder + u8"/機体.dat").c_str()), 1);
  EXPECT_EQ(SaveAkData(&ak, (folder + u8"/無い/機体.dat").c_str()), 1);
  ASSERT_EQ(presenter.Boxes().size(), 2u);
  EXPECT_EQ(presenter.Boxes()[0].text,
            "機体データをファイル(" + shown + "/機体.dat)から読みこめません\r\nファイルが見つかりません。");
  EXPECT_EQ(presenter.Boxes()[1].text,
            "機体データをファイル(" + shown + "/無い/機体.dat)に作成できません\r\n保存先のフォルダがありません。");
}

TEST_F(AkFile, SavingOverADesignItsOwnerMadeReadOnlyIsRefused) {
  ScriptedPresenter presenter;
  const std::string path = Path("kept.dat");
  WriteBytes(path, full_);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  TAkData ak = fulldesign::Make();
  fulldesign::Set(ak.AkName, "changed");
  EXPECT_EQ(SaveAkData(&ak, path.c_str()), 1);
  EXPECT_EQ(ReadBytes(path), full_);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  ASSERT_EQ(presenter.Boxes().size(), 1u);
  EXPECT_EQ(presenter.Boxes()[0].text, "機体データをファイル(" + path + ")に作成できません\r\nファイルが読み取り専用になっています。");
}

TEST_F(AkFile, LoadRebuildsMountPlacesAndWeight) {
  TAkData ak = fulldesign::Make();
  const std::string mounts[6] = {"右手", "左手", "両手", "", "右肩", "何か"};
  for (int i = 0; i < 6; ++i) fulldesign::Set(ak.WeaponSlots[i].Mount, mounts[i]);
  ak.WeaponSlots[4].Name[0] = '\0';  // a slot without a name takes no place
  ak.Weight = 1;                      // the stated weight drives the parameters only
  for (int i = 0; i < 6; ++i) ak.MountUsed[i] = 0;
  Guarded g;
  ASSERT_EQ(LoadBytes(SaveBytes(ak), g), 0);
  const int32_t expected[6] = {1, 1, 0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(+g.ak.MountUsed[i], expected[i]) << i;
  EXPECT_EQ(+g.ak.Reaction, 4 + 5 + 100);  // capacity far above a weight of 1
  TAkData recomputed = g.ak;
  CalcTotalWeight(&recomputed);
  EXPECT_EQ(+g.ak.Weight, +recomputed.Weight);
  EXPECT_NE(+g.ak.Weight, 1);
}

}  // namespace

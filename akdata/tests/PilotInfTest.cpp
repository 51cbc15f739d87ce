/*
 * Tests MakePilotInf, which writes a pilot's text card from a design and five block switches.
 * PilotInf runs the export on a copy of the design, checks for result 0 and returns the text. The
 * two block tests compare that text whole; the others start from the empty design and check one
 * line or passage. Widths are counted in bytes, two to a full-width character, so a column that is
 * cut or padded must still end on the same byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignFixture.h"
#include "VelaAk.h"

namespace {

using fixture::EmptyDesign;
using fixture::FilledDesign;
using fixture::Set;

const std::string kRule(76, '-');

TPilotInfFlags Flags(bool profile, bool comment, bool ranking, bool condition, bool header) {
  // The dialog stores -1 for a ticked box; the two choices are not read.
  return TPilotInfFlags{profile ? -1 : 0, comment ? -1 : 0, ranking ? -1 : 0, condition ? -1 : 0,
                        header ? -1 : 0,  7,                 3};
}

std::string PilotInf(const TPilotInfFlags& flags, const char* condition, const char* header, TAkData ak,
                     const char* version) {
  // The '#' filling makes a missing terminator visible in the compared text, and the zero in the
  // last byte bounds the read.
  std::vector<char> buf(kDetailTextSize, '#');
  buf.back() = '\0';
  EXPECT_EQ(MakePilotInf(&flags, condition, header, &ak, version, buf.data()), 0);
  return buf.data();
}

// The line of the text that starts with `start`, without its line end.
std::string LineStarting(const std::string& text, const std::string& start) {
  // The search needs a line end in front, so the first line of the text, the top rule, is never
  // found this way.
  const size_t at = text.find("\n" + start);
  if (at == std::string::npos) return "(missing)";
  return text.substr(at + 1, text.find("\r\n", at + 1) - at - 1);
}

TEST(PilotInf, EveryCombinationOfTheBlocks) {
  // The pieces of the sample design's text.
  const std::string top = "----《ヘッダ》" + std::string(52, '-') + " v1.0 ----";
  // The name column is 32 bytes, here 12 of name and 20 blanks. The win rate is cut, not rounded
  // up or shown with decimals: 7 of 12 is 58.3, shown as 58.
  const std::string head =
      "\r\nPILOT:ケイ・ハヤセ                    AGE: 24  SEX:女\r\n"
      "EXP. : 12戦  7勝  5体破壊  勝率 58%   Cr :12345  MCTL:+200(+2)\r\n"
      "        攻撃10%   回避-5%  脱出 3%    AK : ブルーホーク\r\n"
      "\r\n";
  const std::string profile = "PROF.:元テストパイロット。\r\n\r\n";
  const std::string comment = "COMT.:「いくぞ！」\r\n\r\n";
  const std::string condition = "条件 :条件テキスト\r\n";
  const std::string ranking =
      kRule + "\r\n|   |鈴木一郎      |ケイ・ハヤセ    |ブルーホーク    | 12  7 5 3|12345|    |\r\n";
  const std::string closing = kRule + "\r\n";
  // Holds only if the literals take two bytes per full-width character: 4 + 10 + 52 + 10 = 76. In
  // another encoding the widths below would mean nothing, so the test stops here.
  ASSERT_EQ(top.size(), 76u);

  // Each bit switches one block, so mask 20 is ranking and header. The blocks keep a fixed order,
  // with the condition before the ranking although its bit is higher.
  for (int mask = 0; mask < 32; ++mask) {
    const bool showProfile = mask & 1, showComment = mask & 2, showRanking = mask & 4, showCondition = mask & 8,
               showHeader = mask & 16;
    const std::string expected = (showHeader ? top : kRule) + head + (showProfile ? profile : "") +
                                 (showComment ? comment : "") + (showCondition ? condition : "") +
                                 (showRanking ? ranking : "") + closing;
    EXPECT_EQ(PilotInf(Flags(showProfile, showComment, showRanking, showCondition, showHeader), "条件テキスト",
                       "ヘッダ", FilledDesign(), "v1.0"),
              expected)
        << "profile " << showProfile << " comment " << showComment << " ranking " << showRanking << " condition "
        << showCondition << " header " << showHeader;
  }
}

TEST(PilotInf, EmptyDesignWithEveryBlock) {
  const std::string expected = kRule +
                               "\r\nPILOT:" + std::string(32, ' ') + "AGE:  0  SEX:\r\n"
                               "EXP. :  0戦  0勝  0体破壊  勝率  0%   Cr :    0  MCTL:+0(+0)\r\n"
                               "        攻撃 0%   回避 0%  脱出 0%    AK : \r\n"
                               "\r\n"
                               // An empty profile adds nothing; an empty comment still shows its brackets.
                               "COMT.:「」\r\n"
                               "\r\n"
                               "条件 :\r\n" +
                               kRule + "\r\n|   |" + std::string(14, ' ') + "|" + std::string(16, ' ') + "|" +
                               std::string(16, ' ') + "|  0  0 0 0|    0|    |\r\n" + kRule + "\r\n";
  EXPECT_EQ(PilotInf(Flags(true, true, true, true, true), "", "", EmptyDesign(), ""), expected);
}

// The dashes fill the line to 76 bytes. A header of 10 takes 18 with its brackets and leading
// dashes, a version of 12 takes 18 with its blanks and closing dashes, which leaves 40. When
// header and version need 76 or more, no dashes are added and nothing is cut.
TEST(PilotInf, TopRule) {
  struct Case {
    const char* name;
    bool showHeader;
    std::string header;
    std::string version;
    std::string expected;
  } const cases[] = {
      {"header off", false, "ABCDEFGHIJ", "123456789012", kRule},
      {"empty header", true, "", "123456789012", kRule},
      {"10-byte header, 12-byte version", true, "ABCDEFGHIJ", "123456789012",
       "----《ABCDEFGHIJ》" + std::string(40, '-') + " 123456789012 ----"},
      {"no room for dashes", true, "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ", "123456789012345678901234567890",
       "----《ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ》 123456789012345678901234567890 ----"},
      {"exactly no room", true, "ABCDEFGHIJ", std::string(52, 'v'),
       "----《ABCDEFGHIJ》 " + std::string(52, 'v') + " ----"},
  };
  for (const Case& c : cases) {
    const std::string text = PilotInf(Flags(false, false, false, false, c.showHeader), "", c.header.c_str(),
                                      EmptyDesign(), c.version.c_str());
    EXPECT_EQ(text.substr(0, text.find("\r\n")), c.expected) << c.name;
  }
}

TEST(PilotInf, PilotNameColumn) {
  struct Case {
    const char* name;
    std::string pilot;
    std::string shown;
  } const cases[] = {
      {"40 single bytes show their first 32", std::string(40, 'a'), std::string(32, 'a')},
      {"5 characters, then 27 blanks", "abcde", "abcde" + std::string(27, ' ')},
      {"a character across bytes 32 and 33 is left out whole", std::string(31, 'a') + "漢字",
       std::string(31, 'a') + " "},
      {"exactly 32 bytes", std::string(16, 'b') + "漢字漢字漢字漢字", std::string(16, 'b') + "漢字漢字漢字漢字"},
  };
  for (const Case& c : cases) {
    TAkData ak = EmptyDesign();
    Set(ak.PilotName, c.pilot.c_str());
    // The age follows the name column directly, so a column of the wrong width shifts it and fails
    // the comparison.
    ak.PilotAge = 31;
    EXPECT_EQ(LineStarting(PilotInf(Flags(false, false, false, false, false), "", "", ak, ""), "PILOT:"),
              "PILOT:" + c.shown + "AGE: 31  SEX:")
        << c.name;
  }
}

// 2 wins of 3 are 66.7 and show as 66, and no battles give 0 instead of a division by zero. The
// level in brackets is worked out from the points: -160 gives -2 although the record stores 9, and
// 100000 gives +10.
TEST(PilotInf, RecordFigures) {
  struct Case {
    const char* name;
    int32_t battles, wins, mctl, storedLevel;
    const char* line;
  } const cases[] = {
      {"no battles", 0, 0, 0, 0, "EXP. :  0戦  0勝  0体破壊  勝率  0%   Cr :    0  MCTL:+0(+0)"},
      {"2 wins of 3", 3, 2, 0, 0, "EXP. :  3戦  2勝  0体破壊  勝率 66%   Cr :    0  MCTL:+0(+0)"},
      {"the level comes from the points, not the record", 0, 0, -160, 9,
       "EXP. :  0戦  0勝  0体破壊  勝率  0%   Cr :    0  MCTL:-160(-2)"},
      {"wide figures are never cut", 1234, 1234, 100000, 0,
       "EXP. :1234戦1234勝  0体破壊  勝率100%   Cr :    0  MCTL:+100000(+10)"},
  };
  for (const Case& c : cases) {
    TAkData ak = EmptyDesign();
    ak.Battles = c.battles;
    ak.Wins = c.wins;
    ak.Mctl = c.mctl;
    ak.MechanicLevel = c.storedLevel;
    EXPECT_EQ(LineStarting(PilotInf(Flags(false, false, false, false, false), "", "", ak, ""), "EXP. :"), c.line)
        << c.name;
  }
}

// An owner too wide for 14 bytes is first narrowed: nine full-width letters become 9 bytes and 5
// blanks. Kanji cannot be narrowed, so the part before "・" is taken, 8 bytes and 6 blanks. Without
// a "・" the name is cut: "a" and six kanji make 13 bytes, and a blank replaces the half of the
// seventh that would fit.
TEST(PilotInf, RankingColumnsKeepTheirWidths) {
  struct Case {
    const char* name;
    const char* owner;
    const char* shown;  // the owner column, 14 bytes
  } const cases[] = {
      {"narrowed", "ＡＢＣＤＥＦＧＨＩ", "ABCDEFGHI     "},
      {"first part", "漢字漢字・漢字漢字漢字", "漢字漢字      "},
      {"cut on a whole character", "a漢字漢字漢字漢字", "a漢字漢字漢字 "},
  };
  for (const Case& c : cases) {
    TAkData ak = EmptyDesign();
    Set(ak.OwnerName, c.owner);
    const std::string text = PilotInf(Flags(false, false, true, false, false), "", "", ak, "");
    EXPECT_EQ(LineStarting(text, "|"), std::string("|   |") + c.shown + "|" + std::string(16, ' ') + "|" +
                                           std::string(16, ' ') + "|  0  0 0 0|    0|    |")
        << c.name;
  }
}

TEST(PilotInf, LongProfileAndCommentWrapUnderTheirLabels) {
  TAkData ak = EmptyDesign();
  Set(ak.PilotProfile, std::string(100, 'p').c_str());
  Set(ak.MsgStart.Text, std::string(70, 'c').c_str());
  const std::string text = PilotInf(Flags(true, true, false, false, false), "", "", ak, "");
  // A line holds 70 bytes after its 6-byte label, and later lines are indented by 6 blanks. The
  // opening bracket counts as 2 of the 70, so 68 of the comment's letters fit and 2 move down.
  const std::string blocks = "PROF.:" + std::string(70, 'p') + "\r\n      " + std::string(30, 'p') + "\r\n\r\n" +
                             "COMT.:「" + std::string(68, 'c') + "\r\n      " + std::string(2, 'c') + "」\r\n\r\n";
  EXPECT_NE(text.find("\r\n\r\n" + blocks + kRule + "\r\n"), std::string::npos);
}

}  // namespace

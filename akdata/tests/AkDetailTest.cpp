/*
 * Compares the detail texts of a design with complete expected strings, line ends and padding
 * included. Detail runs MakeAkDetail on a copy of a fixture design and returns the text, which the
 * tests match whole or by fragments and columns. Seven kinds, 0 to 6, are covered for a filled and
 * an empty design; further tests take up line wrapping, digit fields and the weapon table. The
 * fixed-width layouts count bytes, with a full-width character taking two, so an added blank or a
 * widened column in the formatter shows up here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "DetailText.h"
#include "VelaAk.h"

namespace {

using fixture::EmptyDesign;
using fixture::FilledDesign;
using fixture::Set;

// The text of one kind, on a copy of the design (kind 2 writes to it).
std::string Detail(TAkData ak, int32_t kind) {
  // The buffer starts full of '#' so that a kind that appended to old content, and did not start
  // afresh, would show it. The zero in the last byte keeps the returned string bounded even then.
  std::vector<char> buf(kDetailTextSize, '#');
  buf.back() = '\0';
  EXPECT_EQ(MakeAkDetail(&ak, kind, buf.data()), 0);
  return buf.data();
}

std::string Wrapped(const char* label, const std::string& text) {
  // A zeroed buffer reads back as an empty string when AppendWrapped adds nothing.
  std::vector<char> buf(kDetailTextSize);
  TextBuilder out(buf.data(), buf.size());
  AppendWrapped(label, text, out);
  return buf.data();
}

// The expected texts of the sample design (FilledDesign) and of the empty one.
const char kOwnerPilotFilled[] =
    "オーナー名　：鈴木一郎／ａｂｃ－１２\r\n"
    "所持金総額　：１２３４５Ｃｒ．\r\n"
    "パイロット名：ケイ・ハヤセ／２４歳、女\r\n"
    "一人称　　　：わたし\r\n"
    "戦績　　　　：１２戦７勝２分け　５体破壊　１人殺害 （勝率５８％）\r\n"
    "経験修正値　：攻撃１０％　防御－５％　脱出３％\r\n"
    "エンブレム　：《赤い星》\r\n"
    "戦歴・称号　：第一回大会優勝、第二回大会準優勝、第三回大会三位入賞、地区選抜\r\n"
    "              戦四連覇達成記念章受章者\r\n"
    "\r\n"
    "プロフィール：元テストパイロット。\r\n"
    "\r\n"
    "\r\n"
    "メカニック名：チーム・ベラ　Ｌｖ:２００[＋２修正]\r\n"
    "プロフィール：整備一筋二十年\r\n"
    "\r\n";

// Numbers stay visible as 0 and the missing emblem becomes なし, but the career and profile entries
// vanish together with their labels.
const char kOwnerPilotEmpty[] =
    "オーナー名　：／\r\n"
    "所持金総額　：０Ｃｒ．\r\n"
    "パイロット名：／０歳、\r\n"
    "一人称　　　：\r\n"
    "戦績　　　　：０戦０勝０分け　０体破壊　０人殺害 （勝率０％）\r\n"
    "経験修正値　：攻撃０％　防御０％　脱出０％\r\n"
    "エンブレム　：なし\r\n"
    "\r\n"
    "メカニック名：　Ｌｖ:０[０修正]\r\n";

const char kMachineFilled[] =
    "マシーン名　：ブルーホーク\r\n"
    "機体価値　　：９０００Ｃｒ．\r\n"
    "プロフィール：高機動型の試作機\r\n"
    "\r\n"
    "\r\n"
    "コンピュータ：ＣＰ－３\r\n"
    "愛称　　　　：ミネルヴァ\r\n"
    "マスター呼称：マスター\r\n"
    "　　行動確率　移動攻撃：６０％\r\n"
    "　　　　　　　静止攻撃：  ５％\r\n"
    "　　　　　　　防御移動：３５％\r\n"
    "\r\n"
    "　武装データバージョン：WV1.02　　　使用ブラノック：1.0.0\r\n";

// The name labels remain without a value, while the profile disappears along with its blank lines.
// The percentages keep two full-width places, so 0 is preceded by two single-byte blanks.
const char kMachineEmpty[] =
    "マシーン名　：\r\n"
    "機体価値　　：０Ｃｒ．\r\n"
    "\r\n"
    "コンピュータ：\r\n"
    "愛称　　　　：\r\n"
    "マスター呼称：\r\n"
    "　　行動確率　移動攻撃：  ０％\r\n"
    "　　　　　　　静止攻撃：  ０％\r\n"
    "　　　　　　　防御移動：  ０％\r\n"
    "\r\n"
    "　武装データバージョン：　　　使用ブラノック：\r\n";

// The weapon list that kinds 2 and 3 share.
const std::string kWeaponListFilled =
    "No. 武装名　　　　　　　　　　　武装タイプ　　　　装備箇所 攻撃残　装甲 目標\r\n"
    "1:ヒートソード                   白切               左手　  －－     ０ －－\r\n"
    "2:ミサイルポッド                 Ｍ                 右肩　     ４    ２   ５\r\n"
    "3:\r\n"
    "4:シールド                       盾受               左腕　  －－   １０ －－\r\n"
    "5:ライフル                       推                 両手　     ７    ０   ４\r\n"
    "6:\r\n";
// Empty slots still get their numbered line, which keeps the list at six rows.
const std::string kWeaponListEmpty =
    "No. 武装名　　　　　　　　　　　武装タイプ　　　　装備箇所 攻撃残　装甲 目標\r\n"
    "1:\r\n"
    "2:\r\n"
    "3:\r\n"
    "4:\r\n"
    "5:\r\n"
    "6:\r\n";

// Built from kWeaponListFilled, which must stay defined above: strings at namespace scope are
// constructed in the order of their definitions within a file. The punch rate of 75 is 70 / 2 + 40
// and the kick rate 70 / 2 + 30. The figures after the slashes are reaction and movement once the
// missile pod's ammunition is spent.
const std::string kParameterFilled =
    "ＡＫ名　　　：ブルーホーク                    機体価値：９０００Ｃｒ．\r\n"
    "コンピュータ：ＣＰ－３                        ＭＤ　　：ＭＤ－Ａ\r\n"
    "\r\n"
    "反応性能：７０/73         移動力　：７/7\r\n"
    "攻撃修正：５６            防御修正：２６              脱出修正：８\r\n"
    "エンジン：Ｖ８ターボ      パワー　：１２００          総重量　：４００\r\n"
    "\r\n"
    "フレーム：ＫＲＭ－２／ＭＣ          装甲の種類　：複合装甲\r\n"
    "頭部装甲：  ２　頭部耐久力：１００　パンチ　　　：７５％　威力８　破壊力２\r\n"
    "胴体装甲：  ５　胴体耐久力：１００　キック　　　：６５％　威力９　破壊力２\r\n"
    "右腕装甲：  ３　右腕耐久力：  ９０　センサー　　：ＷＣ－１\r\n"
    "左腕装甲：  ３　左腕耐久力：  ９０　補助推進装置：ブースター\r\n"
    "右脚装甲：  ４　右脚耐久力：  ８０　反応増幅装置：ＴＢ－Ｘ[20%,3分]\r\n"
    "左脚装甲：  ４　左脚耐久力：  ８０　脱出装置　　：脱出ポッド[+5%]\r\n"
    "\r\n" +
    kWeaponListFilled;

// No weapon has ammunition to spend, so reaction and movement show a single figure without a
// slash. At reaction 0 the strikes fall to their bases, 40 for the punch and 30 for the kick.
const std::string kParameterEmpty =
    "ＡＫ名　　　：                                機体価値：０Ｃｒ．\r\n"
    "コンピュータ：                                ＭＤ　　：\r\n"
    "\r\n"
    "反応性能：０              移動力　：０\r\n"
    "攻撃修正：０              防御修正：０                脱出修正：０\r\n"
    "エンジン：                パワー　：０                総重量　：０\r\n"
    "\r\n"
    "フレーム：                          装甲の種類　：\r\n"
    "頭部装甲：  ０　頭部耐久力：    ０　パンチ　　　：４０％　威力０　破壊力０\r\n"
    "胴体装甲：  ０　胴体耐久力：    ０　キック　　　：３０％　威力１　破壊力０\r\n"
    "右腕装甲：  ０　右腕耐久力：    ０　センサー　　：\r\n"
    "左腕装甲：  ０　左腕耐久力：    ０　補助推進装置：\r\n"
    "右脚装甲：  ０　右脚耐久力：    ０　反応増幅装置：\r\n"
    "左脚装甲：  ０　左脚耐久力：    ０　脱出装置　　：\r\n"
    "\r\n" +
    kWeaponListEmpty;

// Only the four occupied slots get a table row, although the list above it shows all six. The
// shield alone feeds the totals: its rate of 40 is the defence, and 20 + 40 = 60 is the hit-taken
// rate, because it is both 盾 and 受.
const std::string kWeaponDataFilled =
    kWeaponListFilled +
    "\r\n"
    "------ WEAPON DATA -------命中率----威力---壊回-攻-防移C-S-BC-防--被-重---Cr-\r\n"
    "ヒートソード            Z00000000 D00000000 - - -- -- - - - x --   0 20  800\r\n"
    "ミサイルポッド          00KPUPKFA 00FFFFFFF12 2  5 -- - 3 - x --   0 40 1500\r\n"
    "シールド                000000000 000000000 - - -- -- - - - o 40  60 30  600\r\n"
    "ライフル                LNPRTVXZZ 88888888840 1 -- 12 1 - - x --   0 25 1200\r\n"
    "-----------------------------------------------------------------------------\r\n"
    "　　総合防御率:40%　総合被弾率:60%\r\n";

// With no rows the header is followed directly by the closing rule, and the totals line is still
// printed.
const std::string kWeaponDataEmpty =
    kWeaponListEmpty +
    "\r\n"
    "------ WEAPON DATA -------命中率----威力---壊回-攻-防移C-S-BC-防--被-重---Cr-\r\n"
    "-----------------------------------------------------------------------------\r\n"
    "　　総合防御率:0%　総合被弾率:0%\r\n";

// A message is followed by two blank lines and a missing one leaves a single blank line, but the
// weapon's heading and its 【】 condition appear either way. The rifle's text breaks after 33
// two-byte characters: with the indent of ten blanks that makes 76 bytes.
const char kWeaponMessageFilled[] =
    "ヒートソード【破壊時】\r\n"
    "          斬る！\r\n"
    "\r\n"
    "\r\n"
    "ミサイルポッド\r\n"
    "          発射\r\n"
    "\r\n"
    "\r\n"
    "シールド【防御時】\r\n"
    "\r\n"
    "ライフル\r\n"
    "          狙い撃つぜ、狙い撃つぜ、狙い撃つぜ、狙い撃つぜ、狙い撃つぜ、狙い撃\r\n"
    "          つぜ、狙い撃つ\r\n"
    "\r\n"
    "\r\n";

// Blocks here are spaced one line wider than in the weapon messages: three blank lines after a
// text, two where there is none.
const char kGameCommentFilled[] =
    "試合開始時コメント\r\n"
    "          いくぞ！\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "勝利時コメント【相手殺害時】\r\n"
    "          勝った\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "敗北時コメント【選手死亡時】\r\n"
    "\r\n"
    "\r\n"
    "引き分け時コメント【自爆道連れ時】\r\n"
    "          引き分けか\r\n"
    "\r\n"
    "\r\n"
    "\r\n";

// All four headings stay in an empty design, without the 【】 part, since no condition is set.
const char kGameCommentEmpty[] =
    "試合開始時コメント\r\n"
    "\r\n"
    "\r\n"
    "勝利時コメント\r\n"
    "\r\n"
    "\r\n"
    "敗北時コメント\r\n"
    "\r\n"
    "\r\n"
    "引き分け時コメント\r\n"
    "\r\n"
    "\r\n";

// Two spacings meet in this kind: the escape and turbo blocks follow the wider one of the game
// comments, the punch and kick blocks the narrower one of the weapon messages.
const char kActionLineFilled[] =
    "脱出／自爆時コメント【脱出失敗時】\r\n"
    "          脱出！\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "ターボ作動時コメント\r\n"
    "          ターボ全開\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "右パンチ決め台詞\r\n"
    "          くらえ\r\n"
    "\r\n"
    "\r\n"
    "左パンチ決め台詞\r\n"
    "\r\n"
    "右キック決め台詞\r\n"
    "          蹴り\r\n"
    "\r\n"
    "\r\n"
    "左キック決め台詞\r\n"
    "\r\n";

// Without texts, the first two headings are followed by two blank lines and the four strike
// headings by one.
const char kActionLineEmpty[] =
    "脱出／自爆時コメント\r\n"
    "\r\n"
    "\r\n"
    "ターボ作動時コメント\r\n"
    "\r\n"
    "\r\n"
    "右パンチ決め台詞\r\n"
    "\r\n"
    "左パンチ決め台詞\r\n"
    "\r\n"
    "右キック決め台詞\r\n"
    "\r\n"
    "左キック決め台詞\r\n"
    "\r\n";

// Whole texts are compared, so a change in any label, blank or line end of the seven kinds fails
// here. Kind 4 is the one that gives an empty text for the empty design, as it prints nothing for
// slots without a weapon.
TEST(AkDetail, EveryKindOfTheSampleAndTheEmptyDesign) {
  struct Case {
    int32_t kind;
    bool filled;
    std::string expected;
  } const cases[] = {
      {0, true, kOwnerPilotFilled},   {0, false, kOwnerPilotEmpty},   {1, true, kMachineFilled},
      {1, false, kMachineEmpty},      {2, true, kParameterFilled},    {2, false, kParameterEmpty},
      {3, true, kWeaponDataFilled},   {3, false, kWeaponDataEmpty},   {4, true, kWeaponMessageFilled},
      {4, false, ""},                 {5, true, kGameCommentFilled},  {5, false, kGameCommentEmpty},
      {6, true, kActionLineFilled},   {6, false, kActionLineEmpty},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Detail(c.filled ? FilledDesign() : EmptyDesign(), c.kind), c.expected)
        << "kind " << c.kind << (c.filled ? " of the sample design" : " of the empty design");
  }
}

TEST(AkDetail, EveryKindStartsAFreshText) {
  for (int32_t kind = 0; kind <= 6; ++kind) {
    TAkData ak = EmptyDesign();
    char buf[kDetailTextSize];
    // Old content fills the buffer up to its final zero. Appending after it, or leaving the start
    // untouched, would leave an x before the first zero, which is as far as strchr looks.
    std::memset(buf, 'x', sizeof buf - 1);
    buf[sizeof buf - 1] = '\0';
    MakeAkDetail(&ak, kind, buf);
    EXPECT_EQ(std::strchr(buf, 'x'), nullptr) << kind;
  }
}

// An unknown kind still returns 0, so the return value does not tell a caller whether a text was
// written. The text already in the buffer stays as it was, including its first byte.
TEST(AkDetail, KindOutsideTheSevenLeavesTheBufferAlone) {
  for (int32_t kind : {7, -1, 100}) {
    TAkData ak = FilledDesign();
    char buf[16] = "untouched";
    EXPECT_EQ(MakeAkDetail(&ak, kind, buf), 0);
    EXPECT_STREQ(buf, "untouched") << kind;
  }
}

// Kind 2 is the one that changes the record: it recalculates the figures and leaves them there. It
// also works out the figures with ammunition spent, so weight and loaded rounds are checked to
// have their old values afterwards.
TEST(AkDetail, ParameterKindRecomputesTheRecordAndKeepsItsWeightAndAmmunition) {
  TAkData ak = FilledDesign();
  // Cleared so that the values checked below must come from the recalculation and not from the
  // fixture.
  ak.Reaction = 0;
  ak.Move = 0;
  ak.Attack = 0;
  char buf[kDetailTextSize];
  MakeAkDetail(&ak, 2, buf);
  EXPECT_EQ(+ak.Reaction, 70);
  EXPECT_EQ(+ak.Move, 7);
  EXPECT_EQ(+ak.Attack, 56);
  EXPECT_EQ(+ak.Strike[0][0], 75);
  EXPECT_EQ(+ak.Weight, 400);
  EXPECT_EQ(+ak.WeaponSlots[1].LoadedAmmo, 4);
  EXPECT_EQ(+ak.WeaponSlots[4].LoadedAmmo, 7);
}

// Label and text share a line of 76 bytes, and later lines are indented by the label's length, so
// each line has the same room. A 14-byte label leaves 62 bytes: 200 letters split into 62 + 62 +
// 62 + 14. A two-byte character that would straddle the limit moves on whole; after one
// single-byte letter only 30 of them fit, 61 bytes in all.
TEST(AppendWrapped, BreaksAtSeventySixBytesOnWholeCharacters) {
  const std::string ascii200(200, 'a');
  const std::string kanji = "漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字";  // 68 bytes
  const std::string blanks14(14, ' ');
  struct Case {
    const char* name;
    const char* label;
    std::string text;
    std::string expected;
  } const cases[] = {
      {"200 single bytes: 62, 62, 62 and 14", "戦歴・称号　：", ascii200,
       "戦歴・称号　：" + std::string(62, 'a') + "\r\n" + blanks14 + std::string(62, 'a') + "\r\n" + blanks14 +
           std::string(62, 'a') + "\r\n" + blanks14 + std::string(14, 'a') + "\r\n\r\n"},
      {"a single byte, then two-byte characters: the one at bytes 62-63 moves on", "戦歴・称号　：", "a" + kanji,
       "戦歴・称号　：a漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字\r\n" + blanks14 +
           "漢字漢字\r\n\r\n"},
      {"two-byte characters only: 62 bytes", "戦歴・称号　：", kanji,
       "戦歴・称号　：漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢字漢\r\n" + blanks14 +
           "字漢字\r\n\r\n"},
      {"exactly 62 bytes fit one line", "戦歴・称号　：", std::string(62, 'b'),
       "戦歴・称号　：" + std::string(62, 'b') + "\r\n\r\n"},
      {"an empty text adds nothing, not even the label", "戦歴・称号　：", "", ""},
      {"a six-byte label indents by six", "PROF.:", std::string(71, 'c'),
       "PROF.:" + std::string(70, 'c') + "\r\n      c\r\n\r\n"},
      {"a line end inside the text counts as a byte", "PROF.:", "ab\r\ncd", "PROF.:ab\r\ncd\r\n\r\n"},
  };
  // The case name is printed on failure, since the wrapped texts differ by little.
  for (const Case& c : cases) EXPECT_EQ(Wrapped(c.label, c.text), c.expected) << c.name;
}

// The rate is wins * 100 / battles, truncated, so 2 of 3 gives 66; with no battles it is 0 and
// nothing is divided. The correction prints MechanicLevel with a full-width sign, except for 0,
// which has none.
TEST(AkDetail, OwnerPilotFigures) {
  struct Case {
    const char* name;
    int32_t battles, wins, level;
    const char* expectedPiece;
  } const cases[] = {
      {"no battles: win rate 0", 0, 0, 0, "（勝率０％）"},
      {"2 wins of 3 battles: 66", 3, 2, 0, "（勝率６６％）"},
      {"mechanic level 0", 0, 0, 0, "[０修正]"},
      {"mechanic level 2", 0, 0, 2, "[＋２修正]"},
      {"mechanic level -1", 0, 0, -1, "[－１修正]"},
  };
  for (const Case& c : cases) {
    TAkData ak = EmptyDesign();
    ak.Battles = c.battles;
    ak.Wins = c.wins;
    ak.MechanicLevel = c.level;
    EXPECT_NE(Detail(ak, 0).find(c.expectedPiece), std::string::npos) << c.name;
  }
}

// The percent signs must come through untouched, which fails if the name is ever used as a format
// string. The 22 bytes compared are the 14-byte label, the six bytes of the name and the line end.
TEST(AkDetail, MachineNameIsPrintedAsItStands) {
  TAkData ak = EmptyDesign();
  Set(ak.AkName, "50%s%d");
  EXPECT_EQ(Detail(ak, 1).substr(0, 22), "マシーン名　：50%s%d\r\n");
}

// Conditions 9 and -3 lie beyond both ends of the table row. The lookup then yields an empty label
// between the fixed 【 and 時】, unlike condition 0, where the brackets are left out altogether.
TEST(AkDetail, MessageConditionOutsideItsRowShowsAnEmptyLabel) {
  TAkData ak = EmptyDesign();
  fixture::SetMessage(ak.MsgWin, "x", 9);
  ak.MsgStart.Cond = -3;
  const std::string text = Detail(ak, 5);
  EXPECT_NE(text.find("試合開始時コメント【時】\r\n"), std::string::npos);
  EXPECT_NE(text.find("勝利時コメント【時】\r\n          x\r\n"), std::string::npos);
}

// In the base-36 form the leading place counts on past 9 with letters while the places after it
// stay decimal: 123 is 12 tens and 3, so C3, and 1000 in three columns is A00. Z9 is the ceiling
// for two columns, which is why 999 and 359 look alike. The plain form keeps the leftmost digits
// when a number is too wide, so 123 becomes 12.
TEST(WeaponDataTable, DigitFields) {
  struct Case {
    int32_t value;
    int width;
    const char* base36;
    const char* number;
  } const cases[] = {
      {0, 2, " 0", " 0"},   {7, 2, " 7", " 7"},     {15, 2, "15", "15"},   {123, 2, "C3", "12"},
      {40, 3, " 40", " 40"}, {359, 2, "Z9", "35"},  {999, 2, "Z9", "99"},  {1000, 3, "A00", "100"},
      {-5, 2, " -", "-5"},   {-12, 3, "  -", "-12"},
  };
  for (const Case& c : cases) {
    char field[8] = "#######";
    PutBase36Field(field, c.value, c.width);
    EXPECT_EQ(std::string(field, static_cast<size_t>(c.width)), c.base36) << c.value;
    // The fields are written into the middle of a longer row, where a terminating zero would cut
    // off the columns to the right.
    EXPECT_EQ(field[c.width], '#') << "no terminating zero after " << c.value;
    // Restores the marker bytes, so that the second function is not judged on what the first one
    // left behind.
    std::memcpy(field, "#######", 8);
    PutNumberField(field, c.value, c.width);
    EXPECT_EQ(std::string(field, static_cast<size_t>(c.width)), c.number) << c.value;
    EXPECT_EQ(field[c.width], '#') << "no terminating zero after " << c.value;
  }
}

// The text of the one bought slot's row in the weapon data table.
std::string TableRow(const TAkData& ak) {
  const std::string text = Detail(ak, 3);
  const size_t header = text.find("---Cr-\r\n");
  // Skips the eight bytes of the search text, line end included, to reach the first row. The
  // design needs a bought slot; otherwise the line returned would be the closing rule.
  const size_t begin = header + 8;
  return text.substr(begin, text.find("\r\n", begin) - begin);
}

TEST(WeaponDataTable, RowColumns) {
  TAkData ak = EmptyDesign();
  fixture::SetWeapon(ak, 2, "ＬＲ", "右手", "");
  TAkWeapon& w = ak.WeaponSlots[2];
  // Each distance gets a single base-36 digit, so these print as they are, while the power of 12
  // below prints as C.
  const int32_t hit[9] = {9, 8, 7, 6, 5, 4, 3, 0, 0};
  const int32_t power[9] = {12, 12, 11, 10, 10, 9, 8, 0, 0};
  for (int d = 0; d < 9; ++d) {
    w.HitRate[d] = hit[d];
    w.Power[d] = power[d];
  }
  w.Destruct = 15;
  w.RoundsPerAttack = 2;
  w.AttackDown = 10;
  w.Weight = 12;
  w.Price = 1500;
  // The name fills 24 bytes, followed by nine hit digits, a blank and nine power digits; the
  // destruct field therefore starts at offset 43, which the later substr calls rely on.
  EXPECT_EQ(TableRow(ak), "ＬＲ                    987654300 CCBAA980015 2 10 -- - - - x --   0 12 1500");

  // Bonuses: melee 4 at reaction 200 and the two-hand 1 on hit rates, the
  // melee one alone on power; values of 0 get none.
  TAkData melee = ak;
  Set(melee.WeaponSlots[2].Attrib, "白切");
  // Kind 3 takes the stored Reaction without recalculating it, so setting it here is enough. 200 /
  // 50 gives the melee bonus of 4.
  melee.Reaction = 200;
  melee.WeaponSlots[2].TwoHandBonus = 10;
  melee.WeaponSlots[2].HitRate[0] = 30;
  // The first hit rate is 30 + 4 + 1 = 35, printed as Z, and the first power 12 + 4 = 16, printed
  // as G. The two zeros at the end stay 0, because a bonus is not added to them.
  EXPECT_EQ(TableRow(melee).substr(24, 19), "ZDCBA9800 GGFEEDC00");

  struct Case {
    const char* name;
    // The lambdas capture nothing, so they convert to a plain function pointer.
    void (*change)(TAkWeapon&);
    const char* middle;  // columns 44 to 65
  } const cases[] = {
      {"computer reduction 1 stays blank", [](TAkWeapon& s) { s.ComputerDown = 1; }, "15 2 10 -- - - - x -- "},
      {"computer reduction 3 shows", [](TAkWeapon& s) { s.ComputerDown = 3; }, "15 2 10 -- - 3 - x -- "},
      {"attack reduction 1000 keeps its left digits", [](TAkWeapon& s) { s.AttackDown = 1000; },
       "15 2100 -- - - - x -- "},
      {"destruct 123", [](TAkWeapon& s) { s.Destruct = 123; }, "C3 2 10 -- - - - x -- "},
      {"no rounds: reductions stay unfilled", [](TAkWeapon& s) { s.RoundsPerAttack = 0; s.SensorDown = 5; },
       " - - -- -- - - - x -- "},
      {"beam coat", [](TAkWeapon& s) { s.BeamCoat = 1; }, "15 2 10 -- - - - o -- "},
      {"shield", [](TAkWeapon& s) { Set(s.Attrib, "盾"); s.HitTaken = 40; }, "15 2 10 -- - - - x 40 "},
  };
  for (const Case& c : cases) {
    // Each change is made to a fresh copy of the base design, so the cases do not build on one
    // another.
    TAkData changed = ak;
    c.change(changed.WeaponSlots[2]);
    EXPECT_EQ(TableRow(changed).substr(43, 22), c.middle) << c.name;
  }
  // A negative figure has no character in the digit row.
  TAkData negative = ak;
  // A negative value becomes a dash, right-aligned where the field is wider than one column.
  negative.WeaponSlots[2].HitRate[0] = -1;
  negative.WeaponSlots[2].Destruct = -7;
  const std::string row = TableRow(negative);
  EXPECT_EQ(row.substr(24, 1), "-");
  EXPECT_EQ(row.substr(43, 2), " -");
}

// One slot with a rate of 40 makes the totals equal to its own row. 盾 counts half, 20; 盾受 adds the
// full rate, 20 + 40 = 60; 受 counts twice, 80; no mark counts once, 40. Without 盾 the defence
// column shows dashes and the defence total stays 0.
TEST(WeaponDataTable, ShieldAndHitTakenTotals) {
  struct Case {
    const char* attrib;
    const char* rowEnd;
    const char* totals;
  } const cases[] = {
      {"盾", " 40  20  0    1", "　　総合防御率:40%　総合被弾率:20%\r\n"},
      {"盾受", " 40  60  0    1", "　　総合防御率:40%　総合被弾率:60%\r\n"},
      {"受", " --  80  0    1", "　　総合防御率:0%　総合被弾率:80%\r\n"},
      {"", " --  40  0    1", "　　総合防御率:0%　総合被弾率:40%\r\n"},
  };
  for (const Case& c : cases) {
    TAkData ak = EmptyDesign();
    fixture::SetWeapon(ak, 0, "S", "左腕", c.attrib);
    ak.WeaponSlots[0].HitTaken = 40;
    ak.WeaponSlots[0].Price = 1;
    const std::string row = TableRow(ak);
    // The last 15 bytes run from the defence column to the price, so all four figures at the end
    // of the row are checked together.
    EXPECT_EQ(row.substr(row.size() - 15), c.rowEnd) << c.attrib;
    const std::string text = Detail(ak, 3);
    EXPECT_EQ(text.substr(text.size() - std::strlen(c.totals)), c.totals) << c.attrib;
  }
}

TEST(WeaponDataTable, LongNamesAreNarrowed) {
  TAkData ak = EmptyDesign();
  fixture::SetWeapon(ak, 0, "ビームライフルカスタム", "右手", "");  // 22 bytes, narrows to 11
  ak.WeaponSlots[0].Price = 1;
  // ビ turns into two half-width bytes, so the eleven characters take 12, and 12 blanks fill the
  // 24-byte column. The 25th byte is the first hit digit, which shows that the columns behind the
  // name have not moved.
  EXPECT_EQ(TableRow(ak).substr(0, 25), "ﾋﾞｰﾑﾗｲﾌﾙｶｽﾀﾑ            0");
  fixture::SetWeapon(ak, 0, "ビームライフル２０", "右手", "");  // 18 bytes: kept
  EXPECT_EQ(TableRow(ak).substr(0, 25), "ビームライフル２０      0");
}

// RoundsPerAttack decides whether a slot is shown as a weapon with ammunition. At 0 the loaded
// rounds and the target range are replaced by dashes although both are set; at 1 the same 3 and 2
// appear. The armour column shows its 0 in both cases.
TEST(WeaponList, SlotWithoutRoundsShowsDashes) {
  TAkData ak = EmptyDesign();
  fixture::SetWeapon(ak, 5, "ナイフ", "右手", "白");
  ak.WeaponSlots[5].Price = 100;
  ak.WeaponSlots[5].LoadedAmmo = 3;
  ak.TargetRange[5] = 2;
  std::string text = Detail(ak, 3);
  EXPECT_NE(text.find("6:ナイフ                         白                 右手　  －－     ０ －－\r\n"),
            std::string::npos);
  ak.WeaponSlots[5].RoundsPerAttack = 1;
  text = Detail(ak, 3);
  EXPECT_NE(text.find("6:ナイフ                         白                 右手　     ３    ０   ２\r\n"),
            std::string::npos);
}

}  // namespace

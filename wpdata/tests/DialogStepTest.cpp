// What each dialog step asks (caption, labels, defaults, limits), how it
// reads what the user typed, and what it stores in the settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedPresenter.h"
#include "StandardWeapons.h"
#include "WpSteps.h"

namespace {

using namespace wptest;
using Kind = ScriptedPrompter::Kind;

class DialogStepTest : public StandardWeaponsTest {};

// Each step runs with no answer queued, so it is cancelled at its first dialog and the single
// recorded request shows what was asked. That is why the wfExpectedHit row lists the distance
// dialog with 1 and 9: the distances are asked before the bounds, and the cancel stops there.
TEST_F(DialogStepTest, EachStepAsksWithItsTextsDefaultsAndLimits) {
  struct Asked {
    int32_t tag;
    Kind kind;
    const char* caption;
    std::vector<std::string> labels;
    std::vector<std::string> defaults;
    // Stays 0 for the kinds without a typed text: places, attributes and choices.
    int32_t maxBytes;
  };
  const Asked asked[] = {
      {wfNameFirstChar, Kind::Range, "範囲を入力してください", {"開始の文字", "終了の文字"}, {"０", "黑"}, 16},
      {wfNameContains, Kind::Text, "武装名の選択", {"選択する文字を指定して下さい"}, {""}, 60},
      {wfPrice, Kind::Range, "範囲を入力してください", {"下限の価格", "上限の価格"}, {"0", "32767"}, 16},
      {wfComputerDown, Kind::Range, "範囲を入力してください", {"下限のコンピュータ低下率", "上限のコンピュータ低下率"},
       {"0", "32767"}, 16},
      {wfDefenceAndHitTaken, Kind::Range, "範囲を入力してください", {"下限の防御率と被弾率", "上限の防御率と被弾率"},
       {"0", "32767"}, 16},
      {wfExpectedHit, Kind::Range, "範囲を入力してください", {"距離(下限)", "距離(上限)"}, {"1", "9"}, 16},
      {wfPriceDivisible, Kind::Text, "価格が指定の数で割り切れる武装", {"数を指定して下さい（１以上）"}, {""}, 20},
      {wfWeightNotDivisible, Kind::Text, "重量が指定の数で割り切れない武装", {"数を指定して下さい（１以上）"}, {""}, 20},
      {wfPlace, Kind::Places, "武装を装備する位置を選んでください", {}, {}, 0},
      {wfAttribAny, Kind::Attribs, "武装の属性を指定します", {}, {}, 0},
      {wfCharClassAll, Kind::Choices, "文字コードの種別を指定してください",
       {"漢字", "カタカナ", "ひらがな", "数字", "英記号", "その他"}, {}, 0},
  };
  // The address of a plain int stands in for a window handle; the test compares the pointer and
  // nothing more.
  int owner = 0;
  SetDialogHandle(&owner);
  for (const Asked& a : asked) {
    SCOPED_TRACE(a.caption);
    // Drops the request of the previous row, which the count of exactly one below relies on.
    prompter_.Clear();
    EXPECT_EQ(SelectWpData(a.tag, &buf_), 1);  // cancelled: nothing is queued
    ASSERT_EQ(prompter_.Requests().size(), 1u);
    const ScriptedPrompter::Request& r = prompter_.Requests()[0];
    EXPECT_EQ(r.kind, a.kind);
    EXPECT_EQ(r.owner, &owner);
    EXPECT_EQ(r.caption, a.caption);
    // The labels of the attribute dialog come from the weapon data, so they are checked in a test
    // of their own further down.
    if (a.kind != Kind::Attribs) {
      EXPECT_EQ(r.labels, a.labels);
    }
    EXPECT_EQ(r.defaults, a.defaults);
    EXPECT_EQ(r.maxBytes, a.maxBytes);
  }
  // With the handle reset, the next dialog is asked for with a null owner, which also keeps the
  // address of the local variable from staying in use after the test.
  ResetDialogHandle();
  prompter_.Clear();
  SelectWpData(wfPlace, &buf_);
  EXPECT_EQ(prompter_.Requests()[0].owner, nullptr);
}

TEST_F(DialogStepTest, TheDialogsOpenWithNothingRemembered) {
  // The first round answers the reverse of the opening state: the three places ticked, the three
  // hand uses unticked, some attributes and all classes ticked. A dialog that kept its last answer
  // would show it in the second round.
  prompter_.Places(WpPlaceChoice{true, true, true, false, false, false}).Attribs({0, 1});
  prompter_.Choices({true, true, true, true, true, true});
  SelectWpData(wfPlace, &buf_);
  SelectWpData(wfAttribAny, &buf_);
  SelectWpData(wfCharClassAny, &buf_);
  prompter_.Clear();
  SelectWpData(wfPlace, &buf_);
  SelectWpData(wfAttribAll, &buf_);
  SelectWpData(wfCharClassAll, &buf_);
  // The last Clear came after the first round, so these are the three unanswered requests of the
  // second one, in the order of the calls.
  const auto& r = prompter_.Requests();
  ASSERT_EQ(r.size(), 3u);
  const WpPlaceChoice& p = r[0].placeDefaults;
  EXPECT_FALSE(p.hand || p.arm || p.shoulder);
  EXPECT_TRUE(p.oneHand && p.bothHands && p.twoHands);
  EXPECT_EQ(r[1].ticked, std::vector<bool>(kAttribCells, false));
  EXPECT_EQ(r[2].ticked, std::vector<bool>(6, false));
}

TEST_F(DialogStepTest, TheAttributeDialogShowsTheCharactersAndTheirDescriptions) {
  SelectWpData(wfAttribAny, &buf_);
  const ScriptedPrompter::Request& r = prompter_.Requests().at(0);
  EXPECT_EQ(r.hint, "武装データのディレクトリに、partsdoc.dat があれば、ここに説明を表示します。");
  // Labels and descriptions are parallel lists with one entry per attribute character found in the
  // data, so an index from FlagOf fits both.
  ASSERT_EQ(r.labels.size(), static_cast<size_t>(Field(info_.Count)));
  ASSERT_EQ(r.docs.size(), r.labels.size());
  EXPECT_EQ(r.labels[0], "射");  // the most frequent first
  EXPECT_EQ(r.labels[FlagOf("白")], "白");
  EXPECT_EQ(r.docs[FlagOf("白")], "刃物");
  EXPECT_EQ(r.docs[FlagOf("盾")], "身を守る");
  // A character without a description still has its entry, an empty one; leaving it out would
  // shift the descriptions after it.
  EXPECT_EQ(r.docs[FlagOf("射")], "");
}

TEST_F(DialogStepTest, TypedBoundsAreReadWithin16Bits) {
  // An empty lower bound reads as 0 and an empty upper one as 32767. Bounds in the wrong order are
  // exchanged, so 200 and 100 become 100 and 200. Values beyond 16 bits stop at the limit instead
  // of wrapping: 40000 gives 32767 and -40000 gives -32768. Full-width digits, a sign and blanks
  // around the number are accepted.
  struct Case {
    const char* low;
    const char* high;
    int32_t rangeLow;
    int32_t rangeHigh;
  } cases[] = {
      {"", "", 0, 32767},
      {"５０", "１００", 50, 100},
      {"200", "100", 100, 200},
      {"  -7", "+8 ", -7, 8},
      {"40000", "99999999999999999999", 32767, 32767},
      {"-40000", "-1", -32768, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high);
    prompter_.Range(c.low, c.high);
    EXPECT_EQ(SelectWpData(wfArmor, &buf_), 0);
    EXPECT_EQ(Field(settings_.RangeLow), c.rangeLow);
    EXPECT_EQ(Field(settings_.RangeHigh), c.rangeHigh);
  }
}

// A bound that is no number is not read as the number it starts with (or 0):
// the user is told which bound, by its label, and the dialog comes back with
// what was typed, on that bound.
TEST_F(DialogStepTest, BoundsThatAreNoNumberAreAskedForAgain) {
  // Collects the message boxes of the steps, so that their number, text, caption and style can be
  // checked.
  ScriptedPresenter boxes;
  struct Case {
    int32_t tag;  // a range filter, or -1 for the distance dialog
    const char* low;
    const char* high;
    const char* named;  // the label of the bound that is no number
    int32_t wrongEdit;  // 0 the lower, 1 the upper
  } cases[] = {
      {wfArmor, "abc", "", "下限の装甲値", 0},     {wfArmor, "+8x", "9", "下限の装甲値", 0},
      {wfPrice, "1", "２００円", "上限の価格", 1}, {wfPrice, "-", "5", "下限の価格", 0},
      {wfWeight, "1 2", "5", "下限の重量", 0},     {wfWeight, "x", "y", "下限の重量", 0},
      {-1, "3", "九", "距離(上限)", 1},            {-1, "x", "4", "距離(下限)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high);
    boxes.Clear();
    prompter_.Clear();
    // 11 and 22 differ from the 2 and 8 of the second answer, so a range filter that stored
    // nothing would show.
    settings_.RangeLow = 11;
    settings_.RangeHigh = 22;
    settings_.DistLow = 6;
    settings_.DistHigh = 7;
    // The slip, then the numbers meant.
    prompter_.Range(c.low, c.high).Range("２", "8");
    if (c.tag < 0) {
      // The same second answer is stored differently here: distances are kept one lower than
      // typed, so ２ and 8 become 1 and 7, while a range filter stores 2 and 8.
      EXPECT_EQ(DispRangeSelect(), 1);
      EXPECT_EQ(Field(settings_.DistLow), 1);
      EXPECT_EQ(Field(settings_.DistHigh), 7);
    } else {
      EXPECT_EQ(SelectWpData(c.tag, &buf_), 0);
      EXPECT_EQ(Field(settings_.RangeLow), 2);
      EXPECT_EQ(Field(settings_.RangeHigh), 8);
    }
    // One box even when both bounds are wrong: for x and y the lower bound alone is named.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, std::string("範囲「") + c.named + "」は数で入力してください（例: 100）");
    EXPECT_EQ(boxes.Boxes()[0].caption, "範囲を入力してください");
    EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION);
    const auto& asked = prompter_.Requests();
    ASSERT_EQ(asked.size(), 2u);
    // -1 means that no bound is marked as wrong, as on a first asking.
    EXPECT_EQ(asked[0].wrongEdit, -1);
    EXPECT_EQ(asked[1].wrongEdit, c.wrongEdit);
    EXPECT_EQ(asked[1].defaults, (std::vector<std::string>{c.low, c.high}));
    EXPECT_EQ(asked[1].labels, asked[0].labels);
  }
  // Cancel on the second asking leaves everything as it was.
  boxes.Clear();
  // Only the slip is queued, so the second asking finds no answer and counts as Cancel.
  prompter_.Range("abc", "1");
  settings_.RangeLow = 11;
  EXPECT_EQ(SelectWpData(wfArmor, &buf_), 1);
  EXPECT_EQ(Field(settings_.RangeLow), 11);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  // Characters are no numbers to check.
  prompter_.Range("ア", "オ");
  EXPECT_EQ(SelectWpData(wfNameFirstChar, &buf_), 0);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(DialogStepTest, NumbersAreReadWithin32Bits) {
  // Leading blanks, tabs and a sign are skipped and reading stops at the first character that is
  // no digit, so " \t+34z" gives 34, while "x3" and "- 3" give 0. This is looser than the check of
  // range bounds, which refuses "+8x". Numbers beyond 32 bits stop at the limit. The smallest
  // value is written as -2147483647 - 1 because 2147483648 does not fit an int before the minus is
  // applied.
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"", 0},         {"12", 12},       {" \t+34z", 34},  {"-5", -5},  {"2147483647", 2147483647},
               {"2147483648", 2147483647}, {"-2147483648", -2147483647 - 1}, {"-99999999999", -2147483647 - 1},
               {"- 3", 0},      {"x3", 0}};
  for (const Case& c : cases) EXPECT_EQ(ReadTypedNumber(c.text), c.value) << c.text;
}

TEST_F(DialogStepTest, DistancesAreStoredZeroBasedOnlyWhenBothLieIn1To9) {
  // Result 1 means both distances were stored, 2 that they were refused or the dialog cancelled. ３
  // and １ are exchanged and stored as 0 and 2. A refusal leaves the earlier 6 and 7 in place.
  // 65537 and 4294967297 would both turn into 1 if cut to 16 or 32 bits, so they check that the
  // range test sees the value before any such cut.
  struct Case {
    const char* low;
    const char* high;
    int32_t result;
    int32_t distLow;
    int32_t distHigh;
  } cases[] = {
      {"３", "１", 1, 0, 2}, {"9", "9", 1, 8, 8},  {"0", "3", 2, 6, 7},         {"1", "10", 2, 6, 7},
      {"", "3", 2, 6, 7},     {"-1", "3", 2, 6, 7}, {"65537", "3", 2, 6, 7},    {"4294967297", "2", 2, 6, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high);
    settings_.DistLow = 6;
    settings_.DistHigh = 7;
    prompter_.Range(c.low, c.high);
    EXPECT_EQ(DispRangeSelect(), c.result);
    EXPECT_EQ(Field(settings_.DistLow), c.distLow);
    EXPECT_EQ(Field(settings_.DistHigh), c.distHigh);
  }
  prompter_.Cancel();
  EXPECT_EQ(DispRangeSelect(), 2);
  prompter_.Cancel(3);  // another modal result comes back as it is
  EXPECT_EQ(DispRangeSelect(), 3);
}

TEST_F(DialogStepTest, TheFirstCharacterRangeTakesCharacterCodes) {
  prompter_.Range("ア", "オ");
  EXPECT_EQ(SelectWpData(wfNameFirstChar, &buf_), 0);
  // The code is the lead byte times 256 plus the trail byte: ア is 0x83 0x41 in code page 932.
  EXPECT_EQ(Field(settings_.RangeLow), 0x8341);
  EXPECT_EQ(Field(settings_.RangeHigh), 0x8349);
  EXPECT_STREQ(settings_.Bounds.LowText, "ア");
  EXPECT_STREQ(settings_.Bounds.HighText, "オ");
  // 0x824F and 0xFC4B are the codes of ０ and 黑, the defaults the dialog offers.
  struct Case {
    const char* low;
    const char* high;
    int32_t rangeLow;
    int32_t rangeHigh;
  } cases[] = {
      {"アイ", "黑黑", 0x824F, 0xFC4B},  // longer than one character: the defaults
      {"", "A", 0, 0x4100},              // empty is 0, one byte its byte × 256
      {"AB", "ｽﾓ", 0x4100, 0xBD00},      // one-byte characters: the first, × 256
  };
  for (const Case& c : cases) {
    prompter_.Range(c.low, c.high);
    EXPECT_EQ(SelectWpData(wfNameFirstChar, &buf_), 0);
    EXPECT_EQ(Field(settings_.RangeLow), c.rangeLow) << c.low;
    EXPECT_EQ(Field(settings_.RangeHigh), c.rangeHigh) << c.high;
  }
}

TEST_F(DialogStepTest, TheNameTextRunsOnOverTheSecondTextAndIsCutOnACharacter) {
  // The 60-byte limit falls between the two bytes of 弾, bytes 60 and 61. Keeping the first would
  // leave half a character, so the whole of it goes and 59 bytes remain.
  std::string sixtyOne = std::string(59, 'x') + "弾";  // 61 bytes
  prompter_.Text(sixtyOne);
  EXPECT_EQ(SelectWpData(wfNameContains, &buf_), 0);
  EXPECT_EQ(std::string(settings_.SearchText), std::string(59, 'x'));
  prompter_.Text(std::string(60, 'y'));
  SelectWpData(wfNameContains, &buf_);
  EXPECT_EQ(std::string(settings_.SearchText), std::string(60, 'y'));
  // The stored name reaches into Bounds.LowText, so a name search overwrites the bound texts of an
  // earlier character range.
  EXPECT_EQ(settings_.Bounds.LowText[27], 'y');
}

TEST_F(DialogStepTest, PlacesStoreOneFlagPerMountCode) {
  // The first three flags are the hand uses, taken from the last three values of the choice, and
  // they count only while the hand, its first value, is ticked. The second case ticks all three
  // uses without the hand and gets 0, 0, 0. The last two flags follow arm and shoulder.
  struct Case {
    WpPlaceChoice choice;
    uint8_t flags[5];
  } cases[] = {
      {{true, false, false, true, true, false}, {1, 1, 0, 0, 0}},
      {{false, true, true, true, true, true}, {0, 0, 0, 1, 1}},
      {{true, true, false, false, true, true}, {0, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    prompter_.Places(c.choice);
    EXPECT_EQ(SelectWpData(wfPlace, &buf_), 0);
    EXPECT_EQ(std::memcmp(settings_.PlaceFlags, c.flags, 5), 0);
  }
}

TEST_F(DialogStepTest, SelectingAllAttributesAlsoSetsTheFlagsOfEmptyCells) {
  prompter_.AllAttribs();
  EXPECT_EQ(SelectWpData(wfAttribAll, &buf_), 0);
  // Cell 63 has no character in the standard set, yet its flag is set like the others.
  EXPECT_EQ(settings_.AttribFlags[63], 1);
  // Every weapon lacks one of the characters.
  EXPECT_TRUE(Current().empty());
}

// A library without an installed prompter and without its Qt dialogs
// cancels every dialog at once.
TEST(DefaultPrompter, CancelsWithoutBlocking) {
  WpRangeAnswer range;
  WpPlaceChoice places;
  WpAttribAnswer attribs;
  WpTextAnswer text;
  WpChoiceAnswer choices;
  // This is a plain TEST without the weapon fixture, so no scripted prompter takes part. An answer
  // other than kDialogCancel, or a wait for the user, would stall or mislead a program that runs
  // without dialogs.
  WpPrompter& p = CurrentPrompter();
  EXPECT_EQ(p.AskRange(nullptr, WpRangeRequest{}, range), kDialogCancel);
  EXPECT_EQ(p.AskPlaces(nullptr, WpPlaceRequest{}, places), kDialogCancel);
  EXPECT_EQ(p.AskAttribs(nullptr, WpAttribRequest{}, attribs), kDialogCancel);
  EXPECT_EQ(p.AskText(nullptr, WpTextRequest{}, text), kDialogCancel);
  EXPECT_EQ(p.AskChoices(nullptr, WpChoiceRequest{}, choices), kDialogCancel);
}

}  // namespace

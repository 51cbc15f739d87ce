// Every filter code on the standard weapon set, with the dialogs answered by
// the scripted prompter: the new list, undo back to the first list, Cancel
// on every dialog, and the modes that change what a filter tests.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "StandardWeapons.h"

namespace {

using namespace wptest;

// The weapons of the new list: exactly these, or every mountable one but these.
struct Expect {
  bool allBut;
  std::vector<int> weapons;
};
// The order of the weapons given here does not matter; Expected puts them in list order before
// comparing.
Expect Only(std::vector<int> w) { return {false, std::move(w)}; }
Expect Except(std::vector<int> w) { return {true, std::move(w)}; }
const Expect kNone{false, {}};
// All but nothing is the whole first list.
const Expect kAll{true, {}};

using Script = std::function<void(ScriptedPrompter&)>;
Script NoDialog() {
  return [](ScriptedPrompter&) {};
}
Script Bounds(const char* low, const char* high) {
  // The lambda copies the pointers and not the characters. The literals used in the table live as
  // long as the program; a pointer into a temporary string would dangle by the time the script
  // runs.
  return [=](ScriptedPrompter& p) { p.Range(low, high); };
}
// Distances 1 to 3, then the bounds.
Script Near(const char* low, const char* high) {
  return [=](ScriptedPrompter& p) { p.Range("1", "3").Range(low, high); };
}
Script Distances(const char* first, const char* last, const char* low, const char* high) {
  // Answers are taken in the order they are queued, so the distances must come before the bounds,
  // as the filter asks for them.
  return [=](ScriptedPrompter& p) { p.Range(first, last).Range(low, high); };
}
Script Typed(const char* text) {
  return [=](ScriptedPrompter& p) { p.Text(text); };
}
Script Classes(std::vector<bool> ticked) {
  return [=](ScriptedPrompter& p) { p.Choices(ticked); };
}

// One run of SelectWpData: the modes in force, the answers queued beforehand and the list that
// must result. The field what only names the case in a failure message.
struct FilterCase {
  const char* what;
  int32_t tag;
  Modes modes;
  Script script;
  Expect expect;
  // False for a filter that returns 0 and still leaves the current list alone, as the character
  // range from オ to ア does. Character bounds are not exchanged the way numeric ones are.
  bool makesList = true;
};

// Attribute answers name characters, whose flag index depends on the data.
Script Attribs(std::vector<const char*> chars);

// The table serves two tests. Every filter code except undo needs at least one row, or the
// coverage count fails, and a code whose script queues an answer is taken by the cancel test as
// one that opens a dialog. The expected weapons follow from the values in the standard set, so a
// change to that set can change many rows.
std::vector<FilterCase> Cases() {
  // For spareMag, powerSel and fend the values 0, 1 and 2 stand for off, on and both. Under both,
  // a weapon passes if either of its values lies within the bounds. The handgun costs 300, or 450
  // with a spare magazine: mode 1 finds it at 450 and not at 300, mode 2 finds it at both.
  Modes spare1, spare2, power1, power2, fend1, fend2, attack1, attack2, damage1, power2spare1, power2spare2;
  spare1.spareMag = 1;
  spare2.spareMag = 2;
  power1.powerSel = 1;
  power2.powerSel = 2;
  // The knife shows the effect: its hit taken counts as 20 with fend on, and a search for 10 finds
  // it only when fend is 2.
  fend1.fend = 1;
  fend2.fend = 2;
  // The attack modes are two different factors and not on and both: 1 multiplies the damage by the
  // attack count, 2 by the automatic ammunition. Expected power ignores 1 but follows 2.
  attack1.attack = 1;
  attack2.attack = 2;
  // Multiplies damage and expected power by the destructive power.
  damage1.damage = 1;
  // Checks that two modes work together on the ammunition. The rifle has 30 rounds, or 20 with the
  // power selector, and a spare magazine doubles the count as it does for the handgun, from 12 to
  // 24. A total of 40 therefore needs the reduced 20 and the magazine at once.
  power2spare1.powerSel = 2;
  power2spare1.spareMag = 1;
  power2spare2.powerSel = 2;
  power2spare2.spareMag = 2;
  // Used with the hit rate, whose row expects the same weapons as the one without modes.
  Modes damageAttack;
  damageAttack.damage = 1;
  damageAttack.attack = 1;
  const Modes none;
  // The six ticks stand in the order of the dialog's choices: 漢字, カタカナ, ひらがな, 数字, 英記号, その他. So
  // digitsOther ticks the fourth and the sixth.
  const std::vector<bool> kanji{true, false, false, false, false, false};
  const std::vector<bool> kanjiKatakana{true, true, false, false, false, false};
  const std::vector<bool> digitsOther{false, false, false, true, false, true};
  const std::vector<bool> other{false, false, false, false, false, true};
  // An empty selection follows plain logic: "any of nothing" and "not all of nothing" match no
  // weapon, "all of nothing" matches every one. The attribute rows also cover "none of nothing",
  // which matches every one too.
  const std::vector<bool> nothing(6, false);

  // Some rows guard a boundary. The letter A is 0x41, which is also the trail byte of ア (0x8341),
  // so a search byte by byte could match inside a character; the row expects no weapon. In the
  // combined defence and hit taken filter the hand shield, with defence 25 and hit taken 12, is
  // found by 25 to 30 but not by 12, while the bazooka is found by its hit taken of 12.
  return {
      {"reset", wfReset, none, NoDialog(), kAll},
      {"first character ア to オ", wfNameFirstChar, none, Bounds("ア", "オ"), Only({kHandShield})},
      {"a start longer than one character is ０", wfNameFirstChar, none, Bounds("アa", "オ"),
       Only({kMissile, kBazooka, kHandShield, kLetters})},
      {"an end before the start makes no list", wfNameFirstChar, none, Bounds("オ", "ア"), kNone, false},
      {"a one-byte first character up to itself", wfNameFirstChar, none, Bounds("ｽ", "ｽ"), Only({kSmoke})},
      {"one-byte first characters up to the next", wfNameFirstChar, none, Bounds("ｱ", "ｿ"), Only({kSmoke})},
      {"name contains 砲", wfNameContains, none, Typed("砲"), Only({kMissile, kGatling})},
      {"name contains the empty text", wfNameContains, none, Typed(""), kAll},
      {"name contains a trail byte", wfNameContains, none, Typed("A"), kNone},
      {"price 100 to 1000", wfPrice, none, Bounds("100", "1000"), Only({kKnife, kHandgun, kSmoke, kLetters, kShield})},
      {"price of a spare magazine, mode 0", wfPrice, none, Bounds("400", "500"), Only({kSmoke})},
      {"price of a spare magazine, mode 1", wfPrice, spare1, Bounds("400", "500"), Only({kHandgun, kSmoke})},
      {"price of a spare magazine, mode 2, raised", wfPrice, spare2, Bounds("450", "450"), Only({kHandgun, kSmoke})},
      {"price of a spare magazine, mode 2, plain", wfPrice, spare2, Bounds("300", "300"), Only({kHandgun})},
      {"price of a spare magazine, mode 1, plain", wfPrice, spare1, Bounds("300", "300"), kNone},
      {"weight 1 to 10", wfWeight, none, Bounds("1", "10"), Only({kGrenade, kKnife, kSmoke, kHandgun})},
      {"weight of a spare magazine, mode 1", wfWeight, spare1, Bounds("20", "20"), Only({kHandgun, kLetters})},
      {"damage over distances 1 to 3", wfDamage, none, Near("10", "20"), Only({kHandgun, kRifle, kSaber, kLetters})},
      {"damage times destructive power", wfDamage, damage1, Near("10", "20"), Only({kHandgun, kGatling, kLetters})},
      {"damage times attack count", wfDamage, attack1, Near("50", "60"), Only({kRifle, kBazooka})},
      {"damage times auto ammunition", wfDamage, attack2, Near("100", "300"), Only({kRifle, kGatling})},
      {"damage with the power selector on", wfDamage, power1, Near("20", "30"), Only({kRifle})},
      {"damage at distance 1 only", wfDamage, none, Distances("1", "1", "3", "3"), Only({kKnife, kGatling})},
      {"damage with full-width distances", wfDamage, none, Distances("３", "１", "10", "20"),
       Only({kHandgun, kRifle, kSaber, kLetters})},
      {"hit rate over distances 1 to 3", wfHitRate, none, Near("150", "200"),
       Only({kBazooka, kMissile, kGatling, kLetters})},
      {"hit rate takes no mode", wfHitRate, damageAttack, Near("150", "200"),
       Only({kBazooka, kMissile, kGatling, kLetters})},
      {"destructive power", wfDestruct, none, Bounds("5", "7"), Only({kBazooka, kMissile, kGrenade})},
      {"attack count", wfAttackCount, none, Bounds("3", "5"), Only({kRifle})},
      {"attack count of auto attack", wfAttackCount, attack2, Bounds("3", "5"), Only({kHandgun, kKnife, kSmoke})},
      {"total ammunition", wfTotalAmmo, none, Bounds("10", "30"), Only({kHandgun, kRifle, kCannon})},
      {"ammunition with the power selector on", wfTotalAmmo, power1, Bounds("20", "20"), Only({kRifle})},
      {"ammunition with the power selector both, reduced", wfTotalAmmo, power2, Bounds("20", "20"), Only({kRifle})},
      {"ammunition with the power selector both, full", wfTotalAmmo, power2, Bounds("30", "30"), Only({kRifle})},
      {"ammunition with a spare magazine", wfTotalAmmo, spare1, Bounds("24", "24"), Only({kHandgun})},
      {"ammunition with a spare magazine both, doubled", wfTotalAmmo, spare2, Bounds("24", "24"), Only({kHandgun})},
      {"ammunition with a spare magazine both, plain", wfTotalAmmo, spare2, Bounds("12", "12"), Only({kHandgun})},
      {"ammunition, selector both and magazine on", wfTotalAmmo, power2spare1, Bounds("40", "40"), Only({kRifle})},
      {"ammunition, selector and magazine both", wfTotalAmmo, power2spare2, Bounds("40", "40"), Only({kRifle})},
      {"defence rate of shields", wfDefenceRate, none, Bounds("25", "25"), Only({kHandShield})},
      {"defence rate of the others is 0", wfDefenceRate, none, Bounds("0", "0"), Except({kShield, kHandShield})},
      {"hit taken of a shield is halved", wfHitTaken, none, Bounds("12", "12"), Only({kBazooka, kHandShield})},
      {"hit taken 15", wfHitTaken, none, Bounds("15", "15"), Only({kMissile, kShield})},
      {"hit taken 20, fend off", wfHitTaken, none, Bounds("20", "20"), Only({kCannon})},
      {"hit taken 20, fend on", wfHitTaken, fend1, Bounds("20", "20"), Only({kCannon, kKnife})},
      {"hit taken 10, fend on", wfHitTaken, fend1, Bounds("10", "10"), kNone},
      {"hit taken 10, fend both", wfHitTaken, fend2, Bounds("10", "10"), Only({kKnife})},
      {"armour", wfArmor, none, Bounds("10", "20"), Only({kShield, kHandShield})},
      {"explosion grows with the ammunition", wfExplosion, none, Bounds("40", "50"),
       Only({kBazooka, kMissile, kGrenade})},
      {"attack down", wfAttackDown, none, Bounds("10", "30"), Only({kSaber, kSmoke, kGatling})},
      {"evasion down", wfEvasionDown, none, Bounds("10", "15"), Only({kBazooka, kSaber})},
      {"move down: a negative value fails the default bounds", wfMoveDown, none, Bounds("0", "32767"),
       Except({kSmoke})},
      {"computer down", wfComputerDown, none, Bounds("2", "3"), Only({kMissile, kSaber})},
      {"sensor down", wfSensorDown, none, Bounds("3", "6"), Only({kCannon, kSmoke, kGatling})},
      {"places: one hand and both", wfPlace, none,
       [](ScriptedPrompter& p) {
         // A new WpPlaceChoice has the three hand uses ticked and no place. Ticking the hand and
         // clearing twoHands leaves the first two mount codes selected.
         WpPlaceChoice c;
         c.hand = true;
         c.twoHands = false;
         p.Places(c);
       },
       Only({kHandgun, kRifle, kKnife, kSaber, kGrenade, kHandShield})},
      {"places: arm and shoulder", wfPlace, none,
       [](ScriptedPrompter& p) {
         WpPlaceChoice c;
         // The hand uses are still ticked here, but without the hand they select nothing, so no
         // hand weapon is expected.
         c.arm = c.shoulder = true;
         p.Places(c);
       },
       Only({kMissile, kShield, kCannon, kSmoke, kGatling})},
      {"places: hand uses count only with the hand", wfPlace, none, [](ScriptedPrompter& p) { p.Places({}); },
       kNone},
      {"any of 白 盾", wfAttribAny, none, Attribs({"白", "盾"}), Only({kKnife, kShield, kSaber, kHandShield})},
      {"any of nothing", wfAttribAny, none, Attribs({}), kNone},
      {"all of 白 盾", wfAttribAll, none, Attribs({"白", "盾"}), Only({kShield})},
      {"all of nothing", wfAttribAll, none, Attribs({}), kAll},
      {"none of 白 盾", wfAttribNotAny, none, Attribs({"白", "盾"}), Except({kKnife, kShield, kSaber, kHandShield})},
      {"none of nothing", wfAttribNotAny, none, Attribs({}), kAll},
      {"not all of 白 盾", wfAttribNotAll, none, Attribs({"白", "盾"}), Except({kShield})},
      {"not all of nothing", wfAttribNotAll, none, Attribs({}), kNone},
      {"name length", wfNameLength, none, Bounds("2", "3"), Only({kMissile, kKnife, kShield, kSmoke})},
      {"hand", wfHand, none, NoDialog(),
       Only({kHandgun, kRifle, kBazooka, kKnife, kSaber, kGrenade, kLetters, kHandShield})},
      {"arm", wfArm, none, NoDialog(), Only({kMissile, kShield})},
      {"shoulder", wfShoulder, none, NoDialog(), Only({kCannon, kSmoke, kGatling})},
      {"spare magazine", wfSpareMagYes, none, NoDialog(), Only({kHandgun, kRifle})},
      {"no spare magazine", wfSpareMagNo, none, NoDialog(), Except({kHandgun, kRifle})},
      {"fend", wfFendYes, none, NoDialog(), Only({kKnife})},
      {"no fend", wfFendNo, none, NoDialog(), Except({kKnife})},
      {"anti-beam coating", wfBeamCoatYes, none, NoDialog(), Only({kMissile, kShield, kSaber, kSmoke})},
      {"no anti-beam coating", wfBeamCoatNo, none, NoDialog(), Except({kMissile, kShield, kSaber})},
      {"damage times hit", wfDamageTimesHit, none, Near("950", "1100"), Only({kHandgun, kSaber, kLetters})},
      {"damage and hit", wfDamageHitSum, none, Near("220", "260"), Only({kHandgun, kRifle, kMissile})},
      {"expected power", wfExpectedPower, none, Near("20", "40"), Only({kRifle, kGatling})},
      {"expected power takes no simultaneous attack", wfExpectedPower, attack1, Near("20", "40"),
       Only({kRifle, kGatling})},
      {"expected power of auto attack", wfExpectedPower, attack2, Near("90", "95"), Only({kGrenade, kGatling})},
      {"expected power with the power selector", wfExpectedPower, power1, Near("27", "27"), Only({kRifle})},
      {"expected power times destructive power", wfExpectedPower, damage1, Near("40", "70"),
       Only({kRifle, kSaber, kGatling})},
      {"expected hit", wfExpectedHit, none, Near("250", "300"), Only({kHandgun, kRifle})},
      {"auto fire", wfAutoFireYes, none, NoDialog(), Only({kHandgun, kRifle, kKnife, kSmoke, kGatling, kLetters})},
      {"no auto fire", wfAutoFireNo, none, NoDialog(),
       Only({kBazooka, kMissile, kCannon, kShield, kSaber, kGrenade, kHandShield})},
      {"any of digits and others, read character by character", wfCharClassAny, none, Classes(digitsOther), Only({kRifle, kSmoke, kLetters})},
      {"any class of nothing", wfCharClassAny, none, Classes(nothing), kNone},
      {"all of kanji and katakana", wfCharClassAll, none, Classes(kanjiKatakana),
       Only({kRifle, kCannon, kGatling, kHandShield})},
      {"all classes of nothing", wfCharClassAll, none, Classes(nothing), kAll},
      {"no kanji", wfCharClassNotAny, none, Classes(kanji),
       Only({kHandgun, kBazooka, kKnife, kSaber, kLetters})},
      {"no other: the long-vowel mark is in no class", wfCharClassNotAny, none, Classes(other),
       Except({kSmoke, kLetters})},
      {"not all of kanji and katakana", wfCharClassNotAll, none, Classes(kanjiKatakana),
       Except({kRifle, kCannon, kGatling, kHandShield})},
      {"not all classes of nothing", wfCharClassNotAll, none, Classes(nothing), kNone},
      {"no attributes", wfAttribLength, none, Bounds("0", "0"), Only({kLetters})},
      {"two attributes", wfAttribLength, none, Bounds("2", "2"),
       Only({kRifle, kBazooka, kMissile, kCannon, kShield, kSaber})},
      {"price divisible by a full-width 1000", wfPriceDivisible, none, Typed("１０００"), Only({kCannon, kGatling})},
      {"price divisible by 300", wfPriceDivisible, none, Typed("300"), Only({kHandgun, kRifle, kShield, kHandShield})},
      {"price divisible, spare magazine on", wfPriceDivisible, spare1, Typed("300"),
       Only({kRifle, kShield, kHandShield})},
      {"price divisible, spare magazine both", wfPriceDivisible, spare2, Typed("300"),
       Only({kHandgun, kRifle, kShield, kHandShield})},
      {"price not divisible", wfPriceNotDivisible, none, Typed("1000"), Except({kCannon, kGatling})},
      {"price not divisible, spare magazine on", wfPriceNotDivisible, spare1, Typed("300"),
       Except({kRifle, kShield, kHandShield})},
      {"weight divisible", wfWeightDivisible, none, Typed("5"), Except({kSaber, kGrenade, kSmoke, kHandShield})},
      {"weight not divisible", wfWeightNotDivisible, none, Typed("5"),
       Only({kSaber, kGrenade, kSmoke, kHandShield})},
      {"defence and hit taken of shields", wfDefenceAndHitTaken, none, Bounds("25", "30"),
       Only({kShield, kHandShield})},
      {"defence and hit taken of the others", wfDefenceAndHitTaken, none, Bounds("12", "12"), Only({kBazooka})},
  };
}

Script Attribs(std::vector<const char*> chars) {
  // The characters are looked up when the script runs and not when the table is built, because
  // their flag indexes are known only from the loaded weapon data.
  return [=](ScriptedPrompter& p) {
    std::vector<int> flags;
    for (const char* c : chars) {
      // WpAttribChars packs two bytes per character without separators and ends with a zero byte,
      // so character k starts at byte 2 * k.
      for (int k = 0; WpAttribChars[2 * k] != '\0'; ++k) {
        if (std::strncmp(WpAttribChars + 2 * k, c, 2) == 0) flags.push_back(k);
      }
    }
    // A character that is not in the data adds no flag. Without this check such a row would
    // quietly run with a smaller selection.
    EXPECT_EQ(flags.size(), chars.size());
    p.Attribs(flags);
  };
}

class FilterTest : public StandardWeaponsTest {
 protected:
  // The tests compare order as well as contents, so both forms are brought into the order of the
  // list.
  std::vector<int> Expected(const Expect& e) const { return e.allBut ? AllBut(e.weapons) : InListOrder(e.weapons); }
};

// Each case starts at list 0 with its own modes, runs one filter and undoes it. The return value
// alone proves little, since a filter that makes no list may also return 0, so the current index
// and the contents are checked as well.
TEST_F(FilterTest, EveryCodeMakesItsListAndUndoReturnsToTheFirst) {
  std::set<int32_t> covered{wfUndo};  // undone after every case
  for (const FilterCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    covered.insert(c.tag);
    Restart(c.modes);
    c.script(prompter_);
    EXPECT_EQ(SelectWpData(c.tag, &buf_), 0);
    // A left-over answer means that fewer dialogs opened than the script expects.
    EXPECT_EQ(prompter_.Pending(), 0u) << "a scripted answer was not asked for";
    if (c.makesList) {
      // One filter from a fresh start moves the current index from 0 to 1, even when the new list
      // is empty or equal to the first.
      EXPECT_EQ(Field(buf_.Cur), 1);
      EXPECT_EQ(Current(), Expected(c.expect));
      EXPECT_EQ(SelectWpData(wfUndo, &buf_), 0);
    }
    // Reached by both kinds of case: after the undo, or with the index never having left 0.
    EXPECT_EQ(Field(buf_.Cur), 0);
    EXPECT_EQ(Current(), list0_);
  }
  // The set holds the tags of the table and undo. A new filter code raises wfCount, and this fails
  // until the code has a row.
  EXPECT_EQ(covered.size(), static_cast<size_t>(wfCount));
}

// Each dialog code with Cancel on each of its dialogs: result 1, and the
// lists, the current list and the oldest are exactly as they were.
TEST_F(FilterTest, CancelOnEveryDialogChangesNoList) {
  std::set<int32_t> dialogCodes;
  for (const FilterCase& c : Cases()) {
    ScriptedPrompter probe;  // does the code ask at all?
    // The script is run on a separate prompter and no filter is called; whatever it queues stays
    // pending, which tells whether the code expects a dialog.
    c.script(probe);
    if (probe.Pending() > 0) dialogCodes.insert(c.tag);
  }
  // Guards the loop below: if codes dropped out of the set, their dialogs would go untested
  // without any failure.
  EXPECT_EQ(dialogCodes.size(), 38u);
  // These codes open two dialogs, the distances and then the bounds, so Cancel is tried at each of
  // them.
  const std::set<int32_t> distanceCodes{wfDamage,         wfHitRate,       wfDamageTimesHit,
                                        wfDamageHitSum,   wfExpectedPower, wfExpectedHit};
  for (int32_t tag : dialogCodes) {
    const int dialogs = distanceCodes.count(tag) != 0 ? 2 : 1;
    for (int cancelAt = 0; cancelAt < dialogs; ++cancelAt) {
      SCOPED_TRACE(testing::Message() << "code " << tag << ", cancel at dialog " << cancelAt);
      Restart(Modes{});
      SelectWpData(wfShoulder, &buf_);  // something to undo to, and a current list other than 0
      // A copy of the whole buffer, so the comparison after the cancel covers the lists and the
      // indexes together.
      TWpSelectBuffer before = buf_;
      prompter_.Clear();
      // A valid distance answer lets the step pass, so that the Cancel queued next meets the
      // bounds dialog.
      if (cancelAt == 1) prompter_.Range("1", "9");  // the distance step
      prompter_.Cancel();
      EXPECT_EQ(SelectWpData(tag, &buf_), 1);
      // Cancel at the first dialog must also keep the second from opening: one request for
      // cancelAt 0, two for 1.
      EXPECT_EQ(prompter_.Requests().size(), static_cast<size_t>(cancelAt + 1));
      // Only the buffer is compared. Distances accepted before a cancel at the bounds belong to
      // settings_ and lie outside this check.
      EXPECT_EQ(std::memcmp(&before, &buf_, sizeof buf_), 0);
    }
  }
}

TEST_F(FilterTest, RefusedInputMakesNoList) {
  // A refused divisor or a distance outside 1 to 9 ends the filter after one request, whereas a
  // distance that is no number is asked for again, which makes two. The divisor "abc" falls under
  // the first kind: without leading digits it reads as 0, and a divisor must be at least 1.
  struct Refusal {
    const char* what;
    int32_t tag;
    Script script;
    size_t requests;
  } refusals[] = {
      {"divisor 0", wfPriceDivisible, Typed("0"), 1},
      {"divisor without digits", wfWeightDivisible, Typed("abc"), 1},
      {"negative divisor", wfPriceNotDivisible, Typed("-5"), 1},
      {"distance 0", wfDamage, [](ScriptedPrompter& p) { p.Range("0", "3"); }, 1},
      {"distance 10", wfExpectedHit, [](ScriptedPrompter& p) { p.Range("1", "10"); }, 1},
      // Asked again (BoundsThatAreNoNumberAreAskedForAgain); cancelled there.
      {"distance without digits", wfHitRate, [](ScriptedPrompter& p) { p.Range("x", "3"); }, 2},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    Restart(Modes{});
    // Distances that no script here types, so a refused answer that was stored all the same would
    // show in the checks below.
    settings_.DistLow = 4;
    settings_.DistHigh = 5;
    TWpSelectBuffer before = buf_;
    r.script(prompter_);
    // Same result as a cancel, so the caller cannot tell a refusal from it.
    EXPECT_EQ(SelectWpData(r.tag, &buf_), 1);
    EXPECT_EQ(prompter_.Requests().size(), r.requests) << "no bounds asked after a refused distance";
    EXPECT_EQ(std::memcmp(&before, &buf_, sizeof buf_), 0);
    EXPECT_EQ(Field(settings_.DistLow), 4);
    EXPECT_EQ(Field(settings_.DistHigh), 5);
  }
}

TEST_F(FilterTest, UnknownCodesAndUnreadyBuffersChangeNothing) {
  TWpSelectBuffer before = buf_;
  // The filter codes are 51 in all, 38 that ask and 13 that do not. Counted from 0 they end at 50,
  // which makes -1 and 51 the nearest values outside.
  for (int32_t tag : {-1, 51, 1000}) EXPECT_EQ(SelectWpData(tag, &buf_), 1) << tag;
  EXPECT_EQ(SelectWpData(wfHand, nullptr), 1);
  buf_.Cur = 7;  // the editor's buffer holds anything before InitWeaponBuffer
  EXPECT_EQ(SelectWpData(wfHand, &buf_), 1);
  // The index is put back before comparing, so a difference could come only from the calls.
  buf_.Cur = before.Cur;
  EXPECT_EQ(std::memcmp(&before, &buf_, sizeof buf_), 0);
  // The code and the buffer are checked before anything is asked, so no dialog opens for a call
  // that cannot succeed.
  EXPECT_TRUE(prompter_.Requests().empty());
}

// The buffer keeps three lists. The first list, the hand weapons and the spare magazine list fill
// it, and the reset, as the fourth, takes the place of the first. Two undos then lead back to the
// hand weapons, and a third has nowhere to go.
TEST_F(FilterTest, UndoStepsBackTwiceAtMostAndResetIsItselfAList) {
  // Undo without an earlier list still returns 0, unlike an unknown code, which returns 1.
  EXPECT_EQ(SelectWpData(wfUndo, &buf_), 0);  // nothing to undo
  EXPECT_EQ(Field(buf_.Cur), 0);
  SelectWpData(wfHand, &buf_);
  std::vector<int> hands = Current();
  // Filters work on the current list, so this one narrows the hand weapons.
  SelectWpData(wfSpareMagYes, &buf_);
  EXPECT_EQ(Current(), InListOrder({kHandgun, kRifle}));
  // Reset brings back the full contents but adds them as a new step, so the lists before it can
  // still be reached by undo.
  EXPECT_EQ(SelectWpData(wfReset, &buf_), 0);
  EXPECT_EQ(Current(), list0_);
  EXPECT_EQ(SelectWpData(wfUndo, &buf_), 0);
  EXPECT_EQ(Current(), InListOrder({kHandgun, kRifle}));
  EXPECT_EQ(SelectWpData(wfUndo, &buf_), 0);
  EXPECT_EQ(Current(), hands);
  EXPECT_EQ(SelectWpData(wfUndo, &buf_), 0);  // the first list was overwritten by the reset
  EXPECT_EQ(Current(), hands);
}

// These three codes set the same five flags as the place dialog, without asking. The hand takes
// the first three, one for each hand use, and arm and shoulder take one each.
TEST_F(FilterTest, HandArmAndShoulderSetTheMountFlags) {
  struct Case {
    int32_t tag;
    uint8_t flags[5];
  } cases[] = {{wfHand, {1, 1, 1, 0, 0}}, {wfArm, {0, 0, 0, 1, 0}}, {wfShoulder, {0, 0, 0, 0, 1}}};
  for (const Case& c : cases) {
    // 7 is neither 0 nor 1, so a filter that wrote one flag too many would be noticed in the check
    // of the sixth entry.
    std::memset(settings_.CharClassFlags, 7, sizeof settings_.CharClassFlags);
    SelectWpData(c.tag, &buf_);
    EXPECT_EQ(std::memcmp(settings_.PlaceFlags, c.flags, 5), 0) << c.tag;
    EXPECT_EQ(settings_.CharClassFlags[5], 7) << "the sixth class flag is not a mount flag";
  }
}

}  // namespace

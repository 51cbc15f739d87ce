/*
 * Checks the detail text of a weapon in its two forms: MakeWpDetail1 prints a catalogue record
 * with the chosen options worked in, MakeWpDetail2 prints a bought slot from the slot's own
 * values. Both append to the text already in the buffer, so the buffer must hold a zero-terminated
 * text before the call. The tests compare whole texts where they can, and otherwise look for the
 * line that a change affects.
 */
#include <string>
#include <vector>

#include "CheckFixture.h"

namespace {

using namespace checktest;

// The whole text expected for the shield. Its defence rate of 45% has a line of its own, and the
// hit-taken rate is half of it, rounded down: 45 / 2 = 22.
const std::string kShieldRecord =
    "  No. 002\r\n"
    "  武器名:シールド                                値段:  200      重量:   30\r\n"
    "装備個所:腕          武器属性        :盾受                     破壊力:    0\r\n"
    "  総弾数:   0        攻撃回数:   0       使用弾数:    0\r\n"
    "  被弾率:  22%       敵攻撃能力低下率:   0%      敵センサー能力低下率: 1/ 0\r\n"
    "  装甲値:  20        敵移動能力低下  :   0       敵ｺﾝﾋﾟｭｰﾀｰ能力低下率: 1/ 0\r\n"
    "  誘爆率:   0%       敵回避能力低下率:   0%      対ビームコーティング:   無\r\n"
    "  防御率:  45%\r\n"
    "射程距離:   1   2   3   4   5   6   7   8   9\r\n"
    "  命中率:   0   0   0   0   0   0   0   0   0\r\n"
    "    威力:   0   0   0   0   0   0   0   0   0\r\n";

class WpDetailTest : public CheckTest {
 protected:
  // MakeWpDetail1 appended to `before`.
  std::string Detail1(int32_t index, int32_t a, int32_t p, int32_t x, const std::string& before = "") {
    // The zeros end the text that `before` starts, so `before` must be shorter than the buffer.
    // `index` counts from 0 while weapon numbers count from 1, hence the `- 1` at the callers.
    std::vector<char> buf(kDetailTextSize, '\0');
    before.copy(buf.data(), before.size());
    EXPECT_EQ(MakeWpDetail1(buf.data(), wpTable_, index, a, p, x), 0);
    return buf.data();
  }
  // The slot comes by value because MakeWpDetail2 wants a pointer to a slot it could change:
  // callers can pass a temporary, and their own slot stays as it was.
  std::string Detail2(TAkWeapon slot, int32_t a = 0, int32_t p = 0, int32_t x = 0) {
    std::vector<char> buf(kDetailTextSize, '\0');
    EXPECT_EQ(MakeWpDetail2(buf.data(), &slot, a, p, x), 0);
    return buf.data();
  }
};

TEST_F(WpDetailTest, ARecordWithoutOptions) {
  EXPECT_EQ(Detail1(kRifle - 1, 0, 0, 0), kRifleRecord);
}

// The total shown is attacks times shots per attack, not the stored ammunition: 10 x 3 = 30 plain,
// 6 x 5 = 30 automatic, 6 x 3 = 18 with power-up and 20 x 3 = 60 with "＋". Power-up raises
// distance 9 here as well, from 0 to 2, unlike the weapon check.
TEST_F(WpDetailTest, EachOptionChangesTheRecordsAttacksOrPower) {
  const struct {
    const char* what;
    int32_t a, p, x;
    std::string expected;
  } cases[] = {
      // Automatic fire: 5 shots a attack, 30 / 5 = 6 attacks.
      {"auto", 1, 0, 0,
       Edit(Edit(kRifleRecord, "攻撃回数:  10", "攻撃回数:   6"), "使用弾数:    3", "使用弾数:    5")},
      // Power-up: 10 x 2 / 3 = 6 attacks, 18 shots, every power 2 higher.
      {"power-up", 0, 1, 0,
       Edit(Edit(kRifleRecord, "総弾数:  30        攻撃回数:  10", "総弾数:  18        攻撃回数:   6"),
            "    威力:  10  10  10   9   9   8   8   7   0", "    威力:  12  12  12  11  11  10  10   9   2")},
      // "＋": twice the attacks.
      {"plus", 0, 0, 1,
       Edit(kRifleRecord, "総弾数:  30        攻撃回数:  10", "総弾数:  60        攻撃回数:  20")},
      // Only the low byte of a flag counts.
      {"high bytes only", 0x100, 0x7F00, 0x10000, kRifleRecord},
  };
  for (const auto& c : cases) EXPECT_EQ(Detail1(kRifle - 1, c.a, c.p, c.x), c.expected) << c.what;
}

TEST_F(WpDetailTest, AutomaticFireWithoutAutoAmmoHasNoAttacks) {
  EXPECT_EQ(Detail1(kRifle - 1, 0, 0, 0).size(), kRifleRecord.size());
  // With 0 shots per automatic attack there is nothing to divide 30 by: the attacks must come out
  // as 0, and with them the total.
  weapons_[kRifle - 1].AutoAmmo = 0;
  EXPECT_EQ(Detail1(kRifle - 1, 1, 0, 0),
            Edit(Edit(kRifleRecord, "総弾数:  30        攻撃回数:  10", "総弾数:   0        攻撃回数:   0"),
                 "使用弾数:    3", "使用弾数:    0"));
}

// The slot's text differs from the record's in the mount column alone, and the option flags do not
// change it.
TEST_F(WpDetailTest, AShieldShowsHalfItsRateAsHitTakenAndTheWholeAsDefence) {
  EXPECT_EQ(Detail1(kShield - 1, 0, 0, 0), kShieldRecord);
  const std::string slot = Edit(kShieldRecord, "装備個所:腕          ", "装備個所:左腕        ");
  EXPECT_EQ(Detail2(Bought(Weapon(kShield), "左腕")), slot);
  EXPECT_EQ(Detail2(Bought(Weapon(kShield), "左腕"), 1, 1, 1), slot);
}

TEST_F(WpDetailTest, AShieldWithEachOption) {
  // Without ammunition the attacks stay 0; power-up still adds 2 everywhere.
  const std::string powered = Edit(kShieldRecord, "    威力:   0   0   0   0   0   0   0   0   0",
                                   "    威力:   2   2   2   2   2   2   2   2   2");
  EXPECT_EQ(Detail1(kShield - 1, 1, 0, 0), kShieldRecord);
  EXPECT_EQ(Detail1(kShield - 1, 0, 1, 0), powered);
  EXPECT_EQ(Detail1(kShield - 1, 0, 0, 1), kShieldRecord);
  EXPECT_EQ(Detail1(kShield - 1, 1, 1, 1), powered);
}

// The missile's rate is 5% for each piece: 5 x 10 = 50% for the record, 5 x 2 = 10% for the slot
// with 2 loaded. The slot's total is 2 loaded x 2 shots per attack = 4, while its 5 attacks are
// printed as stored.
TEST_F(WpDetailTest, ExplosiveAmmunitionMultipliesTheExplosionRate) {
  // Ｍ: the record's rate times its total ammunition, the slot's times what
  // is loaded.
  const std::string record = Detail1(kMissile - 1, 0, 0, 0);
  EXPECT_NE(record.find("  誘爆率:  50%"), std::string::npos) << record;
  TAkWeapon slot = Bought(Weapon(kMissile), "右肩");
  slot.LoadedAmmo = 2;
  const std::string data = Detail2(slot);
  EXPECT_NE(data.find("  総弾数:   4        攻撃回数:   5       使用弾数:    2\r\n"), std::string::npos) << data;
  EXPECT_NE(data.find("  誘爆率:  10%"), std::string::npos) << data;
}

// The total follows from the loaded ammunition, 4 x 3 shots = 12, and the attacks are the stored
// 6. The "Ｐ" in the name raises nothing by itself: the first power shows the stored 12 and the
// others keep the record's values.
TEST_F(WpDetailTest, ASlotShowsItsOwnValuesWhateverTheFlags) {
  TAkWeapon slot = Bought(Weapon(kRifle), "右手");
  StoreText(slot.Name, "ライフルＰ");
  slot.Power[0] = 12;
  slot.Attacks = 6;
  slot.LoadedAmmo = 4;
  const std::string expected =
      Edit(Edit(Edit(Edit(kRifleRecord, "ライフル  ", "ライフルＰ"), "装備個所:両／片手", "装備個所:右手    "),
                "総弾数:  30        攻撃回数:  10", "総弾数:  12        攻撃回数:   6"),
           "    威力:  10", "    威力:  12");
  EXPECT_EQ(Detail2(slot), expected);
  EXPECT_EQ(Detail2(slot, 1, 1, 1), expected);
}

TEST_F(WpDetailTest, AWeaponThatCannotBeMountedAndAnUnknownCoating) {
  // Mount code 99 shows the weapon file's own mark, as in the weapon shop; a
  // coating of 2 is no coating value and shows nothing.
  const std::string anchor = Detail1(kAnchor - 1, 0, 0, 0);
  EXPECT_NE(anchor.find("装備個所:無          武器属性"), std::string::npos) << anchor;
  TAkWeapon slot = Bought(Weapon(kRifle), "右手");
  slot.BeamCoat = 2;
  EXPECT_NE(Detail2(slot).find("対ビームコーティング:     \r\n"), std::string::npos);
}

// Reading must stop at the end of a field and not at a zero, or the text would run on into the
// next members. The attribute column is 25 bytes wide: nine two-byte characters fill 18, followed
// by 7 blanks.
TEST_F(WpDetailTest, TextsAreReadWithinTheirFields) {
  // A record whose name and attribute fill their fields leaves no zero in
  // them; a name table is not handed over.
  TWpData& rifle = weapons_[kRifle - 1];
  std::memset(rifle.Name, 'N', sizeof rifle.Name);
  std::memset(rifle.Attrib, 0, sizeof rifle.Attrib);
  // Writes whole pairs only. In a field of odd size the last byte keeps the zero from the line
  // above.
  for (size_t i = 0; i + 1 < sizeof rifle.Attrib; i += 2) std::memcpy(rifle.Attrib + i, "射", 2);
  SetWpDataInfo(kWeaponCount, nullptr);
  const std::string text = Detail1(kRifle - 1, 0, 0, 0);
  EXPECT_NE(text.find("  武器名:" + std::string(30, 'N') + "          値段:"), std::string::npos) << text;
  EXPECT_NE(text.find("武器属性        :射射射射射射射射射       破壊力"), std::string::npos) << text;

  // A slot's attribute text is shown up to 18 bytes, on a whole character.
  TAkWeapon slot = Bought(Weapon(kMissile), "右肩");
  // The single-byte x shifts the pairs: eight Ｍ end at byte 17 and a ninth would end at 19, past
  // the limit of 18, so 17 bytes are shown and 8 blanks follow.
  StoreText(slot.Attrib, "xＭＭＭＭＭＭＭＭＭＭ");
  EXPECT_NE(Detail2(slot).find("武器属性        :xＭＭＭＭＭＭＭＭ        破壊力"), std::string::npos);
}

// Covers a negative index, the first one past the loaded weapons, the table's limit and the
// largest int32_t, then a null entry in range. With a count of 0 even the rifle's entry, still in
// the table, is out of range. The call returns 0 each time and leaves the earlier text as it was.
TEST_F(WpDetailTest, AnIndexOutsideTheLoadedWeaponsAppendsNothing) {
  for (int32_t index : {-1, static_cast<int>(kWeaponCount), kMaxWeapons, 2147483647}) {
    EXPECT_EQ(Detail1(index, 0, 0, 0, "前"), "前") << index;
  }
  wpTable_[kKnife - 1] = nullptr;
  EXPECT_EQ(Detail1(kKnife - 1, 0, 0, 0, "前"), "前");
  SetWpDataInfo(0, nullptr);
  EXPECT_EQ(Detail1(kRifle - 1, 0, 0, 0, "前"), "前");
}

TEST_F(WpDetailTest, TheDetailIsAppendedToTheTextInTheBuffer) {
  EXPECT_EQ(Detail1(kRifle - 1, 0, 0, 0, "カタログ：\r\n"), "カタログ：\r\n" + kRifleRecord);
}

// A cut text may stop one byte early when the next character needs two, so its length is the
// buffer size less 1 or less 2. Moving the start by one byte at a time tries both cases for the
// record's text and the slot's.
TEST_F(WpDetailTest, AnAppendThatWouldPassTheBufferIsCutOnAWholeCharacter) {
  // Fill the buffer so far that its end falls inside the run of two-byte
  // characters "敵攻撃能力低下率" of the detail, at both alignments.
  for (size_t fill = 1795; fill < 1799; ++fill) {
    for (int which = 1; which <= 2; ++which) {
      std::vector<char> buf(kDetailTextSize + 64, '\x5A');
      std::memset(buf.data(), 'a', fill);
      // The append starts at this zero. The bytes after it are not zero, so the call has to write
      // its own terminator.
      buf[fill] = '\0';
      if (which == 1) {
        MakeWpDetail1(buf.data(), wpTable_, kRifle - 1, 0, 0, 0);
      } else {
        TAkWeapon slot = Bought(Weapon(kShield), "左腕");
        MakeWpDetail2(buf.data(), &slot, 0, 0, 0);
      }
      for (size_t i = kDetailTextSize; i < buf.size(); ++i) ASSERT_EQ(buf[i], '\x5A') << fill << " guard " << i;
      const size_t len = strnlen(buf.data(), kDetailTextSize);
      ASSERT_LT(len, static_cast<size_t>(kDetailTextSize)) << fill;
      EXPECT_GE(len, static_cast<size_t>(kDetailTextSize - 2)) << fill;
      EXPECT_TRUE(WholeCharacters(buf.data())) << fill;
      // What fits is the start of the whole text.
      const std::string detail =
          which == 1 ? kRifleRecord : Edit(kShieldRecord, "装備個所:腕          ", "装備個所:左腕        ");
      const std::string whole = std::string(fill, 'a') + detail;
      EXPECT_EQ(whole.compare(0, len, buf.data()), 0) << fill;
    }
  }
}

}  // namespace

// The weapon shop's own lists and rows, without its window: the ring step,
// the first list and the equippable list kept within the lists and the
// loaded weapons, rows whose columns are counted in bytes, and the modes
// that vela_wp reads.
#include <cstring>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "WeaponShop.h"

namespace {

// Drives the shop's free functions against the records they share, the selection buffer in
// gData->WpSelBuf and the design behind ak(). The list tests first lay out weapons and an order,
// call a function that writes a list of weapon indices into one of the buffer's ring slots, then
// read back that slot with its count, Cur and Oldest. The refund and mode tests instead copy a
// whole record and compare it byte by byte afterwards, so a stray write fails as well as a wrong
// value.
class WeaponShopRules : public CoreTest {
 protected:
  // Loaded weapons as the weapon table holds them, numbered from 1.
  void Load(std::vector<TWpData> weapons) {
    // gData->Weapons gets pointers into this vector, so it must not be resized once the loop has
    // run.
    weapons_ = std::move(weapons);
    for (size_t i = 0; i < weapons_.size(); ++i) {
      // No counts from 1, while Base and the lists hold indices from 0: the weapon at index 3 has
      // No 4.
      weapons_[i].No = static_cast<int16_t>(i + 1);
      gData->Weapons[i] = &weapons_[i];
      gData->WpSelBuf.Base[i] = static_cast<int16_t>(i);
    }
    gData->WpSelBuf.Total = static_cast<int32_t>(weapons_.size());
  }
  std::vector<int16_t> List(int32_t k) const {
    const TWpSelectBuffer& b = gData->WpSelBuf;
    return std::vector<int16_t>(b.List[k], b.List[k] + b.ListCount[k]);
  }

  std::vector<TWpData> weapons_;
};

TEST_F(WeaponShopRules, TheRingStepMovesTheOldestListOnceTheRingIsFull) {
  TWpSelectBuffer& b = gData->WpSelBuf;
  // Each pair is Cur and Oldest after one step. The third step wraps to list 0, which was the
  // oldest, so Oldest moves to 1; the fourth reuses list 1 and Oldest becomes 2.
  const int32_t expected[][2] = {{1, 0}, {2, 0}, {0, 1}, {1, 2}};
  for (const auto& e : expected) {
    EXPECT_EQ(NextSelectList(b), e[0]);
    // The unary plus hands the macro a value instead of a reference to the record's field.
    EXPECT_EQ(+b.Cur, e[0]);
    EXPECT_EQ(+b.Oldest, e[1]);
  }
}

TEST_F(WeaponShopRules, TheFirstListHoldsTheMountableWeaponsInTheOrderOfBase) {
  WeaponSpec none;
  none.mountKind = wmNone;
  Load({MakeWeapon({}), MakeWeapon(none), MakeWeapon({}), MakeWeapon({})});
  TWpSelectBuffer& b = gData->WpSelBuf;
  b.Base[0] = 3;
  b.Base[1] = 1;
  b.Base[2] = 7;  // names no loaded weapon
  b.Base[3] = 0;
  // Both start away from 0 so that the reset by BuildFirstList shows.
  b.Cur = 2;
  b.Oldest = 1;
  EXPECT_EQ(BuildFirstList(), 2);
  EXPECT_EQ(List(0), (std::vector<int16_t>{3, 0}));
  EXPECT_EQ(+b.Cur, 0);
  EXPECT_EQ(+b.Oldest, 0);
}

TEST_F(WeaponShopRules, ListsNeverPassEightHundredEntries) {
  Load({MakeWeapon({})});
  TWpSelectBuffer& b = gData->WpSelBuf;
  b.Total = 5000;  // a damaged count
  BuildFirstList();
  EXPECT_LE(b.ListCount[0], kMaxWeapons);
  // Every entry names the one loaded weapon, so none is dropped and only the cap can limit the
  // count.
  for (int16_t& index : b.List[0]) index = 0;
  b.ListCount[0] = 30000;
  EXPECT_EQ(ListLength(b, 0), kMaxWeapons);
  ak().EnginePower = 1000;
  ak().MoneyLeft = 1000;
  EXPECT_EQ(MakeEquippableList(), kMaxWeapons);
  EXPECT_EQ(b.ListCount[b.Cur], kMaxWeapons);
}

TEST_F(WeaponShopRules, TheEquippableListKeepsTheOrderOfTheCurrentList) {
  WeaponSpec dear;
  dear.price = 5000;
  WeaponSpec arm;
  arm.mountKind = wmArm;
  Load({MakeWeapon({}), MakeWeapon(dear), MakeWeapon(arm), MakeWeapon({})});
  ak().EnginePower = 100;
  ak().MoneyLeft = 1000;
  // With both arms taken, the arm weapon at index 2 has no place left.
  ak().MountUsed[mpRightArm] = ak().MountUsed[mpLeftArm] = 1;
  TWpSelectBuffer& b = gData->WpSelBuf;
  // Traced in order: 3 fits, 2 finds no free arm, 1 costs 5000 against 1000, 0 fits, 9 is not
  // loaded. That leaves 3 and 0.
  const int16_t current[] = {3, 2, 1, 0, 9};
  std::memcpy(b.List[0], current, sizeof current);
  b.ListCount[0] = 5;
  EXPECT_EQ(MakeEquippableList(), 2);
  EXPECT_EQ(+b.Cur, 1);
  EXPECT_EQ(List(1), (std::vector<int16_t>{3, 0}));
}

TEST_F(WeaponShopRules, RowsCountTheirColumnsInBytesAndCutOnWholeCharacters) {
  // Widths are in bytes, as size() counts them. Text wider than its column is not cut here, so
  // each case gives its text already cut.
  const auto pad = [](std::string text, size_t width, bool left) {
    const std::string blanks(width > text.size() ? width - text.size() : 0, ' ');
    return left ? text + blanks : blanks + text;
  };
  struct Case {
    const char* why;
    WeaponSpec spec;
    std::string name, attrib, mount;
  };
  WeaponSpec full;
  full.name = "一二三四五六七八九十一二三四五";  // 30 bytes
  WeaponSpec split;
  // The A and 14 two-byte characters fill 29 bytes; the next would need bytes 30 and 31, so it is
  // dropped whole and blanks fill the column to 32.
  split.name = "A一二三四五六七八九十一二三四五";  // its 30th byte starts a character
  split.attrib = "射射射射射射射射Ｐ";                 // 18 bytes
  WeaponSpec attribSplit;
  attribSplit.attrib = "A射射射射射射射射Ｐ";  // its 18th byte starts a character
  WeaponSpec none;
  none.mountKind = wmNone;
  none.price = -5;
  WeaponSpec shoulder;
  shoulder.mountKind = wmShoulder;
  const Case cases[] = {
      {"whole name", full, full.name, "射", "片手専用"},
      {"name cut", split, "A一二三四五六七八九十一二三四", "射射射射射射射射Ｐ", "片手専用"},
      {"attribute cut", attribSplit, "ライフル", "A射射射射射射射射", "片手専用"},
      {"not mountable", none, "ライフル", "射", ""},
      {"shoulder", shoulder, "ライフル", "射", "　 肩 　"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TWpData weapon = MakeWeapon(c.spec);
    const std::string expected = pad(c.name, 32, true) + pad(c.attrib, 18, true) +
                                 pad(std::to_string(c.spec.price), 8, false) +
                                 pad(std::to_string(c.spec.weight), 8, false) + pad(c.mount, 10, false);
    EXPECT_EQ(WeaponRowText(&weapon), expected);
    // 32 + 18 + 8 + 8 + 10 = 76 bytes, whatever was cut.
    EXPECT_EQ(WeaponRowText(&weapon).size(), 76u);
  }
}

TEST_F(WeaponShopRules, CancellingRebooksExactlyWhatOpeningRefunded) {
  // The last case has an empty mount text, yet it must free and retake both hands just as 両手 does.
  const struct {
    const char* mount;
    std::vector<int> places;
  } cases[] = {{"右肩", {mpRightShoulder}}, {"両手", {mpRightHand, mpLeftHand}}, {"", {mpRightHand, mpLeftHand}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mount);
    gData->NewDesign();
    TAkWeapon& slot = ak().WeaponSlots[2];
    std::strcpy(slot.Mount, c.mount);
    slot.Price = 300;
    slot.Weight = 20;
    // BuyPart books the money and weight; the mount places are marked separately below, and
    // together they make the slot count as fitted.
    gData->BuyPart(300, 20);
    for (int p : c.places) ak().MountUsed[p] = 1;
    const TAkData before = ak();
    RefundWeaponSlot(2);
    EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft + 300);
    EXPECT_EQ(+ak().Value, before.Value - 300);
    EXPECT_EQ(+ak().Weight, before.Weight - 20);
    for (int p : c.places) EXPECT_EQ(+ak().MountUsed[p], 0);
    RebookWeaponSlot(2);
    // The whole design is compared, so the slot's own text, price and weight must also come
    // through the round trip unchanged.
    EXPECT_EQ(std::memcmp(&ak(), &before, sizeof before), 0);
  }
  // An empty slot moves nothing.
  gData->ResetWeaponSlot(2);
  const TAkData before = ak();
  RefundWeaponSlot(2);
  RebookWeaponSlot(2);
  EXPECT_EQ(std::memcmp(&ak(), &before, sizeof before), 0);
}

// vela_wp reads the shop's modes from the selection settings: each takes the
// value of its own saved copy, and nothing else of the settings moves.
TEST_F(WeaponShopRules, TheSelectionSettingsTakeEachModeFromItsOwnSavedCopy) {
  TWpSelectSettings& s = gData->WpSelSettings;
  // The fill differs from all six mode values, so a write to any other byte of the settings shows
  // in the final comparison.
  std::memset(&s, 0x5A, sizeof s);
  // Six different values, so two modes swapped with each other cannot pass.
  gData->WpSort = 1;
  gData->WpDamage = 2;
  gData->WpAttackCount = 3;
  gData->WpOptionPack = 4;
  gData->WpPowerSelector = 5;
  gData->WpFend = 6;
  TWpSelectSettings expected = s;
  expected.SortAscending = 1;
  expected.DamageMode = 2;
  expected.AttackMode = 3;
  expected.SpareMagMode = 4;
  expected.PowerSelMode = 5;
  expected.FendMode = 6;
  ApplyShopModes();
  // These single checks name the mode that is wrong; the memcmp below can only tell that something
  // differs.
  EXPECT_EQ(+s.SortAscending, 1);
  EXPECT_EQ(+s.DamageMode, 2);
  EXPECT_EQ(+s.AttackMode, 3);
  EXPECT_EQ(+s.SpareMagMode, 4);
  EXPECT_EQ(+s.PowerSelMode, 5);
  EXPECT_EQ(+s.FendMode, 6);
  EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0);
}

}  // namespace

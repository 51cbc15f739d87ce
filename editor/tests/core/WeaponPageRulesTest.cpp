// The weapon page's rules without its window: the row and total texts, the
// sale of one weapon, the copy to the other side of the body, the moves
// between mount places, the options of a fitted weapon and what a drop on
// the page's controls means.
#include <cstring>
#include <string>
#include <vector>

#include "../WeaponFit.h"
#include "CoreFixture.h"
#include "Libcom.h"
#include "Libunit.h"
#include "WeaponPage.h"

namespace {

// The weapons of the fixture by their numbers (index + 1).
enum : int32_t { kPistol, kRifle, kCannon, kArmGun, kShield, kKnife, kWeaponCount };

// Fixture with six catalogue weapons, one for each mount kind and attribute the rules tell apart.
// gData->Weapons points into weapons_, so the vector must not grow or be reassigned after SetUp.
// The members are public because the copy test's lambdas reach them through a WeaponPageRules
// reference, which protected access would not allow.
class WeaponPageRules : public CoreTest {
 public:
  void SetUp() override {
    CoreTest::SetUp();
    // Sized once, before the addresses of its elements are handed to gData below.
    weapons_.resize(kWeaponCount);
    weapons_[kPistol] = Weapon("ピストル", wmOneHand, "射", 101, 10);
    weapons_[kRifle] = Weapon("ライフル", wmOneOrTwoHands, "射", 200, 20);
    weapons_[kCannon] = Weapon("キャノン", wmTwoHands, "射", 300, 30);
    weapons_[kArmGun] = Weapon("腕砲", wmArm, "射", 150, 15);
    weapons_[kShield] = Weapon("盾", wmArm, "盾Ｘ", 120, 25);
    weapons_[kKnife] = Weapon("ナイフ", wmOneHand, "白切", 80, 5);
    for (size_t i = 0; i < weapons_.size(); ++i) {
      // The number is the index plus one; the enum names are indices, so a test that needs the
      // number writes kArmGun + 1.
      weapons_[i].No = static_cast<int16_t>(i + 1);
      gData->Weapons[i] = &weapons_[i];
    }
    gData->WpSelBuf.Total = kWeaponCount;
    ak().MoneyTotal = 2000;
    ak().MoneyLeft = 2000;
    ak().EnginePower = 1000;
  }

  // Sets only what prices, places and options depend on. Hit rates and powers are not given here,
  // so a test that needs range data writes it into the slot.
  static TWpData Weapon(const char* name, int kind, const char* attrib, int price, int weight) {
    WeaponSpec spec;
    spec.name = name;
    spec.mountKind = kind;
    spec.attrib = attrib;
    spec.price = price;
    spec.weight = weight;
    return MakeWeapon(spec);
  }

  // Takes the enum's index for w, not the weapon's number. The options are those the weapon is
  // bought with.
  void Fit(int32_t slot, int32_t w, int32_t place, std::initializer_list<int32_t> options = {}) {
    FitWeapon(slot, &weapons_[static_cast<size_t>(w)], place, options);
  }

  // Copies the six flags out so that a test can compare them in one go. They are indexed by mount
  // place: entries 0 and 1 are the right and left hand, entry 3 is the left arm.
  std::vector<int32_t> MountUsed() {
    int32_t used[6];
    std::memcpy(used, ak().MountUsed, sizeof used);
    return std::vector<int32_t>(used, used + 6);
  }
  std::string Mount(int32_t slot) { return FIELD(ak().WeaponSlots[slot].Mount); }
  std::string Name(int32_t slot) { return FIELD(ak().WeaponSlots[slot].Name); }
  TAkData& design() { return ak(); }
  // Slot 2 is the source in the copy tests; this empties it again for the case without a source.
  void SellSource() { SellWeaponSlot(2); }

  std::vector<TWpData> weapons_;
};

// Position d of the strip stands for HitRate[d - 1], so the rates set here mark places 3 to 6. A
// target from 1 to 9 puts its star there whether or not the weapon hits at that distance; a target
// outside leaves the strip alone, yet its number is still printed behind the colon.
TEST_F(WeaponPageRules, TheDistanceStripMarksHitsAndTheTargetOfOneToNine) {
  TAkWeapon weapon{};
  for (int d = 3; d <= 6; ++d) weapon.HitRate[d - 1] = 40;
  const struct {
    int32_t target;
    const char* text;
  } cases[] = {{5, "__##*#___:5"}, {0, "__####___:0"}, {1, "*_####___:1"}, {9, "__####__*:9"},
               {12, "__####___:12"}, {-1, "__####___:-1"}};
  for (const auto& c : cases) EXPECT_EQ(TargetRangeText(weapon, c.target), c.text) << c.target;
}

TEST_F(WeaponPageRules, RowsShowBoughtSlotsOnlyAndTheTotalsArePercentages) {
  Fit(1, kRifle, mpLeftHand);
  ak().WeaponSlots[1].Attacks = 7;
  // Distance 1 has both a hit rate and the target, and the star wins over the hit mark.
  ak().WeaponSlots[1].HitRate[0] = 10;
  ak().TargetRange[1] = 1;
  const TWeaponRowTexts row = WeaponRowTexts(1);
  EXPECT_EQ(row.Name, "ライフル");
  EXPECT_EQ(row.Place, "左手");
  EXPECT_EQ(row.Attacks, "7");
  EXPECT_EQ(row.Distance, "*________:1");
  const TWeaponRowTexts empty = WeaponRowTexts(0);
  EXPECT_TRUE(empty.Name.empty() && empty.Place.empty() && empty.Attacks.empty() && empty.Distance.empty());

  ak().ShieldRateSum = 35;
  ak().HitTakenSum = -4;
  EXPECT_EQ(DefenceTotalText(), "35%");
  EXPECT_EQ(HitTotalText(), "-4%");
}

// The cannon in both hands must free two places, the others just their own. The arm gun in slot 3
// and, where a hand is free for it, the pistol in slot 0 are there to show that the places of
// other weapons stay taken.
TEST_F(WeaponPageRules, ASaleBooksThePriceBackAndFreesThePlacesButKeepsTargetAndMessage) {
  const struct {
    int32_t weapon, place;
    std::vector<int32_t> usedAfter;
  } cases[] = {{kCannon, mpBothHands, {0, 0, 0, 1, 0, 0}},
               {kPistol, mpLeftHand, {1, 0, 0, 1, 0, 0}},
               {kArmGun, mpRightArm, {1, 0, 0, 1, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weapon);
    // Each case starts from a fresh design with 2000 in money, and the engine power is set again
    // so that weight is no obstacle.
    gData->NewDesign();
    ak().EnginePower = 1000;
    if (c.place != mpBothHands) Fit(0, kPistol, mpRightHand);
    Fit(3, kArmGun, mpLeftArm);
    Fit(2, c.weapon, c.place);
    ak().TargetRange[2] = 4;
    std::strcpy(ak().WeaponMsg[2].Text, "撃て");
    // Read after all three fittings, so that the differences below come from the sale alone. The
    // slot's price and weight have to be saved too, since the sale clears the record.
    const int32_t left = ak().MoneyLeft, value = ak().Value, weight = ak().Weight;
    const int32_t price = ak().WeaponSlots[2].Price, w = ak().WeaponSlots[2].Weight;
    EXPECT_EQ(SellQuestion(2), "「" + Name(2) + "」を売却しても良いですか");
    SellWeaponSlot(2);
    EXPECT_EQ(+ak().MoneyLeft, left + price);
    EXPECT_EQ(+ak().Value, value - price);
    EXPECT_EQ(+ak().Weight, weight - w);
    EXPECT_EQ(+ak().MoneyTotal, 2000);
    EXPECT_EQ(MountUsed(), c.usedAfter);
    EXPECT_EQ(+ak().WeaponSlots[2].Price, 0);
    EXPECT_EQ(Name(2), "");
    EXPECT_EQ(+ak().TargetRange[2], 4);
    EXPECT_EQ(FIELD(ak().WeaponMsg[2].Text), "撃て");
  }
}

// The argument is the place the weapon would be copied from, and the search looks at the opposite
// one: asking for the right hand finds the pistol in the left. The right hand is empty and both
// hands have no opposite, so those two give -1.
TEST_F(WeaponPageRules, TheMirrorSlotIsTheLastWeaponOnTheOtherSide) {
  Fit(0, kArmGun, mpLeftArm);
  Fit(1, kPistol, mpLeftHand);
  Fit(4, kShield, mpLeftArm);  // two weapons claim the left arm: the last counts
  EXPECT_EQ(FindMirrorSlot(mpRightArm), 4);
  EXPECT_EQ(FindMirrorSlot(mpRightHand), 1);
  EXPECT_EQ(FindMirrorSlot(mpLeftHand), -1);
  EXPECT_EQ(FindMirrorSlot(mpBothHands), -1);
}

TEST_F(WeaponPageRules, ACopyNeedsAFittedSourceAnEmptyTargetRoomAndACatalogueWeapon) {
  struct Case {
    const char* what;
    void (*prepare)(WeaponPageRules&);
    int32_t target;
    TCopyCheck check;
  };
  // Each case spoils one condition of a copy that would otherwise succeed. The rifle costs 200 and
  // weighs 20, so 100 in money is too little, two rifles worth 400 break a ceiling of 250, and
  // their weight of 40 is over an engine power of 25. The lambdas capture nothing, as they must to
  // become plain function pointers, and so get the fixture as an argument.
  const Case cases[] = {
      {"copies", [](WeaponPageRules&) {}, 5, ccCopy},
      {"same slot", [](WeaponPageRules&) {}, 2, ccNothing},
      {"empty source", [](WeaponPageRules& t) { t.SellSource(); }, 5, ccNothing},
      {"taken target", [](WeaponPageRules& t) { t.Fit(5, kKnife, mpLeftHand); }, 5, ccNothing},
      {"renamed weapon", [](WeaponPageRules& t) { std::strcpy(t.design().WeaponSlots[2].Name, "改造銃"); }, 5,
       ccOriginal},
      {"unknown number", [](WeaponPageRules& t) { t.design().WeaponSlots[2].No = 40; }, 5, ccOriginal},
      {"unknown number, originals allowed",
       [](WeaponPageRules& t) {
         // WpOriginal lifts the check for original weapons, but number 0 still leads to no
         // catalogue record, so the answer stays ccOriginal.
         gData->WpOriginal = true;
         t.design().WeaponSlots[2].No = 0;
       },
       5, ccOriginal},
      {"no money", [](WeaponPageRules& t) { t.design().MoneyLeft = 100; }, 5, ccRefused},
      {"value ceiling", [](WeaponPageRules&) { gData->CrMax = 250; }, 5, ccRefused},
      {"engine", [](WeaponPageRules& t) { t.design().EnginePower = 25; }, 5, ccRefused},
      {"other hand taken", [](WeaponPageRules& t) { t.design().MountUsed[mpLeftHand] = 1; }, 5, ccRefused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The ceiling and WpOriginal are changed by some of the cases, so both are set back here
    // before each one.
    gData->NewDesign();
    gData->CrMax = 99999;
    gData->WpOriginal = false;
    ak().EnginePower = 1000;
    // Fitted before prepare runs, because several cases alter or sell this very weapon.
    Fit(2, kRifle, mpRightHand);
    c.prepare(*this);
    EXPECT_EQ(CheckCopyWeaponSlot(c.target, 2), c.check);
  }
}

// The target slot is empty and the source is fitted, so the answer is ccRefused and not ccNothing:
// what is lacking is a place.
TEST_F(WeaponPageRules, AWeaponInBothHandsHasNoOtherSideToBeCopiedTo) {
  Fit(2, kRifle, mpBothHands);
  EXPECT_EQ(CheckCopyWeaponSlot(5, 2), ccRefused);
}

// The magazine is paid for again with the copy: 200 + 100 = 300 in money and value, 2 * 20 = 40 in
// weight. Target distance and message lie outside the slot record and are checked by themselves.
// The message text goes along but its Cond does not: the source has 1, the copy 0.
TEST_F(WeaponPageRules, TheCopyGoesToTheOtherSideWithItsTargetAndTextAndIsPaidFor) {
  Fit(2, kRifle, mpRightHand, {woSpareMagazine});
  ak().TargetRange[2] = 6;
  std::strcpy(ak().WeaponMsg[2].Text, "弾幕を張れ");
  ak().WeaponMsg[2].Cond = 1;
  const int32_t left = ak().MoneyLeft, value = ak().Value, weight = ak().Weight;
  ASSERT_EQ(CheckCopyWeaponSlot(5, 2), ccCopy);
  CopyWeaponSlotRecord(5, 2);
  EXPECT_EQ(Name(5), "ライフル＋");
  EXPECT_EQ(Mount(5), "左手");
  EXPECT_EQ(Mount(2), "右手");
  EXPECT_EQ(MountUsed(), (std::vector<int32_t>{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(+ak().TargetRange[5], 6);
  EXPECT_EQ(FIELD(ak().WeaponMsg[5].Text), "弾幕を張れ");
  EXPECT_EQ(+ak().WeaponMsg[5].Cond, 0);
  EXPECT_EQ(+ak().MoneyLeft, left - 300);
  EXPECT_EQ(+ak().Value, value + 300);
  EXPECT_EQ(+ak().Weight, weight + 40);
  // The rest of the record is the source's.
  TAkWeapon a = ak().WeaponSlots[2];
  TAkWeapon b = ak().WeaponSlots[5];
  // The mount text has to differ, 右手 against 左手, so it is blanked in both local copies before they
  // are compared byte by byte.
  std::memset(a.Mount, 0, sizeof a.Mount);
  std::memset(b.Mount, 0, sizeof b.Mount);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST_F(WeaponPageRules, PlaceChangesRefuseOriginalAndTwoHandsOnlyWeapons) {
  TPlaceChange change;
  EXPECT_EQ(CheckPlaceChange(0, change), pcNothing);
  Fit(0, kCannon, mpBothHands);
  EXPECT_EQ(CheckPlaceChange(0, change), pcTwoHandsOnly);
  Fit(1, kArmGun, mpRightArm);
  ak().WeaponSlots[1].No = 99;
  EXPECT_EQ(CheckPlaceChange(1, change), pcOriginal);
  // The number is made valid again, so that the wrong name alone must make the weapon an original.
  ak().WeaponSlots[1].No = kArmGun + 1;
  std::strcpy(ak().WeaponSlots[1].Name, "別物");
  EXPECT_EQ(CheckPlaceChange(1, change), pcOriginal);
}

// Follows a change of place through its three steps: CheckPlaceChange fills in the present state,
// JudgePlaceMove decides on the chosen place, and MoveWeaponPlace carries it out. The rifle has a
// TwoHandBonus of 10 only while it is in both hands. With the pistol in the left hand, a move
// there becomes a swap, but taking both hands is turned down.
TEST_F(WeaponPageRules, MountPlaceMoves) {
  struct Case {
    const char* what;
    int32_t fitPlace;      // slot 0's rifle
    int32_t otherPlace;    // slot 3's pistol, -1 none
    int32_t chosen;
    TPlaceMove move;
    std::vector<int32_t> used;  // after the move (when it moves)
    int32_t twoHand;
    const char* mount;
  };
  const Case cases[] = {
      {"right to both", mpRightHand, -1, mpBothHands, pmMove, {1, 1, 0, 0, 0, 0}, 10, "両手"},
      {"both to left", mpBothHands, -1, mpLeftHand, pmMove, {0, 1, 0, 0, 0, 0}, 0, "左手"},
      {"both to right", mpBothHands, -1, mpRightHand, pmMove, {1, 0, 0, 0, 0, 0}, 0, "右手"},
      {"right to left", mpRightHand, -1, mpLeftHand, pmMove, {0, 1, 0, 0, 0, 0}, 0, "左手"},
      {"same place", mpRightHand, -1, mpRightHand, pmNothing, {1, 0, 0, 0, 0, 0}, 0, "右手"},
      {"left taken: swap", mpRightHand, mpLeftHand, mpLeftHand, pmAskSwap, {1, 1, 0, 0, 0, 0}, 0, "左手"},
      {"left taken: no both", mpRightHand, mpLeftHand, mpBothHands, pmHandInUse, {1, 1, 0, 0, 0, 0}, 0, "右手"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gData->NewDesign();
    ak().EnginePower = 1000;
    Fit(0, kRifle, c.fitPlace);
    if (c.otherPlace >= 0) Fit(3, kPistol, c.otherPlace);
    TPlaceChange change;
    ASSERT_EQ(CheckPlaceChange(0, change), pcAsk);
    EXPECT_EQ(change.Kind, wmOneOrTwoHands);
    EXPECT_EQ(change.Current, c.fitPlace);
    // Other is the slot of the weapon in the opposite hand, not its place or number.
    EXPECT_EQ(change.Other, c.otherPlace >= 0 ? 3 : -1);
    const TPlaceMove move = JudgePlaceMove(change, c.chosen);
    EXPECT_EQ(move, c.move);
    // A swap is carried out as if the question had been answered with yes. For the other outcomes
    // nothing is called, and the expected values are those from before.
    if (move == pmMove || move == pmAskSwap) MoveWeaponPlace(change, c.chosen);
    EXPECT_EQ(MountUsed(), c.used);
    EXPECT_EQ(+ak().WeaponSlots[0].TwoHandBonus, c.twoHand);
    EXPECT_EQ(Mount(0), c.mount);
  }
}

TEST_F(WeaponPageRules, ASwapOfPlacesGivesTheOtherWeaponTheOldPlace) {
  Fit(0, kPistol, mpRightHand);
  Fit(4, kKnife, mpLeftHand);
  TPlaceChange change;
  ASSERT_EQ(CheckPlaceChange(0, change), pcAsk);
  // The question names the wanted place and the weapon now in it, so it has to be built before the
  // move.
  EXPECT_EQ(PlaceSwapQuestion(change), "左手（ナイフ）の武装と位置を交換しますか？");
  ASSERT_EQ(JudgePlaceMove(change, mpLeftHand), pmAskSwap);
  MoveWeaponPlace(change, mpLeftHand);
  // The weapons stay in their slots; just their places change, and both hands remain marked as
  // used.
  EXPECT_EQ(Mount(0), "左手");
  EXPECT_EQ(Mount(4), "右手");
  EXPECT_EQ(MountUsed(), (std::vector<int32_t>{1, 1, 0, 0, 0, 0}));
}

// CheckOptionCommand also refreshes the slot's WpOptionAvail row, which is why the flag can be
// read right after the call.
TEST_F(WeaponPageRules, TheOptionsCommandNeedsAFittedCatalogueWeaponWithAnOption) {
  EXPECT_EQ(CheckOptionCommand(0), ocNothing);
  Fit(0, kPistol, mpRightHand);
  EXPECT_EQ(CheckOptionCommand(0), ocOpen);  // a spare magazine
  EXPECT_EQ(+gData->WpOptionAvail[0][woSpareMagazine], 1);
  Fit(1, kArmGun, mpRightArm);  // a gun on the arm takes no spare magazine
  EXPECT_EQ(CheckOptionCommand(1), ocNone);
  std::strcpy(ak().WeaponSlots[0].Name, "改ピストル");
  EXPECT_EQ(CheckOptionCommand(0), ocOriginal);
  // With WpOriginal set the changed name no longer matters, as number 1 still finds the pistol's
  // record.
  gData->WpOriginal = true;
  EXPECT_EQ(CheckOptionCommand(0), ocOpen);
  ak().WeaponSlots[0].No = 0;  // still no record to rebuild it from
  EXPECT_EQ(CheckOptionCommand(0), ocOriginal);
}

// Only the difference is booked: the magazine adds half of 101 rounded down, 50, and doubles the
// weight of 10. Taking it off again must bring back exactly the old sums, with nothing lost to the
// rounding.
TEST_F(WeaponPageRules, ATickRebooksTheSlotByTheDifferenceOfPriceAndWeight) {
  Fit(0, kPistol, mpRightHand);
  const int32_t left = ak().MoneyLeft, value = ak().Value, weight = ak().Weight;
  ASSERT_EQ(+ak().WeaponSlots[0].Price, 101);
  SetSlotOption(0, woSpareMagazine, true);
  EXPECT_EQ(+ak().WeaponSlots[0].Price, 151);
  EXPECT_EQ(Name(0), "ピストル＋");
  EXPECT_EQ(+ak().MoneyLeft, left - 50);
  EXPECT_EQ(+ak().Value, value + 50);
  EXPECT_EQ(+ak().Weight, weight + 10);
  SetSlotOption(0, woSpareMagazine, false);
  EXPECT_EQ(+ak().WeaponSlots[0].Price, 101);
  EXPECT_EQ(+ak().MoneyLeft, left);
  EXPECT_EQ(+ak().Weight, weight);
}

TEST_F(WeaponPageRules, AnOriginalWeaponsRowOffersNothingAndATickChangesNothing) {
  Fit(0, kPistol, mpRightHand);
  std::strcpy(ak().WeaponSlots[0].Name, "試作銃");
  ReadSlotOptions(0);
  for (int k = 0; k < woCount; ++k) EXPECT_EQ(+gData->WpOptionAvail[0][k], 0) << k;
  // A copy of the whole design, so that the comparison also catches a change in fields no other
  // check here looks at.
  const TAkData before = ak();
  SetSlotOption(0, woSpareMagazine, true);
  EXPECT_EQ(std::memcmp(&before, &ak(), sizeof before), 0);

  // An empty slot's flags are cleared.
  gData->WpOption[3][woAutoFire] = 1;
  // Both flags are set by hand first; if they were zero already, finding zero afterwards would
  // prove nothing.
  gData->WpOptionAvail[3][woAutoFire] = 1;
  ReadSlotOptions(3);
  EXPECT_EQ(+gData->WpOption[3][woAutoFire], 0);
  EXPECT_EQ(+gData->WpOptionAvail[3][woAutoFire], 0);
}

// NextShieldType returns the new type and also writes its letter into the slot's attributes. The
// steps depend on their order, as each call goes on from the type before: none, 1, 2, 3 and back
// to 1. Price and weight are the same for all types, so money, value and weight must not move.
TEST_F(WeaponPageRules, TheShieldTypeCyclesWithoutMovingMoney) {
  Fit(2, kShield, mpLeftArm);
  const int32_t left = ak().MoneyLeft, value = ak().Value, weight = ak().Weight;
  ReadSlotOptions(2);
  ASSERT_EQ(+gData->WpOptionAvail[2][woShield], 1);
  EXPECT_EQ(ShieldCaption(gData->WpOption[2][woShield], true), "耐冷");  // no type yet: as the third
  const struct {
    int32_t type;
    const char* caption;
    const char* attrib;
  } steps[] = {{1, "防弾", "盾Ａ"}, {2, "耐熱", "盾Ｈ"}, {3, "耐冷", "盾Ｃ"}, {1, "防弾", "盾Ａ"}};
  for (const auto& s : steps) {
    EXPECT_EQ(NextShieldType(2), s.type);
    EXPECT_EQ(ShieldCaption(s.type, true), s.caption);
    EXPECT_EQ(FIELD(ak().WeaponSlots[2].Attrib), s.attrib);
  }
  EXPECT_EQ(+ak().MoneyLeft, left);
  EXPECT_EQ(+ak().Value, value);
  EXPECT_EQ(+ak().Weight, weight);
  // Where the shield option is not available the caption is a dash, whatever type is passed.
  EXPECT_EQ(ShieldCaption(2, false), "-");
}

// Three things are needed: a weapon in the slot, a hit rate or power in it, and a number the
// catalogue knows, which 50 is not with six weapons loaded. A stored target outside 1 to 9 starts
// at 0 and is not pulled to the nearest end, so 10 gives 0 and not 9.
TEST_F(WeaponPageRules, TheTargetDistanceNeedsRangeDataAndStartsOnlyAtOneToNine) {
  EXPECT_FALSE(CanSetTargetRange(0));
  Fit(0, kPistol, mpRightHand);
  EXPECT_FALSE(CanSetTargetRange(0));  // no hit rates or powers
  ak().WeaponSlots[0].Power[3] = 2;
  EXPECT_TRUE(CanSetTargetRange(0));
  ak().WeaponSlots[0].No = 50;
  EXPECT_FALSE(CanSetTargetRange(0));
  const struct {
    int32_t target, start;
  } cases[] = {{0, 0}, {1, 1}, {9, 9}, {10, 0}, {-3, 0}};
  for (const auto& c : cases) {
    ak().TargetRange[0] = c.target;
    EXPECT_EQ(RangeStartDistance(0), c.start) << c.target;
  }
}

// Tags 0 to 5 are the weapon slots and 10 to 14 the operations; the cases sit on both edges of
// each range, including the gap between them.
TEST_F(WeaponPageRules, ADropActsOnSlotsAndOperationsOnly) {
  const struct {
    int32_t tag;
    TDropAction action;
  } cases[] = {{0, daSlot}, {5, daSlot}, {6, daNothing}, {9, daNothing},
               {10, daOperation}, {14, daOperation}, {15, daNothing}, {-1, daNothing}};
  for (const auto& c : cases) EXPECT_EQ(DropAction(c.tag), c.action) << c.tag;
}

// SetUp loads the catalogue but fits nothing, so slot 0 is still empty here.
TEST_F(WeaponPageRules, AnEmptySlotsDetailSaysSo) {
  EXPECT_EQ(WeaponDetailText(0, false), kNoWeaponInSlot);
}

}  // namespace

// The weapon shop and its five dialogs as a user sees them, on the sample
// database: PNG files under test-artefacts/screens/ for a person to look at.
#include <gtest/gtest.h>

#include <QPushButton>

#include "Screenshot.h"
#include "TFormSelectPart.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TFormSelectSheild.h"
#include "TFormWpOption.h"
#include "WeaponShopFixture.h"

namespace {

using WeaponShopScreens = WeaponShopTest;

// OpenShop replaces the previous form, so `all` is dangling after the second call and its picture
// has to be taken before.
TEST_F(WeaponShopScreens, TheShopForAllBodyPartsAndForHands) {
  ak().MountUsed[mpRightShoulder] = 1;
  ak().MountUsed[mpLeftShoulder] = 1;  // shoulder weapons in red
  TFormSelectWeapon& all = OpenShop(0, 1);
  EXPECT_FALSE(SaveScreenshot(all, "weapon-shop-all").empty());
  TFormSelectWeapon& hands = OpenShop(0, 2);
  ClickWeapon("アサルトライフル");
  EXPECT_FALSE(SaveScreenshot(hands, "weapon-shop-hands").empty());
}

TEST_F(WeaponShopScreens, TheShopAtTheLargestResolution) {
  // Set before the shop is made, so that the form opens at this size.
  gData->Resolution = 8;  // 125 %, 16-pixel weapon text
  TFormSelectWeapon& shop = OpenShop(0, 1);
  EXPECT_FALSE(SaveScreenshot(shop, "weapon-shop-large").empty());
}

// Shows each dialog on its own, without a shop, so the fields the shop would hand over are filled
// in here before show().
TEST_F(WeaponShopScreens, TheFiveDialogs) {
  TFormSelectPart part;
  part.show();
  EXPECT_FALSE(SaveScreenshot(part, "weapon-part").empty());

  TFormSelectPlace place;
  place.PlaceKind = wmOneOrTwoHands;
  place.CanCancel = true;
  place.show();
  EXPECT_FALSE(SaveScreenshot(place, "weapon-place").empty());

  // Set before the range dialog is shown, so that the melee picture is drawn with this value.
  ak().Reaction = 100;
  TFormSelectRange range;
  // Weapon() returns null and records a failure if the sample has no weapon of that name.
  range.Weapon = Weapon("ヒートソード");
  range.TwoHandBonus = 10;
  range.CanCancel = true;
  range.show();
  EXPECT_FALSE(SaveScreenshot(range, "weapon-range-melee").empty());
  TFormSelectRange shooting;
  shooting.Weapon = Weapon("アサルトライフル");
  shooting.StartDistance = 5;
  shooting.CanCancel = true;
  shooting.show();
  EXPECT_FALSE(SaveScreenshot(shooting, "weapon-range").empty());

  TFormSelectSheild shield;
  shield.CanCancel = true;
  shield.show();
  EXPECT_FALSE(SaveScreenshot(shield, "weapon-shield").empty());

  ASSERT_TRUE(OpenSampleDesign("missing.dat"));
  // Comes after the design is opened, so that loading it cannot overwrite the value; the options
  // are then shown with no money left.
  ak().MoneyLeft = 0;
  TFormWpOption options;
  options.Slot = 0;
  options.show();
  EXPECT_FALSE(SaveScreenshot(options, "weapon-options").empty());
}

}  // namespace

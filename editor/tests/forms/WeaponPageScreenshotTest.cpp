// The weapon page in weapon mode on each of its inner sheets, as a user
// sees it, with a sample design that carries weapons.
#include <QRadioButton>

#include "MainFormFixture.h"
#include "Screenshot.h"
#include "TPanelButton.h"

namespace {

class WeaponPageScreens : public MainFormTest {};

TEST_F(WeaponPageScreens, EachInnerSheetInWeaponMode) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  BuildForm();
  Show();
  ClickTab(TMainForm::pgWeapon);
  ASSERT_TRUE(form->WeaponPage->InWeaponMode());
  // The cursors away from their first entries, to show both highlights.
  Press(Qt::Key_Down);
  Press(Qt::Key_Left);
  const char* names[] = {"weapon-page-0-names", "weapon-page-1-options", "weapon-page-2-detail"};
  for (int sheet = 0; sheet < 3; ++sheet) {
    form->WeaponPage->PageControlWp->setCurrentIndex(sheet);
    ASSERT_EQ(form->WeaponPage->PageControlWp->currentIndex(), sheet);
    EXPECT_FALSE(SaveScreenshot(*form, names[sheet]).empty());
  }
  // The catalogue detail of the slot under the cursor.
  QTest::mouseClick(form->WeaponPage->RadioButtonWp2, Qt::LeftButton);
  EXPECT_FALSE(SaveScreenshot(*form, "weapon-page-2-detail-catalogue").empty());

  // Left by Escape and shown again by keyboard: the page outside weapon mode.
  Press(Qt::Key_Escape);
  form->WeaponPage->PageControlWp->setCurrentIndex(0);
  form->ExecuteCommand(TMainForm::cmPilot);
  Press(Qt::Key_Left);
  ASSERT_EQ(form->ActivePage(), TMainForm::pgWeapon);
  ASSERT_FALSE(form->WeaponPage->InWeaponMode());
  EXPECT_FALSE(SaveScreenshot(*form, "weapon-page-outside-weapon-mode").empty());
}

}  // namespace

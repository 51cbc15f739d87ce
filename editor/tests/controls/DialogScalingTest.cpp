/*
 * Checks that ScaleDialog resizes a dialog, its font and its list's rows by the resolution row in
 * gData, and leaves the dialog's size and font alone when FixDialog is set.
 */
#include "DialogScaling.h"

#include <QVBoxLayout>

#include "../core/CoreFixture.h"
#include "QtTestHarness.h"
#include "SharedTables.h"
#include "TColorListBox.h"

namespace {

class DialogScalingTest : public WithApplication, public CoreTest {};

// A dialog built at its base size with a list.
struct Dialog {
  QWidget form;
  TColorListBox* list;
  Dialog() {
    auto* layout = new QVBoxLayout(&form);
    list = new TColorListBox(&form);
    layout->addWidget(list);
    QFont f = form.font();
    f.setPixelSize(12);
    form.setFont(f);
    form.resize(400, 300);
  }
};

TEST_F(DialogScalingTest, DialogsScaleByTheResolutionRowUnlessFixed) {
  const struct {
    int32_t row;
    int width, height, listHeight, font;
  } cases[] = {{0, 340, 255, 12, 10}, {3, 400, 300, 16, 12}, {8, 500, 375, 18, 15}};
  // Each case builds a new dialog, so that scaling starts from 400 by 300 again. Row 0 gives 340
  // by 255, a factor of 0.85, but the list height goes from 16 to 12, not 13.6: it does not follow
  // the window's factor.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    gData->Resolution = c.row;
    Dialog d;
    ScaleDialog(&d.form, d.list, rcDialogFont, 16);
    EXPECT_EQ(d.form.size(), QSize(c.width, c.height));
    // Minimum equal to maximum: the width is fixed at the scaled value.
    EXPECT_EQ(d.form.minimumWidth(), c.width);
    EXPECT_EQ(d.form.maximumWidth(), c.width);
    EXPECT_EQ(d.form.minimumHeight(), c.height);
    EXPECT_EQ(d.list->ItemHeightValue(), c.listHeight);
    EXPECT_EQ(d.form.font().pixelSize(), c.font);
  }
  gData->FixDialog = true;
  gData->Resolution = 8;
  Dialog d;
  ScaleDialog(&d.form, d.list, rcWeaponFont, 12);
  EXPECT_EQ(d.form.size(), QSize(400, 300));
  EXPECT_EQ(d.list->ItemHeightValue(), 12);
  EXPECT_EQ(d.form.font().pixelSize(), 12);
}

}  // namespace

// The main window on each of its pages, the memo editor and the plan dialog,
// as a user sees them, with a complete sample design.
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "MainFormFixture.h"
#include "Screenshot.h"
#include "SharedTables.h"
#include "TFormMemoEdit.h"
#include "TFormSetPlan.h"
#include "TPageControl.h"

namespace {

class MainFormScreens : public MainFormTest {};

// Each page at the smallest, the usual and the largest screen size, made as
// the program makes it: when the player first turns to it.
TEST_F(MainFormScreens, EveryPageOfASampleDesign) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  const char* names[TMainForm::kPageCount] = {"main-0-main",   "main-1-frame", "main-2-computer", "main-3-equipment",
                                               "main-4-weapon", "main-5-pilot", "main-6-owner",    "main-7-game-messages",
                                               "main-8-messages", "main-9-weapon-messages"};
  const struct {
    int32_t row;
    const char* suffix;
  } sizes[] = {{3, ""}, {0, "-85"}, {8, "-125"}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(ResolutionValue(size.row, rcScale));
    StartAt(size.row);
    Show();
    if (size.row == 3) {
      EXPECT_EQ(form->centralWidget()->size(), QSize(TMainForm::kClientWidth, TMainForm::kClientHeight));
    }
    for (int page = 0; page < TMainForm::kPageCount; ++page) {
      ClickTab(page);
      ASSERT_EQ(form->PageControlAK->currentIndex(), page);
      EXPECT_FALSE(SaveScreenshot(*form, names[page] + std::string(size.suffix)).empty());
    }
  }
}

TEST_F(MainFormScreens, MemoEditorAndPlanDialog) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  BuildForm();
  Show();
  ClickTab(TMainForm::pgPilot);
  dialogs.On<TFormMemoEdit>([](TFormMemoEdit& memo) {
    EXPECT_FALSE(SaveScreenshot(memo, "memo-editor").empty());
    return DialogBase::mrCancel;
  });
  form->ButtonAkProfClick(form->ButtonPilotProf);
  dialogs.On<TFormSetPlan>([](TFormSetPlan& plan) {
    EXPECT_FALSE(SaveScreenshot(plan, "plan-dialog").empty());
    return DialogBase::mrCancel;
  });
  form->ButtonCompPlanClick();
  EXPECT_EQ(dialogs.Runs().size(), 2u);
}

}  // namespace

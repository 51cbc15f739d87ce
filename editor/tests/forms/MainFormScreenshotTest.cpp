// The main window on each of its pages, the memo editor and the plan dialog,
// as a user sees them, with a complete sample design.
#include <QPlainTextEdit>
#include <QPushButton>

#include "MainFormFixture.h"
#include "Screenshot.h"
#include "TFormMemoEdit.h"
#include "TFormSetPlan.h"
#include "TPageControl.h"

namespace {

class MainFormScreens : public MainFormTest {};

TEST_F(MainFormScreens, EveryPageOfASampleDesign) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  BuildForm();
  Show();
  EXPECT_EQ(form->centralWidget()->size(), QSize(TMainForm::kClientWidth, TMainForm::kClientHeight));
  const char* names[TMainForm::kPageCount] = {"main-0-main",   "main-1-frame", "main-2-computer", "main-3-equipment",
                                               "main-4-weapon", "main-5-pilot", "main-6-owner",    "main-7-game-messages",
                                               "main-8-messages", "main-9-weapon-messages"};
  for (int page = 0; page < TMainForm::kPageCount; ++page) {
    ClickTab(page);
    ASSERT_EQ(form->PageControlAK->currentIndex(), page);
    EXPECT_FALSE(SaveScreenshot(*form, names[page]).empty());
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

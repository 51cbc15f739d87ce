// The plan dialog: the stored plan on its bars and panels, the push-back of
// a bar past 100 %, its keys, and what OK and Cancel leave in the design.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <array>

#include "MainFormFixture.h"
#include "TFormSetPlan.h"

namespace {

// Checks the plan dialog on its own and then through the main window's button. The design stores
// percentages while the bars count in steps of five, so a full plan is a bar sum of 20. The
// helpers return the design's values, the bars and the panels in the same order, attack, still,
// defence, so that a whole plan compares at once.
class PlanDialog : public MainFormTest {
 protected:
  void SetPlan(int32_t attack, int32_t still, int32_t defend) {
    ak().PlanMoveAttack = attack;
    ak().PlanStillAttack = still;
    ak().PlanDefendMove = defend;
  }
  std::array<int32_t, 3> Plan() const {
    const TAkData& design = gData->Ak;
    return {design.PlanMoveAttack, design.PlanStillAttack, design.PlanDefendMove};
  }
  static std::array<int, 3> Bars(const TFormSetPlan& plan) {
    return {plan.TrackBarAttack->value(), plan.TrackBarStop->value(), plan.TrackBarDefence->value()};
  }
  static std::array<QString, 3> Panels(const TFormSetPlan& plan) {
    return {plan.PanelCompAttack->text(), plan.PanelCompStop->text(), plan.PanelCompDefence->text()};
  }
};

QString N(int value) { return QString::number(value); }

TEST_F(PlanDialog, ShowsTheStoredPlanAndStoresItsBars) {
  const struct {
    std::array<int32_t, 3> stored;
    std::array<int, 3> bars;
    // The panels can differ from the bars: a stored 33 is shown as 33 over a bar at 6, which
    // stands for 30.
    std::array<QString, 3> panels;
    // What the panels leave of 100, so 50/50/50 gives -50; the progress bar shows it in steps of
    // five and stops at 0.
    int rest;
    int progress;
    // OK follows the bars, not the rest: 33/33/34 leaves a rest of 0, but its bars add up to 18
    // and OK is disabled; 50/50/50 has bars 10, 9 and 1, a sum of 20, and OK is enabled.
    bool ok;
    std::array<int32_t, 3> afterOk;
  } cases[] = {
      {{90, 5, 5}, {18, 1, 1}, {N(90), N(5), N(5)}, 0, 0, true, {90, 5, 5}},
      {{5, 5, 5}, {1, 1, 1}, {N(5), N(5), N(5)}, 85, 17, false, {}},
      {{50, 50, 50}, {10, 9, 1}, {N(50), N(50), N(50)}, -50, 0, true, {50, 45, 5}},
      {{33, 33, 34}, {6, 6, 6}, {N(33), N(33), N(34)}, 0, 0, false, {}},
      {{0, 95, 90}, {1, 1, 18}, {N(5), N(5), N(90)}, 0, 0, true, {5, 5, 90}},
  };
  for (const auto& c : cases) {
    SetPlan(c.stored[0], c.stored[1], c.stored[2]);
    TFormSetPlan plan(nullptr);
    plan.FormInitial();
    plan.show();
    const std::string row = std::to_string(c.stored[0]) + "/" + std::to_string(c.stored[1]) + "/" +
                            std::to_string(c.stored[2]);
    EXPECT_EQ(Bars(plan), c.bars) << row;
    EXPECT_EQ(Panels(plan), c.panels) << row;
    EXPECT_EQ(plan.PanelRest->text(), N(c.rest)) << row;
    EXPECT_EQ(plan.ProgressBarRest->value(), c.progress) << row;
    EXPECT_EQ(plan.ButtonOk->isEnabled(), c.ok) << row;
    // Opening the dialog must not touch the design, even where the bars were pushed back.
    EXPECT_EQ(Plan(), c.stored) << row;
    if (c.ok) {
      plan.ButtonOk->click();
      EXPECT_EQ(plan.result(), DialogBase::mrOk);
      // The bars are what gets stored, times five: 10, 9 and 1 become 50, 45 and 5.
      EXPECT_EQ(Plan(), c.afterOk) << row;
    }
  }
}

TEST_F(PlanDialog, KeysMoveTheHighlightedRowsBarWithinAHundred) {
  TFormSetPlan plan(nullptr);
  plan.FormInitial();
  plan.show();
  plan.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&plan));
  ASSERT_EQ(plan.CurRow, 0);
  auto press = [&](Qt::Key key) { QTest::keyClick(plan.focusWidget(), key); };
  press(Qt::Key_Right);  // the sum is 20 already
  EXPECT_EQ(Bars(plan), (std::array<int, 3>{18, 1, 1}));
  press(Qt::Key_Left);
  EXPECT_EQ(Bars(plan), (std::array<int, 3>{17, 1, 1}));
  EXPECT_EQ(plan.PanelRest->text(), N(5));
  EXPECT_FALSE(plan.ButtonOk->isEnabled());
  // Up from the first row wraps round to the last, and Down below wraps back.
  press(Qt::Key_Up);
  EXPECT_EQ(plan.CurRow, 2);
  EXPECT_EQ(plan.PanelDefence->palette().color(QPalette::Window), QColor(0, 128, 128));
  press(Qt::Key_Right);
  EXPECT_EQ(Bars(plan), (std::array<int, 3>{17, 1, 2}));
  EXPECT_TRUE(plan.ButtonOk->isEnabled());
  press(Qt::Key_Down);
  EXPECT_EQ(plan.CurRow, 0);
  // A bar moved past 100 % is pulled back at once.
  plan.TrackBarStop->setValue(10);
  // 17 + 10 + 2 would be 29, so the moved bar falls back to the 1 that the other two leave of 20.
  EXPECT_EQ(Bars(plan), (std::array<int, 3>{17, 1, 2}));
}

TEST_F(PlanDialog, TheMainWindowShowsANewPlanOnlyAfterOk) {
  form->SetActivePage(TMainForm::pgComp);
  form->ShowPage(TMainForm::pgComp);
  dialogs.On<TFormSetPlan>([](TFormSetPlan& plan) {
    plan.TrackBarAttack->setValue(10);
    return DialogBase::mrCancel;
  });
  form->ButtonCompPlan->click();
  EXPECT_EQ(Plan(), (std::array<int32_t, 3>{90, 5, 5}));
  EXPECT_EQ(form->Modified, 0);

  dialogs.On<TFormSetPlan>([](TFormSetPlan& plan) {
    // The attack bar has to come down first: with it still at 18, raising another bar to 5 would
    // pass 20 and be pulled back.
    plan.TrackBarAttack->setValue(10);
    plan.TrackBarStop->setValue(5);
    plan.TrackBarDefence->setValue(5);
    plan.ButtonOk->click();
    // The click on OK has already closed the dialog, so the callback names no result of its own.
    return ScriptedDialogRunner::kClosedWith;
  });
  form->ButtonCompPlan->click();
  EXPECT_EQ(Plan(), (std::array<int32_t, 3>{50, 25, 25}));
  EXPECT_EQ(form->Modified, -1);
  EXPECT_EQ(form->PanelCompAttack->text(), N(50));
  EXPECT_EQ(form->PanelCompStop->text(), N(25));
}

}  // namespace

/*
 * Fills the row of status panels from the current design or from a part being considered, and
 * compares the panel texts, the money colour and the hint with figures worked out separately. The
 * odd panels read here hold the figures, and panel 0 holds a caption. Expected reaction and
 * movement values come from the same library calculation instead of fixed numbers, so the design
 * has to be recalculated before the row is shown.
 */
#include <QLabel>

#include "../core/CoreFixture.h"
#include "QtTestHarness.h"
#include "TStatusRow.h"

namespace {

// The row is a member, so it is constructed before SetUp points gData at a design. Building it
// must not need one.
class StatusRowTest : public WithApplication, public CoreTest {
 protected:
  QString Text(int i) const { return row.Panel(i)->text(); }
  QColor MoneyColour() const { return row.Panel(1)->palette().color(QPalette::WindowText); }

  TStatusRow row;
};

TEST_F(StatusRowTest, ShowsTheDesignsFiguresAndMoneyRedOnlyBelowZero) {
  gData->NewDesign();
  ak().Weight = 250;
  ak().EnginePower = 700;
  ak().Value = 1500;
  const QColor normal = row.palette().color(QPalette::WindowText);
  // Red and normal amounts alternate, so a colour left over from the amount before would fail the
  // next check.
  for (const auto& [money, red] : {std::pair<int32_t, bool>{-1, true}, {0, false}, {-500, true}, {1, false}}) {
    ak().MoneyLeft = money;
    VelaAk().CalcAkParam(&ak());
    ShowAkStatus(&row);
    EXPECT_EQ(Text(1), QString::number(money));
    EXPECT_EQ(MoneyColour(), red ? QColor(255, 0, 0) : normal) << money;
  }
  EXPECT_EQ(Text(3), u"1500");
  EXPECT_EQ(Text(5), u"250/700");
  EXPECT_EQ(Text(7), QStringLiteral("%1/%2").arg(ak().Reaction).arg(ak().Move));
  EXPECT_EQ(Text(9), QStringLiteral("%1/%2/%3").arg(ak().Attack).arg(ak().Defence).arg(ak().Escape));
  EXPECT_TRUE(row.Panel(7)->toolTip().isEmpty());
  EXPECT_EQ(row.Panel(0)->text(), u"資金");
}

TEST_F(StatusRowTest, WeaponsThatWeighLessSpentShowTheLaterFiguresAndAHint) {
  gData->NewDesign();
  ak().FrameLevel = 8;
  ak().EnginePower = 700;
  // A missile launcher: its weight falls as its missiles are fired.
  TAkWeapon& slot = ak().WeaponSlots[0];
  std::strcpy(slot.Name, "ミサイル");
  std::strcpy(slot.Attrib, "射Ｍ");
  slot.Weight = 60;
  slot.Attacks = 4;
  slot.LoadedAmmo = 4;
  ak().Weight = 400;
  gData->RecalcAk();
  TRespMoveList reactions = {}, moves = {};
  const int32_t n = VelaAk().CalcWpRespMove(&ak(), reactions, moves);
  // With one step or none there would be no later figure to show, and index n - 1 could fall
  // before the arrays.
  ASSERT_GT(n, 1);
  ShowAkStatus(&row);
  EXPECT_EQ(Text(7), QStringLiteral("%1(%2)/%3(%4)").arg(ak().Reaction).arg(reactions[n - 1]).arg(ak().Move).arg(
                         moves[n - 1]));
  // The hint starts with the design's present figures and goes on from step 1, as step 0 would
  // repeat them. With n = 3 it reads present/step 1/step 2, while the panel's brackets hold just
  // the last step.
  QString steps = QString::number(ak().Reaction), moveSteps = QString::number(ak().Move);
  for (int i = 1; i < n; ++i) {
    steps += u'/' + QString::number(reactions[i]);
    moveSteps += u'/' + QString::number(moves[i]);
  }
  EXPECT_EQ(row.Panel(7)->toolTip(),
            QString::fromUtf16(u"反応性能: ") + steps + QString::fromUtf16(u", 移動力: ") + moveSteps +
                QString::fromUtf16(u" (/後は武装放出後の数値です)"));

  // A candidate weapon of that kind shows the spent figures in brackets too.
  TAkWeapon candidate = slot;
  // The candidate goes in by pointer, and its ammunition must still be 4 afterwards. Its price of
  // 300 comes off the 2000 of a new design.
  ShowWhatIfWeapon(&row, 300, 60, &candidate, 700);
  EXPECT_TRUE(Text(7).contains(u'('));
  EXPECT_EQ(candidate.LoadedAmmo, 4);
  EXPECT_EQ(Text(1), QString::number(2000 - 300));
  // One whose weight stays shows plain figures.
  std::strcpy(candidate.Attrib, "射");
  ShowWhatIfWeapon(&row, 300, 60, &candidate, 700);
  EXPECT_FALSE(Text(7).contains(u'('));
  EXPECT_EQ(+ak().Weight, 400);
}

TEST_F(StatusRowTest, WhatIfShowsTheCandidatesFigures) {
  gData->NewDesign();
  // A new design has 2000 and weighs 0, so a part for 2500 leaves -500, in red, and the weight
  // shown is the part's own 120.
  ShowWhatIf(&row, 2500, 120, 900);
  EXPECT_EQ(Text(1), u"-500");
  EXPECT_EQ(MoneyColour(), QColor(255, 0, 0));
  EXPECT_EQ(Text(3), u"2500");
  EXPECT_EQ(Text(5), u"120/900");
  EXPECT_EQ(Text(7), QStringLiteral("%1/%2").arg(gData->WhatIf[4]).arg(gData->WhatIf[5]));
}

}  // namespace

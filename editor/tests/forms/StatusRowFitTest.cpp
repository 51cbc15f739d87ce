// The status rows of the main window, the part dialogs, the armour dialog and
// the weapon shop at the smallest, the normal and the largest screen size:
// every label and the widest figure each value panel has to hold fit their
// panels, and the row fits its window; a design of the largest money the
// settings allow shows its figures whole, and a figure beyond what a row
// holds shows as the overflow mark, never cut into a smaller believable one.
// Photographs of the rows go to test-artefacts/screens/.
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Screenshot.h"
#include "SharedTables.h"
#include "TFormSelectArmor.h"
#include "TFormSelectComp.h"
#include "TFormSelectDisk.h"
#include "TFormSelectEngine.h"
#include "TFormSelectEsc.h"
#include "TFormSelectFrame.h"
#include "TFormSelectMove.h"
#include "TFormSelectSensor.h"
#include "TFormSelectTurbo.h"
#include "TMainForm.h"
#include "TStatusRow.h"
#include "WeaponShopFixture.h"

namespace {

using StatusRowFit = WeaponShopTest;

// The rows of the settings' screen sizes of 85, 100 and 125 %.
std::vector<int32_t> ScaleRows() {
  std::vector<int32_t> rows;
  for (int32_t row = 0; row < kResolutionRows; ++row) {
    const int32_t scale = ResolutionValue(row, rcScale);
    if (scale == 85 || scale == 100 || scale == 125) rows.push_back(row);
  }
  return rows;
}

std::string ScaleName(int32_t resolution) { return std::to_string(ResolutionValue(resolution, rcScale)); }

// The figures a row must show whole, worked out from what bounds them: the
// settings window's largest money of a new design and value ceiling, and
// what the data files' fields let one purchase add.
enum class Row { design, part, weapon };

struct Bounds {
  explicit Bounds(Row row) {
    if (row == Row::weapon) {
      // A weapon's 16-bit price with half again, and its 16-bit weight
      // twice over, for the spare magazine.
      dearest = INT16_MAX + INT16_MAX / 2;
      heaviest = 2 * INT16_MAX;
    } else {
      // A catalogue's five-digit price and a computer's four-digit weight,
      // or armour of a three-digit price and weight a plate, on six body
      // parts of as many plates as a two-digit frame level.
      dearest = std::max(int64_t{99999}, int64_t{999} * 6 * 99);
      heaviest = std::max(int64_t{9999}, int64_t{999} * 6 * 99);
    }
    // The main window shows the design alone: no purchase on top.
    added = row == Row::design ? 0 : dearest;
    carried = row == Row::design ? power : power + heaviest;
  }
  int64_t dearest = 0;
  int64_t heaviest = 0;
  int64_t added = 0;
  // The engine's four-digit power, which a design's weight stays within.
  int64_t power = 9999;
  int64_t carried = 0;
  // The mechanic's level from any 32-bit number of points (the largest L
  // with 10 L^4 within them), the coating's 5 and the engine's 100.
  int64_t reaction = [] {
    int64_t level = 0;
    while (10 * (level + 1) * (level + 1) * (level + 1) * (level + 1) <= INT32_MAX) ++level;
    return level + 5 + 100;
  }();
};

std::string Figure(int64_t n) { return std::to_string(n); }

// Each panel's widest texts (a text with a sign a candidate of its own).
std::vector<TStatusTexts> WidestFigures(Row row) {
  const Bounds b(row);
  // A design holds at most the settings' money, short by one purchase at
  // the most; its value, one purchase over in a dialog.
  const std::string money[] = {Figure(kMaxCredit), Figure(-b.dearest)};
  const std::string value = Figure(kMaxCredit + b.added);
  const std::string weight = Figure(b.carried) + "/" + Figure(b.power);
  // Reaction of three digits, down to -99 for a design twice as heavy as
  // it carries; a move of two; attack and defence of three, escape two.
  const std::string reaction[] = {Figure(b.reaction), "-99"};
  const std::string move[] = {"99", "-9"};
  const std::string mods[] = {"999/999/99", "-99/-99/-9"};
  std::vector<TStatusTexts> all;
  for (int k = 0; k < 2; ++k) {
    TStatusTexts t;
    t.Money = money[k];
    t.MoneyNegative = money[k][0] == '-';
    t.Value = value;
    t.WeightPower = weight;
    t.ReactionMove = row != Row::part ? reaction[k] + "(" + reaction[k] + ")/" + move[k] + "(" + move[k] + ")"
                                      : reaction[k] + "/" + move[k];
    t.Mods = mods[k];
    all.push_back(t);
  }
  return all;
}

std::string Shown(const QLabel* panel) { return Cp932(panel->text()); }

// Lets the window lay itself out again after its row changed.
void Settle(QWidget& form, TStatusRow& row) {
  QCoreApplication::sendPostedEvents();
  form.layout()->activate();
  row.layout()->activate();
}

// Every value panel shows its text whole (not the mark) within the room
// its panel leaves it.
void ExpectWhole(TStatusRow& row, const std::string& name) {
  for (int i = 1; i < TStatusRow::kPanelCount; i += 2) {
    const QLabel* panel = row.Panel(i);
    EXPECT_NE(Shown(panel), TStatusRow::kOverflowMark) << name << ": panel " << i;
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), row.TextRoom(i))
        << name << ": panel " << i << " \"" << Shown(panel) << "\" in " << panel->width() << " pixels";
  }
}

// Each label, and each widest figure shown through the row, fits its
// panel; the panels lie side by side inside the row, inside the window.
void ExpectFits(QWidget& form, TStatusRow& row, Row kind, const std::string& name) {
  for (const TStatusTexts& texts : WidestFigures(kind)) {
    row.Show(texts);
    Settle(form, row);
    EXPECT_EQ(Shown(row.Panel(1)), texts.Money) << name;
    EXPECT_EQ(Shown(row.Panel(5)), texts.WeightPower) << name;
    EXPECT_EQ(Shown(row.Panel(7)), texts.ReactionMove) << name;
    ExpectWhole(row, name);
  }
  for (int i = 0; i < TStatusRow::kPanelCount; i += 2) {
    EXPECT_LE(row.Panel(i)->fontMetrics().horizontalAdvance(row.Panel(i)->text()), row.TextRoom(i))
        << name << ": label " << i;
  }
  for (int i = 0; i < TStatusRow::kPanelCount; ++i) {
    const QLabel* panel = row.Panel(i);
    // A row squeezed below its panels' widths lays them over each other.
    if (i > 0) {
      EXPECT_GE(panel->x(), row.Panel(i - 1)->geometry().right()) << name << ": panel " << i << " overlaps";
    }
    EXPECT_LE(panel->geometry().right(), row.contentsRect().right()) << name << ": panel " << i << " leaves the row";
  }
  EXPECT_LE(row.mapTo(&form, QPoint(row.width(), 0)).x(), form.width()) << name << ": the row leaves the window";
}

// The main window as the program makes it at the settings' screen size.
std::unique_ptr<TMainForm> MakeMainForm() {
  auto form = std::make_unique<TMainForm>();
  form->FormCreate();
  form->InitialiseControls();
  form->ShowCurrentDesign();
  form->show();
  return form;
}

using MakeDialog = std::function<std::unique_ptr<TSelectDialog>()>;
const std::pair<const char*, MakeDialog> kPartDialogs[] = {
    {"frame", [] { return std::make_unique<TFormSelectFrame>(); }},
    {"engine", [] { return std::make_unique<TFormSelectEngine>(); }},
    {"armour", [] { return std::make_unique<TFormSelectArmor>(); }},
    {"computer", [] { return std::make_unique<TFormSelectComp>(); }},
    {"disk", [] { return std::make_unique<TFormSelectDisk>(); }},
    {"sensor", [] { return std::make_unique<TFormSelectSensor>(); }},
    {"escape", [] { return std::make_unique<TFormSelectEsc>(); }},
    {"propulsion", [] { return std::make_unique<TFormSelectMove>(); }},
    {"amplifier", [] { return std::make_unique<TFormSelectTurbo>(); }},
};

TEST_F(StatusRowFit, EveryPanelHoldsItsLabelAndWidestFigureAtEachScale) {
  const std::vector<int32_t> rows = ScaleRows();
  ASSERT_EQ(rows.size(), 3u);
  for (const int32_t resolution : rows) {
    gData->Resolution = resolution;
    const std::string scale = ScaleName(resolution);
    {
      std::unique_ptr<TMainForm> form = MakeMainForm();
      ExpectFits(*form, *form->StatusBar1, Row::design, "main window at " + scale + " %");
    }
    for (const auto& [kind, make] : kPartDialogs) {
      const std::string name = std::string(kind) + " at " + scale + " %";
      std::unique_ptr<TSelectDialog> form = make();
      form->show();
      ExpectFits(*form, *form->StatusBar1, Row::part, name);
      if (std::string(kind) == "escape" || std::string(kind) == "amplifier") {
        SaveScreenshot(*form, "status-row-" + std::string(kind) + "-" + scale);
      }
      form->hide();
    }
    TFormSelectWeapon& shop = OpenShop(0, 1);
    ExpectFits(shop, *shop.StatusBar1, Row::weapon, "weapon shop at " + scale + " %");
    SaveScreenshot(shop, "status-row-weapon-shop-" + scale);
    shop.hide();
  }

  // Dialogs left at their own size hold the same figures.
  gData->FixDialog = true;
  TFormSelectFrame frame;
  frame.show();
  ExpectFits(frame, *frame.StatusBar1, Row::part, "frame unscaled");
  frame.hide();
  TFormSelectWeapon& shop = OpenShop(0, 1);
  ExpectFits(shop, *shop.StatusBar1, Row::weapon, "weapon shop unscaled");
  shop.hide();
}

// The money of a new design at the settings' largest, through the windows
// as a player meets it: the main window, a part dialog, the armour dialog in
// both modes and the weapon shop with a weapon highlighted.
TEST_F(StatusRowFit, TheLargestMoneyOfANewDesignShowsWholeInEveryRow) {
  gData->CrInitial = kMaxCredit;
  gData->CrMax = kMaxCredit;
  gData->NewDesign();
  gData->RecalcAk();
  for (const int32_t resolution : ScaleRows()) {
    gData->Resolution = resolution;
    const std::string scale = ScaleName(resolution);
    {
      std::unique_ptr<TMainForm> form = MakeMainForm();
      Settle(*form, *form->StatusBar1);
      EXPECT_EQ(Shown(form->StatusBar1->Panel(1)), Figure(kMaxCredit));
      ExpectWhole(*form->StatusBar1, "main window at " + scale + " %");
      SaveScreenshot(*form, "status-row-main-" + scale);
    }
    {
      TFormSelectFrame frame;
      frame.FillList();
      frame.show();
      Settle(frame, *frame.StatusBar1);
      EXPECT_EQ(Shown(frame.StatusBar1->Panel(1)), Figure(gData->WhatIf[0]));
      EXPECT_EQ(Shown(frame.StatusBar1->Panel(3)), Figure(gData->WhatIf[1]));
      ExpectWhole(*frame.StatusBar1, "frame at " + scale + " %");
      SaveScreenshot(frame, "status-row-frame-" + scale);
      frame.hide();
      frame.ButtonCancelClick();
    }
    for (int mode : {0, 1}) {
      TFormSelectArmor armour;
      armour.FillList();
      armour.SetMode(mode);
      armour.show();
      Settle(armour, *armour.StatusBar1);
      const std::string name = "armour mode " + std::to_string(mode) + " at " + scale + " %";
      EXPECT_EQ(Shown(armour.StatusBar1->Panel(1)), Figure(gData->WhatIf[0])) << name;
      ExpectWhole(*armour.StatusBar1, name);
      if (mode == 0) SaveScreenshot(armour, "status-row-armour-" + scale);
      armour.hide();
      armour.ButtonCancelClick();
    }
    TFormSelectWeapon& shop = OpenShop(0, 1);
    ClickRow(0);
    Settle(shop, *shop.StatusBar1);
    EXPECT_EQ(Shown(shop.StatusBar1->Panel(1)), Figure(gData->WhatIf[0]));
    ExpectWhole(*shop.StatusBar1, "weapon shop at " + scale + " %");
    shop.hide();
  }
}

// A design file holds any 32-bit number. A figure longer than its panel
// holds shows the overflow mark, the figure itself in the panel's tip, and
// the next figure that fits shows whole again.
TEST_F(StatusRowFit, AFigureBeyondTheRowShowsTheMarkNotACutFigure) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int panel;
    std::function<void(TStatusTexts&)> set;
    std::string figure;
  } cases[] = {
      {1, [](TStatusTexts& t) { t.Money = Figure(kMin); }, Figure(kMin)},
      {3, [](TStatusTexts& t) { t.Value = Figure(kMax); }, Figure(kMax)},
      {5, [](TStatusTexts& t) { t.WeightPower = Figure(kMax) + "/" + Figure(kMin); },
       Figure(kMax) + "/" + Figure(kMin)},
      {9, [](TStatusTexts& t) { t.Mods = Figure(kMin) + "/0/0"; }, Figure(kMin) + "/0/0"},
  };
  gData->Resolution = ScaleRows()[1];
  std::unique_ptr<TMainForm> form = MakeMainForm();
  TStatusRow& row = *form->StatusBar1;
  for (const Case& c : cases) {
    TStatusTexts texts = WidestFigures(Row::design)[0];
    c.set(texts);
    row.Show(texts);
    EXPECT_EQ(Shown(row.Panel(c.panel)), TStatusRow::kOverflowMark) << c.figure;
    EXPECT_EQ(Cp932(row.Panel(c.panel)->toolTip()), c.figure);
    row.Show(WidestFigures(Row::design)[0]);
    EXPECT_NE(Shown(row.Panel(c.panel)), TStatusRow::kOverflowMark) << c.figure;
    EXPECT_TRUE(row.Panel(c.panel)->toolTip().isEmpty()) << c.figure;
  }

  // The reaction and move keep their hint, which holds every figure.
  TStatusTexts texts = WidestFigures(Row::design)[0];
  texts.ReactionMove = Figure(kMin) + "(" + Figure(kMin) + ")/0(0)";
  texts.ReactionMoveHint = "反応性能: " + Figure(kMin) + "/" + Figure(kMin) + ", 移動力: 0/0 (/後は武装放出後の数値です)";
  row.Show(texts);
  EXPECT_EQ(Shown(row.Panel(7)), TStatusRow::kOverflowMark);
  EXPECT_EQ(Cp932(row.Panel(7)->toolTip()), texts.ReactionMoveHint);

  // As the file reader hands it over: the money of a design at the least.
  gData->Ak.MoneyLeft = kMin;
  ShowAkStatus(&row);
  EXPECT_EQ(Shown(row.Panel(1)), TStatusRow::kOverflowMark);
  EXPECT_EQ(Cp932(row.Panel(1)->toolTip()), Figure(kMin));
}

}  // namespace

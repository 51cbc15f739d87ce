// The status rows of the main window, the part dialogs, the armour dialog and
// the weapon shop at the smallest, the normal and the largest screen size:
// every label and every figure a row has to hold fit their panels, and the
// row fits its window. The main window's row holds the largest money the
// settings window gives; a dialog's row holds every figure the dialog shows
// for the settings and the design it was opened on, and at the default
// settings the dialogs keep the size they were designed at. A design of the
// largest money the settings allow shows its figures whole, and a figure
// beyond what a row holds shows as the overflow mark, never cut into a
// smaller believable one. Photographs of the rows go to
// test-artefacts/screens/.
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QCheckBox>
#include <QSlider>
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

// The figures the main window's row must show whole, worked out from what
// bounds them: the settings window's largest money of a new design, a
// part's price short of it (armour of a three-digit price a plate on six
// body parts of as many plates as a two-digit frame level), an engine's
// four-digit power, which a design's weight stays within.
struct Bounds {
  int64_t dearest = int64_t{999} * 6 * 99;
  int64_t power = 9999;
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
std::vector<TStatusTexts> WidestFigures() {
  const Bounds b;
  const std::string money[] = {Figure(kMaxCredit), Figure(-b.dearest)};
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
    t.Value = Figure(kMaxCredit);
    t.WeightPower = Figure(b.power) + "/" + Figure(b.power);
    t.ReactionMove = reaction[k] + "(" + reaction[k] + ")/" + move[k] + "(" + move[k] + ")";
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

// Each label fits its panel; the panels lie side by side inside the row,
// inside the window.
void ExpectInWindow(QWidget& form, TStatusRow& row, const std::string& name) {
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

// The main window's row: each widest figure shown through the row fits
// its panel, and the row its window.
void ExpectFits(QWidget& form, TStatusRow& row, const std::string& name) {
  for (const TStatusTexts& texts : WidestFigures()) {
    row.Show(texts);
    Settle(form, row);
    EXPECT_EQ(Shown(row.Panel(1)), texts.Money) << name;
    EXPECT_EQ(Shown(row.Panel(5)), texts.WeightPower) << name;
    EXPECT_EQ(Shown(row.Panel(7)), texts.ReactionMove) << name;
    ExpectWhole(row, name);
  }
  ExpectInWindow(form, row, name);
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

// The part dialogs as their creators make them: made, filled and (the
// armour) put in its mode, not yet shown.
using MakeDialog = std::function<std::unique_ptr<TSelectDialog>()>;
template <class Form>
MakeDialog Filled() {
  return [] {
    auto form = std::make_unique<Form>();
    form->FillList();
    return form;
  };
}
MakeDialog Armour(int32_t mode) {
  return [mode] {
    auto form = std::make_unique<TFormSelectArmor>();
    form->FillList();
    form->SetMode(mode);
    return form;
  };
}
const std::pair<const char*, MakeDialog> kPartDialogs[] = {
    {"frame", Filled<TFormSelectFrame>()},     {"engine", Filled<TFormSelectEngine>()},
    {"armour", Armour(0)},                     {"plates", Armour(1)},
    {"computer", Filled<TFormSelectComp>()},   {"disk", Filled<TFormSelectDisk>()},
    {"sensor", Filled<TFormSelectSensor>()},   {"escape", Filled<TFormSelectEsc>()},
    {"propulsion", Filled<TFormSelectMove>()}, {"amplifier", Filled<TFormSelectTurbo>()},
};

// The width the dialogs were designed at (the part and armour dialogs, the
// weapon shop), at the row's screen size.
constexpr int kPartDialogWidth = 540;
constexpr int kShopWidth = 580;
int Designed(int width, int32_t resolution) { return width * ResolutionValue(resolution, rcScale) / 100; }

// Every figure the dialog shows, as the player meets them: each row of its
// list highlighted in turn (the frame's also with its coating), each of the
// armour's plate counts moved as far as the frame takes it.
void ShowEveryCandidate(TSelectDialog& form, const std::function<void(const std::string&)>& check) {
  auto rows = [&](const std::string& what) {
    for (int r = 0; r < form.ColorListBox1->count(); ++r) {
      form.ColorListBox1->setCurrentRow(r);
      check(what + "row " + std::to_string(r));
    }
  };
  if (auto* armour = dynamic_cast<TFormSelectArmor*>(&form); armour != nullptr && armour->PlatesMode) {
    for (QSlider* bar : {armour->TrackBarHead, armour->TrackBarBody, armour->TrackBarArmRight,
                         armour->TrackBarArmLeft, armour->TrackBarLegRight, armour->TrackBarLegLeft}) {
      bar->setValue(bar->maximum());
      check("plates " + std::to_string(bar->maximum()));
    }
    return;
  }
  rows("");
  if (auto* frame = dynamic_cast<TFormSelectFrame*>(&form)) {
    frame->CheckBoxMc->click();
    rows("the other coating, ");
  }
}

// Every figure the shop shows: each row of its list highlighted in turn.
template <class Click>
void ShowEveryWeapon(TFormSelectWeapon& shop, Click click, const std::string& name) {
  for (int r = 0; r < shop.ColorListBox1->count(); ++r) {
    click(r);
    ExpectWhole(*shop.StatusBar1, name + ", row " + std::to_string(r));
  }
}

// The settings a new settings file has.
constexpr int32_t kDefaultMoney = 2000;
constexpr int32_t kDefaultCeiling = 99999;

TEST_F(StatusRowFit, EveryPanelHoldsItsLabelAndEveryFigureItShowsAtEachScale) {
  const std::vector<int32_t> rows = ScaleRows();
  ASSERT_EQ(rows.size(), 3u);
  for (const int32_t resolution : rows) {
    gData->Resolution = resolution;
    std::unique_ptr<TMainForm> form = MakeMainForm();
    ExpectFits(*form, *form->StatusBar1, "main window at " + ScaleName(resolution) + " %");
  }

  // The settings and designs a player meets: the default settings with a
  // new design and a sample design, the largest settings the settings
  // window takes, and a hand-edited design whose money and value lie far
  // beyond them.
  const struct {
    const char* name;
    std::function<void()> make;
  } setups[] = {
      {"a new design at the default settings", [] { gData->NewDesign(); }},
      {"ok.dat at the default settings", [this] { ASSERT_TRUE(OpenSampleDesign("ok.dat")); }},
      {"a new design at the largest settings",
       [] {
         gData->CrInitial = gData->CrMax = kMaxCredit;
         gData->NewDesign();
       }},
      {"ok.dat edited to money and value beyond the settings",
       [this] {
         ASSERT_TRUE(OpenSampleDesign("ok.dat"));
         gData->Ak.MoneyLeft = 1000000000;
         gData->Ak.Value = 900000000;
         gData->Ak.MoneyTotal = 1900000000;
       }},
  };
  for (const auto& setup : setups) {
    gData->CrInitial = kDefaultMoney;
    gData->CrMax = kDefaultCeiling;
    setup.make();
    gData->RecalcAk();
    for (const int32_t resolution : rows) {
      gData->Resolution = resolution;
      const std::string at = " at " + ScaleName(resolution) + " %, " + setup.name;
      for (const auto& [kind, make] : kPartDialogs) {
        std::unique_ptr<TSelectDialog> form = make();
        form->show();
        Settle(*form, *form->StatusBar1);
        ShowEveryCandidate(*form, [&](const std::string& what) {
          ExpectWhole(*form->StatusBar1, kind + at + ", " + what);
        });
        ExpectInWindow(*form, *form->StatusBar1, kind + at);
        form->hide();
        form->ButtonCancelClick();
      }
      TFormSelectWeapon& shop = OpenShop(0, 1);
      Settle(shop, *shop.StatusBar1);
      ShowEveryWeapon(shop, [this](int r) { ClickRow(r); }, "weapon shop" + at);
      ExpectInWindow(shop, *shop.StatusBar1, "weapon shop" + at);
      shop.hide();
      shop.ButtonCancelClick();
    }
  }

  // Dialogs left at their own size hold the same figures.
  gData->FixDialog = true;
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  TFormSelectFrame frame;
  frame.FillList();
  frame.show();
  ShowEveryCandidate(frame,
                     [&](const std::string& what) { ExpectWhole(*frame.StatusBar1, "frame unscaled, " + what); });
  ExpectInWindow(frame, *frame.StatusBar1, "frame unscaled");
  frame.hide();
  frame.ButtonCancelClick();
  TFormSelectWeapon& shop = OpenShop(0, 1);
  ShowEveryWeapon(shop, [this](int r) { ClickRow(r); }, "weapon shop unscaled");
  ExpectInWindow(shop, *shop.StatusBar1, "weapon shop unscaled");
  shop.hide();
  shop.ButtonCancelClick();
}

// At the settings a new settings file has, the part and armour dialogs and
// the weapon shop keep the width they were designed at, scaled by the
// screen size; at a value ceiling of 99,999,999 they are as wide as its
// figures need, and show each of them whole.
TEST_F(StatusRowFit, DialogsKeepTheirDesignedWidthAtTheDefaultSettings) {
  gData->LoadSettings();
  ASSERT_EQ(gData->CrInitial, kDefaultMoney);
  ASSERT_EQ(gData->CrMax, kDefaultCeiling);
  for (const bool largest : {false, true}) {
    if (largest) gData->CrMax = kMaxCredit;
    for (const std::string design : {"new", "ok.dat"}) {
      if (design == "new") {
        gData->NewDesign();
      } else {
        ASSERT_TRUE(OpenSampleDesign(design));
      }
      gData->RecalcAk();
      for (const int32_t resolution : ScaleRows()) {
        gData->Resolution = resolution;
        const std::string scale = ScaleName(resolution);
        const std::string at = " at " + scale + " %, " + design + (largest ? ", ceiling 99,999,999" : "");
        // The photographs: the sample design at the default and the largest
        // ceiling, its dearest candidate highlighted.
        const std::string photo = design == "new" ? "" : "-" + scale + (largest ? "-largest" : "");
        auto expectWidth = [&](QWidget& form, int designed, const std::string& name) {
          if (largest) {
            EXPECT_GE(form.width(), Designed(designed, resolution)) << name << at;
          } else {
            EXPECT_EQ(form.width(), Designed(designed, resolution)) << name << at;
          }
        };
        for (const auto& [kind, make] : kPartDialogs) {
          std::unique_ptr<TSelectDialog> form = make();
          form->show();
          Settle(*form, *form->StatusBar1);
          expectWidth(*form, kPartDialogWidth, kind);
          if (largest) {
            ShowEveryCandidate(*form, [&](const std::string& what) {
              ExpectWhole(*form->StatusBar1, kind + at + ", " + what);
            });
          }
          if (!photo.empty()) SaveScreenshot(*form, "dialog-width-" + std::string(kind) + photo);
          form->hide();
          form->ButtonCancelClick();
        }
        TFormSelectWeapon& shop = OpenShop(0, 1);
        Settle(shop, *shop.StatusBar1);
        expectWidth(shop, kShopWidth, "weapon shop");
        if (largest) ShowEveryWeapon(shop, [this](int r) { ClickRow(r); }, "weapon shop" + at);
        if (!photo.empty()) SaveScreenshot(shop, "dialog-width-weapon-shop" + photo);
        shop.hide();
        shop.ButtonCancelClick();
      }
    }
  }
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
    SaveScreenshot(shop, "status-row-weapon-shop-" + scale);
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
    TStatusTexts texts = WidestFigures()[0];
    c.set(texts);
    row.Show(texts);
    EXPECT_EQ(Shown(row.Panel(c.panel)), TStatusRow::kOverflowMark) << c.figure;
    EXPECT_EQ(Cp932(row.Panel(c.panel)->toolTip()), c.figure);
    row.Show(WidestFigures()[0]);
    EXPECT_NE(Shown(row.Panel(c.panel)), TStatusRow::kOverflowMark) << c.figure;
    EXPECT_TRUE(row.Panel(c.panel)->toolTip().isEmpty()) << c.figure;
  }

  // The reaction and move keep their hint, which holds every figure.
  TStatusTexts texts = WidestFigures()[0];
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

  // A dialog holds what the settings and the design it opened on reach: at
  // the default settings, not the largest money the settings window gives.
  gData->CrInitial = kDefaultMoney;
  gData->CrMax = kDefaultCeiling;
  gData->NewDesign();
  gData->RecalcAk();
  TFormSelectFrame frame;
  frame.FillList();
  frame.show();
  TStatusTexts beyond = WidestFigures()[0];
  beyond.Value = "0";
  frame.StatusBar1->Show(beyond);
  EXPECT_EQ(Shown(frame.StatusBar1->Panel(1)), TStatusRow::kOverflowMark);
  EXPECT_EQ(Cp932(frame.StatusBar1->Panel(1)->toolTip()), Figure(kMaxCredit));
  frame.hide();
  frame.ButtonCancelClick();
}

}  // namespace

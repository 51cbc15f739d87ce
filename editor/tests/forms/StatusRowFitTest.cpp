// The status rows of the dialogs at the smallest, the normal and the largest
// screen size: every label and the widest figure each value panel has to
// hold fit their panels, and the row fits its dialog. Photographs of the
// rows at their widest go to test-artefacts/screens/.
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <functional>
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

// The texts panel i may show: its label, or each widest value.
std::vector<QString> Texts(TStatusRow& row, const TStatusWidest& widest, int i) {
  if (i % 2 == 0) return {row.Panel(i)->text()};
  std::vector<QString> values;
  for (const std::string& v : widest.Values[i / 2]) values.push_back(QString::fromStdString(v));
  return values;
}

// Shows the widest value in each value panel, lets the window lay itself
// out again, and checks every text of every panel against the room its
// panel leaves it, and every panel against the window's edge.
void ExpectFits(QWidget& form, TStatusRow& row, const TStatusWidest& widest, const std::string& name) {
  for (int i = 1; i < TStatusRow::kPanelCount; i += 2) {
    QLabel* panel = row.Panel(i);
    QString wide;
    for (const QString& text : Texts(row, widest, i)) {
      if (panel->fontMetrics().horizontalAdvance(text) > panel->fontMetrics().horizontalAdvance(wide)) wide = text;
    }
    panel->setText(wide);
  }
  QCoreApplication::sendPostedEvents();
  form.layout()->activate();
  row.layout()->activate();
  for (int i = 0; i < TStatusRow::kPanelCount; ++i) {
    QLabel* panel = row.Panel(i);
    for (const QString& text : Texts(row, widest, i)) {
      EXPECT_LE(panel->fontMetrics().horizontalAdvance(text), row.TextRoom(i))
          << name << ": panel " << i << " \"" << text.toStdString() << "\" in " << panel->width() << " pixels";
    }
    // Side by side inside the row, which lies inside the window: a row
    // squeezed below its panels' widths lays them over each other.
    if (i > 0) {
      EXPECT_GE(panel->x(), row.Panel(i - 1)->geometry().right()) << name << ": panel " << i << " overlaps";
    }
    EXPECT_LE(panel->geometry().right(), row.contentsRect().right()) << name << ": panel " << i << " leaves the row";
    EXPECT_LE(row.mapTo(&form, QPoint(row.width(), 0)).x(), form.width()) << name << ": the row leaves the window";
  }
}

TEST_F(StatusRowFit, EveryPanelHoldsItsLabelAndWidestFigureAtEachScale) {
  const std::vector<int32_t> rows = ScaleRows();
  ASSERT_EQ(rows.size(), 3u);
  using Make = std::function<std::unique_ptr<TSelectDialog>()>;
  const std::pair<const char*, Make> dialogs[] = {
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
  for (const int32_t resolution : rows) {
    gData->Resolution = resolution;
    const std::string scale = std::to_string(ResolutionValue(resolution, rcScale));
    for (const auto& [kind, make] : dialogs) {
      const std::string name = std::string(kind) + " at " + scale + " %";
      std::unique_ptr<TSelectDialog> form = make();
      form->show();
      ExpectFits(*form, *form->StatusBar1, WidestStatusTexts(false), name);
      if (std::string(kind) == "escape" || std::string(kind) == "amplifier") {
        SaveScreenshot(*form, "status-row-" + std::string(kind) + "-" + scale);
      }
      form->hide();
    }
    TFormSelectWeapon& shop = OpenShop(0, 1);
    ExpectFits(shop, *shop.StatusBar1, WidestStatusTexts(true), "weapon shop at " + scale + " %");
    SaveScreenshot(shop, "status-row-weapon-shop-" + scale);
    shop.hide();
  }
}

}  // namespace

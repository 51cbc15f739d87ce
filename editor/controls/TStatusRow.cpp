#include "TStatusRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <string>

#include "Colors.h"
#include "ControlBuild.h"

namespace {

constexpr int kRowHeight = 26;

// Each label as wide as its text; each value at least its width here, the
// last one taking the rest, so that no text is cut in the main window's 687
// pixels (a dialog may set widths of its own).
struct TPanelSpec {
  const char16_t* caption;
  int width;  // of a value; 0 for a label and for the last value
};
const TPanelSpec kPanels[TStatusRow::kPanelCount] = {
    {u"資金", 0},       {u"0", 56},  {u"機体価値", 0},     {u"0", 56},  {u"重量/出力", 0},
    {u"0/0", 72},       {u"反応/移動力", 0}, {u"0/0", 90}, {u"攻/回/脱修正", 0}, {u"0/0/0", 0},
};

}  // namespace

TStatusRow::TStatusRow(QWidget* owner) : QFrame(owner) {
  setObjectName(QStringLiteral("StatusBar1"));
  setFixedHeight(kRowHeight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 2, 1, 2);
  layout->setSpacing(2);
  for (int i = 0; i < kPanelCount; ++i) {
    auto* panel = WithName(new QLabel(UiText(kPanels[i].caption), this), QStringLiteral("PanelSt%1").arg(i + 1));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(i % 2 == 0 ? QFrame::Raised : QFrame::Sunken);
    panel->setAlignment(i % 2 == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    const bool label = i % 2 == 0;
    panel->setMargin(label ? 3 : 1);
    if (label) {
      panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    } else {
      panel->setMinimumWidth(kPanels[i].width);
    }
    layout->addWidget(panel, i == kPanelCount - 1 ? 1 : 0);
    panels_[static_cast<size_t>(i)] = panel;
  }
}

void TStatusRow::Show(const TStatusTexts& texts) {
  Panel(1)->setText(UiText(texts.Money));
  QPalette palette = Panel(1)->palette();
  palette.setColor(QPalette::WindowText, texts.MoneyNegative ? ToQColor(clRed, palette)
                                                             : this->palette().color(QPalette::WindowText));
  Panel(1)->setPalette(palette);
  Panel(3)->setText(UiText(texts.Value));
  Panel(5)->setText(UiText(texts.WeightPower));
  Panel(7)->setText(UiText(texts.ReactionMove));
  Panel(7)->setToolTip(UiText(texts.ReactionMoveHint));
  Panel(9)->setText(UiText(texts.Mods));
}

void TStatusRow::UseDialogLabels() {
  Panel(6)->setText(QStringLiteral("反応/移動"));
  Panel(8)->setText(QStringLiteral("修正"));
}

void TStatusRow::SetWidest(const TStatusWidest& widest) {
  widest_ = widest;
  fitted_ = true;
  // A dialog is narrower than the main window: a label stands against its
  // value, a pixel parts the pairs and one keeps each text off its frame.
  auto* row = static_cast<QHBoxLayout*>(layout());
  row->setSpacing(0);
  for (int pair = kPanelCount / 2 - 1; pair > 0; --pair) row->insertSpacing(2 * pair, 1);
  for (QLabel* panel : panels_) {
    panel->setMargin(1);
    // No indent beside the frame: the margin alone keeps the text off it.
    panel->setIndent(0);
    // Labels as wide as FitPanels makes them, not as their size hint, which
    // counts a glyph's overhang as well.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }
  FitPanels();
}

void TStatusRow::FitPanels() {
  if (!fitted_) return;
  for (int i = 0; i < kPanelCount; ++i) {
    QLabel* panel = Panel(i);
    const QFontMetrics metrics = panel->fontMetrics();
    int text = 0;
    if (i % 2 == 0) {
      text = metrics.horizontalAdvance(panel->text());
    } else {
      for (const std::string& value : widest_.Values[i / 2]) {
        text = std::max(text, metrics.horizontalAdvance(UiText(value)));
      }
    }
    panel->setMinimumWidth(text + 2 * (panel->frameWidth() + panel->margin()));
  }
}

int TStatusRow::TextRoom(int i) const {
  const QLabel* panel = Panel(i);
  return panel->contentsRect().width() - 2 * panel->margin() - std::max(0, panel->indent());
}

void ShowAkStatus(TStatusRow* row) { row->Show(AkStatusTexts()); }

void ShowWhatIf(TStatusRow* row, int32_t price, int32_t weight, int32_t power) {
  row->Show(WhatIfTexts(price, weight, power));
}

void ShowWhatIfWeapon(TStatusRow* row, int32_t price, int32_t weight, TAkWeapon* slot, int32_t power) {
  row->Show(WhatIfWeaponTexts(price, weight, slot, power));
}

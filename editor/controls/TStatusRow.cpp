#include "TStatusRow.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "Colors.h"
#include "ControlBuild.h"

namespace {

constexpr int kRowHeight = 26;

// The main window's labels, then each value as a new design has it; every
// panel is as wide as SetWidest makes it, the last value taking the rest.
const char16_t* const kCaptions[TStatusRow::kPanelCount] = {
    u"資金", u"0", u"機体価値", u"0", u"重量/出力", u"0/0", u"反応/移動力", u"0/0", u"攻/回/脱修正", u"0/0/0",
};

}  // namespace

TStatusRow::TStatusRow(QWidget* owner) : QFrame(owner) {
  setObjectName(QStringLiteral("StatusBar1"));
  setFixedHeight(kRowHeight);
  // Every pixel goes to the figures: a label stands against its value, a
  // pixel parts the pairs and one keeps each text off its frame.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 2, 1, 2);
  layout->setSpacing(0);
  for (int i = 0; i < kPanelCount; ++i) {
    auto* panel = WithName(new QLabel(UiText(kCaptions[i]), this), QStringLiteral("PanelSt%1").arg(i + 1));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(i % 2 == 0 ? QFrame::Raised : QFrame::Sunken);
    panel->setAlignment(i % 2 == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    panel->setMargin(1);
    // No indent beside the frame: the margin alone keeps the text off it.
    panel->setIndent(0);
    // Labels as wide as FitPanels makes them, not as their size hint, which
    // counts a glyph's overhang as well.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (i > 0 && i % 2 == 0) layout->addSpacing(1);
    layout->addWidget(panel, i == kPanelCount - 1 ? 1 : 0);
    panels_[static_cast<size_t>(i)] = panel;
  }
}

void TStatusRow::Show(const TStatusTexts& texts) {
  ShowValue(1, texts.Money);
  QPalette palette = Panel(1)->palette();
  palette.setColor(QPalette::WindowText, texts.MoneyNegative ? ToQColor(clRed, palette)
                                                             : this->palette().color(QPalette::WindowText));
  Panel(1)->setPalette(palette);
  ShowValue(3, texts.Value);
  ShowValue(5, texts.WeightPower);
  ShowValue(7, texts.ReactionMove, texts.ReactionMoveHint);
  ShowValue(9, texts.Mods);
}

void TStatusRow::ShowValue(int i, const std::string& text, const std::string& hint) {
  QLabel* panel = Panel(i);
  // Cut, a figure would read as a smaller one: beyond what the panel was
  // sized for it gives way to the mark, and the whole of it to the tip.
  if (fitted_ && Advance(text) > room_[static_cast<size_t>(i / 2)]) {
    panel->setText(UiText(kOverflowMark));
    panel->setToolTip(UiText(hint.empty() ? text : hint));
    return;
  }
  panel->setText(UiText(text));
  panel->setToolTip(UiText(hint));
}

qreal TStatusRow::Advance(const std::string& text) const {
  // A pixel to spare for the rounding of the whole text's advance.
  qreal sum = 1;
  for (const char c : text) {
    const size_t at = static_cast<size_t>(static_cast<unsigned char>(c)) - kFirstFigureChar;
    // No figure is written with any other character: it never fits.
    if (at >= advances_.size() || advances_[at] <= 0) return std::numeric_limits<qreal>::max();
    sum += advances_[at];
  }
  return sum;
}

void TStatusRow::UseDialogLabels() {
  Panel(6)->setText(QStringLiteral("反応/移動"));
  Panel(8)->setText(QStringLiteral("修正"));
  FitPanels();
}

void TStatusRow::SetWidest(const TStatusWidest& widest) {
  widest_ = widest;
  fitted_ = true;
  FitPanels();
}

void TStatusRow::FitPanels() {
  if (!fitted_) return;
  // The value panels share the row's font.
  const QFontMetricsF figures(Panel(1)->font());
  advances_.fill(0);
  for (const char c : std::string_view(kFigureChars)) {
    // A run of each, for an advance may be a fraction of a pixel.
    advances_[static_cast<size_t>(c - kFirstFigureChar)] = figures.horizontalAdvance(QString(8, QLatin1Char(c))) / 8;
  }
  for (int i = 0; i < kPanelCount; ++i) {
    QLabel* panel = Panel(i);
    const QFontMetrics metrics = panel->fontMetrics();
    int text = 0;
    if (i % 2 == 0) {
      text = metrics.horizontalAdvance(panel->text());
    } else {
      qreal room = 0;
      for (const std::string& value : widest_.Values[i / 2]) {
        room = std::max({room, Advance(value), static_cast<qreal>(metrics.horizontalAdvance(UiText(value)))});
      }
      room_[static_cast<size_t>(i / 2)] = room;
      text = static_cast<int>(std::ceil(room));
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

#include "TStatusRow.h"

#include <QHBoxLayout>
#include <QLabel>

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

void ShowAkStatus(TStatusRow* row) { row->Show(AkStatusTexts()); }

void ShowWhatIf(TStatusRow* row, int32_t price, int32_t weight, int32_t power) {
  row->Show(WhatIfTexts(price, weight, power));
}

void ShowWhatIfWeapon(TStatusRow* row, int32_t price, int32_t weight, TAkWeapon* slot, int32_t power) {
  row->Show(WhatIfWeaponTexts(price, weight, slot, power));
}

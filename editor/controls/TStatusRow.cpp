#include "TStatusRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QTreeWidgetItem>

#include "Colors.h"
#include "QtText.h"
#include "SharedTables.h"
#include "TColorListBox.h"
#include "TgData.h"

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

QString Q(const std::string& text) { return cp932::ToQString(text); }

void ScaleFont(QWidget* w, int32_t percent) {
  QFont font = w->font();
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, font.pixelSize() * percent / 100));
  } else if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * percent / 100.0);
  }
  w->setFont(font);
}

QSize Scaled(const QSize& size, int32_t percent) {
  auto s = [percent](int v) { return v >= QWIDGETSIZE_MAX ? v : v * percent / 100; };
  return QSize(s(size.width()), s(size.height()));
}

// A layout's margins and spacing, scaled as the widgets it places.
void ScaleLayout(QLayout* layout, int32_t percent) {
  if (layout == nullptr) return;
  const QMargins m = layout->contentsMargins();
  layout->setContentsMargins(m.left() * percent / 100, m.top() * percent / 100, m.right() * percent / 100,
                             m.bottom() * percent / 100);
  if (layout->spacing() > 0) layout->setSpacing(layout->spacing() * percent / 100);
}

// Whether a layout of the widget's parent places it.
bool PlacedByLayout(QWidget* w) {
  QWidget* parent = w->parentWidget();
  return parent != nullptr && parent->layout() != nullptr && parent->layout()->indexOf(w) >= 0;
}

}  // namespace

TStatusRow::TStatusRow(QWidget* owner) : QFrame(owner) {
  setObjectName(QStringLiteral("StatusBar1"));
  setFixedHeight(kRowHeight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 2, 1, 2);
  layout->setSpacing(2);
  for (int i = 0; i < kPanelCount; ++i) {
    auto* panel = new QLabel(QString::fromUtf16(kPanels[i].caption), this);
    panel->setObjectName(QStringLiteral("PanelSt%1").arg(i + 1));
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
  Panel(1)->setText(Q(texts.Money));
  QPalette palette = Panel(1)->palette();
  palette.setColor(QPalette::WindowText, texts.MoneyNegative ? ToQColor(clRed, palette)
                                                             : this->palette().color(QPalette::WindowText));
  Panel(1)->setPalette(palette);
  Panel(3)->setText(Q(texts.Value));
  Panel(5)->setText(Q(texts.WeightPower));
  Panel(7)->setText(Q(texts.ReactionMove));
  Panel(7)->setToolTip(Q(texts.ReactionMoveHint));
  Panel(9)->setText(Q(texts.Mods));
}

void ShowAkStatus(TStatusRow* row) { row->Show(AkStatusTexts()); }

void ShowWhatIf(TStatusRow* row, int32_t price, int32_t weight, int32_t power) {
  row->Show(WhatIfTexts(price, weight, power));
}

void ShowWhatIfWeapon(TStatusRow* row, int32_t price, int32_t weight, TAkWeapon* slot, int32_t power) {
  row->Show(WhatIfWeaponTexts(price, weight, slot, power));
}

void ScaleWidget(QWidget* form, int32_t percent) {
  if (percent == 100 || percent <= 0) return;
  // Children first: a font set on the form reaches only the children that
  // set none of their own.
  const QList<QWidget*> children = form->findChildren<QWidget*>();
  for (QWidget* child : children) {
    if (child->isWindow()) continue;
    if (child->testAttribute(Qt::WA_SetFont)) ScaleFont(child, percent);
    // Margins shrink and grow with the fonts, or a scaled-down row of
    // labels no longer fits where its texts would.
    if (auto* label = qobject_cast<QLabel*>(child)) label->setMargin(label->margin() * percent / 100);
    ScaleLayout(child->layout(), percent);
    if (child->minimumSize() == child->maximumSize()) {
      child->setFixedSize(Scaled(child->minimumSize(), percent));
    } else {
      child->setMinimumSize(Scaled(child->minimumSize(), percent));
      child->setMaximumSize(Scaled(child->maximumSize(), percent));
    }
    if (!PlacedByLayout(child)) {
      const QRect r = child->geometry();
      child->setGeometry(r.x() * percent / 100, r.y() * percent / 100, r.width() * percent / 100,
                         r.height() * percent / 100);
    }
  }
  ScaleFont(form, percent);
  ScaleLayout(form->layout(), percent);
  const QSize size = Scaled(form->size(), percent);
  if (form->minimumSize() == form->maximumSize()) {
    form->setFixedSize(size);
  } else {
    form->setMinimumSize(Scaled(form->minimumSize(), percent));
    form->setMaximumSize(Scaled(form->maximumSize(), percent));
    form->resize(size);
  }
}

void ScaleDialog(QWidget* form, TColorListBox* list, int32_t column, int32_t fixedHeight) {
  if (gData->FixDialog) {
    if (list != nullptr) list->SetItemHeight(fixedHeight);
    return;
  }
  const int32_t scale = ResolutionValue(gData->Resolution, rcScale);
  const QSize base = form->size();
  ScaleWidget(form, scale);
  if (list != nullptr) list->SetItemHeight(ResolutionValue(gData->Resolution, column));
  const int width = base.width() * scale / 100;
  form->setMinimumWidth(width);
  form->setMaximumWidth(width);
  form->setMinimumHeight(base.height() * scale / 100);
}

int32_t CompareListItems(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int32_t column) {
  std::string text1, text2;
  cp932::FromQString(item1->text(column), text1);
  cp932::FromQString(item2->text(column), text2);
  return CompareListColumn(text1, text2, column);
}

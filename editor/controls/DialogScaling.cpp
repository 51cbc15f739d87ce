#include "DialogScaling.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <algorithm>

#include "SharedTables.h"
#include "TColorListBox.h"
#include "TStatusRow.h"
#include "TgData.h"

namespace {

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

void ScaleContents(QWidget* root, int32_t percent) {
  if (percent == 100 || percent <= 0) return;
  // Children first: a font set on the form reaches only the children that
  // set none of their own.
  const QList<QWidget*> children = root->findChildren<QWidget*>();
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
  ScaleLayout(root->layout(), percent);
}

void ScaleWidget(QWidget* form, int32_t percent) {
  if (percent == 100 || percent <= 0) return;
  ScaleContents(form, percent);
  ScaleFont(form, percent);
  // A status row's panels fit the scaled font, not the scaled pixels: the
  // font's sizes are whole pixels and its texts do not scale evenly.
  for (TStatusRow* row : form->findChildren<TStatusRow*>()) row->FitPanels();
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
  // Wider where its controls need more than the scaled width: a status row
  // sized for its largest figures.
  const int width = std::max(base.width() * scale / 100, form->minimumSizeHint().width());
  form->setMinimumWidth(width);
  form->setMaximumWidth(width);
  form->setMinimumHeight(base.height() * scale / 100);
}

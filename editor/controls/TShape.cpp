/*
 * Paints a black-edged square in its brush colour, repainting only when that colour really
 * changes.
 */
#include "TShape.h"

#include <QPainter>

TShape::TShape(QWidget* owner) : QWidget(owner) { setFixedSize(kSize, kSize); }

void TShape::SetBrushColor(TColor color) {
  if (color == brush_) return;
  brush_ = color;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QColor(0, 0, 0));
  painter.setBrush(ToQColor(brush_, palette()));
  // The outline falls one pixel beyond the rectangle, so shrinking it keeps the right and bottom
  // edges visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

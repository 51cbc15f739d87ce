/*
 * Gives a field the application's window colour through its own palette; a line edit paints behind
 * its text with Base, while another widget must be told to fill its background at all.
 */
#include "ReadOnlyLook.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

void ShowAsReadOnly(QWidget* field, const QString& setBy) {
  const QColor face = QApplication::palette(field).color(QPalette::Window);
  QPalette palette = field->palette();
  if (auto* edit = qobject_cast<QLineEdit*>(field)) {
    edit->setReadOnly(true);
    palette.setColor(QPalette::Base, face);
  } else {
    field->setBackgroundRole(QPalette::Window);
    field->setAutoFillBackground(true);
  }
  palette.setColor(QPalette::Window, face);
  field->setPalette(palette);
  if (!setBy.isEmpty()) field->setToolTip(setBy);
}

/*
 * Translates Qt keys to Windows virtual-key codes and lets a form see key presses ahead of its
 * controls. The filter sits on the application, so presses meant for other windows reach it too
 * and it has to sort them out.
 */
#include "KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

int32_t VirtualKey(const QKeyEvent* event) {
  const int key = event->key();
  // Qt's codes for these keys equal the Windows ones: 65 to 90 for A to Z, 48 to 57 for the
  // digits.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  // Both sides number these keys in sequence: F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vkF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return vkBack;
    case Qt::Key_Tab: return vkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_Space: return vkSpace;
    case Qt::Key_Left: return vkLeft;
    case Qt::Key_Up: return vkUp;
    case Qt::Key_Right: return vkRight;
    case Qt::Key_Down: return vkDown;
    default: return vkNone;
  }
}

KeyPreview::KeyPreview(QWidget* form, Handler preview) : QObject(form), form_(form), preview_(std::move(preview)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || form_ == nullptr || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != form_) return false;
  // A key goes first to the focused control, then up to its parents while
  // they ignore it; the form previews it once, at the first of these.
  QWidget* focused = form_->focusWidget();
  if (widget != (focused != nullptr ? focused : form_.data())) return false;
  return preview_(focused != nullptr ? focused : form_.data(), static_cast<QKeyEvent*>(event));
}

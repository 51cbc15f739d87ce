// Small pieces the forms share: the weapon shop's fonts, the hourglass, and
// mouse hooks for controls that have no signal of their own for a click or a
// double click (labels, frames, radio buttons).
#pragma once

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace forms {

// The proportional Japanese font of the dialogs, 12 pixels high.
inline QFont DialogFont() {
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(12);
  return font;
}

// The fixed-pitch Japanese font (a half-width glyph is half a full-width
// one, so columns counted in bytes line up).
inline QFont FixedFont(int pixelSize) {
  QFont font(QStringLiteral("IPAGothic"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(pixelSize);
  return font;
}

// The hourglass for as long as it lives, on every path out.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Runs an action on a left-button press or double click on a widget.
class MouseHook : public QObject {
 public:
  MouseHook(QWidget* target, QEvent::Type type, std::function<void()> action)
      : QObject(target), type_(type), action_(std::move(action)) {
    target->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) action_();
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type_;
  std::function<void()> action_;
};

inline void OnPress(QWidget* target, std::function<void()> action) {
  new MouseHook(target, QEvent::MouseButtonPress, std::move(action));
}

inline void OnDoubleClick(QWidget* target, std::function<void()> action) {
  new MouseHook(target, QEvent::MouseButtonDblClick, std::move(action));
}

}  // namespace forms

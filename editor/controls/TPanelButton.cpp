/*
 * Draws a flat panel that acts as a button, turning Qt's mouse and drag events into the control's
 * own signals and bevels. Each event handler passes through MouseDown, MouseUp or DragOver, which
 * emit first and set the bevel after. The bevel has several writers, namely these three, SetActive
 * and SetPressed, and the last one to run decides the look. The fill is the palette's window
 * colour, the bevel is the QFrame style, and the caption is painted over both.
 */
#include "TPanelButton.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QMouseEvent>
#include <QPainter>

TPanelButton::TPanelButton(QWidget* owner) : QFrame(owner) {
  // Without this the window colour that SetColor puts in the palette would not be painted.
  setAutoFillBackground(true);
  setAcceptDrops(true);
  setLineWidth(1);
  SetColor(colorBack_);
  SetBevel(bvNone);
}

void TPanelButton::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TPanelButton::SetAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void TPanelButton::SetBorderWidth(int width) {
  borderWidth_ = width;
  update();
}

void TPanelButton::SetColor(TColor color) {
  color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(color, p));
  setPalette(p);
}

void TPanelButton::SetBevel(TBevel bevel) {
  bevel_ = bevel;
  switch (bevel) {
    case bvRaised:
      setFrameStyle(QFrame::Panel | QFrame::Raised);
      break;
    case bvLowered:
      setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
    default:
      setFrameStyle(QFrame::NoFrame);
      break;
  }
}

void TPanelButton::SetActive(bool active) {
  // Returns before touching the bevel, so a repeated call does not raise a button that is held
  // down.
  if (active == active_) return;
  active_ = active;
  SetBevel(active ? bvRaised : bvNone);
  SetColor(active ? colorActive_ : colorBack_);
}

void TPanelButton::SetButtonEnabled(bool enabled) {
  if (enabled == buttonEnabled_) return;
  buttonEnabled_ = enabled;
  setEnabled(enabled);
}

void TPanelButton::SetPressed(bool pressed) {
  // pressed_ follows calls to this method only; a mouse press lowers the bevel without setting it.
  if (pressed == pressed_) return;
  pressed_ = pressed;
  SetBevel(pressed ? bvLowered : bvNone);
}

void TPanelButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  emit mouseDown(button, shift, x, y);
  // Runs after the handlers, so the lowered look wins even if one of them made the button active.
  if (button == Qt::LeftButton) SetBevel(bvLowered);
}

void TPanelButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  emit mouseUp(button, shift, x, y);
  // Reads active_ after the handlers, so a change they make to it shows at once.
  SetBevel(active_ ? bvRaised : bvNone);
}

void TPanelButton::DragOver(QObject* source, int x, int y, TDragState state, bool& accept) {
  // Handlers write through the pointer to accept, so they must be connected directly; a queued one
  // would run too late.
  emit dragOver(source, x, y, state, &accept);
  SetBevel(active_ ? bvRaised : bvNone);
}

void TPanelButton::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  // The bevel takes a pixel per side: at width 100 and border width 4 the caption gets 92 pixels
  // flat and 90 with a bevel.
  QRect area = contentsRect().adjusted(borderWidth_, 0, -borderWidth_, 0);
  Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
  painter.drawText(area, static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), caption_);
}

void TPanelButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftDown_ = true;
  QPoint p = event->position().toPoint();
  MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TPanelButton::mouseReleaseEvent(QMouseEvent* event) {
  QPoint p = event->position().toPoint();
  // Worked out before leftDown_ is cleared, and emitted last, when the bevel is already restored.
  // A release outside the button clears leftDown_ without a click.
  bool click = event->button() == Qt::LeftButton && leftDown_ && rect().contains(p);
  if (event->button() == Qt::LeftButton) leftDown_ = false;
  MouseUp(event->button(), event->modifiers(), p.x(), p.y());
  if (click) emit clicked();
}

void TPanelButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click shows the pressed look but arms no
  // click: a double click runs the click once (at the first release) and the
  // double click once, so a command never runs twice.
  QPoint p = event->position().toPoint();
  MouseDown(event->button(), event->modifiers(), p.x(), p.y());
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void TPanelButton::HandleDrag(QDragMoveEvent* event, TDragState state) {
  // Starts as false for each event, so a handler has to accept every move again, not just the
  // entry.
  bool accept = false;
  QPoint p = event->position().toPoint();
  DragOver(event->source(), p.x(), p.y(), state, accept);
  if (accept) event->acceptProposedAction();
  else event->ignore();
}

void TPanelButton::dragEnterEvent(QDragEnterEvent* event) { HandleDrag(event, dsDragEnter); }

void TPanelButton::dragMoveEvent(QDragMoveEvent* event) { HandleDrag(event, dsDragMove); }

void TPanelButton::dragLeaveEvent(QDragLeaveEvent* event) {
  bool accept = false;
  // A leave event carries no source or position, hence nullptr and -1; the accept result is not
  // used.
  DragOver(nullptr, -1, -1, dsDragLeave, accept);
  event->accept();
}

/*
 * Runs a drag inside one window by watching the application's mouse and key events while it lasts.
 * Start records the source, sets an override cursor and installs the filter; the filter turns
 * moves into MoveTo, the left button's release into DropAt and Escape into Abandon. Both ways of
 * ending meet in Finish, which undoes what Start set up and then reports to the window.
 */
#include "PanelDrag.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

PanelDrag::PanelDrag(QWidget* window, Accepts accepts, Over over, End end)
    : QObject(window), window_(window), accepts_(std::move(accepts)), over_(std::move(over)), end_(std::move(end)) {}

// Puts the cursor back without calling end_, so a drag cut short by destruction reports no result.
PanelDrag::~PanelDrag() {
  if (cursorSet_) QApplication::restoreOverrideCursor();
  if (source_ != nullptr) qApp->removeEventFilter(this);
}

void PanelDrag::Start(QWidget* source, bool copy) {
  // The old drag's end_ runs here, before the new source is recorded.
  if (Active()) Abandon();
  if (source == nullptr) return;
  source_ = source;
  copy_ = copy;
  QApplication::setOverrideCursor(QCursor(copy ? Qt::DragCopyCursor : Qt::DragMoveCursor));
  cursorSet_ = true;
  // The press grabbed the mouse for the source; the moves and the release
  // are watched wherever they are delivered.
  qApp->installEventFilter(this);
}

QWidget* PanelDrag::TargetAt(const QPoint& global) const {
  if (window_ == nullptr) return nullptr;
  // childAt works in the window's own coordinates and gives null outside it and on its bare
  // surface.
  QWidget* under = window_->childAt(window_->mapFromGlobal(global));
  return under != nullptr ? accepts_(under) : nullptr;
}

void PanelDrag::MoveTo(const QPoint& global) {
  if (!Active()) return;
  QWidget* target = TargetAt(global);
  if (target != nullptr) over_(target);
  if (cursorSet_) {
    const Qt::CursorShape dragging = copy_ ? Qt::DragCopyCursor : Qt::DragMoveCursor;
    const Qt::CursorShape shape = target == nullptr ? Qt::ForbiddenCursor : dragging;
    QApplication::changeOverrideCursor(QCursor(shape));
  }
}

void PanelDrag::DropAt(const QPoint& global) {
  if (!Active()) return;
  // The place of the release counts, also when no move was seen there.
  MoveTo(global);
  Finish(TargetAt(global));
}

void PanelDrag::Abandon() { Finish(nullptr); }

void PanelDrag::Finish(QWidget* target) {
  if (!Active()) return;
  // The state is cleared before end_ is called, so the callback finds no drag active and may start
  // another.
  QWidget* source = source_;
  source_ = nullptr;
  qApp->removeEventFilter(this);
  if (cursorSet_) {
    QApplication::restoreOverrideCursor();
    cursorSet_ = false;
  }
  end_(source, target);
}

bool PanelDrag::eventFilter(QObject* watched, QEvent* event) {
  if (!Active() || !watched->isWidgetType()) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      MoveTo(mouse->globalPosition().toPoint());
      return false;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The release goes on to the control that had the press, which
      // takes back its own look.
      if (mouse->button() == Qt::LeftButton) DropAt(mouse->globalPosition().toPoint());
      return false;
    }
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Abandon();
        // Consumed, so that the same Escape does not also close a dialog.
        return true;
      }
      return false;
    default:
      return false;
  }
}

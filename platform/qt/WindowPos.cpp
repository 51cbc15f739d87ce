#include "WindowPos.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>

#include "TRegIniFile.h"

namespace {

constexpr char kSection[] = "Window";
constexpr int32_t kNotKept = -1;
// Beyond any desktop; a hand-edited place past it is taken as lying there,
// so that no sum of a place and a size overflows.
constexpr int32_t kFarthest = 1 << 24;

// What the desktop was last seen adding around a window of this process: the
// first window of a run shows before any frame is known.
QSize gSeenExtent(0, 0);


// The size the window will show at: a window that has not been sized takes
// its layout's size when it shows.
QSize ShowingSize(const QWidget* form) {
  if (form->isVisible() || form->testAttribute(Qt::WA_Resized)) return form->size();
  return form->sizeHint().expandedTo(form->minimumSize()).boundedTo(form->maximumSize());
}

// The screen holding the largest part of a frame; null when it lies on none.
QScreen* ScreenHolding(const QRect& frame) {
  QScreen* best = nullptr;
  qint64 bestArea = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->geometry().intersected(frame);
    const qint64 area = qint64{common.width()} * common.height();
    if (area > bestArea) {
      best = screen;
      bestArea = area;
    }
  }
  return best;
}

// Puts the frame (the window of `size` with `extent` around it, its top-left
// at `at`) inside `area`: the window shrinks where its limits let it; what
// still does not fit keeps its top edge, then its right end inside, since
// the title bar and its close button are what the player needs to reach.
void PlaceInside(QWidget* form, QPoint at, QSize size, QSize extent, const QRect& area) {
  const QSize room = (area.size() - extent).expandedTo(QSize(1, 1));
  const QSize fitting = size.boundedTo(room).expandedTo(form->minimumSize()).boundedTo(form->maximumSize());
  if (fitting != ShowingSize(form)) form->resize(fitting);
  const QSize outer = fitting + extent;
  int x = std::min(at.x(), area.right() + 1 - outer.width());
  if (outer.width() <= area.width()) x = std::max(x, area.left());
  const int y = std::max(std::min(at.y(), area.bottom() + 1 - outer.height()), area.top());
  form->move(x, y);
}

void CentreOnScreen(QWidget* form, QSize size, QSize extent) {
  QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = size + extent;
  const QPoint at(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
  PlaceInside(form, at, size, extent, area);
}

// Brings a window that is about to show, or shows, wholly inside the screen
// that holds most of it, at the size it has now. A window that shows takes
// the frame the desktop really gave it.
void FitOnScreen(QWidget* form) {
  const QSize extent = WindowFrameExtent(form);
  const QRect frame(form->pos(), form->size() + extent);
  QScreen* screen = ScreenHolding(frame);
  if (screen == nullptr) screen = form->screen() != nullptr ? form->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  if (area.contains(frame)) return;
  PlaceInside(form, frame.topLeft(), form->size(), extent, area);
}

// Keeps every showing of a window that keeps its place on the screen, not
// only the first: a window hidden and shown again (the help) opens where it
// was left, and a place restored before the desktop's frame was known (the
// first window of a run) or before the window took its final size is put
// right once the window is mapped and its frame known.
class OnScreenGuard : public QObject {
 public:
  explicit OnScreenGuard(QWidget* form) : QObject(form), form_(form) {
    setObjectName(QStringLiteral("OnScreenGuard"));
    form->installEventFilter(this);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { mapping_ = false; });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_ && event->type() == QEvent::Show && form_->isWindow()) {
      // Sent before the window is mapped: what is moved now never shows
      // off the screen.
      FitOnScreen(form_);
      QWindow* window = form_->windowHandle();
      if (window != nullptr && window != watched_) {
        if (watched_ != nullptr) watched_->removeEventFilter(this);
        watched_ = window;
        window->installEventFilter(this);
      }
      mapping_ = true;
      settle_.start();
    } else if (mapping_ && ((watched == watched_ && event->type() == QEvent::Expose && watched_->isExposed()) ||
                            (watched == form_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
                             form_->isVisible()))) {
      // Mapped, or moved by the desktop as it framed the window: the frame is
      // the desktop's own once it is there. A desktop that frames the window
      // late is waited for a little while; one that gives no frame at all
      // leaves the window as it is then.
      const QSize extent = form_->frameGeometry().size() - form_->size();
      const bool framed = extent.width() >= 0 && extent.height() >= 0 && extent != QSize(0, 0);
      if (framed) {
        gSeenExtent = extent;
        mapping_ = false;
        settle_.stop();
      }
      FitOnScreen(form_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // How long after a window shows its frame is waited for.
  static constexpr int kSettleMs = 2000;

  QWidget* form_;
  QPointer<QWindow> watched_;
  QTimer settle_;
  bool mapping_ = false;
};

void GuardOnScreen(QWidget* form) {
  if (form->findChild<OnScreenGuard*>(QStringLiteral("OnScreenGuard"), Qt::FindDirectChildrenOnly) == nullptr) {
    new OnScreenGuard(form);
  }
}

}  // namespace

QSize WindowFrameExtent(const QWidget* form) {
  const auto extent = [](const QWidget* w) { return w->frameGeometry().size() - w->size(); };
  if (form->isVisible()) return extent(form);
  const auto framed = [](const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && (type == Qt::Window || type == Qt::Dialog) &&
           !w->windowFlags().testFlag(Qt::FramelessWindowHint);
  };
  const QWidget* active = QApplication::activeWindow();
  if (active != nullptr && framed(active)) return extent(active);
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (framed(window)) return extent(window);
  }
  return gSeenExtent;
}

void SaveWindowPosTo(const char* key, const char* name, int32_t top, int32_t left, int32_t height, int32_t width) {
  std::string n = name ? name : "";
  TRegIniFile reg(key);
  reg.WriteInteger(kSection, (n + "Top").c_str(), top);
  reg.WriteInteger(kSection, (n + "Left").c_str(), left);
  reg.WriteInteger(kSection, (n + "Height").c_str(), height);
  if (width != kNotKept) reg.WriteInteger(kSection, (n + "Width").c_str(), width);
}

bool RestoreWindowPosFrom(const char* key, const char* name, QWidget* form) {
  if (form == nullptr) return false;
  GuardOnScreen(form);
  std::string n = name ? name : "";
  TRegIniFile reg(key);
  int32_t top = reg.ReadInteger(kSection, (n + "Top").c_str(), kNotKept);
  int32_t left = reg.ReadInteger(kSection, (n + "Left").c_str(), kNotKept);
  int32_t height = reg.ReadInteger(kSection, (n + "Height").c_str(), kNotKept);
  int32_t width = reg.ReadInteger(kSection, (n + "Width").c_str(), kNotKept);
  const QSize extent = WindowFrameExtent(form);
  QSize size = ShowingSize(form);
  // A size of nothing (a hand edit) is not kept either.
  if (width > 0) size.setWidth(width);
  if (height > 0) size.setHeight(height);
  const QPoint at(std::clamp(left, -kFarthest, kFarthest), std::clamp(top, -kFarthest, kFarthest));
  const QRect frame(at, size.boundedTo(QSize(kFarthest, kFarthest)) + extent);
  QScreen* screen = top == kNotKept ? nullptr : ScreenHolding(frame);
  if (screen == nullptr) {
    CentreOnScreen(form, ShowingSize(form), extent);
    return false;
  }
  PlaceInside(form, frame.topLeft(), size, extent, screen->availableGeometry());
  return true;
}

#include "TPageControl.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

constexpr int kTabPadding = 10;  // left and right of a caption
constexpr int kTabExtraHeight = 8;
constexpr int kFrameInset = 2;  // between the frame and a page
constexpr int kFrameSlice = 6;  // a corner of the frame's small picture: wider than its lines

}  // namespace

TPageControl::TPageControl(QWidget* owner) : QWidget(owner), stack_(new QStackedWidget(this)) {
  // Pages on the window's colour, as the selected tab that joins them.
  stack_->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_Hover);
}

int TPageControl::AddPage(QWidget* page, const QString& caption) {
  const int index = stack_->addWidget(page);
  captions_.append(caption);
  widths_.append(-1);
  Relayout();
  return index;
}

int TPageControl::currentIndex() const { return stack_->currentIndex(); }

QWidget* TPageControl::currentWidget() const { return stack_->currentWidget(); }

QWidget* TPageControl::widget(int index) const { return stack_->widget(index); }

int TPageControl::indexOf(const QWidget* page) const { return stack_->indexOf(page); }

QRect TPageControl::tabRect(int index) const {
  EnsureLaidOut();
  return rects_.value(index);
}

int TPageControl::StripHeight() const {
  EnsureLaidOut();
  return stripHeight_;
}

int TPageControl::tabAt(const QPoint& pos) const {
  EnsureLaidOut();
  for (int i = 0; i < rects_.size(); ++i) {
    if (rects_[i].contains(pos)) return i;
  }
  return -1;
}

void TPageControl::setCurrentIndex(int index) {
  if (index < 0 || index >= count() || index == currentIndex()) return;
  emit currentChanging(currentIndex());
  if (prepare_) prepare_(index);
  stack_->setCurrentIndex(index);
  PlaceRows();
  emit currentChanged(index);
}

// Shaping a caption is the dear part of the layout (a font lookup for the
// Japanese text), so each caption is measured once, when first laid out or
// after the font changed, not at every page added or every resize.
int TPageControl::NaturalWidth(const QString& caption) const {
  return fontMetrics().horizontalAdvance(caption) + 2 * kTabPadding;
}

// A control that is not shown is laid out when it shows or is asked for its
// tabs: it is usually built before its window gives it its font, and
// measuring in the font it has until then would load a font it never shows.
void TPageControl::Relayout() {
  dirty_ = true;
  if (isVisible()) LayoutTabs();
}

void TPageControl::EnsureLaidOut() const {
  if (dirty_) const_cast<TPageControl*>(this)->LayoutTabs();
}

void TPageControl::LayoutTabs() {
  dirty_ = false;
  rowHeight_ = fontMetrics().height() + kTabExtraHeight;
  const int width = std::max(1, this->width());
  for (int i = 0; i < captions_.size(); ++i) {
    if (widths_[i] < 0) widths_[i] = NaturalWidth(captions_[i]);
  }
  auto natural = [&](int i) { return widths_[i]; };
  // Greedy rows; with several rows each is stretched to the width.
  rows_ = QVector<QVector<int>>(1);
  int used = 0;
  for (int i = 0; i < captions_.size(); ++i) {
    if (!rows_.last().isEmpty() && used + natural(i) > width) {
      rows_.append(QVector<int>());
      used = 0;
    }
    rows_.last().append(i);
    used += natural(i);
  }
  rects_ = QVector<QRect>(captions_.size());
  const bool stretch = rows_.size() > 1;
  for (const QVector<int>& row : rows_) {
    int sum = 0;
    for (int i : row) sum += natural(i);
    int extra = stretch ? std::max(0, width - sum) : 0;
    int x = 0;
    for (int k = 0; k < row.size(); ++k) {
      const int share = extra / static_cast<int>(row.size() - k);
      extra -= share;
      const int w = natural(row[k]) + share;
      rects_[row[k]] = QRect(x, 0, w, rowHeight_);
      x += w;
    }
  }
  stripHeight_ = captions_.isEmpty() ? 0 : static_cast<int>(rows_.size()) * rowHeight_;
  PlaceRows();
  stack_->setGeometry(FrameRect().adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset));
}

// As on Windows, the row of the current tab lies next to the page; the
// other rows keep their order above it.
void TPageControl::PlaceRows() {
  const int current = currentIndex();
  QVector<int> order;
  int currentRow = -1;
  for (int r = 0; r < rows_.size(); ++r) {
    if (rows_[r].contains(current)) {
      currentRow = r;
    } else {
      order.append(r);
    }
  }
  if (currentRow >= 0) order.append(currentRow);
  for (int place = 0; place < order.size(); ++place) {
    for (int i : rows_[order[place]]) rects_[i].moveTop(place * rowHeight_);
  }
  update();
}

QRect TPageControl::FrameRect() const { return QRect(0, stripHeight_, width(), std::max(0, height() - stripHeight_)); }

// The style draws the frame with translucent lines, and the raster engine
// hands a long translucent line to a pool of threads that it starts at the
// first one. The frame is uniform along its edges: drawn small, on what lies
// behind it, and stretched, it gives the same pixels on this thread alone.
void TPageControl::DrawFrame(QPainter& painter, QStyleOptionTabWidgetFrame frame) const {
  constexpr int kSmall = 2 * kFrameSlice + 2;
  const QRect target = frame.rect;
  if (target.width() <= kSmall || target.height() <= kSmall) {
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    return;
  }
  QImage small(kSmall, kSmall, QImage::Format_RGB32);
  small.fill(palette().color(backgroundRole()));
  {
    QPainter smallPainter(&small);
    frame.rect = small.rect();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &smallPainter, this);
  }
  // The corners as drawn; each line along an edge, and the middle, in the
  // one colour it has (an opaque fill, which stays on this thread).
  const int inner = kSmall - kFrameSlice;  // where the far corners start in the picture
  const int right = target.right() + 1 - kFrameSlice;
  const int bottom = target.bottom() + 1 - kFrameSlice;
  const int across = right - (target.left() + kFrameSlice);
  const int down = bottom - (target.top() + kFrameSlice);
  for (const QPoint& corner : {QPoint(0, 0), QPoint(inner, 0), QPoint(0, inner), QPoint(inner, inner)}) {
    painter.drawImage(QPoint(corner.x() == 0 ? target.left() : right, corner.y() == 0 ? target.top() : bottom), small,
                      QRect(corner, QSize(kFrameSlice, kFrameSlice)));
  }
  for (int k = 0; k < kFrameSlice; ++k) {
    painter.fillRect(QRect(target.left() + kFrameSlice, target.top() + k, across, 1), small.pixelColor(kFrameSlice, k));
    painter.fillRect(QRect(target.left() + kFrameSlice, bottom + k, across, 1), small.pixelColor(kFrameSlice, inner + k));
    painter.fillRect(QRect(target.left() + k, target.top() + kFrameSlice, 1, down), small.pixelColor(k, kFrameSlice));
    painter.fillRect(QRect(right + k, target.top() + kFrameSlice, 1, down), small.pixelColor(inner + k, kFrameSlice));
  }
  painter.fillRect(QRect(target.left() + kFrameSlice, target.top() + kFrameSlice, across, down),
                   small.pixelColor(kFrameSlice, kFrameSlice));
}

void TPageControl::paintEvent(QPaintEvent*) {
  EnsureLaidOut();
  QPainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = FrameRect();
  frame.shape = QTabBar::RoundedNorth;
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  DrawFrame(painter, frame);

  // A selected tab reaches down into the pane to join it; no further than
  // the pane's top edge, or it shows through the page.
  painter.setClipRect(QRect(0, 0, width(), stripHeight_ + 2));
  const int current = currentIndex();
  auto drawTab = [&](int i) {
    QStyleOptionTab tab;
    tab.initFrom(this);
    tab.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    tab.rect = rects_[i];
    tab.text = captions_[i];
    tab.shape = QTabBar::RoundedNorth;
    const bool first = rects_[i].x() == 0;
    const bool last = rects_[i].right() >= width() - 1 || i + 1 == rects_.size() || rects_[i + 1].x() == 0;
    tab.position = first && last ? QStyleOptionTab::OnlyOneTab
                   : first       ? QStyleOptionTab::Beginning
                   : last        ? QStyleOptionTab::End
                                 : QStyleOptionTab::Middle;
    if (i == current) tab.state |= QStyle::State_Selected;
    if (i == hover_ && isEnabled()) tab.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_TabBarTab, &tab, &painter, this);
    if (i == current && hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = rects_[i].adjusted(4, 3, -4, -3);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  };
  for (int i = 0; i < rects_.size(); ++i) {
    if (i != current) drawTab(i);
  }
  if (current >= 0 && current < rects_.size()) drawTab(current);
}

void TPageControl::mousePressEvent(QMouseEvent* event) {
  const int index = tabAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || index < 0) {
    QWidget::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  setCurrentIndex(index);
  emit tabPressed(index);
}

void TPageControl::mouseMoveEvent(QMouseEvent* event) {
  const int index = tabAt(event->position().toPoint());
  if (index != hover_) {
    hover_ = index;
    update();
  }
  QWidget::mouseMoveEvent(event);
}

void TPageControl::leaveEvent(QEvent* event) {
  if (hover_ != -1) {
    hover_ = -1;
    update();
  }
  QWidget::leaveEvent(event);
}

void TPageControl::Step(int step, bool wrap) {
  const int n = count();
  if (n == 0) return;
  int index = currentIndex() + step;
  if (wrap) index = (index + n) % n;
  setCurrentIndex(index);
}

void TPageControl::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_PageDown)) {
    Step(1, true);
  } else if (ctrl && (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_PageUp)) {
    Step(-1, true);
  } else if (hasFocus() && !ctrl && event->key() == Qt::Key_Left) {
    Step(-1, false);
  } else if (hasFocus() && !ctrl && event->key() == Qt::Key_Right) {
    Step(1, false);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void TPageControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void TPageControl::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  EnsureLaidOut();
}

void TPageControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    widths_.fill(-1);
    Relayout();
  }
}

void TPageControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void TPageControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

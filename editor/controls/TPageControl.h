// A page control whose tabs wrap onto as many rows as they need, each row
// filling the width, so that every page's caption shows whole in a narrow
// window (the main window's ten pages); the row of the current tab lies
// next to the page, as on Windows. One page shows at a time. Tabs are
// hot-tracked; with the focus, Left and Right move between pages, and
// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp do so from
// anywhere inside.
//
// The signals fire for every change of the shown page, also one made by
// code: a window that changes it from code blocks the signals, as the
// Windows control fired none there.
#pragma once

#include <QString>
#include <QStyleOptionTabWidgetFrame>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <utility>

class QPainter;
class QStackedWidget;

class TPageControl : public QWidget {
  Q_OBJECT

 public:
  explicit TPageControl(QWidget* owner = nullptr);

  // Adds a page (taken over) with its tab; returns its index.
  int AddPage(QWidget* page, const QString& caption);

  int count() const { return static_cast<int>(captions_.size()); }
  int currentIndex() const;
  QWidget* currentWidget() const;
  QWidget* widget(int index) const;
  int indexOf(const QWidget* page) const;
  QString tabText(int index) const { return captions_.value(index); }
  // The tab's rectangle in the control's coordinates; empty outside 0..count-1.
  QRect tabRect(int index) const;
  // The tab under a point of the control, or -1.
  int tabAt(const QPoint& pos) const;
  // Height of the tab rows above the pages.
  int StripHeight() const;

  // Shows page index (ignored outside 0..count-1 or when already shown).
  void setCurrentIndex(int index);
  // Called with a page's index before it is shown by any change of page,
  // after currentChanging (a page whose controls are made on first need
  // makes them here, even while the signals are blocked).
  void SetPagePreparer(std::function<void(int)> prepare) { prepare_ = std::move(prepare); }

 signals:
  // Before the shown page changes: the index of the page being left.
  void currentChanging(int index);
  // After it changed: the index of the page shown now.
  void currentChanged(int index);
  // A left mouse press on a tab, after the change of page it made (if any).
  void tabPressed(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int NaturalWidth(const QString& caption) const;
  void Relayout();
  void EnsureLaidOut() const;
  void LayoutTabs();
  void PlaceRows();
  QRect FrameRect() const;
  void DrawFrame(QPainter& painter, QStyleOptionTabWidgetFrame frame) const;
  // Moves by step pages; wrap: from the last to the first and back.
  void Step(int step, bool wrap);

  QStackedWidget* stack_;
  QStringList captions_;
  QVector<int> widths_;  // each caption's width before rows are stretched; -1 until measured
  QVector<QVector<int>> rows_;  // tab indexes of each row, left to right
  QVector<QRect> rects_;
  int rowHeight_ = 0;
  int stripHeight_ = 0;
  int hover_ = -1;
  bool dirty_ = true;  // the tabs wait to be laid out
  std::function<void(int)> prepare_;
};

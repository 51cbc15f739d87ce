// A list box whose rows are drawn in colours of their own: the part lists
// colour what cannot be bought red and special classes blue, the weapon shop
// colours what cannot be fitted red.
//
// The rows either live in the list (addItem, for the short part lists) or
// are read from the caller's data when they are shown (SetRows, for the
// weapon shop's 800 rows): a redraw then formats only the rows on screen.
#pragma once

#include <QItemSelectionModel>
#include <QListView>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "Colors.h"

class QPainter;
class TColorListModel;

class TColorListBox : public QListView {
  Q_OBJECT

 public:
  static constexpr int32_t kMaxColoredRow = 800;

  // Unsorted, rows of their own heights, a 12-pixel fixed-pitch Japanese
  // font; every row colour the window-text colour.
  explicit TColorListBox(QWidget* owner = nullptr);

  // The font height rows are measured and drawn with. Rows already in the
  // list keep the height they were measured with: set it before filling.
  void SetItemHeight(int32_t height);
  int32_t ItemHeightValue() const { return itemHeightValue_; }

  // Text colour of row index 0..800; other indexes are ignored.
  void SetItemColor(int32_t index, TColor color);
  TColor ItemColor(int32_t index) const;

  // Draws one row: the rectangle filled with the list's background (the
  // selection colour when selected), the text at (left + 1, top + 1) in white
  // when selected or beyond row 800, else in the row's colour.
  virtual void DrawItem(QPainter& canvas, int32_t index, const QRect& rect, bool selected);
  // A row is two pixels taller than the font.
  virtual void MeasureItem(int32_t index, int32_t& height);

  // Rows kept by the list.
  int count() const;
  void clear();
  void addItem(const QString& text);
  void addItems(const QStringList& texts);
  // Replaces every row by `rows` rows whose texts `text(row)` gives each
  // time a row is shown. The rows are taken as alike in size (uniform item
  // sizes on), so the list measures one of them, now. No row is current or
  // selected afterwards. The caller's data must outlive the rows or be
  // replaced before it goes.
  void SetRows(int rows, std::function<QString(int)> text);
  QString ItemText(int row) const;

  // The current row (-1 for none) and the selected one (-1 for none).
  int currentRow() const;
  void setCurrentRow(int row);
  void setCurrentRow(int row, QItemSelectionModel::SelectionFlags command);
  int SelectedRow() const;
  QRect RowRect(int row) const;

 signals:
  void currentRowChanged(int row);
  void itemSelectionChanged();
  void rowDoubleClicked(int row);

 private:
  TColorListModel* rows_;
  TColor itemColors_[kMaxColoredRow + 1];
  int32_t itemHeightValue_ = 12;
};

// A list box whose rows are drawn in colours of their own: the part lists
// colour what cannot be bought red and special classes blue, the weapon shop
// colours what cannot be fitted red.
#pragma once

#include <QListWidget>
#include <cstdint>

#include "Colors.h"

class QPainter;

class TColorListBox : public QListWidget {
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

 private:
  void MeasureInserted(int first, int last);

  TColor itemColors_[kMaxColoredRow + 1];
  int32_t itemHeightValue_ = 12;
};

/*
 * Checks how the list colours, measures and fills its rows, mostly by grabbing it as an image and
 * counting the pixels of one exact colour inside a row. Rows are filled with solid blocks, so a
 * row's colour covers many pixels, while blended edge pixels do not count. Colours are kept by row
 * index, apart from the rows, so they can be set before a row exists and outlast clearing.
 */
#include <QImage>
#include <QPainter>
#include <set>

#include "QtTestHarness.h"
#include "TColorListBox.h"

namespace {

int CountPixels(const QImage& image, const QRect& area, QColor colour) {
  int n = 0;
  // Clipped to the image, as a row's rectangle may reach past what was grabbed; with no overlap
  // the loops do not run and the count is 0.
  QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

class ColorListBoxTest : public WidgetTest {
 protected:
  ColorListBoxTest() {
    list.resize(240, 160);
    QPalette p = list.palette();
    p.setColor(QPalette::Base, Qt::black);  // so that white text shows
    p.setColor(QPalette::Highlight, QColor(0, 128, 0));
    list.setPalette(p);
  }

  void Fill(int rows) {
    for (int i = 0; i < rows; ++i) list.addItem(QStringLiteral("■■■■■■"));
  }

  QImage Render() {
    list.show();
    // Lets the pending show and layout events run before the picture is taken. The viewport is
    // grabbed, not the whole list, so that the image shares its coordinates with the row
    // rectangles.
    QCoreApplication::processEvents();
    return list.viewport()->grab().toImage();
  }

  QRect Row(int i) { return list.RowRect(i); }

  TColorListBox list;
};

TEST_F(ColorListBoxTest, RowsAreDrawnInTheirColours) {
  // Rows 0 and 1 get their colours before they are added, row 2 after.
  list.SetItemColor(0, clRed);
  list.SetItemColor(1, clBlue);
  Fill(3);
  list.SetItemColor(2, clWhite);  // set after adding: still used
  QImage image = Render();
  EXPECT_GT(CountPixels(image, Row(0), kRed), 20);
  EXPECT_EQ(CountPixels(image, Row(0), kBlue), 0);
  EXPECT_GT(CountPixels(image, Row(1), kBlue), 20);
  EXPECT_EQ(CountPixels(image, Row(1), kRed), 0);
  EXPECT_GT(CountPixels(image, Row(2), kWhite), 20);
}

TEST_F(ColorListBoxTest, ASelectedRowIsWhiteWhateverItsColour) {
  list.SetItemColor(0, clRed);
  Fill(2);
  list.setCurrentRow(0);
  QImage image = Render();
  EXPECT_EQ(CountPixels(image, Row(0), kRed), 0);
  EXPECT_GT(CountPixels(image, Row(0), kWhite), 20);
  EXPECT_GT(CountPixels(image, Row(0), QColor(0, 128, 0)), 20);  // the selection background
}

TEST_F(ColorListBoxTest, ColoursStayThroughClearingAndRefilling) {
  list.SetItemColor(1, clBlue);
  Fill(2);
  list.clear();
  Fill(2);
  QImage image = Render();
  EXPECT_GT(CountPixels(image, Row(1), kBlue), 20);
  EXPECT_EQ(list.ItemColor(1), clBlue);
  // A row whose colour was never set reports the default, clWindowText.
  EXPECT_EQ(list.ItemColor(0), clWindowText);
}

TEST_F(ColorListBoxTest, IndexesOutsideTheTableAreIgnoredAndDrawWhite) {
  list.SetItemColor(-1, clRed);
  list.SetItemColor(801, clRed);
  // The colour table ends at index 800: that entry still holds the default, while 801 lies
  // outside, ignores what is set and reads as white.
  EXPECT_EQ(list.ItemColor(800), clWindowText);
  EXPECT_EQ(list.ItemColor(801), clWhite);
  Fill(802);
  QImage canvas(100, 20, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  {
    // Row 801 is painted straight onto a small canvas, which saves scrolling the list down to it.
    QPainter p(&canvas);
    list.DrawItem(p, 801, QRect(0, 0, 100, 14), false);
  }
  EXPECT_GT(CountPixels(canvas, canvas.rect(), kWhite), 20);
  EXPECT_EQ(CountPixels(canvas, canvas.rect(), kRed), 0);
}

TEST_F(ColorListBoxTest, RowsKeepTheHeightTheyWereMeasuredWith) {
  Fill(1);
  list.SetItemHeight(16);
  Fill(1);
  Render();
  // A row is 2 pixels taller than the item height: 16 gives 18. The first row was added before the
  // change and keeps its 14.
  EXPECT_EQ(Row(0).height(), 14);
  EXPECT_EQ(Row(1).height(), 18);
  int32_t h = 0;
  // Measuring uses the current item height, even for row 5, which does not exist here.
  list.MeasureItem(5, h);
  EXPECT_EQ(h, 18);
}

// The weapon shop's rows: made from the caller's data as they come into
// view, never all 800 at each redraw, and drawn, selected and measured as the
// rows the list keeps.
TEST_F(ColorListBoxTest, RowsFromTheCallersDataAreMadeOnlyWhenShown) {
  // A set, so it holds which rows were made, not how often.
  std::set<int> made;
  const auto text = [&made](int row) {
    made.insert(row);
    return QStringLiteral("■■■■■■ %1").arg(row);
  };
  list.addItem(QStringLiteral("kept"));
  list.setCurrentRow(0);
  list.SetItemColor(1, clRed);
  list.SetRows(800, text);
  // SetRows replaces what was there: 800 rows, not 801, and the selection on the old row is gone.
  // The colour set for row 1 beforehand still applies.
  EXPECT_EQ(list.count(), 800);
  EXPECT_EQ(list.currentRow(), -1);
  EXPECT_EQ(list.SelectedRow(), -1);

  QImage image = Render();
  EXPECT_GT(CountPixels(image, Row(1), kRed), 20);
  EXPECT_EQ(Row(1).height(), 14);
  EXPECT_TRUE(made.count(0) && made.count(1));
  // A list 160 pixels high shows about 11 rows of 14 pixels, so 40 leaves ample room while still
  // ruling out making all 800.
  EXPECT_LT(made.size(), 40u) << "rows off screen were made";
  EXPECT_EQ(made.count(400), 0u);

  list.setCurrentRow(799);
  list.scrollToBottom();
  image = Render();
  EXPECT_EQ(list.SelectedRow(), 799);
  EXPECT_GT(CountPixels(image, Row(799), kWhite), 20);
  EXPECT_EQ(list.ItemText(799), QStringLiteral("■■■■■■ 799"));
  // One past the last row gives an empty text; once a row is added below, the same index returns
  // it.
  EXPECT_EQ(list.ItemText(800), QString());

  // Rows added afterwards follow the rows made from the caller's data.
  list.addItem(QStringLiteral("more"));
  EXPECT_EQ(list.count(), 801);
  EXPECT_EQ(list.ItemText(5), QStringLiteral("■■■■■■ 5"));
  EXPECT_EQ(list.ItemText(800), QStringLiteral("more"));
}

}  // namespace

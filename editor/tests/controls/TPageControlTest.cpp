// The page control of the main window: tabs wrapped onto rows that fill the
// width, the current tab's row next to the pages, and the order of its
// signals when the user picks a page.
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QSignalBlocker>
#include <QTest>
#include <string>
#include <vector>

#include "QtTestHarness.h"
#include "TPageControl.h"

namespace {

class PageControlTest : public WidgetTest {
 protected:
  PageControlTest() {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(13);
    pages.setFont(font);
    for (const char16_t* caption : {u"メイン", u"フレーム", u"コンピュータ", u"各種装備", u"武装購入/設定", u"パイロット",
                                    u"オーナー/チーム", u"試合メッセージ", u"各種メッセージ", u"武装メッセージ"}) {
      pages.AddPage(new QLabel(QString::fromUtf16(caption)), QString::fromUtf16(caption));
    }
    pages.resize(553, 418);
    pages.show();
    QObject::connect(&pages, &TPageControl::currentChanging, [this](int i) { events.push_back("leave " + std::to_string(i)); });
    QObject::connect(&pages, &TPageControl::currentChanged, [this](int i) { events.push_back("show " + std::to_string(i)); });
    QObject::connect(&pages, &TPageControl::tabPressed, [this](int i) { events.push_back("press " + std::to_string(i)); });
  }

  TPageControl pages;
  std::vector<std::string> events;
};

TEST_F(PageControlTest, EveryTabShowsWholeOnRowsThatFillTheWidthTheCurrentRowNextToThePages) {
  QRegion covered;
  for (int i = 0; i < pages.count(); ++i) {
    const QRect tab = pages.tabRect(i);
    EXPECT_GE(tab.width(), pages.fontMetrics().horizontalAdvance(pages.tabText(i))) << i;
    EXPECT_TRUE(pages.rect().contains(tab)) << i;
    EXPECT_FALSE(covered.intersects(tab)) << i;
    covered += tab;
  }
  EXPECT_EQ(pages.StripHeight() % pages.tabRect(0).height(), 0);
  ASSERT_GT(pages.StripHeight(), pages.tabRect(0).height());  // ten tabs need two rows here
  for (int current : {0, 9}) {
    pages.setCurrentIndex(current);
    EXPECT_EQ(pages.tabRect(current).bottom() + 1, pages.StripHeight()) << current;
    EXPECT_EQ(pages.currentWidget()->mapTo(&pages, QPoint(0, 0)).y(), pages.StripHeight() + 2);
  }
  // Each row fills the width.
  EXPECT_EQ(pages.tabRect(0).left(), 0);
  EXPECT_EQ(pages.tabRect(9).right(), pages.width() - 1);
}

// Captions are measured once and kept; a later, larger font must still
// give every tab room for its whole caption.
TEST_F(PageControlTest, ALargerFontAfterThePagesWidensEveryTabToItsCaption) {
  QFont larger = pages.font();
  larger.setPixelSize(20);
  pages.setFont(larger);
  for (int i = 0; i < pages.count(); ++i) {
    EXPECT_GE(pages.tabRect(i).width(), QFontMetrics(larger).horizontalAdvance(pages.tabText(i))) << i;
    EXPECT_TRUE(pages.rect().contains(pages.tabRect(i))) << i;
  }
}

TEST_F(PageControlTest, APickedPageIsLeftShownAndPressedInThatOrder) {
  pages.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pages));
  QTest::mouseClick(&pages, Qt::LeftButton, Qt::NoModifier, pages.tabRect(7).center());
  EXPECT_EQ(pages.currentIndex(), 7);
  EXPECT_EQ(events, (std::vector<std::string>{"leave 0", "show 7", "press 7"}));
  EXPECT_TRUE(pages.hasFocus());

  events.clear();
  QTest::mouseClick(&pages, Qt::LeftButton, Qt::NoModifier, pages.tabRect(7).center());
  EXPECT_EQ(events, std::vector<std::string>{"press 7"});

  // With the focus, Left and Right move by one page, up to the ends;
  // Ctrl+Tab goes round.
  events.clear();
  QTest::keyClick(&pages, Qt::Key_Right);
  QTest::keyClick(&pages, Qt::Key_Right);
  QTest::keyClick(&pages, Qt::Key_Right);
  EXPECT_EQ(pages.currentIndex(), 9);
  QTest::keyClick(&pages, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages.currentIndex(), 0);
  QTest::keyClick(&pages, Qt::Key_Left);
  EXPECT_EQ(pages.currentIndex(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"leave 7", "show 8", "leave 8", "show 9", "leave 9", "show 0"}));

  // A change made by code with the signals blocked tells nobody.
  events.clear();
  {
    const QSignalBlocker blocker(&pages);
    pages.setCurrentIndex(4);
  }
  EXPECT_EQ(pages.currentIndex(), 4);
  EXPECT_TRUE(events.empty());
}

// A page made on first need is made before it shows, whoever changes the
// page, signals blocked or not.
TEST_F(PageControlTest, APageIsPreparedBeforeItShows) {
  std::vector<std::string> prepared;
  pages.SetPagePreparer([&](int i) {
    prepared.push_back(std::to_string(i) + (pages.widget(i)->isVisible() ? " shown" : " hidden"));
  });
  pages.setCurrentIndex(3);
  {
    const QSignalBlocker blocker(&pages);
    pages.setCurrentIndex(5);
  }
  pages.setCurrentIndex(5);
  EXPECT_EQ(prepared, (std::vector<std::string>{"3 hidden", "5 hidden"}));
  EXPECT_EQ(events, (std::vector<std::string>{"leave 0", "show 3"}));
}

// The frame around the pages is the style's own, pixel for pixel.
TEST_F(PageControlTest, TheFrameIsTheStylesFrame) {
  const QImage shown = pages.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage expected(pages.size(), QImage::Format_RGB32);
  expected.fill(pages.palette().color(pages.backgroundRole()));
  const QRect frameRect(0, pages.StripHeight(), pages.width(), pages.height() - pages.StripHeight());
  {
    QPainter painter(&expected);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(&pages);
    frame.rect = frameRect;
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = pages.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &pages);
    pages.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, &pages);
  }
  // Everything of the frame the pages leave to be seen, below the two rows
  // where the current tab joins it.
  const QRect page(pages.currentWidget()->mapTo(&pages, QPoint(0, 0)), pages.currentWidget()->size());
  int compared = 0;
  for (int y = frameRect.top() + 2; y <= frameRect.bottom(); ++y) {
    for (int x = frameRect.left(); x <= frameRect.right(); ++x) {
      if (page.contains(x, y)) continue;
      ++compared;
      ASSERT_EQ(QColor(shown.pixel(x, y)).name().toStdString(), QColor(expected.pixel(x, y)).name().toStdString())
          << "at " << x << "," << y;
    }
  }
  EXPECT_GT(compared, 2 * (frameRect.width() + frameRect.height()));
}

// A control that has not shown yet lays its tabs out in the font it has
// when it is asked, not the one it had when the pages were added.
class PageControlHidden : public WidgetTest {};

TEST_F(PageControlHidden, TabsFitTheFontTheControlEndsWith) {
  TPageControl hidden;
  hidden.resize(553, 418);
  for (const char16_t* caption : {u"武装名表示", u"オプション設定", u"武装詳細表示"}) {
    hidden.AddPage(new QLabel, QString::fromUtf16(caption));
  }
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(24);
  hidden.setFont(font);
  for (int i = 0; i < hidden.count(); ++i) {
    EXPECT_GE(hidden.tabRect(i).width(), QFontMetrics(font).horizontalAdvance(hidden.tabText(i))) << i;
  }
  EXPECT_GE(hidden.StripHeight(), QFontMetrics(font).height());
}

}  // namespace

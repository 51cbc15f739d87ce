// The page control of the main window: tabs wrapped onto rows that fill the
// width, the current tab's row next to the pages, and the order of its
// signals when the user picks a page.
#include <QLabel>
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

}  // namespace

/*
 * Checks that a style wrapping another hands out standard icons at once but has the base style
 * make each one only when a picture is first drawn from it. One test counts the calls reaching the
 * base style through a real menu bar. The others compare pictures pixel by pixel with those of a
 * separate Fusion style, also after the icon was copied or its widget deleted.
 */
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>

#include "DeferredIconStyle.h"
#include "QtTestHarness.h"

namespace {

// The style the program would have had, counting the icons it is asked for.
class CountingStyle : public QProxyStyle {
 public:
  CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    ++made;
    return QProxyStyle::standardIcon(which, option, widget);
  }
  // Mutable because standardIcon is const and still has to count its calls.
  mutable int made = 0;
};

QImage Picture(const QIcon& icon, int size) { return icon.pixmap(size, size).toImage(); }

class DeferredIconStyleTest : public WidgetTest {
 protected:
  DeferredIconStyle style{QStyleFactory::create(QStringLiteral("Fusion"))};
  // A second, unwrapped Fusion for the expected pictures. The factory's result belongs to the
  // caller, so the destructor deletes it.
  QStyle* plain = QStyleFactory::create(QStringLiteral("Fusion"));
  ~DeferredIconStyleTest() override { delete plain; }
};

// The program's style for the length of a test; the one before comes back.
class ProgramStyle {
 public:
  // The old style is remembered by name, read before the switch, because setStyle deletes the
  // style it replaces and a pointer would dangle.
  explicit ProgramStyle(QStyle* style) : before_(QApplication::style()->name()) { QApplication::setStyle(style); }
  ~ProgramStyle() { QApplication::setStyle(before_); }

 private:
  QString before_;
};

TEST_F(DeferredIconStyleTest, AMenuBarShownDecodesNoOverflowPictureUntilItIsAskedFor) {
  auto* base = new CountingStyle;
  const ProgramStyle program(new DeferredIconStyle(base));  // owns base
  QMenuBar bar;
  bar.addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
  bar.resize(400, bar.sizeHint().height());
  bar.show();
  bar.grab();
  EXPECT_EQ(base->made, 0);

  auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(overflow, nullptr);
  // The icon must not be null while the count is still 0: being asked whether it is empty may not
  // trigger the making.
  EXPECT_FALSE(overflow->icon().isNull());
  EXPECT_EQ(base->made, 0);
  // The first picture raises the count from 0 to 1. The expected one comes from plain, whose calls
  // are not counted.
  EXPECT_EQ(Picture(overflow->icon(), 16), Picture(plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), 16));
  EXPECT_EQ(base->made, 1);
  Picture(overflow->icon(), 32);
  EXPECT_EQ(base->made, 1);  // made once
}

TEST_F(DeferredIconStyleTest, EveryIconIsTheBaseStylesOwn) {
  for (QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                       QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning,
                                       QStyle::SP_DialogOpenButton, QStyle::SP_TrashIcon}) {
    SCOPED_TRACE(which);
    const QIcon icon = style.standardIcon(which);
    const QIcon own = plain->standardIcon(which);
    EXPECT_EQ(icon.availableSizes(), own.availableSizes());
    for (int size : {16, 24, 32}) EXPECT_EQ(Picture(icon, size), Picture(own, size)) << size;
    // A copy made before the picture was asked for shows the same.
    const QIcon copy = style.standardIcon(which);
    const QIcon second = copy;
    EXPECT_EQ(Picture(second, 16), Picture(own, 16));
  }
}

TEST_F(DeferredIconStyleTest, AnIconWhoseWidgetHasGoneIsStillMade) {
  auto* owner = new QToolButton;
  const QIcon icon = style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton, nullptr, owner);
  delete owner;
  EXPECT_EQ(Picture(icon, 16), Picture(plain->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton), 16));
}

}  // namespace

/*
 * Drives the button with synthetic mouse events and direct setter calls, then reads the result
 * from its bevel, its colour and the signals it sent. A fresh button is built for each test, so
 * they all begin inactive and flat. The look has three forms: flat in the background colour,
 * raised in the active colour, and lowered while pressed. Releasing a mouse button goes back to
 * the look that the active state calls for, while clearing the pressed state by code does not.
 */
#include <QSignalSpy>
#include <QTest>

#include "QtTestHarness.h"
#include "TPanelButton.h"

namespace {

class PanelButtonTest : public WidgetTest {
 protected:
  PanelButtonTest() {
    // The size decides which test points hit: (10, 10) lies inside 118 by 23, and x = 500 lies far
    // past the right edge.
    button.resize(118, 23);
    button.SetCaption(QStringLiteral("機体詳細"));
    button.show();
  }
  TPanelButton button;
};

TEST_F(PanelButtonTest, StartsInactiveInItsBackgroundColour) {
  EXPECT_FALSE(button.IsActive());
  EXPECT_FALSE(button.IsButtonEnabled());
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(button.ColorActive(), clTeal);
  EXPECT_EQ(button.ColorBack(), clBlack);
  EXPECT_EQ(button.Bevel(), TPanelButton::bvNone);
  EXPECT_EQ(button.Color(), clBlack);
}

TEST_F(PanelButtonTest, AColourWrittenWhileActiveShowsAtTheNextChangeOfLook) {
  button.SetActive(true);
  EXPECT_EQ(button.Bevel(), TPanelButton::bvRaised);
  EXPECT_EQ(button.Color(), clTeal);
  // Only stores the colour. The panel takes it up when the look next changes, so it stays teal
  // until the button has gone inactive and active again.
  button.SetColorActive(clRed);
  button.SetActive(true);  // no change of look: nothing happens
  EXPECT_EQ(button.Color(), clTeal);
  button.SetActive(false);
  EXPECT_EQ(button.Bevel(), TPanelButton::bvNone);
  EXPECT_EQ(button.Color(), clBlack);
  button.SetActive(true);
  EXPECT_EQ(button.Color(), clRed);
  EXPECT_EQ(button.palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(PanelButtonTest, TheLeftButtonClicksAndShowsThePressedLook) {
  QSignalSpy clicks(&button, &TPanelButton::clicked);
  QSignalSpy downs(&button, &TPanelButton::mouseDown);
  button.SetActive(true);
  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(button.Bevel(), TPanelButton::bvLowered);
  EXPECT_EQ(downs.count(), 1);
  EXPECT_EQ(clicks.count(), 0);
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(button.Bevel(), TPanelButton::bvRaised);

  // Released outside the button: no click, the look comes back all the same.
  button.SetActive(false);
  // The button is inactive here, so the look that comes back is flat and not raised as above.
  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(500, 10));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(button.Bevel(), TPanelButton::bvNone);
}

TEST_F(PanelButtonTest, ADoubleClickRunsTheClickOnceAndTheDoubleClickOnce) {
  QSignalSpy clicks(&button, &TPanelButton::clicked);
  QSignalSpy doubles(&button, &TPanelButton::doubleClicked);
  QSignalSpy downs(&button, &TPanelButton::mouseDown);
  // What the system delivers for a double click: press, release, the
  // double-click press, release.
  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  // The button must still be down after this call, since the lowered look is checked before the
  // separate release. That second release adds no click: the one counted came from the first
  // release.
  QTest::mouseDClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(button.Bevel(), TPanelButton::bvLowered);
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(doubles.count(), 1);
  EXPECT_EQ(downs.count(), 2);  // both presses reach the handlers
  EXPECT_EQ(button.Bevel(), TPanelButton::bvNone);
}

TEST_F(PanelButtonTest, TheRightButtonNeitherPressesNorClicks) {
  QSignalSpy clicks(&button, &TPanelButton::clicked);
  QSignalSpy ups(&button, &TPanelButton::mouseUp);
  button.SetActive(true);
  QTest::mousePress(&button, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(button.Bevel(), TPanelButton::bvRaised);
  // The right press left the look raised, so the button is lowered by code to give the release
  // something to restore.
  button.SetPressed(true);
  QTest::mouseRelease(&button, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(ups.count(), 1);
  EXPECT_EQ(button.Bevel(), TPanelButton::bvRaised);  // any release restores the look
  EXPECT_EQ(clicks.count(), 0);
}

// Clearing the pressed state goes straight to the flat look without asking whether the button is
// active, unlike a mouse release, which brings an active button back to raised. Clearing it twice
// changes nothing more.
TEST_F(PanelButtonTest, SetPressedLowersAndClearsEvenOnAnActiveButton) {
  button.SetActive(true);
  button.SetPressed(true);
  EXPECT_EQ(button.Bevel(), TPanelButton::bvLowered);
  button.SetPressed(false);
  EXPECT_EQ(button.Bevel(), TPanelButton::bvNone);
  button.SetPressed(false);
  EXPECT_EQ(button.Bevel(), TPanelButton::bvNone);
}

TEST_F(PanelButtonTest, ADragOverAnActiveButtonKeepsItRaised) {
  QSignalSpy drags(&button, &TPanelButton::dragOver);
  // The answer travels back through the pointer, so the handler has to run before DragOver
  // returns. A queued connection would leave accept false.
  QObject::connect(&button, &TPanelButton::dragOver, [](QObject*, int, int, int, bool* accept) { *accept = true; });
  button.SetActive(true);
  // Starts from the lowered look, so that finding it raised afterwards proves the drag itself
  // changed it.
  button.SetPressed(true);
  bool accept = false;
  button.DragOver(&button, 5, 5, TPanelButton::dsDragMove, accept);
  EXPECT_TRUE(accept);
  EXPECT_EQ(drags.count(), 1);
  EXPECT_EQ(button.Bevel(), TPanelButton::bvRaised);
}

TEST_F(PanelButtonTest, SetButtonEnabledReachesTheControlOnlyOnChange) {
  button.setEnabled(false);
  button.SetButtonEnabled(true);  // starts false, so the first true gets through
  EXPECT_TRUE(button.isEnabled());
  button.setEnabled(false);
  button.SetButtonEnabled(true);  // same value as last set here: nothing
  EXPECT_FALSE(button.isEnabled());
  // Going through false makes the following true a change again, which is what lets it reach the
  // control.
  button.SetButtonEnabled(false);
  button.SetButtonEnabled(true);
  EXPECT_TRUE(button.isEnabled());
}

}  // namespace

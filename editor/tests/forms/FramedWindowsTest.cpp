// Windows that keep their place, on a desktop as a player has one: a window
// manager frames every window with a title bar and borders, which the
// offscreen platform has not. These run under
// testing/qt/with-window-manager.sh (the framed_windows_* tests, one screen
// size each); anywhere else they are skipped. A row of a table holds for the
// screen size it names and is left out on the others.
#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <string>

#include "HelpService.h"
#include "HelpViewer.h"
#include "Libcom.h"
#include "MainFormFixture.h"
#include "SharedTables.h"
#include "TFormAkCheck.h"
#include "TFormMemoEdit.h"
#include "TFormPilotInf.h"
#include "TFormSelectArmor.h"
#include "TFormSelectFrame.h"
#include "TFormSelectWeapon.h"
#include "THelpWindow.h"

namespace {

bool UnderWindowManager() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

bool ScreenIs(int width, int height) {
  const QSize size = QGuiApplication::primaryScreen()->geometry().size();
  return size == QSize(width, height);
}

// Waits until the window shows with the desktop's frame around it.
bool WaitForFrame(QWidget* window) {
  if (!QTest::qWaitForWindowExposed(window)) return false;
  return QTest::qWaitFor([window] { return window->frameGeometry().size() != window->size(); }, 5000);
}

// Whether the window's frame lies wholly in the area, given the program the
// moment it takes to act on the frame the desktop gave it: a window that is
// not brought in within it counts as left outside.
bool ComesInside(QWidget* window, const QRect& area) {
  return QTest::qWaitFor([&] { return area.contains(window->frameGeometry()); }, 3000);
}

std::string Describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height()) + " (to " + std::to_string(r.right()) + "," + std::to_string(r.bottom()) + ")";
}

class FramedWindows : public MainFormTest {
 protected:
  void SetUp() override {
    if (!UnderWindowManager()) GTEST_SKIP() << "needs a window manager: testing/qt/with-window-manager.sh";
    MainFormTest::SetUp();
    set_ = true;
    form.reset();
  }
  void TearDown() override {
    if (set_) MainFormTest::TearDown();
  }

  // The main window as the program starts it, shown with its frame.
  void StartMainWindow() {
    form = std::make_unique<TMainForm>();
    form->FormCreate();
    form->InitialiseControls();
    form->ShowCurrentDesign();
    form->show();
    ASSERT_TRUE(WaitForFrame(form.get()));
  }

 private:
  bool set_ = false;
};

// A place kept on a larger screen, or dragged partly off this one, brings
// the main window back with its whole frame (title bar, borders, status row)
// on the screen, at the size it has at this start: a place kept at 100 %
// holds a window that is larger at 125 %.
TEST_F(FramedWindows, TheMainWindowComesBackWhollyOnTheScreen) {
  const struct {
    int screenWidth, screenHeight;
    int32_t resolution;  // 3: 100 %, 8: 125 %
    int32_t top, left;
  } cases[] = {
      {1280, 1024, 3, 900, 1000},
      {1280, 1024, 8, 900, 1000},
      {1600, 1000, 3, 700, 1200},
      {1600, 1000, 8, 700, 1200},
      {1366, 768, 8, 158, 300},
      {1366, 768, 3, 700, 1100},
  };
  int ran = 0;
  for (const auto& c : cases) {
    if (!ScreenIs(c.screenWidth, c.screenHeight)) continue;
    ++ran;
    SCOPED_TRACE("stored at top " + std::to_string(c.top) + ", left " + std::to_string(c.left) + " at " +
                 std::to_string(ResolutionValue(c.resolution, rcScale)) + " %");
    gData->Resolution = c.resolution;
    SaveWindowPos("DlgMain", c.top, c.left, -1);
    StartMainWindow();
    EXPECT_TRUE(ComesInside(form.get(), Available())) << Describe(form->frameGeometry());
    form.reset();
  }
  if (ran == 0) GTEST_SKIP() << "no case for this screen size";
}

// Every window that keeps its place opens wholly on the screen from a place
// left at the screen's bottom right corner, half of it off.
TEST_F(FramedWindows, EveryWindowThatKeepsItsPlaceOpensWhollyOnTheScreen) {
  if (!ScreenIs(1280, 1024)) GTEST_SKIP() << "one screen size is enough";
  const struct {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
  } windows[] = {
      {"DlgMsg", [] { return std::make_unique<TFormMemoEdit>(nullptr); }},
      {"DlgAkCheck", [] { return std::make_unique<TFormAkCheck>(); }},
      {"DlgPilot", [] { return std::make_unique<TFormPilotInf>(); }},
      {"DlgFrame", [] { return std::make_unique<TFormSelectFrame>(); }},
      {"DlgArmor", [] { return std::make_unique<TFormSelectArmor>(); }},
      {"DlgWeapon", [] { return std::make_unique<TFormSelectWeapon>(); }},
  };
  const QRect area = Available();
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    SaveWindowPos(w.name, area.bottom() - 100, area.right() - 150, 350);
    std::unique_ptr<QWidget> window = w.make();
    window->show();
    ASSERT_TRUE(WaitForFrame(window.get()));
    EXPECT_TRUE(ComesInside(window.get(), area)) << Describe(window->frameGeometry());
  }
}

// The help asked for again while the editor runs opens on the screen, not
// where it was left half off it.
TEST_F(FramedWindows, TheHelpAskedForAgainOpensWhollyOnTheScreen) {
  if (!ScreenIs(1280, 1024)) GTEST_SKIP() << "one screen size is enough";
  StartMainWindow();
  HelpViewer viewer;
  HelpService::Install(&viewer);
  const QRect area = Available();
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(PressKey(Qt::Key_F1));
    THelpWindow* help = viewer.Window();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    // A window shown again at once after it was hidden may be mapped before
    // the desktop is done with its hiding, and then keeps no frame.
    WaitForFrame(help);
    EXPECT_TRUE(ComesInside(help, area)) << Describe(help->frameGeometry());
    // The player drags it to the bottom right corner, half of it off.
    help->move(area.right() - help->frameGeometry().width() / 2, area.bottom() - help->frameGeometry().height() / 2);
    QTest::qWait(200);
    ASSERT_TRUE(PressKey(Qt::Key_Escape));
    ASSERT_FALSE(help->isVisible());
  }
  HelpService::Install(nullptr);
}

}  // namespace

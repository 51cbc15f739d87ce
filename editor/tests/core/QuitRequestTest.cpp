// A quit asked for from inside a handler ends the program's loop with its
// code, whether the loop already runs or has yet to start.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "QtTestHarness.h"
#include "QuitRequest.h"

namespace {

class QuitRequest : public WidgetTest {
 protected:
  // Ends a loop that the code under test failed to end, so that a fault
  // fails the test instead of hanging it.
  void SetUp() override {
    guard_.setSingleShot(true);
    QObject::connect(&guard_, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard_.start(20000);
  }

 private:
  QTimer guard_;
};

TEST_F(QuitRequest, AskedForWhileTheLoopRunsItEndsTheLoopWithTheFirstCode) {
  QTimer::singleShot(0, [] {
    PostQuit(7);
    PostQuit(0);
    // The handler still runs to its end.
    EXPECT_TRUE(QuitRequested());
  });
  EXPECT_EQ(RunEventLoop(), 7);
  EXPECT_FALSE(QuitRequested());
}

TEST_F(QuitRequest, AskedForBeforeTheLoopStartsItIsNotLost) {
  PostQuit(1);
  // Events handled before the program's loop starts (a splash painted,
  // a dialog's own loop) do not spend it.
  QCoreApplication::processEvents();
  int32_t code = 0;
  ASSERT_TRUE(QuitRequested(&code));
  EXPECT_EQ(code, 1);
  EXPECT_EQ(RunEventLoop(), 1);
  // Spent: the next loop runs until it is asked to end.
  QTimer::singleShot(0, [] { PostQuit(2); });
  EXPECT_EQ(RunEventLoop(), 2);
}

}  // namespace

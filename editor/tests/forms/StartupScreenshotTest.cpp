// What a user sees while the editor starts and of its file commands: the
// splash window, the main window as the start leaves it with a sample design
// from the command line (at the smallest, the usual and the largest screen
// size), the check window, the start text and the help page.
#include <QApplication>
#include <QTextBrowser>
#include <memory>
#include <string>

#include "../SampleFixture.h"
#include "CheckReport.h"
#include "HelpViewer.h"
#include "QuitRequest.h"
#include "Screenshot.h"
#include "SharedTables.h"
#include "TFormAkCheck.h"
#include "TFormSplash.h"
#include "TFormStartText.h"
#include "TMainForm.h"

namespace {

class StartupScreens : public DataModuleTest {
 protected:
  void SetUp() override {
    DataModuleTest::SetUp();
    QApplication::setQuitOnLastWindowClosed(false);
    SetPathField(gData->Teams[0].WpDir, SampleDir());
  }
  void TearDown() override {
    form.reset();
    DataModuleTest::TearDown();
  }

  // The main window as the program brings it up.
  void Start(int32_t resolution, const std::string& design) {
    form.reset();
    gData->Resolution = resolution;
    form = std::make_unique<TMainForm>();
    form->FormCreate();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->FormShow(design);
    ASSERT_FALSE(QuitRequested());
  }

  std::unique_ptr<TMainForm> form;
};

TEST_F(StartupScreens, Splash) {
  auto* splash = new TFormSplash;
  splash->ShowNow();
  EXPECT_FALSE(SaveScreenshot(*splash, "splash").empty());
  splash->Timer1Timer();
}

TEST_F(StartupScreens, MainWindowWithADesignFromTheCommandLine) {
  const struct {
    int32_t row;
    const char* name;
  } sizes[] = {{3, "start-main-window"}, {0, "start-main-window-85"}, {8, "start-main-window-125"}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.name);
    Start(size.row, SampleDesign("ok.dat"));
    EXPECT_EQ(form->width(), ResolutionValue(size.row, rcMainWidth) - 8);
    EXPECT_FALSE(SaveScreenshot(*form, size.name).empty());
  }
}

TEST_F(StartupScreens, CheckWindowOfAPassingAndAFailingDesign) {
  const struct {
    const char* design;
    const char* name;
  } cases[] = {{"ok.dat", "check-window-ok"}, {"badframe.dat", "check-window-failing"}};
  for (const auto& c : cases) {
    Start(3, SampleDesign(c.design));
    dialogs.On<TFormAkCheck>([&c](TFormAkCheck& check) {
      EXPECT_FALSE(SaveScreenshot(check, c.name).empty());
      return DialogBase::mrOk;
    });
    form->SpeedButtonAkTestClick();
  }
  EXPECT_EQ(dialogs.Runs().size(), 2u);
}

TEST_F(StartupScreens, StartTextAndHelpPage) {
  TFormStartText start(TFormStartText::DefaultPath());
  ASSERT_TRUE(start.Loaded());
  start.show();
  EXPECT_FALSE(SaveScreenshot(start, "start-text").empty());

  HelpViewer help;
  help.Topic(1000);
  ASSERT_NE(help.Window(), nullptr);
  EXPECT_FALSE(SaveScreenshot(*help.Window(), "help-page").empty());
  help.Topic(6020);
  EXPECT_FALSE(SaveScreenshot(*help.Window(), "help-part-dialogs").empty());
  help.Topic(5051);
  EXPECT_FALSE(SaveScreenshot(*help.Window(), "help-pilot-information").empty());
  help.HelpOnHelp();
  EXPECT_FALSE(SaveScreenshot(*help.Window(), "help-last-topic").empty());
  delete help.Window();
}

}  // namespace

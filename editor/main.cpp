// dorv, the AK design editor. Optional argument: a design file to open.
//
// Start: Qt with its Japanese texts (the font configuration read on a worker
// meanwhile), the Qt message boxes (anything from here on may show one), the
// three libraries, the splash window, the data module with its settings (and,
// on a first run, the sample database copied for the user), the main window
// sized and placed while the current team's files load on a worker; once it
// shows, it takes that database and starts a design. End: when the main
// window has closed (or a start the user gave up on asks to quit), the
// settings are written back and the window frees what it loaded.
#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <future>
#include <memory>
#include <string>

#include <fontconfig/fontconfig.h>

#include "Captions.h"
#include "DeferredIconStyle.h"
#include "FirstRun.h"
#include "Libraries.h"
#include "MessageBox.h"
#include "QtMessageBox.h"
#include "QtTranslation.h"
#include "QuitRequest.h"
#include "TFormSplash.h"
#include "TMainForm.h"
#include "TeamData.h"
#include "TgData.h"

namespace {

// For the tests and the start-up benchmark only: the program ends by itself
// once it is up and idle, saying "idle" on standard output at that moment.
bool QuitAfterStart() { return !qEnvironmentVariableIsEmpty("DORV_QUIT_AFTER_START"); }

void QuitWhenIdle() {
  QTimer::singleShot(0, [] {
    std::fputs("idle\n", stdout);
    std::fflush(stdout);
    PostQuit(0);
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  // The system's font configuration (its files and font caches, a few
  // milliseconds) is read on a worker while the toolkit starts, where the
  // first window to show text would read it on the window thread. The
  // toolkit takes the configuration read: it is read once, whoever is first.
  auto fonts = std::async(std::launch::async, [] { FcInit(); });
  QApplication app(argc, argv);
  QApplication::setStyle(new DeferredIconStyle);
  QApplication::setApplicationName(QStringLiteral("dorv"));
  InstallJapaneseTranslation();
  InstallQtMessageBoxPresenter();

  std::string error;
  if (!BindLibraries(error)) {
    DorvMessageBox(nullptr, error.c_str(), kCaptionError, MB_OK | MB_ICONERROR);
    return 1;
  }

  // The splash is the first window with text: it takes the configuration read.
  fonts.wait();
  // The splash deletes itself when its timer ends; one still showing at the
  // end goes with the program.
  QPointer<TFormSplash> splash;
  if (TFormSplash::Wanted()) {
    splash = new TFormSplash;
    splash->ShowNow();
  }

  // The sample is in place before the settings are loaded: every team
  // without folders of its own takes team 0's as they are loaded. A
  // settings file that can be none is left alone, and the sample with it.
  PrepareSettings();
  auto data = std::make_unique<TgData>();
  gData = data.get();
  gData->LoadSettings();
  // The team's files load on a worker while the window is made; the first
  // show takes them.
  auto load = std::make_unique<TeamDataLoad>(gData->TeamInfIdx);

  auto form = std::make_unique<TMainForm>();
  form->UseStartedLoad(load.get());
  form->FormCreate();
  form->show();
  // The first show's work runs from the loop, once the window is up (a
  // database that is missing asks the user over it).
  const std::string designFile = argc > 1 ? argv[1] : "";
  QMetaObject::invokeMethod(
      form.get(),
      [&form, designFile] {
        form->FormShow(designFile);
        if (QuitAfterStart()) QuitWhenIdle();
      },
      Qt::QueuedConnection);
  const int32_t code = RunEventLoop();

  // A load the first show never took is waited for before what it filled goes.
  load.reset();
  gData->SaveSettings();
  delete splash.data();
  form.reset();
  gData = nullptr;
  data.reset();
  return code;
}

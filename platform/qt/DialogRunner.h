// Runs every modal dialog of the editor and of the settings library, so that
// a test can script what the user does with each one: the program's runner
// shows the dialog in its own modal loop (exec()), a test's runner acts on it
// by its class and never blocks.
#pragma once

#include "PlatformQtApi.h"

class QDialog;

class PLATFORM_QT_API DialogRunner {
 public:
  virtual ~DialogRunner();

  // Shows the dialog modally and returns its modal result: the number the
  // dialog closed with (DialogBase::mrOk 1, mrCancel 2, mrAbort 3, ...); a
  // dialog closed by Escape or its close box, or Qt's own 0, gives mrCancel.
  virtual int Run(QDialog& dialog) = 0;

  // The runner in use: the installed one, else the modal loop.
  static DialogRunner& Current();
  // Installs a runner (not owned); null restores the modal loop.
  static void Install(DialogRunner* runner);
};

// DialogRunner::Current().Run(dialog).
PLATFORM_QT_API int RunDialog(QDialog& dialog);

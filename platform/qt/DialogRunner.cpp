#include "DialogRunner.h"

#include <QApplication>
#include <QDialog>

#include "DialogBase.h"

namespace {

class ModalLoopRunner : public DialogRunner {
 public:
  int Run(QDialog& dialog) override {
    // Without a widget application (a library used from a script or a test
    // without one) there is nobody to answer: the dialog is cancelled.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return DialogBase::mrCancel;
    const int result = dialog.exec();
    return result == QDialog::Rejected ? DialogBase::mrCancel : result;
  }
};

DialogRunner* g_installed = nullptr;

}  // namespace

DialogRunner::~DialogRunner() = default;

DialogRunner& DialogRunner::Current() {
  static ModalLoopRunner modalLoop;
  return g_installed ? *g_installed : modalLoop;
}

void DialogRunner::Install(DialogRunner* runner) { g_installed = runner; }

int RunDialog(QDialog& dialog) { return DialogRunner::Current().Run(dialog); }

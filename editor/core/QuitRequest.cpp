#include "QuitRequest.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

bool requested = false;
int32_t requestedCode = 0;
// Only the program's own loop is ended: QCoreApplication::exit outside it
// does nothing, and the loop would forget it when it starts.
bool loopRunning = false;

void ExitIfRunning() {
  if (requested && loopRunning) QCoreApplication::exit(requestedCode);
}

}  // namespace

void PostQuit(int32_t code) {
  if (requested) return;
  requested = true;
  requestedCode = code;
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, &ExitIfRunning, Qt::QueuedConnection);
  }
}

bool QuitRequested(int32_t* code) {
  if (requested && code != nullptr) *code = requestedCode;
  return requested;
}

int32_t RunEventLoop() {
  int32_t code = 0;
  if (!requested) {
    loopRunning = true;
    code = QCoreApplication::exec();
    loopRunning = false;
  }
  if (requested) code = requestedCode;
  requested = false;
  return code;
}

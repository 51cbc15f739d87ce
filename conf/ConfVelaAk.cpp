/*
 * Keeps one binding in a function-local static, so callers share the same table and a successful
 * load is not repeated; failure is reported at each attempt.
 */
#include "ConfVelaAk.h"

#include <string>

#include "Captions.h"
#include "MessageBox.h"

namespace {

BoundLibrary<ConfVelaAkImports>& Library() {
  static BoundLibrary<ConfVelaAkImports> library;
  return library;
}

}  // namespace

const ConfVelaAkImports* ConfVelaAk(QWidget* owner) {
  BoundLibrary<ConfVelaAkImports>& library = Library();
  if (library.IsLoaded()) return &library;
  std::string error;
  if (library.Load(error)) return &library;
  DorvMessageBox(owner, error.c_str(), kCaptionError, MB_OK | MB_ICONHAND);
  return nullptr;
}

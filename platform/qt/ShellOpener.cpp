/*
 * Opens a path as a local file URL, without using the owner; an installed opener takes precedence
 * and must stay alive until another one or null replaces it.
 */
#include "ShellOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class DesktopShellOpener : public ShellOpener {
 public:
  bool Open(QWidget*, const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
};

ShellOpener* g_installed = nullptr;

}  // namespace

ShellOpener::~ShellOpener() = default;

ShellOpener& ShellOpener::Current() {
  static DesktopShellOpener desktop;
  return g_installed ? *g_installed : desktop;
}

void ShellOpener::Install(ShellOpener* opener) { g_installed = opener; }

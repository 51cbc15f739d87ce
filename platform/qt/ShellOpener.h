// Opens a document with the program the desktop registers for it (a page of
// the installation in the web browser), reached through an interface so that
// a test can record what would be opened; QDesktopServices is the standard
// implementation.
#pragma once

#include <QString>

#include "PlatformQtApi.h"

class QWidget;

class PLATFORM_QT_API ShellOpener {
 public:
  virtual ~ShellOpener();

  // Opens the local file at path. False when nothing could open it; the
  // desktop reports its own failures, so callers need not.
  virtual bool Open(QWidget* owner, const QString& path) = 0;

  // The opener in use: the installed one, else the desktop's.
  static ShellOpener& Current();
  // Installs an opener (not owned); null restores the desktop's.
  static void Install(ShellOpener* opener);
};

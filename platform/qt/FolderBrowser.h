// The folder chooser behind BrowseForFolder, reached through an interface so
// that a test can script the answers; Qt's own folder dialog, run through the
// dialog runner, is the standard implementation.
#pragma once

#include <QString>

#include "PlatformQtApi.h"

class QWidget;

class PLATFORM_QT_API FolderBrowser {
 public:
  virtual ~FolderBrowser();

  // Asks for an existing folder. start: the folder shown first (empty: none
  // preselected). True with the chosen folder in chosen; false when the user
  // cancelled.
  virtual bool Browse(QWidget* owner, const QString& title, const QString& start, QString& chosen) = 0;

  // The chooser in use: the installed one, else the Qt dialog.
  static FolderBrowser& Current();
  // Installs a chooser (not owned); null restores the Qt dialog.
  static void Install(FolderBrowser* browser);
};

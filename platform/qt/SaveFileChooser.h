// The save-file dialog, reached through an interface so that a test can
// script the answers; Qt's own (non-native) file dialog in save mode is the
// standard implementation, run through the dialog runner.
#pragma once

#include <QString>

#include "PlatformQtApi.h"

class QWidget;

struct SaveFileRequest {
  QString title;
  // The file shown first: a path, or a folder to start in.
  QString start;
  // Filters as Qt writes them: "ＡＫデータファイル (*.dat);;すべてのファイル (*)".
  QString filters;
  // The filter selected first (one of filters); empty: the first.
  QString selectedFilter;
  // Appended to a name typed without a suffix ("dat"); empty: none.
  QString defaultSuffix;
  // Whether choosing an existing file asks (Yes/No, through the message
  // presenter) before it is overwritten; No brings the dialog back.
  bool overwritePrompt = true;
};

class PLATFORM_QT_API SaveFileChooser {
 public:
  virtual ~SaveFileChooser();

  // True with the chosen path (and, when asked for, the filter in use) when
  // the user chose a file; false when they cancelled.
  virtual bool Choose(QWidget* owner, const SaveFileRequest& request, QString& path,
                      QString* chosenFilter = nullptr) = 0;

  // The chooser in use: the installed one, else Qt's file dialog.
  static SaveFileChooser& Current();
  // Installs a chooser (not owned); null restores Qt's file dialog.
  static void Install(SaveFileChooser* chooser);
};

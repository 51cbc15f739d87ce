/*
 * Hands out the installed chooser or a built-in one, which asks through RunDialog and so also
 * obeys an installed dialog runner.
 */
#include "FolderBrowser.h"

#include <QFileDialog>

#include "DialogBase.h"
#include "DialogRunner.h"

namespace {

// Qt's own folder dialog (the same on every desktop), run through the dialog
// runner like every modal dialog.
class QtFolderBrowser : public FolderBrowser {
 public:
  bool Browse(QWidget* owner, const QString& title, const QString& start, QString& chosen) override {
    QFileDialog dialog(owner, title, start);
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // Accepting closes a QFileDialog with 1, which equals mrOk; on both false returns `chosen`
    // keeps its old value.
    if (RunDialog(dialog) != DialogBase::mrOk) return false;
    const QStringList folders = dialog.selectedFiles();
    if (folders.isEmpty() || folders.front().isEmpty()) return false;
    chosen = folders.front();
    return true;
  }
};

// Read at each Current() call, so an installed chooser must stay alive until another or null is
// installed.
FolderBrowser* g_installed = nullptr;

}  // namespace

FolderBrowser::~FolderBrowser() = default;

FolderBrowser& FolderBrowser::Current() {
  static QtFolderBrowser qtBrowser;
  return g_installed ? *g_installed : qtBrowser;
}

void FolderBrowser::Install(FolderBrowser* browser) { g_installed = browser; }

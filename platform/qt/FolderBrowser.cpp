#include "FolderBrowser.h"

#include <QFileDialog>

namespace {

class QtFolderBrowser : public FolderBrowser {
 public:
  bool Browse(QWidget* owner, const QString& title, const QString& start, QString& chosen) override {
    QString dir = QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
    if (dir.isEmpty()) return false;
    chosen = dir;
    return true;
  }
};

FolderBrowser* g_installed = nullptr;

}  // namespace

FolderBrowser::~FolderBrowser() = default;

FolderBrowser& FolderBrowser::Current() {
  static QtFolderBrowser qtBrowser;
  return g_installed ? *g_installed : qtBrowser;
}

void FolderBrowser::Install(FolderBrowser* browser) { g_installed = browser; }

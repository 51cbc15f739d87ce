/*
 * Asks for a file to save to, repeating Qt's dialog until the user cancels or picks a name that
 * may be used. Callers reach it through Current(), which prefers the installed chooser over a
 * built-in one made on first use. The installed pointer is only borrowed, so its object must
 * outlive its use or be replaced with null first.
 */
#include "SaveFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <string>

#include "DialogBase.h"
#include "DialogRunner.h"
#include "MessageBox.h"
#include "QtText.h"

namespace {

class QtSaveFileChooser : public SaveFileChooser {
 public:
  bool Choose(QWidget* owner, const SaveFileRequest& request, QString& path, QString* chosenFilter) override {
    QFileDialog dialog(owner, request.title, request.start, request.filters);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    // The same dialog on every desktop, with the Japanese texts of Qt's own
    // translation.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The overwrite question is ours, so that it goes through the message
    // presenter like every other box.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
    for (;;) {
      if (RunDialog(dialog) != DialogBase::mrOk) return false;
      const QStringList files = dialog.selectedFiles();
      if (files.isEmpty() || files.front().isEmpty()) return false;
      const QString chosen = files.front();
      // Tested left to right, so the question appears only when it is wanted and the file exists.
      // The outputs are set only here, so a cancel leaves path and chosenFilter as they were.
      if (!request.overwritePrompt || !QFileInfo::exists(chosen) || AllowsOverwrite(owner, request, chosen)) {
        path = chosen;
        if (chosenFilter != nullptr) *chosenFilter = dialog.selectedNameFilter();
        return true;
      }
      dialog.selectFile(chosen);  // No: the dialog comes back on the same file
    }
  }

 private:
  static bool AllowsOverwrite(QWidget* owner, const SaveFileRequest& request, const QString& path) {
    const std::string text =
        cp932::PathForMessage(QFileInfo(path).fileName()) + " は既に存在します。\r\n上書きしますか？";
    const std::string caption = cp932::ForMessage(request.title);
    // No is the default button, so a hasty Enter overwrites nothing, and any answer but IDYES
    // counts as a refusal.
    return DorvMessageBox(owner, text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
  }
};

SaveFileChooser* g_installed = nullptr;

}  // namespace

SaveFileChooser::~SaveFileChooser() = default;

SaveFileChooser& SaveFileChooser::Current() {
  static QtSaveFileChooser qtChooser;
  return g_installed ? *g_installed : qtChooser;
}

void SaveFileChooser::Install(SaveFileChooser* chooser) { g_installed = chooser; }

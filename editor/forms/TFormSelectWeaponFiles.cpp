// The weapon shop's list files: the name and detail lists of the current
// list as text files, and the weapon selection files: saved from the current
// list, chosen in the selection-file window to open, OR or AND with the
// current list, loaded by the five quick-load buttons, and their title and
// comment edited. Reading, writing and the lists they make are the core's
// (SelectionFiles.h); here are the dialogs and the redraws.

#include <QAction>
#include <QFile>
#include <QString>
#include <QToolButton>
#include <string>

#include "Cp932.h"
#include "ControlText.h"
#include "DialogBase.h"
#include "DialogRunner.h"
#include "Libraries.h"
#include "QtText.h"
#include "SaveFileChooser.h"
#include "SelectionFiles.h"
#include "TFormSelectWeapon.h"
#include "TFormWpList.h"
#include "TgData.h"

namespace {

const char16_t kTextFilters[] = u"テキスト文書 (*.txt);;すべてのファイル (*)";
const char16_t kSelectionFilters[] = u"武装選択ファイル (*.wpn);;すべてのファイル (*)";

QString Path(const std::string& bytes) { return QFile::decodeName(bytes.c_str()); }
std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The save dialog of the three save commands: it starts in the current
// team's data folder with the file name given. False when cancelled.
bool ChooseSaveFile(QWidget* owner, const char16_t* title, const std::string& fileName, const char16_t* filters,
                    const char* suffix, std::string& path) {
  SaveFileRequest request;
  request.title = UiText(title);
  const int32_t team = KnownTeam(gData->TeamInfIdx);
  const bool noFolder = gData->Teams[team].WpDir[0] == '\0';
  request.start = Path(noFolder ? fileName : SelectionFileDir() + fileName);
  request.filters = UiText(filters);
  request.defaultSuffix = UiText(suffix);
  request.overwritePrompt = true;
  QString chosen;
  if (!SaveFileChooser::Current().Choose(owner, request, chosen)) return false;
  path = PathBytes(chosen);
  return !path.empty();
}

// One of vela_wp's list writers with the current list.
void SaveList(QWidget* owner, const char16_t* title, const char* fileName,
              int32_t (*write)(const char*, TWpSelectBuffer*)) {
  std::string path;
  if (!ChooseSaveFile(owner, title, fileName, kTextFilters, "txt", path)) return;
  WriteListFile(owner, path, write);
}

}  // namespace

void TFormSelectWeapon::ConnectFileCommands() {
  connect(MnSaveWpList, &QAction::triggered, this, &TFormSelectWeapon::MnSaveWpListClick);
  connect(MnSaveWpDetail, &QAction::triggered, this, &TFormSelectWeapon::MnSaveWpDetailClick);
  for (QAction* save : {MnSaveSelFile, SpeedButtonSaveAs->defaultAction()}) {
    connect(save, &QAction::triggered, this, &TFormSelectWeapon::MnSaveSelFileClick);
  }
  for (QAction* open : {MnOpenSelFile, SpeedButtonLoad->defaultAction()}) {
    connect(open, &QAction::triggered, this, &TFormSelectWeapon::MnOpenSelFileClick);
  }
  connect(MnSelFile1, &QAction::triggered, this, &TFormSelectWeapon::MnSelFile1Click);
  connect(MnSelFile2, &QAction::triggered, this, &TFormSelectWeapon::MnSelFile2Click);
  for (QAction* comment : {MnSetComment, SpeedButtonComment->defaultAction()}) {
    connect(comment, &QAction::triggered, this, &TFormSelectWeapon::MnSetCommentClick);
  }
  for (int32_t t = 0; t < kQuickLoadPlaces; ++t) {
    connect(FileButtons[static_cast<size_t>(t)]->defaultAction(), &QAction::triggered, this,
            [this, t] { SpeedButtonFileClick(t); });
  }
}

void TFormSelectWeapon::MnSaveWpListClick() {
  SaveList(this, u"武装名リストの保存", "wplist.txt", VelaWp().SaveWeaponList);
}

void TFormSelectWeapon::MnSaveWpDetailClick() {
  SaveList(this, u"武装詳細リストの保存", "wpdetail.txt", VelaWp().SaveWeaponDetail);
}

void TFormSelectWeapon::MnSaveSelFileClick() {
  std::string path;
  if (!ChooseSaveFile(this, u"武装選択ファイルの保存", cp932::FieldText(gData->WpSelFileName), kSelectionFilters,
                      "wpn", path)) {
    return;
  }
  SaveListAsSelectionFile(this, path);
}

void TFormSelectWeapon::MnOpenSelFileClick() { LoadChosenFile(suOpen); }

void TFormSelectWeapon::MnSelFile1Click() { LoadChosenFile(suOr); }

void TFormSelectWeapon::MnSelFile2Click() { LoadChosenFile(suAnd); }

void TFormSelectWeapon::LoadChosenFile(int32_t use) {
  std::string name;
  {
    TFormWpList files(this);
    files.ListSelectFiles(kSelectionFileMask);
    const int result = RunDialog(files);
    // Registrations may have changed in the window.
    UpdateFileButtons();
    if (result != DialogBase::mrOk) return;
    name = files.ChosenFileName();
  }
  if (name.empty()) return;
  if (LoadSelectionIntoList(this, SelectionFileDir() + name, static_cast<TSelectionUse>(use))) UpdateListView();
}

void TFormSelectWeapon::SpeedButtonFileClick(int32_t tag) {
  if (tag < 0 || tag >= kQuickLoadPlaces) return;
  const std::string name = cp932::FieldText(gData->WpFileNames[tag]);
  if (!name.empty() && LoadSelectionIntoList(this, SelectionFileDir() + name, suOpen)) {
    UpdateListView();
    return;
  }
  // A file gone since the buttons were set loses its registration now.
  UpdateFileButtons();
}

void TFormSelectWeapon::MnSetCommentClick() {
  TFormWpList files(this);
  files.SetCommentMode();
  const int result = RunDialog(files);
  UpdateFileButtons();
  if (result == DialogBase::mrOk) files.StoreTitleAndComment(gData->WpSelFile);
}

void TFormSelectWeapon::UpdateFileButtons() {
  for (int32_t t = 0; t < kQuickLoadPlaces; ++t) {
    QAction* button = FileButtons[static_cast<size_t>(t)]->defaultAction();
    const bool present = KeepRegisteredFile(t);
    if (present) button->setToolTip(FieldText(gData->WpFileTitles[t]));
    button->setEnabled(present);
  }
}

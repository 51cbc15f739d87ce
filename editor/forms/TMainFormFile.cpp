// The main window's commands on the design as a file (new, open, re-open,
// save, save as, the close question), the design check, the help commands
// with the context-help mode, and the version window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <cstring>

#include "Captions.h"
#include "CheckReport.h"
#include "DesignFile.h"
#include "DialogRunner.h"
#include "HelpService.h"
#include "Libcom.h"
#include "Libraries.h"
#include "MessageBox.h"
#include "SaveFileChooser.h"
#include "TAboutBox.h"
#include "TFormAkCheck.h"
#include "TMainForm.h"
#include "TPageControl.h"

namespace {

constexpr char kUnsavedChanges[] =
    "データが変更されています。上書きでデータを保存して、終了しますか？\r\n"
    "（「いいえ」の場合、編集した機体データは残りません）";
constexpr char kMandatoryMissing[] =
    "記入されていない必須項目があります。このままデータを保存して、終了しますか？\r\n"
    "ＡＫ設計画面タブの赤い四角が未記入の必須項目を表します。";
constexpr char kMoneyOver[] = "機体価値が所持金をオーバーしています。パーツを売却して下さい";
constexpr char kNotDatExtension[] = "拡張子が標準の「dat」ではありません。「dat」に変更しますか？";

// The re-open popup opens this far below the button's top.
constexpr int kReopenPopupDrop = 27;

int32_t Ask(QWidget* owner, const char* text, uint32_t buttons) {
  return DorvMessageBox(owner, text, kCaptionQuestion, buttons | MB_ICONQUESTION);
}

void Warn(QWidget* owner, const char* text) {
  DorvMessageBox(owner, text, kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
}

std::string Field(const char* field) { return std::string(field, strnlen(field, kPathSize)); }

// The current file's names, to be put back when a file the user chose could
// not be opened.
class SavedFileNames {
 public:
  SavedFileNames() {
    std::memcpy(dir_, gData->AkDir, kPathSize);
    std::memcpy(name_, gData->AkFileName, kPathSize);
  }
  void Restore() const {
    std::memcpy(gData->AkDir, dir_, kPathSize);
    std::memcpy(gData->AkFileName, name_, kPathSize);
  }

 private:
  char dir_[kPathSize];
  char name_[kPathSize];
};

// Steps shared by save and save as: every page stored into the design, the
// question about missing mandatory items, the refusal while the money is
// overspent. False when the save must not go on; a text the design cannot
// hold stops it at once, with the player taken to the field.
bool ReadyToSave(TMainForm& form) {
  if (!form.StoreShownPages()) return false;
  bool ok = true;
  if (VelaAk().CheckMustItem(&gData->Ak) > 0 && Ask(&form, kMandatoryMissing, MB_OKCANCEL) == IDCANCEL) ok = false;
  if (gData->Ak.MoneyLeft < 0) {
    Warn(&form, kMoneyOver);
    ok = false;
  }
  return ok;
}

// A menu item's text shows "&" as a mnemonic mark unless it is doubled.
QString MenuText(QString text) { return text.replace(QStringLiteral("&"), QStringLiteral("&&")); }

// While context help is on, every mouse press in the program goes to the
// main window's mouse-down handler as a press on the control under it, and
// the release that follows goes nowhere: the control is never clicked. The
// context-help button alone keeps its own press, so that a second click on
// it ends the mode.
class ContextHelpWatcher : public QObject {
 public:
  explicit ContextHelpWatcher(TMainForm* form) : QObject(form), form_(form) { qApp->installEventFilter(this); }
  ~ContextHelpWatcher() override { qApp->removeEventFilter(this); }

  // The mode is over; the watcher goes once the release of a press it took
  // has passed.
  void End() {
    ended_ = true;
    if (!swallowRelease_) deleteLater();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease && swallowRelease_) {
      swallowRelease_ = false;
      if (ended_) deleteLater();
      return true;
    }
    if (ended_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == form_->SpeedButtonHelp2) return false;
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    QWidget* target = widget->window() == form_ ? form_->childAt(form_->mapFromGlobal(global)) : nullptr;
    swallowRelease_ = true;
    form_->FormMouseDown(target);
    return true;
  }

 private:
  TMainForm* form_;
  bool ended_ = false;
  bool swallowRelease_ = false;
};

}  // namespace

// --- New, open, re-open ----------------------------------------------------------

// New's question before the design is replaced: true when it may be.
bool TMainForm::AskToSaveChanges(bool withCancel) {
  if (Modified == 0) return true;
  const int32_t answer = Ask(this, kUnsavedChanges, withCancel ? MB_YESNOCANCEL : MB_YESNO);
  if (answer == IDCANCEL) return false;
  if (answer == IDYES) {
    SpeedButtonFileSaveClick();
    return Modified == 0;
  }
  return true;
}

void TMainForm::SpeedButtonFileNewClick() {
  if (!AskToSaveChanges(true)) return;
  gData->NewDesign();
  if (WeaponPage->InWeaponMode()) EnterWeaponMode();
  DesignHasFile = false;
  const int32_t team = KnownTeam(gData->TeamInfIdx);
  std::memcpy(gData->AkDir, gData->Teams[team].AkDir, kPathSize);
  DesignChanged(dcUnmodified | dcPages | dcStatus);
  SetCaption(NewDesignCaption());
}

int32_t TMainForm::OpenFile(const std::string& path) {
  if (ReadDesignFile(path) != 0) return -1;
  CheckReadDesign();
  DesignHasFile = true;
  SetCaption(DesignCaption());
  DesignChanged(dcUnmodified | dcPages | dcStatus);
  return 0;
}

int32_t TMainForm::OpenDesignAt(const std::string& path) {
  const SavedFileNames before;
  if (!SetCurrentDesignPath(path)) {
    WarnCannotRead(path);
    return -1;
  }
  if (OpenFile(CurrentDesignPath()) == 0) return 0;
  before.Restore();
  return -1;
}

void TMainForm::MenuOpenClick() {
  if (!AskToSaveChanges(true)) return;
  const SavedFileNames before;
  if (DorvConf().SelectAkFile(this, &gData) != 1) {
    before.Restore();
    return;
  }
  // The chooser names the folder as it was browsed or typed.
  if (!SetCurrentDesignPath(CurrentDesignPath())) {
    WarnCannotRead(CurrentDesignPath());
    before.Restore();
    return;
  }
  const std::string path = CurrentDesignPath();
  if (OpenFile(path) != 0) {
    before.Restore();
    return;
  }
  gData->AddRecentFile(path.c_str());
  BuildReopenMenu();
}

void TMainForm::BuildReopenMenu() {
  MenuReOpen->clear();
  for (const ReopenEntry& entry : ReopenEntries()) {
    if (entry.separator) {
      MenuReOpen->addSeparator();
      continue;
    }
    QAction* item = MenuReOpen->addAction(MenuText(entry.caption));
    item->setData(entry.tag);
    connect(item, &QAction::triggered, this, [this, tag = entry.tag] { ReopenItemClick(tag); });
  }
}

void TMainForm::SpeedButtonReOpenClick() {
  PopupMenuReopen->clear();
  for (QAction* item : MenuReOpen->actions()) {
    if (item->isSeparator()) {
      PopupMenuReopen->addSeparator();
      continue;
    }
    QAction* copy = PopupMenuReopen->addAction(item->text());
    const int32_t tag = item->data().toInt();
    copy->setData(tag);
    connect(copy, &QAction::triggered, this, [this, tag] { ReopenItemClick(tag); });
  }
  PopupMenuReopen->popup(SpeedButtonReOpen->mapToGlobal(QPoint(0, kReopenPopupDrop)));
}

void TMainForm::ReopenItemClick(int32_t tag) {
  const std::string path = ReopenPath(tag);
  if (path.empty() || !AskToSaveChanges(true)) return;
  const int32_t team = ReopenTeam(tag);
  if (SelectTeamRecord(team)) {
    if (!ReloadDatabases(team)) return;
    DesignChanged(dcPages);
  }
  OpenDesignAt(path);
}

// --- Save ------------------------------------------------------------------------

void TMainForm::SaveTo(std::string path) {
  if (!HasDatExtension(path) && Ask(this, kNotDatExtension, MB_YESNO) == IDYES) path = WithDatExtension(path);
  if (!SetCurrentDesignPath(path)) {
    WarnCannotWrite(path);
    return;
  }
  CheckDesignPrice();
  uint32_t changed = dcStatus;
  if (VelaAk().SaveAkData(&gData->Ak, path.c_str()) == 0) {
    // The library may have changed texts of the record it wrote.
    changed |= dcPages | dcUnmodified;
    DesignHasFile = true;
  }
  DesignChanged(changed);
  SetCaption(DesignCaption());
}

void TMainForm::SpeedButtonFileSaveClick() {
  // A design that has no file yet is given one first.
  if (!DesignHasFile || gData->AkDir[0] == '\0') {
    SaveDesignAs();
    return;
  }
  const std::string path = CurrentDesignPath();
  if (ReadyToSave(*this)) SaveTo(path);
}

void TMainForm::SpeedButtonFileNameClick() { SaveDesignAs(); }

void TMainForm::SaveDesignAs() {
  const int32_t team = KnownTeam(gData->TeamInfIdx);
  const std::string folder = Field(gData->Teams[team].AkDir);
  SaveFileRequest request;
  request.title = QStringLiteral("ファイルの保存");
  request.filters = QStringLiteral("ＡＫデータファイル (*.dat);;返却データファイル (*.da?);;すべてのファイル (*)");
  request.start = (folder.empty() ? QDir::homePath() : QFile::decodeName(folder.c_str())) + QStringLiteral("/") +
                  QFile::decodeName(Field(gData->AkFileName).c_str());
  request.overwritePrompt = true;
  if (!ReadyToSave(*this)) return;
  QString chosen;
  if (!SaveFileChooser::Current().Choose(this, request, chosen)) return;
  SaveTo(QFile::encodeName(chosen).toStdString());
}

// --- Closing -----------------------------------------------------------------------

void TMainForm::MenuExitClick() { close(); }

void TMainForm::FormCloseQuery(bool& canClose) { canClose = AskToSaveChanges(true); }

void TMainForm::FormClose() { SaveWindowPos("DlgMain", y(), x(), -1); }

// --- Check, help, version -----------------------------------------------------------

void TMainForm::SpeedButtonAkTestClick() {
  // The check speaks of the design as the pages show it; a text the design
  // cannot hold stops it as it stops a save.
  if (!StoreShownPages()) return;
  const std::string report = RunDesignCheck();
  TFormAkCheck form(this);
  form.SetReport(report.c_str());
  RunDialog(form);
}

void TMainForm::MenuContentsClick() { HelpService::Current().Contents(); }

void TMainForm::SearchforHelpOn1Click() { HelpService::Current().Search(); }

void TMainForm::HowtoUseHelp1Click() { HelpService::Current().HelpOnHelp(); }

void TMainForm::SpeedButtonHelp2Click() {
  if (contextHelp_ != nullptr) {
    LeaveContextHelp();
    return;
  }
  contextHelp_ = new ContextHelpWatcher(this);
  QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void TMainForm::LeaveContextHelp() {
  if (contextHelp_ == nullptr) return;
  static_cast<ContextHelpWatcher*>(contextHelp_)->End();
  contextHelp_ = nullptr;
  QApplication::restoreOverrideCursor();
}

void TMainForm::FormMouseDown(QWidget* target) {
  if (contextHelp_ == nullptr) return;
  LeaveContextHelp();
  // Qt's controls are made of smaller widgets than the Windows ones were (a
  // status panel, a tool button, the edit inside a combo box): the nearest
  // control with a topic answers for them.
  int32_t context = 0;
  for (QWidget* control = target; control != nullptr && control != this && context == 0;
       control = control->parentWidget()) {
    context = HelpContext(control);
  }
  if (context != 0) {
    HelpService::Current().Topic(context);
  } else {
    HelpService::Current().Contents();
  }
}

void TMainForm::MenuAboutClick() {
  TAboutBox about(this);
  RunDialog(about);
}

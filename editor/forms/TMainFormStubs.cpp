// Handlers of the main window whose work is still to come. Each is
// connected, so the window runs and every command reaches its handler; the
// file that does the work replaces the handler here.
#include <QApplication>

#include "Captions.h"
#include "HelpService.h"
#include "MessageBox.h"
#include "TMainForm.h"
#include "TeamData.h"

// Start-up pieces the team switch needs (data loading without the user's
// fallbacks, the quit after a failed reload).
int32_t TMainForm::LoadDatabases(int32_t team) {
  if (LoadWeaponTable(TeamDataDir(team)) != 0) return 1;
  LoadTeamCatalogues(team);
  return 0;
}
void TMainForm::LoadTriggers(int32_t team) {
  LoadTeamTriggers(team);
  FillTalkLists();
}
void TMainForm::QuitAfterFailedLoad() {
  if (Modified != 0 &&
      DorvMessageBox(this,
                     "データが変更されています。上書きでデータを保存して、終了しますか？\r\n"
                     "（「いいえ」の場合、編集した機体データは残りません）",
                     kCaptionQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    SpeedButtonFileSaveClick();
  }
  QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}

// File, help and window commands (start-up and the design file commands).
void TMainForm::SpeedButtonFileNewClick() {}    // new design
void TMainForm::MenuOpenClick() {}              // open
void TMainForm::SpeedButtonReOpenClick() {}     // re-open popup
void TMainForm::SpeedButtonFileSaveClick() {}   // save
void TMainForm::SpeedButtonFileNameClick() {}   // save as
void TMainForm::MenuExitClick() { close(); }    // exit: the close query decides
void TMainForm::SpeedButtonAkTestClick() {}     // design check window
void TMainForm::MenuContentsClick() { HelpService::Current().Contents(); }       // help contents
void TMainForm::SearchforHelpOn1Click() { HelpService::Current().Search(); }     // help search
void TMainForm::HowtoUseHelp1Click() { HelpService::Current().HelpOnHelp(); }    // help on help
void TMainForm::SpeedButtonHelp2Click() {}      // context-help mode
void TMainForm::MenuAboutClick() {}             // about box
void TMainForm::BuildReopenMenu() {}            // re-open menu from the file lists
void TMainForm::FormCloseQuery(bool& canClose) { canClose = true; }  // asks to save a modified design
void TMainForm::FormClose() {}                  // keeps the window's place

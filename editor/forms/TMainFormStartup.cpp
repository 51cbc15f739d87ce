// How the main window comes up and goes down: its size and place, the first
// show that loads the current team's database and starts a new design, the
// loading of a team's database with the questions asked while it cannot be
// found, and what the window frees when it goes.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "Captions.h"
#include "DesignFile.h"
#include "DialogRunner.h"
#include "DialogScaling.h"
#include "FileUtil.h"
#include "FormSupport.h"
#include "Libcom.h"
#include "MessageBox.h"
#include "QuitRequest.h"
#include "SharedTables.h"
#include "TFormStartText.h"
#include "TMainForm.h"
#include "TPageControl.h"
#include "TeamData.h"

namespace {

// The resolution table's main-window sizes are those of the whole Windows
// window; its border, caption and menu bar took this much of them, so the
// client area keeps the rest (687 × 473 at 100%).
constexpr int kWindowsFrameWidth = 8;
constexpr int kWindowsFrameHeight = 52;

constexpr char kBrowseTitle[] = "武装データの場所を設定して下さい";
constexpr char kNoWeaponData[] = "武装データのディレクトリを設定してください。";

// The start text, shown until the user closes it; a missing or unreadable
// one is skipped.
void ShowStartText(QWidget* owner) {
  const std::string path = TFormStartText::DefaultPath();
  if (!FileExists(path.c_str())) return;
  TFormStartText viewer(path, owner);
  if (viewer.Loaded()) RunDialog(viewer);
}

}  // namespace

void TMainForm::FormCreate() {
  const int32_t row = gData->Resolution;
  scale_ = ResolutionValue(row, rcScale);
  ScaleWidget(this, scale_);
  QWidget* client = centralWidget();
  client->setFixedSize(ResolutionValue(row, rcMainWidth) - kWindowsFrameWidth,
                       ResolutionValue(row, rcMainHeight) - kWindowsFrameHeight);
  setFixedSize(client->width(), client->height() + MainMenu1->sizeHint().height());
  RestoreWindowPos("DlgMain", this);
  LeaveContextHelp();
}

void TMainForm::FormShow(const std::string& designFile) {
  gData->TeamInfIdx = KnownTeam(gData->TeamInfIdx);
  InitialiseControls();
  if (LoadDatabases(gData->TeamInfIdx) != 0) {
    // Nothing can be edited without the data: the rest of the start is
    // skipped and the program ends once the loop runs.
    PostQuit(1);
    return;
  }
  LoadTriggers(gData->TeamInfIdx);
  gData->NewDesign();
  DesignHasFile = false;
  ShowCurrentDesign();
  EnableCommandPanel();
  SetCaption(NewDesignCaption());
  PageControlAK->setFocus();
  BuildReopenMenu();
  if (!designFile.empty()) OpenDesignAt(designFile);
}

int32_t TMainForm::LoadDatabases(int32_t team) {
  team = KnownTeam(team);
  // Whatever the library loads from here on is this window's to free.
  ownsDatabase_ = true;
  // A load started for the window is always waited for; it stands for this
  // load only when it loaded this team.
  TWeaponLoad result = wlMissing;
  bool taken = false;
  if (TeamDataLoad* started = std::exchange(startedLoad_, nullptr)) {
    result = started->Finish();
    taken = started->Team() == team;
    if (!taken) UnloadDatabases();
  }
  // A refused or broken-off load leaves no data, as a missing one does: the
  // same questions follow.
  if (!taken) result = LoadTeamDatabase(team);
  if (result != wlLoaded && team == 0) {
    // The built-in team without data: a first run. The start text says
    // what is wanted; an installation may say where it lies.
    ShowStartText(this);
    if (ApplyInstallationFolders()) result = LoadTeamDatabase(0, wfWeponOnly);
  }
  while (result != wlLoaded) {
    BrowseForFolder(this, kBrowseTitle, gData->Teams[team].WpDir);
    result = LoadTeamDatabase(team);
    if (result == wlLoaded) break;
    if (DorvMessageBox(this, kNoWeaponData, kCaptionError, MB_RETRYCANCEL | MB_ICONEXCLAMATION) != IDRETRY) {
      UnloadWeaponData();
      return 1;
    }
  }
  // The trigger lists came with the team's files; the settings' part is read here.
  gData->ReadWpFileList(team);
  return 0;
}

// The team's lists came with its database (LoadDatabases).
void TMainForm::LoadTriggers(int32_t /*team*/) { FillTalkLists(); }

void TMainForm::UnloadDatabases() { UnloadTeamDatabase(); }

bool TMainForm::ReloadDatabases(int32_t team) {
  {
    const forms::WaitCursor wait;
    UnloadDatabases();
    if (LoadDatabases(team) == 0) {
      LoadTriggers(team);
      return true;
    }
  }
  QuitAfterFailedLoad();
  return false;
}

void TMainForm::QuitAfterFailedLoad() {
  AskToSaveChanges(false);
  PostQuit(1);
}

void TMainForm::FormDestroy() {
  LeaveContextHelp();
  if (ownsDatabase_) UnloadDatabases();
  ownsDatabase_ = false;
  PopupMenuReopen->clear();
  MenuReOpen->clear();
}

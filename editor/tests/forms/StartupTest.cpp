// The main window's start: the first show on a fresh account, the loading of
// a team's database with what it asks while the data cannot be found, a start
// the user gives up, and a reload given up on during a re-open.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "../SampleFixture.h"
#include "Captions.h"
#include "FileBounds.h"
#include "FirstRun.h"
#include "Libraries.h"
#include "QtText.h"
#include "QuitRequest.h"
#include "RegistryKeys.h"
#include "TFormStartText.h"
#include "TMainForm.h"
#include "TRegIniFile.h"
#include "TStatusRow.h"
#include "TeamData.h"
#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

int32_t LoadedWeaponCount() {
  int32_t count = 0;
  TWpNameTable* names = nullptr;
  VelaWp().GetWpDataInfo(&count, &names);
  return count;
}

std::string FullSampleDir() {
  const char* dir = getenv("DORV_SAMPLE_FULL_DIR");
  return dir != nullptr ? dir : "";
}

void CopyFolder(const std::string& from, const std::string& to) {
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

bool StartTextShown(const ScriptedDialogRunner& dialogs) {
  for (const auto& run : dialogs.Runs()) {
    if (run.className == "TFormStartText") return true;
  }
  return false;
}

// The sample's weapon data with record `bad` (0-based) given a mount kanji
// that is none of the four, as the loader refuses it.
void WriteRefusedWeaponData(const std::string& path, size_t bad) {
  testfiles::WriteBytes(path, SampleWeaponData(std::string::npos, bad));
}

// An export of a bound library that throws for the files of one folder (the
// first argument names the file) and is the library's own for any other:
// memory that runs out, or any other failure.
struct TBreak {
  std::string folder;
  bool outOfMemory = true;
};
TBreak gBreak;

template <typename R, typename... A>
struct BreakingExport {
  static inline R (*real)(const char*, A...) = nullptr;
  static R Call(const char* path, A... rest) {
    if (!gBreak.folder.empty() && std::string(path).rfind(gBreak.folder, 0) == 0) {
      if (gBreak.outOfMemory) throw std::bad_alloc();
      throw std::runtime_error("the load broke off");
    }
    return real(path, rest...);
  }
};

// The export in `slot` breaks while this lives.
template <typename R, typename... A>
class BrokenExport {
 public:
  explicit BrokenExport(R (*&slot)(const char*, A...)) : slot_(slot), saved_(slot) {
    BreakingExport<R, A...>::real = slot;
    slot = &BreakingExport<R, A...>::Call;
  }
  ~BrokenExport() { slot_ = saved_; }
  BrokenExport(const BrokenExport&) = delete;
  BrokenExport& operator=(const BrokenExport&) = delete;

 private:
  R (*&slot_)(const char*, A...);
  R (*saved_)(const char*, A...);
};

template <typename R, typename... A>
std::shared_ptr<void> Break(R (*&slot)(const char*, A...)) {
  return std::make_shared<BrokenExport<R, A...>>(slot);
}

// The program as main() brings it up, one step at a time: the built
// libraries, a data module with settings from the test's own store, an empty
// data folder of the user's, the main window created but not yet shown.
class Startup : public DataModuleTest {
 protected:
  void SetUp() override {
    DataModuleTest::SetUp();
    QApplication::setQuitOnLastWindowClosed(false);
    form = std::make_unique<TMainForm>();
  }

  void TearDown() override {
    form.reset();
    // A quit asked for is spent here, as the program's loop spends it.
    if (QuitRequested()) RunEventLoop();
    DataModuleTest::TearDown();
  }

  // A load of the team started before the window, as main() starts it, and
  // handed to the window; none when not `started`.
  std::unique_ptr<TeamDataLoad> StartLoadIf(bool started, int32_t team) {
    if (!started) return nullptr;
    auto load = std::make_unique<TeamDataLoad>(team);
    form->UseStartedLoad(load.get());
    return load;
  }

  testfiles::ScopedTempDir temp{"startup"};
  ScopedEnv dataHome{"XDG_DATA_HOME", temp.File("data").c_str()};
  std::unique_ptr<TMainForm> form;
};

// One case of a table of loads on settings, message boxes, folder answers
// and dialogs of its own; the data module's settings are loaded from its store.
struct TLoadCase {
  TLoadCase() { gData->LoadSettings(); }

  TempRegistry registry;
  ScriptedPresenter boxes;
  ScriptedFolderBrowser folders;
  ScriptedDialogRunner dialogs;
};

// A start text padded to its bound is still shown; above it a text is
// refused before it is read, as a start text that cannot be read (which is
// not shown).
TEST(StartText, AFileAboveItsBoundIsNotShown) {
  TestApplication();
  testfiles::ScopedTempDir dir("start");
  const std::string path = dir.File("start.txt");
  for (const auto& c : testfiles::AroundBound(kStartTextMaxBytes)) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(testfiles::WriteSized(path, "Put the game's files into the folder.\r\n", c.size, '-', "\r\n"));
    TFormStartText start(path);
    ASSERT_EQ(start.Loaded(), c.read);
    EXPECT_EQ(start.MemoText->toPlainText().startsWith(QStringLiteral("Put the game's files")), c.read);
  }
}

TEST_F(Startup, AFirstStartComesUpOnTheUsersCopyOfTheSampleDatabase) {
  std::string error;
  ASSERT_TRUE(ProvideSampleDatabase(error)) << error;
  gData->LoadSettings();
  form->FormCreate();
  form->show();
  form->FormShow();

  EXPECT_FALSE(QuitRequested());
  EXPECT_EQ(PathField(gData->WpDir), UserSampleDir());
  EXPECT_EQ(LoadedWeaponCount(), 23);
  for (int32_t k = 0; k < ckCount; ++k) EXPECT_GT(+gData->Catalogs[k].Count, 0) << "catalogue " << k;
  EXPECT_EQ(std::string(gData->WpVersion), ReadWeaponVersion(SampleDir() + "/"));
  EXPECT_FALSE(std::string(gData->WpVersion).empty());

  // The talk lists, on the pages as the player opens them.
  for (int32_t page : {TMainForm::pgComp, TMainForm::pgPilot, TMainForm::pgTeam}) form->EnsurePage(page);
  ASSERT_GT(form->ComboBoxPilotTalk->count(), 0);
  ASSERT_EQ(form->ComboBoxPilotSex->count(), form->ComboBoxPilotTalk->count());
  for (int i = 0; i < form->ComboBoxPilotTalk->count(); ++i) {
    EXPECT_EQ(form->ComboBoxPilotSex->itemText(i), form->ComboBoxPilotTalk->itemText(i));
  }
  EXPECT_GT(form->ComboBoxCompTalk->count(), 0);
  EXPECT_GT(form->ComboBoxOwnerTalk->count(), 0);

  EXPECT_EQ(form->StatusBar1->Panel(1)->text(), QStringLiteral("2000"));
  EXPECT_EQ(form->StatusBar1->Panel(3)->text(), QStringLiteral("0"));
  EXPECT_EQ(form->StatusBar1->Panel(5)->text(), QStringLiteral("0/0"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("DORV [新規 / dorv_ak.dat]"));
  EXPECT_FALSE(form->SpeedButtonFileSave->isEnabled());
  EXPECT_FALSE(form->MenuSave->isEnabled());
  EXPECT_EQ(form->Modified, 0);
  EXPECT_EQ(form->CurrentCommand, 0);
  EXPECT_EQ(form->CommandPanelActive, -1);
  // Only the separator after the (empty) registered files.
  ASSERT_EQ(form->MenuReOpen->actions().size(), 1);
  EXPECT_TRUE(form->MenuReOpen->actions()[0]->isSeparator());

  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_TRUE(dialogs.Runs().empty());
  EXPECT_TRUE(folders.Requests().empty());
}

TEST_F(Startup, TheFirstShowTakesWhatALoadStartedBeforeTheWindowLoaded) {
  // The loaders' messages of the meantime: a catalogue that cannot be read.
  const std::string folder = temp.File("data");
  CopyFolder(SampleDir(), folder);
  fs::remove(folder + "/engin.cat");
  SetPathField(gData->Teams[0].WpDir, folder);
  TeamDataLoad load(0);
  form->UseStartedLoad(&load);
  form->show();
  form->FormShow();

  EXPECT_FALSE(QuitRequested());
  EXPECT_EQ(LoadedWeaponCount(), 23);
  EXPECT_EQ(PathField(gData->WpDir), folder);
  EXPECT_EQ(+gData->Catalogs[ckEngine].Count, 0);
  for (int32_t k : {ckFrame, ckArmor, ckTurbo}) EXPECT_GT(+gData->Catalogs[k].Count, 0) << "catalogue " << k;
  EXPECT_FALSE(std::string(gData->WpVersion).empty());
  ASSERT_NE(gData->TriggerTable, nullptr);
  form->EnsurePage(TMainForm::pgPilot);
  EXPECT_GT(form->ComboBoxPilotTalk->count(), 0);
  // The message is shown once, as the load on the window's thread shows it.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "パーツデータファイル(" + folder + "/engin.cat)が読みこめません\r\nファイルが見つかりません。");

  // A reload afterwards loads on its own.
  ASSERT_TRUE(form->ReloadDatabases(0));
  EXPECT_EQ(LoadedWeaponCount(), 23);
}

TEST_F(Startup, ALoadStartedForAnotherTeamIsWaitedForAndSetAside) {
  const std::string other = temp.File("other");
  CopyFolder(SampleDir(), other);
  fs::remove(other + "/engin.cat");
  SetPathField(gData->Teams[0].WpDir, other);
  SetPathField(gData->Teams[3].WpDir, SampleDir());
  TeamDataLoad load(0);
  form->UseStartedLoad(&load);

  EXPECT_EQ(form->LoadDatabases(3), 0);
  form->LoadTriggers(3);
  EXPECT_EQ(PathField(gData->WpDir), SampleDir());
  EXPECT_EQ(LoadedWeaponCount(), 23);
  EXPECT_GT(+gData->Catalogs[ckEngine].Count, 0);
  ASSERT_NE(gData->TriggerTable, nullptr);
}

TEST_F(Startup, ADesignOnTheCommandLineBecomesTheCurrentFile) {
  const std::string design = temp.Write("mine.dat", testfiles::ReadBytes(SampleDesign("ok.dat")));
  SetPathField(gData->Teams[0].WpDir, SampleDir());
  // A relative path is taken from the working folder.
  const fs::path before = fs::current_path();
  fs::current_path(temp.Path());
  form->FormShow("mine.dat");
  fs::current_path(before);

  EXPECT_EQ(PathField(gData->AkFileName), "mine.dat");
  EXPECT_EQ(PathField(gData->AkDir), temp.Path() + "/");
  EXPECT_EQ(form->windowTitle(), cp932::ToQString("DORV [") + cp932::ToQString(gData->Ak.PilotName) +
                                     QStringLiteral(" / mine.dat (") + QString::fromStdString(temp.Path()) +
                                     QStringLiteral("/)]"));
  EXPECT_TRUE(form->DesignHasFile);
  EXPECT_EQ(form->Modified, 0);
  // The command line adds nothing to the recent files.
  EXPECT_EQ(PathField(gData->RecentFiles[0]), "");

  // The save command writes back to it.
  const std::string written = testfiles::ReadBytes(design);
  form->SetModified();
  form->SpeedButtonFileSaveClick();
  EXPECT_EQ(form->Modified, 0);
  EXPECT_TRUE(saveFiles.Requests().empty());
  EXPECT_NE(testfiles::ReadBytes(design), written) << "the editor's own version is written";
}

// What LoadDatabases asks while a team's data cannot be found, and where it
// ends.
TEST_F(Startup, ADatabaseThatCannotBeFoundIsAskedFor) {
  const std::string empty = temp.File("empty");
  fs::create_directories(empty);
  // Both weapon files: the sample's wepon.dat (23 weapons) and the
  // full-size database's as weapon.dat (800).
  const std::string both = temp.File("both");
  CopyFolder(SampleDir(), both);
  fs::copy_file(FullSampleDir() + "/wepon.dat", both + "/weapon.dat");
  // An installation: <inst>/dorv the program, <inst>/data the database.
  const std::string inst = temp.File("inst");
  CopyFolder(SampleDir(), inst + "/data");

  enum TAnswer { aCancel, aEmpty, aSample };
  struct TCase {
    const char* name;
    int32_t team;
    std::string dir;
    bool installation;
    std::vector<TAnswer> browser;
    std::vector<int32_t> boxAnswers;
    int32_t result;
    bool startText;
    std::string loadedFrom;  // "" when nothing is loaded
  };
  const TCase cases[] = {
      {"wepon.dat comes before weapon.dat", 0, both, false, {}, {}, 0, false, both},
      {"another team without data: the browser at once, on its folder", 3, empty, false, {aSample}, {}, 0, false,
       SampleDir()},
      {"the built-in team configured but empty: the start text, then the installation", 0, empty, true, {}, {}, 0,
       true, inst + "/data"},
      {"then the browser; Retry browses again", 0, empty, false, {aEmpty, aSample}, {IDRETRY}, 0, true,
       SampleDir()},
      {"a cancelled browser, then Cancel: the user gives up", 3, empty, false, {aCancel}, {IDCANCEL}, 1, false, ""},
  };
  // Each case as a reload asks it, and as the start asks it after the
  // team's files began loading on a worker while the window was made.
  for (const bool started : {false, true})
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(started ? "a load started before the window" : "a load of its own");
    TLoadCase run;
    if (c.installation) {
      TRegIniFile reg(kDorvSettingsKey);
      reg.WritePath("", "InstPath", inst + "/dorv");
      reg.WritePath("", "WpRoot", "data");
      reg.WritePath("", "DataPath", "designs");
      ASSERT_TRUE(reg.Flush());
    }
    SetPathField(gData->Teams[c.team].WpDir, c.dir);
    for (TAnswer answer : c.browser) {
      if (answer == aCancel) run.folders.Cancel();
      else run.folders.Choose(QString::fromStdString(answer == aEmpty ? empty : SampleDir()));
    }
    for (int32_t answer : c.boxAnswers) run.boxes.Answer(answer);
    const std::unique_ptr<TeamDataLoad> load = StartLoadIf(started, c.team);

    EXPECT_EQ(form->LoadDatabases(c.team), c.result);

    EXPECT_EQ(StartTextShown(run.dialogs), c.startText);
    ASSERT_EQ(run.folders.Requests().size(), c.browser.size());
    if (!c.browser.empty()) {
      EXPECT_EQ(run.folders.Requests()[0].title, QStringLiteral("武装データの場所を設定して下さい"));
      EXPECT_EQ(run.folders.Requests()[0].start, QString::fromStdString(c.dir));
    }
    ASSERT_EQ(run.boxes.Boxes().size(), c.boxAnswers.size());
    for (const auto& box : run.boxes.Boxes()) {
      EXPECT_EQ(box.text, "武装データのディレクトリを設定してください。");
      EXPECT_EQ(box.caption, kCaptionError);
      EXPECT_EQ(box.style & MB_TYPEMASK, MB_RETRYCANCEL);
    }
    if (c.loadedFrom.empty()) {
      EXPECT_EQ(LoadedWeaponCount(), 0);
      EXPECT_EQ(gData->Weapons[0], nullptr);
      EXPECT_EQ(+gData->Catalogs[ckFrame].Count, 0);
    } else {
      EXPECT_EQ(LoadedWeaponCount(), 23);
      EXPECT_EQ(PathField(gData->WpDir), c.loadedFrom);
      EXPECT_EQ(PathField(gData->Teams[c.team].WpDir), c.loadedFrom);
      EXPECT_GT(+gData->Catalogs[ckFrame].Count, 0);
    }
    if (c.installation) {
      EXPECT_EQ(PathField(gData->Teams[0].AkDir), inst + "/designs");
      EXPECT_EQ(PathField(gData->AkDir), inst + "/designs");
    }
    form->UnloadDatabases();
  }
}

// A team's data that is there but cannot be had: a weapon file the loader
// refuses (with "weapon.dat" beside it, which is not taken in its place), or
// a load that breaks off, memory running out included, wherever it breaks.
// The team is then without data as if its folder held none: the messages
// of the load, the start text for the built-in team, the folder asked for.
TEST_F(Startup, ATeamWhoseDataIsRefusedOrBreaksOffIsAskedForItsFolder) {
  const std::string empty = temp.File("empty");
  fs::create_directories(empty);
  // The sample without its frame catalogue: its message comes before a break
  // later in the load.
  const std::string folder = temp.File("team");
  CopyFolder(SampleDir(), folder);
  fs::remove(folder + "/mf.cat");
  const std::string noFrames = "パーツデータファイル(" + folder + "/mf.cat)が読みこめません\r\nファイルが見つかりません。";
  const std::string outOfMemory = "メモリが不足しています。武装データの読みこみが失敗しました";
  const std::string brokeOff = "武装データ(" + folder + ")の読みこみが失敗しました";
  const std::string refused = "武装データファイル(" + folder + "/wepon.dat)の形式が不正です";
  const std::string askAgain = "武装データのディレクトリを設定してください。";

  enum TWhere { wRefusedFile, wWeaponData, wPartsDoc, wTriggers };
  struct TCase {
    const char* name;
    int32_t team;
    TWhere where;
    bool outOfMemory;
    bool chooseSample;  // else an empty folder, then Cancel
    std::vector<std::string> boxes;
  };
  const TCase cases[] = {
      {"a refused wepon.dat beside a good weapon.dat, then Cancel", 3, wRefusedFile, false, false,
       {refused, askAgain}},
      {"a refused wepon.dat of the built-in team: the start text first", 0, wRefusedFile, false, true, {refused}},
      {"memory runs out reading the weapon data", 3, wWeaponData, true, true, {outOfMemory}},
      {"another failure reading the weapon data, then Cancel", 3, wWeaponData, false, false,
       {brokeOff, askAgain}},
      {"memory runs out in the parts document, after a catalogue's message", 0, wPartsDoc, true, true,
       {noFrames, outOfMemory}},
      {"a failure in the trigger lists", 3, wTriggers, false, true, {noFrames, brokeOff}},
  };
  // Each case as a load of the window's own, and as the start takes it from
  // a worker that loaded while the window was made.
  for (const bool started : {false, true})
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(started ? "a load started before the window" : "a load of its own");
    TLoadCase run;
    fs::remove(folder + "/weapon.dat");
    fs::copy_file(SampleDir() + "/wepon.dat", folder + "/wepon.dat", fs::copy_options::overwrite_existing);
    if (c.where == wRefusedFile) {
      WriteRefusedWeaponData(folder + "/wepon.dat", 3);
      fs::copy_file(SampleDir() + "/wepon.dat", folder + "/weapon.dat");
    }
    SetPathField(gData->Teams[c.team].WpDir, folder);
    gBreak = {c.where == wRefusedFile ? std::string() : folder + "/", c.outOfMemory};
    std::shared_ptr<void> broken;
    if (c.where == wWeaponData) broken = Break(VelaWp().LoadWpData);
    if (c.where == wPartsDoc) broken = Break(VelaWp().ReadPartsDocAll);
    if (c.where == wTriggers) broken = Break(VelaAk().LoadTrigger);
    run.folders.Choose(QString::fromStdString(c.chooseSample ? SampleDir() : empty));
    // Each message acknowledged; the question after the empty folder cancelled.
    for (const std::string& text : c.boxes) run.boxes.Answer(text == askAgain ? IDCANCEL : IDOK);
    const std::unique_ptr<TeamDataLoad> load = StartLoadIf(started, c.team);

    EXPECT_EQ(form->LoadDatabases(c.team), c.chooseSample ? 0 : 1);

    std::vector<std::string> shown;
    for (const auto& box : run.boxes.Boxes()) shown.push_back(box.text);
    EXPECT_EQ(shown, c.boxes);
    for (const auto& box : run.boxes.Boxes()) {
      if (box.text == outOfMemory || box.text == brokeOff) {
        EXPECT_EQ(box.caption, kCaptionError);
      }
    }
    EXPECT_EQ(StartTextShown(run.dialogs), c.team == 0);
    ASSERT_EQ(run.folders.Requests().size(), 1u);
    EXPECT_EQ(run.folders.Requests()[0].start, QString::fromStdString(folder));
    if (c.chooseSample) {
      // The next folder loads whole, trigger lists included.
      EXPECT_EQ(LoadedWeaponCount(), 23);
      EXPECT_EQ(PathField(gData->WpDir), SampleDir());
      EXPECT_GT(+gData->Catalogs[ckFrame].Count, 0);
      EXPECT_NE(gData->TriggerTable, nullptr);
    } else {
      // Nothing of the refused or broken load is left to point into.
      for (int32_t i = 0; i < kMaxWeapons; ++i) ASSERT_EQ(gData->Weapons[i], nullptr) << "weapon " << i;
      for (int32_t k = 0; k < ckCount; ++k) EXPECT_EQ(+gData->Catalogs[k].Count, 0) << "catalogue " << k;
      EXPECT_EQ(+gData->WpSelBuf.Total, 0);
      EXPECT_EQ(gData->TriggerTable, nullptr);
    }
    broken.reset();
    gBreak = TBreak();
    form->UnloadDatabases();
  }
}

TEST_F(Startup, AStartTheUserGivesUpEndsBeforeAnythingRunsOnEmptyTables) {
  SetPathField(gData->Teams[0].WpDir, temp.Path());
  folders.Cancel();
  boxes.Answer(IDCANCEL);
  form->show();
  form->FormShow(SampleDesign("ok.dat"));

  int32_t code = 0;
  ASSERT_TRUE(QuitRequested(&code));
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(StartTextShown(dialogs));
  // No design, no trigger lists, no caption, no re-open menu, no file opened.
  EXPECT_EQ(PathField(gData->AkFileName), "");
  EXPECT_EQ(gData->TriggerTable, nullptr);
  form->EnsurePage(TMainForm::pgPilot);
  EXPECT_EQ(form->ComboBoxPilotTalk->count(), 0);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("DORV [新規]"));
  EXPECT_TRUE(form->MenuReOpen->actions().isEmpty());
  // The quit was asked for before the program's loop runs: the loop ends at
  // once with it.
  EXPECT_EQ(RunEventLoop(), 1);
  EXPECT_FALSE(QuitRequested());
}

TEST_F(Startup, AReloadGivenUpOnDuringAReOpenEndsTheProgramAfterTheCloseQuestion) {
  SetPathField(gData->Teams[0].WpDir, SampleDir());
  std::memcpy(gData->Teams[2].Comment, "ネット２", sizeof "ネット２");
  SetPathField(gData->Teams[2].WpDir, temp.Path());
  SetPathField(gData->RegistFiles[0], SampleDesign("ok.dat"));
  gData->FileTeamIdx[0] = 2;
  form->FormShow();
  ASSERT_FALSE(QuitRequested());
  const TAkData before = gData->Ak;
  form->SetModified();

  boxes.Answer(IDNO);      // New's question: go on without saving
  folders.Cancel();        // team 2's data folder holds nothing
  boxes.Answer(IDCANCEL);  // ... and the user gives up
  boxes.Answer(IDNO);      // the close question
  form->ReopenItemClick(0);

  int32_t code = 0;
  ASSERT_TRUE(QuitRequested(&code));
  EXPECT_EQ(code, 1);
  ASSERT_EQ(boxes.Boxes().size(), 3u);
  EXPECT_EQ(boxes.Boxes()[0].style & MB_TYPEMASK, MB_YESNOCANCEL);
  EXPECT_EQ(boxes.Boxes()[2].text, boxes.Boxes()[0].text);
  EXPECT_EQ(boxes.Boxes()[2].style & MB_TYPEMASK, MB_YESNO);
  // Nothing points into the freed data; the file was not opened.
  EXPECT_EQ(gData->Weapons[0], nullptr);
  EXPECT_EQ(gData->TriggerTable, nullptr);
  EXPECT_EQ(+gData->Catalogs[ckFrame].Count, 0);
  EXPECT_EQ(std::memcmp(&before, &gData->Ak, sizeof(TAkData)), 0);
  EXPECT_EQ(gData->TeamInfIdx, 2);
}

}  // namespace

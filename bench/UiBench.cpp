// What a player waits for in the main window on the full-size database (800
// weapons, 9 × 99 catalogue records): the first visit to each page (picked
// by its tab, the page filled and painted), and the opening of each dialog
// (made, shown and painted, the weapon shop among them). Each is set against
// one display frame (16 ms) at the end, with its ratio.
//
// vela_wp is linked in here (its import table filled from it) so that the
// shop's dialogs can be answered at once; vela_ak is bound from the build as
// the editor binds it.
//
//   ui_bench [--benchmark_...]   (DORV_SAMPLE_FULL_DIR names another folder)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "BenchData.h"
#include "EditorBench.h"
#include "DialogBase.h"
#include "DialogRunner.h"
#include "Libraries.h"
#include "MessageBox.h"
#include "TFormSelectWeapon.h"
#include "TMainForm.h"
#include "TPageControl.h"
#include "TeamData.h"
#include "TgData.h"
#include "VelaWp.h"
#include "WpBench.h"

namespace {

constexpr double kFrameMs = 16.0;

// Team 0 on the full-size database, as the editor loads it, and a new design.
bool LoadTeam() {
  if (!BindBenchLibraries()) return false;
  gData = new TgData;
  gData->LoadSettings();
  const std::string dir = FullDatabaseFolder();
  std::memset(gData->Teams[0].WpDir, 0, kPathSize);
  std::strncpy(gData->Teams[0].WpDir, dir.c_str(), kPathSize - 1);
  if (LoadTeamDatabase(0) != wlLoaded) return false;
  gData->ReadWpFileList(0);
  gData->NewDesign();
  // The part commands that need a frame, an engine or a computer first find
  // them fitted.
  gData->Ak.FramePrice = gData->Ak.EnginePrice = gData->Ak.CompPrice = 1;
  return true;
}

// Until the shown windows have handled what was left for them (laid out and
// painted on the offscreen platform).
void Settle() { QCoreApplication::processEvents(); }

// A main window as its first show leaves it, shown, on its main page.
std::unique_ptr<TMainForm> ShownMainWindow() {
  auto form = std::make_unique<TMainForm>();
  form->FormCreate();
  form->InitialiseControls();
  form->FillTalkLists();
  form->ShowCurrentDesign();
  form->EnableCommandPanel();
  form->show();
  Settle();
  return form;
}

// The first visit to a page: the player picks it by its tab.
void BM_FirstVisit(benchmark::State& state, int page) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TMainForm> form = ShownMainWindow();
    state.ResumeTiming();
    form->PageControlAK->setCurrentIndex(page);
    Settle();
    state.PauseTiming();
    form.reset();
    Settle();
    state.ResumeTiming();
  }
}

// Opens a dialog as the player does, through the main window's command; the
// runner takes the time once the dialog is shown and painted, then cancels.
class TimingRunner : public DialogRunner {
 public:
  int Run(QDialog& dialog) override {
    dialog.show();
    Settle();
    opened = std::chrono::steady_clock::now();
    ++runs;
    return DialogBase::mrCancel;
  }
  std::chrono::steady_clock::time_point opened;
  int runs = 0;
};

TimingRunner* runner = nullptr;
int32_t boxesShown = 0;

int32_t CountBoxes(void*, void*, const char*, const char*, uint32_t) {
  ++boxesShown;
  return IDCANCEL;
}

using Command = void (*)(TMainForm&);

void BM_Open(benchmark::State& state, Command command) {
  std::unique_ptr<TMainForm> form = ShownMainWindow();
  for (auto _ : state) {
    const int before = runner->runs;
    boxesShown = 0;
    const auto begin = std::chrono::steady_clock::now();
    command(*form);
    if (runner->runs != before + 1 || boxesShown != 0) {
      state.SkipWithError("the command opened no dialog");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(runner->opened - begin).count());
    Settle();
  }
}

// The weapon shop as its creator opens it (a new design has no frame to
// enter weapon mode with).
void OpenShop(TMainForm& form) {
  TFormSelectWeapon shop(&form);
  shop.Slot = 0;
  shop.PartFilter = 1;
  RunDialog(shop);
}

void PrintAgainstFrame(const SlowestReporter& report) {
  std::printf("\nagainst one frame (%.0f ms):\n", kFrameMs);
  for (const SlowestReporter::Timing& t : report.Times()) {
    const double ms = std::strcmp(t.unit, "us") == 0 ? t.time / 1000.0 : t.time;
    std::printf("  %-28s %7.2f ms  %5.2f%s\n", t.name.c_str(), ms, ms / kFrameMs, ms > kFrameMs ? "  over" : "");
  }
}

}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  DorvSetMessageBoxPresenter(&StopAtAnyMessageBox, nullptr);
  if (!LoadTeam()) {
    std::fprintf(stderr, "ui_bench: the full-size database is missing in %s\n", FullDatabaseFolder().c_str());
    return 1;
  }
  InstantPrompter prompter;
  InstallPrompter(&prompter);

  const char* pages[TMainForm::kPageCount] = {"main",   "frame",         "computer",      "equipment",
                                              "weapon", "pilot",         "owner",         "game-messages",
                                              "messages", "weapon-messages"};
  // Page 0 is shown at the start: its first visit is the start's.
  for (int page = 1; page < TMainForm::kPageCount; ++page) {
    benchmark::RegisterBenchmark((std::string("Page/") + pages[page]).c_str(), BM_FirstVisit, page)
        ->Unit(benchmark::kMillisecond);
  }
  const struct {
    const char* name;
    Command command;
  } dialogs[] = {
      {"Open/weapon shop", &OpenShop},
      {"Open/frame", [](TMainForm& f) { f.ButtonFrameBodyClick(); }},
      {"Open/engine", [](TMainForm& f) { f.ButtonFrameEngClick(); }},
      {"Open/computer", [](TMainForm& f) { f.ButtonCompMachineClick(); }},
      {"Open/mission disk", [](TMainForm& f) { f.ButtonCompDiskClick(); }},
      {"Open/sensor", [](TMainForm& f) { f.ButtonOtherSensorClick(); }},
      {"Open/propulsion", [](TMainForm& f) { f.ButtonOtherMoveClick(); }},
      {"Open/escape", [](TMainForm& f) { f.ButtonOtherEscClick(); }},
      {"Open/amplifier", [](TMainForm& f) { f.ButtonOtherTurboClick(); }},
      {"Open/armour", [](TMainForm& f) { f.ButtonFrameArmorClick(); }},
      // The profile button is the frame page's: made with the page's first
      // visit, once.
      {"Open/memo editor",
       [](TMainForm& f) {
         f.EnsurePage(TMainForm::pgFrame);
         f.ButtonAkProfClick(static_cast<QWidget*>(f.ButtonAkProf));
       }},
      {"Open/plan", [](TMainForm& f) { f.ButtonCompPlanClick(); }},
      {"Open/pilot information", [](TMainForm& f) { f.ButtonPilotInfClick(); }},
      {"Open/check result", [](TMainForm& f) { f.SpeedButtonAkTestClick(); }},
      {"Open/about", [](TMainForm& f) { f.MenuAboutClick(); }},
  };
  TimingRunner timing;
  runner = &timing;
  DialogRunner::Install(&timing);
  DorvSetMessageBoxPresenter(&CountBoxes, nullptr);
  for (const auto& d : dialogs) {
    benchmark::RegisterBenchmark(d.name, BM_Open, d.command)->UseManualTime()->Unit(benchmark::kMillisecond);
  }
  const int result = RunBenchmarks(argc, argv, &PrintAgainstFrame);
  DialogRunner::Install(nullptr);
  InstallPrompter(nullptr);
  return result;
}

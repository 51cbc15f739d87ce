// The weapon shop on the full-size database (800 weapons), as the user waits
// for it: opening the shop (the window made, the slot refunded, the first
// list drawn, the first weapon shown), redrawing the 800 rows, and every
// filter and sort command of the shop with the redraw it causes, each until
// the shown window has handled its events (its list laid out and painted on
// the offscreen platform). Each filter and sort starts from all 800 weapons in
// price order, with every mode on and the library's dialogs answered at once;
// the undo takes back a filter made from there before it is timed.
// The slowest of each group is printed at the end, then each command with its
// floor and the ratio: for a filter or sort the redraw of the 800 rows alone,
// measured in the same run, for the opening one display frame (16 ms); and
// whether the goals hold (every filter and sort, redraw included, within
// 4 ms; the opening within one frame).
//
// vela_wp is linked in here (its import table filled from it) so that its
// dialogs can be answered at once; vela_ak is bound from the build as the
// editor binds it.
//
//   wp_shop_bench [--benchmark_...]   (DORV_SAMPLE_FULL_DIR names another folder)
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchData.h"
#include "EditorBench.h"
#include "Libraries.h"
#include "MessageBox.h"
#include "TColorListBox.h"
#include "TFormSelectWeapon.h"
#include "TeamData.h"
#include "TgData.h"
#include "VelaWp.h"
#include "WpBench.h"

namespace {

bool LoadData() {
  if (!BindBenchLibraries()) return false;
  gData = new TgData;
  gData->CrMax = 99999;
  gData->Resolution = 3;
  const std::string dir = FullDatabaseFolder();
  std::strncpy(gData->Teams[0].WpDir, dir.c_str(), kPathSize - 1);
  if (LoadWeaponTable(TeamDataDir(0)) != wlLoaded || gData->WpSelBuf.Total != kMaxWeapons) return false;
  const std::string doc = TeamDataDir(0) + "partsdoc.dat";
  VelaWp().LoadWpAttribInfo(doc.c_str(), &gData->WpAttribInfo);
  gData->NewDesign();
  // A design that can take most weapons, so most rows are drawn as buyable.
  gData->Ak.MoneyLeft = gData->Ak.MoneyTotal = 50000;
  gData->Ak.EnginePower = 5000;
  gData->RecalcAk();
  TWpSelectSettings& s = gData->WpSelSettings;
  gData->WpSort = 1;
  gData->WpDamage = 1;
  gData->WpAttackCount = 2;
  gData->WpOptionPack = gData->WpPowerSelector = gData->WpFend = 2;
  s.MultiSortCount = 5;
  const int32_t keys[5] = {wsDamage, wsName, wsExpectedPower, wsHitRate, wsPrice};
  for (int i = 0; i < 5; ++i) s.MultiSortKeys[i] = TWpMultiSortKey{0, 8, keys[i]};
  return true;
}

TFormSelectWeapon* shop = nullptr;
int16_t all[kMaxWeapons];  // every weapon, the unmountable ones too, in price order

// The current list holds all 800 weapons; it is the current and the oldest.
void StartFromAll() {
  TWpSelectBuffer& b = gData->WpSelBuf;
  std::memcpy(b.List[0], all, sizeof all);
  b.ListCount[0] = kMaxWeapons;
  b.Cur = 0;
  b.Oldest = 0;
}

// Until the shown window has handled what the command left for it.
void Settle() { QCoreApplication::processEvents(); }

void BM_Open(benchmark::State& state) {
  for (auto _ : state) {
    auto* form = new TFormSelectWeapon;
    form->Slot = 0;
    form->PartFilter = 1;
    form->show();
    Settle();
    state.PauseTiming();
    delete form;
    Settle();
    state.ResumeTiming();
  }
}

void BM_Redraw(benchmark::State& state) {
  StartFromAll();
  for (auto _ : state) {
    shop->UpdateListView();
    Settle();
  }
  if (shop->ColorListBox1->count() != kMaxWeapons) state.SkipWithError("not 800 rows");
}

// The filter an undo takes back: the hand filter the shop opens with (its
// mount flags are read by the mount filters alone, which set them first).
constexpr int32_t kUndoneFilter = wfHand;

void BM_Filter(benchmark::State& state, int32_t tag) {
  QAction item;
  item.setData(tag);
  QAction undone;
  undone.setData(kUndoneFilter);
  int rows = 0;
  for (auto _ : state) {
    if (tag == wfUndo) {
      // From all weapons an undo has nothing to go back to: it undoes a
      // filter, made and drawn untimed, and brings all 800 rows back.
      state.PauseTiming();
      StartFromAll();
      shop->SelectClick(&undone);
      Settle();
      state.ResumeTiming();
    } else {
      StartFromAll();
    }
    shop->SelectClick(&item);
    Settle();
    rows = shop->ColorListBox1->count();
  }
  state.counters["rows"] = rows;
}

void BM_Sort(benchmark::State& state, int32_t tag) {
  QAction item;
  item.setData(tag);
  for (auto _ : state) {
    StartFromAll();
    if (tag == wsMultiKey) {
      shop->MultiSortKeyCount = 5;
      shop->MnMultiSort2Click();
    } else {
      shop->SortClick(&item);
    }
    Settle();
  }
  state.counters["rows"] = shop->ColorListBox1->count();
}

const char* const kOpen = "Open/shop";
const char* const kRedraw = "Redraw/800 rows";
constexpr double kFrameMs = 16;
constexpr double kCommandMs = 4;

// Every command against its floor, and the goals.
void PrintFloors(const SlowestReporter& report) {
  const SlowestReporter::Timing* redraw = report.Find(kRedraw);
  std::printf("\n%-28s %10s %10s %7s  floor\n", "benchmark (ms)", "time", "floor", "ratio");
  struct Goal {
    const char* what;
    const char* group;
    double limit;
    const SlowestReporter::Timing* slowest;
  };
  Goal goals[] = {{"the opening of the shop", "Open/", kFrameMs, nullptr},
                  {"every filter with its redraw", "Filter/", kCommandMs, nullptr},
                  {"every sort with its redraw", "Sort/", kCommandMs, nullptr}};
  for (const SlowestReporter::Timing& t : report.Times()) {
    if (t.name == kRedraw) continue;
    if (t.name == kOpen) {
      std::printf("%-28s %10.2f %10.2f %7.2f  one frame\n", t.name.c_str(), t.time, kFrameMs, t.time / kFrameMs);
    } else if (redraw != nullptr) {
      std::printf("%-28s %10.2f %10.2f %7.2f  %s\n", t.name.c_str(), t.time, redraw->time, t.time / redraw->time,
                  redraw->name.c_str());
    } else {
      std::printf("%-28s %10.2f %10s %7s  (redraw filtered out)\n", t.name.c_str(), t.time, "-", "-");
    }
    for (Goal& g : goals) {
      if (t.name.rfind(g.group, 0) == 0 && (g.slowest == nullptr || t.time > g.slowest->time)) g.slowest = &t;
    }
  }
  for (const Goal& g : goals) {
    if (g.slowest == nullptr) continue;
    std::printf("goal: %s within %.0f ms: %s (slowest %s %.2f ms)\n", g.what, g.limit,
                g.slowest->time <= g.limit ? "met" : "NOT MET", g.slowest->name.c_str(), g.slowest->time);
  }
}

}  // namespace

int main(int argc, char** argv) {
  BenchApplication app(argc, argv);
  DorvSetMessageBoxPresenter(&StopAtAnyMessageBox, nullptr);
  if (!LoadData()) {
    std::fprintf(stderr, "wp_shop_bench: the full-size database is missing in %s\n", FullDatabaseFolder().c_str());
    return 1;
  }
  std::memcpy(all, gData->WpSelBuf.Base, sizeof all);
  InstantPrompter prompter;
  InstallPrompter(&prompter);

  shop = new TFormSelectWeapon;
  shop->show();
  Settle();
  benchmark::RegisterBenchmark(kOpen, BM_Open)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(kRedraw, BM_Redraw)->Unit(benchmark::kMillisecond);
  RegisterCodeBenchmarks(BM_Filter, BM_Sort, benchmark::kMillisecond);
  const int result = RunBenchmarks(argc, argv, PrintFloors);
  InstallPrompter(nullptr);
  delete shop;
  return result;
}

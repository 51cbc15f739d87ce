// Every weapon filter and every weapon sort of the shop over all 800 weapons
// of the full-size database (the unmountable ones too), with the dialogs
// answered at once and every mode on. Each run starts from the same list of
// all weapons in price order (a copy of 1,600 bytes, timed with it). The
// slowest filter and sort are printed at the end, then every filter and sort
// with its floor, measured in the same run, and the ratio: a stable sort of
// the same 800-entry list by one precomputed key per weapon (by five-key
// tuples for the multi-key sort, which compares up to five keys), and
// whether the goals hold (every sort within 0.5 ms, every filter within
// 0.3 ms). The undo is left out: it steps back in the ring of lists and
// touches none (a few nanoseconds, nothing to set against the floors); the
// shop's benchmark times it after a filter, with the redraw it causes.
//
//   wp_select_bench [--benchmark_...]   (DORV_SAMPLE_FULL_DIR names another folder)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchData.h"
#include "LoaderState.h"
#include "MessageBox.h"
#include "SelectState.h"
#include "VelaWp.h"
#include "WpBench.h"

namespace {

struct Shop {
  TWpTable table{};
  TWpSelectBuffer buffer{};
  TWpSelectSettings settings{};
  int16_t all[kMaxWeapons];  // every weapon, the unmountable ones too, in price order
  int16_t count = 0;
};

Shop* shop = nullptr;

bool LoadShop() {
  shop = new Shop;
  if (LoadWpData((FullDatabaseFolder() + "/wepon.dat").c_str(), shop->table) != 0 || WpCount != kMaxWeapons) return false;
  shop->settings.SortAscending = 1;
  shop->settings.SpareMagMode = 2;
  shop->settings.PowerSelMode = 2;
  shop->settings.FendMode = 2;
  shop->settings.AttackMode = 2;
  shop->settings.DamageMode = 1;
  shop->settings.MultiSortCount = 5;
  const int32_t keys[5] = {wsDamage, wsName, wsExpectedPower, wsHitRate, wsPrice};
  for (int i = 0; i < 5; ++i) shop->settings.MultiSortKeys[i] = TWpMultiSortKey{0, 8, keys[i]};
  InitWeaponBuffer(shop->table, &shop->buffer, &shop->settings);
  for (int32_t i = 0; i < shop->buffer.Total; ++i) shop->all[i] = shop->buffer.Base[i];
  shop->count = static_cast<int16_t>(shop->buffer.Total);
  return true;
}

// The first list holds all 800 weapons; it is the current and the oldest.
void StartFromAll() {
  TWpSelectBuffer& b = shop->buffer;
  std::memcpy(b.List[0], shop->all, sizeof shop->all);
  b.ListCount[0] = shop->count;
  b.Cur = 0;
  b.Oldest = 0;
}

void BM_Filter(benchmark::State& state, int32_t tag) {
  StartFromAll();
  for (auto _ : state) {
    benchmark::DoNotOptimize(SelectWpData(tag, &shop->buffer));
    StartFromAll();
  }
}

void BM_Sort(benchmark::State& state, int32_t tag) {
  for (auto _ : state) {
    StartFromAll();
    benchmark::DoNotOptimize(SortWpData(tag, &shop->buffer));
  }
}

// The floors: the starting list copied and sorted stably by keys computed
// beforehand, one per weapon or five-key tuples whose first three keys tie.
// The keys are in no relation to the starting order (the database's own
// values mostly follow it, which would make the sort a mere pass).
std::vector<int32_t> ScrambledKeys() {
  std::vector<int32_t> keys;
  uint32_t x = 24;
  for (int32_t i = 0; i < kMaxWeapons; ++i) {
    x = x * 1664525u + 1013904223u;
    keys.push_back(static_cast<int32_t>(x >> 8));
  }
  return keys;
}

void BM_FloorOneKey(benchmark::State& state) {
  const std::vector<int32_t> keys = ScrambledKeys();
  int16_t list[kMaxWeapons];
  for (auto _ : state) {
    std::memcpy(list, shop->all, sizeof shop->all);
    std::stable_sort(list, list + shop->count, [&keys](int16_t a, int16_t b) { return keys[a] < keys[b]; });
    benchmark::DoNotOptimize(list);
  }
}

void BM_FloorFiveKeys(benchmark::State& state) {
  const std::vector<int32_t> scrambled = ScrambledKeys();
  std::array<int32_t, 5> keys[kMaxWeapons] = {};
  for (int32_t i = 0; i < kMaxWeapons; ++i) keys[i] = {1, 2, 3, scrambled[i] % 50, scrambled[i]};
  int16_t list[kMaxWeapons];
  for (auto _ : state) {
    std::memcpy(list, shop->all, sizeof shop->all);
    std::stable_sort(list, list + shop->count, [&keys](int16_t a, int16_t b) { return keys[a] < keys[b]; });
    benchmark::DoNotOptimize(list);
  }
}

const char* const kFloorOneKey = "Floor/StableSortOneKey";
const char* const kFloorFiveKeys = "Floor/StableSortFiveKeys";

// Every filter and sort against its floor, and the goals.
void PrintFloors(const SlowestReporter& report) {
  const SlowestReporter::Timing* one = report.Find(kFloorOneKey);
  const SlowestReporter::Timing* five = report.Find(kFloorFiveKeys);
  if (one == nullptr || five == nullptr) return;  // the floors were filtered out
  std::printf("\n%-28s %10s %10s %7s  floor\n", "benchmark (us)", "time", "floor", "ratio");
  struct Goal {
    const char* group;
    double limit;
    const SlowestReporter::Timing* slowest;
  };
  Goal goals[] = {{"Sort/", 500, nullptr}, {"Filter/", 300, nullptr}};
  for (const SlowestReporter::Timing& t : report.Times()) {
    if (t.name.rfind("Floor/", 0) == 0) continue;
    const SlowestReporter::Timing* floor = t.name == "Sort/wsMultiKey" ? five : one;
    std::printf("%-28s %10.1f %10.1f %7.2f  %s\n", t.name.c_str(), t.time, floor->time, t.time / floor->time,
                floor->name.c_str());
    for (Goal& g : goals) {
      if (t.name.rfind(g.group, 0) == 0 && (g.slowest == nullptr || t.time > g.slowest->time)) g.slowest = &t;
    }
  }
  for (const Goal& g : goals) {
    if (g.slowest == nullptr) continue;
    std::printf("goal: every %.*s within %.0f us: %s (slowest %s %.1f us)\n", static_cast<int>(std::strlen(g.group) - 1),
                g.group, g.limit, g.slowest->time <= g.limit ? "met" : "NOT MET", g.slowest->name.c_str(),
                g.slowest->time);
  }
}

}  // namespace

int main(int argc, char** argv) {
  DorvSetMessageBoxPresenter(&StopAtAnyMessageBox, nullptr);
  if (!LoadShop()) {
    std::fprintf(stderr, "wp_select_bench: the full-size database is missing in %s\n", FullDatabaseFolder().c_str());
    return 1;
  }
  InstantPrompter prompter;
  InstallPrompter(&prompter);
  benchmark::RegisterBenchmark(kFloorOneKey, BM_FloorOneKey)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(kFloorFiveKeys, BM_FloorFiveKeys)->Unit(benchmark::kMicrosecond);
  RegisterCodeBenchmarks(BM_Filter, BM_Sort, benchmark::kMicrosecond, wfUndo);
  const int result = RunBenchmarks(argc, argv, PrintFloors);
  InstallPrompter(nullptr);
  return result;
}

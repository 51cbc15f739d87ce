// Every weapon filter and every weapon sort of the shop over all 800 weapons
// of the full-size database (the unmountable ones too), with the dialogs
// answered at once and every mode on. Each run starts from the same list of
// all weapons in price order (a copy of 1,600 bytes, timed with it). The
// slowest filter and sort are printed at the end.
//
//   wp_select_bench [--benchmark_...]   (DORV_SAMPLE_FULL_DIR names another folder)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

std::string Folder() {
  const char* env = std::getenv("DORV_SAMPLE_FULL_DIR");
  return env != nullptr ? env : DORV_SAMPLE_FULL_DIR;
}

int32_t RefuseBoxes(void*, void*, const char* text, const char*, uint32_t) {
  std::fprintf(stderr, "wp_select_bench: %s\n", text);
  std::exit(1);
}

bool LoadShop() {
  shop = new Shop;
  if (LoadWpData((Folder() + "/wepon.dat").c_str(), shop->table) != 0 || WpCount != kMaxWeapons) return false;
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

}  // namespace

int main(int argc, char** argv) {
  DorvSetMessageBoxPresenter(&RefuseBoxes, nullptr);
  if (!LoadShop()) {
    std::fprintf(stderr, "wp_select_bench: the full-size database is missing in %s\n", Folder().c_str());
    return 1;
  }
  InstantPrompter prompter;
  InstallPrompter(&prompter);
  RegisterCodeBenchmarks(BM_Filter, BM_Sort, benchmark::kMicrosecond);
  const int result = RunBenchmarks(argc, argv);
  InstallPrompter(nullptr);
  return result;
}

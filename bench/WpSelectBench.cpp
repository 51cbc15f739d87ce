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
#include "WpPrompter.h"

namespace {

const char* const kFilterNames[wfCount] = {
    "wfReset",          "wfUndo",           "wfNameFirstChar",     "wfNameContains",       "wfPrice",
    "wfWeight",         "wfDamage",         "wfHitRate",           "wfDestruct",           "wfAttackCount",
    "wfTotalAmmo",      "wfDefenceRate",    "wfHitTaken",          "wfArmor",              "wfExplosion",
    "wfAttackDown",     "wfEvasionDown",    "wfMoveDown",          "wfComputerDown",       "wfSensorDown",
    "wfPlace",          "wfAttribAny",      "wfAttribAll",         "wfAttribNotAny",       "wfAttribNotAll",
    "wfNameLength",     "wfHand",           "wfArm",               "wfShoulder",           "wfSpareMagYes",
    "wfSpareMagNo",     "wfFendYes",        "wfFendNo",            "wfBeamCoatYes",        "wfBeamCoatNo",
    "wfDamageTimesHit", "wfDamageHitSum",   "wfExpectedPower",     "wfExpectedHit",        "wfAutoFireYes",
    "wfAutoFireNo",     "wfCharClassAny",   "wfCharClassAll",      "wfCharClassNotAny",    "wfCharClassNotAll",
    "wfAttribLength",   "wfPriceDivisible", "wfPriceNotDivisible", "wfWeightDivisible",    "wfWeightNotDivisible",
    "wfDefenceAndHitTaken"};

const char* const kSortNames[wsCount] = {
    "wsName",           "wsPrice",        "wsWeight",        "wsNo",          "wsDamage",       "wsHitRate",
    "wsDestruct",       "wsAttackCount",  "wsTotalAmmo",     "wsDefenceRate", "wsHitTaken",     "wsArmor",
    "wsExplosion",      "wsAttackDown",   "wsEvasionDown",   "wsMoveDown",    "wsComputerDown", "wsSensorDown",
    "wsNameLength",     "wsDamageTimesHit", "wsDamageHitSum", "wsExpectedPower", "wsExpectedHit", "wsMultiKey",
    "wsAttribLength",   "wsDefenceAndHitTaken"};

// Answers every dialog at once with input that lets most weapons pass, so
// each filter builds a long list.
class InstantPrompter : public WpPrompter {
 public:
  int32_t AskRange(void*, const WpRangeRequest& r, WpRangeAnswer& a) override {
    if (r.lowText == "1") {
      a = {"1", "9"};  // distances
    } else if (r.lowText == "0") {
      a = {"0", "32767"};
    } else {
      a = {r.lowText, r.highText};  // first characters
    }
    return kDialogOk;
  }
  int32_t AskPlaces(void*, const WpPlaceRequest&, WpPlaceChoice& a) override {
    a = WpPlaceChoice{true, true, true, true, true, true};
    return kDialogOk;
  }
  int32_t AskAttribs(void*, const WpAttribRequest&, WpAttribAnswer& a) override {
    for (int k = 0; k < 5; ++k) a.flags[k] = 1;
    return kDialogOk;
  }
  int32_t AskText(void*, const WpTextRequest& r, WpTextAnswer& a) override {
    a.text = r.maxBytes == 60 ? "試作" : "7";
    return kDialogOk;
  }
  int32_t AskChoices(void*, const WpChoiceRequest& r, WpChoiceAnswer& a) override {
    a.ticked.assign(r.items.size(), false);
    a.ticked[0] = a.ticked[1] = true;
    return kDialogOk;
  }
};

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

// The console report, keeping the slowest filter and sort.
class SlowestReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.benchmark_name();
      Slowest& s = name.rfind("Filter/", 0) == 0 ? filter_ : sort_;
      if (r.GetAdjustedRealTime() > s.time) s = Slowest{name, r.GetAdjustedRealTime(), GetTimeUnitString(r.time_unit)};
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintSlowest() const {
    for (const Slowest* s : {&filter_, &sort_}) {
      if (!s->name.empty()) std::printf("slowest: %s %.1f %s\n", s->name.c_str(), s->time, s->unit);
    }
  }

 private:
  struct Slowest {
    std::string name;
    double time = 0;
    const char* unit = "";
  };
  Slowest filter_;
  Slowest sort_;
};

}  // namespace

int main(int argc, char** argv) {
  DorvSetMessageBoxPresenter(&RefuseBoxes, nullptr);
  if (!LoadShop()) {
    std::fprintf(stderr, "wp_select_bench: the full-size database is missing in %s\n", Folder().c_str());
    return 1;
  }
  InstantPrompter prompter;
  InstallPrompter(&prompter);
  for (int32_t tag = 0; tag < wfCount; ++tag) {
    benchmark::RegisterBenchmark((std::string("Filter/") + kFilterNames[tag]).c_str(), BM_Filter, tag)
        ->Unit(benchmark::kMicrosecond);
  }
  for (int32_t tag = 0; tag < wsCount; ++tag) {
    benchmark::RegisterBenchmark((std::string("Sort/") + kSortNames[tag]).c_str(), BM_Sort, tag)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SlowestReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSlowest();
  benchmark::Shutdown();
  InstallPrompter(nullptr);
  return 0;
}

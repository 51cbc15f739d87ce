// What the weapon benchmarks share: the names of the filter and sort codes,
// the filters' dialogs answered at once with input that lets most weapons
// pass (so that each filter builds a long list), and the console report
// that keeps the slowest run of each group for the closing note.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Records.h"
#include "WpPrompter.h"

inline const char* const kFilterNames[wfCount] = {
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

inline const char* const kSortNames[wsCount] = {
    "wsName",           "wsPrice",        "wsWeight",        "wsNo",          "wsDamage",       "wsHitRate",
    "wsDestruct",       "wsAttackCount",  "wsTotalAmmo",     "wsDefenceRate", "wsHitTaken",     "wsArmor",
    "wsExplosion",      "wsAttackDown",   "wsEvasionDown",   "wsMoveDown",    "wsComputerDown", "wsSensorDown",
    "wsNameLength",     "wsDamageTimesHit", "wsDamageHitSum", "wsExpectedPower", "wsExpectedHit", "wsMultiKey",
    "wsAttribLength",   "wsDefenceAndHitTaken"};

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


// The console report, keeping every benchmark's time and the slowest run of
// each group (the part of a benchmark's name before its "/").
class SlowestReporter : public benchmark::ConsoleReporter {
 public:
  struct Timing {
    std::string name;
    double time = 0;
    const char* unit = "";
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.benchmark_name();
      const Timing t{name, r.GetAdjustedRealTime(), GetTimeUnitString(r.time_unit)};
      times_.push_back(t);
      Timing& s = slowest_[name.substr(0, name.find('/'))];
      if (t.time > s.time) s = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintSlowest() const {
    for (const auto& group : slowest_) {
      const Timing& s = group.second;
      std::printf("slowest: %s %.1f %s\n", s.name.c_str(), s.time, s.unit);
    }
  }
  // Every benchmark in the order it ran.
  const std::vector<Timing>& Times() const { return times_; }
  const Timing* Find(const std::string& name) const {
    for (const Timing& t : times_) {
      if (t.name == name) return &t;
    }
    return nullptr;
  }

 private:
  std::vector<Timing> times_;
  std::map<std::string, Timing> slowest_;
};

// Registers one benchmark per filter code ("Filter/<name>") but `skippedFilter`
// (-1: none) and one per sort code ("Sort/<name>"), each given its code.
inline void RegisterCodeBenchmarks(void (*filter)(benchmark::State&, int32_t),
                                   void (*sort)(benchmark::State&, int32_t), benchmark::TimeUnit unit,
                                   int32_t skippedFilter = -1) {
  for (int32_t tag = 0; tag < wfCount; ++tag) {
    if (tag == skippedFilter) continue;
    benchmark::RegisterBenchmark((std::string("Filter/") + kFilterNames[tag]).c_str(), filter, tag)->Unit(unit);
  }
  for (int32_t tag = 0; tag < wsCount; ++tag) {
    benchmark::RegisterBenchmark((std::string("Sort/") + kSortNames[tag]).c_str(), sort, tag)->Unit(unit);
  }
}

// Runs what is registered with the console report and its closing note of
// the slowest run of each group, then `closing` (when given) with the
// report; the exit code of main().
inline int RunBenchmarks(int argc, char** argv, void (*closing)(const SlowestReporter&) = nullptr) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SlowestReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSlowest();
  if (closing != nullptr) closing(reporter);
  benchmark::Shutdown();
  return 0;
}

// Loading the full-size database (800 weapons, nine catalogues of 99 records,
// the version file and the parts document) through the libraries' loaders,
// each kind of file against reading the same files' bytes in the same run
// (open, read into a buffer, close: what the file system costs):
//
//   weapon data      LoadWpData on wepon.dat, and UnloadWpData
//   catalogues       the nine catalogue loaders on a freshly locked pool
//   whole database   vela_ak's LoadWeapon: the version file, the weapon data
//                    and the nine catalogues, and UnloadWpData
//   parts document   vela_wp's LoadWpAttribInfo and ReadPartsDocAll over its
//                    own freshly loaded weapon data and catalogues (the load
//                    itself untimed)
//
// The table at the end gives each kind with its floor, the ratio and, for the
// database's loaders, the goal (within 2.0 times the bytes' read; the parts
// document is read at the start, where the start's own figures judge it).
//
//   parts_bench [--benchmark_...]   (DORV_SAMPLE_FULL_DIR names another folder)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "BenchData.h"
#include "DynamicLibrary.h"
#include "LibWeapon.h"
#include "LoaderState.h"
#include "MessageBox.h"
#include "PartsData.h"
#include "VelaAk.h"
#include "WpRecords.h"

namespace {

constexpr double kGoal = 2.0;

std::string DataFile(const char* name) { return FullDatabaseFolder() + "/" + name; }

std::vector<std::string> CatalogPaths() {
  std::vector<std::string> files;
  for (const auto& c : kCatalogFiles) files.push_back(DataFile(c.file));
  return files;
}

void Stop(const char* why) {
  std::fprintf(stderr, "parts_bench: %s\n", why);
  std::exit(1);
}

// The floor: every byte of the files, read through a buffer of 256 KB.
void ReadBytes(benchmark::State& state, const std::vector<std::string>& files) {
  std::vector<char> buffer(1 << 18);
  for (auto _ : state) {
    size_t total = 0;
    for (const std::string& f : files) {
      FILE* file = std::fopen(f.c_str(), "rb");
      if (file == nullptr) {
        state.SkipWithError("the full-size database is missing");
        return;
      }
      for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;) total += n;
      std::fclose(file);
    }
    benchmark::DoNotOptimize(total);
  }
}

std::vector<std::string> WeaponFiles() { return {DataFile("wepon.dat")}; }
std::vector<std::string> DatabaseFiles() {
  std::vector<std::string> files = CatalogPaths();
  files.push_back(DataFile("wver.$$$"));
  files.push_back(DataFile("wepon.dat"));
  return files;
}

using Clock = std::chrono::steady_clock;

void BM_LoadWeaponData(benchmark::State& state) {
  const std::string path = DataFile("wepon.dat");
  static TWpTable weapons;
  for (auto _ : state) {
    if (LoadWpData(path.c_str(), weapons) != 0 || WpCount != kMaxWeapons) Stop("the weapon data did not load");
    UnloadWpData();
  }
}
void BM_ReadWeaponDataBytes(benchmark::State& state) { ReadBytes(state, WeaponFiles()); }

void BM_LoadCatalogues(benchmark::State& state) {
  const std::vector<std::string> files = CatalogPaths();
  static TCatalogTable tables[ckCount];
  for (auto _ : state) {
    RecordPool.Create(RecordPoolRequest);
    RecordPool.Lock();
    const Clock::time_point begin = Clock::now();
    int32_t loaded = 0;
    for (size_t k = 0; k < ckCount; ++k) loaded += kCatalogFiles[k].load(files[k].c_str(), tables[k].Entry);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    if (loaded != ckCount * kMaxCatalogRecords) Stop("a catalogue did not load whole");
  }
  UnloadWpData();
}
void BM_ReadCatalogueBytes(benchmark::State& state) { ReadBytes(state, CatalogPaths()); }

void BM_LoadWholeDatabase(benchmark::State& state) {
  const std::string folder = FullDatabaseFolder();
  for (auto _ : state) {
    if (LoadWeapon(folder.c_str()) != 1 || WpCount != kMaxWeapons || LibWpVersion[0] == '\0')
      Stop("the database did not load");
    UnloadWpData();
  }
}
void BM_ReadWholeDatabaseBytes(benchmark::State& state) { ReadBytes(state, DatabaseFiles()); }

// vela_wp bound as the editor binds it, with a state of its own.
struct VelaWpLoader {
  DynamicLibrary library;
  int32_t (*loadWpData)(const char*, TWpData**) = nullptr;
  int32_t (*unloadWpData)() = nullptr;
  int32_t (*catalogs[ckCount])(const char*, void**) = {};
  int32_t (*loadWpAttribInfo)(const char*, TWpAttribInfo*) = nullptr;
  int32_t (*readPartsDocAll)(const char*, void**, void**, void**, void**, void**, void**, void**, void**,
                             void**) = nullptr;

  VelaWpLoader() {
    const std::vector<const char*> names = {
        "LoadWpData",  "UnloadWpData", "LoadFrameData", "LoadEngineData", "LoadArmorData",    "LoadCompData",
        "LoadDiskData", "LoadSenData", "LoadMoveData",  "LoadEscData",    "LoadTurboData",    "LoadWpAttribInfo",
        "ReadPartsDocAll"};
    std::vector<void*> s;
    std::string error;
    if (!library.Bind(DORV_LIBRARY_DIR "/libvela_wp.so", names, s, error)) Stop(error.c_str());
    size_t i = 0;
    loadWpData = reinterpret_cast<decltype(loadWpData)>(s[i++]);
    unloadWpData = reinterpret_cast<decltype(unloadWpData)>(s[i++]);
    for (auto& c : catalogs) c = reinterpret_cast<int32_t (*)(const char*, void**)>(s[i++]);
    loadWpAttribInfo = reinterpret_cast<decltype(loadWpAttribInfo)>(s[i++]);
    readPartsDocAll = reinterpret_cast<decltype(readPartsDocAll)>(s[i++]);
  }
};

void BM_ReadPartsDocument(benchmark::State& state) {
  static VelaWpLoader wp;
  static TWpTable weapons;
  static TCatalogTable c[ckCount];
  static TWpAttribInfo info;
  const std::vector<std::string> files = CatalogPaths();
  const std::string weaponPath = DataFile("wepon.dat"), doc = DataFile("partsdoc.dat");
  for (auto _ : state) {
    // Every read fills the pool with the descriptions: each starts on a
    // fresh load.
    wp.unloadWpData();
    if (wp.loadWpData(weaponPath.c_str(), weapons) != 0) Stop("the weapon data did not load");
    for (size_t k = 0; k < ckCount; ++k) wp.catalogs[k](files[k].c_str(), c[k].Entry);
    const Clock::time_point begin = Clock::now();
    wp.loadWpAttribInfo(doc.c_str(), &info);
    wp.readPartsDocAll(doc.c_str(), c[0].Entry, c[1].Entry, c[2].Entry, c[3].Entry, c[4].Entry, c[5].Entry,
                       c[6].Entry, c[7].Entry, c[8].Entry);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    if (info.Docs[0] == nullptr || CatalogEntry(c[ckTurbo].Entry, kMaxCatalogRecords - 1) == nullptr)
      Stop("the parts document was not read");
  }
  wp.unloadWpData();
}
void BM_ReadPartsDocumentBytes(benchmark::State& state) { ReadBytes(state, {DataFile("partsdoc.dat")}); }

BENCHMARK(BM_LoadWeaponData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWeaponDataBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCatalogues)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCatalogueBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadWholeDatabase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadWholeDatabaseBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPartsDocument)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPartsDocumentBytes)->Unit(benchmark::kMicrosecond);

struct Row {
  const char* name;
  const char* load;
  const char* floor;
  bool judged;  // held to the goal
};
const Row kRows[] = {
    {"weapon data", "BM_LoadWeaponData", "BM_ReadWeaponDataBytes", true},
    {"9 catalogues", "BM_LoadCatalogues", "BM_ReadCatalogueBytes", true},
    {"whole database (LoadWeapon)", "BM_LoadWholeDatabase", "BM_ReadWholeDatabaseBytes", true},
    {"parts document", "BM_ReadPartsDocument", "BM_ReadPartsDocumentBytes", false},
};

// The console report, keeping each benchmark's time per iteration (the
// median when the runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      if (r.run_type == Run::RT_Iteration) times_[r.run_name.function_name] = r.GetAdjustedRealTime();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    const std::map<std::string, double>& t = medians_.empty() ? times_ : medians_;
    std::printf("\n%-30s %10s %10s %7s  goal\n", "loaded through the loaders", "load us", "floor us", "ratio");
    for (const Row& row : kRows) {
      const auto load = t.find(row.load), floor = t.find(row.floor);
      if (load == t.end() || floor == t.end() || floor->second <= 0) continue;
      const double ratio = load->second / floor->second;
      std::printf("%-30s %10.1f %10.1f %7.2f  ", row.name, load->second, floor->second, ratio);
      if (row.judged) {
        std::printf("%s %.1f\n", ratio <= kGoal ? "within" : "OVER", kGoal);
      } else {
        std::printf("(none)\n");
      }
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  DorvSetMessageBoxPresenter(&StopAtAnyMessageBox, nullptr);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

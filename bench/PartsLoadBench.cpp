// Loading the full-size database (800 weapons, nine catalogues of 99 records)
// with every loader, against reading the same files' bytes and nothing else.
// The ratio of the two is printed at the end: what the loaders add on top of
// the file system.
//
//   parts_bench [--benchmark_...]   (DORV_SAMPLE_FULL_DIR names another folder)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "MessageBox.h"
#include "LoaderState.h"
#include "PartsData.h"

namespace {

std::string Folder() {
  const char* env = std::getenv("DORV_SAMPLE_FULL_DIR");
  return env != nullptr ? env : DORV_SAMPLE_FULL_DIR;
}

std::vector<std::string> Files() {
  std::vector<std::string> files{Folder() + "/wepon.dat"};
  for (const auto& c : kCatalogFiles) files.push_back(Folder() + "/" + c.file);
  return files;
}

// Any message box means the database is missing: stop rather than time it.
int32_t RefuseBoxes(void*, void*, const char* text, const char*, uint32_t) {
  std::fprintf(stderr, "parts_bench: %s\n", text);
  std::exit(1);
}

void BM_LoadFullDatabase(benchmark::State& state) {
  const std::vector<std::string> files = Files();
  static TWpTable weapons;
  static TCatalogTable tables[9];
  for (auto _ : state) {
    int32_t loaded = LoadWpData(files[0].c_str(), weapons) == 0 ? 1 : 0;
    for (size_t k = 0; k < 9; ++k) loaded += kCatalogFiles[k].load(files[k + 1].c_str(), tables[k].Entry);
    benchmark::DoNotOptimize(loaded);
    UnloadWpData();
  }
}
BENCHMARK(BM_LoadFullDatabase)->Unit(benchmark::kMicrosecond);

void BM_ReadFullDatabaseBytes(benchmark::State& state) {
  const std::vector<std::string> files = Files();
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
BENCHMARK(BM_ReadFullDatabaseBytes)->Unit(benchmark::kMicrosecond);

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
  void PrintRatio() const {
    const std::map<std::string, double>& t = medians_.size() == 2 ? medians_ : times_;
    auto load = t.find("BM_LoadFullDatabase");
    auto read = t.find("BM_ReadFullDatabaseBytes");
    if (load == t.end() || read == t.end() || read->second <= 0) return;
    std::printf("\nload / read bytes: %.2f (%.1f us against %.1f us)\n", load->second / read->second, load->second,
                read->second);
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  DorvSetMessageBoxPresenter(&RefuseBoxes, nullptr);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  return 0;
}

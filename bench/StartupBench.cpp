// The editor's start, from the program's launch until it is up and idle
// with the full-size database loaded, against a bare Qt Widgets window
// started the same way (offscreen, ending once idle): wall time and peak
// memory (the largest resident set) of each. The ratios are printed at the
// end; the aim is a start within 1.2 times and memory within 1.15 times the
// bare window's. The same window with a line of Japanese text shows what the
// Japanese fonts alone take.
//
//   startup_bench [--benchmark_...]   (DORV_SAMPLE_FULL_DIR names another database)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

std::string Database() {
  const char* env = std::getenv("DORV_SAMPLE_FULL_DIR");
  return env != nullptr ? env : DORV_SAMPLE_FULL_DIR;
}

// A settings file whose built-in team uses the full-size database, and an
// empty data folder of the user's, for every start.
struct Account {
  std::string dir;
  std::string registry;

  Account() {
    char name[] = "/tmp/dorv-startup-bench-XXXXXX";
    dir = mkdtemp(name) != nullptr ? name : "/tmp";
    registry = dir + "/registry.ini";
    std::ofstream(registry) << "[Software]\nTessarine\\Weapon\\0000=" << Database() << "\nTessarine\\AK\\0000=" << dir
                            << "\n";
  }
  ~Account() { std::system(("rm -rf '" + dir + "'").c_str()); }
};

struct Start {
  double seconds = 0;
  long peakKb = 0;
  bool ok = false;
};

// Launches the program with the environment of a start to idle: the time
// until it says it is idle, the peak memory of its whole run.
Start Launch(const std::string& program, const char* argument, const Account& account) {
  Start start;
  int out[2];
  if (pipe(out) != 0) return start;
  const auto begin = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    if (dup2(out[1], STDOUT_FILENO) < 0) _exit(127);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("DORV_QUIT_AFTER_START", "1", 1);
    setenv("DORV_REGISTRY", account.registry.c_str(), 1);
    setenv("XDG_DATA_HOME", account.dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", account.dir.c_str(), 1);
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
    execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string said;
  char buffer[64];
  for (ssize_t n; said.find("idle\n") == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<size_t>(n));
  }
  const auto idle = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return start;
  start.seconds = std::chrono::duration<double>(idle - begin).count();
  start.peakKb = usage.ru_maxrss;
  start.ok = said.find("idle\n") != std::string::npos && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return start;
}

void Run(benchmark::State& state, const std::string& program, const char* argument = nullptr) {
  const Account account;
  long peak = 0;
  for (auto _ : state) {
    const Start start = Launch(program, argument, account);
    if (!start.ok) {
      state.SkipWithError(("did not start and end cleanly: " + program).c_str());
      return;
    }
    state.SetIterationTime(start.seconds);
    peak = std::max(peak, start.peakKb);
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}

void BM_StartEditor(benchmark::State& state) { Run(state, DORV_PROGRAM_DIR "/dorv"); }
void BM_StartBareWindow(benchmark::State& state) { Run(state, DORV_PROGRAM_DIR "/bare_window"); }
void BM_StartBareJapaneseWindow(benchmark::State& state) {
  Run(state, DORV_PROGRAM_DIR "/bare_window", "--japanese");
}
BENCHMARK(BM_StartEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartBareJapaneseWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The console report, keeping each start's time and peak memory.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
      times_[r.run_name.function_name] = r.GetAdjustedRealTime();
      const auto peak = r.counters.find("peak_MB");
      if (peak != r.counters.end()) peaks_[r.run_name.function_name] = peak->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    Ratio("BM_StartBareWindow", "bare window");
    Ratio("BM_StartBareJapaneseWindow", "bare window in Japanese");
  }

 private:
  void Ratio(const char* baseline, const char* name) const {
    const auto editor = times_.find("BM_StartEditor"), base = times_.find(baseline);
    if (editor == times_.end() || base == times_.end() || base->second <= 0) return;
    const double editorPeak = peaks_.at("BM_StartEditor"), basePeak = peaks_.at(baseline);
    std::printf("\nagainst the %s:\n", name);
    std::printf("  start to idle: %.2f (%.1f ms against %.1f ms)\n", editor->second / base->second, editor->second,
                base->second);
    std::printf("  peak memory:   %.2f (%.1f MB against %.1f MB)\n", editorPeak / basePeak, editorPeak, basePeak);
  }

  std::map<std::string, double> times_;
  std::map<std::string, double> peaks_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

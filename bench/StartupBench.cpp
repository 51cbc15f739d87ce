// The editor's start, from the program's launch until it is up and idle
// with the full-size database loaded, against a bare Qt Widgets window
// started the same way (offscreen, ending once idle): wall time and peak
// memory (the largest resident set) of each. The ratios are printed at the
// end; the aim is a start within 1.5 times and memory within 1.2 times the
// bare window's. The same window with a line of Japanese text shows what the
// Japanese fonts alone take.
//
// BM_HugeFileStart starts the editor alone with one file it reads at start
// made huge (sparse: nothing on disk), each in turn, beside a plain start on
// the same copy of the database (case 0): a file far larger than its kind
// can be is refused before it is read, so each start should take the plain
// start's time and memory. The start text is not among them: it shows only
// when no database is found, and then waits for the player.
//
//   startup_bench [--benchmark_...]   (DORV_SAMPLE_FULL_DIR names another database,
//                                      DORV_BENCH_PROGRAM_DIR another build's programs,
//                                      DORV_BENCH_HUGE_GB the huge files' size, 100 GB)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "BenchData.h"

namespace {

// The programs of this build, or of another one (DORV_BENCH_PROGRAM_DIR), to
// compare builds on the same machine.
std::string ProgramDir() {
  const char* env = std::getenv("DORV_BENCH_PROGRAM_DIR");
  return env != nullptr ? env : DORV_PROGRAM_DIR;
}

void Stop(const char* what, const std::string& path) {
  std::fprintf(stderr, "startup_bench: %s %s\n", what, path.c_str());
  std::exit(1);
}

// A settings file whose built-in team uses the full-size database (or the
// folder a set-up makes in the account's folder), and an empty data folder
// of the user's, for every start; the run stops when they cannot be made.
struct Account {
  std::string dir;
  std::string registry;

  // setUp: makes what the account's settings name, before they are written;
  // the settings' own lines it adds, and the database folder when not the
  // full-size one.
  using SetUp = std::function<void(const std::string& dir, std::string& database, std::string& settings)>;

  explicit Account(const SetUp& setUp = nullptr) {
    char name[] = "/tmp/dorv-startup-bench-XXXXXX";
    if (mkdtemp(name) == nullptr) {
      std::perror("startup_bench: no folder for the settings");
      std::exit(1);
    }
    dir = name;
    registry = dir + "/registry.ini";
    std::string database = FullDatabaseFolder(), more;
    if (setUp) setUp(dir, database, more);
    std::ofstream settings(registry);
    settings << "[Software]\nTessarine\\Weapon\\0000=" << database << "\nTessarine\\AK\\0000=" << dir << "\n"
             << more;
    if (!settings.flush()) Stop("cannot write", registry);
  }
  ~Account() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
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

// The three programs are started in turn within each iteration, so that a
// change in the machine's load between them weighs on all three alike; each
// program's figure is the median of its starts.
struct Program {
  const char* name;
  std::string path;
  const char* argument;
  std::vector<double> seconds;
  long peakKb = 0;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void BM_Start(benchmark::State& state) {
  const Account account;
  const std::string dir = ProgramDir();
  std::vector<Program> programs = {{"editor", dir + "/dorv", nullptr, {}},
                                   {"bare", dir + "/bare_window", nullptr, {}},
                                   {"bare_jp", dir + "/bare_window", "--japanese", {}}};
  size_t turn = 0;
  for (auto _ : state) {
    for (size_t k = 0; k < programs.size(); ++k) {
      Program& program = programs[(turn + k) % programs.size()];
      const Start start = Launch(program.path, program.argument, account);
      if (!start.ok) {
        state.SkipWithError(("did not start and end cleanly: " + program.path).c_str());
        return;
      }
      program.seconds.push_back(start.seconds);
      program.peakKb = std::max(program.peakKb, start.peakKb);
    }
    ++turn;
    state.SetIterationTime(programs[0].seconds.back());
  }
  for (const Program& program : programs) {
    state.counters[std::string(program.name) + "_ms"] = Median(program.seconds) * 1000.0;
    state.counters[std::string(program.name) + "_MB"] = static_cast<double>(program.peakKb) / 1024.0;
  }
}
BENCHMARK(BM_Start)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

uint64_t HugeBytes() {
  const char* env = std::getenv("DORV_BENCH_HUGE_GB");
  const uint64_t gb = env != nullptr ? std::strtoull(env, nullptr, 10) : 100;
  return (gb > 0 ? gb : 100) << 30;
}

// A file of `bytes` that takes no room on disk.
void MakeSparse(const std::string& path, uint64_t bytes) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::ofstream(path) << "x";
  if (truncate(path.c_str(), static_cast<off_t>(bytes)) != 0) Stop("cannot make the huge file", path);
}

// A copy of the full-size database made of links to its files, but for the
// one named, which is made huge.
std::string DatabaseWithHugeFile(const std::string& dir, const char* huge) {
  namespace fs = std::filesystem;
  const std::string database = dir + "/database";
  fs::create_directory(database);
  for (const fs::directory_entry& file : fs::directory_iterator(FullDatabaseFolder())) {
    if (huge != nullptr && file.path().filename() == huge) continue;
    std::error_code failed;
    fs::create_symlink(file.path(), database + "/" + file.path().filename().string(), failed);
    if (failed) Stop("cannot link", file.path().string());
  }
  if (huge != nullptr) MakeSparse(database + "/" + huge, HugeBytes());
  return database;
}

// The theme the settings name: huge, or naming a huge splash picture.
void HugeTheme(const std::string& dir, std::string& settings, bool hugePicture) {
  const std::string theme = dir + "/theme.ini";
  if (hugePicture) {
    std::ofstream file(theme);
    if (!(file << "[Images]\nSplash=" << dir << "/splash.bmp\n" << std::flush)) Stop("cannot write", theme);
    MakeSparse(dir + "/splash.bmp", HugeBytes());
  } else {
    MakeSparse(theme, HugeBytes());
  }
  settings += "Mossgate\\BrannockIntegrated\\ThemeFile=" + theme + "\n";
}

struct HugeFileCase {
  const char* name;
  const char* databaseFile;  // made huge in the database, or null
  int theme;                 // 0: the installation's, 1: huge, 2: naming a huge picture
};
constexpr std::array<HugeFileCase, 7> kHugeFileCases = {{{"plain start", nullptr, 0},
                                                         {"partsdoc.dat", "partsdoc.dat", 0},
                                                         {"pilot.trg", "pilot.trg", 0},
                                                         {"comp.trg", "comp.trg", 0},
                                                         {"owner.trg", "owner.trg", 0},
                                                         {"theme file", nullptr, 1},
                                                         {"splash picture", nullptr, 2}}};

void BM_HugeFileStart(benchmark::State& state) {
  const HugeFileCase& c = kHugeFileCases.at(static_cast<size_t>(state.range(0)));
  const Account account([&c](const std::string& dir, std::string& database, std::string& settings) {
    database = DatabaseWithHugeFile(dir, c.databaseFile);
    if (c.theme != 0) HugeTheme(dir, settings, c.theme == 2);
  });
  const std::string editor = ProgramDir() + "/dorv";
  std::vector<double> seconds;
  long peakKb = 0;
  for (auto _ : state) {
    const Start start = Launch(editor, nullptr, account);
    if (!start.ok) {
      state.SkipWithError((std::string("did not start and end cleanly with a huge ") + c.name).c_str());
      return;
    }
    seconds.push_back(start.seconds);
    peakKb = std::max(peakKb, start.peakKb);
    state.SetIterationTime(start.seconds);
  }
  state.SetLabel(c.name);
  state.counters["idle_ms"] = Median(seconds) * 1000.0;
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_HugeFileStart)
    ->DenseRange(0, static_cast<int>(kHugeFileCases.size()) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(11);

// The console report, then each ratio of the editor to a bare window.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
      for (const auto& [name, counter] : r.counters) counters_[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    Ratio("bare", "bare window");
    Ratio("bare_jp", "bare window in Japanese");
  }

 private:
  void Ratio(const std::string& base, const char* name) const {
    const auto editor = counters_.find("editor_ms"), floor = counters_.find(base + "_ms");
    if (editor == counters_.end() || floor == counters_.end() || floor->second <= 0) return;
    const double editorPeak = counters_.at("editor_MB"), basePeak = counters_.at(base + "_MB");
    std::printf("\nagainst the %s (medians of the starts):\n", name);
    std::printf("  start to idle: %.2f (%.1f ms against %.1f ms)\n", editor->second / floor->second, editor->second,
                floor->second);
    std::printf("  peak memory:   %.2f (%.1f MB against %.1f MB)\n", editorPeak / basePeak, editorPeak, basePeak);
  }

  std::map<std::string, double> counters_;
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

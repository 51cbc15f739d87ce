// The editor's benchmarks bind the weapon library to the copy linked into
// them (so its functions are timed directly) and load the AK library as the
// editor does.
#pragma once

#include <errno.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "Libraries.h"
#include "VelaWp.h"

inline bool BindBenchLibraries() {
#define DORV_BENCH_BIND(name) VelaWp().name = &::name;
  DORV_VELA_WP_IMPORTS(DORV_BENCH_BIND)
#undef DORV_BENCH_BIND
  std::string error;
  if (!VelaAk().Load(std::string(DORV_LIBRARY_DIR) + "/libvela_ak.so", error)) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, error.c_str());
    return false;
  }
  return true;
}

// The application of a windowed benchmark: offscreen unless a platform is
// named, with the window positions written to a settings file of the run's
// own, so no run changes the user's settings or the next run's windows.
class BenchApplication {
 public:
  BenchApplication(int& argc, char** argv) : app_((Offscreen(), argc), argv) {
    qputenv("DORV_REGISTRY", (settings_.path() + QStringLiteral("/registry.ini")).toUtf8());
  }

 private:
  static void Offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app_;
  QTemporaryDir settings_;
};

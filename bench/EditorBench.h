// The editor's benchmarks bind the weapon library to the copy linked into
// them (so its functions are timed directly) and load the AK library as the
// editor does.
#pragma once

#include <errno.h>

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

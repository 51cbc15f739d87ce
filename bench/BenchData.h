// What every benchmark of the full-size database needs before it times
// anything: where the database is, and a message box that stops the run
// (any message means the data is missing or broken, and timing that would
// only mislead).
#pragma once

#include <errno.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The folder of the full-size database (DORV_SAMPLE_FULL_DIR names another).
inline std::string FullDatabaseFolder() {
  const char* env = std::getenv("DORV_SAMPLE_FULL_DIR");
  return env != nullptr ? env : DORV_SAMPLE_FULL_DIR;
}

// A message box presenter that says what the message was and ends the run.
inline int32_t StopAtAnyMessageBox(void*, void*, const char* text, const char*, uint32_t) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text);
  std::exit(1);
}

// main() of every test executable: points the tests at their data before
// GoogleTest starts. The build passes the folders as compile definitions
// (UTF-8 literals, so the code page 932 execution set leaves them alone) and
// the suite's own variables in a generated list; a variable already set in
// the environment wins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// NAME=value entries of the suite, ended by a null entry.
extern const char* const kTestSuiteEnvironment[];

#if defined(DORV_LSAN_SUPPRESSIONS)
// The sanitizer build's leak check skips the leaks of testing/lsan.supp,
// whether ctest or a hand runs the test; LSAN_OPTIONS set by hand comes on
// top.
extern "C" const char* __lsan_default_options() { return "suppressions=\"" DORV_LSAN_SUPPRESSIONS "\""; }
#endif

int main(int argc, char** argv) {
  setenv("DORV_SAMPLE_DIR", DORV_SAMPLE_DIR_DEFAULT, 0);
  setenv("DORV_SAMPLE_FULL_DIR", DORV_SAMPLE_FULL_DIR_DEFAULT, 0);
  setenv("DORV_TEST_DATA", DORV_TEST_DATA_DEFAULT, 0);
  setenv("DORV_BUILD_DIR", DORV_BUILD_DIR_DEFAULT, 0);
  setenv("DORV_LIB_DIR", DORV_BUILD_DIR_DEFAULT "/lib", 0);
  for (const char* const* entry = kTestSuiteEnvironment; *entry != nullptr; ++entry) {
    std::string pair = *entry;
    size_t eq = pair.find('=');
    if (eq != std::string::npos) setenv(pair.substr(0, eq).c_str(), pair.c_str() + eq + 1, 0);
  }
  setenv("LANG", "C", 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

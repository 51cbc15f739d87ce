// main() of every test executable: points the tests at their data before
// GoogleTest starts. The build passes the folders as compile definitions
// (UTF-8 literals, so the code page 932 execution set leaves them alone); a
// variable already set in the environment wins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  setenv("DORV_SAMPLE_DIR", DORV_SAMPLE_DIR_DEFAULT, 0);
  setenv("DORV_SAMPLE_FULL_DIR", DORV_SAMPLE_FULL_DIR_DEFAULT, 0);
  setenv("DORV_TEST_DATA", DORV_TEST_DATA_DEFAULT, 0);
  setenv("DORV_BUILD_DIR", DORV_BUILD_DIR_DEFAULT, 0);
  setenv("DORV_LIB_DIR", DORV_BUILD_DIR_DEFAULT "/lib", 0);
  setenv("LANG", "C", 1);
  // The suite's own entries, one NAME=value a line.
  std::istringstream extra(DORV_EXTRA_ENV);
  for (std::string entry; std::getline(extra, entry);) {
    const size_t eq = entry.find('=');
    if (eq != std::string::npos) setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 0);
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Where the fixture files of these tests lie.
#pragma once

#include <cstdlib>
#include <string>

// DORV_TEST_DATA when the test runner sets it, else tests/data below the
// working directory (the folder's source directory under CTest).
inline std::string TestDataPath(const char* name) {
  const char* dir = std::getenv("DORV_TEST_DATA");
  return std::string(dir != nullptr && *dir != '\0' ? dir : "tests/data") + "/" + name;
}

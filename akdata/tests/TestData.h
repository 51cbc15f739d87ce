// Fixture files and scratch folders of these tests.
#pragma once

#include <cstdlib>
#include <string>

#include "TestFiles.h"

// DORV_TEST_DATA when the test runner sets it, else tests/data below the
// working directory (the folder's source directory under CTest).
inline std::string TestDataPath(const char* name) {
  const char* dir = std::getenv("DORV_TEST_DATA");
  return std::string(dir != nullptr && *dir != '\0' ? dir : "tests/data") + "/" + name;
}

using testfiles::ReadBytes;
using testfiles::WriteBytes;

// A fresh folder under the temporary directory, removed with everything in it.
class ScopedTempDir : public testfiles::ScopedTempDir {
 public:
  ScopedTempDir() : testfiles::ScopedTempDir("akdata") {}
};

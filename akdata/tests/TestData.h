// Fixture files and scratch folders of these tests.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// DORV_TEST_DATA when the test runner sets it, else tests/data below the
// working directory (the folder's source directory under CTest).
inline std::string TestDataPath(const char* name) {
  const char* dir = std::getenv("DORV_TEST_DATA");
  return std::string(dir != nullptr && *dir != '\0' ? dir : "tests/data") + "/" + name;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder under /tmp, removed with everything in it.
class ScopedTempDir {
 public:
  ScopedTempDir() {
    char tmpl[] = "/tmp/dorv-akdata-XXXXXX";
    const char* made = mkdtemp(tmpl);
    path_ = made != nullptr ? made : "";
  }
  ~ScopedTempDir() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Helpers of the loader tests: a scratch folder, weapon records built byte by
// byte, and a reset of the loader's module state between tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "LoaderState.h"
#include "PartsData.h"
#include "ScriptedPresenter.h"
#include "TestFiles.h"

namespace loadertest {

// A folder under the temporary directory, removed with its files.
class ScratchDir : public testfiles::ScopedTempDir {
 public:
  ScratchDir() : testfiles::ScopedTempDir("parts") {}
};

// Mount kanji of the weapon file (code page 932).
inline const char* const kShoulder = "肩";
inline const char* const kArm = "腕";
inline const char* const kHand = "手";
inline const char* const kNoMount = "無";

// A 180-byte weapon record as the file holds it.
struct WeaponBytes {
  std::string name = "W";
  std::string mount = kHand;
  std::string attrib;
  std::string comment;
  int16_t fileNo = 0;
  int16_t price = 100;
  int16_t weight = 10;
  int16_t handUse = 0;

  static void PutText(std::string& rec, size_t at, size_t width, const std::string& text) {
    for (size_t i = 0; i < width; ++i) rec[at + i] = i < text.size() ? text[i] : ' ';
  }
  static void Put16(std::string& rec, size_t at, int16_t v) {
    rec[at] = static_cast<char>(v & 0xFF);
    rec[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  }
  std::string Bytes() const {
    std::string rec(180, '\0');
    Put16(rec, 0, fileNo);
    PutText(rec, 2, 30, name);
    rec[32] = mount.size() > 0 ? mount[0] : '\0';
    rec[33] = mount.size() > 1 ? mount[1] : '\0';
    PutText(rec, 34, 18, attrib);
    Put16(rec, 52, price);
    Put16(rec, 54, weight);
    Put16(rec, 56, handUse);
    PutText(rec, 120, 60, comment);
    return rec;
  }
};

// A 23-byte turbo.cat record: the name, amount 20, weight 5, price 300.
inline std::string TurboRecord(const std::string& name) {
  std::string rec = name;
  rec.resize(16, ' ');
  return rec + "20" + " 5" + "300";
}

inline std::string Join(const std::vector<WeaponBytes>& records) {
  std::string all;
  for (const auto& r : records) all += r.Bytes();
  return all;
}

// The loader's state is process-wide: every test starts from an empty one.
class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    UnloadWpData();
    RecordPoolRequest = kRecordPoolBytes;
    WpTableRef = nullptr;
    std::memset(WpAttribChars, 0, sizeof WpAttribChars);
  }

  ScratchDir dir_;
  ScriptedPresenter boxes_;
};

// The sample database that the build makes (sample/), and its full-size twin.
inline std::string SampleDir() {
  const char* d = std::getenv("DORV_SAMPLE_DIR");
  return d ? d : "";
}
inline std::string FullSampleDir() {
  const char* d = std::getenv("DORV_SAMPLE_FULL_DIR");
  return d ? d : "";
}

}  // namespace loadertest

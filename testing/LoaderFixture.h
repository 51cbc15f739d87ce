// Helpers of the tests of every library that holds the parts-data loader
// (partsdata/, akdata/, wpdata/): a scratch folder, weapon records built byte
// by byte, and a reset of the loader's module state between tests. For the
// suites that link a library's static core.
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
#include "WeaponFile.h"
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

// A 180-byte weapon record as the file holds it: a hand weapon "W" of price
// 100 and weight 10 unless a test says otherwise.
struct WeaponBytes : WeaponFileRecord {
  WeaponBytes() {
    name = "W";
    mount = kHand;
    price = 100;
    weight = 10;
  }
  std::string Bytes() const { return WeaponFileBytes(*this); }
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

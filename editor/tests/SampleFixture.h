// The editor as it stands after start-up, for the tests of its windows: both
// libraries of the build bound (the settings library where built, else the
// stand-in that answers 0), a data module with its settings loaded from a
// settings store of the test's own, the sample database loaded as team 0's
// data, the trigger lists, and a new design. Every message box is recorded,
// every folder request and every modal dialog scripted (ScriptedQtTest,
// ScriptedDialogRunner).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Libraries.h"
#include "QtTestHarness.h"
#include "TeamData.h"
#include "TestFiles.h"
#include "TgData.h"

// The libraries of the build, bound once for the test process.
inline void BindBuiltLibraries() {
  if (VelaAk().IsLoaded() && VelaWp().IsLoaded()) return;
  const std::string lib = DORV_LIBRARY_DIR;
  std::string error;
  ASSERT_TRUE(VelaAk().Load(lib + "/libvela_ak.so", error)) << error;
  ASSERT_TRUE(VelaWp().Load(lib + "/libvela_wp.so", error)) << error;
}

inline std::string SampleDir() {
  const char* dir = getenv("DORV_SAMPLE_DIR");
  return dir != nullptr ? dir : "";
}

inline std::string SampleDesign(const std::string& name) { return SampleDir() + "/designs/" + name; }

// The sample's weapon data cut to its first `records` records (all of them
// for npos), record `bad` (0-based; npos for none) given a mount kanji that
// is none of the four, as the loader refuses it.
inline std::string SampleWeaponData(size_t records = std::string::npos, size_t bad = std::string::npos) {
  constexpr size_t kRecordSize = 180;
  constexpr size_t kMountAt = 32;
  std::string bytes = testfiles::ReadBytes(SampleDir() + "/wepon.dat");
  if (records != std::string::npos) bytes.resize(std::min(bytes.size(), records * kRecordSize));
  if (bad != std::string::npos) bytes.replace(bad * kRecordSize + kMountAt, 2, "XX");
  return bytes;
}

// A path field of the data module (kPathSize bytes) as text, and set.
inline std::string PathField(const char* field) { return std::string(field, strnlen(field, kPathSize)); }
inline void SetPathField(char* field, const std::string& text) {
  std::memset(field, 0, kPathSize);
  std::memcpy(field, text.data(), std::min<size_t>(text.size(), kPathSize - 1));
}

// The editor before its data is loaded: both libraries bound, a data module
// with its settings loaded from the test's own store.
class DataModuleTest : public ScriptedQtTest {
 protected:
  void SetUp() override {
    BindBuiltLibraries();
    data_ = std::make_unique<TgData>();
    gData = data_.get();
    gData->LoadSettings();
  }

  void TearDown() override {
    VelaAk().UnloadTrigger();
    gData->TriggerTable = nullptr;
    UnloadWeaponData();
    gData = nullptr;
  }

  TAkData& ak() { return gData->Ak; }

 private:
  std::unique_ptr<TgData> data_;
};

class SampleDataTest : public DataModuleTest {
 protected:
  void SetUp() override {
    DataModuleTest::SetUp();
    SetPathField(gData->Teams[0].WpDir, SampleDir());
    ASSERT_EQ(LoadTeamDatabase(0), wlLoaded) << "sample database in " << SampleDir();
    gData->ReadWpFileList(0);
    gData->NewDesign();
    gData->RecalcAk();
  }

  // Opens a design of the sample as the open command does, without its
  // warnings' windows: read, repaired, recomputed. False when it cannot be read.
  bool OpenSampleDesign(const std::string& name) {
    const std::string path = SampleDesign(name);
    if (VelaAk().LoadAkData(&gData->Ak, path.c_str()) != 0) return false;
    gData->CheckAfterLoad();
    gData->RecalcAk();
    return true;
  }
};

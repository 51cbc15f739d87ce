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

#include <cstring>
#include <memory>
#include <string>

#include "Libraries.h"
#include "QtTestHarness.h"
#include "TeamData.h"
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

class SampleDataTest : public ScriptedQtTest {
 protected:
  void SetUp() override {
    BindBuiltLibraries();
    data_ = std::make_unique<TgData>();
    gData = data_.get();
    gData->LoadSettings();
    const std::string dir = SampleDir();
    std::memset(gData->Teams[0].WpDir, 0, kPathSize);
    std::memcpy(gData->Teams[0].WpDir, dir.data(), std::min<size_t>(dir.size(), kPathSize - 1));
    ASSERT_EQ(LoadWeaponTable(TeamDataDir(0)), 0) << "sample database in " << dir;
    LoadTeamCatalogues(0);
    LoadTeamTriggers(0);
    gData->NewDesign();
    gData->RecalcAk();
  }

  void TearDown() override {
    VelaAk().UnloadTrigger();
    gData->TriggerTable = nullptr;
    UnloadWeaponData();
    gData = nullptr;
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

  TAkData& ak() { return gData->Ak; }

 private:
  std::unique_ptr<TgData> data_;
};

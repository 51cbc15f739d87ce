// A data module for the editor core's tests: gData on a fresh TgData with
// the money settings of a new install, vela_ak bound from the build, every
// message box recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Libraries.h"
#include "ScriptedPresenter.h"
#include "TgData.h"

// Binds the built vela_ak once for the process (the editor binds it at start).
inline void BindBuiltVelaAk() {
  if (VelaAk().IsLoaded()) return;
  std::string error;
  ASSERT_TRUE(VelaAk().Load(std::string(DORV_LIBRARY_DIR) + "/libvela_ak.so", error)) << error;
}

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindBuiltVelaAk();
    data_ = std::make_unique<TgData>();
    gData = data_.get();
    gData->CrInitial = 2000;
    gData->CrMax = 99999;
    std::strcpy(gData->VersionId, "DORV-1.0.0");
    std::strcpy(gData->WpVersion, "weapons 1");
  }
  void TearDown() override { gData = nullptr; }

  TAkData& ak() { return gData->Ak; }

  ScriptedPresenter boxes;

 private:
  std::unique_ptr<TgData> data_;
};

// A weapon record with the fields the editor's rules read.
struct WeaponSpec {
  const char* name = "ライフル";
  int mountKind = 0;
  const char* attrib = "射";
  int price = 100;
  int weight = 10;
  int totalAmmo = 20;
  int attackCount = 2;
  int autoAmmo = 0;
};

inline TWpData MakeWeapon(const WeaponSpec& spec) {
  TWpData w{};
  std::memcpy(w.Name, spec.name, std::min(std::strlen(spec.name), sizeof w.Name));
  w.MountKind[0] = static_cast<uint8_t>(spec.mountKind);
  std::memcpy(w.Attrib, spec.attrib, std::min(std::strlen(spec.attrib), sizeof w.Attrib));
  w.Price = static_cast<int16_t>(spec.price);
  w.Weight = static_cast<int16_t>(spec.weight);
  w.TotalAmmo = static_cast<int16_t>(spec.totalAmmo);
  w.AttackCount = static_cast<int16_t>(spec.attackCount);
  w.AutoAmmo = static_cast<int16_t>(spec.autoAmmo);
  return w;
}

inline std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
#define FIELD(f) Field(f, sizeof(f))

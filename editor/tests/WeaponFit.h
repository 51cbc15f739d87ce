// Weapons fitted into gData's design without the shop, for the tests of what
// comes after a purchase: the slot built, placed, optioned and booked as
// the purchase does it (target distance 0).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "TgData.h"
#include "WeaponPurchase.h"

// Fits weapon into the slot on place (TMountPlace); each option listed is
// chosen with the value 1 (the shield type 1, 防弾).
inline void FitWeapon(int32_t slot, const TWpData* weapon, int32_t place, std::initializer_list<int32_t> options = {}) {
  ASSERT_NE(weapon, nullptr);
  TAkWeapon record = NewWeaponSlot(weapon);
  int32_t used[6];
  std::memcpy(used, gData->Ak.MountUsed, sizeof used);
  TakeMountPlace(place, weapon->MountKind[0], record, used);
  int32_t chosen[5] = {};
  for (int32_t k : options) chosen[k] = 1;
  CommitPurchase(slot, weapon, record, chosen, 0, used);
}

// The loaded weapon of that catalogue name, or null.
inline TWpData* LoadedWeaponNamed(const char* name) {
  for (int32_t i = 0; i < gData->WpSelBuf.Total; ++i) {
    TWpData* weapon = gData->Weapons[i];
    if (weapon != nullptr && std::string(weapon->Name, strnlen(weapon->Name, sizeof weapon->Name)) == name) {
      return weapon;
    }
  }
  ADD_FAILURE() << "no loaded weapon " << name;
  return nullptr;
}

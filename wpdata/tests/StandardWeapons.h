// The standard weapon set of the filter, sort and text tests, loaded through
// LoadWpData as the editor loads it. Every price and every weight differs;
// between them the weapons carry every mount code, the attributes that make
// a weapon spare-magazine capable, fend capable, a power selector, a shield
// or ammunition-scaled, both anti-beam coatings (and a stray value), auto
// fire and not, and names of every character class.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "LoaderFixture.h"
#include "LoaderState.h"
#include "PackedField.h"
#include "ScriptedPrompter.h"
#include "SelectState.h"
#include "VelaWp.h"
#include "WeaponFile.h"

namespace wptest {

// Weapon indices (weapon number − 1).
enum : int {
  kHandgun = 0,    // hand, 射: spare-magazine capable
  kRifle = 1,      // hand, 射Ｐ: spare-magazine capable, power selector
  kBazooka = 2,    // two hands, 射Ｒ: ammunition-scaled, no spare magazine
  kMissile = 3,    // arm, 射Ｍ
  kCannon = 4,     // shoulder, 射Ｇ
  kKnife = 5,      // hand, 白: fend capable
  kShield = 6,     // arm, 盾白: a shield, not fend capable
  kSaber = 7,      // one or two hands, 白Ｂ: not fend capable
  kGrenade = 8,    // hand, 投
  kSmoke = 9,      // shoulder, 煙, half-width name, coating value 2, negative move-down
  kJunk = 10,      // cannot be mounted
  kGatling = 11,   // shoulder, 射: no spare magazine off the hand
  kLetters = 12,   // two hands, no attributes, letters and a sign in the name
  kHandShield = 13,
  kWeaponCount = 14
};

struct WeaponSpec {
  std::string name;
  std::string mount;  // 肩 腕 手 無
  int16_t handUse;
  std::string attrib;
  int16_t price, weight;
  int16_t totalAmmo, attackCount, autoAmmo;
  int16_t hit, hitDistances;      // hit rate at the first hitDistances distances, 0 beyond
  int16_t power, powerDistances;  // the same for power
  int16_t destruct, attackDown, evasionDown, moveDown, computerDown, sensorDown, beamCoat, hitTaken, armor,
      explosion;
  std::string comment;
};

inline const std::vector<WeaponSpec>& Specs() {
  static const std::vector<WeaponSpec> specs = {
      {"ハンドガン", "手", 0, "射", 300, 10, 12, 2, 4, 80, 9, 4, 9, 1, 0, 0, 0, 0, 0, 0, 5, 2, 3, "護身用の拳銃"},
      {"ライフル１号", "手", 1, "射Ｐ", 1200, 25, 30, 3, 6, 70, 9, 6, 9, 2, 5, 0, 0, 0, 2, 0, 8, 3, 4, "威力切替付き"},
      {"ばずーか", "手", 2, "射Ｒ", 2500, 40, 4, 1, 1, 50, 9, 20, 9, 6, 0, 10, 1, 0, 0, 0, 12, 4, 10, ""},
      {"Ｍ砲", "腕", 0, "射Ｍ", 3100, 55, 8, 2, 2, 60, 9, 15, 9, 5, 0, 0, 0, 3, 0, 1, 15, 6, 5, "誘導弾"},
      {"肩キャノン", "肩", 0, "射Ｇ", 4000, 70, 10, 1, 1, 40, 9, 25, 9, 8, 0, 0, 2, 0, 4, 0, 20, 9, 7, ""},
      {"ナイフ", "手", 0, "白", 150, 5, 0, 2, 3, 95, 1, 3, 1, 3, 0, 0, 0, 0, 0, 0, 10, 1, 0, ""},
      {"大盾", "腕", 0, "盾白", 900, 60, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 30, 20, 0, "重い盾"},
      {"ビームソード", "手", 1, "白Ｂ", 2200, 12, 0, 1, 1, 85, 1, 12, 1, 4, 20, 15, 0, 2, 0, 1, 6, 0, 0, ""},
      {"手投げ弾", "手", 0, "投", 80, 3, 1, 1, 1, 75, 3, 30, 3, 7, 0, 0, 0, 0, 0, 0, 2, 0, 50, ""},
      {"ｽﾓｸ弾", "肩", 0, "煙", 450, 8, 3, 1, 3, 0, 0, 0, 0, 0, 30, 40, -1, 5, 6, 2, 4, 1, 1, ""},
      {"無用の長物", "無", 0, "射", 50, 1, 6, 1, 1, 10, 9, 1, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, ""},
      {"ガトリング砲", "肩", 0, "射", 5000, 90, 300, 10, 30, 55, 9, 3, 9, 2, 10, 5, 0, 0, 3, 0, 18, 7, 2, ""},
      {"ａｂｃ・Ｘ", "手", 2, "", 700, 20, 5, 1, 2, 65, 9, 5, 9, 1, 0, 0, 0, 0, 0, 0, 3, 5, 0, ""},
      {"アーマー盾", "手", 0, "盾", 1800, 33, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25, 15, 0, ""},
  };
  return specs;
}

// The 180 bytes of a weapon record as the weapon data file holds it.
inline std::string RecordBytes(const WeaponSpec& w) {
  WeaponFileRecord r;
  r.name = w.name;
  r.mount = w.mount;
  r.attrib = w.attrib;
  r.comment = w.comment;
  r.price = w.price;
  r.weight = w.weight;
  r.handUse = w.handUse;
  r.totalAmmo = w.totalAmmo;
  r.attackCount = w.attackCount;
  r.autoAmmo = w.autoAmmo;
  for (int d = 0; d < 9; ++d) {
    r.hit[d] = d < w.hitDistances ? w.hit : 0;
    r.power[d] = d < w.powerDistances ? w.power : 0;
  }
  r.destruct = w.destruct;
  r.attackDown = w.attackDown;
  r.evasionDown = w.evasionDown;
  r.moveDown = w.moveDown;
  r.computerDown = w.computerDown;
  r.sensorDown = w.sensorDown;
  r.beamCoat = w.beamCoat;
  r.hitTaken = w.hitTaken;
  r.armor = w.armor;
  r.explosion = w.explosion;
  return WeaponFileBytes(r);
}

// The shop's modes that change what filters test and sorts compare.
struct Modes {
  int32_t spareMag = 0;
  int32_t powerSel = 0;
  int32_t fend = 0;
  int32_t attack = 0;
  int32_t damage = 0;
};

// The standard set loaded, its attribute block read, the selection buffer set
// up (sorts ascending, every mode off) and a scripted prompter installed.
class StandardWeaponsTest : public loadertest::LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    std::string bytes;
    for (const WeaponSpec& w : Specs()) bytes += RecordBytes(w);
    std::memset(table_, 0, sizeof table_);
    ASSERT_EQ(LoadWpData(dir_.Write("wepon.dat", bytes).c_str(), table_), 0);
    ASSERT_EQ(WpCount, kWeaponCount);
    std::memset(&info_, 0, sizeof info_);
    LoadWpAttribInfo(dir_.Write("partsdoc.dat", "○白\t刃物\r\n○盾\t身を守る\r\n").c_str(), &info_);
    std::memset(&settings_, 0, sizeof settings_);
    settings_.SortAscending = 1;
    std::memset(&buf_, 0, sizeof buf_);
    InitWeaponBuffer(table_, &buf_, &settings_);
    list0_ = Current();
  }
  void TearDown() override {
    WpSettingsRef = nullptr;
    WpPredicate = nullptr;
    WpComparator = nullptr;
    WpAttribInfoRef = nullptr;
    DialogOwner = nullptr;
    LoaderTest::TearDown();
  }

  // A fresh first list, settings with these modes, and no dialog asked yet.
  void Restart(const Modes& m, bool ascending = true) {
    std::memset(&settings_, 0, sizeof settings_);
    settings_.SortAscending = ascending ? 1 : 0;
    settings_.SpareMagMode = m.spareMag;
    settings_.PowerSelMode = m.powerSel;
    settings_.FendMode = m.fend;
    settings_.AttackMode = m.attack;
    settings_.DamageMode = m.damage;
    InitWeaponBuffer(table_, &buf_, &settings_);
    prompter_.Clear();
  }

  std::vector<int> List(int32_t k) const {
    std::vector<int> out;
    for (int32_t i = 0; i < Field(buf_.ListCount[k]); ++i) out.push_back(buf_.List[k][i]);
    return out;
  }
  std::vector<int> Current() const { return List(buf_.Cur); }

  // `weapons` in the order of the first list (price order).
  std::vector<int> InListOrder(const std::vector<int>& weapons) const {
    std::vector<int> out;
    for (int w : list0_) {
      if (std::find(weapons.begin(), weapons.end(), w) != weapons.end()) out.push_back(w);
    }
    return out;
  }
  // Every mountable weapon but `excluded`.
  std::vector<int> AllBut(const std::vector<int>& excluded) const {
    std::vector<int> out;
    for (int w : list0_) {
      if (std::find(excluded.begin(), excluded.end(), w) == excluded.end()) out.push_back(w);
    }
    return out;
  }

  // Flag index of an attribute character of the loaded data.
  static int FlagOf(const char* character) {
    for (int k = 0; WpAttribChars[2 * k] != '\0'; ++k) {
      if (std::strncmp(WpAttribChars + 2 * k, character, 2) == 0) return k;
    }
    ADD_FAILURE() << "no such attribute character";
    return 0;
  }

  TWpTable table_;
  TWpAttribInfo info_;
  TWpSelectSettings settings_;
  TWpSelectBuffer buf_;
  std::vector<int> list0_;
  ScriptedPrompter prompter_;
};

}  // namespace wptest

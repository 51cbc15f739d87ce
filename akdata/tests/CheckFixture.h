// A small parts database and a design that agrees with it in every part, for
// the design check and the weapon detail texts.
//
//   catalogue    record(s)                        in the design
//   frame        ＡＫＬ１, ＡＫＭ２ (class 2)     ＡＫＭ２, reaction 61, engine power 1000
//   engine       EX-800, EX-1000 (blank-padded)   EX-1000
//   sensor       レーダーＡ (type WC)              bought
//   armour       鋼鉄                             bought
//   propulsion   ブースター                        bought
//   computer     ＣＰ－２                          bought
//   disk         ＭＤ－１                          bought
//   escape       脱出ポッド                        bought
//   amplifier    ＴＢ－５                          bought
//   weapons      1 ライフル (hand, one or two)     slot 1 on 右手 (only with WithWeapons)
//                2 シールド (arm, 盾受)             slot 2 on 左腕
//                3 ミサイル (shoulder, Ｍ)          slot 3 on 右肩
//                4 バズーカ (two hands only)
//                5 ナイフ (one hand only)
//                6 アンカー (no mount, code 99)
//                7 ビーム砲 (shoulder, attribute 光Ｘ)
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "AkText.h"
#include "Cp932.h"
#include "DesignFixture.h"
#include "DesignCheck.h"
#include "LoaderState.h"
#include "PartsData.h"
#include "Records.h"
#include "VelaAk.h"

namespace checktest {

// Weapon numbers of the fixture's records.
enum : int32_t { kRifle = 1, kShield, kMissile, kBazooka, kKnife, kAnchor, kBeam, kWeaponCount = kBeam };

// Replaces the first `from` in `text` by `to`; a missing `from` fails the
// test, so an edit never silently does nothing.
inline std::string Edit(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// True when every character of the text is whole: no lead byte without its
// second byte at the end.
inline bool WholeCharacters(const char* text) { return fixture::IsWholeShiftJis(text, std::strlen(text)); }

// The slot that buying `rec` without options on `mount` gives.
inline TAkWeapon Bought(const TWpData& rec, const char* mount) {
  TAkWeapon slot{};
  StoreText(slot.Name, FieldText(rec.Name));
  StoreText(slot.Mount, mount);
  StoreText(slot.Attrib, FieldText(rec.Attrib));
  slot.RoundsPerAttack = rec.AttackCount;
  slot.Attacks = rec.AttackCount != 0 ? rec.TotalAmmo / rec.AttackCount : 0;
  slot.LoadedAmmo = slot.Attacks;
  for (int i = 0; i < 9; ++i) {
    slot.HitRate[i] = rec.HitRate[i];
    slot.Power[i] = rec.Power[i];
  }
  slot.Destruct = rec.Destruct;
  slot.AttackDown = rec.AttackDown;
  slot.EvasionDown = rec.EvasionDown;
  slot.MoveDown = rec.MoveDown;
  slot.ComputerDown = rec.ComputerDown;
  slot.SensorDown = rec.SensorDown;
  slot.Armor = rec.Armor;
  slot.ExtraLineValue = rec.Armor;
  slot.Explosion = rec.Explosion;
  slot.HitTaken = rec.HitTaken;
  slot.BeamCoat = rec.BeamCoat;
  slot.Weight = rec.Weight;
  slot.Price = rec.Price;
  slot.No = rec.No;
  return slot;
}

class CheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildCatalogues();
    BuildWeapons();
    BuildDesign();
    SetWpDataInfo(kWeaponCount, &names_);
  }
  void TearDown() override { SetWpDataInfo(0, nullptr); }

  const TWpData& Weapon(int32_t no) const { return weapons_[no - 1]; }

  // CheckWeapon on one slot, into a scratch report.
  int32_t CheckOne(const TAkWeapon& slot, TMountOccupancy& occupancy) {
    std::vector<char> buf(kCheckReportSize, '\0');
    TextBuilder out(buf.data(), buf.size());
    return CheckWeapon(slot, out, wpTable_, occupancy);
  }
  int32_t CheckOne(const TAkWeapon& slot) {
    TMountOccupancy occupancy = {};
    return CheckOne(slot, occupancy);
  }

  // Slots 1 to 3: the rifle on the right hand, the shield on the left arm,
  // the missile on the right shoulder.
  void WithWeapons() {
    ak_.WeaponSlots[0] = Bought(Weapon(kRifle), "右手");
    ak_.WeaponSlots[1] = Bought(Weapon(kShield), "左腕");
    ak_.WeaponSlots[2] = Bought(Weapon(kMissile), "右肩");
  }

  // The report of CheckAkData2 on the fixture's tables. The buffer is
  // followed by guard bytes that must stay untouched.
  std::string Report(const char* version = "Ver.1.00") {
    std::vector<char> buf(kCheckReportSize + kGuard, kGuardByte);
    void** t[ckCount];
    for (int k = 0; k < ckCount; ++k) t[k] = tables_[k];
    result_ = CheckAkData2(&ak_, version, t[ckFrame], t[ckEngine], t[ckArmor], t[ckComp], t[ckDisk], t[ckSensor],
                           t[ckMove], t[ckEsc], t[ckTurbo], wpTable_, buf.data());
    for (size_t i = kCheckReportSize; i < buf.size(); ++i) EXPECT_EQ(buf[i], kGuardByte) << "guard byte " << i;
    EXPECT_TRUE(WholeCharacters(buf.data()));
    return std::string(buf.data(), strnlen(buf.data(), kCheckReportSize));
  }

  static constexpr size_t kGuard = 64;
  static constexpr char kGuardByte = '\x5A';

  TAkData ak_{};
  int32_t result_ = -1;
  TFrameData frames_[2]{};
  TEngineData engines_[2]{};
  TSenData sensor_{};
  TArmorData armor_{};
  TMoveData move_{};
  TCompData comp_{};
  TDiskData disk_{};
  TEscData esc_{};
  TTurboData turbo_{};
  void* tables_[ckCount][kCatalogEntries] = {};
  TWpData weapons_[kWeaponCount]{};
  TWpData* wpTable_[kMaxWeapons] = {};
  TWpNameTable names_{};

 private:
  void BuildCatalogues() {
    auto frame = [](TFrameData& f, const char* name, int32_t price) {
      StoreText(f.Name, name);
      f.Evasion = 5;
      f.Weight = 120;
      f.Price = price;
      const int32_t dur[6] = {30, 40, 40, 50, 50, 80};
      for (int i = 0; i < 6; ++i) f.Durability[i] = dur[i];
      f.Level = 2;
    };
    frame(frames_[0], "ＡＫＬ１", 800);
    frame(frames_[1], "ＡＫＭ２", 1000);
    StoreText(engines_[0].Name, "EX-800    ");
    engines_[0].Weight = 60;
    engines_[0].Price = 1500;
    engines_[0].Power = 800;
    StoreText(engines_[1].Name, "EX-1000   ");
    engines_[1].Weight = 80;
    engines_[1].Price = 2000;
    engines_[1].Power = 1000;
    StoreText(sensor_.Name, "レーダーＡ");
    sensor_.Weight = 10;
    sensor_.Price = 300;
    sensor_.AttackMod = 5;
    sensor_.EvasionMod = 3;
    StoreText(sensor_.Type, "WC");
    StoreText(armor_.Name, "鋼鉄");
    armor_.UnitWeight = 2;
    armor_.UnitPrice = 10;
    StoreText(move_.Name, "ブースター");
    move_.Weight = 20;
    move_.Price = 400;
    move_.AttackMod = 1;
    move_.EvasionMod = 2;
    move_.MoveUp = 3;
    StoreText(comp_.Name, "ＣＰ－２");
    comp_.Weight = 5;
    comp_.Price = 500;
    comp_.Level = 2;
    StoreText(disk_.Name, "ＭＤ－１");
    disk_.Price = 150;
    disk_.Level = 1;
    disk_.AttackMod = 2;
    disk_.EvasionMod = 2;
    StoreText(esc_.Name, "脱出ポッド");
    esc_.Weight = 15;
    esc_.Price = 250;
    esc_.EscapeMod = 20;
    StoreText(turbo_.Name, "ＴＢ－５");
    turbo_.Weight = 8;
    turbo_.Price = 600;
    turbo_.Amount = 30;

    Fill(ckFrame, {&frames_[0], &frames_[1]});
    Fill(ckEngine, {&engines_[0], &engines_[1]});
    Fill(ckSensor, {&sensor_});
    Fill(ckArmor, {&armor_});
    Fill(ckMove, {&move_});
    Fill(ckComp, {&comp_});
    Fill(ckDisk, {&disk_});
    Fill(ckEsc, {&esc_});
    Fill(ckTurbo, {&turbo_});
  }

  void Fill(int kind, std::initializer_list<void*> records) {
    int i = 0;
    for (void* r : records) tables_[kind][i++] = r;
  }

  TWpData& NewWeapon(int32_t no, const char* name, uint8_t mount, const char* attrib) {
    TWpData& w = weapons_[no - 1];
    w.No = static_cast<int16_t>(no);
    StoreText(w.Name, name);
    w.MountKind[0] = mount;
    StoreText(w.Attrib, attrib);
    StoreText(names_[no - 1], name);
    wpTable_[no - 1] = &w;
    return w;
  }

  static void Ranges(TWpData& w, std::initializer_list<int16_t> hit, std::initializer_list<int16_t> power) {
    int i = 0;
    for (int16_t v : hit) w.HitRate[i++] = v;
    i = 0;
    for (int16_t v : power) w.Power[i++] = v;
  }

  void BuildWeapons() {
    TWpData& rifle = NewWeapon(kRifle, "ライフル", wmOneOrTwoHands, "射");
    rifle.Price = 301;
    rifle.Weight = 20;
    rifle.TotalAmmo = 30;
    rifle.AttackCount = 3;
    rifle.AutoAmmo = 5;
    Ranges(rifle, {90, 80, 70, 60, 50, 40, 30, 20, 0}, {10, 10, 10, 9, 9, 8, 8, 7, 0});
    rifle.Destruct = 12;
    rifle.AttackDown = 1;
    rifle.EvasionDown = 2;
    rifle.MoveDown = 3;
    rifle.ComputerDown = 4;
    rifle.SensorDown = 5;
    rifle.BeamCoat = 1;
    rifle.HitTaken = 7;
    rifle.Armor = 6;
    rifle.Explosion = 5;

    TWpData& shield = NewWeapon(kShield, "シールド", wmArm, "盾受");
    shield.Price = 200;
    shield.Weight = 30;
    shield.HitTaken = 45;
    shield.Armor = 20;

    TWpData& missile = NewWeapon(kMissile, "ミサイル", wmShoulder, "Ｍ誘");
    missile.Price = 500;
    missile.Weight = 40;
    missile.TotalAmmo = 10;
    missile.AttackCount = 2;
    Ranges(missile, {0, 0, 60, 70, 80, 70, 60, 50, 40}, {0, 0, 15, 15, 15, 15, 15, 15, 15});
    missile.Destruct = 20;
    missile.EvasionDown = 10;
    missile.MoveDown = 1;
    missile.HitTaken = 10;
    missile.Explosion = 5;

    TWpData& bazooka = NewWeapon(kBazooka, "バズーカ", wmTwoHands, "射Ｒ");
    bazooka.Price = 400;
    bazooka.Weight = 35;
    bazooka.TotalAmmo = 4;
    bazooka.AttackCount = 1;

    TWpData& knife = NewWeapon(kKnife, "ナイフ", wmOneHand, "白切");
    knife.Price = 50;
    knife.Weight = 3;

    TWpData& anchor = NewWeapon(kAnchor, "アンカー", wmNone, "固");
    anchor.Price = 80;
    anchor.Weight = 10;

    TWpData& beam = NewWeapon(kBeam, "ビーム砲", wmShoulder, "光Ｘ");
    beam.Price = 900;
    beam.Weight = 50;
  }

  void BuildDesign() {
    StoreText(ak_.AkName, "テスト機");
    StoreText(ak_.OwnerName, "オーナー");
    StoreText(ak_.OwnerId, "OW-01");
    StoreText(ak_.PilotName, "パイロット");
    StoreText(ak_.PilotSex, "男");
    StoreText(ak_.CompName, "ハル");
    StoreText(ak_.MechanicName, "整備班");
    StoreText(ak_.WeaponVersion, "Ver.1.00");
    ak_.PlanMoveAttack = 40;
    ak_.PlanDefendMove = 30;
    ak_.PlanStillAttack = 30;

    StoreText(ak_.FrameName, "ＡＫＭ２");
    ak_.FrameEvasion = 5;
    ak_.FrameWeight = 120;
    ak_.FramePrice = 1000;
    for (int i = 0; i < 6; ++i) {
      ak_.FrameMaxDurability[i] = frames_[1].Durability[i];
      ak_.FrameDurability[i] = frames_[1].Durability[i];
    }
    ak_.FrameLevel = 2;
    // Reaction 61, engine power 1000 and class 2: punches 70/7, kicks 60/8,
    // destructive power 2.
    ak_.Reaction = 61;
    const int32_t strikes[4][3] = {{70, 7, 2}, {70, 7, 2}, {60, 8, 2}, {60, 8, 2}};
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 3; ++j) ak_.Strike[i][j] = strikes[i][j];
    }

    StoreText(ak_.EngineName, "EX-1000");
    ak_.EngineWeight = 80;
    ak_.EnginePrice = 2000;
    ak_.EnginePower = 1000;
    StoreText(ak_.SensorName, "レーダーＡ");
    StoreText(ak_.SensorType, "WC");
    ak_.SensorWeight = 10;
    ak_.SensorPrice = 300;
    ak_.SensorAttack = 5;
    ak_.SensorEvasion = 3;
    StoreText(ak_.ArmorName, "鋼鉄");
    ak_.ArmorUnitWeight = 2;
    ak_.ArmorUnitPrice = 10;
    StoreText(ak_.MoveName, "ブースター");
    ak_.MoveAmount = 3;
    ak_.MoveWeight = 20;
    ak_.MovePrice = 400;
    ak_.MoveAttack = 1;
    ak_.MoveEvasion = 2;
    StoreText(ak_.CompModel, "ＣＰ－２");
    ak_.CompLevel = 2;
    ak_.CompWeight = 5;
    ak_.CompPrice = 500;
    StoreText(ak_.DiskName, "ＭＤ－１");
    ak_.DiskLevel = 1;
    ak_.DiskPrice = 150;
    ak_.DiskAttack = 2;
    ak_.DiskEvasion = 2;
    StoreText(ak_.EscName, "脱出ポッド");
    ak_.EscRate = 20;
    ak_.EscWeight = 15;
    ak_.EscPrice = 250;
    StoreText(ak_.TurboName, "ＴＢ－５");
    ak_.TurboAmount = 30;
    ak_.TurboWeight = 8;
    ak_.TurboPrice = 600;
  }
};

// The detail text of the rifle's record.
inline const std::string kRifleRecord =
    "  No. 001\r\n"
    "  武器名:ライフル                                値段:  301      重量:   20\r\n"
    "装備個所:両／片手    武器属性        :射                       破壊力:   12\r\n"
    "  総弾数:  30        攻撃回数:  10       使用弾数:    3\r\n"
    "  被弾率:   7%       敵攻撃能力低下率:   1%      敵センサー能力低下率: 1/ 5\r\n"
    "  装甲値:   6        敵移動能力低下  :   3       敵ｺﾝﾋﾟｭｰﾀｰ能力低下率: 1/ 4\r\n"
    "  誘爆率:   5%       敵回避能力低下率:   2%      対ビームコーティング:   有\r\n"
    "\r\n"
    "射程距離:   1   2   3   4   5   6   7   8   9\r\n"
    "  命中率:  90  80  70  60  50  40  30  20   0\r\n"
    "    威力:  10  10  10   9   9   8   8   7   0\r\n";

// The report's lines for the fixture design, up to each part.
inline const char* const kMustOk = "必須項目チェック　：                               ＯＫ\r\n";
inline const char* const kVersionOk = "武装バージョン　　：Ver.1.00                       ＯＫ\r\n";
inline const char* const kPartLinesOk[9] = {
    "ムーバルフレーム　：ＡＫＭ２                       ＯＫ\r\n",
    "エンジン　　　　　：EX-1000                        ＯＫ\r\n",
    "センサー　　　　　：レーダーＡ                     ＯＫ\r\n",
    "装甲　　　　　　　：鋼鉄                           ＯＫ\r\n",
    "補助推進装置　　　：ブースター                     ＯＫ\r\n",
    "コンピュータ　　　：ＣＰ－２                       ＯＫ\r\n",
    "ミッションディスク：ＭＤ－１                       ＯＫ\r\n",
    "脱出装置　　　　　：脱出ポッド                     ＯＫ\r\n",
    "反応増幅装置　　　：ＴＢ－５                       ＯＫ\r\n",
};

// The start of the report when the parts before part `n` of the report's
// order (frame, engine, sensor, armour, propulsion, computer, disk, escape,
// amplifier) agree.
inline std::string ReportUpTo(int n) {
  std::string text = std::string(kMustOk) + kVersionOk;
  for (int i = 0; i < n; ++i) text += kPartLinesOk[i];
  return text;
}

}  // namespace checktest

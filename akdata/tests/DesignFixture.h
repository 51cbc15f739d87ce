// Designs shared by the text tests: a fully filled sample design, and one
// with every text field and figure at its widest.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Cp932.h"
#include "FullDesign.h"
#include "AkText.h"
#include "Records.h"

namespace fixture {

using fulldesign::Set;

inline void SetWeapon(TAkData& ak, int i, const char* name, const char* mount, const char* attrib) {
  TAkWeapon& w = ak.WeaponSlots[i];
  Set(w.Name, name);
  Set(w.Mount, mount);
  Set(w.Attrib, attrib);
}

inline void SetMessage(TAkMessage& msg, const char* text, int16_t cond) {
  Set(msg.Text, text);
  msg.Cond = cond;
}

// A design with every part bought, four weapons and every message kind. Its
// stored Reaction (70) and Move (7) are what the calculation gives for it.
inline TAkData FilledDesign() {
  TAkData ak;
  std::memset(&ak, 0, sizeof ak);
  Set(ak.OwnerName, "鈴木一郎");
  Set(ak.OwnerId, "abc-12");
  ak.Value = 9000;
  ak.MoneyLeft = 3345;
  ak.MoneyTotal = 12345;
  ak.Weight = 400;
  Set(ak.PilotName, "ケイ・ハヤセ");
  ak.PilotAge = 24;
  Set(ak.PilotSex, "女");
  Set(ak.PilotFirstPerson, "わたし");
  ak.Battles = 12;
  ak.Wins = 7;
  ak.Draws = 2;
  ak.Destroyed = 5;
  ak.Killed = 1;
  ak.PilotAttackMod = 10;
  ak.PilotDefenceMod = -5;
  ak.PilotEscapeMod = 3;
  Set(ak.PilotEmblem, "赤い星");
  // 80 bytes: one wrapped line of 62 bytes and one of 18 under a 14-byte label.
  Set(ak.PilotCareer, "第一回大会優勝、第二回大会準優勝、第三回大会三位入賞、地区選抜戦四連覇達成記念章受章者");
  Set(ak.PilotProfile, "元テストパイロット。");
  Set(ak.MechanicName, "チーム・ベラ");
  ak.Mctl = 200;
  ak.MechanicLevel = 2;
  Set(ak.MechanicProfile, "整備一筋二十年");

  Set(ak.AkName, "ブルーホーク");
  Set(ak.AkProfile, "高機動型の試作機");
  Set(ak.WeaponVersion, "WV1.02");
  Set(ak.EditorVersion, "1.0.0");
  ak.PlanMoveAttack = 60;
  ak.PlanStillAttack = 5;
  ak.PlanDefendMove = 35;

  Set(ak.FrameName, "ＫＲＭ－２／ＭＣ");
  ak.FramePrice = 3000;
  ak.FrameWeight = 300;
  ak.FrameEvasion = 5;
  ak.FrameLevel = 3;
  const int32_t durability[6] = {100, 90, 90, 80, 80, 100};
  for (int i = 0; i < 6; ++i) {
    ak.FrameMaxDurability[i] = 100;
    ak.FrameDurability[i] = durability[i];
  }
  Set(ak.EngineName, "Ｖ８ターボ");
  ak.EnginePower = 1200;
  ak.EnginePrice = 2000;
  ak.EngineWeight = 150;
  Set(ak.ArmorName, "複合装甲");
  const int32_t plates[6] = {2, 3, 3, 4, 4, 5};
  for (int i = 0; i < 6; ++i) ak.ArmorPlates[i] = plates[i];
  ak.ArmorUnitPrice = 10;
  ak.ArmorUnitWeight = 2;
  Set(ak.SensorName, "ＷＣ－１");
  Set(ak.SensorType, "WC");
  ak.SensorPrice = 500;
  ak.SensorWeight = 20;
  ak.SensorAttack = 5;
  ak.SensorEvasion = 2;
  Set(ak.MoveName, "ブースター");
  ak.MoveAmount = 2;
  ak.MovePrice = 800;
  ak.MoveWeight = 40;
  ak.MoveAttack = 1;
  ak.MoveEvasion = -3;
  Set(ak.EscName, "脱出ポッド");
  ak.EscRate = 5;
  ak.EscPrice = 300;
  ak.EscWeight = 30;
  Set(ak.TurboName, "ＴＢ－Ｘ");
  ak.TurboAmount = 20;
  ak.TurboStart = 3;
  ak.TurboPrice = 1000;
  ak.TurboWeight = 25;
  Set(ak.CompModel, "ＣＰ－３");
  Set(ak.CompName, "ミネルヴァ");
  Set(ak.CompMasterCall, "マスター");
  ak.CompLevel = 3;
  ak.CompPrice = 1500;
  ak.CompWeight = 10;
  Set(ak.DiskName, "ＭＤ－Ａ");
  ak.DiskLevel = 2;
  ak.DiskAttack = 4;
  ak.DiskEvasion = 1;
  ak.DiskPrice = 600;

  // Slot 0: a melee weapon (no rounds), melee bonus 1 at reaction 70.
  SetWeapon(ak, 0, "ヒートソード", "左手", "白切");
  TAkWeapon& sword = ak.WeaponSlots[0];
  sword.HitRate[0] = 40;
  sword.Power[0] = 12;
  sword.Destruct = 3;
  sword.Weight = 20;
  sword.Price = 800;
  // Slot 1: missiles, whose weight follows the ammunition.
  SetWeapon(ak, 1, "ミサイルポッド", "右肩", "Ｍ");
  TAkWeapon& missile = ak.WeaponSlots[1];
  missile.Attacks = 4;
  missile.LoadedAmmo = 4;
  missile.RoundsPerAttack = 2;
  const int32_t missileHit[9] = {0, 0, 20, 25, 30, 25, 20, 15, 10};
  for (int d = 0; d < 9; ++d) {
    missile.HitRate[d] = missileHit[d];
    missile.Power[d] = d < 2 ? 0 : 15;
  }
  missile.Destruct = 12;
  missile.AttackDown = 5;
  missile.ComputerDown = 3;
  missile.Armor = 2;
  missile.Weight = 40;
  missile.Price = 1500;
  ak.TargetRange[1] = 5;
  // Slot 3: a shield that also takes hits.
  SetWeapon(ak, 3, "シールド", "左腕", "盾受");
  TAkWeapon& shield = ak.WeaponSlots[3];
  shield.HitTaken = 40;
  shield.Armor = 10;
  shield.BeamCoat = 1;
  shield.Weight = 30;
  shield.Price = 600;
  // Slot 4: a rifle on both hands with the two-hand bonus.
  SetWeapon(ak, 4, "ライフル", "両手", "推");
  TAkWeapon& rifle = ak.WeaponSlots[4];
  rifle.Attacks = 10;
  rifle.LoadedAmmo = 7;
  rifle.RoundsPerAttack = 1;
  for (int d = 0; d < 9; ++d) {
    rifle.HitRate[d] = 20 + 2 * d;
    rifle.Power[d] = 8;
  }
  rifle.Destruct = 40;
  rifle.EvasionDown = 12;
  rifle.MoveDown = 1;
  rifle.SensorDown = 1;
  rifle.TwoHandBonus = 10;
  rifle.Weight = 25;
  rifle.Price = 1200;
  ak.TargetRange[4] = 4;

  SetMessage(ak.WeaponMsg[0], "斬る！", 1);
  SetMessage(ak.WeaponMsg[1], "発射", 0);
  SetMessage(ak.WeaponMsg[3], "", 2);
  // 80 bytes: 66 and 14 under the 10-blank label.
  SetMessage(ak.WeaponMsg[4], "狙い撃つぜ、狙い撃つぜ、狙い撃つぜ、狙い撃つぜ、狙い撃つぜ、狙い撃つぜ、狙い撃つ", 0);
  SetMessage(ak.MsgStart, "いくぞ！", 0);
  SetMessage(ak.MsgWin, "勝った", 1);
  SetMessage(ak.MsgLose, "", 1);
  SetMessage(ak.MsgDraw, "引き分けか", 2);
  SetMessage(ak.MsgEscape, "脱出！", 1);
  SetMessage(ak.MsgTurbo, "ターボ全開", 0);
  SetMessage(ak.LineRightPunch, "くらえ", 0);
  SetMessage(ak.LineRightKick, "蹴り", 0);

  ak.Reaction = 70;
  ak.Move = 7;
  return ak;
}

inline TAkData EmptyDesign() {
  TAkData ak;
  std::memset(&ak, 0, sizeof ak);
  return ak;
}

// Every text field at its widest, every figure at its widest decimal text,
// every part and weapon bought, every condition set.
inline TAkData WidestDesign() {
  TAkData ak;
  std::memset(&ak, 0, sizeof ak);
  const int32_t wide = std::numeric_limits<int32_t>::min();
  // Texts to their last byte before the zero, with two-byte characters to
  // cut and single bytes that widen; every condition set.
  ForEachTextField(ak, [](char* field, size_t size) { fulldesign::Set(field, size, fulldesign::Text("a漢", size - 1)); });
  ForEachMessage(ak, [](TAkMessage& m) { m.Cond = 1; });
  // Figures: the widest decimal text, and positive prices so that every
  // part and weapon counts as bought.
  ak.MoneyTotal = ak.Value = ak.MoneyLeft = ak.Weight = ak.Reaction = ak.Move = wide;
  ak.PlanMoveAttack = ak.PlanDefendMove = ak.PlanStillAttack = wide;
  ak.PilotAge = ak.PilotAttackMod = ak.PilotDefenceMod = ak.PilotEscapeMod = wide;
  ak.Wins = ak.Battles = ak.Destroyed = ak.Killed = ak.Draws = wide;
  ak.FrameEvasion = ak.FrameWeight = ak.FrameLevel = wide;
  ak.CompLevel = ak.CompWeight = ak.DiskLevel = ak.DiskAttack = ak.DiskEvasion = wide;
  ak.EngineWeight = ak.EnginePower = ak.ArmorUnitWeight = wide;
  ak.SensorWeight = ak.SensorAttack = ak.SensorEvasion = wide;
  ak.MoveAmount = ak.MoveWeight = ak.MoveAttack = ak.MoveEvasion = wide;
  ak.EscWeight = ak.EscRate = ak.TurboWeight = ak.TurboAmount = ak.TurboStart = wide;
  ak.Mctl = ak.MechanicLevel = wide;
  for (int i = 0; i < 6; ++i) {
    ak.FrameDurability[i] = wide;
    ak.FrameMaxDurability[i] = wide;
    ak.ArmorPlates[i] = wide;
    ak.TargetRange[i] = wide;
  }
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j < 3; ++j) ak.Strike[k][j] = wide;
  }
  const int32_t price = std::numeric_limits<int32_t>::max();
  ak.FramePrice = ak.CompPrice = ak.DiskPrice = ak.EnginePrice = ak.ArmorUnitPrice = price;
  ak.SensorPrice = ak.MovePrice = ak.EscPrice = ak.TurboPrice = price;
  for (TAkWeapon& w : ak.WeaponSlots) {
    w.Price = price;
    w.RoundsPerAttack = wide;
    w.LoadedAmmo = wide;
    w.Armor = wide;
    w.Weight = wide;
    w.HitTaken = wide;
  }
  return ak;
}

// Whether a text of `len` bytes is whole Shift-JIS: every lead byte is
// followed by a trail byte (0x40-0x7E, 0x80-0xFC) inside the text.
inline bool IsWholeShiftJis(const char* text, size_t len) {
  for (size_t i = 0; i < len; ++i) {
    if (!cp932::IsLeadByte(text[i])) continue;
    if (i + 1 >= len) return false;
    const unsigned char t = static_cast<unsigned char>(text[i + 1]);
    if (t < 0x40 || t == 0x7F || t > 0xFC) return false;
    ++i;
  }
  return true;
}

}  // namespace fixture

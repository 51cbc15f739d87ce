// A design with every field of the file filled, most texts to the last byte
// of their field, for the AK data file's round trip.
#pragma once

#include <climits>
#include <cstring>
#include <string>

#include "AkCalc.h"
#include "Records.h"

namespace fulldesign {

// `len` bytes of `pattern` repeated, ending on a whole character (one byte
// short when a two-byte character would not fit).
inline std::string Text(const std::string& pattern, size_t len) {
  std::string out;
  for (size_t i = 0; out.size() < len; i = (i + 1) % pattern.size()) {
    const bool lead = (static_cast<unsigned char>(pattern[i]) >= 0x81 && static_cast<unsigned char>(pattern[i]) <= 0x9F) ||
                      static_cast<unsigned char>(pattern[i]) >= 0xE0;
    if (lead) {
      if (out.size() + 2 > len) break;
      out.append(pattern, i, 2);
      ++i;
    } else {
      out.push_back(pattern[i]);
    }
  }
  return out;
}

// The text as it stands (cut to the field by bytes), zero bytes after it.
inline void Set(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), text.size() < size ? text.size() : size - 1);
}
template <size_t N>
void Set(char (&field)[N], const std::string& text) {
  Set(field, N, text);
}

// Fills the field to its last byte.
template <size_t N>
void Fill(char (&field)[N], const std::string& pattern) {
  Set(field, Text(pattern, N - 1));
}

inline TAkData Make() {
  TAkData ak;
  std::memset(&ak, 0, sizeof ak);
  Fill(ak.AkProfile, "機体の紹介文ABC、");
  Fill(ak.EditorVersion, "ＤＯＲＶ Ver.1.00 ");
  Fill(ak.WeaponVersion, "Ｗ版2024-");
  Fill(ak.AkName, "アーマナイト零式");
  ak.Value = 12345;
  ak.MoneyLeft = -678;
  Fill(ak.OwnerName, "オーナー名義ｵｰﾅｰ");
  Fill(ak.OwnerId, "ID-0042-");
  Fill(ak.OwnerTalk, "ですわ");
  Fill(ak.PilotName, "操縦者一郎");
  Fill(ak.PilotSex, "男性");
  // The profile and its talk word stay within the 256 bytes the file takes.
  Set(ak.PilotProfile, Text("戦場を駆ける若きパイロット。", 200));
  Fill(ak.PilotTalk, "だぜ");
  Fill(ak.PilotCareer, "歴戦の勇士、");
  Fill(ak.PilotFirstPerson, "俺");
  Fill(ak.PilotEmblem, "赤い星");
  ak.PilotAge = 17;
  ak.PilotAttackMod = -5;
  ak.PilotDefenceMod = 6;
  ak.PilotEscapeMod = 7;
  ak.Wins = 8;
  ak.Battles = 9;
  ak.Destroyed = 10;
  ak.Killed = 11;
  ak.Draws = 1234;
  Fill(ak.FrameName, "ＡＢＬフレーム／ＭＣ");
  ak.FrameEvasion = 3;
  ak.FrameWeight = 400;
  ak.FramePrice = 5000;
  for (int i = 0; i < 6; ++i) {
    ak.FrameMaxDurability[i] = 100 + i;
    ak.FrameDurability[i] = 90 + i;
  }
  ak.FrameLevel = INT_MAX;
  Fill(ak.CompModel, "コンピュータ型");
  Fill(ak.CompName, "ハル");
  Fill(ak.CompNameSub, "九千");
  Set(ak.CompProfile, Text("冷静沈着な電子頭脳。", 220));
  Fill(ak.CompMasterCall, "マスター");
  Fill(ak.CompTalk, "デス");
  ak.CompLevel = 4;
  ak.CompPrice = 800;
  ak.CompWeight = 30;
  Fill(ak.DiskName, "ミッションディスク");
  ak.DiskLevel = 2;
  ak.DiskAttack = 3;
  ak.DiskEvasion = -4;
  ak.DiskPrice = 90;
  Fill(ak.EngineName, "エンジン");
  ak.EngineWeight = 120;
  ak.EnginePrice = 2000;
  ak.EnginePower = 1500;
  Fill(ak.ArmorName, "装甲材");
  for (int i = 0; i < 6; ++i) ak.ArmorPlates[i] = 10 + i;
  ak.ArmorUnitPrice = 15;
  ak.ArmorUnitWeight = 2;
  Fill(ak.SensorName, "センサー");
  Set(ak.SensorType, "WC");
  ak.SensorWeight = 11;
  ak.SensorPrice = 300;
  ak.SensorAttack = 5;
  ak.SensorEvasion = 2;
  Fill(ak.MoveName, "ブースター");
  ak.MoveAmount = 3;
  ak.MoveWeight = 40;
  ak.MovePrice = 700;
  ak.MoveAttack = 1;
  ak.MoveEvasion = 2;
  Fill(ak.EscName, "脱出装置");
  ak.EscWeight = 12;
  ak.EscPrice = 250;
  ak.EscRate = 33;
  const char* mounts[6] = {"両手", "右腕", "左腕", "右肩", "左肩", "右手"};
  const char* attribs[6] = {"推盾受", "Ｍ", "白投", "推", "Ｒ推", "白切"};
  for (int i = 0; i < 6; ++i) {
    TAkWeapon& s = ak.WeaponSlots[i];
    Fill(s.Name, i % 2 == 0 ? "武装名称" : "ﾌﾞｿｳ");
    Set(s.Mount, mounts[i]);
    Set(s.Attrib, attribs[i]);
    s.Attacks = 4 + i;
    s.RoundsPerAttack = 2;
    for (int d = 0; d < 9; ++d) {
      s.HitRate[d] = 50 - d * 7 - i;
      s.Power[d] = 10 * i + d;
    }
    s.Destruct = i;
    s.AttackDown = 1;
    s.EvasionDown = 2;
    s.MoveDown = 3;
    s.Armor = 4;
    s.Explosion = 5;
    s.HitTaken = 6 + i;
    s.BeamCoat = i % 2;
    s.Weight = 20 + 10 * i;
    s.Price = i == 5 ? 0 : 100 * (i + 1);  // the last one is not bought
    s.TwoHandBonus = i == 0 ? 10 : 0;
    s.No = 700 + i;
    s.ComputerDown = -i;
    s.SensorDown = i;
    s.LoadedAmmo = 2 + i;
    // Messages and their conditions; a bought slot's message fills its field.
    if (s.Price > 0) {
      Fill(ak.WeaponMsg[i].Text, "くらえっ！");
      ak.WeaponMsg[i].Cond = static_cast<int16_t>(i % 4);
    }
  }
  Fill(ak.TurboName, "ターボ");
  ak.TurboWeight = 7;
  ak.TurboPrice = 600;
  ak.TurboAmount = 20;
  ak.TurboStart = 3;
  Fill(ak.MechanicName, "整備班");
  Fill(ak.MechanicProfile, "腕利きの整備士たち。");
  ak.Mctl = 2600;
  ak.MechanicExtra = INT_MIN;
  Fill(ak.MsgStart.Text, "いくぞ！");
  Fill(ak.MsgWin.Text, "勝った！");
  ak.MsgWin.Cond = 1;
  Fill(ak.MsgLose.Text, "無念…");
  ak.MsgLose.Cond = 1;
  Fill(ak.MsgDraw.Text, "引き分けか");
  ak.MsgDraw.Cond = 2;
  Fill(ak.MsgEscape.Text, "脱出！");
  ak.MsgEscape.Cond = 1;
  Fill(ak.MsgTurbo.Text, "ターボ点火");
  Fill(ak.LineRightPunch.Text, "右パンチ");
  Fill(ak.LineLeftPunch.Text, "左パンチ");
  Fill(ak.LineRightKick.Text, "右キック");
  Fill(ak.LineLeftKick.Text, "左キック");
  ak.PlanMoveAttack = 30;
  ak.PlanDefendMove = 50;
  ak.PlanStillAttack = 20;
  for (int i = 0; i < 6; ++i) ak.TargetRange[i] = i + 1;

  // What the reader derives, so that a loaded copy compares equal.
  ak.MoneyTotal = ak.Value + ak.MoneyLeft;
  ak.MechanicLevel = CalcMctlLevel(ak.Mctl);
  CalcTotalWeight(&ak);
  CalcAkParamCore(&ak);
  const int32_t used[6] = {1, 1, 1, 1, 1, 1};  // both hands, arms, shoulders
  std::memcpy(ak.MountUsed, used, sizeof used);
  return ak;
}

}  // namespace fulldesign

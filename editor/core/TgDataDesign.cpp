// The design bookkeeping of TgData: money, value and weight kept while parts
// are bought and sold, the default contents of every part group, the empty
// design, the sales of everything, the fitting test of a weapon, the swap of
// two slots, the what-if figures and the repairs after a design is read.
#include <cstdio>
#include <cstring>

#include "Arith32.h"
#include "Captions.h"
#include "Cp932.h"
#include "Libraries.h"
#include "MessageBox.h"
#include "TgData.h"

namespace {

// A text field overwritten in its whole width: the text, then zero bytes.
template <size_t N>
void SetText(char (&field)[N], const char* text) {
  // Cleared first, so that nothing of a longer earlier text stays behind the new one.
  std::memset(field, 0, N);
  cp932::StoreText(field, text);
}

// Takes the array itself, not a pointer, so that N is the field's real width.
template <size_t N>
void Clear(char (&field)[N]) {
  std::memset(field, 0, N);
}

void ClearMessage(TAkMessage& message) {
  Clear(message.Text);
  message.Cond = 0;
}

void Warn(const char* text) { DorvMessageBox(nullptr, text, kCaptionWarning, MB_OK | MB_ICONEXCLAMATION); }

constexpr int kBodyParts = 6;

}  // namespace

// Works out the computed figures of Ak in place. BuyPart and SellPart do not call it, so the
// figures stay as they were until a caller does.
void TgData::RecalcAk() { VelaAk().CalcAkParam(&Ak); }

// Price and weight are added to the design's present ones, while power replaces the engine's. With
// 500 money left, value 1500 and weight 40, a candidate of price 200 and weight 10 gives 300, 1700
// and 50 in the first three entries. Entries 4 to 8 come from the library, which works on Ak
// itself.
void TgData::CalcWhatIf(int32_t price, int32_t weight, int32_t power) {
  WhatIf[0] = Sub32(Ak.MoneyLeft, price);
  WhatIf[1] = Add32(Ak.Value, price);
  WhatIf[2] = Add32(Ak.Weight, weight);
  WhatIf[3] = power;
  // The library reads the candidate's weight and power from Ak, so the real ones are set aside and
  // put back below. Left in place, they would falsify every later purchase or sale.
  const int32_t keptWeight = Ak.Weight;
  const int32_t keptPower = Ak.EnginePower;
  Ak.Weight = WhatIf[2];
  Ak.EnginePower = power;
  VelaAk().CalcAkParam(&Ak);
  WhatIf[4] = Ak.Reaction;
  WhatIf[5] = Ak.Move;
  WhatIf[6] = Ak.Attack;
  WhatIf[7] = Ak.Defence;
  WhatIf[8] = Ak.Escape;
  Ak.Weight = keptWeight;
  Ak.EnginePower = keptPower;
}

void TgData::ResetOwner() {
  SetText(Ak.OwnerName, "不在");
  Clear(Ak.OwnerId);
  Clear(Ak.OwnerTalk);
}

void TgData::ResetPilot() {
  SetText(Ak.PilotName, "名前なし");
  SetText(Ak.PilotSex, "男");
  SetText(Ak.PilotProfile, "経歴不明");
  SetText(Ak.PilotCareer, "なし");
  Clear(Ak.PilotFirstPerson);
  Clear(Ak.PilotEmblem);
  Clear(Ak.PilotTalk);
  Ak.PilotAge = 20;
  Ak.PilotAttackMod = 0;
  Ak.PilotDefenceMod = 0;
  Ak.PilotEscapeMod = 0;
  Ak.Wins = 0;
  Ak.Battles = 0;
  Ak.Destroyed = 0;
  Ak.Killed = 0;
  Ak.Draws = 0;
}

// Like the other part resets, this only empties the fields. Money, value and weight are not booked
// here, so a caller that sells the part must do that as well, while the price and weight can still
// be read.
void TgData::ResetFrame() {
  Clear(Ak.FrameName);
  Ak.FrameEvasion = 0;
  Ak.FrameWeight = 0;
  Ak.FramePrice = 0;
  Ak.FrameLevel = 0;
  std::memset(Ak.FrameMaxDurability, 0, sizeof Ak.FrameMaxDurability);
  std::memset(Ak.FrameDurability, 0, sizeof Ak.FrameDurability);
  std::memset(Ak.Strike, 0, sizeof Ak.Strike);
}

// Empties the crew's texts about the computer along with the part and its disk. SellAllParts has
// to save those texts around this call.
void TgData::ResetComputer() {
  Clear(Ak.CompModel);
  Clear(Ak.CompName);
  Clear(Ak.DiskName);
  Clear(Ak.CompNameSub);
  SetText(Ak.CompProfile, "詳細不明");
  Clear(Ak.CompMasterCall);
  Clear(Ak.CompTalk);
  Ak.CompLevel = 0;
  Ak.CompPrice = 0;
  Ak.CompWeight = 0;
  Ak.DiskLevel = 0;
  Ak.DiskAttack = 0;
  Ak.DiskEvasion = 0;
  Ak.DiskPrice = 0;
}

// With power 0, CanEquipWeapon refuses a weapon as soon as the total weight would be above 0.
void TgData::ResetEngine() {
  Clear(Ak.EngineName);
  Ak.EngineWeight = 0;
  Ak.EnginePrice = 0;
  Ak.EnginePower = 0;
}

void TgData::ResetArmor() {
  Clear(Ak.ArmorName);
  std::memset(Ak.ArmorPlates, 0, sizeof Ak.ArmorPlates);
  Ak.ArmorUnitPrice = 0;
  Ak.ArmorUnitWeight = 0;
}

void TgData::ResetSensor() {
  Clear(Ak.SensorName);
  Clear(Ak.SensorType);
  Ak.SensorWeight = 0;
  Ak.SensorPrice = 0;
  Ak.SensorAttack = 0;
  Ak.SensorEvasion = 0;
}

void TgData::ResetMove() {
  Clear(Ak.MoveName);
  Ak.MoveAmount = 0;
  Ak.MoveWeight = 0;
  Ak.MovePrice = 0;
  Ak.MoveAttack = 0;
  Ak.MoveEvasion = 0;
}

void TgData::ResetEscape() {
  Clear(Ak.EscName);
  Ak.EscWeight = 0;
  Ak.EscPrice = 0;
  Ak.EscRate = 0;
}

// A slot out of range is ignored, since the write would land outside the array. The slot's entries
// in TargetRange and WeaponMsg lie outside the record and are left to the caller.
void TgData::ResetWeaponSlot(int32_t slot) {
  if (slot < 0 || slot >= kWeaponSlots) return;
  std::memset(&Ak.WeaponSlots[slot], 0, sizeof(TAkWeapon));
}

void TgData::ResetAllWeaponSlots() {
  for (int32_t i = 0; i < kWeaponSlots; ++i) ResetWeaponSlot(i);
}

void TgData::ResetTurbo() {
  Clear(Ak.TurboName);
  Ak.TurboWeight = 0;
  Ak.TurboPrice = 0;
  Ak.TurboAmount = 0;
  Ak.TurboStart = 0;
}

void TgData::ResetMechanic() {
  Clear(Ak.MechanicName);
  SetText(Ak.MechanicProfile, "詳細不明");
  Ak.Mctl = 0;
  Ak.MechanicLevel = 0;
  Ak.MechanicExtra = 0;
}

void TgData::ResetMessages() {
  ClearMessage(Ak.MsgStart);
  SetText(Ak.MsgStart.Text, "……");
  for (TAkMessage* message : {&Ak.MsgEscape, &Ak.MsgTurbo, &Ak.MsgWin, &Ak.MsgLose, &Ak.MsgDraw}) {
    ClearMessage(*message);
  }
  for (TAkMessage& message : Ak.WeaponMsg) ClearMessage(message);
  for (TAkMessage* message : {&Ak.LineRightPunch, &Ak.LineLeftPunch, &Ak.LineRightKick, &Ak.LineLeftKick}) {
    ClearMessage(*message);
  }
}

// Takes its money from CrInitial and its version texts from VersionId and WpVersion, so the
// settings and the team's files have to be loaded first. Total and money left start equal with
// value 0, which sets up MoneyTotal = Value + MoneyLeft.
void TgData::NewDesign() {
  SetText(Ak.AkProfile, "詳細不明");
  SetText(AkFileName, "dorv_ak.dat");
  SetText(Ak.EditorVersion, VersionId);
  SetText(Ak.WeaponVersion, WpVersion);
  Clear(Ak.AkName);
  Ak.MoneyTotal = CrInitial;
  Ak.Value = 0;
  Ak.MoneyLeft = CrInitial;
  Ak.Weight = 0;
  Ak.Reaction = 0;
  Ak.Move = 0;
  // The three plan figures add up to 100.
  Ak.PlanMoveAttack = 90;
  Ak.PlanDefendMove = 5;
  Ak.PlanStillAttack = 5;
  std::memset(Ak.MountUsed, 0, sizeof Ak.MountUsed);
  std::memset(Ak.TargetRange, 0, sizeof Ak.TargetRange);
  ResetOwner();
  ResetPilot();
  ResetFrame();
  ResetComputer();
  ResetEngine();
  ResetArmor();
  ResetSensor();
  ResetMove();
  ResetEscape();
  ResetAllWeaponSlots();
  ResetTurbo();
  ResetMechanic();
  ResetMessages();
  Ak.HasExtraLine = 0;
}

// Gives the money back without adding up prices: with value 0, all of MoneyTotal is left. A total
// of 2000 with value 1500 and 500 left becomes value 0 and 2000 left.
void TgData::SellAllParts() {
  SetText(Ak.EditorVersion, VersionId);
  SetText(Ak.WeaponVersion, WpVersion);
  Ak.Value = 0;
  Ak.MoneyLeft = Ak.MoneyTotal;
  Ak.Weight = 0;
  Ak.Reaction = 0;
  Ak.Move = 0;
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    Ak.MountUsed[i] = 0;
    Ak.TargetRange[i] = 0;
    ClearMessage(Ak.WeaponMsg[i]);
  }
  ResetFrame();

  // The computer's crew texts belong to the crew, not to the part.
  char name[sizeof Ak.CompName], nameSub[sizeof Ak.CompNameSub], profile[sizeof Ak.CompProfile];
  char masterCall[sizeof Ak.CompMasterCall], talk[sizeof Ak.CompTalk];
  std::memcpy(name, Ak.CompName, sizeof name);
  std::memcpy(nameSub, Ak.CompNameSub, sizeof nameSub);
  std::memcpy(profile, Ak.CompProfile, sizeof profile);
  std::memcpy(masterCall, Ak.CompMasterCall, sizeof masterCall);
  std::memcpy(talk, Ak.CompTalk, sizeof talk);
  // Has to run between the two groups of copies, because it empties the same five texts.
  ResetComputer();
  std::memcpy(Ak.CompName, name, sizeof name);
  std::memcpy(Ak.CompNameSub, nameSub, sizeof nameSub);
  std::memcpy(Ak.CompProfile, profile, sizeof profile);
  std::memcpy(Ak.CompMasterCall, masterCall, sizeof masterCall);
  std::memcpy(Ak.CompTalk, talk, sizeof talk);

  ResetEngine();
  ResetArmor();
  ResetSensor();
  ResetMove();
  ResetEscape();
  ResetAllWeaponSlots();
  ResetTurbo();
  // Comes last, so that the figures are worked out from the emptied design.
  RecalcAk();
}

// Tests the design passed in, which need not be Ak, against this object's CrMax. Neither pointer
// may be null. Reaching a limit exactly is allowed: with CrMax 99999 and value 99000, a price of
// 999 passes and 1000 does not.
bool TgData::CanEquipWeapon(const TWpData* weapon, const TAkData* design) const {
  if (weapon->Price > design->MoneyLeft) return false;
  // Added in 64 bits, as a 32-bit sum could wrap to a negative number and pass the test.
  if (static_cast<int64_t>(design->Value) + weapon->Price > CrMax) return false;
  if (static_cast<int64_t>(design->Weight) + weapon->Weight > design->EnginePower) return false;
  // Copied: the record is packed, its fields may lie misaligned.
  int32_t used[6];
  std::memcpy(used, design->MountUsed, sizeof used);
  // Entries 0 and 1 are the hands, 2 and 3 the arms, 4 and 5 the shoulders; 0 means free. With
  // only entry 0 taken, a one-hand weapon still fits and a two-hand one does not. Only the first
  // MountKind entry counts, and an unknown kind never fits.
  switch (weapon->MountKind[0]) {
    case wmOneHand:
    case wmOneOrTwoHands:
      return used[0] == 0 || used[1] == 0;
    case wmTwoHands:
      return used[0] == 0 && used[1] == 0;
    case wmArm:
      return used[2] == 0 || used[3] == 0;
    case wmShoulder:
      return used[4] == 0 || used[5] == 0;
    default:
      return false;
  }
}

// Each price moves from Value to MoneyLeft, so their sum stays the same. An emptied slot holds
// zeros and changes nothing.
void TgData::SellAllWeapons() {
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    const TAkWeapon& slot = Ak.WeaponSlots[i];
    Ak.Value = Sub32(Ak.Value, slot.Price);
    Ak.MoneyLeft = Add32(Ak.MoneyLeft, slot.Price);
    Ak.Weight = Sub32(Ak.Weight, slot.Weight);
    Ak.MountUsed[i] = 0;
    Ak.TargetRange[i] = 0;
    ClearMessage(Ak.WeaponMsg[i]);
  }
  // Only after the loop, which still needs the prices and weights of the records.
  ResetAllWeaponSlots();
  RecalcAk();
}

// Money, value and weight do not depend on the slot order and stay untouched. MountUsed goes by
// mount place, not by slot, and is not swapped either.
void TgData::SwapWeaponSlots(int32_t a, int32_t b) {
  if (a < 0 || a >= kWeaponSlots || b < 0 || b >= kWeaponSlots || a == b) return;
  // Whole records swap by value; a field of the packed record is never bound
  // to a reference (it may lie misaligned).
  std::swap(Ak.WeaponSlots[a], Ak.WeaponSlots[b]);
  const int32_t range = Ak.TargetRange[a];
  Ak.TargetRange[a] = Ak.TargetRange[b];
  Ak.TargetRange[b] = range;
  std::swap(Ak.WeaponMsg[a], Ak.WeaponMsg[b]);
}

// The repair comes before the money warning, because its cost can push MoneyLeft below zero.
void TgData::CheckAfterLoad() {
  for (TAkWeapon& slot : Ak.WeaponSlots) {
    slot.LoadedAmmo = slot.Attacks;
    slot.ExtraLineValue = slot.Armor;
  }
  // ResetFrame leaves price 0, so a design without a frame skips the repair.
  if (Ak.FramePrice > 0) {
    int32_t damage = 0;
    int32_t total = 0;
    for (int k = 0; k < kBodyParts; ++k) {
      damage = Add32(damage, Sub32(Ak.FrameMaxDurability[k], Ak.FrameDurability[k]));
      total = Add32(total, Ak.FrameMaxDurability[k]);
      // Restored only after the shortfall has been added to the damage; the other way round it
      // would count as 0.
      Ak.FrameDurability[k] = Ak.FrameMaxDurability[k];
    }
    // The cost is the damaged share of the frame's price: price 1000, damage 30 and total 300 give
    // 100. Multiplying first matters, since 30 / 300 is 0 in whole numbers.
    const int32_t cost = Div32(Mul32(Ak.FramePrice, damage), total);
    if (cost > 0) {
      char text[160];
      std::snprintf(text, sizeof text, "フレームの修理を行います。\r\n修理には %d Ｃｒの費用がかかります。", cost);
      Warn(text);
      // Both amounts drop by the cost, so MoneyTotal = Value + MoneyLeft still holds: 2000 = 1500
      // + 500 becomes 1900 = 1500 + 400.
      Ak.MoneyTotal = Sub32(Ak.MoneyTotal, cost);
      Ak.MoneyLeft = Sub32(Ak.MoneyLeft, cost);
    }
  }
  if (Ak.MoneyLeft < 0) Warn("機体価値が所持金をオーバーしています。パーツを売却して下さい");
  if (CrMax < Ak.Value) Warn("機体価値が設定したＣｒ上限額を越えています");
}

// Tests no limit, so MoneyLeft can go below zero; callers check beforehand, for weapons with
// CanEquipWeapon. MoneyTotal does not change.
void TgData::BuyPart(int32_t price, int32_t weight) {
  Ak.MoneyLeft = Sub32(Ak.MoneyLeft, price);
  Ak.Value = Add32(Ak.Value, price);
  Ak.Weight = Add32(Ak.Weight, weight);
}

// The exact reverse of BuyPart: the price and weight given must be those that were booked, or the
// totals drift from the parts fitted.
void TgData::SellPart(int32_t price, int32_t weight) {
  Ak.MoneyLeft = Add32(Ak.MoneyLeft, price);
  Ak.Value = Sub32(Ak.Value, price);
  Ak.Weight = Sub32(Ak.Weight, weight);
}

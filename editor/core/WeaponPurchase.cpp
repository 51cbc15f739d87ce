/*
 * Takes a weapon from its catalogue record to a fitted slot. NewWeaponSlot builds the record,
 * AutoMountPlace and TakeMountPlace settle where it goes, and PurchaseAsks decides which option
 * questions apply. Up to that point only the caller's record and arrays change; CommitPurchase
 * then writes them into gData and books the cost. The remaining functions serve a slot already
 * filled, rebooking it when its options change, and prepare the option and range texts.
 */
#include "WeaponPurchase.h"

#include <cstdio>
#include <cstring>

#include "Arith32.h"
#include "Cp932.h"
#include "Libcom.h"
#include "Libraries.h"
#include "Libunit.h"
#include "TgData.h"
#include "WeaponShop.h"

namespace {

constexpr size_t kNameBytes = 30;
constexpr size_t kAttribBytes = 18;
// A full-width character takes two bytes in code page 932, so each mark costs two bytes of the
// name.
constexpr size_t kMarkBytes = 2;                                   // "Ａ", "Ｐ", "＋"
constexpr size_t kSlotNameRoom = sizeof(TAkWeapon::Name) - 1;  // 31

std::string Attrib(const TWpData* weapon) { return WeaponFieldText(weapon->Attrib, sizeof weapon->Attrib, kAttribBytes); }

// Byte-wise, as the game's tools search attribute texts.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A text into a record's field, zero-filled, cut on a whole character.
template <size_t N>
void SetField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  cp932::StoreText(field, text);
}

bool ExcludesSpareMagazine(const std::string& attrib) {
  return Contains(attrib, "白") || Contains(attrib, "投") || Contains(attrib, "Ｍ") || Contains(attrib, "Ｒ") ||
         Contains(attrib, "Ｇ");
}

// Hand weapons that fire without melee, throwing or ammunition-scaled
// attributes take a spare magazine.
bool SpareMagazineKind(const TWpData* weapon) {
  const std::string attrib = Attrib(weapon);
  // The mount kinds below wmArm are the hand kinds; only the weapon's first kind is looked at.
  return weapon->MountKind[0] < wmArm && Contains(attrib, "射") && !ExcludesSpareMagazine(attrib);
}

// Money, the value ceiling and the engine for the weapon with a spare
// magazine: price and a half, twice the weight.
bool SpareMagazineAffordable(const TWpData* weapon) {
  const TAkData& ak = gData->Ak;
  // The half is rounded down: a price of 301 gives 301 + 150 = 451. The sums are widened to 64
  // bits so that large prices or weights cannot overflow before they are compared.
  const int64_t price = static_cast<int64_t>(weapon->Price) + weapon->Price / 2;
  return ak.MoneyLeft >= price && static_cast<int64_t>(ak.Value) + price <= gData->CrMax &&
         static_cast<int64_t>(ak.Weight) + 2 * static_cast<int64_t>(weapon->Weight) <= ak.EnginePower;
}

bool FendKind(const std::string& attrib) {
  return Contains(attrib, "白") && !Contains(attrib, "盾") && !Contains(attrib, "Ｂ");
}

// Whether one more name mark fits the slot's name after the marks chosen.
bool MarkFits(const TWpData* weapon, const int32_t chosen[5]) {
  // With one mark chosen, a name of 26 bytes comes to 28 and a further mark makes 30, which fits
  // in 31. A name of 28 bytes would reach 32 and is refused.
  size_t used = strnlen(weapon->Name, sizeof weapon->Name);
  for (int32_t k : {woAutoFire, woPowerSelector, woSpareMagazine}) {
    if (chosen[k] == 1) used += kMarkBytes;
  }
  return used + kMarkBytes <= kSlotNameRoom;
}

// n in full-width digits.
std::string WideNumber(int32_t n) {
  const std::string narrow = std::to_string(n);
  // Each digit grows from one byte to two, plus the closing zero: "120" needs 7 bytes. The library
  // is told no size, so the room must be there beforehand; the resize then drops what was not
  // used.
  std::string wide(2 * narrow.size() + 1, '\0');
  VelaAk().CnvHan2Zen(narrow.c_str(), wide.data());
  wide.resize(std::strlen(wide.c_str()));
  return wide;
}

}  // namespace

TAkWeapon NewWeaponSlot(const TWpData* weapon) {
  // Fields not copied below start at zero. Mount and TwoHandBonus are among them and are filled
  // later by TakeMountPlace.
  TAkWeapon r{};
  SetField(r.Name, TrimBlanks(WeaponFieldText(weapon->Name, sizeof weapon->Name, kNameBytes)));
  SetField(r.Attrib, Attrib(weapon));
  r.Destruct = weapon->Destruct;
  r.AttackDown = weapon->AttackDown;
  r.EvasionDown = weapon->EvasionDown;
  r.MoveDown = weapon->MoveDown;
  r.ComputerDown = weapon->ComputerDown;
  r.SensorDown = weapon->SensorDown;
  r.Explosion = weapon->Explosion;
  r.HitTaken = weapon->HitTaken;
  r.BeamCoat = weapon->BeamCoat;
  r.Weight = weapon->Weight;
  r.Price = weapon->Price;
  r.No = weapon->No;
  for (int k = 0; k < 9; ++k) {
    r.HitRate[k] = weapon->HitRate[k];
    r.Power[k] = weapon->Power[k];
  }
  r.Armor = weapon->Armor;
  r.ExtraLineValue = weapon->Armor;
  r.LoadedAmmo = weapon->TotalAmmo;
  return r;
}

// Returns -1 when both sides are free, which leaves the choice to the caller. Otherwise it expects
// one side to be free: if the right one is taken it answers the left one without looking at it. A
// weapon of kind wmTwoHands gets both hands whatever is in use.
int32_t AutoMountPlace(int32_t kind, const int32_t mountUsed[6]) {
  const int32_t* m = mountUsed;
  switch (kind) {
    case wmOneHand:
    case wmOneOrTwoHands:
      if (m[mpRightHand] == 0 && m[mpLeftHand] == 0) return -1;
      return m[mpRightHand] != 0 ? mpLeftHand : mpRightHand;
    case wmTwoHands:
      return mpBothHands;
    case wmArm:
      if (m[mpRightArm] == 0 && m[mpLeftArm] == 0) return -1;
      return m[mpRightArm] != 0 ? mpLeftArm : mpRightArm;
    default:
      if (m[mpRightShoulder] == 0 && m[mpLeftShoulder] == 0) return -1;
      return m[mpRightShoulder] != 0 ? mpLeftShoulder : mpRightShoulder;
  }
}

void TakeMountPlace(int32_t place, int32_t kind, TAkWeapon& slot, int32_t mountUsed[6]) {
  if (place == mpBothHands) {
    mountUsed[mpRightHand] = 1;
    mountUsed[mpLeftHand] = 1;
    // The bonus of 10 is for a weapon that could also be held in one hand; one that needs both
    // hands gets none.
    slot.TwoHandBonus = kind == wmTwoHands ? 0 : 10;
  } else if (place >= 0 && place < mpBothHands) {
    mountUsed[place] = 1;
    slot.TwoHandBonus = 0;
  }
  SetField(slot.Mount, PlaceName(place));
}

// The chosen array holds the answers given so far, and MarkFits counts their marks. The order of
// the questions therefore matters: a mark accepted early can use up the room and keep a later
// question from being asked. Shield and fend depend on the attribute text alone.
bool PurchaseAsks(int32_t option, const TWpData* weapon, const int32_t chosen[5]) {
  const std::string attrib = Attrib(weapon);
  const bool ammunition = weapon->TotalAmmo != 0;
  switch (option) {
    case woAutoFire:
      return ammunition && weapon->AutoAmmo > weapon->AttackCount && MarkFits(weapon, chosen);
    case woPowerSelector:
      return ammunition && Contains(attrib, "Ｐ") && MarkFits(weapon, chosen);
    case woSpareMagazine:
      return ammunition && SpareMagazineKind(weapon) && SpareMagazineAffordable(weapon) && MarkFits(weapon, chosen);
    case woShield:
      return Contains(attrib, "Ｘ");
    case woFend:
      return FendKind(attrib);
    default:
      return false;
  }
}

std::string OptionQuestion(int32_t option, const TWpData* weapon) {
  switch (option) {
    case woAutoFire:
      return "オート射撃に設定しますか？\r\n（同時に発射する弾数は増えますが、攻撃回数が少なくなります）";
    case woPowerSelector:
      return "パワーセレクターを強にしますか？\r\n（使用回数が２／３になりますが、威力が＋２されます）";
    case woSpareMagazine: {
      char text[160];
      // The same increase that SpareMagazineAffordable tests: price 300 and weight 12 show +150
      // and +12.
      std::snprintf(text, sizeof text, "予備弾装を装備しますか？\r\n（価格: +%d, 重量: +%d） の増加となります",
                    weapon->Price / 2, weapon->Weight);
      return text;
    }
    case woFend:
      return "武装を「受け」に使用しますか？\r\n（武装の被弾率が２倍になります）";
    // The shield option ends up here too and has no question text, so it gives an empty string.
    default:
      return std::string();
  }
}

void CommitPurchase(int32_t slot, const TWpData* weapon, TAkWeapon record, const int32_t options[5],
                    int32_t distance, const int32_t mountUsed[6]) {
  // Stored before ApplyWeaponOptions, which is handed the slot number but not the answers.
  for (int k = 0; k < woCount; ++k) gData->WpOption[slot][k] = options[k];
  ApplyWeaponOptions(slot, weapon, &record);
  TAkData& ak = gData->Ak;
  ak.WeaponSlots[slot] = record;
  ak.TargetRange[slot] = distance;
  // Booked from the record after the options were applied, so that their extra price and weight
  // are counted.
  gData->BuyPart(record.Price, record.Weight);
  // Replaces the whole table, so the caller's array must have started as a copy of the current
  // one; otherwise the places of the other weapons would be lost.
  for (int p = 0; p < 6; ++p) ak.MountUsed[p] = mountUsed[p];
}

void ReapplyWeaponOptions(int32_t slot, const TWpData* weapon) {
  TAkWeapon& s = gData->Ak.WeaponSlots[slot];
  // The old price and weight must be given back before ApplyWeaponOptions rewrites them in the
  // slot. Going from 300 to 450, the slot is credited 300 and then charged 450.
  gData->SellPart(s.Price, s.Weight);
  ApplyWeaponOptions(slot, weapon, &s);
  gData->BuyPart(s.Price, s.Weight);
}

std::string OptionStateText(int32_t slot, int32_t option, const TWpData* weapon, const TAkWeapon* slotRecord) {
  const int32_t chosen = gData->WpOption[slot][option];
  const bool available = gData->WpOptionAvail[slot][option] == 1;
  if (option == woShield) {
    if (!available) return "－";
    return chosen == 1 ? "防弾" : chosen == 2 ? "耐熱" : "耐冷";
  }
  if (available) return chosen == 1 ? "指定済み" : "未指定";
  if (option != woSpareMagazine) return "－";
  // Why no spare magazine: none for this weapon (or no room for its mark),
  // else the engine or the money.
  if (!SpareMagazineKind(weapon) || !MarkFits(weapon, gData->WpOption[slot])) return "－";
  const TAkData& ak = gData->Ak;
  // The design's weight already includes this slot, so its present weight comes off before the
  // doubled one goes on. With a total of 500 and a weapon of 20 in the slot, 500 - 20 + 40 = 520:
  // an engine of 510 reports the weight, one of 530 the money.
  const int64_t weight =
      static_cast<int64_t>(ak.Weight) - slotRecord->Weight + 2 * static_cast<int64_t>(weapon->Weight);
  return weight <= ak.EnginePower ? "Ｃｒ不足" : "重量超過";
}

TRangeTable MakeRangeTable(const TWpData* weapon, int32_t twoHandBonus) {
  TRangeTable t;
  t.Melee = VelaAk().CalcHakuhei(Attrib(weapon).c_str(), gData->Ak.Reaction);
  // The stored bonus of 10 counts as 1 point of hit rate.
  t.TwoHand = twoHandBonus / 10;
  t.MeleeText = t.Melee != 0 ? " 白兵修正： 命中率(＋" + WideNumber(t.Melee) + ")  威力(＋" + WideNumber(t.Melee) + ")"
                             : std::string(" 白兵修正： ありません");
  t.TwoHandText = t.TwoHand != 0 ? " 両手持ち修正： 命中率(＋" + WideNumber(t.TwoHand) + ")"
                                 : std::string(" 両手持ち修正：　ありません");
  int32_t firstHit = -1;
  int32_t firstPower = -1;
  for (int i = 0; i < 9; ++i) {
    const int32_t h = weapon->HitRate[i];
    const int32_t p = weapon->Power[i];
    t.Reaches[i] = h != 0;
    // A distance with no hit rate stays at 0, so the modifiers never make it reachable. A rate of
    // 5 with 1 for two hands and 2 for melee becomes 8.
    t.Hit[i] = h != 0 ? Add32(Add32(h, t.TwoHand), t.Melee) : 0;
    // Only the melee modifier raises power, and only where there is some: 10 becomes 12 with a
    // modifier of 2, while zero and negative values pass unchanged.
    t.Power[i] = p > 0 ? Add32(p, t.Melee) : p;
    if (h != 0 && firstHit < 0) firstHit = i;
    if (p != 0 && firstPower < 0) firstPower = i;
  }
  // Prefers the first distance with a hit rate, then the first with power, and falls back to
  // column 0 when the weapon has neither.
  t.FirstColumn = firstHit >= 0 ? firstHit : (firstPower >= 0 ? firstPower : 0);
  return t;
}

int32_t RangeStartColumn(const TRangeTable& table, int32_t startDistance) {
  // Distances count from 1 and columns from 0: distance 3 is column 2. A start of 0, meaning no
  // target, takes the table's first useful column.
  return (startDistance >= 1 && startDistance <= 9) ? startDistance - 1 : table.FirstColumn;
}

std::string RangeCaption() {
  return std::string("目標距離の設定：　射程外の設定が") + (gData->WpOutRange ? "できます" : "できません");
}

// The editor's buy rules, applied to a design the way its part dialogs, its
// armour dialog and its weapon shop apply them: the fitted part is refunded,
// a candidate that the dialog leaves unbuyable is refused, a bought record is
// written into the design and its price and weight are booked. Library tests
// use it to build designs as a player does, without the editor's windows
// (the dialogs the sample's tests need: frame, engine, computer, disk, sensor,
// armour and the weapon shop).
//
// A refused purchase books the fitted part again and leaves the design as it
// was (the dialog's cancel). Every call notes what it did in `log`, so that a
// failing test shows the whole recipe and the money it left.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "AkCalc.h"
#include "AkText.h"
#include "CheckFixture.h"
#include "Cp932.h"
#include "Records.h"
#include "VelaAk.h"

namespace buyrules {

constexpr int32_t kCoatingPrice = 200;  // the frame dialog's magnet coating ("／ＭＣ")
constexpr int32_t kDefaultCrMax = 99999;

// Blanks and full-width blanks off both ends, as the dialogs store names.
inline std::string TrimBlanks(std::string t) {
  for (;;) {
    if (!t.empty() && t[0] == ' ') {
      t.erase(0, 1);
    } else if (t.compare(0, 2, "　") == 0) {
      t.erase(0, 2);
    } else {
      break;
    }
  }
  for (;;) {
    // A full-width blank at the end must start on a character boundary.
    size_t whole = 0, last = 0;
    while (whole < t.size()) {
      last = whole;
      whole += cp932::CharLen(t.c_str() + whole);
    }
    if (t.empty()) break;
    if (t.back() == ' ' && last == t.size() - 1) {
      t.pop_back();
    } else if (t.size() >= 2 && last == t.size() - 2 && t.compare(last, 2, "　") == 0) {
      t.resize(last);
    } else {
      break;
    }
  }
  return t;
}

// Byte-wise substring test, as the weapon options test their texts.
inline bool Has(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

// The empty design of a new-design command: the money of a new design, the
// plan 90/5/5 and the default texts; everything else zero.
inline void NewDesign(TAkData& ak, int32_t crInitial, const char* weaponVersion) {
  std::memset(&ak, 0, sizeof ak);
  StoreText(ak.AkProfile, "詳細不明");
  StoreText(ak.WeaponVersion, weaponVersion);
  ak.MoneyTotal = crInitial;
  ak.MoneyLeft = crInitial;
  ak.PlanMoveAttack = 90;
  ak.PlanDefendMove = 5;
  ak.PlanStillAttack = 5;
  StoreText(ak.OwnerName, "不在");
  StoreText(ak.PilotName, "名前なし");
  StoreText(ak.PilotSex, "男");
  StoreText(ak.PilotProfile, "経歴不明");
  StoreText(ak.PilotCareer, "なし");
  ak.PilotAge = 20;
  StoreText(ak.CompProfile, "詳細不明");
  StoreText(ak.MechanicProfile, "詳細不明");
  StoreText(ak.MsgStart.Text, "……");
}

// Options chosen in the weapon purchase's questions and dialogs.
struct WeaponOptions {
  bool autoFire = false;
  bool powerSelector = false;
  bool spareMagazine = false;
  int32_t shieldType = 0;  // 1 Ａ, 2 Ｈ, 3 Ｃ when the weapon asks for one
  bool fend = false;
};

// Mount places as the purchase chooses them: 0..5 a single place, 6 both hands.
constexpr int32_t kBothHands = 6;
inline const char* PlaceName(int32_t p) {
  static const char* const kNames[] = {"右手", "左手", "右腕", "左腕", "右肩", "左肩", "両手"};
  return kNames[p];
}

class Shop {
 public:
  explicit Shop(TAkData& ak, int32_t crMax = kDefaultCrMax) : ak_(ak), crMax_(crMax) {}

  std::string log;

  void BuyPart(int32_t price, int32_t weight) {
    ak_.MoneyLeft -= price;
    ak_.Value += price;
    ak_.Weight += weight;
  }
  void SellPart(int32_t price, int32_t weight) {
    ak_.MoneyLeft += price;
    ak_.Value -= price;
    ak_.Weight -= weight;
  }

  // The frame dialog, with its coating box ticked or not.
  std::string Frame(const TFrameData& rec, bool coating) {
    const int32_t p0 = ak_.FramePrice, w0 = ak_.FrameWeight;
    if (p0 > 0) SellPart(p0, w0);
    const int32_t p = rec.Price + (coating ? kCoatingPrice : 0), w = rec.Weight;
    std::string refusal = Refusal(p, w, ak_.EnginePower != 0 ? ak_.EnginePower : INT32_MAX);
    if (!refusal.empty()) return Refuse(p0, w0, "frame", FieldText(rec.Name), refusal);
    std::string name = TrimBlanks(FieldText(rec.Name)) + (coating ? "／ＭＣ" : "");
    StoreText(ak_.FrameName, name);
    ak_.FrameEvasion = rec.Evasion;
    ak_.FrameWeight = w;
    ak_.FramePrice = p;
    for (int i = 0; i < 6; ++i) {
      ak_.FrameMaxDurability[i] = rec.Durability[i];
      ak_.FrameDurability[i] = rec.Durability[i];
    }
    ak_.FrameLevel = rec.Level;
    BuyPart(p, w);
    Note("frame", name, p);
    // What the new frame no longer carries is sold with a warning.
    if (ak_.FrameLevel * 100 < ak_.EnginePower && ak_.EnginePrice > 0) {
      SellPart(ak_.EnginePrice, ak_.EngineWeight);
      log += "  engine sold: too strong for the frame\n";
      StoreText(ak_.EngineName, "");
      ak_.EngineWeight = ak_.EnginePrice = ak_.EnginePower = 0;
    }
    int32_t plates = 0;
    bool over = false;
    for (int i = 0; i < 6; ++i) {
      plates += ak_.ArmorPlates[i];
      over = over || ak_.ArmorPlates[i] > ak_.FrameLevel;
    }
    if (over) {
      SellPart(ak_.ArmorUnitPrice * plates, ak_.ArmorUnitWeight * plates);
      log += "  armour sold: more plates than the frame level\n";
      StoreText(ak_.ArmorName, "");
      for (int i = 0; i < 6; ++i) ak_.ArmorPlates[i] = 0;
      ak_.ArmorUnitPrice = ak_.ArmorUnitWeight = 0;
    }
    return "";
  }

  std::string Engine(const TEngineData& rec) {
    const int32_t power = rec.Power;
    return Buy("engine", rec, ak_.EnginePrice, ak_.EngineWeight, rec.Price, rec.Weight, rec.Power,
               [&] { return power > ak_.FrameLevel * 100 ? "power above the frame level x 100" : ""; },
               [&] {
                 StoreText(ak_.EngineName, TrimBlanks(FieldText(rec.Name)));
                 ak_.EnginePower = rec.Power;
                 ak_.EngineWeight = rec.Weight;
                 ak_.EnginePrice = rec.Price;
               });
  }

  std::string Computer(const TCompData& rec) {
    std::string refusal = Buy("computer", rec, ak_.CompPrice, ak_.CompWeight, rec.Price, rec.Weight, ak_.EnginePower,
                              kNoVariant, [&] {
                                StoreText(ak_.CompModel, TrimBlanks(FieldText(rec.Name)));
                                ak_.CompLevel = rec.Level;
                                ak_.CompWeight = rec.Weight;
                                ak_.CompPrice = rec.Price;
                              });
    if (refusal.empty() && ak_.CompLevel < ak_.DiskLevel && ak_.DiskPrice > 0) {
      SellPart(ak_.DiskPrice, 0);
      log += "  disk sold: too complex for the computer\n";
      ClearDisk();
    }
    return refusal;
  }

  // The disk weighs nothing: only money is booked.
  std::string Disk(const TDiskData& rec) {
    const int32_t level = rec.Level;
    return Buy("disk", rec, ak_.DiskPrice, 0, rec.Price, 0, INT32_MAX,
               [&] { return level > ak_.CompLevel ? "level above the computer's" : ""; },
               [&] {
                 StoreText(ak_.DiskName, TrimBlanks(FieldText(rec.Name)));
                 ak_.DiskLevel = rec.Level;
                 ak_.DiskAttack = rec.AttackMod;
                 ak_.DiskEvasion = rec.EvasionMod;
                 ak_.DiskPrice = rec.Price;
               });
  }

  std::string Sensor(const TSenData& rec) {
    return Buy("sensor", rec, ak_.SensorPrice, ak_.SensorWeight, rec.Price, rec.Weight, ak_.EnginePower, kNoVariant,
               [&] {
                 StoreText(ak_.SensorName, TrimBlanks(FieldText(rec.Name)));
                 StoreText(ak_.SensorType, rec.Type);
                 ak_.SensorWeight = rec.Weight;
                 ak_.SensorPrice = rec.Price;
                 ak_.SensorAttack = rec.AttackMod;
                 ak_.SensorEvasion = rec.EvasionMod;
               });
  }

  // The armour dialog's material page: the plates stay, and with none the
  // material costs nothing yet (one plate decides whether it can be had).
  std::string ArmourMaterial(const TArmorData& rec) {
    const int32_t n = PlateTotal();
    SellPart(ak_.ArmorUnitPrice * n, ak_.ArmorUnitWeight * n);
    const int32_t m = n != 0 ? n : 1;
    std::string refusal = Refusal(rec.UnitPrice * m, rec.UnitWeight * m, ak_.EnginePower);
    if (!refusal.empty()) return Refuse(ak_.ArmorUnitPrice * n, ak_.ArmorUnitWeight * n, "armour", FieldText(rec.Name), refusal);
    StoreText(ak_.ArmorName, TrimBlanks(FieldText(rec.Name)));
    ak_.ArmorUnitWeight = rec.UnitWeight;
    ak_.ArmorUnitPrice = rec.UnitPrice;
    BuyPart(ak_.ArmorUnitPrice * n, ak_.ArmorUnitWeight * n);
    Note("armour", FieldText(rec.Name), ak_.ArmorUnitPrice * n);
    return "";
  }

  // The armour dialog's plate page, plates by body-part index (head, left
  // arm, right arm, left leg, right leg, torso); a track bar ends at the
  // frame level.
  std::string ArmourPlates(const std::array<int32_t, 6>& plates) {
    const int32_t n = PlateTotal();
    SellPart(ak_.ArmorUnitPrice * n, ak_.ArmorUnitWeight * n);
    int32_t total = 0;
    std::string refusal;
    for (int32_t v : plates) {
      total += v;
      if (v < 0 || v > ak_.FrameLevel) refusal = "more plates than the frame level";
    }
    if (refusal.empty()) refusal = Refusal(ak_.ArmorUnitPrice * total, ak_.ArmorUnitWeight * total, ak_.EnginePower);
    if (!refusal.empty()) return Refuse(ak_.ArmorUnitPrice * n, ak_.ArmorUnitWeight * n, "plates", "", refusal);
    for (int i = 0; i < 6; ++i) ak_.ArmorPlates[i] = plates[static_cast<size_t>(i)];
    BuyPart(ak_.ArmorUnitPrice * total, ak_.ArmorUnitWeight * total);
    Note("plates", std::to_string(total), ak_.ArmorUnitPrice * total);
    return "";
  }

  // The weapon shop on slot `slot`: the weapon must fit (price, ceiling,
  // engine power, a free place for its mount kind); `place` answers the place
  // dialog when it is asked, `distance` the target-distance dialog; an option
  // the purchase does not offer for this weapon is refused.
  std::string Weapon(int slot, const TWpData& w, int32_t place, int32_t distance, const WeaponOptions& opts) {
    TAkWeapon& s = ak_.WeaponSlots[slot];
    // The shop opens with the slot's weapon refunded.
    const TAkWeapon old = s;
    std::array<int32_t, 6> usedBefore;
    for (int i = 0; i < 6; ++i) usedBefore[static_cast<size_t>(i)] = ak_.MountUsed[i];
    if (old.Price > 0) {
      SellPart(old.Price, old.Weight);
      const int32_t c = MountCode(old.Mount);
      if (c == kBothHands) ak_.MountUsed[0] = ak_.MountUsed[1] = 0;
      else ak_.MountUsed[c] = 0;
    }
    auto refuse = [&](const std::string& why) {
      if (old.Price > 0) BookWeapon(old);
      for (int i = 0; i < 6; ++i) ak_.MountUsed[i] = usedBefore[static_cast<size_t>(i)];
      log += "weapon " + FieldText(w.Name) + " refused: " + why + "\n";
      return why;
    };
    const uint8_t kind = w.MountKind[0];
    if (w.Price > ak_.MoneyLeft) return refuse("not enough money");
    if (ak_.Value + w.Price > crMax_) return refuse("value above the ceiling");
    if (ak_.Weight + w.Weight > ak_.EnginePower) return refuse("too heavy for the engine");
    std::array<int32_t, 6> m;
    for (int i = 0; i < 6; ++i) m[static_cast<size_t>(i)] = ak_.MountUsed[i];
    auto freePair = [&](int a) { return m[static_cast<size_t>(a)] == 0 || m[static_cast<size_t>(a) + 1] == 0; };
    const bool room = kind <= wmOneOrTwoHands ? freePair(0)
                      : kind == wmTwoHands   ? m[0] == 0 && m[1] == 0
                      : kind == wmArm        ? freePair(2)
                      : kind == wmShoulder   ? freePair(4)
                                             : false;
    if (!room) return refuse("no free place for its mount");

    // The place: asked when both places of its kind are free.
    int32_t p;
    const int32_t first = kind <= wmTwoHands ? 0 : kind == wmArm ? 2 : 4;
    if (kind == wmTwoHands) {
      p = kBothHands;
    } else if (m[static_cast<size_t>(first)] == 0 && m[static_cast<size_t>(first) + 1] == 0) {
      const bool offered = place == first || place == first + 1 || (kind == wmOneOrTwoHands && place == kBothHands);
      if (!offered) return refuse("place not offered");
      p = place;
    } else {
      p = m[static_cast<size_t>(first)] != 0 ? first + 1 : first;
    }

    TAkWeapon r = checktest::Bought(w, PlaceName(p));
    if (p == kBothHands) {
      m[0] = m[1] = 1;
      r.TwoHandBonus = kind == wmTwoHands ? 0 : 10;
    } else {
      m[static_cast<size_t>(p)] = 1;
    }

    bool ranged = false;
    for (int k = 0; k < 9; ++k) ranged = ranged || r.HitRate[k] != 0 || r.Power[k] != 0;
    if (ranged && (distance < 1 || distance > 9)) return refuse("a target distance 1..9 is asked");
    const int32_t d = ranged ? distance : 0;

    // The questions that the purchase asks for this weapon.
    const bool ammo = w.TotalAmmo != 0;
    const bool autoAsked = ammo && w.AutoAmmo > w.AttackCount;
    const bool powerAsked = ammo && Has(r.Attrib, "Ｐ");
    const int32_t half = w.Price / 2;
    const bool spareAsked = ammo && kind < wmArm && Has(r.Attrib, "射") && !Has(r.Attrib, "白") &&
                            !Has(r.Attrib, "投") && !Has(r.Attrib, "Ｍ") && !Has(r.Attrib, "Ｒ") &&
                            !Has(r.Attrib, "Ｇ") && ak_.MoneyLeft >= w.Price + half &&
                            ak_.Value + w.Price + half <= crMax_ && ak_.Weight + 2 * w.Weight <= ak_.EnginePower;
    const bool shieldAsked = Has(r.Attrib, "Ｘ");
    const bool fendAsked = Has(r.Attrib, "白") && !Has(r.Attrib, "盾") && !Has(r.Attrib, "Ｂ");
    if ((opts.autoFire && !autoAsked) || (opts.powerSelector && !powerAsked) || (opts.spareMagazine && !spareAsked) ||
        (opts.fend && !fendAsked))
      return refuse("an option the purchase does not offer");
    if (shieldAsked != (opts.shieldType >= 1 && opts.shieldType <= 3)) return refuse("the shield type 1..3 is asked");

    ApplyOptions(w, opts, r);
    s = r;
    ak_.TargetRange[slot] = d;
    BookWeapon(r);
    for (int i = 0; i < 6; ++i) ak_.MountUsed[i] = m[static_cast<size_t>(i)];
    Note("weapon", std::string(r.Name) + " on " + PlaceName(p), r.Price);
    return "";
  }

 private:
  int32_t PlateTotal() const {
    int32_t n = 0;
    for (int i = 0; i < 6; ++i) n += ak_.ArmorPlates[i];
    return n;
  }

  static const char* kNoVariant() { return ""; }

  // One part dialog: the fitted part (price p0, weight w0) refunded, the
  // buy test against `power` and the dialog's own test, then the record
  // written and booked; a refusal books the fitted part again.
  template <typename Record, typename Variant, typename Write>
  std::string Buy(const char* what, const Record& rec, int32_t p0, int32_t w0, int32_t price, int32_t weight,
                  int32_t power, Variant variant, Write write) {
    if (p0 > 0) SellPart(p0, w0);
    std::string refusal = Refusal(price, weight, power);
    if (refusal.empty()) refusal = variant();
    if (!refusal.empty()) return Refuse(p0, w0, what, FieldText(rec.Name), refusal);
    write();
    BuyPart(price, weight);
    Note(what, FieldText(rec.Name), price);
    return "";
  }

  // The buy test of every dialog, on the design with the fitted part refunded.
  std::string Refusal(int32_t price, int32_t weight, int32_t power) const {
    if (price > ak_.MoneyLeft) return "not enough money";
    if (ak_.Value + price > crMax_) return "value above the ceiling";
    if (ak_.Weight + weight > power) return "too heavy for the engine";
    return "";
  }

  std::string Refuse(int32_t p0, int32_t w0, const char* what, const std::string& name, const std::string& why) {
    if (p0 > 0) BuyPart(p0, w0);
    log += std::string(what) + " " + name + " refused: " + why + "\n";
    return why;
  }

  void Note(const char* what, const std::string& name, int32_t price) {
    log += std::string(what) + " " + name + " " + std::to_string(price) + ", money left " +
           std::to_string(ak_.MoneyLeft) + "\n";
  }

  void ClearDisk() {
    std::memset(ak_.DiskName, 0, sizeof ak_.DiskName);
    ak_.DiskLevel = ak_.DiskAttack = ak_.DiskEvasion = ak_.DiskPrice = 0;
  }

  void BookWeapon(const TAkWeapon& r) {
    ak_.MoneyLeft -= r.Price;
    ak_.Value += r.Price;
    ak_.Weight += r.Weight;
  }

  // The options applied to the slot built from the weapon record: the marks
  // Ａ, Ｐ, ＋ in this order after the name, and what each changes.
  static void ApplyOptions(const TWpData& w, const WeaponOptions& o, TAkWeapon& r) {
    std::string name = TrimBlanks(FieldText(w.Name));
    std::string attrib = FieldText(w.Attrib);
    int32_t weight = w.Weight, price = w.Price;
    int32_t rounds = w.AttackCount;
    if (o.autoFire) {
      name += "Ａ";
      rounds = w.AutoAmmo;
    }
    int32_t attacks = rounds != 0 ? w.TotalAmmo / rounds : 0;
    int32_t bonus = 0;
    if (o.powerSelector) {
      name += "Ｐ";
      attacks = attacks * 2 / 3;
      bonus = 2;
    }
    for (int k = 0; k < 9; ++k) {
      if (w.HitRate[k] > 0) r.Power[k] = w.Power[k] + bonus;
    }
    if (o.spareMagazine) {
      name += "＋";
      attacks *= 2;
      weight *= 2;
      price += price / 2;
    }
    if (o.shieldType >= 1 && o.shieldType <= 3) {
      static const char* const kTypes[] = {"Ａ", "Ｈ", "Ｃ"};
      const size_t x = attrib.find("Ｘ");
      if (x != std::string::npos) attrib.replace(x, 2, kTypes[o.shieldType - 1]);
    }
    if (o.fend) attrib += "受";
    StoreText(r.Name, name);
    StoreText(r.Attrib, attrib);
    r.Weight = weight;
    r.Price = price;
    r.HitTaken = w.HitTaken;
    r.Attacks = attacks;
    r.LoadedAmmo = attacks;
    r.RoundsPerAttack = rounds;
  }

  TAkData& ak_;
  int32_t crMax_;
};

// Whether a row of a part dialog is blue (a special class): the dialog's rule
// for each catalogue, on record `i` of `count`.
inline bool BlueRow(TCatalogKind kind, const void* record, int32_t i, int32_t count) {
  switch (kind) {
    case ckFrame: return static_cast<const TFrameData*>(record)->Level > 12 || i >= count - 3;
    case ckEngine: return static_cast<const TEngineData*>(record)->Power > 1200;
    case ckComp: return static_cast<const TCompData*>(record)->Level > 4;
    case ckDisk: return i >= count - 3;
    case ckSensor: return cp932::Find(static_cast<const TSenData*>(record)->Name, "マイノウスク") >= 0;
    case ckMove: return cp932::Find(static_cast<const TMoveData*>(record)->Name, "マイノウスク") >= 0;
    case ckEsc: return cp932::Find(static_cast<const TEscData*>(record)->Name, "自爆") >= 0;
    case ckTurbo: return i >= count - 1;
    default: return false;  // the armour list has no special class
  }
}

}  // namespace buyrules

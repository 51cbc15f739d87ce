// A new player's first design on the sample database: the money of a new
// design buys a complete AK under every buy rule of the part dialogs, the
// armour dialog and the weapon shop, and the design check passes on it.
#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "BuyRules.h"
#include "LibWeapon.h"
#include "LoaderFixture.h"
#include "VelaAk.h"

namespace {

constexpr int32_t kNewDesignMoney = 2000;  // the settings' default money of a new design

class SampleShop : public loadertest::LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    ASSERT_FALSE(loadertest::SampleDir().empty());
    ASSERT_EQ(LoadWeapon(loadertest::SampleDir().c_str()), 1);
  }

  // The catalogue record listed under `name` (blanks aside).
  template <typename T>
  const T& Part(TCatalogKind kind, const std::string& name) {
    for (int i = 0; i < LibCatalogs[kind].Count; ++i) {
      const T* r = static_cast<const T*>(CatalogEntry(LibCatalogs[kind].Entry, i));
      if (buyrules::TrimBlanks(FieldText(r->Name)) == name) return *r;
    }
    ADD_FAILURE() << "no part " << name << " in catalogue " << kind;
    static T none{};
    return none;
  }
  const TWpData& Weapon(const std::string& name) {
    for (int i = 0; i < WpCount; ++i)
      if (FieldText(LibWpTable[i]->Name) == name) return *LibWpTable[i];
    ADD_FAILURE() << "no weapon " << name;
    static TWpData none{};
    return none;
  }

  std::string Check(TAkData& ak, int32_t& result) {
    std::vector<char> report(kCheckReportSize, '\0');
    result = CheckAkData2(&ak, LibWpVersion, LibCatalogs[ckFrame].Entry, LibCatalogs[ckEngine].Entry,
                          LibCatalogs[ckArmor].Entry, LibCatalogs[ckComp].Entry, LibCatalogs[ckDisk].Entry,
                          LibCatalogs[ckSensor].Entry, LibCatalogs[ckMove].Entry, LibCatalogs[ckEsc].Entry,
                          LibCatalogs[ckTurbo].Entry, LibWpTable, report.data());
    return report.data();
  }
};

std::vector<std::string> Lines(const std::string& report) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < report.size();) {
    size_t end = report.find("\r\n", at);
    if (end == std::string::npos) end = report.size();
    lines.push_back(report.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The recipe the editor's end-to-end test follows through the windows: each
// step is what a player picks in a dialog, in this order (the frame first,
// since its level admits the engine and the plates).
TEST_F(SampleShop, TheMoneyOfANewDesignBuysACompleteDesignThatPassesTheCheck) {
  TAkData ak;
  buyrules::NewDesign(ak, kNewDesignMoney, LibWpVersion);
  buyrules::Shop shop(ak);
  auto recipe = [&] { return shop.log + "money left " + std::to_string(ak.MoneyLeft) + "\n"; };

  // The coating box of the frame dialog is ticked when it opens.
  ASSERT_EQ(shop.Frame(Part<TFrameData>(ckFrame, "ＲＶＬ−１０"), true), "") << recipe();
  ASSERT_EQ(shop.Engine(Part<TEngineData>(ckEngine, "ＧＸ−４")), "") << recipe();
  ASSERT_EQ(shop.Computer(Part<TCompData>(ckComp, "ＣＰ−１")), "") << recipe();
  ASSERT_EQ(shop.Disk(Part<TDiskData>(ckDisk, "汎用ディスク")), "") << recipe();
  ASSERT_EQ(shop.ArmourMaterial(Part<TArmorData>(ckArmor, "軽量樹脂")), "") << recipe();
  // Head, left arm, right arm, left leg, right leg, torso.
  ASSERT_EQ(shop.ArmourPlates({2, 1, 1, 1, 1, 2}), "") << recipe();
  ASSERT_EQ(shop.Sensor(Part<TSenData>(ckSensor, "簡易センサー")), "") << recipe();
  buyrules::WeaponOptions spare;
  spare.spareMagazine = true;
  ASSERT_EQ(shop.Weapon(0, Weapon("ハンドガン"), mpRightHand, 3, spare), "") << recipe();
  CalcAkParam(&ak);

  // The pages a player fills in besides the parts.
  StoreText(ak.AkName, "はじめの一歩");
  StoreText(ak.OwnerId, "NEW-0001");
  StoreText(ak.CompName, "ミニ");
  StoreText(ak.MechanicName, "新人整備班");

  EXPECT_GE(ak.MoneyLeft, 0) << recipe();
  EXPECT_EQ(ak.MoneyLeft + ak.Value, kNewDesignMoney) << recipe();
  EXPECT_EQ(ak.Value, CalkAkPrice(&ak)) << recipe();
  EXPECT_LE(ak.Weight, ak.EnginePower) << recipe();
  EXPECT_STREQ(ak.WeaponSlots[0].Name, "ハンドガン＋");

  int32_t result = -1;
  std::string report = Check(ak, result);
  EXPECT_EQ(result, 0) << report << recipe();
  // The mandatory items, the version, frame, engine, sensor, armour,
  // computer, disk and the weapon: every line agrees.
  std::vector<std::string> lines = Lines(report);
  EXPECT_EQ(lines.size(), 9u) << report;
  for (const std::string& line : lines) EXPECT_TRUE(EndsWith(line, " ＯＫ")) << line << "\n" << recipe();

  // The file the player sends in reads back as the same design.
  loadertest::ScratchDir dir;
  const std::string path = dir.File("first.dat");
  ASSERT_EQ(SaveAkData(&ak, path.c_str()), 0);
  TAkData loaded;
  ASSERT_EQ(LoadAkData(&loaded, path.c_str()), 0);
  EXPECT_EQ(loaded.Weight, ak.Weight);
  EXPECT_EQ(loaded.Value, CalkAkPrice(&loaded));
  EXPECT_EQ(Check(loaded, result), report);
}

// The rules bite on the sample: with the same money a dearer start fails;
// parts with a weight wait for the engine; an engine, plates or a disk beyond
// what the frame and the computer carry are refused, and a refusal leaves the
// design as it was.
TEST_F(SampleShop, PurchasesBeyondTheRulesAreRefused) {
  TAkData ak;
  buyrules::NewDesign(ak, kNewDesignMoney, LibWpVersion);
  buyrules::Shop shop(ak);
  EXPECT_EQ(shop.Frame(Part<TFrameData>(ckFrame, "ＲＶＭ−４５"), true), "not enough money");
  ASSERT_EQ(shop.Frame(Part<TFrameData>(ckFrame, "ＲＶＬ−１０"), false), "");
  EXPECT_EQ(shop.Computer(Part<TCompData>(ckComp, "ＣＰ−１")), "too heavy for the engine");
  EXPECT_EQ(shop.Engine(Part<TEngineData>(ckEngine, "ＧＸ−６")), "power above the frame level x 100");
  ASSERT_EQ(shop.Engine(Part<TEngineData>(ckEngine, "ＧＸ−３")), "");
  ASSERT_EQ(shop.ArmourMaterial(Part<TArmorData>(ckArmor, "重装甲板")), "");
  EXPECT_EQ(shop.ArmourPlates({5, 0, 0, 0, 0, 0}), "more plates than the frame level");
  ASSERT_EQ(shop.Computer(Part<TCompData>(ckComp, "ＣＰ−１")), "");
  EXPECT_EQ(shop.Disk(Part<TDiskData>(ckDisk, "射撃特化ディスク")), "level above the computer's");
  // A throwing knife takes no spare magazine; with the right hand taken it
  // goes to the left without asking, and then no hand is left.
  ASSERT_EQ(shop.Weapon(0, Weapon("ハンドガン"), mpRightHand, 3, {}), "");
  buyrules::WeaponOptions spare;
  spare.spareMagazine = true;
  EXPECT_EQ(shop.Weapon(1, Weapon("投擲ナイフ"), mpRightHand, 1, spare), "an option the purchase does not offer");
  ASSERT_EQ(shop.Weapon(1, Weapon("投擲ナイフ"), mpRightHand, 1, {}), "");
  EXPECT_STREQ(ak.WeaponSlots[1].Mount, "左手");
  EXPECT_EQ(shop.Weapon(2, Weapon("ヒートソード"), mpRightHand, 1, {}), "no free place for its mount");
  EXPECT_EQ(ak.Value, 600 + 150 + 150 + 160 + 120) << shop.log;
  EXPECT_EQ(ak.MoneyLeft, kNewDesignMoney - ak.Value);
  EXPECT_EQ(ak.Weight, 100 + 30 + 8 + 8 + 6);
  EXPECT_EQ(ak.DiskPrice, 0);
  EXPECT_EQ(ak.ArmorPlates[bpHead], 0);
  EXPECT_EQ(+ak.WeaponSlots[2].Price, 0);
}

// Every catalogue's special class (the blue rows of its dialog) is in the
// sample, beside ordinary rows; the armour list has none.
TEST_F(SampleShop, EveryCatalogueHasBlueAndOrdinaryRows) {
  for (int k = 0; k < ckCount; ++k) {
    const auto kind = static_cast<TCatalogKind>(k);
    int32_t blue = 0;
    const int32_t count = LibCatalogs[k].Count;
    for (int i = 0; i < count; ++i) blue += buyrules::BlueRow(kind, CatalogEntry(LibCatalogs[k].Entry, i), i, count);
    EXPECT_LT(blue, count) << "catalogue " << k;
    if (kind == ckArmor) {
      EXPECT_EQ(blue, 0);
    } else {
      EXPECT_GT(blue, 0) << "catalogue " << k;
    }
  }
  // The frame list is blue for both of its reasons: a high level in the
  // middle, and the last three whatever their level.
  const TFrameData& gladius = Part<TFrameData>(ckFrame, "グラディウス");
  EXPECT_GT(gladius.Level, 12);
  const int32_t frames = LibCatalogs[ckFrame].Count;
  EXPECT_LE(static_cast<const TFrameData*>(CatalogEntry(LibCatalogs[ckFrame].Entry, frames - 3))->Level, 12);
}

// Levels spread as a game's catalogues do, so that every frame has engines
// to carry and every computer disks to run.
TEST_F(SampleShop, EveryFrameTakesAnEngineAndEveryComputerADisk) {
  int32_t minLevel = 99, maxLevel = 0, minPower = 9999, maxPower = 0;
  for (int i = 0; i < LibCatalogs[ckEngine].Count; ++i) {
    const int32_t power = static_cast<const TEngineData*>(CatalogEntry(LibCatalogs[ckEngine].Entry, i))->Power;
    minPower = std::min(minPower, power);
    maxPower = std::max(maxPower, power);
  }
  for (int i = 0; i < LibCatalogs[ckFrame].Count; ++i) {
    const int32_t level = static_cast<const TFrameData*>(CatalogEntry(LibCatalogs[ckFrame].Entry, i))->Level;
    minLevel = std::min(minLevel, level);
    maxLevel = std::max(maxLevel, level);
    EXPECT_LE(minPower, level * 100) << "frame " << i << " takes no engine";
  }
  EXPECT_LE(minLevel, 4);
  EXPECT_GE(maxLevel, 16);
  EXPECT_LE(minPower, 300);
  EXPECT_GE(maxPower, 1600);
  std::array<bool, 7> compLevels{}, diskLevels{};
  for (int i = 0; i < LibCatalogs[ckComp].Count; ++i)
    compLevels.at(static_cast<const TCompData*>(CatalogEntry(LibCatalogs[ckComp].Entry, i))->Level) = true;
  for (int i = 0; i < LibCatalogs[ckDisk].Count; ++i)
    diskLevels.at(static_cast<const TDiskData*>(CatalogEntry(LibCatalogs[ckDisk].Entry, i))->Level) = true;
  for (int level = 1; level <= 6; ++level) {
    EXPECT_TRUE(compLevels[level]) << "no computer of level " << level;
    EXPECT_TRUE(diskLevels[level]) << "no disk of level " << level;
  }
}

}  // namespace

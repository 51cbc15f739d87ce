// A new player's first design on the sample database, bought through the
// editor's own rules: the money of a new design buys a complete AK under
// every buy rule of the part dialogs, the armour dialog and the weapon shop,
// and the design check passes on it; the sample's own designs keep the same
// rules. Each purchase takes the steps its dialog takes on the core (the
// fitted part refunded while the dialog is open, the buy test, then the
// record booked or the design put back); the windows themselves are driven
// in editor/tests/forms.
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../SampleFixture.h"
#include "CheckReport.h"
#include "Cp932.h"
#include "DesignFile.h"
#include "Libcom.h"
#include "Libunit.h"
#include "PartMembers.h"
#include "TestFiles.h"
#include "WeaponPurchase.h"
#include "WeaponShop.h"

namespace {

constexpr int32_t kNewDesignMoney = 2000;  // the settings' default money of a new design

// The answers to the questions a weapon purchase asks, by TWeaponOption
// (1 yes; the shield type 1..3).
using WeaponAnswers = std::array<int32_t, woCount>;

class SampleShop : public SampleDataTest {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    ASSERT_EQ(+ak().MoneyTotal, kNewDesignMoney);
  }

  // The row listed under `name` (blanks aside) in the kind's dialog.
  int32_t PartRow(TPartKind kind, const std::string& name) {
    for (int32_t i = 0; i < PartCount(kind); ++i) {
      if (TrimBlanks(PartName(kind, i)) == name) return i;
    }
    ADD_FAILURE() << "no part " << name << " in dialog " << kind;
    return -1;
  }
  int32_t ArmorRow(const std::string& name) {
    for (int32_t i = 0; i < ArmorCount(); ++i) {
      if (TrimBlanks(cp932::FieldText(ArmorRecord(i)->Name)) == name) return i;
    }
    ADD_FAILURE() << "no armour " << name;
    return -1;
  }
  const TWpData* Weapon(const std::string& name) {
    for (int32_t no = 1; LoadedWeapon(no) != nullptr; ++no) {
      if (cp932::FieldText(LoadedWeapon(no)->Name) == name) return LoadedWeapon(no);
    }
    ADD_FAILURE() << "no weapon " << name;
    return nullptr;
  }

  // The part dialog of `kind` opened, row `name` chosen, and bought when the
  // dialog lets it be; else cancelled. Whether it was bought.
  bool BuyPart(TPartKind kind, const std::string& name, TPartChoice choice = TPartChoice()) {
    const int32_t i = PartRow(kind, name);
    const bool standsInDesign = PartMember(kind).StandsInDesign;
    TSavedPart saved;
    if (standsInDesign) SavePartFields(kind, saved);
    RefundFittedPart(kind);
    SetPartData(kind, i, choice);
    const bool bought = PartBuyable(kind, i, choice);
    if (bought) {
      BuyPartRecord(kind, i, choice, nullptr);
    } else {
      if (standsInDesign) RestorePartFields(kind, saved);
      RebookFittedPart(kind);
    }
    return Booked(bought, name);
  }

  // The armour dialog's material page: the plates stay, and the material is
  // judged by their price (by one plate while none is fitted).
  bool BuyArmourMaterial(const std::string& name) {
    const int32_t i = ArmorRow(name);
    const int32_t plates = ArmorPlateSum();
    gData->SellPart(ArmorPrice(plates), ArmorWeight(plates));
    const bool bought = Affordable(ArmorMaterialPrice(i, plates), ArmorMaterialWeight(i, plates));
    if (bought) SetArmorMaterial(i);
    gData->BuyPart(ArmorPrice(plates), ArmorWeight(plates));
    return Booked(bought, name);
  }

  // The armour dialog's plate page, plates by body part (head, left arm,
  // right arm, left leg, right leg, torso).
  bool BuyPlates(const std::array<int32_t, kBodyParts>& plates) {
    const int32_t fitted = ArmorPlateSum();
    gData->SellPart(ArmorPrice(fitted), ArmorWeight(fitted));
    int32_t total = 0;
    for (int32_t n : plates) total += n;
    const bool bought = Affordable(ArmorPrice(total), ArmorWeight(total));
    for (int k = 0; bought && k < kBodyParts; ++k) ak().ArmorPlates[k] = plates[static_cast<size_t>(k)];
    const int32_t booked = bought ? total : fitted;
    gData->BuyPart(ArmorPrice(booked), ArmorWeight(booked));
    return Booked(bought, std::to_string(total) + " plates");
  }

  // The weapon shop on `slot`, buying weapon `name` when it can be fitted:
  // `place` answers the place dialog when the purchase asks for a place,
  // `distance` the target-distance dialog, `answers` the option questions.
  // An answer to a question the purchase does not ask cancels the shop, as
  // does a shield that is asked for and not chosen.
  bool BuyWeapon(int32_t slot, const std::string& name, int32_t place, int32_t distance,
                 const WeaponAnswers& answers = WeaponAnswers()) {
    const TWpData* w = Weapon(name);
    RefundWeaponSlot(slot);
    bool bought = w != nullptr && gData->CanEquipWeapon(w, &ak());
    int32_t options[woCount] = {};
    for (int32_t option = 0; bought && option < woCount; ++option) {
      const bool asked = PurchaseAsks(option, w, options);
      bought = asked ? (option != woShield || answers[option] != 0) : answers[option] == 0;
      if (asked) options[option] = answers[option];
    }
    if (!bought) {
      RebookWeaponSlot(slot);
      return Booked(false, name);
    }
    TAkWeapon record = NewWeaponSlot(w);
    int32_t used[6];
    for (int p = 0; p < 6; ++p) used[p] = ak().MountUsed[p];
    const int32_t kind = w->MountKind[0];
    const int32_t chosen = AutoMountPlace(kind, used);
    TakeMountPlace(chosen >= 0 ? chosen : place, kind, record, used);
    CommitPurchase(slot, w, record, options, HasRangeData(&record) ? distance : 0, used);
    return Booked(true, name);
  }

  // The design recomputed as the main window does after a dialog, and the
  // step noted, so that a failure shows the whole recipe and its money.
  bool Booked(bool bought, const std::string& what) {
    gData->RecalcAk();
    recipe_ += what + (bought ? " bought" : " refused") + ", money left " + std::to_string(ak().MoneyLeft) + "\n";
    return bought;
  }

  const std::string& Recipe() const { return recipe_; }

  // Whether the part dialog of `kind` lets row `name` (row i) be bought now:
  // the steps it takes on the core before its buy button; the design is put
  // back.
  bool PartAdmitted(TPartKind kind, const std::string& name, const TPartChoice& choice = TPartChoice()) {
    return RowAdmitted(kind, PartRow(kind, name), choice);
  }
  bool RowAdmitted(TPartKind kind, int32_t i, const TPartChoice& choice) {
    const TAkData kept = ak();
    RefundFittedPart(kind);
    SetPartData(kind, i, choice);
    const bool admitted = PartBuyable(kind, i, choice);
    ak() = kept;
    return admitted;
  }

  // What stops the part dialog of `kind`, opened on the design, from letting
  // the row it highlights, the fitted part, be bought again without selling
  // anything else the design holds (an engine or plates beyond the frame, a
  // disk beyond the computer): "refused", the warning of the sale, or ""
  // when nothing does. The design is put back.
  std::string FittedPartNotRebought(TPartKind kind) {
    TPartChoice fitted;
    fitted.Coating = kind == pkFrame && cp932::Find(ak().FrameName, kCoatingMark) >= 0;
    const int32_t row = PartInitialRow(kind);
    if (!RowAdmitted(kind, row, fitted)) return "refused";
    const TAkData kept = ak();
    const size_t warned = boxes.Boxes().size();
    RefundFittedPart(kind);
    BuyPartRecord(kind, row, fitted, nullptr);
    ak() = kept;
    return boxes.Boxes().size() == warned ? "" : boxes.Boxes().back().text;
  }

  // Whether the armour dialog's plate page lets the fitted plates be bought
  // now: each bar holds its count, and the total passes the buy test with the
  // fitted plates refunded; the design is put back.
  bool FittedPlatesAdmitted() {
    for (int32_t k = 0; k < kBodyParts; ++k) {
      if (ArmorPlatesAdmitted(k) != ak().ArmorPlates[k]) return false;
    }
    const TAkData kept = ak();
    const int32_t plates = ArmorPlateSum();
    gData->SellPart(ArmorPrice(plates), ArmorWeight(plates));
    const bool admitted = Affordable(ArmorPrice(plates), ArmorWeight(plates));
    ak() = kept;
    return admitted;
  }

  // Whether the weapon shop lets weapon `name` be bought into `slot` now and,
  // when `option` is given, asks that option of it; the design is put back.
  bool WeaponAdmitted(int32_t slot, const std::string& name, int32_t option = -1) {
    const TAkData kept = ak();
    const TWpData* w = Weapon(name);
    RefundWeaponSlot(slot);
    const int32_t none[woCount] = {};
    const bool admitted =
        w != nullptr && gData->CanEquipWeapon(w, &ak()) && (option < 0 || PurchaseAsks(option, w, none));
    ak() = kept;
    return admitted;
  }

  // What a refusal ran into: the limits of the design whose lifting alone
  // lets `admits` pass, each tried on the design as it stands. {"admitted"}
  // when nothing refuses it; none when no limit of the design is the reason
  // (the part or weapon itself is).
  std::vector<std::string> RefusedBy(const std::function<bool()>& admits) {
    if (admits()) return {"admitted"};
    static const struct {
      const char* name;
      void (*lift)(TAkData&);
    } kLimits[] = {
        {"money", [](TAkData& a) { a.MoneyLeft = a.MoneyLeft + 100000; }},
        {"engine power", [](TAkData& a) { a.EnginePower = 100000; }},
        {"frame level", [](TAkData& a) { a.FrameLevel = 99; }},
        {"computer level", [](TAkData& a) { a.CompLevel = 99; }},
        {"free hands", [](TAkData& a) { a.MountUsed[mpRightHand] = a.MountUsed[mpLeftHand] = 0; }},
    };
    std::vector<std::string> reasons;
    for (const auto& limit : kLimits) {
      const TAkData kept = ak();
      limit.lift(ak());
      if (admits()) reasons.push_back(limit.name);
      ak() = kept;
    }
    return reasons;
  }

 private:
  std::string recipe_;
};

using Reasons = std::vector<std::string>;

template <size_t N>
void Type(char (&field)[N], const char* text) {
  cp932::StoreField(field, N, text);
}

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
  // The coating box of the frame dialog is ticked when it opens.
  TPartChoice coated;
  coated.Coating = true;
  ASSERT_TRUE(BuyPart(pkFrame, "ＲＶＬ−１０", coated)) << Recipe();
  ASSERT_TRUE(BuyPart(pkEngine, "ＧＸ−４")) << Recipe();
  ASSERT_TRUE(BuyPart(pkComp, "ＣＰ−１")) << Recipe();
  ASSERT_TRUE(BuyPart(pkDisk, "汎用ディスク")) << Recipe();
  ASSERT_TRUE(BuyArmourMaterial("軽量樹脂")) << Recipe();
  ASSERT_TRUE(BuyPlates({2, 1, 1, 1, 1, 2})) << Recipe();
  ASSERT_TRUE(BuyPart(pkSensor, "簡易センサー")) << Recipe();
  WeaponAnswers spare{};
  spare[woSpareMagazine] = 1;
  ASSERT_TRUE(BuyWeapon(0, "ハンドガン", mpRightHand, 3, spare)) << Recipe();

  // The pages a player fills in besides the parts.
  Type(ak().AkName, "はじめの一歩");
  Type(ak().OwnerId, "NEW-0001");
  Type(ak().CompName, "ミニ");
  Type(ak().MechanicName, "新人整備班");

  EXPECT_GE(+ak().MoneyLeft, 0) << Recipe();
  EXPECT_EQ(ak().MoneyLeft + ak().Value, kNewDesignMoney) << Recipe();
  EXPECT_EQ(+ak().Value, VelaAk().CalkAkPrice(&ak())) << Recipe();
  EXPECT_LE(+ak().Weight, +ak().EnginePower) << Recipe();
  EXPECT_STREQ(ak().WeaponSlots[0].Name, "ハンドガン＋");

  int32_t result = -1;
  const std::string report = RunDesignCheck(&result);
  EXPECT_EQ(result, 0) << report << Recipe();
  // The mandatory items, the version, frame, engine, sensor, armour,
  // computer, disk and the weapon: every line agrees.
  const std::vector<std::string> lines = Lines(report);
  EXPECT_EQ(lines.size(), 9u) << report;
  for (const std::string& line : lines) EXPECT_TRUE(EndsWith(line, " ＯＫ")) << line << "\n" << Recipe();

  // The file the player sends in reads back as the same design, without a
  // word from the checks that follow an open.
  testfiles::ScopedTempDir dir;
  const std::string path = dir.File("first.dat");
  ASSERT_EQ(VelaAk().SaveAkData(&ak(), path.c_str()), 0);
  const TAkData saved = ak();
  gData->NewDesign();
  ASSERT_EQ(ReadDesignFile(path), 0);
  CheckReadDesign();
  gData->RecalcAk();
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(+ak().Weight, +saved.Weight);
  EXPECT_EQ(+ak().Value, VelaAk().CalkAkPrice(&ak()));
  EXPECT_EQ(RunDesignCheck(&result), report);
}

// The rules bite on the sample: with the same money a dearer start fails;
// parts with a weight wait for the engine; an engine, plates or a disk beyond
// what the frame and the computer carry are refused, and a refusal leaves the
// design as it was. Each refusal is checked for its reason where the recipe
// meets it: the one limit whose lifting alone would let the purchase through.
TEST_F(SampleShop, PurchasesBeyondTheRulesAreRefused) {
  TPartChoice coated;
  coated.Coating = true;
  EXPECT_EQ(RefusedBy([&] { return PartAdmitted(pkFrame, "ＲＶＭ−４５", coated); }), Reasons{"money"});
  EXPECT_FALSE(BuyPart(pkFrame, "ＲＶＭ−４５", coated)) << "not enough money";
  ASSERT_TRUE(BuyPart(pkFrame, "ＲＶＬ−１０")) << Recipe();
  EXPECT_EQ(RefusedBy([&] { return PartAdmitted(pkComp, "ＣＰ−１"); }), Reasons{"engine power"});
  EXPECT_FALSE(BuyPart(pkComp, "ＣＰ−１")) << "too heavy for the engine";
  EXPECT_EQ(RefusedBy([&] { return PartAdmitted(pkEngine, "ＧＸ−６"); }), Reasons{"frame level"});
  EXPECT_FALSE(BuyPart(pkEngine, "ＧＸ−６")) << "power above the frame level x 100";
  ASSERT_TRUE(BuyPart(pkEngine, "ＧＸ−３")) << Recipe();
  ASSERT_TRUE(BuyArmourMaterial("重装甲板")) << Recipe();
  // The plate page's bars stop at the frame's level.
  ak().ArmorPlates[bpHead] = ak().FrameLevel + 1;
  EXPECT_EQ(ArmorPlatesAdmitted(bpHead), +ak().FrameLevel);
  ak().ArmorPlates[bpHead] = 0;
  ASSERT_TRUE(BuyPart(pkComp, "ＣＰ−１")) << Recipe();
  EXPECT_EQ(RefusedBy([&] { return PartAdmitted(pkDisk, "射撃特化ディスク"); }), Reasons{"computer level"});
  EXPECT_FALSE(BuyPart(pkDisk, "射撃特化ディスク")) << "level above the computer's";
  // A throwing knife takes no spare magazine, whatever the design; with the
  // right hand taken it goes to the left without asking, and then no hand is
  // left.
  ASSERT_TRUE(BuyWeapon(0, "ハンドガン", mpRightHand, 3)) << Recipe();
  EXPECT_EQ(RefusedBy([&] { return WeaponAdmitted(1, "投擲ナイフ", woSpareMagazine); }), Reasons{});
  EXPECT_TRUE(WeaponAdmitted(1, "投擲ナイフ"));
  WeaponAnswers spare{};
  spare[woSpareMagazine] = 1;
  EXPECT_FALSE(BuyWeapon(1, "投擲ナイフ", mpRightHand, 1, spare)) << "an option the purchase does not offer";
  ASSERT_TRUE(BuyWeapon(1, "投擲ナイフ", mpRightHand, 1)) << Recipe();
  EXPECT_STREQ(ak().WeaponSlots[1].Mount, "左手");
  EXPECT_EQ(RefusedBy([&] { return WeaponAdmitted(2, "ヒートソード"); }), Reasons{"free hands"});
  EXPECT_FALSE(BuyWeapon(2, "ヒートソード", mpRightHand, 1)) << "no free place for its mount";
  EXPECT_EQ(+ak().Value, 600 + 150 + 150 + 160 + 120) << Recipe();
  EXPECT_EQ(+ak().MoneyLeft, kNewDesignMoney - ak().Value);
  EXPECT_EQ(+ak().Weight, 100 + 30 + 8 + 8 + 6);
  EXPECT_EQ(+ak().DiskPrice, 0);
  EXPECT_EQ(+ak().ArmorPlates[bpHead], 0);
  EXPECT_EQ(+ak().WeaponSlots[2].Price, 0);
}

// The sample's designs keep the same rules as a design built in the editor.
// Each, opened as the editor opens it (its frame repaired at its owner's
// cost), passes every buy test of the dialogs as it stands: each part dialog
// opened on it lets its fitted part be bought again without selling another
// (the engine and the plates within the frame's level, the disk within the
// computer's), the plate page holds and admits its plates, and the design is
// within its money, the value ceiling and its engine's power.
TEST_F(SampleShop, EverySampleDesignKeepsTheRulesOfTheDialogs) {
  size_t designs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SampleDir() + "/designs")) {
    const std::string file = entry.path().filename().string();
    SCOPED_TRACE(file);
    ++designs;
    ASSERT_TRUE(OpenSampleDesign(file));
    for (int k = 0; k < pkCount; ++k) {
      const auto kind = static_cast<TPartKind>(k);
      if (FittedPrice(kind) > 0) {
        EXPECT_EQ(FittedPartNotRebought(kind), "") << "dialog " << k;
      }
    }
    EXPECT_TRUE(FittedPlatesAdmitted()) << "frame level " << ak().FrameLevel;
    EXPECT_TRUE(Affordable(0, 0)) << "money left " << ak().MoneyLeft << ", value " << ak().Value << ", weight "
                                  << ak().Weight << ", engine power " << ak().EnginePower;
  }
  EXPECT_GT(designs, 0u);
}

// Opening the damaged design charges its repair: the frame's price times the
// durability lost over the whole, 1800 x 41 / 410, and money is left.
TEST_F(SampleShop, OpeningTheDamagedDesignChargesItsRepair) {
  TAkData stored{};
  ASSERT_EQ(VelaAk().LoadAkData(&stored, SampleDesign("damaged.dat").c_str()), 0);
  boxes.Clear();
  ASSERT_TRUE(OpenSampleDesign("damaged.dat"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "フレームの修理を行います。\r\n修理には 180 Ｃｒの費用がかかります。");
  EXPECT_EQ(+ak().MoneyLeft, stored.MoneyLeft - 180);
  EXPECT_GE(+ak().MoneyLeft, 0);
}

// Every part dialog's special class (its blue rows) is in the sample, beside
// ordinary rows.
TEST_F(SampleShop, EveryCatalogueHasBlueAndOrdinaryRows) {
  for (int k = 0; k < pkCount; ++k) {
    const auto kind = static_cast<TPartKind>(k);
    int32_t blue = 0;
    const int32_t count = PartCount(kind);
    for (int32_t i = 0; i < count; ++i) blue += PartRowColour(kind, i, 0, 0) == rowBlue;
    EXPECT_LT(blue, count) << "dialog " << k;
    EXPECT_GT(blue, 0) << "dialog " << k;
  }
  // The frame list is blue for both of its reasons: a high level in the
  // middle, and the last three whatever their level.
  const auto* gladius = static_cast<const TFrameData*>(PartRecord(pkFrame, PartRow(pkFrame, "グラディウス")));
  ASSERT_NE(gladius, nullptr);
  EXPECT_GT(gladius->Level, 12);
  const int32_t frames = PartCount(pkFrame);
  EXPECT_LE(static_cast<const TFrameData*>(PartRecord(pkFrame, frames - 3))->Level, 12);
}

// Levels spread as a game's catalogues do, so that every frame has engines
// to carry and every computer disks to run.
TEST_F(SampleShop, EveryFrameTakesAnEngineAndEveryComputerADisk) {
  // The catalogues span what the README promises of the sample.
  int32_t minLevel = 99, maxLevel = 0, minPower = 9999, maxPower = 0;
  for (int32_t i = 0; i < PartCount(pkEngine); ++i) {
    const int32_t power = static_cast<const TEngineData*>(PartRecord(pkEngine, i))->Power;
    minPower = std::min(minPower, power);
    maxPower = std::max(maxPower, power);
  }
  for (int32_t i = 0; i < PartCount(pkFrame); ++i) {
    const int32_t level = static_cast<const TFrameData*>(PartRecord(pkFrame, i))->Level;
    minLevel = std::min(minLevel, level);
    maxLevel = std::max(maxLevel, level);
  }
  EXPECT_LE(minLevel, 4);
  EXPECT_GE(maxLevel, 16);
  EXPECT_LE(minPower, 300);
  EXPECT_GE(maxPower, 1600);
  std::array<bool, 7> compLevels{}, diskLevels{};
  for (int32_t i = 0; i < PartCount(pkComp); ++i)
    compLevels.at(static_cast<size_t>(static_cast<const TCompData*>(PartRecord(pkComp, i))->Level)) = true;
  for (int32_t i = 0; i < PartCount(pkDisk); ++i)
    diskLevels.at(static_cast<size_t>(static_cast<const TDiskData*>(PartRecord(pkDisk, i))->Level)) = true;
  for (size_t level = 1; level <= 6; ++level) {
    EXPECT_TRUE(compLevels[level]) << "no computer of level " << level;
    EXPECT_TRUE(diskLevels[level]) << "no disk of level " << level;
  }

  // With money and the value ceiling out of the way, the dialogs' own rules
  // let every frame take some engine, and every computer some disk.
  gData->CrInitial = gData->CrMax = kMaxCredit;
  const auto admitsSome = [this](TPartKind kind) {
    for (int32_t j = 0; j < PartCount(kind); ++j) {
      if (RowAdmitted(kind, j, TPartChoice())) return true;
    }
    return false;
  };
  for (int32_t i = 0; i < PartCount(pkFrame); ++i) {
    gData->NewDesign();
    ASSERT_TRUE(BuyPart(pkFrame, PartName(pkFrame, i))) << Recipe();
    EXPECT_TRUE(admitsSome(pkEngine)) << "frame " << PartName(pkFrame, i) << " takes no engine";
  }
  gData->NewDesign();
  int32_t strongest = 0;
  for (int32_t j = 1; j < PartCount(pkEngine); ++j) {
    if (static_cast<const TEngineData*>(PartRecord(pkEngine, j))->Power >
        static_cast<const TEngineData*>(PartRecord(pkEngine, strongest))->Power) {
      strongest = j;
    }
  }
  int32_t highest = 0;
  for (int32_t i = 1; i < PartCount(pkFrame); ++i) {
    if (static_cast<const TFrameData*>(PartRecord(pkFrame, i))->Level >
        static_cast<const TFrameData*>(PartRecord(pkFrame, highest))->Level) {
      highest = i;
    }
  }
  ASSERT_TRUE(BuyPart(pkFrame, PartName(pkFrame, highest))) << Recipe();
  ASSERT_TRUE(BuyPart(pkEngine, PartName(pkEngine, strongest))) << Recipe();
  for (int32_t i = 0; i < PartCount(pkComp); ++i) {
    ASSERT_TRUE(BuyPart(pkComp, PartName(pkComp, i))) << Recipe();
    EXPECT_TRUE(admitsSome(pkDisk)) << "computer " << PartName(pkComp, i) << " takes no disk";
  }
}

}  // namespace

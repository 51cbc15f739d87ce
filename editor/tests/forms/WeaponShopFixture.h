// The weapon shop's tests: the editor after start-up on the sample database
// (SampleDataTest), a design with an engine and money enough for any sample
// weapon, and the hands that open the shop, read its rows, put a weapon of
// the test's own into the weapon table and bind the recording stand-in of
// vela_wp's filter and sort exports.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DynamicLibrary.h"
#include "Libraries.h"
#include "QtText.h"
#include "SampleFixture.h"
#include "TColorListBox.h"
#include "TFormSelectWeapon.h"
#include "TgData.h"
#include "VelaWpRecorder.h"

inline std::string Cp932(const QString& text) {
  std::string out;
  cp932::FromQString(text, out);
  return out;
}

inline std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
#define TEXT(f) Text(f, sizeof(f))

// The recording stand-in bound in place of vela_wp's filter, sort, range
// and dialog-owner exports while it lives.
class RecordingVelaWp {
 public:
  RecordingVelaWp() {
    std::vector<void*> symbols;
    std::string error;
    const bool bound = library_.Bind(std::string(DORV_FIXTURE_DIR) + "/libwp_recorder.so",
                                     {"SelectWpData", "SortWpData", "DispRangeSelect", "SetDialogHandle",
                                      "ResetDialogHandle", "RecorderReset", "RecorderCount", "RecorderCall",
                                      "RecorderOwner"},
                                     symbols, error);
    EXPECT_TRUE(bound) << error;
    if (!bound) return;
    VelaWpLibrary& wp = VelaWp();
    wp.SelectWpData = reinterpret_cast<decltype(wp.SelectWpData)>(symbols[0]);
    wp.SortWpData = reinterpret_cast<decltype(wp.SortWpData)>(symbols[1]);
    wp.DispRangeSelect = reinterpret_cast<decltype(wp.DispRangeSelect)>(symbols[2]);
    wp.SetDialogHandle = reinterpret_cast<decltype(wp.SetDialogHandle)>(symbols[3]);
    wp.ResetDialogHandle = reinterpret_cast<decltype(wp.ResetDialogHandle)>(symbols[4]);
    reset_ = reinterpret_cast<decltype(reset_)>(symbols[5]);
    count_ = reinterpret_cast<decltype(count_)>(symbols[6]);
    call_ = reinterpret_cast<decltype(call_)>(symbols[7]);
    owner_ = reinterpret_cast<decltype(owner_)>(symbols[8]);
    Reset(1, 1, 2);
  }
  ~RecordingVelaWp() {
    VelaWpLibrary& wp = VelaWp();
    wp.SelectWpData = saved_.SelectWpData;
    wp.SortWpData = saved_.SortWpData;
    wp.DispRangeSelect = saved_.DispRangeSelect;
    wp.SetDialogHandle = saved_.SetDialogHandle;
    wp.ResetDialogHandle = saved_.ResetDialogHandle;
  }
  RecordingVelaWp(const RecordingVelaWp&) = delete;
  RecordingVelaWp& operator=(const RecordingVelaWp&) = delete;

  // Forgets the calls; what the filters, sorts and the range dialog answer.
  void Reset(int32_t selectResult, int32_t sortResult, int32_t rangeResult) {
    if (reset_) reset_(selectResult, sortResult, rangeResult);
  }
  std::vector<TRecordedCall> Calls() const {
    std::vector<TRecordedCall> calls;
    if (!count_) return calls;
    for (int32_t i = 0; i < count_(); ++i) {
      TRecordedCall call{};
      call_(i, &call);
      calls.push_back(call);
    }
    return calls;
  }
  void* Owner() const { return owner_ ? owner_() : nullptr; }

 private:
  struct Saved {
    decltype(VelaWpImports::SelectWpData) SelectWpData = VelaWp().SelectWpData;
    decltype(VelaWpImports::SortWpData) SortWpData = VelaWp().SortWpData;
    decltype(VelaWpImports::DispRangeSelect) DispRangeSelect = VelaWp().DispRangeSelect;
    decltype(VelaWpImports::SetDialogHandle) SetDialogHandle = VelaWp().SetDialogHandle;
    decltype(VelaWpImports::ResetDialogHandle) ResetDialogHandle = VelaWp().ResetDialogHandle;
  } saved_;
  DynamicLibrary library_;
  void (*reset_)(int32_t, int32_t, int32_t) = nullptr;
  int32_t (*count_)() = nullptr;
  int32_t (*call_)(int32_t, TRecordedCall*) = nullptr;
  void* (*owner_)() = nullptr;
};

class WeaponShopTest : public SampleDataTest {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    // An engine that carries any sample weapon, and money for any of them.
    ak().EnginePower = 1000;
    ak().MoneyTotal = 20000;
    ak().MoneyLeft = 20000;
    ak().Value = 0;
    gData->CrMax = 99999;
  }

  void TearDown() override {
    shop_.reset();
    for (auto& entry : replaced_) gData->Weapons[entry.first] = entry.second;
    SampleDataTest::TearDown();
  }

  // Makes and shows the shop for the slot and body part, as the weapon page
  // does (showing runs its opening). Unshown, it opens all the same; a
  // test that acts on vela_wp's own dialogs (WhenShown) keeps it unshown,
  // since every dialog showing after the user's act counts as left open.
  TFormSelectWeapon& OpenShop(int32_t slot, int32_t partFilter, bool shown = true) {
    shop_ = std::make_unique<TFormSelectWeapon>();
    shop_->Slot = slot;
    shop_->PartFilter = partFilter;
    if (shown) {
      shop_->show();
    } else {
      shop_->FormShow();
    }
    return *shop_;
  }
  TFormSelectWeapon& shop() { return *shop_; }

  // The weapon index (number − 1) of a sample weapon by name.
  static int32_t WeaponIndex(const char* name) {
    for (int32_t i = 0; i < gData->WpSelBuf.Total; ++i) {
      if (Text(gData->Weapons[i]->Name, sizeof gData->Weapons[i]->Name) == name) return i;
    }
    ADD_FAILURE() << "no sample weapon " << name;
    return -1;
  }
  static const TWpData* Weapon(const char* name) {
    const int32_t i = WeaponIndex(name);
    return i >= 0 ? gData->Weapons[i] : nullptr;
  }

  // Puts a weapon of the test's own in the place of the sample weapon of
  // that name (its number kept) until the test ends; returns its index.
  int32_t ReplaceWeapon(const char* name, const TWpData& weapon) {
    int32_t i = -1;
    for (const auto& entry : replaced_) {
      if (Text(entry.second->Name, sizeof entry.second->Name) == name) i = entry.first;
    }
    if (i < 0) {
      i = WeaponIndex(name);
      if (i < 0) return i;
      replaced_.emplace_back(i, gData->Weapons[i]);
    }
    own_.push_back(std::make_unique<TWpData>(weapon));
    own_.back()->No = static_cast<int16_t>(i + 1);
    gData->Weapons[i] = own_.back().get();
    return i;
  }

  // The rows of the list (code page 932) and the weapon indices of the
  // current list.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < shop_->ColorListBox1->count(); ++i) rows.push_back(Cp932(shop_->ColorListBox1->ItemText(i)));
    return rows;
  }
  static std::vector<int16_t> CurrentList() {
    const TWpSelectBuffer& b = gData->WpSelBuf;
    return std::vector<int16_t>(b.List[b.Cur], b.List[b.Cur] + b.ListCount[b.Cur]);
  }

  // Selects a row as a click does.
  void ClickRow(int row) {
    shop_->ColorListBox1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  }
  // Selects the row of a weapon by its index, or of a sample weapon by name.
  void ClickIndex(int32_t index) {
    const std::vector<int16_t> list = CurrentList();
    for (size_t row = 0; row < list.size(); ++row) {
      if (list[row] == index) {
        ClickRow(static_cast<int>(row));
        return;
      }
    }
    ADD_FAILURE() << "weapon " << index << " is not listed";
  }
  void ClickWeapon(const char* name) { ClickIndex(WeaponIndex(name)); }

  // A menu item by its menu path of captions, e.g. {"抽出(&X)", "価格(&C)"}.
  QAction* MenuItem(const std::vector<QString>& path) const {
    QList<QAction*> actions = shop_->MainMenu->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
      found = nullptr;
      for (QAction* action : actions) {
        if (action->text() == caption) found = action;
      }
      if (found == nullptr) {
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
      }
      if (found->menu() != nullptr) actions = found->menu()->actions();
    }
    return found;
  }

  // The design's bytes, for before-and-after comparisons.
  static std::string DesignBytes() {
    return std::string(reinterpret_cast<const char*>(&gData->Ak), sizeof gData->Ak);
  }
  static std::string OptionBytes() {
    return std::string(reinterpret_cast<const char*>(gData->WpOption), sizeof gData->WpOption);
  }

 private:
  std::unique_ptr<TFormSelectWeapon> shop_;
  std::vector<std::unique_ptr<TWpData>> own_;
  std::vector<std::pair<int32_t, TWpData*>> replaced_;
};

// The weapon shop on the sample database: its first list, rows and detail,
// the filters and sorts of vela_wp with their codes and dialog owner, the
// undo ring, the modes, the multi-key sort and the equippable-only list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <set>

#include <QLabel>

#include "Colors.h"
#include "HelpViewer.h"
#include "Libunit.h"
#include "RegistryKeys.h"
#include "TRegIniFile.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TStatusRow.h"
#include "WeaponShop.h"
#include "WeaponShopFixture.h"

namespace {

// Asks the library itself for the detail text, so a test can compare the memo with what vela_wp
// writes. The buffer starts zeroed, so a call that wrote nothing would give an empty string.
std::string Detail(int32_t index) {
  char text[1025] = {};
  VelaWp().LoadWpDetail(index, text);
  std::string detail = text;
  // Turns each CR LF into a bare LF, the line break that QPlainTextEdit::toPlainText returns. Only
  // the CR at the found position is erased, so "a\r\nb" becomes "a\nb". A CR that no LF follows is
  // kept.
  for (size_t at; (at = detail.find("\r\n")) != std::string::npos;) detail.erase(at, 1);
  return detail;
}

// Builds the expected opening list straight from the weapon data, without the form or the
// library's list. A weapon counts as mountable when its first mount kind is not wmNone. The result
// holds indices into gData->Weapons, not positions in a list.
std::vector<int16_t> MountableInPriceOrder() {
  std::vector<int16_t> indices;
  for (int32_t i = 0; i < gData->WpSelBuf.Total; ++i) {
    if (gData->Weapons[i]->MountKind[0] != wmNone) indices.push_back(static_cast<int16_t>(i));
  }
  // The sort has to be stable: weapons of equal price then stay in index order, and the undo test
  // compares this list with the shop's element by element.
  std::stable_sort(indices.begin(), indices.end(),
                   [](int16_t a, int16_t b) { return gData->Weapons[a]->Price < gData->Weapons[b]->Price; });
  return indices;
}

// Maps a list of weapon indices to their prices in the same order. Two lists that differ only in
// how they order equally priced weapons give the same result.
std::vector<int32_t> Prices(const std::vector<int16_t>& list) {
  std::vector<int32_t> prices;
  for (int16_t i : list) prices.push_back(gData->Weapons[i]->Price);
  return prices;
}

using WeaponShop = WeaponShopTest;

TEST_F(WeaponShop, OpeningForAllBodyPartsListsEveryMountableWeaponByPriceAndShowsTheFirst) {
  // The first argument picks the weapon slot a purchase goes into, as the buying tests show. The
  // second picks what the shop lists at opening: 1 gives all mountable weapons, 2 applies the hand
  // filter as a further step.
  TFormSelectWeapon& form = OpenShop(0, 1);
  const std::vector<int16_t> expected = MountableInPriceOrder();
  ASSERT_FALSE(expected.empty());
  const std::vector<int16_t> list = CurrentList();
  // The unary plus yields a promoted temporary, so gtest compares and prints a plain integer and
  // binds no reference to the field itself. The same form is used for the other small fields of
  // the buffer and the settings.
  EXPECT_EQ(+gData->WpSelBuf.Cur, 0);
  EXPECT_EQ(+gData->WpSelBuf.Oldest, 0);
  // The prices are compared in order and the weapons as sets, so the order among equal prices is
  // left open here. Together the two checks also rule out duplicates: the lengths are equal, and
  // the expected indices are all different.
  EXPECT_EQ(Prices(list), Prices(expected));
  EXPECT_EQ(std::set<int16_t>(list.begin(), list.end()), std::set<int16_t>(expected.begin(), expected.end()));
  EXPECT_EQ(form.ColorListBox1->count(), static_cast<int>(list.size()));
  EXPECT_EQ(Cp932(form.windowTitle()), "武装 (" + std::to_string(list.size()) + " 種類)");

  // Row 0 is selected and shown: its detail as vela_wp writes it, Buy as
  // the design allows.
  EXPECT_EQ(form.ColorListBox1->SelectedRow(), 0);
  EXPECT_EQ(form.CurWeapon, gData->Weapons[list[0]]);
  EXPECT_EQ(Cp932(form.MemoWp->toPlainText()), Detail(list[0]));
  // The button must agree with CanEquipWeapon for the weapon shown. The next line then pins the
  // value to true, so the two cannot merely agree on false.
  EXPECT_EQ(form.ButtonBuy->isEnabled(), gData->CanEquipWeapon(form.CurWeapon, &gData->Ak));
  EXPECT_TRUE(form.ButtonBuy->isEnabled());
}

TEST_F(WeaponShop, RowsAreFixedColumnsCountedInBytes) {
  OpenShop(0, 1);
  const std::vector<int16_t> list = CurrentList();
  const std::vector<std::string> rows = Rows();
  // Finds the displayed row of a weapon by name. Row i of the list box shows entry i of the
  // current list, so the position found in one indexes the other. A weapon outside the list gives
  // a marker text, which the last check expects.
  const auto row = [&](const char* name) {
    const int32_t index = WeaponIndex(name);
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == index) return rows[i];
    }
    return std::string("(not listed)");
  };
  // name 32, attribute 18, price 8, weight 8, mount kind 10 bytes
  EXPECT_EQ(row("ハンドガン"), std::string("ハンドガン") + std::string(22, ' ') + "射" + std::string(16, ' ') +
                                   "     160" + "       8" + "  片手専用");
  EXPECT_EQ(row("アサルトライフル"), std::string("アサルトライフル") + std::string(16, ' ') + "射Ｐ" +
                                         std::string(14, ' ') + "     900" + "      25" + "  両／片手");
  // The arm caption mixes both widths and still fills its column: two spaces, a full-width space
  // (2), a space, the character (2), a space and a full-width space (2) make 10 bytes.
  EXPECT_EQ(row("大型シールド"), std::string("大型シールド") + std::string(20, ' ') + "盾Ｘ" +
                                     std::string(14, ' ') + "    1200" + "      50" + "  　 腕 　");
  EXPECT_EQ(row("背部推進器"), "(not listed)");
}

TEST_F(WeaponShop, WeaponsThatCannotBeFittedAreRed) {
  // Both hands are occupied before the shop opens, because the rows get their colours when the
  // list is drawn.
  ak().MountUsed[mpRightHand] = 1;
  ak().MountUsed[mpLeftHand] = 1;
  TFormSelectWeapon& form = OpenShop(0, 1);
  const std::vector<int16_t> list = CurrentList();
  int red = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    // Mount kinds up to wmTwoHands are the ones that need a hand. The comparison relies on the
    // order of the enum values, as does the hand filter test. With both hands taken these weapons
    // cannot be fitted, while the others keep the normal text colour.
    const bool hand = gData->Weapons[list[i]]->MountKind[0] <= wmTwoHands;
    EXPECT_EQ(form.ColorListBox1->ItemColor(static_cast<int32_t>(i)), hand ? clRed : clWindowText) << i;
    red += hand ? 1 : 0;
  }
  // Without at least one red row the loop would pass on a list that holds no hand weapons.
  EXPECT_GT(red, 0);
  EXPECT_EQ(ToQColor(clRed, form.palette()), QColor(255, 0, 0));
}

TEST_F(WeaponShop, AnEmptyListSelectsNothingAndLeavesBuyDisabled) {
  const int32_t total = gData->WpSelBuf.Total;
  gData->WpSelBuf.Total = 0;  // no weapons loaded
  TFormSelectWeapon& form = OpenShop(0, 1);
  // Put back as soon as the shop has built its list. The total lives in the shared data and bounds
  // loops over the weapons, such as the one in MountableInPriceOrder. The form keeps the empty
  // list it opened with.
  gData->WpSelBuf.Total = total;
  EXPECT_EQ(form.ColorListBox1->count(), 0);
  EXPECT_TRUE(form.ColorListBox1->SelectedRow() < 0);
  EXPECT_EQ(form.CurWeapon, nullptr);
  EXPECT_FALSE(form.ButtonBuy->isEnabled());
  EXPECT_EQ(Cp932(form.windowTitle()), "武装 (0 種類)");
}

TEST_F(WeaponShop, TheHandFilterAtOpeningIsOneStepThatUndoReturnsFrom) {
  TFormSelectWeapon& form = OpenShop(0, 2);
  for (int16_t i : CurrentList()) EXPECT_LE(gData->Weapons[i]->MountKind[0], wmTwoHands);
  // Step 0 is the full list by price and step 1 the hand filter applied on top of it. Opening
  // therefore leaves the ring one step in, and a single undo has somewhere to go.
  EXPECT_EQ(+gData->WpSelBuf.Cur, 1);
  const size_t hands = CurrentList().size();

  form.SpeedButtonUndo->click();
  EXPECT_EQ(+gData->WpSelBuf.Cur, 0);
  // Here the order must match exactly, equal prices included: undo brings the earlier list back as
  // it was.
  EXPECT_EQ(CurrentList(), MountableInPriceOrder());
  EXPECT_GT(CurrentList().size(), hands);
  EXPECT_EQ(form.ColorListBox1->count(), static_cast<int>(CurrentList().size()));

  // At the oldest step the undo button must leave both the ring position and the rows as they are,
  // and not wrap round to another slot.
  form.SpeedButtonUndo->click();  // nothing further back
  EXPECT_EQ(+gData->WpSelBuf.Cur, 0);
  EXPECT_EQ(form.ColorListBox1->count(), static_cast<int>(CurrentList().size()));
}

TEST_F(WeaponShop, FlippingTheDirectionRightAfterOpeningSortsByPrice) {
  // Set before opening, because the shop takes its direction from this saved copy as it opens.
  gData->WpSort = 1;
  TFormSelectWeapon& form = OpenShop(0, 1);
  EXPECT_EQ(+gData->WpSelSettings.SortAscending, 1);
  EXPECT_TRUE(form.MnSortUp->isChecked());

  // The button does two things: it flips the direction in both the setting and its saved copy, and
  // it runs the last sort again. Just after opening that sort is the one by price.
  form.SpeedButtonSortDirection->click();
  EXPECT_EQ(gData->WpSort, 0);
  EXPECT_EQ(+gData->WpSelSettings.SortAscending, 0);
  EXPECT_TRUE(form.MnSortDown->isChecked());
  std::vector<int32_t> prices = Prices(CurrentList());
  // Descending order is tested by walking the list backwards: 900, 160 read from the end is 160,
  // 900, which is sorted.
  EXPECT_TRUE(std::is_sorted(prices.rbegin(), prices.rend()));
  // A list with a single price would count as sorted in both directions, so the two ends must
  // differ for the flip to prove anything.
  EXPECT_NE(prices.front(), prices.back());
  // The rows on screen must follow the new order too, not just the library's list.
  EXPECT_EQ(Rows().front(), WeaponRowText(gData->Weapons[CurrentList().front()]));

  form.SpeedButtonSortDirection->click();
  EXPECT_EQ(gData->WpSort, 1);
  EXPECT_EQ(+gData->WpSelSettings.SortAscending, 1);
  EXPECT_TRUE(form.MnSortUp->isChecked());
  prices = Prices(CurrentList());
  EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end()));
}

// The menu items differ from the direction button: they store the direction for later sorts and
// leave the current list alone. Up is triggered before down, so both values are seen to be
// written.
TEST_F(WeaponShop, TheDirectionItemsSetTheDirectionWithoutSorting) {
  TFormSelectWeapon& form = OpenShop(0, 1);
  const std::vector<int16_t> before = CurrentList();
  form.MnSortUp->trigger();
  EXPECT_EQ(gData->WpSort, 1);
  EXPECT_EQ(+gData->WpSelSettings.SortAscending, 1);
  form.MnSortDown->trigger();
  EXPECT_EQ(gData->WpSort, 0);
  EXPECT_EQ(+gData->WpSelSettings.SortAscending, 0);
  EXPECT_EQ(CurrentList(), before);
}

// Every filter and sort item and button hands its code to vela_wp unchanged,
// with the shop as the owner of the library's dialogs for exactly that call.
TEST_F(WeaponShop, EveryFilterAndSortItemPassesItsCodeWithTheShopAsOwner) {
  TFormSelectWeapon& form = OpenShop(0, 1);
  RecordingVelaWp recorder;
  const QString X = QStringLiteral("抽出(&X)");
  // The submenu captions under this menu have no dots where those of the filter menu do, so the
  // two sets of paths cannot share their middle part.
  const QString S = QStringLiteral("ソート(&S)");
  // An entry names either a button or a menu path. A null button means the path is used, and the
  // path runs from the top menu down to the item. The call tells filters from sorts, which is
  // needed because both number their codes from 0.
  const struct {
    std::vector<QString> path;
    QToolButton* button;
    TRecordedExport call;
    int32_t tag;
  } items[] = {
      {{X, QStringLiteral("名前の先頭文字(&N)")}, nullptr, reSelect, 2},
      {{X, QStringLiteral("名前に含まれる文字列(M)")}, nullptr, reSelect, 3},
      {{X, QStringLiteral("名前の文字数(&L)")}, nullptr, reSelect, 25},
      {{X, QStringLiteral("文字コードに関して...(&K)"), QStringLiteral("どれか１種類あれば選択(&1)")}, nullptr, reSelect, 41},
      {{X, QStringLiteral("文字コードに関して...(&K)"), QStringLiteral("指定全てがある時選択(&2)")}, nullptr, reSelect, 42},
      {{X, QStringLiteral("文字コードに関して...(&K)"), QStringLiteral("どれか１種類あれば選択しない(&3)")}, nullptr, reSelect, 43},
      {{X, QStringLiteral("文字コードに関して...(&K)"), QStringLiteral("指定全てがある時選択しない(&4)")}, nullptr, reSelect, 44},
      {{X, QStringLiteral("価格(&C)")}, nullptr, reSelect, 4},
      {{X, QStringLiteral("重量(&W)")}, nullptr, reSelect, 5},
      {{X, QStringLiteral("攻撃に関して...(&T)"), QStringLiteral("ダメージ(&P)")}, nullptr, reSelect, 6},
      {{X, QStringLiteral("攻撃に関して...(&T)"), QStringLiteral("命中率(&R)")}, nullptr, reSelect, 7},
      {{X, QStringLiteral("攻撃に関して...(&T)"), QStringLiteral("破壊力(&D)")}, nullptr, reSelect, 8},
      {{X, QStringLiteral("攻撃に関して...(&T)"), QStringLiteral("攻撃回数(&T)")}, nullptr, reSelect, 9},
      {{X, QStringLiteral("攻撃に関して...(&T)"), QStringLiteral("総弾数(&A)")}, nullptr, reSelect, 10},
      {{X, QStringLiteral("攻撃に関して...(&T)"), QStringLiteral("ダメージ×命中率(&1)")}, nullptr, reSelect, 35},
      {{X, QStringLiteral("攻撃に関して...(&T)"), QStringLiteral("ダメージ＋命中率(&2)")}, nullptr, reSelect, 36},
      {{X, QStringLiteral("攻撃に関して...(&T)"), QStringLiteral("威力期待値(&3)")}, nullptr, reSelect, 37},
      {{X, QStringLiteral("攻撃に関して...(&T)"), QStringLiteral("命中率期待値(&4)")}, nullptr, reSelect, 38},
      {{X, QStringLiteral("防御に関して...(&D)"), QStringLiteral("防御率(&D)")}, nullptr, reSelect, 11},
      {{X, QStringLiteral("防御に関して...(&D)"), QStringLiteral("被弾率(&H)")}, nullptr, reSelect, 12},
      {{X, QStringLiteral("防御に関して...(&D)"), QStringLiteral("防御率と被弾率(&B)")}, nullptr, reSelect, 50},
      {{X, QStringLiteral("防御に関して...(&D)"), QStringLiteral("装甲値(&A)")}, nullptr, reSelect, 13},
      {{X, QStringLiteral("防御に関して...(&D)"), QStringLiteral("誘爆率(&E)")}, nullptr, reSelect, 14},
      {{X, QStringLiteral("性能低下に関して...(&B)"), QStringLiteral("攻撃(&A)")}, nullptr, reSelect, 15},
      {{X, QStringLiteral("性能低下に関して...(&B)"), QStringLiteral("回避(&E)")}, nullptr, reSelect, 16},
      {{X, QStringLiteral("性能低下に関して...(&B)"), QStringLiteral("移動(&M)")}, nullptr, reSelect, 17},
      {{X, QStringLiteral("性能低下に関して...(&B)"), QStringLiteral("コンピュータ(&C)")}, nullptr, reSelect, 18},
      {{X, QStringLiteral("性能低下に関して...(&B)"), QStringLiteral("センサー(&S)")}, nullptr, reSelect, 19},
      {{X, QStringLiteral("装備する位置(&P)")}, nullptr, reSelect, 20},
      {{X, QStringLiteral("属性に関して...(&A)"), QStringLiteral("どれか１つあれば選択(&1)")}, nullptr, reSelect, 21},
      {{X, QStringLiteral("属性に関して...(&A)"), QStringLiteral("指定全てがある時選択(&2)")}, nullptr, reSelect, 22},
      {{X, QStringLiteral("属性に関して...(&A)"), QStringLiteral("１つあれば選択しない(&3)")}, nullptr, reSelect, 23},
      {{X, QStringLiteral("属性に関して...(&A)"), QStringLiteral("指定全てある時選択しない(&4)")}, nullptr, reSelect, 24},
      {{X, QStringLiteral("属性に関して...(&A)"), QStringLiteral("属性の文字数(&5)")}, nullptr, reSelect, 45},
      {{X, QStringLiteral("オプションに関して...(&O)"), QStringLiteral("予備弾装が使える(&1)")}, nullptr, reSelect, 29},
      {{X, QStringLiteral("オプションに関して...(&O)"), QStringLiteral("予備弾装が使えない(&2)")}, nullptr, reSelect, 30},
      {{X, QStringLiteral("オプションに関して...(&O)"), QStringLiteral("受け指定ができる(&3)")}, nullptr, reSelect, 31},
      {{X, QStringLiteral("オプションに関して...(&O)"), QStringLiteral("受け指定ができない(&4)")}, nullptr, reSelect, 32},
      {{X, QStringLiteral("オプションに関して...(&O)"), QStringLiteral("ビームコーティングあり(&5)")}, nullptr, reSelect, 33},
      {{X, QStringLiteral("オプションに関して...(&O)"), QStringLiteral("ビームコーティングなし(&6)")}, nullptr, reSelect, 34},
      {{X, QStringLiteral("オプションに関して...(&O)"), QStringLiteral("オート射撃ができる(&7)")}, nullptr, reSelect, 39},
      {{X, QStringLiteral("オプションに関して...(&O)"), QStringLiteral("オート射撃かできない(&8)")}, nullptr, reSelect, 40},
      {{X, QStringLiteral("ちょっと特殊な抽出...(&S)"), QStringLiteral("価格が指定の数で割り切れる (&1)")}, nullptr, reSelect, 46},
      {{X, QStringLiteral("ちょっと特殊な抽出...(&S)"), QStringLiteral("価格が指定の数で割り切れない (&2)")}, nullptr, reSelect, 47},
      {{X, QStringLiteral("ちょっと特殊な抽出...(&S)"), QStringLiteral("重量が指定の数で割り切れる (&3)")}, nullptr, reSelect, 48},
      {{X, QStringLiteral("ちょっと特殊な抽出...(&S)"), QStringLiteral("重量が指定の数で割り切れない (&4)")}, nullptr, reSelect, 49},
      {{X, QStringLiteral("元に戻す(&U)")}, nullptr, reSelect, 1},
      {{X, QStringLiteral("全ての抽出を取り消す(&R)")}, nullptr, reSelect, 0},
      {{}, form.SpeedButtonUndo, reSelect, 1},
      {{}, form.SpeedButtonReset, reSelect, 0},
      {{}, form.SpeedButtonHand, reSelect, 26},
      {{}, form.SpeedButtonArm, reSelect, 27},
      {{}, form.SpeedButtonShoulder, reSelect, 28},
      {{}, form.SpeedButtonAttrib, reSelect, 21},
      {{S, QStringLiteral("名前の先頭文字(&N)")}, nullptr, reSort, 0},
      {{S, QStringLiteral("名前の文字数(&L)")}, nullptr, reSort, 18},
      {{S, QStringLiteral("属性の文字数(&A)")}, nullptr, reSort, 24},
      {{S, QStringLiteral("価格(&C)")}, nullptr, reSort, 1},
      {{S, QStringLiteral("重量(&W)")}, nullptr, reSort, 2},
      {{S, QStringLiteral("番号(&S)")}, nullptr, reSort, 3},
      {{S, QStringLiteral("攻撃に関して(&T)"), QStringLiteral("ダメージ(&P)")}, nullptr, reSort, 4},
      {{S, QStringLiteral("攻撃に関して(&T)"), QStringLiteral("命中率(&R)")}, nullptr, reSort, 5},
      {{S, QStringLiteral("攻撃に関して(&T)"), QStringLiteral("破壊力(&D)")}, nullptr, reSort, 6},
      {{S, QStringLiteral("攻撃に関して(&T)"), QStringLiteral("攻撃回数(&T)")}, nullptr, reSort, 7},
      {{S, QStringLiteral("攻撃に関して(&T)"), QStringLiteral("総弾数(&A)")}, nullptr, reSort, 8},
      {{S, QStringLiteral("攻撃に関して(&T)"), QStringLiteral("ダメージ×命中率(&1)")}, nullptr, reSort, 19},
      {{S, QStringLiteral("攻撃に関して(&T)"), QStringLiteral("ダメージ＋命中率(&2)")}, nullptr, reSort, 20},
      {{S, QStringLiteral("攻撃に関して(&T)"), QStringLiteral("威力期待値(&3)")}, nullptr, reSort, 21},
      {{S, QStringLiteral("攻撃に関して(&T)"), QStringLiteral("命中率期待値(&4)")}, nullptr, reSort, 22},
      {{S, QStringLiteral("防御に関して(&D)"), QStringLiteral("防御率(&D)")}, nullptr, reSort, 9},
      {{S, QStringLiteral("防御に関して(&D)"), QStringLiteral("被弾率(&H)")}, nullptr, reSort, 10},
      {{S, QStringLiteral("防御に関して(&D)"), QStringLiteral("防御率と被弾率(&B)")}, nullptr, reSort, 25},
      {{S, QStringLiteral("防御に関して(&D)"), QStringLiteral("装甲値(&A)")}, nullptr, reSort, 11},
      {{S, QStringLiteral("防御に関して(&D)"), QStringLiteral("誘爆率(&E)")}, nullptr, reSort, 12},
      {{S, QStringLiteral("性能低下に関して(&B)"), QStringLiteral("攻撃(&A)")}, nullptr, reSort, 13},
      {{S, QStringLiteral("性能低下に関して(&B)"), QStringLiteral("回避(&E)")}, nullptr, reSort, 14},
      {{S, QStringLiteral("性能低下に関して(&B)"), QStringLiteral("移動(&M)")}, nullptr, reSort, 15},
      {{S, QStringLiteral("性能低下に関して(&B)"), QStringLiteral("コンピュータ(&C)")}, nullptr, reSort, 16},
      {{S, QStringLiteral("性能低下に関して(&B)"), QStringLiteral("センサー(&S)")}, nullptr, reSort, 17},
      {{}, form.SpeedButtonName, reSort, 0},
      {{}, form.SpeedButtonCr, reSort, 1},
      {{}, form.SpeedButtonWeight, reSort, 2},
      {{S, QStringLiteral("複合ｿｰﾄ実行(&E)")}, nullptr, reSort, 23},
  };
  std::set<int32_t> filters, sorts;
  for (const auto& item : items) {
    // Names the entry in a failure message: the object name for a button, the last caption of the
    // path for a menu item.
    SCOPED_TRACE(item.button ? item.button->objectName().toStdString()
                             : item.path.back().toStdString());
    // Starts each entry with an empty call log, so the size check below counts this entry's calls
    // alone. The three numbers are the results the recorder hands back for a filter, a sort and
    // the distance dialog. With 1 for the first two, the shop takes the list as unchanged.
    recorder.Reset(1, 1, 2);
    if (item.button != nullptr) {
      item.button->click();
    } else {
      QAction* action = MenuItem(item.path);
      ASSERT_NE(action, nullptr);
      action->setEnabled(true);  // the multi-key run, enabled once keys are chosen
      action->trigger();
    }
    const std::vector<TRecordedCall> calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Export, item.call);
    EXPECT_EQ(calls[0].Tag, item.tag);
    // The form is converted to QWidget* before void*. With several base classes the QWidget part
    // may lie at another address than the form, and a direct cast to void* would then not compare
    // equal.
    EXPECT_EQ(calls[0].Owner, static_cast<void*>(static_cast<QWidget*>(&form)));
    // Once the call has returned, the owner must be cleared again, so that a later dialog does not
    // pick it up by accident.
    EXPECT_EQ(recorder.Owner(), nullptr);
    (item.call == reSelect ? filters : sorts).insert(item.tag);
  }
  // The sets merge codes reached in two ways, such as filter 21 from both the menu and the
  // attribute button. What remains is 0 to 50 for the filters and 0 to 25 for the sorts, with no
  // gap. A new code needs an entry above and a higher count here.
  EXPECT_EQ(filters.size(), 51u);
  EXPECT_EQ(sorts.size(), 26u);
}

TEST_F(WeaponShop, TheListIsRedrawnOnlyWhenTheLibraryChangedIt) {
  TFormSelectWeapon& form = OpenShop(0, 1);
  RecordingVelaWp recorder;
  const int before = form.ColorListBox1->count();
  TWpSelectBuffer& buffer = gData->WpSelBuf;
  // Changes the list behind the form's back. The row count on screen now tells whether a redraw
  // took place: the old number if not, 3 if so.
  buffer.ListCount[buffer.Cur] = 3;  // what a filter would have left

  recorder.Reset(1, 1, 2);  // cancelled
  form.SpeedButtonHand->click();
  form.SpeedButtonName->click();
  EXPECT_EQ(form.ColorListBox1->count(), before);

  // A filter result of 0 means the library changed the list, and the shop must redraw it.
  recorder.Reset(0, 1, 2);
  form.SpeedButtonHand->click();
  EXPECT_EQ(form.ColorListBox1->count(), 3);
  EXPECT_EQ(Cp932(form.windowTitle()), "武装 (3 種類)");
  // After this redraw no row is selected, unlike at opening, where row 0 is.
  EXPECT_TRUE(form.ColorListBox1->SelectedRow() < 0);
}

TEST_F(WeaponShop, AFilterWithItsDialogRunsWithTheShopOwningTheDialog) {
  TFormSelectWeapon& form = OpenShop(0, 1, false);
  const size_t all = CurrentList().size();
  // Set up before the menu item is triggered, because the trigger comes back only once the dialog
  // is closed. The handler fills in both limits and confirms, and the checks after the trigger
  // rely on that.
  WhenShown<QDialog>([&form](QDialog* dialog) {
    EXPECT_EQ(dialog->parentWidget(), &form);
    dialog->findChild<QLineEdit*>(QStringLiteral("EditLow"))->setText(QStringLiteral("0"));
    dialog->findChild<QLineEdit*>(QStringLiteral("EditHigh"))->setText(QStringLiteral("300"));
    dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
  });
  MenuItem({QStringLiteral("抽出(&X)"), QStringLiteral("価格(&C)")})->trigger();
  EXPECT_EQ(+gData->WpSelBuf.Cur, 1);
  ASSERT_FALSE(CurrentList().empty());
  // The filter must have removed something, or the price check below could pass on an unfiltered
  // list. The limit is inclusive: a weapon at 160 stays and one at 900 goes.
  EXPECT_LT(CurrentList().size(), all);
  for (int16_t i : CurrentList()) EXPECT_LE(gData->Weapons[i]->Price, 300);
  EXPECT_EQ(form.ColorListBox1->count(), static_cast<int>(CurrentList().size()));

  // Cancelled: no new list, nothing redrawn.
  WhenShown<QDialog>([](QDialog* dialog) { dialog->reject(); });
  MenuItem({QStringLiteral("抽出(&X)"), QStringLiteral("重量(&W)")})->trigger();
  // A cancelled filter takes no slot in the ring, so the position is still that of the price
  // filter.
  EXPECT_EQ(+gData->WpSelBuf.Cur, 1);
  EXPECT_EQ(form.ColorListBox1->count(), static_cast<int>(CurrentList().size()));
}

TEST_F(WeaponShop, MultiKeySortCollectsFiveKeysAndRunsThemAsOneSort) {
  TFormSelectWeapon& form = OpenShop(0, 1);
  RecordingVelaWp recorder;
  recorder.Reset(1, 1, 2);
  // This one item switches the collecting mode on and off. While it is on, the sort buttons and
  // sort items add keys and do not sort, and the direction button is locked.
  form.MnMultiSort1->trigger();
  EXPECT_TRUE(form.MultiSortMode);
  EXPECT_FALSE(form.SpeedButtonSortDirection->isEnabled());
  EXPECT_EQ(Cp932(form.LabelSort->text()), "複合ソートの条件を５つまで選択できます。");
  EXPECT_EQ(Cp932(form.MnMultiSort1->text()), "複合ｿｰﾄ中止(&M)");
  EXPECT_FALSE(form.MnMultiSort2->isEnabled());

  TWpSelectSettings& settings = gData->WpSelSettings;
  // Recognisable distances, so the keys stored later can be seen to have copied them from the
  // settings.
  settings.DistLow = 2;
  settings.DistHigh = 4;
  QAction* damage = MenuItem({QStringLiteral("ソート(&S)"), QStringLiteral("攻撃に関して(&T)"), QStringLiteral("ダメージ(&P)")});
  form.SpeedButtonCr->click();  // no distance asked: the distances as they stand
  EXPECT_EQ(form.MultiSortKeyCount, 1);
  EXPECT_TRUE(form.MnMultiSort2->isEnabled());
  // The recorder's distance result is still 2, which stands for a cancelled dialog. A damage key
  // needs distances, so without them it is dropped and the count stays at 1.
  damage->trigger();            // the distance dialog cancelled: not added
  EXPECT_EQ(form.MultiSortKeyCount, 1);
  // Distance result 1 confirms the dialog. The reset also empties the call log, so the cancelled
  // attempt is not counted in the calls checked below.
  recorder.Reset(1, 1, 1);
  damage->trigger();            // confirmed
  form.SpeedButtonName->click();
  EXPECT_EQ(Cp932(form.LabelSort->text()), "ソート条件を 3 個選択しています");
  form.SpeedButtonWeight->click();
  // The same key may be picked twice, and each pick takes a place of its own among the five.
  form.SpeedButtonWeight->click();
  form.SpeedButtonName->click();  // a sixth key adds nothing
  EXPECT_EQ(form.MultiSortKeyCount, 5);
  EXPECT_EQ(Cp932(form.LabelSort->text()), "ソート条件を 5 個選択しています");
  // The keys stay in the order they were picked, and that order makes up the combined sort. They
  // all hold 2 and 4: the recorded dialog changes no distances, so even the confirmed damage key
  // takes the values already set.
  const int32_t expected[5][3] = {{2, 4, wsPrice}, {2, 4, wsDamage}, {2, 4, wsName}, {2, 4, wsWeight}, {2, 4, wsWeight}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(settings.MultiSortKeys[k].DistLow, expected[k][0]);
    EXPECT_EQ(settings.MultiSortKeys[k].DistHigh, expected[k][1]);
    EXPECT_EQ(settings.MultiSortKeys[k].SortTag, expected[k][2]);
  }
  // Collecting sorts nothing; the distance dialog had no owner.
  std::vector<TRecordedCall> calls = recorder.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Export, reRange);
  EXPECT_EQ(calls[0].Owner, nullptr);

  // A sort result of 0 lets the run count as done. The five keys must reach the library as one
  // call with the multi-key code, and afterwards the shop leaves the collecting mode by itself.
  recorder.Reset(0, 0, 1);
  form.MnMultiSort2->trigger();
  calls = recorder.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Export, reSort);
  EXPECT_EQ(calls[0].Tag, wsMultiKey);
  // The number of valid entries in MultiSortKeys has to go along in the settings, since the call
  // itself carries only the code.
  EXPECT_EQ(settings.MultiSortCount, 5);
  EXPECT_FALSE(form.MultiSortMode);
  EXPECT_TRUE(form.SpeedButtonSortDirection->isEnabled());
  EXPECT_FALSE(form.MnMultiSort2->isEnabled());
  EXPECT_TRUE(form.LabelSort->text().isEmpty());
  EXPECT_EQ(Cp932(form.MnMultiSort1->text()), "複合ｿｰﾄ開始(&M)");

  // Switched on again, the count starts at 0.
  form.MnMultiSort1->trigger();
  EXPECT_EQ(form.MultiSortKeyCount, 0);
  form.MnMultiSort1->trigger();
  EXPECT_FALSE(form.MultiSortMode);
}

TEST_F(WeaponShop, AModeItemSetsTheSettingItsSavedCopyAndTheSubmenuCaption) {
  TFormSelectWeapon& form = OpenShop(0, 1);
  const std::vector<int16_t> before = CurrentList();
  // The submenu is looked up by the caption it has before the change. Its title shows the current
  // choice, so after the trigger this same path would no longer match.
  MenuItem({QStringLiteral("オプション(&O)"), QStringLiteral("ダメージ計算 (威力のみ)"), QStringLiteral("威力×破壊力")})
      ->trigger();
  EXPECT_EQ(+gData->WpSelSettings.DamageMode, 1);
  EXPECT_EQ(gData->WpDamage, 1);
  EXPECT_EQ(Cp932(form.MnAttackDamage->title()), "ダメージ計算 (威力×破壊力)");
  EXPECT_TRUE(form.DamageItems[1]->isChecked());
  EXPECT_FALSE(form.DamageItems[0]->isChecked());
  // A mode only changes how later filters and sorts calculate.
  EXPECT_EQ(CurrentList(), before);  // nothing filtered or sorted again
}

TEST_F(WeaponShop, OpeningRestoresEveryModeFromItsSavedCopy) {
  // Each case gives the saved values and the five submenu titles expected from them. The third
  // case also has a damage value of 7, outside the two choices of that mode.
  const struct {
    int32_t damage, count, pack, power, fend, sort;
    const char* titles[5];
  } cases[] = {
      {0, 0, 0, 0, 0, 0,
       {"ダメージ計算 (威力のみ)", "攻撃回数 (単発)", "予備弾指定 (なし)", "パワーセレクタ (オフ)", "武装の受け指定 (なし)"}},
      {1, 1, 1, 1, 1, 1,
       {"ダメージ計算 (威力×破壊力)", "攻撃回数 (同時攻撃)", "予備弾指定 (あり)", "パワーセレクタ (オン)",
        "武装の受け指定 (あり)"}},
      {7, 2, 2, 2, 2, 1,
       {"ダメージ計算 (威力×破壊力)", "攻撃回数 (オート攻撃)", "予備弾指定 (両方で計算)",
        "パワーセレクタ (両方で計算)", "武装の受け指定 (両方で計算)"}},
  };
  for (const auto& c : cases) {
    // The attack count title serves as the label because it differs in all three cases, while the
    // damage title repeats.
    SCOPED_TRACE(c.titles[1]);
    // The saved copies are filled in before opening, because that is when the shop carries them
    // over into the settings and the menus.
    gData->WpDamage = c.damage;
    gData->WpAttackCount = c.count;
    gData->WpOptionPack = c.pack;
    gData->WpPowerSelector = c.power;
    gData->WpFend = c.fend;
    gData->WpSort = c.sort;
    TFormSelectWeapon& form = OpenShop(0, 1);
    // The order matches that of the titles in the cases, since both are read with the same index.
    const QMenu* menus[] = {form.MnAttackDamage, form.MnAttackCount, form.MnWpPack, form.MnAtPow, form.MnWpFend};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Cp932(menus[k]->title()), c.titles[k]);
    const TWpSelectSettings& s = gData->WpSelSettings;
    // Any damage value other than 0 is taken as 1. A saved 7 therefore becomes 1 in the setting,
    // and opening also writes it back to the saved copy, which is checked as well.
    const int32_t damage = c.damage == 0 ? 0 : 1;
    EXPECT_EQ(+s.DamageMode, damage);
    EXPECT_EQ(gData->WpDamage, damage);
    EXPECT_EQ(+s.AttackMode, c.count);
    EXPECT_EQ(+s.SpareMagMode, c.pack);
    EXPECT_EQ(+s.PowerSelMode, c.power);
    EXPECT_EQ(+s.FendMode, c.fend);
    EXPECT_EQ(+s.SortAscending, c.sort);
    EXPECT_TRUE(form.DamageItems[static_cast<size_t>(damage)]->isChecked());
    EXPECT_TRUE(form.CountItems[static_cast<size_t>(c.count)]->isChecked());
    EXPECT_TRUE(form.PackItems[static_cast<size_t>(c.pack)]->isChecked());
    EXPECT_TRUE(form.PowerItems[static_cast<size_t>(c.power)]->isChecked());
    EXPECT_TRUE(form.FendItems[static_cast<size_t>(c.fend)]->isChecked());
    EXPECT_TRUE((c.sort == 1 ? form.MnSortUp : form.MnSortDown)->isChecked());
  }
}

// A mode changed in the shop is kept by the settings store: once the settings
// are saved and loaded again, as at the next start, the shop opens with it
// and vela_wp reads it.
TEST_F(WeaponShop, AModeChangedInTheShopIsTheOneItOpensWithAfterTheSettingsAreSavedAndLoaded) {
  // Clears both the saved copies and the settings the library reads. It runs before each case, to
  // start from 0, and again between saving and loading, so that a value seen afterwards can only
  // have come from the store.
  const auto forgetModes = [] {
    gData->WpSort = gData->WpDamage = gData->WpAttackCount = 0;
    gData->WpOptionPack = gData->WpPowerSelector = gData->WpFend = 0;
    gData->WpSelSettings = TWpSelectSettings{};
  };
  using Form = TFormSelectWeapon;
  // The lambdas capture nothing and so convert to plain function pointers. They get the form as an
  // argument because each case works on two openings of the shop.
  const struct {
    const char* label;
    void (*change)(Form&);
    QAction* (*item)(Form&);  // checked when the shop opens again
    int32_t (*setting)(const TWpSelectSettings&);
    // Not 0 in any of the cases, so it can be told from the cleared state.
    int32_t value;
  } cases[] = {
      {"direction button", [](Form& f) { f.SpeedButtonSortDirection->click(); }, [](Form& f) { return f.MnSortUp; },
       [](const TWpSelectSettings& s) { return +s.SortAscending; }, 1},
      {"direction item", [](Form& f) { f.MnSortUp->trigger(); }, [](Form& f) { return f.MnSortUp; },
       [](const TWpSelectSettings& s) { return +s.SortAscending; }, 1},
      {"damage", [](Form& f) { f.DamageItems[1]->trigger(); }, [](Form& f) { return f.DamageItems[1]; },
       [](const TWpSelectSettings& s) { return +s.DamageMode; }, 1},
      {"attack count", [](Form& f) { f.CountItems[2]->trigger(); }, [](Form& f) { return f.CountItems[2]; },
       [](const TWpSelectSettings& s) { return +s.AttackMode; }, 2},
      {"spare magazine", [](Form& f) { f.PackItems[1]->trigger(); }, [](Form& f) { return f.PackItems[1]; },
       [](const TWpSelectSettings& s) { return +s.SpareMagMode; }, 1},
      {"power selector", [](Form& f) { f.PowerItems[2]->trigger(); }, [](Form& f) { return f.PowerItems[2]; },
       [](const TWpSelectSettings& s) { return +s.PowerSelMode; }, 2},
      {"fend", [](Form& f) { f.FendItems[2]->trigger(); }, [](Form& f) { return f.FendItems[2]; },
       [](const TWpSelectSettings& s) { return +s.FendMode; }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    forgetModes();
    Form& form = OpenShop(0, 1);
    c.change(form);
    EXPECT_EQ(c.setting(gData->WpSelSettings), c.value);
    form.reject();
    form.ButtonCancelClick();
    // A failed save ends the test here, because the load below would then say nothing about the
    // mode just changed.
    ASSERT_TRUE(gData->SaveSettings());

    forgetModes();
    // Loading comes before the shop is opened again, as opening is what turns the saved copies
    // into settings and checked items.
    gData->LoadSettings();
    Form& again = OpenShop(0, 1);
    EXPECT_TRUE(c.item(again)->isChecked());
    EXPECT_EQ(c.setting(gData->WpSelSettings), c.value);
  }
}

TEST_F(WeaponShop, TheEquippableOnlyBoxAddsAListStepAndUntickingUndoesOne) {
  // With both hands taken, some weapons on the list cannot be fitted, which gives the box
  // something to remove.
  ak().MountUsed[mpRightHand] = 1;
  ak().MountUsed[mpLeftHand] = 1;
  TFormSelectWeapon& form = OpenShop(0, 1);
  const std::vector<int16_t> all = CurrentList();

  form.CheckBoxValidWeapon->click();
  EXPECT_EQ(+gData->WpSelBuf.Cur, 1);
  ASSERT_FALSE(CurrentList().empty());
  for (int16_t i : CurrentList()) EXPECT_TRUE(gData->CanEquipWeapon(gData->Weapons[i], &gData->Ak));
  EXPECT_LT(CurrentList().size(), all.size());
  // Red marks weapons that cannot be fitted, so a list limited to the others must have no red row.
  for (int i = 0; i < form.ColorListBox1->count(); ++i) EXPECT_EQ(form.ColorListBox1->ItemColor(i), clWindowText);

  // Every redraw while ticked adds a step.
  form.SpeedButtonName->click();
  EXPECT_EQ(+gData->WpSelBuf.Cur, 2);

  // Unticking goes back exactly one step, from 2 to 1, however many steps were added while the box
  // was ticked. It does not return to the list from before the tick.
  form.CheckBoxValidWeapon->click();
  EXPECT_EQ(+gData->WpSelBuf.Cur, 1);
  EXPECT_EQ(form.ColorListBox1->count(), static_cast<int>(CurrentList().size()));
}

TEST_F(WeaponShop, AfterAFilterRemovesTheShownWeaponBuyStillBuysIt) {
  TFormSelectWeapon& form = OpenShop(0, 1);
  ClickWeapon("ハンドガン");
  EXPECT_EQ(form.CurWeapon, Weapon("ハンドガン"));
  const QString detail = form.MemoWp->toPlainText();
  // The arm filter drops the hand weapon from the list. The selection goes with it, but the
  // current weapon, the detail and the Buy state stay, because they change only when another row
  // is selected.
  form.SpeedButtonArm->click();
  EXPECT_TRUE(form.ColorListBox1->SelectedRow() < 0);
  EXPECT_EQ(form.CurWeapon, Weapon("ハンドガン"));
  EXPECT_EQ(form.MemoWp->toPlainText(), detail);
  EXPECT_TRUE(form.ButtonBuy->isEnabled());

  // The answers to the dialogs are lined up before Buy is clicked, since the purchase runs through
  // all of them within that one click.
  dialogs.On<TFormSelectPlace>([](TFormSelectPlace& place) {
    place.ButtonRight->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  dialogs.On<TFormSelectRange>([](TFormSelectRange& range) {
    range.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  // The purchase shows two message boxes, and each uses up one answer.
  boxes.Answer(IDNO);
  boxes.Answer(IDNO);
  form.ButtonBuy->click();
  EXPECT_EQ(form.result(), TFormSelectWeapon::mrOk);
  // The weapon lands in slot 0, the slot the shop was opened for.
  EXPECT_EQ(TEXT(ak().WeaponSlots[0].Name), "ハンドガン");
}

TEST_F(WeaponShop, SelectingARowShowsItsDetailBuyStateAndWhatIfFigures) {
  // Low enough to tell the two weapons apart: one of weight 60 is over the limit and one of weight
  // 8 is within it.
  ak().EnginePower = 30;
  TFormSelectWeapon& form = OpenShop(0, 1);
  ClickWeapon("ロングバレル砲");  // 60 weight: more than the engine carries
  EXPECT_EQ(form.CurWeapon, Weapon("ロングバレル砲"));
  EXPECT_EQ(Cp932(form.MemoWp->toPlainText()), Detail(WeaponIndex("ロングバレル砲")));
  EXPECT_FALSE(form.ButtonBuy->isEnabled());
  EXPECT_EQ(Cp932(form.StatusBar1->Panel(5)->text()), "60/30");
  // The funds are shown as they would be after buying: 20000 less the price of 2200 gives 17800.
  // Selecting a row spends nothing.
  EXPECT_EQ(Cp932(form.StatusBar1->Panel(1)->text()), std::to_string(20000 - 2200));

  ClickWeapon("ハンドガン");
  EXPECT_TRUE(form.ButtonBuy->isEnabled());
  // The figures start afresh from the unit as it is, not from the previous selection. Otherwise
  // the weight would read 68 here.
  EXPECT_EQ(Cp932(form.StatusBar1->Panel(5)->text()), "8/30");
}

TEST_F(WeaponShop, EnterAndADoubleClickOnARowBuyLikeTheBuyButton) {
  // A shoulder weapon without range or options: nothing to ask with one
  // shoulder taken.
  ak().MountUsed[mpRightShoulder] = 1;
  for (bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "double click");
    // Each way of buying gets its own slot, so the second purchase cannot pass on the weapon left
    // by the first.
    TFormSelectWeapon& form = OpenShop(enter ? 0 : 1, 1);
    ClickWeapon("スモーク発射機");
    if (enter) {
      QTest::keyClick(form.ColorListBox1, Qt::Key_Return);
    } else {
      // The row rectangle is in viewport coordinates, and an item view takes its mouse events
      // through the viewport, so the clicks are sent there and not to the list widget. A single
      // click comes first, as in a real double click.
      const QPoint at = form.ColorListBox1->RowRect(form.ColorListBox1->SelectedRow()).center();
      QTest::mouseClick(form.ColorListBox1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseDClick(form.ColorListBox1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    EXPECT_EQ(form.result(), TFormSelectWeapon::mrOk);
    EXPECT_EQ(TEXT(ak().WeaponSlots[enter ? 0 : 1].Name), "スモーク発射機");
    EXPECT_EQ(TEXT(ak().WeaponSlots[enter ? 0 : 1].Mount), "左肩");
    EXPECT_EQ(dialogs.PendingScripts(), 0u);
    // Frees the shoulder that the purchase took. With both occupied, the second round could not
    // fit the weapon.
    ak().MountUsed[mpLeftShoulder] = 0;
  }
}

TEST_F(WeaponShop, TheShopKeepsItsPlaceAndHeightUnderDlgWeapon) {
  TFormSelectWeapon& form = OpenShop(0, 1);
  form.resize(form.width(), 600);
  // Closing the shop is what writes its place and height, so the values are read only after this.
  form.reject();
  TRegIniFile reg(kDorvSettingsKey);
  // The fallback of -1 differs from the expected height, so a missing entry fails the check.
  EXPECT_EQ(reg.ReadInteger("Window", "DlgWeaponHeight", -1), 600);
  EXPECT_EQ(reg.ReadInteger("Window", "DlgWeaponTop", -99), form.y());
  EXPECT_EQ(reg.ReadInteger("Window", "DlgWeaponLeft", -99), form.x());
  // The height has to be applied on opening as well as stored.
  TFormSelectWeapon& again = OpenShop(0, 1);
  EXPECT_EQ(again.height(), 600);
}

// The keyboard comes back to the control that had it when the player leaves
// the menus, and when the help that F1 opened from the menu bar is closed:
// Escape and the arrows work in the shop at once, with no Tab or click.
TEST_F(WeaponShop, TheKeysGoBackToTheListAfterTheMenusAndTheHelp) {
  HelpViewer viewer;
  HelpService::Install(&viewer);
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Key menu{Qt::Key_E, Qt::AltModifier};
  const Key escape{Qt::Key_Escape, Qt::NoModifier};
  const Key f1{Qt::Key_F1, Qt::NoModifier};
  // The order of the cases matters, because one viewer serves them all and keeps its window after
  // it is closed. The case that expects no help window must therefore run before the ones that
  // open it.
  const struct {
    const char* label;
    std::vector<Key> keys;
    bool helpShown;
  } cases[] = {
      {"the menu left by Escape twice", {menu, escape, escape}, false},
      {"the menu, Escape, F1, the help closed by Escape", {menu, escape, f1, escape}, true},
      {"F1 from the list, the help closed by Escape", {f1, escape}, true},
  };
  for (const auto& c : cases) {
    TFormSelectWeapon& form = OpenShop(0, 1);
    // Focus exists only within the active window, so the test waits for the shop to become active
    // before it checks who has the keyboard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << c.label;
    ASSERT_EQ(QApplication::focusWidget(), form.ColorListBox1) << c.label;
    for (const Key& k : c.keys) ASSERT_TRUE(PressKey(k.key, k.modifiers)) << c.label << ": no window has the keyboard";
    // The window pointer tells whether help was opened at all, and the next line that it is no
    // longer on screen.
    EXPECT_EQ(viewer.Window() != nullptr, c.helpShown) << c.label;
    EXPECT_FALSE(viewer.Window() != nullptr && viewer.Window()->isVisible()) << c.label;
    EXPECT_EQ(QApplication::activeWindow(), &form) << c.label;
    EXPECT_EQ(QApplication::focusWidget(), form.ColorListBox1) << c.label;
    // Moving down by one row shows that the keys really reach the list, which the focus pointer
    // alone would not prove.
    const int row = form.ColorListBox1->currentRow();
    ASSERT_TRUE(PressKey(Qt::Key_Down)) << c.label;
    EXPECT_EQ(form.ColorListBox1->currentRow(), row + 1) << c.label;
    ASSERT_TRUE(PressKey(Qt::Key_Escape)) << c.label;
    EXPECT_FALSE(form.isVisible()) << c.label << ": Escape closes the shop";
    form.ButtonCancelClick();
  }
  // The viewer is local to this test, so the service has to let go of it before it is destroyed.
  HelpService::Install(nullptr);
}

TEST_F(WeaponShop, CopyPutsTheWholeDetailOnTheClipboard) {
  TFormSelectWeapon& form = OpenShop(0, 1);
  form.MnEditCopy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), form.MemoWp->toPlainText());
  // Two empty texts would also be equal, so the detail must contain something for the comparison
  // to count.
  EXPECT_FALSE(form.MemoWp->toPlainText().isEmpty());
}

}  // namespace

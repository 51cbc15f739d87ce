/*
 * Runs the weapon shop dialog, from listing and filtering to the purchase of one weapon for Slot.
 * Filters and sorts go by their codes to vela_wp, which works on gData->WpSelBuf; DrawList then
 * copies the buffer's current list into shownList_ and builds the rows from it. The selected row
 * leads back to a buffer entry, which sets CurWeapon, the detail text and the Buy button, so a
 * change of the buffer has to be followed by a redraw. Showing the dialog refunds the slot, and
 * then either CommitPurchase fills it or ButtonCancelClick rebooks it. The mode menus store their
 * choice in gData and hand it on through ApplyShopModes.
 */
#include "TFormSelectWeapon.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Colors.h"
#include "ControlText.h"
#include "DialogRunner.h"
#include "DialogScaling.h"
#include "FormSupport.h"
#include "Libcom.h"
#include "Libraries.h"
#include "Libunit.h"
#include "MessageBox.h"
#include "QtText.h"
#include "SharedTables.h"
#include "TColorListBox.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TFormSelectSheild.h"
#include "TStatusRow.h"
#include "TgData.h"
#include "WeaponPurchase.h"
#include "WeaponShop.h"

namespace {

constexpr int kBaseWidth = 580;
constexpr int kBaseHeight = 480;
// LoadWpDetail gets the buffer without its length, so this has to hold the longest detail text and
// its terminating zero.
constexpr int kShopDetailSize = 1025;  // the shop's detail buffer
// SortClick ignores further keys at this count. The prompt in SetMultiSortMode says five in words,
// so the two change together.
constexpr int32_t kMaxSortKeys = 5;
constexpr int kDetailLines = 12;
// The column widths add up to it: 32 + 18 + 8 + 8 + 10 = 76. A blank row of this length is as wide
// as a written one.
constexpr int kRowBytes = 76;  // "%-32s%-18s%8d%8d%10s"

// The filter and sort items: menu, submenu (null: the item sits in the
// menu itself), caption and the code the item passes to vela_wp unchanged.
struct TShopMenuItem {
  const char16_t* submenu;
  const char16_t* caption;
  int32_t tag;
};

// The items of one submenu must stand next to each other, because AddItems starts a new submenu
// whenever the caption changes. The order here is the order on screen.
const TShopMenuItem kFilterItems[] = {
    {nullptr, u"名前の先頭文字(&N)", wfNameFirstChar},
    {nullptr, u"名前に含まれる文字列(M)", wfNameContains},
    {nullptr, u"名前の文字数(&L)", wfNameLength},
    {u"文字コードに関して...(&K)", u"どれか１種類あれば選択(&1)", wfCharClassAny},
    {u"文字コードに関して...(&K)", u"指定全てがある時選択(&2)", wfCharClassAll},
    {u"文字コードに関して...(&K)", u"どれか１種類あれば選択しない(&3)", wfCharClassNotAny},
    {u"文字コードに関して...(&K)", u"指定全てがある時選択しない(&4)", wfCharClassNotAll},
    {nullptr, u"価格(&C)", wfPrice},
    {nullptr, u"重量(&W)", wfWeight},
    {u"攻撃に関して...(&T)", u"ダメージ(&P)", wfDamage},
    {u"攻撃に関して...(&T)", u"命中率(&R)", wfHitRate},
    {u"攻撃に関して...(&T)", u"破壊力(&D)", wfDestruct},
    {u"攻撃に関して...(&T)", u"攻撃回数(&T)", wfAttackCount},
    {u"攻撃に関して...(&T)", u"総弾数(&A)", wfTotalAmmo},
    {u"攻撃に関して...(&T)", u"ダメージ×命中率(&1)", wfDamageTimesHit},
    {u"攻撃に関して...(&T)", u"ダメージ＋命中率(&2)", wfDamageHitSum},
    {u"攻撃に関して...(&T)", u"威力期待値(&3)", wfExpectedPower},
    {u"攻撃に関して...(&T)", u"命中率期待値(&4)", wfExpectedHit},
    {u"防御に関して...(&D)", u"防御率(&D)", wfDefenceRate},
    {u"防御に関して...(&D)", u"被弾率(&H)", wfHitTaken},
    {u"防御に関して...(&D)", u"防御率と被弾率(&B)", wfDefenceAndHitTaken},
    {u"防御に関して...(&D)", u"装甲値(&A)", wfArmor},
    {u"防御に関して...(&D)", u"誘爆率(&E)", wfExplosion},
    {u"性能低下に関して...(&B)", u"攻撃(&A)", wfAttackDown},
    {u"性能低下に関して...(&B)", u"回避(&E)", wfEvasionDown},
    {u"性能低下に関して...(&B)", u"移動(&M)", wfMoveDown},
    {u"性能低下に関して...(&B)", u"コンピュータ(&C)", wfComputerDown},
    {u"性能低下に関して...(&B)", u"センサー(&S)", wfSensorDown},
    {nullptr, u"装備する位置(&P)", wfPlace},
    {u"属性に関して...(&A)", u"どれか１つあれば選択(&1)", wfAttribAny},
    {u"属性に関して...(&A)", u"指定全てがある時選択(&2)", wfAttribAll},
    {u"属性に関して...(&A)", u"１つあれば選択しない(&3)", wfAttribNotAny},
    {u"属性に関して...(&A)", u"指定全てある時選択しない(&4)", wfAttribNotAll},
    {u"属性に関して...(&A)", u"属性の文字数(&5)", wfAttribLength},
    {u"オプションに関して...(&O)", u"予備弾装が使える(&1)", wfSpareMagYes},
    {u"オプションに関して...(&O)", u"予備弾装が使えない(&2)", wfSpareMagNo},
    {u"オプションに関して...(&O)", u"受け指定ができる(&3)", wfFendYes},
    {u"オプションに関して...(&O)", u"受け指定ができない(&4)", wfFendNo},
    {u"オプションに関して...(&O)", u"ビームコーティングあり(&5)", wfBeamCoatYes},
    {u"オプションに関して...(&O)", u"ビームコーティングなし(&6)", wfBeamCoatNo},
    {u"オプションに関して...(&O)", u"オート射撃ができる(&7)", wfAutoFireYes},
    {u"オプションに関して...(&O)", u"オート射撃かできない(&8)", wfAutoFireNo},
    {u"ちょっと特殊な抽出...(&S)", u"価格が指定の数で割り切れる (&1)", wfPriceDivisible},
    {u"ちょっと特殊な抽出...(&S)", u"価格が指定の数で割り切れない (&2)", wfPriceNotDivisible},
    {u"ちょっと特殊な抽出...(&S)", u"重量が指定の数で割り切れる (&3)", wfWeightDivisible},
    {u"ちょっと特殊な抽出...(&S)", u"重量が指定の数で割り切れない (&4)", wfWeightNotDivisible},
    {nullptr, u"元に戻す(&U)", wfUndo},
    {nullptr, u"全ての抽出を取り消す(&R)", wfReset},
};

const TShopMenuItem kSortItems[] = {
    {nullptr, u"名前の先頭文字(&N)", wsName},
    {nullptr, u"名前の文字数(&L)", wsNameLength},
    {nullptr, u"属性の文字数(&A)", wsAttribLength},
    {nullptr, u"価格(&C)", wsPrice},
    {nullptr, u"重量(&W)", wsWeight},
    {nullptr, u"番号(&S)", wsNo},
    {u"攻撃に関して(&T)", u"ダメージ(&P)", wsDamage},
    {u"攻撃に関して(&T)", u"命中率(&R)", wsHitRate},
    {u"攻撃に関して(&T)", u"破壊力(&D)", wsDestruct},
    {u"攻撃に関して(&T)", u"攻撃回数(&T)", wsAttackCount},
    {u"攻撃に関して(&T)", u"総弾数(&A)", wsTotalAmmo},
    {u"攻撃に関して(&T)", u"ダメージ×命中率(&1)", wsDamageTimesHit},
    {u"攻撃に関して(&T)", u"ダメージ＋命中率(&2)", wsDamageHitSum},
    {u"攻撃に関して(&T)", u"威力期待値(&3)", wsExpectedPower},
    {u"攻撃に関して(&T)", u"命中率期待値(&4)", wsExpectedHit},
    {u"防御に関して(&D)", u"防御率(&D)", wsDefenceRate},
    {u"防御に関して(&D)", u"被弾率(&H)", wsHitTaken},
    {u"防御に関して(&D)", u"防御率と被弾率(&B)", wsDefenceAndHitTaken},
    {u"防御に関して(&D)", u"装甲値(&A)", wsArmor},
    {u"防御に関して(&D)", u"誘爆率(&E)", wsExplosion},
    {u"性能低下に関して(&B)", u"攻撃(&A)", wsAttackDown},
    {u"性能低下に関して(&B)", u"回避(&E)", wsEvasionDown},
    {u"性能低下に関して(&B)", u"移動(&M)", wsMoveDown},
    {u"性能低下に関して(&B)", u"コンピュータ(&C)", wsComputerDown},
    {u"性能低下に関して(&B)", u"センサー(&S)", wsSensorDown},
};

// The sort keys that first ask for a distance range in multi-key mode.
bool IsDistanceKey(int32_t tag) {
  // The range is stored with the key, so one sort can rank by damage at one distance and then by
  // hit rate at another.
  return tag == wsDamage || tag == wsHitRate || tag == wsDamageTimesHit || tag == wsDamageHitSum ||
         tag == wsExpectedPower || tag == wsExpectedHit;
}

// The item's caption in code page 932.
std::string ItemCaption(const QAction* item) {
  std::string text;
  cp932::FromQString(item->text(), text);
  return text;
}

// vela_wp's dialogs belong to the shop for exactly as long as a filter or
// sort runs, on every way out of it.
class DialogOwnerScope {
 public:
  explicit DialogOwnerScope(QWidget* owner) { VelaWp().SetDialogHandle(static_cast<void*>(owner)); }
  ~DialogOwnerScope() { VelaWp().ResetDialogHandle(); }
  // A copy would run the destructor a second time and reset the handle while the first scope is
  // still in use.
  DialogOwnerScope(const DialogOwnerScope&) = delete;
  DialogOwnerScope& operator=(const DialogOwnerScope&) = delete;
};

// Adds the items of a table to a menu, each submenu made where its first
// item comes; returns the items in table order.
template <size_t N>
std::vector<QAction*> AddItems(QMenu* menu, const TShopMenuItem (&items)[N], const QString& namePrefix) {
  std::vector<QAction*> actions;
  QMenu* submenu = nullptr;
  const char16_t* submenuCaption = nullptr;
  for (const TShopMenuItem& item : items) {
    QMenu* target = menu;
    if (item.submenu != nullptr) {
      // The captions are compared as text, since two equal literals need not share one address.
      // For the four character code items the first makes the submenu and the next three find the
      // same caption and join it.
      if (submenuCaption == nullptr || UiText(submenuCaption) != UiText(item.submenu)) {
        submenu = menu->addMenu(UiText(item.submenu));
        submenuCaption = item.submenu;
      }
      target = submenu;
    } else {
      // An item in the menu itself ends the run, so a later item with the earlier submenu's
      // caption would open a second submenu.
      submenuCaption = nullptr;
    }
    QAction* action = WithName(target->addAction(UiText(item.caption)), namePrefix + QString::number(item.tag));
    // The handlers read the code back from here; the caption and the object name play no part in
    // what an item does.
    action->setData(item.tag);
    actions.push_back(action);
  }
  return actions;
}

// A mode submenu: exclusive, checkable items with their tags 0.. as data.
std::vector<QAction*> AddModeItems(QMenu* menu, std::initializer_list<const char16_t*> captions) {
  // The menu owns the group, so the group lives as long as its items can be chosen.
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  std::vector<QAction*> items;
  int32_t tag = 0;
  for (const char16_t* caption : captions) {
    QAction* item = menu->addAction(UiText(caption));
    item->setCheckable(true);
    // The position in the caption list is the value saved in gData: for "なし", "あり", "両方で計算" it is
    // 0, 1, 2. Reordering the captions would change the meaning of saved settings.
    item->setData(tag++);
    group->addAction(item);
    items.push_back(item);
  }
  return items;
}

// The item of a mode submenu for a saved mode: 0, 1, or the last item for
// any other value.
QAction* ModeItem(const std::vector<QAction*>& items, int32_t saved) {
  // With three items the bound is 2: a saved 0 or 1 picks its own item, while 2, 7 or -1 gets the
  // last one. The list must hold at least one item, since size() - 1 is unsigned and back() needs
  // an element.
  if (saved >= 0 && static_cast<size_t>(saved) < items.size() - 1) return items[static_cast<size_t>(saved)];
  return items.back();
}

}  // namespace

TFormSelectWeapon::TFormSelectWeapon(QWidget* owner)
    : DialogBase(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::WindowContextHelpButtonHint) {
  setObjectName(QStringLiteral("FormSelectWeapon"));
  setWindowTitle(QStringLiteral("武装"));
  setFont(forms::DialogFont());

  MainMenu = WithName(new QMenuBar(this), QStringLiteral("MainMenu1"));
  BuildMenus();

  // BuildSpeedButtons puts its layout on this frame and makes the buttons its children, so the
  // frame has to exist first.
  CONTROL(PanelWpNum, new QFrame(this));
  BuildSpeedButtons();
  ConnectFileCommands();

  CONTROL(Panel2,
          new QLabel(QStringLiteral("            名称                     属性              価格    重量  装備位置"), this));
  {
    QPalette palette = Panel2->palette();
    // The Disabled group needs the colours too, because the label is disabled below and would
    // otherwise be drawn in the greyed palette.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Window, QColor(128, 0, 128));
      palette.setColor(group, QPalette::WindowText, Qt::white);
    }
    Panel2->setPalette(palette);
    Panel2->setAutoFillBackground(true);
    Panel2->setFont(forms::FixedFont(12));
    Panel2->setEnabled(false);
  }

  CONTROL(ColorListBox1, new TColorListBox(this));

  CONTROL(MemoWp, new QPlainTextEdit(this));
  MemoWp->setReadOnly(true);
  MemoWp->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoWp->setFont(forms::FixedFont(12));
  SetColour(MemoWp, QPalette::Base, clBtnFace);
  SetColour(MemoWp, QPalette::Text, clNavy);

  CONTROL(CheckBoxValidWeapon, new QCheckBox(QStringLiteral("装備可能な武装のみ表示"), this));
  CONTROL(LabelSort, new QLabel(this));
  SetColour(LabelSort, QPalette::WindowText, clNavy);
  CONTROL(ButtonBuy, new QPushButton(QStringLiteral("購入"), this));
  ButtonBuy->setDefault(true);
  // ShowWeaponDetail enables it once a selected weapon turns out to be one the design can equip.
  ButtonBuy->setEnabled(false);
  MakeButtonCancel();
  StatusBar1 = new TStatusRow(this);
  StatusBar1->UseDialogLabels();
  StatusBar1->SetWidest(WidestStatusTexts(srWeapon));

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(CheckBoxValidWeapon);
  bottom->addSpacing(8);
  bottom->addWidget(LabelSort, 1);
  bottom->addWidget(ButtonBuy);
  bottom->addWidget(ButtonCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu);
  // Narrow sides: the status row needs all but two pixels a side.
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(PanelWpNum);
  layout->addWidget(Panel2);
  // The list alone has a stretch factor in this column, so it takes the height gained or lost when
  // the window is resized.
  layout->addWidget(ColorListBox1, 1);
  layout->addWidget(MemoWp);
  layout->addLayout(bottom);
  layout->addWidget(StatusBar1);

  // The signals are connected after all the widgets are made, because the click handler writes to
  // the memo, the Buy button and the status row.
  connect(ColorListBox1, &TColorListBox::itemSelectionChanged, this, &TFormSelectWeapon::ColorListBox1Click);
  connect(ColorListBox1, &TColorListBox::rowDoubleClicked, this, &TFormSelectWeapon::ColorListBox1DblClick);
  connect(CheckBoxValidWeapon, &QCheckBox::clicked, this, &TFormSelectWeapon::CheckBoxValidWeaponClick);
  connect(ButtonBuy, &QPushButton::clicked, this, &TFormSelectWeapon::ButtonBuyClick);

  // The base size is set before FormCreate, so that it cannot overwrite the placement
  // RestoreWindowPos puts back there.
  resize(kBaseWidth, kBaseHeight);
  FormCreate();
}

TFormSelectWeapon::~TFormSelectWeapon() {
  // The rows read shownList_, which goes before the list does.
  const QSignalBlocker block(ColorListBox1);
  // Members are destroyed before the QWidget base deletes its children, so without this the list
  // would for a while hold a row callback into a vector that is gone. The blocker keeps the change
  // of selection from starting ColorListBox1Click during teardown.
  ColorListBox1->clear();
}

// Makes all the menus first and connects them at the end. Filter and sort items share one handler
// per table, which tells them apart by the code in their data; the mode items do the same with
// their saved value.
void TFormSelectWeapon::BuildMenus() {
  QMenu* edit = MainMenu->addMenu(QStringLiteral("編集(&E)"));
  CONTROL(MnEditCopy, edit->addAction(QStringLiteral("コピー(&C)")));
  CONTROL(MnSaveWpList, edit->addAction(QStringLiteral("武装名リスト保存(&L)")));
  CONTROL(MnSaveWpDetail, edit->addAction(QStringLiteral("武装詳細リスト保存(&D)")));

  QMenu* filters = MainMenu->addMenu(QStringLiteral("抽出(&X)"));
  FilterItems = AddItems(filters, kFilterItems, QStringLiteral("MnSelect"));

  QMenu* sorts = MainMenu->addMenu(QStringLiteral("ソート(&S)"));
  SortItems = AddItems(sorts, kSortItems, QStringLiteral("MnSort"));
  sorts->addSeparator();
  CONTROL(MnMultiSort1, sorts->addAction(QStringLiteral("複合ｿｰﾄ開始(&M)")));
  CONTROL(MnMultiSort2, sorts->addAction(QStringLiteral("複合ｿｰﾄ実行(&E)")));
  // SortClick enables it with the first key chosen, so a combined sort cannot be started with no
  // keys.
  MnMultiSort2->setEnabled(false);

  QMenu* files = MainMenu->addMenu(QStringLiteral("選択ﾌｧｲﾙ(&W)"));
  CONTROL(MnOpenSelFile, files->addAction(QStringLiteral("開く(&L)")));
  CONTROL(MnSaveSelFile, files->addAction(QStringLiteral("保存(&S)")));
  CONTROL(MnSetComment, files->addAction(QStringLiteral("コメント記述(&C)")));
  CONTROL(MnSelFile1, files->addAction(QStringLiteral("選択ﾌｧｲﾙとの OR 指定(&O)")));
  CONTROL(MnSelFile2, files->addAction(QStringLiteral("選択ﾌｧｲﾙとの AND 指定(&A)")));

  QMenu* options = MainMenu->addMenu(QStringLiteral("オプション(&O)"));
  auto* direction = new QActionGroup(options);
  direction->setExclusive(true);
  CONTROL(MnSortUp, options->addAction(QStringLiteral("昇順に並べる")));
  // The data is the value MnSortClick stores in WpSort: 1 for ascending, 0 for descending.
  MnSortUp->setData(1);
  CONTROL(MnSortDown, options->addAction(QStringLiteral("降順に並べる")));
  MnSortDown->setData(0);
  for (QAction* item : {MnSortUp, MnSortDown}) {
    item->setCheckable(true);
    direction->addAction(item);
  }
  options->addSeparator();
  CONTROL(MnAttackDamage, options->addMenu(QStringLiteral("ダメージ計算")));
  DamageItems = AddModeItems(MnAttackDamage, {u"威力のみ", u"威力×破壊力"});
  CONTROL(MnAttackCount, options->addMenu(QStringLiteral("攻撃回数")));
  CountItems = AddModeItems(MnAttackCount, {u"単発", u"同時攻撃", u"オート攻撃"});
  CONTROL(MnWpPack, options->addMenu(QStringLiteral("予備弾指定")));
  PackItems = AddModeItems(MnWpPack, {u"なし", u"あり", u"両方で計算"});
  CONTROL(MnAtPow, options->addMenu(QStringLiteral("パワーセレクタ")));
  PowerItems = AddModeItems(MnAtPow, {u"オフ", u"オン", u"両方で計算"});
  CONTROL(MnWpFend, options->addMenu(QStringLiteral("武装の受け指定")));
  FendItems = AddModeItems(MnWpFend, {u"なし", u"あり", u"両方で計算"});

  connect(MnEditCopy, &QAction::triggered, this, &TFormSelectWeapon::MnEditCopyClick);
  // The lambda takes the item by value, because the loop variable is gone by the time the action
  // fires.
  for (QAction* item : FilterItems) connect(item, &QAction::triggered, this, [this, item] { SelectClick(item); });
  for (QAction* item : SortItems) connect(item, &QAction::triggered, this, [this, item] { SortClick(item); });
  connect(MnMultiSort1, &QAction::triggered, this, &TFormSelectWeapon::MnMultiSort1Click);
  connect(MnMultiSort2, &QAction::triggered, this, &TFormSelectWeapon::MnMultiSort2Click);
  // The group's signal follows a triggered action and not setChecked, so the code that only shows
  // the direction in the menu does not run MnSortClick.
  connect(direction, &QActionGroup::triggered, this, &TFormSelectWeapon::MnSortClick);
  const struct {
    std::vector<QAction*>& items;
    void (TFormSelectWeapon::*handler)(QAction*);
  } modes[] = {{DamageItems, &TFormSelectWeapon::MnAtDamageClick},
               {CountItems, &TFormSelectWeapon::MnAtCountClick},
               {PackItems, &TFormSelectWeapon::MnWpPackClick},
               {PowerItems, &TFormSelectWeapon::MnAtPowClick},
               {FendItems, &TFormSelectWeapon::MnWpFendClick}};
  for (const auto& mode : modes) {
    for (QAction* item : mode.items) {
      auto handler = mode.handler;
      // An action emits triggered when it is already checked as well, and also on a call of
      // trigger(). FormShow depends on both to run these handlers for the saved modes.
      connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    }
  }
}

// Makes the tool buttons from a table: each line names the member to fill, the texts, and by its
// kind the handler. Buttons of Kind::None and the five file buttons are connected to nothing in
// this method.
void TFormSelectWeapon::BuildSpeedButtons() {
  enum class Kind { None, Filter, Sort, Direction };
  const struct {
    QToolButton* TFormSelectWeapon::*field;
    const char16_t* name;
    const char16_t* glyph;
    const char16_t* hint;
    Kind kind;
    int32_t tag;
    bool gapBefore;
  } buttons[] = {
      {&TFormSelectWeapon::SpeedButtonLoad, u"SpeedButtonLoad", u"開", u"武装ファイルのロード", Kind::None, 0, false},
      {&TFormSelectWeapon::SpeedButtonSaveAs, u"SpeedButtonSaveAs", u"保", u"武装ファイルとして保存", Kind::None, 0,
       false},
      {&TFormSelectWeapon::SpeedButtonComment, u"SpeedButtonComment", u"注", u"武装リストにコメントをつける",
       Kind::None, 0, false},
      {&TFormSelectWeapon::SpeedButtonUndo, u"SpeedButtonUndo", u"戻", u"抽出のアンドゥ", Kind::Filter, wfUndo, true},
      {&TFormSelectWeapon::SpeedButtonReset, u"SpeedButtonReset", u"全", u"全ての抽出を取り消す", Kind::Filter,
       wfReset, false},
      {&TFormSelectWeapon::SpeedButtonName, u"SpeedButtonName", u"名", u"名前順に並びかえる", Kind::Sort, wsName,
       true},
      {&TFormSelectWeapon::SpeedButtonCr, u"SpeedButtonCr", u"Ｃｒ", u"価格順に並びかえる", Kind::Sort, wsPrice,
       false},
      {&TFormSelectWeapon::SpeedButtonWeight, u"SpeedButtonWeight", u"重", u"重さ順に並びかえる", Kind::Sort,
       wsWeight, false},
      {&TFormSelectWeapon::SpeedButtonSortDirection, u"SpeedButtonSortDirection", u"↑↓", u"武装の並び替えの変更",
       Kind::Direction, 0, false},
      {&TFormSelectWeapon::SpeedButtonHand, u"SpeedButtonHand", u"手", u"手の武装の抽出", Kind::Filter, wfHand, true},
      {&TFormSelectWeapon::SpeedButtonArm, u"SpeedButtonArm", u"腕", u"腕の武装の抽出", Kind::Filter, wfArm, false},
      {&TFormSelectWeapon::SpeedButtonShoulder, u"SpeedButtonShoulder", u"肩", u"肩の武装の抽出", Kind::Filter,
       wfShoulder, false},
      {&TFormSelectWeapon::SpeedButtonAttrib, u"SpeedButtonAttrib", u"属", u"武装の属性があれば選択", Kind::Filter,
       wfAttribAny, false},
  };
  auto* row = new QHBoxLayout(PanelWpNum);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  auto makeButton = [this, row](const QString& name, const QString& glyph, const QString& hint, int32_t tag) {
    auto* action = new QAction(glyph, this);
    action->setToolTip(hint);
    // The tag sits on the action, not on the button, so SelectClick and SortClick treat a tool
    // button exactly like a menu item. With wfHand as its data the "手" button runs the same path
    // as a filter from the menu.
    action->setData(tag);
    auto* button = WithName(new QToolButton(PanelWpNum), name);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFixedSize(28, 24);
    row->addWidget(button);
    return button;
  };
  for (const auto& b : buttons) {
    if (b.gapBefore) row->addSpacing(8);
    QToolButton* button = makeButton(UiText(b.name), UiText(b.glyph), UiText(b.hint), b.tag);
    // Writes through the pointer to member, so the table line for SpeedButtonUndo fills that
    // member of this form.
    this->*(b.field) = button;
    QAction* action = button->defaultAction();
    switch (b.kind) {
      case Kind::Filter:
        connect(action, &QAction::triggered, this, [this, action] { SelectClick(action); });
        break;
      case Kind::Sort:
        connect(action, &QAction::triggered, this, [this, action] { SortClick(action); });
        break;
      case Kind::Direction:
        connect(action, &QAction::triggered, this, &TFormSelectWeapon::SpeedButtonSortDirectionClick);
        break;
      case Kind::None:
        break;
    }
  }
  static const char16_t* const kFileDigits[] = {u"１", u"２", u"３", u"４", u"５"};
  row->addSpacing(8);
  for (int32_t t = 0; t < 5; ++t) {
    const QString hint = QStringLiteral("武装ファイル%1の読み出し").arg(UiText(kFileDigits[t]));
    // Names count from 1 and data from 0: t = 0 gives SpeedButtonFile1 with the glyph "１" and the
    // data 0.
    FileButtons[static_cast<size_t>(t)] =
        makeButton(QStringLiteral("SpeedButtonFile%1").arg(t + 1), UiText(kFileDigits[t]), hint, t);
  }
  row->addStretch();
}

// Settles the fonts before anything is measured from them: the dialog is scaled, the memo and the
// header get their final fonts, and only then is the memo's height computed. The saved window
// place comes after that.
void TFormSelectWeapon::FormCreate() {
  // The detail memo's font is set in pixels (96 per inch) before scaling.
  ScaleDialog(this, ColorListBox1, rcWeaponFont, 12);
  if (!gData->FixDialog) {
    MemoWp->setFont(forms::FixedFont(ResolutionValue(gData->Resolution, rcWeaponFont)));
  }
  // The header takes its font size from the list's row height, so that its captions stay above the
  // columns of the rows. It is read after ScaleDialog, which is given the list.
  Panel2->setFont(forms::FixedFont(ColorListBox1->ItemHeightValue()));
  // Twelve lines of detail; the list takes the rest. (A line of the font
  // here is a little taller than its pixel height, so the twelve lines are
  // measured, not taken as twelve font heights.)
  const QFontMetricsF metrics(MemoWp->font());
  const qreal margins = 2 * MemoWp->frameWidth() + 2 * MemoWp->document()->documentMargin();
  // With a line spacing of 14.5, a frame of 1 and a document margin of 4, the margins are 10 and
  // the height is 12 * 14.5 + 10 = 184, plus 2 spare pixels, so 186. Rounding up keeps the last
  // line from being cut.
  MemoWp->setFixedHeight(static_cast<int>(std::ceil(metrics.lineSpacing() * kDetailLines + margins)) + 2);
  RestoreWindowPos("DlgWeapon", this);
  UpdateFileButtons();
}

void TFormSelectWeapon::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  // A spontaneous show comes from the window system, for example when a minimised window is
  // restored. Treating it as a new visit would refund the slot again and throw away the filtered
  // list.
  if (!event->spontaneous()) FormShow();
}

// Starts a visit from a known state, whatever the last one left behind. The slot is refunded
// before the list is built, so the row colours and the Buy button judge the design as it stands
// after the refund.
void TFormSelectWeapon::FormShow() {
  {
    forms::WaitCursor wait;
    {
      const QSignalBlocker block(ColorListBox1);
      ColorListBox1->clear();
    }
    SetMultiSortMode(false);
    MultiSortKeyCount = 0;
    // Gives the direction button a key to sort by before any sort has been chosen in this visit.
    LastSortTag = wsPrice;

    RefundWeaponSlot(Slot);
    ShowWhatIf(StatusBar1, 0, 0, gData->Ak.EnginePower);
    ShowWeaponDetail();

    BuildFirstList();
    if (PartFilter == 1) {
      DrawList();
    } else if (PartFilter >= 2 && PartFilter <= 4) {
      // The body-part filters run without an owner: they ask nothing.
      static const int32_t kPartFilters[] = {wfHand, wfArm, wfShoulder};
      // PartFilter 2, 3 and 4 become the indexes 0, 1 and 2, so 3 asks for the arm weapons. The
      // range check above keeps the index inside the table.
      VelaWp().SelectWpData(kPartFilters[PartFilter - 2], &gData->WpSelBuf);
      UpdateListView();
    }

    ApplyShopModes();
    (gData->WpSort == 1 ? MnSortUp : MnSortDown)->setChecked(true);
    // trigger() is used instead of setChecked so that the handler also writes the menu title and
    // passes the mode on. It stores the item's own value too: a saved attack count mode of 7 picks
    // the last of three items and becomes 2.
    ModeItem(DamageItems, gData->WpDamage == 0 ? 0 : 1)->trigger();
    ModeItem(CountItems, gData->WpAttackCount)->trigger();
    ModeItem(PackItems, gData->WpOptionPack)->trigger();
    ModeItem(PowerItems, gData->WpPowerSelector)->trigger();
    ModeItem(FendItems, gData->WpFend)->trigger();
  }
  // Stays off if the list is empty; otherwise the call of ColorListBox1Click at the end decides it
  // for the first row.
  ButtonBuy->setEnabled(false);
  ColorListBox1->setFocus();
  if (ColorListBox1->count() > 0) {
    const QSignalBlocker block(ColorListBox1);
    // The signal is blocked because the detail is shown by the direct call below, which would
    // otherwise make it load twice.
    ColorListBox1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  }
  ColorListBox1Click();
}

// Saves the top, the left and the height, in that order; the width is not kept.
void TFormSelectWeapon::FormClose() { SaveWindowPos("DlgWeapon", y(), x(), height()); }

// QDialog's accept and reject both end in done, as does a purchase, so the window place is saved
// here for each of them.
void TFormSelectWeapon::done(int result) {
  FormClose();
  DialogBase::done(result);
}

// Rebuilds the rows from the buffer's current list. Signals are blocked meanwhile, so CurWeapon
// and the detail text stay on the weapon last looked at until a row is selected again.
void TFormSelectWeapon::DrawList() {
  const TWpSelectBuffer& buffer = gData->WpSelBuf;
  const int32_t c = buffer.Cur;
  const int32_t count = ListLength(buffer, c);
  // The rows show the list as it is now; a row's text is made only when the
  // row comes into view.
  shownList_.resize(static_cast<size_t>(count));
  // The copy is needed because a filter or sort changes the buffer before the rows are rebuilt,
  // and a row painted in between must still find its own entry.
  for (int32_t i = 0; i < count; ++i) shownList_[static_cast<size_t>(i)] = buffer.List[c][i];
  const QSignalBlocker block(ColorListBox1);
  ColorListBox1->setUpdatesEnabled(false);
  for (int32_t i = 0; i < count; ++i) {
    // An entry that names no loaded weapon keeps its row, so rows and
    // entries stay in step; it can be neither shown nor bought.
    const TWpData* weapon = ListWeapon(shownList_[static_cast<size_t>(i)]);
    // The null test comes first, so CanEquipWeapon is asked only about a weapon that exists. Red
    // marks both an entry without a weapon and one the design cannot equip.
    const bool red = weapon == nullptr || !gData->CanEquipWeapon(weapon, &gData->Ak);
    ColorListBox1->SetItemColor(i, red ? clRed : clWindowText);
  }
  ColorListBox1->SetRows(count, [this](int row) {
    const TWpData* weapon = ListWeapon(shownList_[static_cast<size_t>(row)]);
    return weapon == nullptr ? QString(kRowBytes, QLatin1Char(' ')) : UiText(WeaponRowText(weapon));
  });
  ColorListBox1->setUpdatesEnabled(true);
  // Counts the entries of the list, including those that appear as blank rows.
  setWindowTitle(UiText(std::string("武装 (") + std::to_string(count) + " 種類)"));
}

void TFormSelectWeapon::UpdateListView() {
  forms::WaitCursor wait;
  // The narrowing is repeated after each filter and sort, as the library's result knows nothing of
  // the check box.
  if (CheckBoxValidWeapon->isChecked()) GetValidWeapon();
  DrawList();
}

void TFormSelectWeapon::GetValidWeapon() { MakeEquippableList(); }

void TFormSelectWeapon::ColorListBox1Click() { ShowWeaponDetail(); }

void TFormSelectWeapon::ColorListBox1DblClick() {
  // Buys only where the Buy button could. The first click of the pair has already selected the row
  // and set the button for its weapon.
  if (ColorListBox1->SelectedRow() >= 0 && ButtonBuy->isEnabled()) ButtonBuy->click();
}

// Follows the selected row to its buffer entry and from there to the weapon, then fills the memo,
// the Buy button and the status row. Each early return leaves all of them as they were.
void TFormSelectWeapon::ShowWeaponDetail() {
  // Only a list that was hidden on purpose shows nothing (a list in a
  // window not shown yet counts as visible).
  if (ColorListBox1->isHidden() && ColorListBox1->testAttribute(Qt::WA_WState_ExplicitShowHide)) return;
  const int32_t row = ColorListBox1->SelectedRow();
  const TWpSelectBuffer& buffer = gData->WpSelBuf;
  // Covers both no selection and a row beyond the current list, since the row number is used
  // directly as an index into the buffer.
  if (row < 0 || row >= ListLength(buffer, buffer.Cur)) return;
  const int32_t index = buffer.List[buffer.Cur][row];
  const TWpData* weapon = ListWeapon(index);
  if (weapon == nullptr) return;
  // Set only after all the checks, so the weapon that Buy acts on is the one whose detail is on
  // display.
  CurWeapon = weapon;
  char text[kShopDetailSize] = {};
  VelaWp().LoadWpDetail(index, text);
  MemoWp->setPlainText(UiText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // A weapon that cannot be equipped can still be read about; only buying it is barred.
  ButtonBuy->setEnabled(gData->CanEquipWeapon(CurWeapon, &gData->Ak));
  StatusBar1->Show(WeaponWhatIfTexts(Slot, CurWeapon));
}

void TFormSelectWeapon::RunFilter(int32_t tag) {
  DialogOwnerScope owner(this);
  // Only a result of 0 redraws the list; with any other the rows stay as they are. The owner scope
  // lasts until the method returns, so it covers the redraw as well.
  if (VelaWp().SelectWpData(tag, &gData->WpSelBuf) == 0) UpdateListView();
}

void TFormSelectWeapon::RunSort(int32_t tag) {
  DialogOwnerScope owner(this);
  if (VelaWp().SortWpData(tag, &gData->WpSelBuf) == 0) UpdateListView();
}

void TFormSelectWeapon::SelectClick(const QAction* sender) { RunFilter(sender->data().toInt()); }

// In single mode a key sorts at once. In multi-key mode it is only noted down, and
// MnMultiSort2Click later runs all the noted keys together.
void TFormSelectWeapon::SortClick(const QAction* sender) {
  const int32_t tag = sender->data().toInt();
  // Remembered in both modes, so the direction button repeats the key chosen last.
  LastSortTag = tag;
  if (!MultiSortMode) {
    RunSort(tag);
    return;
  }
  if (MultiSortKeyCount >= kMaxSortKeys) return;
  // A result of 2 drops the key: nothing is stored and the count stays. The test for a distance
  // key comes first, so other keys never open the question.
  if (IsDistanceKey(tag) && VelaWp().DispRangeSelect() == 2) return;
  TWpSelectSettings& settings = gData->WpSelSettings;
  // The range is read after the question, so it is the one just given. Choosing price and then
  // damage fills entries 0 and 1 and leaves the count at 2; a key that asks nothing stores the
  // range as it stands.
  settings.MultiSortKeys[MultiSortKeyCount] = TWpMultiSortKey{settings.DistLow, settings.DistHigh, tag};
  MultiSortKeyCount += 1;
  MnMultiSort2->setEnabled(true);
  LabelSort->setText(UiText("ソート条件を " + std::to_string(MultiSortKeyCount) + " 個選択しています"));
}

// Turns the direction round and sorts again at once, unlike the menu items. ApplyShopModes has to
// come before RunSort, which passes on the key but no direction.
void TFormSelectWeapon::SpeedButtonSortDirectionClick() {
  gData->WpSort = gData->WpSort == 0 ? 1 : 0;
  ApplyShopModes();
  (gData->WpSort == 1 ? MnSortUp : MnSortDown)->setChecked(true);
  RunSort(LastSortTag);
}

// Only stores and applies the direction; the rows keep their order until the next sort.
void TFormSelectWeapon::MnSortClick(QAction* sender) {
  sender->setChecked(true);
  gData->WpSort = sender->data().toInt();
  ApplyShopModes();
}

// The common end of the five mode handlers; the pointer to member says which setting of gData to
// write. The setting is stored before ApplyShopModes, so the new value is there when the modes are
// applied.
void TFormSelectWeapon::SetMode(QMenu* menu, const char* label, QAction* item, int32_t TgData::*saved) {
  item->setChecked(true);
  // The string from ItemCaption is a temporary that lives to the end of this whole expression, so
  // its c_str() is still valid inside ModeMenuCaption.
  menu->setTitle(UiText(ModeMenuCaption(label, ItemCaption(item).c_str())));
  gData->*saved = item->data().toInt();
  ApplyShopModes();
}

void TFormSelectWeapon::MnAtDamageClick(QAction* sender) {
  SetMode(MnAttackDamage, "ダメージ計算", sender, &TgData::WpDamage);
}

void TFormSelectWeapon::MnAtCountClick(QAction* sender) {
  SetMode(MnAttackCount, "攻撃回数", sender, &TgData::WpAttackCount);
}

void TFormSelectWeapon::MnWpPackClick(QAction* sender) {
  SetMode(MnWpPack, "予備弾指定", sender, &TgData::WpOptionPack);
}

void TFormSelectWeapon::MnAtPowClick(QAction* sender) {
  SetMode(MnAtPow, "パワーセレクタ", sender, &TgData::WpPowerSelector);
}

void TFormSelectWeapon::MnWpFendClick(QAction* sender) {
  SetMode(MnWpFend, "武装の受け指定", sender, &TgData::WpFend);
}

void TFormSelectWeapon::CheckBoxValidWeaponClick() {
  // Unticking takes back one step with the same code as the undo item. Ticking needs nothing here,
  // because UpdateListView narrows the list while the box is checked.
  if (!CheckBoxValidWeapon->isChecked()) {
    DialogOwnerScope owner(this);
    VelaWp().SelectWpData(wfUndo, &gData->WpSelBuf);
  }
  UpdateListView();
}

// Switches the menu text, the prompt and the buttons together, so they cannot disagree about the
// mode. Keys are forgotten on entry, which makes a cancelled choice start again from none.
void TFormSelectWeapon::SetMultiSortMode(bool on) {
  MultiSortMode = on;
  if (on) {
    MnMultiSort1->setText(QStringLiteral("複合ｿｰﾄ中止(&M)"));
    MultiSortKeyCount = 0;
    LabelSort->setText(QStringLiteral("複合ソートの条件を５つまで選択できます。"));
  } else {
    MnMultiSort1->setText(QStringLiteral("複合ｿｰﾄ開始(&M)"));
    MnMultiSort2->setEnabled(false);
    LabelSort->clear();
  }
  // The direction button sorts at once by a single key, which would cut across a choice of keys
  // still being made.
  SpeedButtonSortDirection->setEnabled(!on);
}

void TFormSelectWeapon::MnMultiSort1Click() { SetMultiSortMode(!MultiSortMode); }

void TFormSelectWeapon::MnMultiSort2Click() {
  // The library gets only wsMultiKey, so the count has to be in the settings before the sort runs.
  // Entries from this count on may be left over from an earlier choice and do not belong to the
  // sort.
  gData->WpSelSettings.MultiSortCount = MultiSortKeyCount;
  RunSort(wsMultiKey);
  SetMultiSortMode(false);
}

void TFormSelectWeapon::MnEditCopyClick() {
  // copy() takes only the selected text, so the whole detail is selected first; it stays selected
  // afterwards.
  MemoWp->selectAll();
  MemoWp->copy();
}

// Asks for the place, the range and the options in turn and gathers the answers in local
// variables. CommitPurchase receives them all at once at the end, so leaving at any question needs
// nothing undone.
void TFormSelectWeapon::ButtonBuyClick() {
  const TWpData* w = CurWeapon;
  if (w == nullptr) return;
  TAkWeapon r = NewWeaponSlot(w);
  int32_t m[6];
  // The places are worked out on a copy, which is simply dropped if a later question is cancelled.
  for (int p = 0; p < 6; ++p) m[p] = gData->Ak.MountUsed[p];
  if (ChooseMountPlace(w, &r, m) != mrOk) return;

  // All options start at 0, so one that is never asked counts the same as one answered with No.
  int32_t opts[woCount] = {};
  int32_t distance = 0;
  // Asked after the mounting place, because both this test and the two-hand bonus below read the
  // slot as ChooseMountPlace left it. Without range data the distance stays 0.
  if (HasRangeData(&r)) {
    TFormSelectRange range(this);
    range.Weapon = w;
    range.TwoHandBonus = r.TwoHandBonus;
    range.StartDistance = 0;
    range.CanCancel = true;
    if (RunDialog(range) != DialogBase::mrOk) return;
    distance = range.Distance;
  }
  // Each question's Cancel ends the purchase with nothing changed.
  auto ask = [this, w, &opts](int32_t option) {
    const std::string question = OptionQuestion(option, w);
    const int32_t answer =
        DorvMessageBox(this, question.c_str(), kWeaponOptionCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
    // No leaves the option at 0 but still returns true, so the purchase goes on; any answer other
    // than Yes or No returns false and ends it.
    if (answer == IDYES) opts[option] = 1;
    return answer == IDYES || answer == IDNO;
  };
  // The order matters: PurchaseAsks is given the answers so far, so an earlier one can decide
  // whether a later question comes up.
  for (int32_t option : {woAutoFire, woPowerSelector, woSpareMagazine}) {
    if (PurchaseAsks(option, w, opts) && !ask(option)) return;
  }
  if (PurchaseAsks(woShield, w, opts)) {
    TFormSelectSheild shield(this);
    shield.CanCancel = true;
    if (RunDialog(shield) != DialogBase::mrOk) return;
    // This option holds the type 1 to 3 and not a mere yes, so 0 remains the value for no shield
    // type.
    opts[woShield] = shield.ShieldType;
  }
  // Comes after the shield, so the shield type is already among the answers that PurchaseAsks
  // sees.
  if (PurchaseAsks(woFend, w, opts) && !ask(woFend)) return;

  CommitPurchase(Slot, w, r, opts, distance, m);
  done(mrOk);
}

// Takes the place AutoMountPlace finds and asks only when that is negative. On a cancelled
// question the dialog's result is returned before TakeMountPlace, so neither the slot nor the
// mount counts have been handed over for change.
int TFormSelectWeapon::ChooseMountPlace(const TWpData* w, TAkWeapon* r, int32_t m[6]) {
  const int32_t kind = w->MountKind[0];
  int32_t place = AutoMountPlace(kind, m);
  if (place < 0) {
    TFormSelectPlace dialog(this);
    dialog.PlaceKind = kind;
    dialog.CanCancel = true;
    const int result = RunDialog(dialog);
    if (result != DialogBase::mrOk) return result;
    place = dialog.Place;
  }
  TakeMountPlace(place, kind, *r, m);
  return mrOk;
}

// The counterpart of RefundWeaponSlot in FormShow, for a visit that ends without a purchase.
// ButtonBuyClick closes through done and does not come here, so a newly bought weapon is not
// overwritten by the old booking.
void TFormSelectWeapon::ButtonCancelClick() { RebookWeaponSlot(Slot); }

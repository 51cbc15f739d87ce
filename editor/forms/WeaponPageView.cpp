/*
 * Shows and edits the weapon slots of the design held in gData, through a strip of slot buttons,
 * three inner sheets, and a bottom strip of totals and operation buttons. Build creates the
 * controls and ends with ConnectControls; the other methods rely on those controls existing.
 * Keyboard, mouse and drops share two cursors, SlotCursor and OpCursor, and the same five
 * operations, which act on the slot under SlotCursor. A change goes into the design first and is
 * then announced by designChanged; the operations do not redraw the rows themselves.
 * EnterWeaponMode and LeaveWeaponMode bracket the time in which the controls are enabled.
 */
#include "WeaponPageView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>

#include "Captions.h"
#include "ControlText.h"
#include "DesignChange.h"
#include "DialogBase.h"
#include "DialogRunner.h"
#include "FormSupport.h"
#include "KeyPreview.h"
#include "Libunit.h"
#include "MessageBox.h"
#include "PanelDrag.h"
#include "ReadOnlyLook.h"
#include "SharedTables.h"
#include "TFormSelectPart.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TFormSelectWeapon.h"
#include "TFormWpOption.h"
#include "TPageControl.h"
#include "TPanelButton.h"
#include "WeaponPage.h"
#include "WeaponPurchase.h"

namespace {

constexpr int kLeftStripWidth = 68;
constexpr int kBottomStripHeight = 79;
constexpr int kSlotButtonWidth = 44;
// Equal to kRowHeight, so a slot button centred on its row covers it from top to bottom at the
// unscaled size.
constexpr int kSlotButtonHeight = 28;
constexpr int kRowHeight = 28;  // a slot's row on sheets 0 and 1
constexpr int kRowSpacing = 6;
constexpr int kHeaderHeight = 16;  // the column headers above the rows
constexpr int kOpButtonHeight = 28;
constexpr int kTotalWidth = 56;
constexpr int kFocusHolderSize = 5;
constexpr int kPlaceWidth = 52;
constexpr int kBulletWidth = 56;
constexpr int kDistanceWidth = 96;
constexpr int kOptionWidth = 28;
constexpr int kShieldWidth = 52;
constexpr int kFixedFontPixels = 13;
// The options shown as check boxes, in column order. The shield is left out because it has several
// types and gets a push button instead. The values also index WpOptionBoxes and form the last
// digit of a box's tag, so they must stay below 10.
constexpr int32_t kOptionBoxes[] = {woAutoFire, woPowerSelector, woSpareMagazine, woFend};


// The position in this table is the operation's number: kOpNames, the member list in Build and the
// cases of RunOperation follow the same order and have to change together.
const char16_t* const kOpCaptions[WeaponPageView::kOperations] = {u"武装購入", u"武装売却", u"目標距離変更",
                                                                  u"オプション変更", u"装備個所変更"};
const char* const kOpNames[WeaponPageView::kOperations] = {"PnlOpBuy", "PnlOpSell", "PnlOpDistance", "PnlOpOption",
                                                           "PnlOpPlace"};
const char16_t* const kSlotCaptions[kWeaponSlots] = {u"１", u"２", u"３", u"４", u"５", u"６"};

// Names count from 1 while slots count from 0: stem "PanelWp" and slot 0 give "PanelWp1".
QString SlotName(const char* stem, int32_t slot) { return QString::fromLatin1(stem) + QString::number(slot + 1); }

void SetTag(QWidget* widget, int32_t tag) { widget->setProperty("Tag", tag); }

// The Tag of a control of the page: a panel button's own, else the property.
int32_t TagOf(const QWidget* widget) {
  if (const auto* button = qobject_cast<const TPanelButton*>(widget)) return button->Tag();
  const QVariant tag = widget->property("Tag");
  // -1 stands for "no tag". It is no valid slot, so SetSlotCursor and DropOnSlot turn it away by
  // their range checks.
  return tag.isValid() ? tag.toInt() : -1;
}

// The background is set for all colour groups but the text only for the active and inactive ones,
// so a disabled widget keeps its own disabled text colour. Without autoFillBackground a child
// widget would not paint the Window colour at all.
void Fill(QWidget* widget, const QColor& back, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, back);
  for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, QPalette::WindowText, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QColor Colour(TColor colour) { return ToQColor(colour, QPalette()); }

// A flat strip of the page, filled grey.
QFrame* Strip(QFrame* strip) {
  Fill(strip, Colour(clGray), Colour(clWhite));
  return strip;
}

// A panel of a slot's row: sunken, filled, one line of text.
QLabel* RowPanel(const QString& name, int32_t slot, TColor back, TColor text, QWidget* parent) {
  auto* panel = WithName(new QLabel(parent), name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setTextFormat(Qt::PlainText);
  panel->setFixedHeight(kRowHeight);
  panel->setMargin(2);
  panel->setAcceptDrops(false);
  Fill(panel, Colour(back), Colour(text));
  SetTag(panel, slot);
  return panel;
}

QLabel* Header(const char16_t* text, QWidget* parent, Qt::Alignment align = Qt::AlignCenter) {
  auto* label = new QLabel(UiText(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setFixedHeight(kHeaderHeight);
  label->setAlignment(align | Qt::AlignBottom);
  return label;
}

// Shared by the name and option sheets. PlaceSlotButtons measures only the rows of the name sheet,
// so the slot buttons line up with the option rows just because both sheets use the same margins,
// spacing, header height and row height.
QGridLayout* SheetGrid(QWidget* sheet) {
  auto* grid = new QGridLayout(sheet);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(kRowSpacing);
  return grid;
}

// A panel button of the page: white caption, teal when the cursor is on it,
// grey otherwise; disabled until weapon mode enables it.
TPanelButton* PageButton(const QString& name, const QString& caption, int32_t tag, QWidget* parent) {
  auto* button = WithName(new TPanelButton(parent), name);
  button->SetCaption(caption);
  button->SetTag(tag);
  button->SetColorActive(clTeal);
  button->SetColorBack(clGray);
  button->SetColor(clGray);
  QPalette palette = button->palette();
  // This call sets the colour for every group, the disabled one included, so the disabled grey has
  // to be set after it.
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
  button->setPalette(palette);
  button->setEnabled(false);
  return button;
}

// A cursor one step on, round from the last entry to the first and back.
int32_t Step(int32_t at, int32_t step, int32_t count) { return (at + step + count) % count; }

// Runs action when the widget gets a left press or a double click (the
// labels and check boxes of the rows have no such signals).
class RowMouse : public QObject {
 public:
  // The target becomes the parent, so the filter is deleted together with the widget it watches
  // and nobody needs to keep a pointer to it. Either action may be empty and is then skipped.
  RowMouse(QWidget* target, std::function<void()> press, std::function<void()> doubleClick)
      : QObject(target), press_(std::move(press)), doubleClick_(std::move(doubleClick)) {
    target->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool left = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
                      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // Qt delivers a double click as a press, a release and then the double-click event, so press_
    // has already run when doubleClick_ does. The rows depend on this: the press selects the slot
    // on which the double click's operation works.
    if (left && event->type() == QEvent::MouseButtonPress && press_) press_();
    if (left && event->type() == QEvent::MouseButtonDblClick && doubleClick_) doubleClick_();
    // The base filter returns false, so the event still reaches the widget and a check box goes on
    // to toggle as usual.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> press_;
  std::function<void()> doubleClick_;
};

}  // namespace

// --- Construction ----------------------------------------------------------------

WeaponPageView::WeaponPageView(QWidget* parent) : QWidget(parent) {}

void WeaponPageView::Build() {
  // A second call does nothing, so the controls and their connections are made once. PanelWpLeft
  // is the mark for this and must be null until the first call.
  if (PanelWpLeft != nullptr) return;
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);

  // Left strip: "番号" and the six slot buttons, each beside its row (placed
  // when the rows are, PlaceSlotButtons), and the focus holder.
  Strip(CONTROL(PanelWpLeft, new QFrame(this)));
  PanelWpLeft->setFixedWidth(kLeftStripWidth);
  auto* number = WithName(new QLabel(QStringLiteral("番号"), PanelWpLeft), QStringLiteral("LabelWpNo"));
  number->setAlignment(Qt::AlignCenter);
  number->setGeometry(0, 0, kLeftStripWidth, kHeaderHeight);
  // Each button is reachable both by its own member and by its index in SlotButtons; this list
  // pairs the two.
  TPanelButton** slotMembers[kWeaponSlots] = {&PanelWp1, &PanelWp2, &PanelWp3, &PanelWp4, &PanelWp5, &PanelWp6};
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    TPanelButton* button = PageButton(SlotName("PanelWp", i), UiText(kSlotCaptions[i]), i, PanelWpLeft);
    // Only the size is set here. The strip has no layout, and the position comes from
    // PlaceSlotButtons once the rows have theirs.
    button->resize(kSlotButtonWidth, kSlotButtonHeight);
    *slotMembers[i] = button;
    SlotButtons[static_cast<size_t>(i)] = button;
  }
  // An almost invisible widget whose purpose is to hold the keyboard focus in weapon mode, so that
  // the focus does not rest on a control that would use the arrow keys, Space or Return itself.
  CONTROL(TabControlWp, new QWidget(PanelWpLeft));
  TabControlWp->setFocusPolicy(Qt::StrongFocus);
  TabControlWp->setGeometry(0, 0, kFocusHolderSize, kFocusHolderSize);
  TabControlWp->setEnabled(false);
  grid->addWidget(PanelWpLeft, 0, 0);

  // The inner page control.
  CONTROL(PageControlWp, new TPageControl(this));
  CONTROL(TabSheetWpName, new QWidget);
  CONTROL(TabSheetWpOption, new QWidget);
  CONTROL(TabSheetWpDetail, new QWidget);
  PageControlWp->AddPage(TabSheetWpName, QStringLiteral("武装名表示"));
  PageControlWp->AddPage(TabSheetWpOption, QStringLiteral("オプション設定"));
  PageControlWp->AddPage(TabSheetWpDetail, QStringLiteral("武装詳細表示"));
  BuildNameSheet();
  BuildOptionSheet();
  BuildDetailSheet();
  PageControlWp->setEnabled(false);
  // Disabled in its own right and not merely through the page control. Qt keeps such a widget
  // disabled when its parent is enabled, which is why SetWeaponModeLook enables the sheet
  // separately.
  TabSheetWpDetail->setEnabled(false);
  grid->addWidget(PageControlWp, 0, 1);

  // Bottom strip: the totals, then the five operation buttons.
  Strip(CONTROL(PanelWpBottom, new QFrame(this)));
  PanelWpBottom->setFixedHeight(kBottomStripHeight);
  auto* bottom = new QVBoxLayout(PanelWpBottom);
  bottom->setContentsMargins(6, 6, 6, 6);
  bottom->setSpacing(6);
  auto* totals = new QHBoxLayout;
  totals->setSpacing(6);
  auto total = [this, totals](const char16_t* caption, QLabel* panel) {
    auto* label = new QLabel(UiText(caption), PanelWpBottom);
    totals->addWidget(label);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedSize(kTotalWidth, kHeaderHeight + 6);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel->setMargin(2);
    // Worked out from the slots, never typed: the read-only face, navy text.
    ShowAsReadOnly(panel);
    // The background is read back from the panel after ShowAsReadOnly has run, so that Fill
    // replaces the text colour and leaves the face as it is.
    Fill(panel, panel->palette().color(QPalette::Window), Colour(clNavy));
    totals->addWidget(panel);
    totals->addSpacing(12);
  };
  total(u"総合防御率", CONTROL(PanelDefence, new QLabel(PanelWpBottom)));
  total(u"総合被弾率", CONTROL(PanelHit, new QLabel(PanelWpBottom)));
  totals->addStretch(1);
  bottom->addLayout(totals);
  auto* operations = new QHBoxLayout;
  operations->setSpacing(4);
  TPanelButton** ops[kOperations] = {&PnlOpBuy, &PnlOpSell, &PnlOpDistance, &PnlOpOption, &PnlOpPlace};
  // Operation tags start at kFirstOperationTag, apart from the slot tags 0 to 5, so that the tag
  // alone tells the end of a drag whether it landed on a slot or an operation.
  for (int32_t op = 0; op < kOperations; ++op) {
    TPanelButton* button =
        PageButton(QString::fromLatin1(kOpNames[op]), UiText(kOpCaptions[op]), kFirstOperationTag + op, PanelWpBottom);
    button->setFixedHeight(kOpButtonHeight);
    *ops[op] = button;
    OpButtons[static_cast<size_t>(op)] = button;
    operations->addWidget(button, 1);
  }
  bottom->addLayout(operations);
  grid->addWidget(PanelWpBottom, 1, 0, 1, 2);

  // WeaponModeButtons lists the slot buttons first and the operation buttons after them.
  // SetWeaponModeLook enables exactly this list, and AcceptsSlotDrag accepts each of its buttons
  // as a drop target.
  std::copy(SlotButtons.begin(), SlotButtons.end(), WeaponModeButtons.begin());
  std::copy(OpButtons.begin(), OpButtons.end(), WeaponModeButtons.begin() + kWeaponSlots);
  // Has to come last: it connects the rows, boxes and buttons made above, and calling it earlier
  // would dereference pointers that are not set yet.
  ConnectControls();
}

void WeaponPageView::BuildNameSheet() {
  QWidget* s = TabSheetWpName;
  QGridLayout* grid = SheetGrid(s);
  grid->addWidget(Header(u"武装名", s), 0, 0);
  grid->addWidget(Header(u"装備箇所", s), 0, 1);
  grid->addWidget(Header(u"攻撃回数", s), 0, 2);
  grid->addWidget(Header(u"目標距離", s), 0, 3);
  // Grid row 0 holds the headers, so slot i stands in grid row i + 1.
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    const size_t k = static_cast<size_t>(i);
    WpNamePanels[k] = RowPanel(SlotName("PanelWpName", i), i, clWhite, clGray, s);
    WpPlacePanels[k] = RowPanel(SlotName("PanelWpPlace", i), i, clGray, clWhite, s);
    WpBulletPanels[k] = RowPanel(SlotName("PanelWpBullet", i), i, clBlue, clWhite, s);
    WpDistancePanels[k] = RowPanel(SlotName("PanelWpDistance", i), i, clPurple, clWhite, s);
    WpPlacePanels[k]->setFixedWidth(kPlaceWidth);
    WpPlacePanels[k]->setAlignment(Qt::AlignCenter);
    WpBulletPanels[k]->setFixedWidth(kBulletWidth);
    WpBulletPanels[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The strip's nine distances line up in a fixed-pitch font.
    WpDistancePanels[k]->setFixedWidth(kDistanceWidth);
    WpDistancePanels[k]->setFont(FixedPitchFont(kFixedFontPixels));
    grid->addWidget(WpNamePanels[k], i + 1, 0);
    grid->addWidget(WpPlacePanels[k], i + 1, 1);
    grid->addWidget(WpBulletPanels[k], i + 1, 2);
    grid->addWidget(WpDistancePanels[k], i + 1, 3);
  }
  grid->setColumnStretch(0, 1);
  // The empty row below the last slot takes up all spare height, which keeps the six rows together
  // at the top instead of spreading them over the sheet.
  grid->setRowStretch(kWeaponSlots + 1, 1);
}

void WeaponPageView::BuildOptionSheet() {
  QWidget* s = TabSheetWpOption;
  QGridLayout* grid = SheetGrid(s);
  grid->addWidget(Header(u"武装名", s), 0, 0);
  struct THeader {
    const char16_t* caption;
    const char16_t* hint;
  };
  // Columns 1..5: auto-fire, power selector, spare magazine, fend, shield.
  const THeader headers[] = {{u"Ａ", u"オート射撃の指定"},
                             {u"Ｐ", u"パワーセレクターの指定"},
                             {u"＋", u"予備弾装の指定"},
                             {u"受", u"受け指定"},
                             {u"盾", u"盾タイプの指定"}};
  // Captions and boxes are matched by position alone: the first four headers have to follow the
  // order of kOptionBoxes, and the fifth belongs to the shield button.
  for (int column = 0; column < 5; ++column) {
    QLabel* header = Header(headers[column].caption, s);
    header->setToolTip(UiText(headers[column].hint));
    grid->addWidget(header, 0, column + 1);
  }
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    const size_t k = static_cast<size_t>(i);
    WpName2Panels[k] = RowPanel(SlotName("PanelWpName2", i), i, clWhite, clNavy, s);
    grid->addWidget(WpName2Panels[k], i + 1, 0);
    int column = 1;
    for (int32_t option : kOptionBoxes) {
      auto* box = WithName(new QCheckBox(s), QStringLiteral("CheckBoxAuto%1_%2").arg(i + 1).arg(option));
      box->setFixedSize(kOptionWidth, kRowHeight);
      // Slot and option packed into one number, slot * 10 + option. Slot 2 with option 3 gives 23,
      // from which the click handlers get back 23 / 10 = 2 and 23 % 10 = 3.
      SetTag(box, i * 10 + option);
      WpOptionBoxes[k][static_cast<size_t>(option)] = box;
      grid->addWidget(box, i + 1, column++, Qt::AlignCenter);
    }
    auto* shield = WithName(new QPushButton(QStringLiteral("-"), s), SlotName("ButtonSheild", i));
    shield->setFixedSize(kShieldWidth, kRowHeight);
    // In a dialog, an auto-default button can be triggered by Return, a key that KeyDown uses to
    // run the current operation.
    shield->setAutoDefault(false);
    shield->setFocusPolicy(Qt::NoFocus);
    // The shield's tag is the plain slot, not the packed form of the check boxes, and
    // ButtonSheild1Click reads it undivided.
    SetTag(shield, i);
    ShieldButtons[k] = shield;
    // The shield button is also entered under its option index. The loops over kOptionBoxes never
    // reach this entry, so it is not treated as a check box.
    WpOptionBoxes[k][woShield] = shield;
    // After the four boxes column has gone from 1 to 5, the place under the shield header.
    grid->addWidget(shield, i + 1, column);
  }
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(kWeaponSlots + 1, 1);
}

void WeaponPageView::BuildDetailSheet() {
  QWidget* s = TabSheetWpDetail;
  auto* layout = new QVBoxLayout(s);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->setSpacing(4);
  auto* choice = new QHBoxLayout;
  CONTROL(RadioButtonWp1, new QRadioButton(QStringLiteral("全ての武装の一覧表示"), s));
  CONTROL(RadioButtonWp2, new QRadioButton(QStringLiteral("番号で指定した武装のカタログ表示"), s));
  RadioButtonWp1->setChecked(true);
  RadioButtonWp1->setFocusPolicy(Qt::NoFocus);
  RadioButtonWp2->setFocusPolicy(Qt::NoFocus);
  choice->addWidget(RadioButtonWp1);
  choice->addWidget(RadioButtonWp2);
  choice->addStretch(1);
  layout->addLayout(choice);
  CONTROL(MemoWpDetail, new QPlainTextEdit(s));
  MemoWpDetail->setReadOnly(true);
  MemoWpDetail->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoWpDetail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The font for the default resolution serves only until the first ShowWeaponDetail, which sets
  // it again from gData->Resolution.
  MemoWpDetail->setFont(FixedPitchFont(ResolutionValue(kDefaultResolution, rcWeaponFont)));
  layout->addWidget(MemoWpDetail, 1);
}

void WeaponPageView::ConnectControls() {
  for (TPanelButton* button : SlotButtons) {
    const int32_t slot = button->Tag();
    connect(button, &TPanelButton::clicked, this, [this, slot] { PanelWpNoClick(slot); });
    // A press hands the button to PanelWpNoMouseDown, which may start a drag, while clicked moves
    // the cursor. The button itself is passed because it is the source of the drag.
    connect(button, &TPanelButton::mouseDown, this,
            [this, button](Qt::MouseButton pressed, Qt::KeyboardModifiers shift, int, int) {
              PanelWpNoMouseDown(button, pressed, shift);
            });
  }
  for (int32_t op = 0; op < kOperations; ++op) {
    TPanelButton* button = OpButtons[static_cast<size_t>(op)];
    // A left press moves the operation cursor at once; the operation itself waits for clicked.
    connect(button, &TPanelButton::mouseDown, this,
            [this, op](Qt::MouseButton pressed, Qt::KeyboardModifiers, int, int) {
              if (pressed == Qt::LeftButton) PnlOpMouseDown(op);
            });
    connect(button, &TPanelButton::clicked, this, [this, op] { RunOperation(op); });
  }
  // A press on any panel of a row makes its slot current; a double click
  // runs the operation of its column on it.
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Press selects the slot, double click runs the given operation. The operation takes no slot
    // argument and reads SlotCursor, so it relies on the press having come first.
    auto row = [this, i](QLabel* panel, void (WeaponPageView::*operation)()) {
      new RowMouse(
          panel, [this, i] { PanelWpNoClick(i); }, [this, operation] { (this->*operation)(); });
    };
    row(WpNamePanels[k], &WeaponPageView::PanelOpBuyClick);
    row(WpName2Panels[k], &WeaponPageView::PanelOpBuyClick);
    row(WpPlacePanels[k], &WeaponPageView::PanelOpPlaceClick);
    row(WpBulletPanels[k], &WeaponPageView::PanelOpOptionClick);
    row(WpDistancePanels[k], &WeaponPageView::PanelOpDistanceClick);
    for (int32_t option : kOptionBoxes) {
      QAbstractButton* box = WpOptionBoxes[k][static_cast<size_t>(option)];
      connect(box, &QAbstractButton::clicked, this, [this, box] { CheckBoxAuto1Click(box); });
      // Pressing a box makes its slot current as well. There is no double-click action, since the
      // box deals with its clicks through the connection above.
      new RowMouse(
          box, [this, box] { CheckBoxAuto1MouseDown(box); }, nullptr);
    }
    QPushButton* shield = ShieldButtons[k];
    connect(shield, &QPushButton::clicked, this, [this, shield] { ButtonSheild1Click(shield); });
  }
  connect(RadioButtonWp1, &QRadioButton::clicked, this, [this] { RadioButtonWp1Click(); });
  connect(RadioButtonWp2, &QRadioButton::clicked, this, [this] { RadioButtonWp1Click(); });
  // A change of sheet refills the sheet now in front, because RefreshWeaponRow updates only the
  // visible one. In weapon mode the focus then returns to the holder, so that the keys keep
  // working the page.
  connect(PageControlWp, &TPageControl::currentChanged, this, [this] {
    PageControlWpChange();
    if (WeaponMode == 1) TabControlWp->setFocus();
  });

  // PanelDrag gets three callbacks: which control under the cursor counts as a target, what to
  // note while hovering over it, and what to do at the end.
  slotDrag_ = new PanelDrag(
      this, [this](QWidget* under) { return AcceptsSlotDrag(under); },
      [this](QWidget* target) { PanelWpNoDragOver(target); },
      [this](QWidget* source, QWidget* target) { PanelWpNoEndDrag(source, target); });

  // The slot buttons stand beside the rows of the names, wherever the
  // layout (and the window's scale) puts those.
  struct Placer : QObject {
    explicit Placer(WeaponPageView* page) : QObject(page), page_(page) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show) {
        // PlaceSlotButtons moves only children of the left strip, and none of those is watched, so
        // placing them cannot call this filter again.
        page_->PlaceSlotButtons();
      }
      return QObject::eventFilter(watched, event);
    }
    WeaponPageView* page_;
  };
  // The first and last name rows are enough to notice a shift or stretch of the rows between them;
  // the strip and the page control cover changes of the surrounding layout.
  auto* placer = new Placer(this);
  for (QWidget* watched : {static_cast<QWidget*>(PanelWpLeft), static_cast<QWidget*>(PageControlWp),
                           static_cast<QWidget*>(WpNamePanels[0]), static_cast<QWidget*>(WpNamePanels[5])}) {
    watched->installEventFilter(placer);
  }
}

void WeaponPageView::PlaceSlotButtons() {
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    QLabel* row = WpNamePanels[static_cast<size_t>(i)];
    TPanelButton* button = SlotButtons[static_cast<size_t>(i)];
    // Goes from the row to the page and from there into the strip, the two having only the page as
    // common ancestor. With a row 28 high whose top is at 30, the centre is 44 and a button 28
    // high lands at 44 - 14 = 30; across, (68 - 44) / 2 = 12.
    const QPoint centre = PanelWpLeft->mapFrom(this, row->mapTo(this, QPoint(0, row->height() / 2)));
    button->move((PanelWpLeft->width() - button->width()) / 2, centre.y() - button->height() / 2);
  }
  QWidget* header = PanelWpLeft->findChild<QLabel*>(QStringLiteral("LabelWpNo"));
  // Puts the strip's caption level with the column headers: with the first button at 30 it goes to
  // 30 - 6 - 16 = 8. A negative result is held at 0, so the caption does not slip out at the top.
  const int top = SlotButtons[0]->y() - kRowSpacing - kHeaderHeight;
  if (header != nullptr) header->move(0, std::max(0, top));
  TabControlWp->move(0, PanelWpLeft->height() - kFocusHolderSize);
}

// --- Weapon mode ------------------------------------------------------------------

void WeaponPageView::SetWeaponModeLook(bool on) {
  for (TPanelButton* button : WeaponModeButtons) button->SetButtonEnabled(on);
  for (QLabel* panel : WpNamePanels) {
    // The same navy is set in both modes. The greyed look outside weapon mode comes from
    // setEnabled(false), as Fill leaves the disabled text colour alone.
    Fill(panel, Colour(clWhite), Colour(clNavy));
    panel->setEnabled(on);
  }
  PageControlWp->setEnabled(on);
  TabControlWp->setEnabled(on);
  TabSheetWpOption->setEnabled(on);
  TabSheetWpDetail->setEnabled(on);
}

void WeaponPageView::EnterWeaponMode() {
  // Must precede setFocus, since Qt does not give the focus to a disabled widget and the holder is
  // disabled outside weapon mode.
  SetWeaponModeLook(true);
  TabControlWp->setFocus();
  if (SwapPending != 0) SlotButtons[static_cast<size_t>(SwapFirst)]->SetPressed(false);
  OpCursor = 0;
  SlotCursor = 0;
  // Called directly and not through SetSlotCursor, which returns early when the cursor is already
  // at the requested slot and would leave no button lit.
  MoveSlotHighlight(0, kWeaponSlots - 1);
  MoveOpHighlight(0, 3);
  SwapPending = 0;
  WeaponMode = 1;
}

void WeaponPageView::LeaveWeaponMode() {
  // A drag still under way is given up first, so that it cannot end on a page that has left weapon
  // mode.
  if (slotDrag_->Active()) slotDrag_->Abandon();
  // With the same index twice, the button is lit and then cleared, which leaves none highlighted
  // while the cursor value stays as it is.
  MoveOpHighlight(OpCursor, OpCursor);
  // Has to run before the pending slot is released below: it calls ShowPressedSlot, which would
  // press that button again while SwapPending is still set.
  MoveSlotHighlight(SlotCursor, SlotCursor);
  // A keyboard swap still pending is dropped with the mode.
  if (SwapPending != 0) SlotButtons[static_cast<size_t>(SwapFirst)]->SetPressed(false);
  SwapPending = 0;
  SetWeaponModeLook(false);
  WeaponMode = 0;
}

// A key that is used is set to 0 to tell the caller it has been consumed; any other key is
// returned unchanged. The arrows wrap round, so Up on slot 0 goes to slot 5. WeaponMode is not
// tested here, so the caller decides when keys arrive.
void WeaponPageView::KeyDown(int32_t& key) {
  switch (key) {
    case vkReturn: RunOperation(OpCursor); break;
    case vkSpace: SelectOrSwapSlot(); break;
    case vkLeft: SetOpCursor(Step(OpCursor, -1, kOperations)); break;
    case vkRight: SetOpCursor(Step(OpCursor, 1, kOperations)); break;
    case vkUp: SetSlotCursor(Step(SlotCursor, -1, kWeaponSlots)); break;
    case vkDown: SetSlotCursor(Step(SlotCursor, 1, kWeaponSlots)); break;
    default: return;
  }
  key = 0;
}

// Lights the new button before clearing the old one, so equal arguments end with the button unlit.
// The memo follows the cursor only when the detail sheet is in front and set to show a single
// weapon; the list of all weapons does not depend on the slot.
void WeaponPageView::MoveSlotHighlight(int32_t newSlot, int32_t oldSlot) {
  SlotButtons[static_cast<size_t>(newSlot)]->SetActive(true);
  SlotButtons[static_cast<size_t>(oldSlot)]->SetActive(false);
  ShowPressedSlot();
  if (RadioButtonWp2->isChecked() && PageControlWp->currentIndex() == wsDetail) ShowWeaponDetail(newSlot);
}

void WeaponPageView::MoveOpHighlight(int32_t newOp, int32_t oldOp) {
  OpButtons[static_cast<size_t>(newOp)]->SetActive(true);
  OpButtons[static_cast<size_t>(oldOp)]->SetActive(false);
}

// The slot chosen by a first Space keeps its pressed look while the cursor
// moves on (a change of look takes it away).
void WeaponPageView::ShowPressedSlot() {
  if (SwapPending == 0) return;
  TPanelButton* first = SlotButtons[static_cast<size_t>(SwapFirst)];
  first->SetPressed(false);
  first->SetPressed(true);
}

// Out-of-range values, such as the -1 of a control without a tag, are ignored, and so is the
// current slot, which spares a needless redraw. SlotCursor is updated before the highlight moves.
void WeaponPageView::SetSlotCursor(int32_t slot) {
  if (slot < 0 || slot >= kWeaponSlots || slot == SlotCursor) return;
  const int32_t old = SlotCursor;
  SlotCursor = slot;
  MoveSlotHighlight(slot, old);
}

void WeaponPageView::SetOpCursor(int32_t op) {
  if (op < 0 || op >= kOperations || op == OpCursor) return;
  const int32_t old = OpCursor;
  OpCursor = op;
  MoveOpHighlight(op, old);
}

// Space works in two steps. The first marks the slot under the cursor and sets SwapPending; the
// second swaps it with the slot the cursor is on by then. With slot 1 marked and the cursor moved
// to 4, slots 1 and 4 change places. A second Space on the same slot only removes the mark:
// nothing is swapped or announced.
void WeaponPageView::SelectOrSwapSlot() {
  if (SwapPending == 0) {
    SwapFirst = SlotCursor;
    SwapPending = -1;
    SlotButtons[static_cast<size_t>(SwapFirst)]->SetPressed(true);
    return;
  }
  if (SwapFirst != SlotCursor) {
    gData->SwapWeaponSlots(SwapFirst, SlotCursor);
    emit designChanged(dcModified | dcPages);
  }
  SwapPending = 0;
  TPanelButton* first = SlotButtons[static_cast<size_t>(SwapFirst)];
  first->SetPressed(false);
  // The button under the cursor shows the cursor again.
  if (SwapFirst == SlotCursor) {
    first->SetActive(false);
    first->SetActive(true);
  }
}

// --- Rows of the inner sheets ------------------------------------------------------

void WeaponPageView::PageControlWpChange() {
  // The detail sheet has one text for the current slot, whereas the other two sheets have a row
  // for each slot and need all of them filled.
  if (PageControlWp->currentIndex() == wsDetail) {
    ShowWeaponDetail(SlotCursor);
    return;
  }
  for (int32_t i = 0; i < kWeaponSlots; ++i) RefreshWeaponRow(i);
}

// Updates only the sheet in front. The hidden sheets may hold old text until PageControlWpChange
// fills them on being shown.
void WeaponPageView::RefreshWeaponRow(int32_t slot) {
  switch (PageControlWp->currentIndex()) {
    case wsNames: ShowWeaponNameRow(slot); break;
    case wsOptions: ShowWeaponOptionRow(slot); break;
    case wsDetail: ShowWeaponDetail(slot); break;
    default: break;
  }
}

void WeaponPageView::ShowWeaponNameRow(int32_t slot) {
  const size_t k = static_cast<size_t>(slot);
  const TWeaponRowTexts row = WeaponRowTexts(slot);
  WpNamePanels[k]->setText(UiText(row.Name));
  WpPlacePanels[k]->setText(UiText(row.Place));
  WpBulletPanels[k]->setText(UiText(row.Attacks));
  WpDistancePanels[k]->setText(UiText(row.Distance));
}

void WeaponPageView::ShowWeaponOptionRow(int32_t slot) {
  const size_t k = static_cast<size_t>(slot);
  // The previous value is put back at the end, not simply false, so that a call made while filling
  // is already under way does not end it too early. CheckBoxAuto1Click ignores clicks as long as
  // filling_ is set.
  const bool filling = filling_;
  filling_ = true;
  ReadSlotOptions(slot);
  WpName2Panels[k]->setText(UiText(WeaponRowTexts(slot).Name));
  for (int32_t option : kOptionBoxes) {
    QAbstractButton* box = WpOptionBoxes[k][static_cast<size_t>(option)];
    const bool available = gData->WpOptionAvail[slot][option] == 1;
    // A box is ticked only if the option is both available and set. A setting of 1 on an
    // unavailable option shows as an unticked, disabled box.
    box->setChecked(available && gData->WpOption[slot][option] == 1);
    box->setEnabled(available);
  }
  const bool shield = gData->WpOptionAvail[slot][woShield] == 1;
  ShieldButtons[k]->setEnabled(shield);
  ShieldButtons[k]->setText(UiText(ShieldCaption(gData->WpOption[slot][woShield], shield)));
  filling_ = filling;
}

void WeaponPageView::ShowWeaponDetail(int32_t slot) {
  // Set on every call, so that a changed gData->Resolution shows up in the memo with the next
  // text.
  MemoWpDetail->setFont(FixedPitchFont(ResolutionValue(gData->Resolution, rcWeaponFont)));
  const std::string text = WeaponDetailText(slot, RadioButtonWp1->isChecked());
  MemoWpDetail->setPlainText(UiText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void WeaponPageView::ShowWeaponTotals() {
  PanelDefence->setText(UiText(DefenceTotalText()));
  PanelHit->setText(UiText(HitTotalText()));
}

// Serves both radio buttons: ShowWeaponDetail reads for itself which one is checked. The focus
// goes back to the holder so that the keys stay with the page.
void WeaponPageView::RadioButtonWp1Click() {
  ShowWeaponDetail(SlotCursor);
  TabControlWp->setFocus();
}

// --- Mouse on the page ---------------------------------------------------------------

void WeaponPageView::PanelWpNoClick(int32_t slot) { SetSlotCursor(slot); }

void WeaponPageView::PnlOpMouseDown(int32_t op) { SetOpCursor(op); }

void WeaponPageView::CheckBoxAuto1MouseDown(QAbstractButton* sender) { SetSlotCursor(TagOf(sender) / 10); }

void WeaponPageView::CheckBoxAuto1Click(QAbstractButton* sender) {
  const int32_t tag = TagOf(sender);
  const int32_t slot = tag / 10;
  // A click changes nothing while a row is being filled or when the slot holds no bought weapon.
  // The slot comes from the tag and not from SlotCursor, so the handler does not depend on the
  // press having moved the cursor.
  if (filling_ || !WeaponSlotBought(slot)) return;
  SetSlotOption(slot, tag % 10, sender->isChecked());
  emit designChanged(dcPartsChanged);
}

void WeaponPageView::ButtonSheild1Click(QAbstractButton* sender) {
  const int32_t slot = TagOf(sender);
  if (!WeaponSlotBought(slot)) return;
  // Each click moves on to the next shield type; there is no list to choose from.
  NextShieldType(slot);
  emit designChanged(dcFigures | dcModified | dcPages);
  // The shield button has no RowMouse, so the cursor is moved here, and only for a bought slot.
  SetSlotCursor(slot);
}

// --- Drag of a slot button ---------------------------------------------------------

QWidget* WeaponPageView::AcceptsSlotDrag(QWidget* under) const {
  // Climbs from the widget under the mouse towards the page, so that a child inside a button or
  // label still finds its target. Reaching the page or the top of the parents without a match
  // gives null, meaning no drop here.
  for (QWidget* w = under; w != nullptr && w != this; w = w->parentWidget()) {
    for (TPanelButton* button : WeaponModeButtons) {
      if (w == button) return w;
    }
    for (size_t k = 0; k < WpNamePanels.size(); ++k) {
      if (w == WpNamePanels[k] || w == WpName2Panels[k]) return w;
    }
  }
  return nullptr;
}

void WeaponPageView::PanelWpNoMouseDown(TPanelButton* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  if (button != Qt::LeftButton) return;
  // The modifier keys are recorded as bits at the moment of the press, and DropOnSlot reads them
  // from there. So Ctrl held at the press makes the drag a copy, even if it is released before the
  // drop.
  DragShift =
      static_cast<uint8_t>(((shift & Qt::ShiftModifier) != 0 ? 0x01 : 0) | ((shift & Qt::AltModifier) != 0 ? 0x02 : 0) |
                           ((shift & Qt::ControlModifier) != 0 ? kDragCtrl : 0));
  slotDrag_->Start(sender, (DragShift & kDragCtrl) != 0);
}

void WeaponPageView::PanelWpNoDragOver(QWidget* target) { DragTarget = TagOf(target); }

void WeaponPageView::PanelWpNoEndDrag(QWidget* source, QWidget* target) {
  // The last step of a drag repeats the checks, because the mode may have ended or the target may
  // have been hidden since the drag began.
  if (WeaponMode != 1 || source == nullptr || target == nullptr || !target->isVisible()) return;
  // Only a control of this page, whose origin lies within it.
  if (!isAncestorOf(target) || !rect().contains(target->mapTo(this, QPoint(0, 0)))) return;
  const int32_t tag = TagOf(target);
  const int32_t slot = TagOf(source);
  switch (DropAction(tag)) {
    case daSlot:
      // DropOnSlot takes its target from DragTarget, so the control actually dropped on is written
      // there instead of relying on the last hover.
      DragTarget = tag;
      DropOnSlot(slot);
      break;
    case daOperation:
      // The operation acts on the slot that was dragged.
      SetSlotCursor(slot);
      // Turns the tag back into the operation's number: kFirstOperationTag + 2 gives 2, the change
      // of target distance.
      RunOperation(tag - kFirstOperationTag);
      break;
    default: break;
  }
}

// Swaps the two slots, or copies source over target if Ctrl was down at the press. Dragging slot 0
// onto slot 2 with Ctrl overwrites slot 2 and leaves slot 0 as it was. A drop on the slot itself
// does nothing.
void WeaponPageView::DropOnSlot(int32_t source) {
  const int32_t target = DragTarget;
  if (target == source || target < 0 || target >= kWeaponSlots || source < 0 || source >= kWeaponSlots) return;
  // One change of the design whichever it was; a copy adds its price and
  // weight. A refused copy has warned and changed nothing, so the design
  // is not marked modified.
  if ((DragShift & kDragCtrl) != 0) {
    if (CopyWeaponSlot(target, source)) emit designChanged(dcPartsChanged);
  } else {
    gData->SwapWeaponSlots(target, source);
    emit designChanged(dcModified | dcPages);
  }
  // The cursor follows to the target slot in every case that gets this far, a refused copy
  // included.
  SetSlotCursor(target);
}

// Returns true only when the record has really been copied, since the caller announces a change on
// that result. The two refusals with a reason warn the user; any other outcome of the check is
// turned down silently.
bool WeaponPageView::CopyWeaponSlot(int32_t target, int32_t source) {
  switch (CheckCopyWeaponSlot(target, source)) {
    case ccOriginal: WeaponWarning(kWarnOriginalCopy, kCaptionWarning); return false;
    case ccRefused: WeaponWarning(kWarnCannotCopy, kCaptionWarning); return false;
    case ccCopy: CopyWeaponSlotRecord(target, source); return true;
    default: return false;
  }
}

// --- Operations ----------------------------------------------------------------------

void WeaponPageView::RunOperation(int32_t op) {
  // The common entry for Return, a click on an operation button and a drop on one. The numbers are
  // the positions in kOpCaptions, and any other number does nothing.
  switch (op) {
    case 0: PanelOpBuyClick(); break;
    case 1: PanelOpSellClick(); break;
    case 2: PanelOpDistanceClick(); break;
    case 3: PanelOpOptionClick(); break;
    case 4: PanelOpPlaceClick(); break;
    default: break;
  }
}

// The dialogs and boxes of the page belong to the main window.
void WeaponPageView::WeaponWarning(const char* text, const char* caption) {
  DorvMessageBox(window(), text, caption, MB_OK | MB_ICONEXCLAMATION);
}

// Two dialogs in turn: the first picks the kind of part, the second offers weapons filtered by it.
// Leaving the first ends the purchase with nothing changed. SetOpCursor comes first because a
// double click on a row gets here without passing an operation button.
void WeaponPageView::PanelOpBuyClick() {
  SetOpCursor(0);
  TFormSelectPart part(window());
  if (RunDialog(part) != DialogBase::mrOk) return;
  TFormSelectWeapon shop(window());
  // The slot and the filter have to be set before RunDialog, so that the shop has them when it
  // opens.
  shop.Slot = SlotCursor;
  shop.PartFilter = part.PartFilter;
  if (RunDialog(shop) == TFormSelectWeapon::mrOk) {
    emit designChanged(dcPartsChanged);
  } else {
    // Any result other than mrOk has to be followed by this call, which puts back what the dialog
    // took out on opening. The figures are then announced alone, as they may have changed while
    // the dialog was open.
    shop.ButtonCancelClick();
    emit designChanged(dcFigures);
  }
}

void WeaponPageView::PanelOpSellClick() {
  SetOpCursor(1);
  // Taken once before the message box opens, so that the question and the sale concern the same
  // slot. Only a clear Yes sells; No, Cancel and closing the box all leave the slot alone.
  const int32_t slot = SlotCursor;
  if (!WeaponSlotBought(slot)) return;
  const std::string question = SellQuestion(slot);
  if (DorvMessageBox(window(), question.c_str(), kWeaponOptionCaption, MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES) {
    return;
  }
  SellWeaponSlot(slot);
  emit designChanged(dcPartsChanged);
}

// An empty slot is passed over silently, a weapon without an adjustable range gets a warning, and
// only then does the dialog open.
void WeaponPageView::PanelOpDistanceClick() {
  SetOpCursor(2);
  const int32_t slot = SlotCursor;
  if (!WeaponSlotBought(slot)) return;
  if (!CanSetTargetRange(slot)) {
    WeaponWarning(kWarnNoTargetRange, kCaptionWarning);
    return;
  }
  TFormSelectRange range(window());
  // The dialog is told the starting distance, the weapon and the two-hand bonus before it runs,
  // and only its Distance is read back.
  range.StartDistance = RangeStartDistance(slot);
  range.Weapon = SlotWeapon(slot);
  range.CanCancel = true;
  range.TwoHandBonus = gData->Ak.WeaponSlots[slot].TwoHandBonus;
  if (RunDialog(range) != DialogBase::mrOk) return;
  gData->Ak.TargetRange[slot] = range.Distance;
  // No parts were exchanged, so the narrower pair of flags is sent here instead of dcPartsChanged.
  emit designChanged(dcModified | dcPages);
}

void WeaponPageView::PanelOpOptionClick() {
  SetOpCursor(3);
  const int32_t slot = SlotCursor;
  switch (CheckOptionCommand(slot)) {
    case ocOriginal: WeaponWarning(kWarnOriginalOptions, kCaptionWarning); return;
    case ocNone: WeaponWarning(kWarnNoOptions, kCaptionWarning); return;
    case ocOpen: break;
    default: return;
  }
  TFormWpOption options(window());
  options.Slot = slot;
  // The result is not looked at: the change is announced however the dialog was closed.
  RunDialog(options);
  emit designChanged(dcPartsChanged);
}

// Works in three stages that share change: CheckPlaceChange decides whether the weapon may move at
// all, the dialog asks for the new place, and JudgePlaceMove decides what that choice means. Each
// early return leaves the design untouched and unannounced; a move, with or without a swap,
// reaches the single emit at the end.
void WeaponPageView::PanelOpPlaceClick() {
  SetOpCursor(4);
  const int32_t slot = SlotCursor;
  TPlaceChange change;
  switch (CheckPlaceChange(slot, change)) {
    case pcOriginal: WeaponWarning(kWarnOriginalPlace, kCaptionWarning); return;
    case pcTwoHandsOnly: WeaponWarning(kWarnTwoHandsOnly, kCaptionWarning); return;
    case pcAsk: break;
    default: return;
  }
  TFormSelectPlace place(window());
  place.CanCancel = true;
  place.PlaceKind = change.Kind;
  if (RunDialog(place) != DialogBase::mrOk) return;
  switch (JudgePlaceMove(change, place.Place)) {
    case pmHandInUse: WeaponWarning(kWarnHandInUse, kCaptionPlaceSwap); return;
    // The chosen place calls for an exchange, so the user is asked first. Anything but Yes drops
    // the whole change, including the place just chosen.
    case pmAskSwap: {
      const std::string question = PlaceSwapQuestion(change);
      if (DorvMessageBox(window(), question.c_str(), kCaptionPlaceSwap, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
      MoveWeaponPlace(change, place.Place);
      break;
    }
    case pmMove: MoveWeaponPlace(change, place.Place); break;
    default: return;
  }
  emit designChanged(dcPartsChanged);
}

/*
 * Lets the user pick an armour material or set the plates of the body parts, on two tab pages of
 * which SetMode shows one. FillList fills the list and the tables that lead from rows to parts;
 * FormShow then loads the bars and refunds the present armour, so the figures shown are for armour
 * bought anew. From there PlateTotal follows the bars. ButtonBuyClick books the new armour and
 * ButtonCancelClick the old one, and refunded_ keeps a refund from being booked back twice.
 * FillList and SetMode must have run before FormShow.
 */
#include "TFormSelectArmor.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Arith32.h"
#include "Colors.h"
#include "ControlText.h"
#include "HelpService.h"
#include "PartMembers.h"
#include "ReadOnlyLook.h"
#include "TColorListBox.h"
#include "TStatusRow.h"
#include "TgData.h"

namespace {

constexpr int kFormWidth = 540;
constexpr int kFormHeight = 420;
constexpr int kRows = kBodyParts;
constexpr int kMaterialPage = 0;
constexpr int kPlatePage = 1;

// The plate page's rows: caption, body part, and the names of the row's
// controls.
struct TPlateRow {
  const char16_t* caption;
  TBodyPart part;
  const char16_t* panel;
  const char16_t* bar;
  const char16_t* value;
};
// The order is that of the rows on the page, while part is the index into the arrays kept by body
// part. The control arrays in the constructor and in FillList must keep this same order.
const TPlateRow kPlateRows[kRows] = {
    {u"頭部", bpHead, u"PanelHead", u"TrackBarHead", u"PanelHead2"},
    {u"胴部", bpTorso, u"PanelBody", u"TrackBarBody", u"PanelBody2"},
    {u"右腕", bpRightArm, u"PanelArmRight", u"TrackBarArmRight", u"PanelArmRight2"},
    {u"左腕", bpLeftArm, u"PanelArmLeft", u"TrackBarArmLeft", u"PanelArmLeft2"},
    {u"右脚", bpRightLeg, u"PanelLegRight", u"TrackBarLegRight", u"PanelLegRight2"},
    {u"左脚", bpLeftLeg, u"PanelLegLeft", u"TrackBarLegLeft", u"PanelLegLeft2"},
};

// A highlighted row is teal with white text, the others keep the button
// face with the window text.
void PaintRow(QLabel* panel, bool highlighted) {
  QPalette p = panel->palette();
  // The plain colours come from the parent, since the panel's own palette may still hold the teal
  // of an earlier call.
  const QPalette base = panel->parentWidget()->palette();
  p.setColor(QPalette::Window, highlighted ? ToQColor(clTeal, p) : base.color(QPalette::Button));
  p.setColor(QPalette::WindowText, highlighted ? ToQColor(clWhite, p) : base.color(QPalette::WindowText));
  panel->setPalette(p);
  panel->setAutoFillBackground(true);
}

}  // namespace

TFormSelectArmor::TFormSelectArmor(QWidget* owner)
    : TSelectDialog(owner, "DlgArmor", QStringLiteral("        名称           価格    重量"), kFormWidth,
                    kFormHeight) {
  setObjectName(QStringLiteral("FormSelectArmor"));
  CONTROL(PageControlArmor, new QTabWidget(this));

  CONTROL(TabSheetType, new QWidget);
  auto* typeLayout = new QVBoxLayout(TabSheetType);
  typeLayout->setContentsMargins(2, 2, 2, 2);
  typeLayout->addWidget(MakeListPane(TabSheetType));
  PageControlArmor->addTab(TabSheetType, QStringLiteral("装甲材質"));

  CONTROL(TabSheetNumber, new QWidget);
  // A plain QWidget takes no focus by Tab or click; the page needs it so that the arrow keys can
  // reach FormKeyDown without a slider in between.
  TabSheetNumber->setFocusPolicy(Qt::StrongFocus);
  auto* grid = new QGridLayout(TabSheetNumber);
  grid->setContentsMargins(12, 10, 12, 10);
  grid->setHorizontalSpacing(10);
  QLabel** panels[kRows] = {&PanelHead, &PanelBody, &PanelArmRight, &PanelArmLeft, &PanelLegRight, &PanelLegLeft};
  QSlider** bars[kRows] = {&TrackBarHead,     &TrackBarBody,     &TrackBarArmRight,
                           &TrackBarArmLeft,  &TrackBarLegRight, &TrackBarLegLeft};
  QLabel** values[kRows] = {&PanelHead2,     &PanelBody2,     &PanelArmRight2,
                            &PanelArmLeft2,  &PanelLegRight2, &PanelLegLeft2};
  for (int r = 0; r < kRows; ++r) {
    const TPlateRow& row = kPlateRows[r];
    auto* panel = WithName(new QLabel(UiText(row.caption), TabSheetNumber), UiText(row.panel));
    panel->setProperty("Tag", r);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFixedWidth(72);
    auto* bar = WithName(new QSlider(Qt::Horizontal, TabSheetNumber), UiText(row.bar));
    // The bar's Tag is the body part, whereas the panel's Tag is the row.
    bar->setProperty("Tag", static_cast<int>(row.part));
    // FormShow sets the real range from the frame's level; until then the bar cannot leave 0.
    bar->setRange(0, 0);
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(1);
    auto* value = WithName(new QLabel(QStringLiteral("0"), TabSheetNumber), UiText(row.value));
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setFixedWidth(48);
    value->setAutoFillBackground(true);
    // Set by the bar beside it, never typed into.
    ShowAsReadOnly(value, QStringLiteral("枚数は左のつまみ（←→キー）で決め、［装甲値決定］で確定します"));
    grid->addWidget(panel, r, 0);
    grid->addWidget(bar, r, 1);
    grid->addWidget(value, r, 2);
    *panels[r] = panel;
    *bars[r] = bar;
    *values[r] = value;
    PaintRow(panel, false);
    connect(bar, &QSlider::valueChanged, this, [this, part = row.part] { TrackBarPartsChange(part); });
  }
  PageControlArmor->addTab(TabSheetNumber, QStringLiteral("装甲枚数"));
  Content->addWidget(PageControlArmor);

  SetHelpContext(ColorListBox1, 4010);
  SetHelpContext(TabSheetNumber, 6028);
  // The bottom panel: its buttons and the description line (the what-if
  // figures keep the topic they have in every part dialog).
  for (QWidget* control : {static_cast<QWidget*>(ButtonBuy), static_cast<QWidget*>(ButtonCancel),
                           static_cast<QWidget*>(StatusBar2)}) {
    SetHelpContext(control, 6027);
  }

  FormCreate();
}

void TFormSelectArmor::FillList() {
  // FormShow moves the highlight from CurRow to row 0, and PanelFoucusMove does nothing for equal
  // rows, so a start value of 0 would leave row 0 unpainted.
  CurRow = 1;
  // Stays set until the end of FormShow, so that loading the bars does not pass through
  // TrackBarChange and alter PlateTotal.
  Initialising = true;
  const int32_t booked = ArmorPlateSum();
  PlateTotal = booked;
  // What a purchase would book: the counts the frame admits.
  int32_t admitted = 0;
  for (int32_t i = 0; i < kBodyParts; ++i) admitted = Add32(admitted, ArmorPlatesAdmitted(i));
  setWindowTitle(UiText(ArmorCaption()));
  InitialRow = 0;
  {
    // Clearing and filling can move the current row; with the signals blocked, no handler runs on
    // a half-built list.
    const QSignalBlocker blocker(ColorListBox1);
    ColorListBox1->clear();
    for (int32_t i = 0; i < ArmorCount(); ++i) {
      // Items go in by index with none skipped, so a list row is also the armour index that
      // ShowSelection and ButtonBuyClick pass on.
      ColorListBox1->addItem(UiText(ArmorLine(i)));
      if (ArmorRowColour(i, booked, admitted) == rowRed) ColorListBox1->SetItemColor(i, clRed);
    }
  }
  InitialRow = ArmorInitialRow();
  QLabel* panels[kRows] = {PanelHead, PanelBody, PanelArmRight, PanelArmLeft, PanelLegRight, PanelLegLeft};
  QSlider* bars[kRows] = {TrackBarHead, TrackBarBody, TrackBarArmRight, TrackBarArmLeft, TrackBarLegRight,
                          TrackBarLegLeft};
  QLabel* values[kRows] = {PanelHead2, PanelBody2, PanelArmRight2, PanelArmLeft2, PanelLegRight2, PanelLegLeft2};
  for (int r = 0; r < kRows; ++r) {
    // RowPanels and RowParts go by row, ValuePanels and TrackBars by body part; RowParts leads
    // from the one to the other.
    const int32_t part = kPlateRows[r].part;
    RowPanels[r] = panels[r];
    RowParts[r] = part;
    ValuePanels[part] = values[r];
    TrackBars[part] = bars[r];
  }
}

void TFormSelectArmor::SetMode(int32_t mode) {
  PlatesMode = mode == 1;
  const int active = PlatesMode ? kPlatePage : kMaterialPage;
  // The wanted page is shown and made current before the other is hidden; hiding the current tab
  // first would leave the choice of page to the tab widget. FormShow then goes by the current
  // page.
  PageControlArmor->setTabVisible(active, true);
  PageControlArmor->setCurrentIndex(active);
  PageControlArmor->setTabVisible(PlatesMode ? kMaterialPage : kPlatePage, false);
  ButtonBuy->setText(PlatesMode ? QStringLiteral("装甲値決定") : QStringLiteral("材質決定"));
}

void TFormSelectArmor::FormShow() {
  if (TrackBars[0] == nullptr) return;  // FillList builds the tables
  const TAkData& ak = gData->Ak;
  // Kept apart because PlateTotal becomes the bars' total below, while the refund must match what
  // was booked.
  const int32_t booked = PlateTotal;
  int32_t admitted = 0;
  for (int32_t i = 0; i < kBodyParts; ++i) {
    // The range first, so that a count above the frame's level stands at
    // the level on the bar; the counts from here on are the bars' own.
    TrackBars[i]->setRange(0, ak.FrameLevel > 0 ? ak.FrameLevel : 0);
    // The bar cuts the count to its range: at frame level 5 a stored 7 becomes 5 here and in
    // Plates, but the refund still counts 7.
    TrackBars[i]->setValue(ak.ArmorPlates[i]);
    Plates[i] = TrackBars[i]->value();
    ValuePanels[i]->setText(QString::number(Plates[i]));
    admitted = Add32(admitted, Plates[i]);
  }
  // From here the design stands without its armour until ButtonBuyClick or ButtonCancelClick books
  // it back. Affordable and ShowWhatIf are therefore given full prices and weights, not
  // differences.
  gData->SellPart(ArmorPrice(booked), ArmorWeight(booked));
  refunded_ = true;
  PlateTotal = admitted;
  ShowWhatIf(StatusBar1, ArmorPrice(PlateTotal), ArmorWeight(PlateTotal), ak.EnginePower);
  if (PageControlArmor->currentIndex() == kMaterialPage) {
    ColorListBox1->setFocus();
    {
      // With the signal blocked, ShowSelection runs once, by the direct call below, even if the
      // row was already current.
      const QSignalBlocker blocker(ColorListBox1);
      ColorListBox1->setCurrentRow(InitialRow);
    }
    ShowSelection();
  } else {
    TabSheetNumber->setFocus();
    PanelFoucusMove(0, CurRow);
    CurRow = 0;
    ButtonBuy->setEnabled(true);
  }
  StatusBar2->setText(UiText(ArmorStatusLine()));
  Initialising = false;
}

void TFormSelectArmor::ShowSelection() {
  const int row = ColorListBox1->currentRow();
  // A row without a record changes nothing, so SelRecord keeps the material chosen before.
  if (ColorListBox1->isHidden() || ArmorRecord(row) == nullptr) return;
  SelRecord = ArmorRecord(row);
  const int32_t price = ArmorMaterialPrice(row, PlateTotal);
  const int32_t weight = ArmorMaterialWeight(row, PlateTotal);
  ButtonBuy->setEnabled(Affordable(price, weight));
  StatusBar2->setText(UiText(ArmorDoc(row)));
  ShowWhatIf(StatusBar1, price, weight, gData->Ak.EnginePower);
}

void TFormSelectArmor::TrackBarChange(int32_t index) {
  if (Initialising || index < 0 || index >= kBodyParts) return;
  const int32_t pos = TrackBars[index]->value();
  ValuePanels[index]->setText(QString::number(pos));
  // Only the changed part is exchanged in the total: at 12 plates, a bar going from 3 to 4 gives
  // 12 + 4 - 3 = 13.
  PlateTotal = Sub32(Add32(PlateTotal, pos), Plates[index]);
  const int32_t price = ArmorPrice(PlateTotal);
  const int32_t weight = ArmorWeight(PlateTotal);
  ButtonBuy->setEnabled(Affordable(price, weight));
  // The old count is replaced only after the total has used it. A second call at the same position
  // then adds and takes off the same number, so the total stays right.
  Plates[index] = pos;
  ShowWhatIf(StatusBar1, price, weight, gData->Ak.EnginePower);
}

void TFormSelectArmor::TrackBarPartsChange(int32_t index) {
  TrackBarChange(index);
  // The focus goes back to the page because FormKeyDown ignores the keys while a slider has it.
  TabSheetNumber->setFocus();
}

void TFormSelectArmor::PanelFoucusMove(int32_t newRow, int32_t oldRow) {
  // Equal rows must return early: painting the row as new and then as old would leave it without
  // its highlight.
  if (newRow == oldRow || !PlatesMode) return;
  if (newRow < 0 || newRow >= kRows || oldRow < 0 || oldRow >= kRows) return;
  PaintRow(RowPanels[newRow], true);
  PaintRow(RowPanels[oldRow], false);
}

void TFormSelectArmor::PanelHeadClick(int32_t row) {
  const int32_t old = CurRow;
  CurRow = row;
  PanelFoucusMove(CurRow, old);
}

void TFormSelectArmor::ButtonBuyClick() {
  TAkData& ak = gData->Ak;
  if (PageControlArmor->currentIndex() == kMaterialPage) {
    if (SelRecord == nullptr) return;
    // The material is stored before the booking below, because ArmorPrice and ArmorWeight are
    // given only the plate count.
    SetArmorMaterial(ColorListBox1->currentRow());
  }
  // The counts the bars hold: in mode 0 the stored ones, but for a count
  // above the frame's level, which stands at the level and is booked so.
  for (int32_t i = 0; i < kBodyParts; ++i) ak.ArmorPlates[i] = TrackBars[i]->value();
  // PlateTotal equals the sum of the counts just stored: FormShow adds up the bars and
  // TrackBarChange applies each later difference.
  gData->BuyPart(ArmorPrice(PlateTotal), ArmorWeight(PlateTotal));
  // Cleared before done, so that a ButtonCancelClick on the way out would book nothing more.
  refunded_ = false;
  done(mrOk);
}

void TFormSelectArmor::ButtonCancelClick() {
  if (!refunded_) return;
  refunded_ = false;
  // Only ButtonBuyClick writes ArmorPlates here, so after a cancel this sum is still the refunded
  // one, even where a bar stands lower than the stored count.
  const int32_t n = ArmorPlateSum();
  gData->BuyPart(ArmorPrice(n), ArmorWeight(n));
}

void TFormSelectArmor::FormKeyDown(QKeyEvent* key) {
  // A focused slider handles the arrow keys itself, so they are left to it.
  if (PageControlArmor->currentIndex() != kPlatePage || qobject_cast<QSlider*>(focusWidget()) != nullptr) return;
  const int32_t r = CurRow;
  if (r < 0 || r >= kRows) return;
  const int32_t i = RowParts[r];
  QSlider* bar = TrackBars[i];
  switch (key->key()) {
    case Qt::Key_Left:
      // setValue stays within the range, so at 0 this changes nothing. If the bar moves, its
      // signal has already run TrackBarChange, and the direct call finds no difference left.
      bar->setValue(bar->value() - 1);
      TrackBarChange(i);
      break;
    case Qt::Key_Right:
      bar->setValue(bar->value() + 1);
      TrackBarChange(i);
      break;
    case Qt::Key_Up:
      // The highlight wraps round: Up on row 0 goes to row 5, and Down on row 5 goes to row 0.
      CurRow = r == 0 ? kRows - 1 : r - 1;
      PanelFoucusMove(CurRow, r);
      break;
    case Qt::Key_Down:
      CurRow = r == kRows - 1 ? 0 : r + 1;
      PanelFoucusMove(CurRow, r);
      break;
    default: break;
  }
}

bool TFormSelectArmor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int r = 0; r < kRows; ++r) {
      // The press moves the highlight but is not swallowed; the base class still receives it.
      if (watched == RowPanels[r] && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) PanelHeadClick(r);
    }
  }
  return TSelectDialog::eventFilter(watched, event);
}

/*
 * Lets the user try the rows of one part catalogue against the design and then settle on one, with
 * the kind's PartMember entry deciding which steps apply. FillList prepares the rows while the
 * fitted part is still booked; FormShow then takes that booking out, and ShowSelection works out
 * the figures for each highlighted row. Buying, selling or ButtonCancelClick ends this state, and
 * refunded_ tells ButtonCancelClick whether a rebooking is still owed.
 */
#include "TPartDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ControlText.h"
#include "HelpService.h"
#include "TColorListBox.h"
#include "TStatusRow.h"
#include "TgData.h"

namespace {

constexpr int kFormWidth = 540;
constexpr int kFormHeight = 360;

// The topics of each dialog and of its list, by TPartKind.
struct TPartHelp {
  int32_t form;
  int32_t list;
};
// Indexed directly by the kind, so the rows must keep the order of TPartKind.
const TPartHelp kPartHelp[pkCount] = {{6020, 4002}, {6021, 4003}, {6022, 4004}, {6023, 4005},
                                      {6024, 4006}, {6025, 4007}, {6026, 4008}, {6029, 4009}};

TColor RowColour(TRowColour colour) {
  switch (colour) {
    case rowRed: return clRed;
    case rowBlue: return clBlue;
    default: return clWindowText;
  }
}

}  // namespace

TPartDialog::TPartDialog(QWidget* owner, TPartKind kind)
    : TSelectDialog(owner, PartMember(kind).RegistryName, UiText(PartMember(kind).Header), kFormWidth,
                    kFormHeight),
      Kind(kind) {
  SetHelpContext(this, kPartHelp[kind].form);
  SetHelpContext(ColorListBox1, kPartHelp[kind].list);
  Content->addWidget(MakeListPane(this));
  if (PartMember(kind).CanSell) {
    CONTROL(ButtonSell, new QPushButton(QStringLiteral("売却"), this));
    ButtonSell->setEnabled(false);
    // Position 1 puts it between Buy at 0 and Cancel, which moves to 2.
    Buttons->insertWidget(1, ButtonSell);
    connect(ButtonSell, &QPushButton::clicked, this, &TPartDialog::ButtonSellClick);
  }
}

void TPartDialog::SetExplanation(const QString& text) { StatusBar2->setText(text); }

TPartChoice TPartDialog::Choice() const { return TPartChoice(); }

void TPartDialog::FillList() {
  const int32_t p0 = FittedPrice(Kind);
  const int32_t w0 = FittedWeight(Kind);
  setWindowTitle(UiText(PartCaption(Kind)));
  InitialRow = 0;
  MemberFill();
  // A row change signalled during the fill would run ShowSelection before FormShow has saved and
  // refunded the fitted part.
  const QSignalBlocker blocker(ColorListBox1);
  ColorListBox1->clear();
  const int32_t count = PartCount(Kind);
  if (count <= 0) return;
  for (int32_t i = 0; i < count; ++i) {
    ColorListBox1->addItem(UiText(PartLine(Kind, i)));
    ColorListBox1->SetItemColor(i, RowColour(PartRowColour(Kind, i, p0, w0)));
  }
  InitialRow = PartInitialRow(Kind);
}

void TPartDialog::FormShow() {
  ButtonBuy->setEnabled(false);
  if (PartMember(Kind).ClearsDescription) StatusBar2->clear();
  ColorListBox1->setFocus();
  // Saved ahead of the refund and the first SetPartData, so a cancel can restore the fields as
  // they were on opening.
  if (PartMember(Kind).StandsInDesign) SavePartFields(Kind, saved_);
  RefundFittedPart(Kind);
  refunded_ = true;
  if (ButtonSell != nullptr) ButtonSell->setEnabled(FittedPrice(Kind) >= 1);
  {
    // Set silently and shown by the call below: if the row were already current, no signal would
    // come.
    const QSignalBlocker blocker(ColorListBox1);
    ColorListBox1->setCurrentRow(InitialRow);
  }
  ShowSelection();
  MemberShow();
}

void TPartDialog::ShowSelection() {
  const int row = ColorListBox1->currentRow();
  if (ColorListBox1->isHidden() || row < 0 || PartRecord(Kind, row) == nullptr) return;
  SelRow = row;
  SelRecord = PartRecord(Kind, row);
  const TPartChoice choice = Choice();
  SetPartData(Kind, row, choice);
  ButtonBuy->setEnabled(PartBuyable(Kind, row, choice));
  StatusBar1->Show(PartWhatIfTexts(Kind, row, choice));
  StatusBar2->setText(UiText(PartDoc(Kind, row)));
}

void TPartDialog::ButtonBuyClick() {
  if (SelRecord == nullptr) return;
  BuyPartRecord(Kind, SelRow, Choice(), this);
  // A later ButtonCancelClick now returns at once instead of booking the old part back.
  refunded_ = false;
  done(mrOk);
}

void TPartDialog::ButtonSellClick() {
  SellFittedPart(Kind);
  refunded_ = false;
  done(mrAbort);
}

void TPartDialog::ButtonCancelClick() {
  // A second call, or one before the form was shown, has no refund to undo; rebooking would count
  // the part twice.
  if (!refunded_) return;
  refunded_ = false;
  if (PartMember(Kind).StandsInDesign) RestorePartFields(Kind, saved_);
  RebookFittedPart(Kind);
}

void TPartDialog::FormKeyDown(QKeyEvent* key) {
  // With a fitted price below 1 the button is disabled, so Backspace sells nothing.
  if (key->key() == Qt::Key_Backspace && ButtonSell != nullptr && ButtonSell->isEnabled() &&
      focusWidget() == ColorListBox1) {
    ButtonSell->click();
  }
}

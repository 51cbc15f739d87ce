/*
 * Shows the options of one weapon slot and lets the user change the selected one while the window
 * stays open. The caller sets Slot before showing it; FormShow then looks up the slot record and
 * weapon, and ReadOptions and ShowStates fill the shared option tables and the labels. Pressing OK
 * arrives through InputAcceptable at ButtonOkClick, which changes one option, applies it to the
 * slot and reads everything back.
 */
#include "TFormWpOption.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Colors.h"
#include "ControlText.h"
#include "DialogRunner.h"
#include "FormSupport.h"
#include "Libunit.h"
#include "MessageBox.h"
#include "TFormSelectSheild.h"
#include "TgData.h"
#include "WeaponPurchase.h"

namespace {

// Indexed by option number, so the order must match the option constants used for Row and the
// tables in gData.
const char16_t* const kCaptions[] = {u"オート射撃", u"パワーセレクター", u"予備弾装", u"盾のタイプ", u"受け設定"};

}  // namespace

TFormWpOption::TFormWpOption(QWidget* owner) : DialogBase(owner, 280, 190, true) {
  setObjectName(QStringLiteral("FormWpOption"));
  setWindowTitle(QStringLiteral("武装のオプション設定"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);
  setFont(forms::DialogFont());

  auto* rows = new QGridLayout;
  rows->setColumnStretch(1, 1);
  for (int32_t i = 0; i < woCount; ++i) {
    auto* button = WithName(new QRadioButton(UiText(kCaptions[i]), this), QStringLiteral("RadioButton%1").arg(i + 1));
    auto* state = WithName(new QLabel(this), QStringLiteral("PanelState%1").arg(i + 1));
    state->setAlignment(Qt::AlignCenter);
    state->setFrameShape(QFrame::Panel);
    state->setFrameShadow(QFrame::Sunken);
    state->setMinimumHeight(20);
    SetColour(state, QPalette::Window, clWhite);
    SetColour(state, QPalette::WindowText, clNavy);
    state->setAutoFillBackground(true);
    rows->addWidget(button, i, 0);
    rows->addWidget(state, i, 1);
    RadioButtons[static_cast<size_t>(i)] = button;
    PanelStates[static_cast<size_t>(i)] = state;
  }
  RadioButtons[0]->setChecked(true);
  ButtonOk->setText(QStringLiteral("設定変更"));
  ButtonCancel->setText(QStringLiteral("設定終了"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  layout->addLayout(ButtonRow());

  for (int32_t i = 0; i < woCount; ++i) {
    connect(RadioButtons[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { RadioButtonClick(i); });
  }
}

void TFormWpOption::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  // A spontaneous show comes from the window system, for example after minimising; it must not
  // reset the selected row.
  if (!event->spontaneous()) FormShow();
}

void TFormWpOption::FormShow() {
  RadioButtons[0]->setChecked(true);
  RadioButtons[0]->setFocus();
  // setChecked does not emit clicked, so RadioButtonClick is not run and Row has to be set here.
  Row = 0;
  SlotRec = &gData->Ak.WeaponSlots[Slot];
  Weapon = LoadedWeapon(SlotRec->No);
  ReadOptions();
  ShowStates();
  ButtonOk->setEnabled(gData->WpOptionAvail[Slot][0] != 0);
}

void TFormWpOption::ReadOptions() {
  if (Weapon != nullptr) {
    GetWeaponOptions(gData->WpOption[Slot], gData->WpOptionAvail[Slot], Weapon, SlotRec);
  } else {
    // Without a weapon every option is marked unavailable, which keeps OK disabled for each row.
    for (int32_t k = 0; k < woCount; ++k) gData->WpOptionAvail[Slot][k] = 0;
  }
}

void TFormWpOption::ShowStates() {
  for (int32_t k = 0; k < woCount; ++k) {
    const std::string text = Weapon != nullptr ? OptionStateText(Slot, k, Weapon, SlotRec) : std::string("－");
    PanelStates[static_cast<size_t>(k)]->setText(UiText(text));
  }
}

void TFormWpOption::RadioButtonClick(int32_t tag) {
  Row = tag;
  ButtonOk->setEnabled(gData->WpOptionAvail[Slot][Row] != 0);
}

bool TFormWpOption::InputAcceptable() {
  // The change is made here, and false then keeps the window open; only cancelling ends it.
  ButtonOkClick();
  return false;
}

void TFormWpOption::ButtonOkClick() {
  if (Weapon == nullptr || gData->WpOptionAvail[Slot][Row] == 0) return;
  if (Row == woShield) {
    TFormSelectSheild shield(this);
    shield.CanCancel = true;
    if (RunDialog(shield) == mrOk) gData->WpOption[Slot][woShield] = shield.ShieldType;
  } else {
    const std::string question = OptionQuestion(Row, Weapon);
    const int32_t answer =
        DorvMessageBox(this, question.c_str(), kWeaponOptionCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
    // Yes stores 1 and No stores 0. Any other answer leaves the option and the slot untouched.
    if (answer != IDYES && answer != IDNO) return;
    gData->WpOption[Slot][Row] = answer == IDYES ? 1 : 0;
  }
  // Applied before the tables are read back, so the labels and the button show the slot as it is
  // after the change.
  ReapplyWeaponOptions(Slot, Weapon);
  ReadOptions();
  ShowStates();
  ButtonOk->setEnabled(gData->WpOptionAvail[Slot][Row] != 0);
}

/*
 * Asks one question with three radio buttons and leaves the answer in ShieldType for the caller to
 * read after OK. The caller sets CanCancel before the dialog is shown, because FormShow passes it
 * to the Cancel button at that moment.
 */
#include "TFormSelectSheild.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ControlText.h"
#include "FormSupport.h"

namespace {

const char16_t* const kCaptions[] = {u"防弾", u"耐熱", u"耐冷"};

}  // namespace

TFormSelectSheild::TFormSelectSheild(QWidget* owner) : DialogBase(owner, 230, 90, false) {
  setObjectName(QStringLiteral("FormSelectSheild"));
  setWindowTitle(QStringLiteral("盾のタイプは？"));
  setFont(forms::DialogFont());

  auto* row = new QHBoxLayout;
  for (int32_t i = 0; i < 3; ++i) {
    auto* button = WithName(new QRadioButton(UiText(kCaptions[i]), this), QStringLiteral("RadioButton%1").arg(i + 1));
    row->addWidget(button);
    RadioButtons[static_cast<size_t>(i)] = button;
  }
  RadioButtons[0]->setChecked(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(ButtonRow());

  for (int32_t i = 0; i < 3; ++i) {
    QRadioButton* button = RadioButtons[static_cast<size_t>(i)];
    // clicked comes from the user and not from setChecked, so the check made above stores nothing;
    // ShieldType's default of 1 already matches it. The second button has i = 1 and stores 2.
    connect(button, &QRadioButton::clicked, this, [this, i] { RadioButtonClick(i + 1); });
    forms::OnDoubleClick(button, [this] { RadioButtonDblClick(); });
  }
}

void TFormSelectSheild::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TFormSelectSheild::FormShow() {
  ButtonCancel->setEnabled(CanCancel);
  RadioButtons[0]->setFocus();
}

void TFormSelectSheild::RadioButtonClick(int32_t tag) { ShieldType = tag; }

void TFormSelectSheild::RadioButtonDblClick() { ButtonOk->click(); }

void TFormSelectSheild::reject() {
  if (CanCancel) DialogBase::reject();
}

/*
 * Offers four radio buttons and keeps the answer in PartFilter. A click stores the button's tag,
 * and a double click also presses OK. The caller reads PartFilter once the dialog has closed.
 */
#include "TFormSelectPart.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ControlText.h"
#include "FormSupport.h"

namespace {

// The order fixes the result: index i becomes tag i + 1, so the entry at index 2 gives PartFilter
// 3.
const char16_t* const kCaptions[] = {u"全部", u"手", u"腕", u"肩"};

}  // namespace

TFormSelectPart::TFormSelectPart(QWidget* owner) : DialogBase(owner, 250, 110, false) {
  setObjectName(QStringLiteral("FormSelectPart"));
  setWindowTitle(QStringLiteral("購入する武装の部位は？"));
  setFont(forms::DialogFont());

  auto* group = WithName(new QGroupBox(this), QStringLiteral("RadioGroupPart"));
  auto* row = new QHBoxLayout(group);
  for (int32_t i = 0; i < 4; ++i) {
    auto* button = WithName(new QRadioButton(UiText(kCaptions[i]), group), QStringLiteral("RadioButton%1").arg(i + 1));
    row->addWidget(button);
    RadioButtons[static_cast<size_t>(i)] = button;
  }
  // setChecked emits no clicked signal, so PartFilter is not written here; its initial value 1
  // matches this button.
  RadioButtons[0]->setChecked(true);
  ButtonCancel->setText(QStringLiteral("キャンセル"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(ButtonRow());

  for (int32_t i = 0; i < 4; ++i) {
    QRadioButton* button = RadioButtons[static_cast<size_t>(i)];
    connect(button, &QRadioButton::clicked, this, [this, i] { RadioButton1Click(i + 1); });
    forms::OnDoubleClick(button, [this] { RadioButtonDblClick(); });
  }
}

void TFormSelectPart::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  // Spontaneous show events come from the window system, such as on restoring a minimised window,
  // and must not move the focus.
  if (!event->spontaneous()) FormShow();
}

void TFormSelectPart::FormShow() { RadioButtons[0]->setFocus(); }

void TFormSelectPart::RadioButton1Click(int32_t tag) { PartFilter = tag; }

// The first click of the pair has already stored the tag.
void TFormSelectPart::RadioButtonDblClick() { ButtonOk->click(); }

#include "TFormInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "Cp932Edit.h"

namespace {
constexpr int kClientWidth = 374;
constexpr int kClientHeight = 123;
}  // namespace

TFormInput::TFormInput(QWidget* owner) : DialogBase(owner, kClientWidth, kClientHeight, false) {
  setObjectName(QStringLiteral("FormInput"));
  setWindowTitle(QStringLiteral("文字列を入力してください"));
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(12);
  setFont(font);

  PanelCaption = new QLabel(this);
  PanelCaption->setObjectName(QStringLiteral("PanelCaption"));
  PanelCaption->setTextFormat(Qt::PlainText);
  EditInput = new QLineEdit(this);
  EditInput->setObjectName(QStringLiteral("EditInput"));
  RefuseQuotes(EditInput);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->addWidget(PanelCaption);
  layout->addWidget(EditInput);
  layout->addStretch();
  layout->addLayout(ButtonRow());
}

void TFormInput::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  FormShow();
}

void TFormInput::FormShow() {
  PanelCaption->setText(Prompt);
  EditInput->setFocus();
}

bool TFormInput::InputAcceptable() {
  InputText = EditInput->text();
  return true;
}

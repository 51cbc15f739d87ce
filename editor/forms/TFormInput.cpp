/*
 * Shows a prompt over a line edit and hands the typed text back through InputText. Prompt reaches
 * the label only when the dialog is shown, so it may be set after construction. InputText changes
 * only once the text has passed the code page check.
 */
#include "TFormInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>

#include "Captions.h"
#include "ControlText.h"
#include "Cp932Edit.h"

namespace {
constexpr int kClientWidth = 374;
constexpr int kClientHeight = 123;
}  // namespace

TFormInput::TFormInput(QWidget* owner) : DialogBase(owner, kClientWidth, kClientHeight, false) {
  setObjectName(QStringLiteral("FormInput"));
  setWindowTitle(QStringLiteral("文字列を入力してください"));
  setFont(ProportionalFont(12));

  CONTROL(PanelCaption, new QLabel(this));
  PanelCaption->setTextFormat(Qt::PlainText);
  CONTROL(EditInput, new QLineEdit(this));
  RefuseQuotes(EditInput);
  PanelCaption->setBuddy(EditInput);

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

// A text the record cannot hold keeps the dialog open at the character.
bool TFormInput::InputAcceptable() {
  // The converted bytes are dropped: the conversion only tests the text, and InputText takes the
  // edit's own QString.
  std::string bytes;
  if (!EditTextCp932(this, EditInput, bytes, kCaptionWarning)) return false;
  InputText = EditInput->text();
  return true;
}

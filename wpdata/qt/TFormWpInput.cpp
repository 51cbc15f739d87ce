/*
 * Builds a small fixed-size dialog with a prompt over one edit line and the base class's OK and
 * Cancel row below. On OK the typed text must pass the code page 932 check, which fills Text,
 * before the dialog may close.
 */
#include "TFormWpInput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Cp932Edit.h"

TFormWpInput::TFormWpInput(QWidget* owner, int maxBytes, const QString& prompt, const QString& caption)
    : DialogBase(owner, 365, 126, false) {
  setObjectName(QStringLiteral("FormWpInput"));
  setWindowTitle(caption);
  StaticTextPrompt = new QLabel(prompt, this);
  StaticTextPrompt->setObjectName(QStringLiteral("StaticTextPrompt"));
  StaticTextPrompt->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  EditText = new QLineEdit(this);
  EditText->setObjectName(QStringLiteral("EditText"));
  LimitCp932Bytes(EditText, maxBytes);
  // Once a buddy is set, a single & in the prompt is read as a shortcut mark that moves the focus
  // to the edit.
  StaticTextPrompt->setBuddy(EditText);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StaticTextPrompt);
  layout->addWidget(EditText);
  layout->addStretch();
  layout->addLayout(ButtonRow());
  EditText->setFocus();
}

// A refused text is named under the dialog's own caption, as the library's
// other messages of its dialogs are.
bool TFormWpInput::InputAcceptable() { return EditTextCp932(this, EditText, Text, nullptr); }

void TFormWpInput::showEvent(QShowEvent* event) {
  // Set at each showing too, so a dialog shown again starts in the edit and not on the button last
  // used.
  EditText->setFocus();
  DialogBase::showEvent(event);
}

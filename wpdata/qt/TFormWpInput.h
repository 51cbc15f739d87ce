// vela_wp's input dialog, which the name-search and divisor filters ask
// with: one line of text under a prompt; created with the edit's limit, the
// prompt and the caption. It is not the editor's TFormInput (a team's name:
// another size, a prompt set after creation, no double quotes), and its name
// says so wherever a dialog is known by its class.
#pragma once

#include <string>

#include "DialogBase.h"

class QLabel;
class QLineEdit;

class TFormWpInput : public DialogBase {
  Q_OBJECT

 public:
  // maxBytes counts code page 932 bytes.
  TFormWpInput(QWidget* owner, int maxBytes, const QString& prompt, const QString& caption);

  QLabel* StaticTextPrompt;
  QLineEdit* EditText;

  // After OK: the text in code page 932.
  std::string Text;

 protected:
  bool InputAcceptable() override;
  void showEvent(QShowEvent* event) override;
};

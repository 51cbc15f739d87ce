// One line of text under a prompt; created with the edit's limit, the
// prompt and the caption.
#pragma once

#include <string>

#include "DialogBase.h"

class QLabel;
class QLineEdit;

class TFormInput : public DialogBase {
  Q_OBJECT

 public:
  // maxBytes counts code page 932 bytes.
  TFormInput(QWidget* owner, int maxBytes, const QString& prompt, const QString& caption);

  QLabel* StaticTextPrompt;
  QLineEdit* EditText;

  // After OK: the text in code page 932.
  std::string Text;

 protected:
  bool InputAcceptable() override;
  void showEvent(QShowEvent* event) override;
};

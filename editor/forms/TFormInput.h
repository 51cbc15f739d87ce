// Asks for one line of text under a prompt (the main window names a new
// mechanic team with it). The creator sets Prompt, runs the dialog and, after
// mrOk, stores InputText into its record field through the store helper
// (StoreText). Double quotes never enter the edit, typed or pasted: the AK
// data file quotes its texts unescaped.
//
// vela_wp's own input dialog, for its filters, is TFormWpInput.
#pragma once

#include <QString>

#include "DialogBase.h"

class QLabel;
class QLineEdit;

class TFormInput : public DialogBase {
  Q_OBJECT

 public:
  explicit TFormInput(QWidget* owner = nullptr);

  QLabel* PanelCaption;
  QLineEdit* EditInput;

  QString Prompt;     // set by the creator before the dialog runs
  QString InputText;  // the text after mrOk; kept as it was after Cancel

  void FormShow();

 protected:
  // OK: the text is taken, when code page 932 holds it.
  bool InputAcceptable() override;
  void showEvent(QShowEvent* event) override;
};

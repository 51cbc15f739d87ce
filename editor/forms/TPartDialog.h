// The base of the eight dialogs that buy one part from one catalogue (frame,
// engine, computer, mission disk, sensor, auxiliary propulsion, escape
// device, reaction amplifier). What differs between them is the member of
// the table in PartMembers.h, and a few controls of their own.
//
// The creator's protocol:
//   1. create the form, call FillList, run it through the dialog runner;
//   2. frame, engine, computer: mrOk means bought, anything else cancelled;
//      the other five: mrCancel means cancelled, anything else (mrOk bought,
//      mrAbort sold) changed;
//   3. changed: redisplay the design; cancelled: call ButtonCancelClick, then
//      gData->RecalcAk().
// While the dialog is open the fitted part stands refunded in the design.
#pragma once

#include <cstdint>

#include "PartMembers.h"
#include "TSelectDialog.h"

class QPushButton;

class TPartDialog : public TSelectDialog {
  Q_OBJECT

 public:
  const TPartKind Kind;

  // Disk, sensor, propulsion, escape device, amplifier; null in the others.
  QPushButton* ButtonSell = nullptr;

  // The row highlighted when the dialog opens (set by FillList).
  int32_t InitialRow = 0;
  // The record of the highlighted row (set by ShowSelection), or null.
  const void* SelRecord = nullptr;
  int32_t SelRow = -1;

  // Caption, list lines, row colours and InitialRow.
  void FillList() override;
  // Buy test, what-if figures and description of the highlighted row.
  void ShowSelection() override;
  // The fitted part's fields and its booking put back.
  void ButtonCancelClick() override;

  void FormShow() override;
  void ButtonBuyClick() override;
  void ButtonSellClick();

 protected:
  TPartDialog(QWidget* owner, TPartKind kind);

  // What the form's own controls add to the record bought.
  virtual TPartChoice Choice() const;
  // A form's own steps in FillList and at the end of FormShow.
  virtual void MemberFill() {}
  virtual void MemberShow() {}
  // Backspace sells while the list has the focus.
  void FormKeyDown(QKeyEvent* key) override;

  // The description line's text until a row is shown (computer, escape
  // device, amplifier).
  void SetExplanation(const QString& text);

 private:
  TSavedPart saved_;
  bool refunded_ = false;
};

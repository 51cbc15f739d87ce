/*
 * Common ground of fixed-size modal dialogs: it creates OK and Cancel and turns their clicks into
 * modal results. OK ends the dialog only when InputAcceptable agrees. The buttons stay unplaced
 * until a derived class adds ButtonRow to its layout.
 */
#include "WpDialogBase.h"

#include <QHBoxLayout>
#include <QPushButton>

WpDialogBase::WpDialogBase(QWidget* owner, int clientWidth, int clientHeight, bool systemButtons)
    : QDialog(owner) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
  if (!systemButtons) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  setWindowFlags(flags);
  setFixedSize(clientWidth, clientHeight);
  setModal(true);

  ButtonOk = new QPushButton(QStringLiteral("OK"), this);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonOk->setDefault(true);
  ButtonOk->setAutoDefault(true);
  ButtonCancel = new QPushButton(QStringLiteral("キャンセル"), this);
  ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  // Buttons in a dialog are auto-default unless told otherwise; then focus on Cancel would make it
  // the default in place of OK.
  ButtonCancel->setAutoDefault(false);
  connect(ButtonOk, &QPushButton::clicked, this, &WpDialogBase::ButtonOkClick);
  connect(ButtonCancel, &QPushButton::clicked, this, &WpDialogBase::reject);
}

// Escape and closing the window also come through here, so they give mrCancel as well.
void WpDialogBase::reject() { done(mrCancel); }

void WpDialogBase::ButtonOkClick() {
  if (InputAcceptable()) done(mrOk);
}

QHBoxLayout* WpDialogBase::ButtonRow() {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ButtonOk);
  row->addWidget(ButtonCancel);
  return row;
}

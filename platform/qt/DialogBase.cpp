#include "DialogBase.h"

#include <QHBoxLayout>
#include <QPushButton>

DialogBase::DialogBase(QWidget* owner, int clientWidth, int clientHeight, bool systemButtons)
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
  ButtonCancel->setAutoDefault(false);
  connect(ButtonOk, &QPushButton::clicked, this, &DialogBase::ButtonOkClick);
  connect(ButtonCancel, &QPushButton::clicked, this, &DialogBase::reject);
}

void DialogBase::reject() { done(mrCancel); }

void DialogBase::ButtonOkClick() {
  if (InputAcceptable()) done(mrOk);
}

QHBoxLayout* DialogBase::ButtonRow() {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ButtonOk);
  row->addWidget(ButtonCancel);
  return row;
}

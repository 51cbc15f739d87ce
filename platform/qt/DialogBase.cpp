/*
 * Gives a modal dialog its frame and closing buttons, and ends it from OK or Cancel through done()
 * with a nonzero result. The first constructor delegates to the second, then fixes the size and
 * makes both buttons. OK asks InputAcceptable() before closing; Cancel goes straight to reject().
 */
#include "DialogBase.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

Qt::WindowFlags FixedSizeFlags(bool systemButtons) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
  // CustomizeWindowHint drops the default title bar buttons, so only the title asked for here
  // remains.
  if (!systemButtons) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  return flags;
}

}  // namespace

DialogBase::DialogBase(QWidget* owner, int clientWidth, int clientHeight, bool systemButtons)
    : DialogBase(owner, FixedSizeFlags(systemButtons)) {
  setFixedSize(clientWidth, clientHeight);
  MakeButtonOk();
  MakeButtonCancel();
}

DialogBase::DialogBase(QWidget* owner, Qt::WindowFlags flags) : QDialog(owner) {
  setWindowFlags(flags);
  setModal(true);
}

QPushButton* DialogBase::MakeButtonOk() {
  if (ButtonOk != nullptr) return ButtonOk;
  ButtonOk = new QPushButton(QStringLiteral("OK"), this);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonOk->setDefault(true);
  ButtonOk->setAutoDefault(true);
  connect(ButtonOk, &QPushButton::clicked, this, &DialogBase::ButtonOkClick);
  return ButtonOk;
}

QPushButton* DialogBase::MakeButtonCancel() {
  if (ButtonCancel != nullptr) return ButtonCancel;
  ButtonCancel = new QPushButton(QStringLiteral("キャンセル"), this);
  ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  // Otherwise Cancel would become the default button while focused; this way Enter still means OK
  // there.
  ButtonCancel->setAutoDefault(false);
  connect(ButtonCancel, &QPushButton::clicked, this, &DialogBase::reject);
  return ButtonCancel;
}

void DialogBase::reject() { done(mrCancel); }

void DialogBase::ButtonOkClick() {
  if (InputAcceptable()) done(mrOk);
}

// Takes the button pointers as they are, so after the second constructor both must be made first.
QHBoxLayout* DialogBase::ButtonRow() {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ButtonOk);
  row->addWidget(ButtonCancel);
  return row;
}

/*
 * Lists the given texts with a tick box each and lets the caller set and read the ticks by row,
 * which is the text's index in the constructor's list. A number without a row reads as unticked.
 */
#include "TFormCode.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormCode::TFormCode(QWidget* owner, const QStringList& items) : DialogBase(owner, 265, 201, true) {
  setObjectName(QStringLiteral("FormCode"));
  setWindowTitle(QStringLiteral("文字コードの種別を指定してください"));
  CheckListBoxCode = new QListWidget(this);
  CheckListBoxCode->setObjectName(QStringLiteral("CheckListBoxCode"));
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, CheckListBoxCode);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // The box is drawn only once the item has a check state; the checkable flag alone shows none.
    item->setCheckState(Qt::Unchecked);
  }
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ButtonOk);
  buttons->addWidget(ButtonCancel);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(CheckListBoxCode, 1);
  layout->addLayout(buttons);
  CheckListBoxCode->setFocus();
}

bool TFormCode::Ticked(int item) const {
  const QListWidgetItem* row = CheckListBoxCode->item(item);
  return row != nullptr && row->checkState() == Qt::Checked;
}

void TFormCode::SetTicked(int item, bool ticked) {
  if (QListWidgetItem* row = CheckListBoxCode->item(item)) row->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TFormCode::showEvent(QShowEvent* event) {
  CheckListBoxCode->setFocus();
  // Gives the keyboard a row to act on at once. An existing current row is kept, and an empty list
  // has none to choose.
  if (CheckListBoxCode->currentRow() < 0 && CheckListBoxCode->count() > 0) CheckListBoxCode->setCurrentRow(0);
  DialogBase::showEvent(event);
}

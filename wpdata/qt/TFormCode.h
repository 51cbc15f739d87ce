// The character classes to look for in weapon names, ticked in a list.
#pragma once

#include <QStringList>

#include "DialogBase.h"

class QListWidget;

class TFormCode : public DialogBase {
  Q_OBJECT

 public:
  TFormCode(QWidget* owner, const QStringList& items);

  QListWidget* CheckListBoxCode;

  bool Ticked(int item) const;
  void SetTicked(int item, bool ticked);

 protected:
  void showEvent(QShowEvent* event) override;
};

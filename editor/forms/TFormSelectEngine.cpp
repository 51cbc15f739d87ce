/*
 * Adds one label to the shared part dialog for pkEngine. The label exists before FormCreate runs,
 * and MemberFill writes the power limit into it.
 */
#include "TFormSelectEngine.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ControlText.h"

TFormSelectEngine::TFormSelectEngine(QWidget* owner) : TPartDialog(owner, pkEngine) {
  setObjectName(QStringLiteral("FormSelectEngine"));
  CONTROL(LabelMaxPower, new QLabel(this));
  Extras->addWidget(LabelMaxPower);
  FormCreate();
}

void TFormSelectEngine::MemberFill() { LabelMaxPower->setText(UiText(EnginePowerLimitText())); }

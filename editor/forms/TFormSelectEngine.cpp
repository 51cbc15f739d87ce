#include "TFormSelectEngine.h"

#include <QHBoxLayout>
#include <QLabel>

#include "QtText.h"

TFormSelectEngine::TFormSelectEngine(QWidget* owner) : TPartDialog(owner, pkEngine) {
  setObjectName(QStringLiteral("FormSelectEngine"));
  LabelMaxPower = new QLabel(this);
  LabelMaxPower->setObjectName(QStringLiteral("LabelMaxPower"));
  Extras->addWidget(LabelMaxPower);
  FormCreate();
}

void TFormSelectEngine::MemberFill() { LabelMaxPower->setText(cp932::ToQString(EnginePowerLimitText())); }

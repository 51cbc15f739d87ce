#include "TFormSelectDisk.h"

#include <QHBoxLayout>
#include <QLabel>

#include "QtText.h"

TFormSelectDisk::TFormSelectDisk(QWidget* owner) : TPartDialog(owner, pkDisk) {
  setObjectName(QStringLiteral("FormSelectDisk"));
  LabelMaxLevel = new QLabel(this);
  LabelMaxLevel->setObjectName(QStringLiteral("LabelMaxLevel"));
  Extras->addWidget(LabelMaxLevel);
  FormCreate();
}

void TFormSelectDisk::MemberFill() { LabelMaxLevel->setText(cp932::ToQString(DiskLevelLimitText())); }

/*
 * Adds one label to the shared part dialog for pkDisk. The label exists before FormCreate runs,
 * and MemberFill writes the level limit into it.
 */
#include "TFormSelectDisk.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ControlText.h"

TFormSelectDisk::TFormSelectDisk(QWidget* owner) : TPartDialog(owner, pkDisk) {
  setObjectName(QStringLiteral("FormSelectDisk"));
  CONTROL(LabelMaxLevel, new QLabel(this));
  Extras->addWidget(LabelMaxLevel);
  FormCreate();
}

void TFormSelectDisk::MemberFill() { LabelMaxLevel->setText(UiText(DiskLevelLimitText())); }

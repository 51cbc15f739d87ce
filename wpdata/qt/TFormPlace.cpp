/*
 * Builds the boxes for the mount places and the ways of holding, and keeps the second group
 * enabled only while the hand is ticked. The caller reads and sets the boxes directly.
 */
#include "TFormPlace.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox* Box(QWidget* parent, const char* name, const QString& text, bool ticked) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(ticked);
  return box;
}

}  // namespace

TFormPlace::TFormPlace(QWidget* owner) : DialogBase(owner, 328, 217, true) {
  setObjectName(QStringLiteral("FormPlace"));
  setWindowTitle(QStringLiteral("武装を装備する位置を選んでください"));

  GroupBoxPlace = new QGroupBox(QStringLiteral("装備する位置"), this);
  GroupBoxPlace->setObjectName(QStringLiteral("GroupBoxPlace"));
  CheckBoxHand = Box(GroupBoxPlace, "CheckBoxHand", QStringLiteral("手"), false);
  CheckBoxArm = Box(GroupBoxPlace, "CheckBoxArm", QStringLiteral("腕"), false);
  CheckBoxShoulder = Box(GroupBoxPlace, "CheckBoxShoulder", QStringLiteral("肩"), false);
  auto* places = new QHBoxLayout(GroupBoxPlace);
  places->addWidget(CheckBoxHand);
  places->addWidget(CheckBoxArm);
  places->addWidget(CheckBoxShoulder);

  GroupBoxHand = new QGroupBox(QStringLiteral("武装の持ち方（手の場合だけ選べます）"), this);
  GroupBoxHand->setObjectName(QStringLiteral("GroupBoxHand"));
  // The ways of holding start ticked, so ticking just the hand accepts all three of them.
  CheckBox1Hand = Box(GroupBoxHand, "CheckBox1Hand", QStringLiteral("片手専用"), true);
  CheckBoxBoth = Box(GroupBoxHand, "CheckBoxBoth", QStringLiteral("片手／両手兼用"), true);
  CheckBox2Hand = Box(GroupBoxHand, "CheckBox2Hand", QStringLiteral("両手専用"), true);
  auto* holds = new QVBoxLayout(GroupBoxHand);
  holds->addWidget(CheckBox1Hand);
  holds->addWidget(CheckBoxBoth);
  holds->addWidget(CheckBox2Hand);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBoxPlace);
  layout->addWidget(GroupBoxHand, 1);
  layout->addLayout(ButtonRow());

  // clicked follows user action, not setChecked, so code that sets the hand box must call
  // CheckBoxHandClick afterwards.
  connect(CheckBoxHand, &QCheckBox::clicked, this, &TFormPlace::CheckBoxHandClick);
  // The hand starts unticked, so this disables the ways of holding from the start.
  CheckBoxHandClick();
}

void TFormPlace::CheckBoxHandClick() {
  const bool hand = CheckBoxHand->isChecked();
  GroupBoxHand->setEnabled(hand);
  // A box disabled by its own call stays disabled when its group is enabled again, so each must be
  // switched along with the group. The ticks are not changed and reappear as they were.
  CheckBox1Hand->setEnabled(hand);
  CheckBoxBoth->setEnabled(hand);
  CheckBox2Hand->setEnabled(hand);
}

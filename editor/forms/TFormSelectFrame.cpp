/*
 * Adds a coating check box, ticked at first, to the shared part dialog for pkFrame. Each toggle,
 * by mouse or by Space, runs ShowSelection again, and Choice passes the box's state on as Coating.
 */
#include "TFormSelectFrame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>

#include "ControlText.h"
#include "HelpService.h"

namespace {
constexpr int kMinHeight = 360;
}

TFormSelectFrame::TFormSelectFrame(QWidget* owner) : TPartDialog(owner, pkFrame) {
  setObjectName(QStringLiteral("FormSelectFrame"));
  CONTROL(CheckBoxMc, new QCheckBox(QStringLiteral("マグネットコーティングを行う"), this));
  CheckBoxMc->setToolTip(QStringLiteral("200Cr 支払い、反応性能を 5 向上させます。"));
  CheckBoxMc->setChecked(true);
  SetHelpContext(CheckBoxMc, 4032);
  Extras->addWidget(CheckBoxMc);
  setMinimumHeight(kMinHeight);
  // Connected after setChecked(true), so the initial tick does not call ShowSelection on a dialog
  // still being built.
  connect(CheckBoxMc, &QCheckBox::toggled, this, &TFormSelectFrame::CheckBoxMcClick);
  FormCreate();
}

void TFormSelectFrame::CheckBoxMcClick() { ShowSelection(); }

TPartChoice TFormSelectFrame::Choice() const {
  TPartChoice choice;
  choice.Coating = CheckBoxMc->isChecked();
  return choice;
}

void TFormSelectFrame::FormKeyDown(QKeyEvent* key) {
  // The coating box is a QAbstractButton too, so Space on it is left to the box itself.
  if (key->key() == Qt::Key_Space && qobject_cast<QAbstractButton*>(focusWidget()) == nullptr) {
    CheckBoxMc->toggle();
  }
}

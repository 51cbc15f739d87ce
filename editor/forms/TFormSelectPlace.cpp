/*
 * Turns a press on one of up to three buttons into a mount place code. The caller sets PlaceKind
 * and CanCancel before showing the dialog, because FormShow labels the buttons and shows or hides
 * Cancel from them. The click handlers then combine the button with PlaceKind to set Place, and
 * the dialog closes with mrOk.
 */
#include "TFormSelectPlace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ControlText.h"
#include "FormSupport.h"
#include "Records.h"

TFormSelectPlace::TFormSelectPlace(QWidget* owner) : DialogBase(owner, 300, 110, false) {
  setObjectName(QStringLiteral("FormSelectPlace"));
  setWindowTitle(QStringLiteral("武装のセッティング"));
  setFont(forms::DialogFont());

  CONTROL(Label1, new QLabel(QStringLiteral("装備する位置を選択して下さい"), this));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(forms::FixedFont(12));
  CONTROL(ButtonRight, new QPushButton(this));
  CONTROL(ButtonBoth, new QPushButton(this));
  CONTROL(ButtonLeft, new QPushButton(this));
  // The place buttons close the dialog; there is no OK.
  ButtonOk->hide();
  ButtonOk->setDefault(false);

  auto* places = new QHBoxLayout;
  places->addWidget(ButtonRight);
  places->addWidget(ButtonBoth);
  places->addWidget(ButtonLeft);
  auto* cancel = new QHBoxLayout;
  cancel->addStretch();
  cancel->addWidget(ButtonCancel);
  cancel->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(places);
  layout->addLayout(cancel);

  // Place is set before done() ends the dialog, so the caller finds the result ready. done() does
  // not pass through reject(), so the place buttons close the dialog even when CanCancel is false.
  connect(ButtonRight, &QPushButton::clicked, this, [this] {
    ButtonRightClick();
    done(mrOk);
  });
  connect(ButtonBoth, &QPushButton::clicked, this, [this] {
    ButtonBothClick();
    done(mrOk);
  });
  connect(ButtonLeft, &QPushButton::clicked, this, [this] {
    ButtonLeftClick();
    done(mrOk);
  });
}

void TFormSelectPlace::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TFormSelectPlace::FormShow() {
  ButtonCancel->setVisible(CanCancel);
  ButtonCancel->setEnabled(CanCancel);
  // Hidden on every show and brought back for wmOneOrTwoHands alone, so an earlier use with that
  // kind leaves no middle button behind.
  ButtonBoth->hide();
  switch (PlaceKind) {
    case wmOneHand:
      ButtonRight->setText(QStringLiteral("右手"));
      ButtonLeft->setText(QStringLiteral("左手"));
      break;
    // The texts go by position, not by the buttons' names: the middle button, ButtonBoth, is the
    // left hand and ButtonLeft is both hands. The click handlers follow the same assignment, so
    // change them together.
    case wmOneOrTwoHands:
      ButtonBoth->show();
      ButtonRight->setText(QStringLiteral("右手"));
      ButtonBoth->setText(QStringLiteral("左手"));
      ButtonLeft->setText(QStringLiteral("両手"));
      break;
    case wmArm:
      ButtonRight->setText(QStringLiteral("右腕"));
      ButtonLeft->setText(QStringLiteral("左腕"));
      break;
    case wmShoulder:
      ButtonRight->setText(QStringLiteral("右肩"));
      ButtonLeft->setText(QStringLiteral("左肩"));
      break;
    default:
      break;
  }
  ButtonRight->setFocus();
}

void TFormSelectPlace::ButtonRightClick() {
  // Both hand kinds end in the last branch, mpRightHand.
  Place = PlaceKind == wmArm ? mpRightArm : PlaceKind == wmShoulder ? mpRightShoulder : mpRightHand;
}

void TFormSelectPlace::ButtonBothClick() { Place = mpLeftHand; }

void TFormSelectPlace::ButtonLeftClick() {
  switch (PlaceKind) {
    case wmOneHand: Place = mpLeftHand; break;
    // With this kind the left hand belongs to ButtonBoth.
    case wmOneOrTwoHands: Place = mpBothHands; break;
    case wmArm: Place = mpLeftArm; break;
    case wmShoulder: Place = mpLeftShoulder; break;
    default: break;
  }
}

void TFormSelectPlace::reject() {
  // QDialog sends Escape and the window's close through reject(), so returning without the base
  // call keeps the dialog open.
  if (CanCancel) DialogBase::reject();
}

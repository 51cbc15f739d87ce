/*
 * Runs the shared part dialog for pkMove with no additions.
 */
#include "TFormSelectMove.h"

TFormSelectMove::TFormSelectMove(QWidget* owner) : TPartDialog(owner, pkMove) {
  setObjectName(QStringLiteral("FormSelectMove"));
  FormCreate();
}

/*
 * Runs the shared part dialog for pkEsc, adding only an explanation text.
 */
#include "TFormSelectEsc.h"

TFormSelectEsc::TFormSelectEsc(QWidget* owner) : TPartDialog(owner, pkEsc) {
  setObjectName(QStringLiteral("FormSelectEsc"));
  SetExplanation(QStringLiteral("脱出装置が無くても基本脱出率の２０％（除く誘爆時）があります。"));
  FormCreate();
}

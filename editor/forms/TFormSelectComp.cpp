/*
 * Runs the shared part dialog for pkComp, adding only an explanation text.
 */
#include "TFormSelectComp.h"

TFormSelectComp::TFormSelectComp(QWidget* owner) : TPartDialog(owner, pkComp) {
  setObjectName(QStringLiteral("FormSelectComp"));
  SetExplanation(QStringLiteral("コンピュータのレベルは使用可能なミッションディスクのレベルに影響します。"));
  FormCreate();
}

/*
 * Runs the shared part dialog for pkSensor with no additions.
 */
#include "TFormSelectSensor.h"

TFormSelectSensor::TFormSelectSensor(QWidget* owner) : TPartDialog(owner, pkSensor) {
  setObjectName(QStringLiteral("FormSelectSensor"));
  FormCreate();
}

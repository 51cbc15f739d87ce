/*
 * Runs vela_ak's check of the current design and returns its report as a string, having passed on
 * vela_wp's weapon names first.
 */
#include "CheckReport.h"

#include <cstring>

#include "Libraries.h"
#include "TgData.h"

void ShareWeaponInfo() {
  int32_t count = 0;
  TWpNameTable* names = nullptr;
  VelaWp().GetWpDataInfo(&count, &names);
  VelaAk().SetWpDataInfo(count, names);
}

std::string RunDesignCheck(int32_t* result) {
  ShareWeaponInfo();
  char report[4096] = {};
  TCatalogTable* c = gData->Catalogs;
  const int32_t checked =
      VelaAk().CheckAkData2(&gData->Ak, gData->WpVersion, c[ckFrame].Entry, c[ckEngine].Entry, c[ckArmor].Entry,
                            c[ckComp].Entry, c[ckDisk].Entry, c[ckSensor].Entry, c[ckMove].Entry, c[ckEsc].Entry,
                            c[ckTurbo].Entry, gData->Weapons, report);
  // Ends the text inside the buffer even if the report filled it, as the conversion to a string
  // reads up to a zero.
  report[sizeof report - 1] = '\0';
  if (result != nullptr) *result = checked;
  return report;
}

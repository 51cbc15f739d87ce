/*
 * Holds the program's file names and resolution rows and pads mount names for lists. Lookups
 * accept bad arguments: an unknown row falls back to kDefaultResolution, an unknown column gives
 * 0.
 */
#include "SharedTables.h"

#include "WeaponRecord.h"

const char* const kFileNames[kFileNameCount] = {"dorv", "libvela_ak.so", "libvela_wp.so", "libdorv_conf.so"};

const int32_t kResolutionTable[kResolutionRows][rcColumnCount] = {
    {85, 590, 450, 12, 12},  {90, 625, 475, 12, 12},  {95, 660, 500, 12, 12},
    {100, 695, 525, 12, 16}, {105, 725, 550, 12, 16}, {110, 760, 575, 12, 16},
    {115, 795, 600, 16, 16}, {120, 825, 625, 16, 18}, {125, 860, 650, 16, 18},
};

int32_t ResolutionValue(int32_t row, int32_t column) {
  if (row < 0 || row >= kResolutionRows) row = kDefaultResolution;
  if (column < 0 || column >= rcColumnCount) return 0;
  return kResolutionTable[row][column];
}

std::string MountKindListName(int32_t code) {
  const std::string name = code >= 0 && code < kMountKindCount ? MountKindName(code) : "";
  // A two-byte name, such as one full-width character, gets a full-width and a half-width blank on
  // both sides.
  return name.size() == 2 ? "　 " + name + " 　" : name;
}

// String table of vela_wp. Only the parts-data loader shows messages, under
// the same ids as in vela_ak's table.
#pragma once

#include "StringTable.h"

enum VelaWpString : int32_t {
  WPS_CAPTION = 41000,
  WPS_NO_MEMORY = 41007,
  WPS_DATA_OPEN_FAILED = 41040,
  WPS_DATA_BAD_FORMAT = 41041,
};

extern const StringTable kVelaWpStrings;

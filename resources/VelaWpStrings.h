// String table of vela_wp. The parts-data loader shows its messages under
// the same ids as in vela_ak's table (named in partsdata/LoaderState.h); the
// dialog steps have their own.
#pragma once

#include "StringTable.h"

enum VelaWpString : int32_t {
  WPS_CAPTION = 41000,
  WPS_NOT_A_NUMBER = 41060,
};

extern const StringTable kVelaWpStrings;

// String table of vela_wp. Only the parts-data loader shows messages, under
// the same ids as in vela_ak's table (named in partsdata/LoaderState.h).
#pragma once

#include "StringTable.h"

enum VelaWpString : int32_t {
  WPS_CAPTION = 41000,
};

extern const StringTable kVelaWpStrings;

// String table of vela_ak. The parts-data loader's messages (41007, 41040 to
// 41043) are named in partsdata/LoaderState.h; both libraries hold them.
#pragma once

#include "StringTable.h"

enum VelaAkString : int32_t {
  IDS_CAPTION = 41000,
  IDS_AK_CREATE_FAILED = 41021,
  IDS_AK_OPEN_FAILED = 41022,
  IDS_MUST_ITEM_FIRST = 42000,  // 42000 + the mandatory-item index
};

extern const StringTable kVelaAkStrings;

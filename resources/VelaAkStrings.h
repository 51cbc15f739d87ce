// String table of vela_ak.
#pragma once

#include "StringTable.h"

enum VelaAkString : int32_t {
  IDS_CAPTION = 41000,
  IDS_NO_MEMORY = 41007,
  IDS_AK_CREATE_FAILED = 41021,
  IDS_AK_OPEN_FAILED = 41022,
  IDS_WP_OPEN_FAILED = 41040,
  IDS_WP_BAD_FORMAT = 41041,
  IDS_MUST_ITEM_FIRST = 42000,  // 42000 + the mandatory-item index
};

extern const StringTable kVelaAkStrings;

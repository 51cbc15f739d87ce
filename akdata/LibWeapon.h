// vela_ak's own copy of the parts data, loaded from one folder by LoadWeapon
// and read by CheckAkData.
#pragma once

#include "Records.h"

constexpr int kLibWpVersionSize = 80;

// The first line of the folder's wver.$$$, at most 79 bytes.
extern char LibWpVersion[kLibWpVersionSize];
// The nine catalogues, frame to turbo; Count holds each loader's result.
extern TCatalogTable LibCatalogs[ckCount];
// The weapon records (WpCount of them).
extern TWpTable LibWpTable;

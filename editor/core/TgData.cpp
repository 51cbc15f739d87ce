/*
 * Defines the shared gData pointer, null at first, and frees RcVer.
 */
#include "TgData.h"

#include "RcVersion.h"

TgData* gData = nullptr;

TgData::TgData() = default;

TgData::~TgData() { delete RcVer; }

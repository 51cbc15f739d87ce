#include "PartsData.h"
#include "VelaWpStrings.h"

// The loader's failures, shown from vela_wp's own string table.
void ShowLoaderMessage(int32_t id, const char* path) { ShowLoaderTableMessage(kVelaWpStrings, id, path, WPS_CAPTION); }

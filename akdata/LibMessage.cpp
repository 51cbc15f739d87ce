/*
 * Passes id and path on unchanged, adding this library's own string table and caption.
 */
#include "LibMessage.h"

#include "PartsData.h"
#include "VelaAkStrings.h"

void ShowAkMessage(int32_t id, const char* path) { ShowTableFileMessage(kVelaAkStrings, id, path, IDS_CAPTION); }

void ShowLoaderMessage(int32_t id, const char* path) { ShowLoaderTableMessage(kVelaAkStrings, id, path, IDS_CAPTION); }

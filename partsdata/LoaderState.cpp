/*
 * Holds the state the parts-data loaders share, drops what points into the record pool when the
 * pool is released, and picks the call that shows a loader message.
 */
#include "LoaderState.h"

#include "PartsData.h"
#include "StringTable.h"

TMemPool RecordPool;
uint32_t RecordPoolRequest = kRecordPoolBytes;
TWpData** WpTableRef = nullptr;
int32_t WpCount = 0;
TWpNameTable* WpNames = nullptr;
char WpAttribChars[kAttribCharsSize] = {};
int32_t CatalogCount[ckCount] = {};
void (*RecordPoolReleased)() = nullptr;

void ReleaseRecordPool() {
  RecordPool.Release();
  WpCount = 0;
  WpNames = nullptr;
  for (int32_t& c : CatalogCount) c = 0;
  // Called last, so the hook finds the pool already released and the counts at zero.
  if (RecordPoolReleased != nullptr) RecordPoolReleased();
}

void ShowWpReadError(const char* path) { ShowLoaderMessage(kMsgWpOpenFailed, path); }

void ShowLoaderTableMessage(const StringTable& table, int32_t id, const char* path, int32_t captionId) {
  // A message that tells of a file that could not be read says why.
  const bool unread = id == kMsgWpOpenFailed || id == kMsgCatalogOpenFailed || id == kMsgVersionOpenFailed;
  (unread ? ShowTableFileMessage : ShowTableMessage)(table, id, path, captionId);
}

// The weapon selection buffer: all weapons in price order and three rotating
// result lists, which give two steps of undo.

#include <algorithm>

#include "LoaderState.h"
#include "SelectState.h"
#include "VelaWp.h"
#include "WeaponRecord.h"

TWpSelectSettings* WpSettingsRef = nullptr;
TWpPredicate WpPredicate = nullptr;
TWpComparator WpComparator = nullptr;

namespace {

bool ValidListNumber(int32_t n) { return n >= 0 && n < kListCount; }

// Weapons the buffer may index: those it was set up with that are still
// loaded. The loader's count drops to 0 at the start of every load, so a
// buffer set up for an earlier load reads nothing until InitWeaponBuffer.
int32_t IndexLimit(const TWpSelectBuffer* buffer) {
  int32_t total = buffer->Total;  // copied: a packed field binds no reference
  int32_t limit = std::min(total, WpCount);
  return std::clamp(limit, 0, static_cast<int32_t>(kMaxWeapons));
}

bool Mountable(const TWpData* weapon) { return weapon != nullptr && weapon->MountKind[0] != wmNone; }

// Cur moves on; when it reaches Oldest, the oldest list gives way.
void StepRing(TWpSelectBuffer* buffer) {
  buffer->Cur = (buffer->Cur + 1) % kListCount;
  if (buffer->Cur == buffer->Oldest) buffer->Oldest = (buffer->Oldest + 1) % kListCount;
}

// Fills list `list` with the mountable weapons of Base in order.
void FillFromBase(TWpSelectBuffer* buffer, int32_t list) {
  int32_t total = IndexLimit(buffer);
  int16_t n = 0;
  for (int32_t i = 0; i < total; ++i) {
    int16_t index = buffer->Base[i];
    if (Mountable(WeaponRecord(buffer, index))) buffer->List[list][n++] = index;
  }
  buffer->ListCount[list] = n;
}

// Stable merge sort of weapon indices in a local array (the buffer is a
// packed record, so its lists are copied out and back): no allocation, and
// no comparator, however it answers, can lead it outside the range.
template <class Less>
void StableSortIndices(int16_t* items, int32_t count, Less less) {
  int16_t scratch[kMaxWeapons];
  for (int32_t width = 1; width < count; width *= 2) {
    for (int32_t lo = 0; lo < count - width; lo += 2 * width) {
      int32_t mid = lo + width;
      int32_t hi = std::min(lo + 2 * width, count);
      int32_t a = lo, b = mid, out = 0;
      while (a < mid && b < hi) scratch[out++] = less(items[b], items[a]) ? items[b++] : items[a++];
      while (a < mid) scratch[out++] = items[a++];
      while (b < hi) scratch[out++] = items[b++];
      std::copy(scratch, scratch + out, items + lo);
    }
  }
}

}  // namespace

bool SelectionReady(const TWpSelectBuffer* buffer) {
  return buffer != nullptr && WpSettingsRef != nullptr && WpTableRef != nullptr && ValidListNumber(buffer->Cur) &&
         ValidListNumber(buffer->Oldest);
}

const TWpData* WeaponRecord(const TWpSelectBuffer* buffer, int32_t index) {
  if (buffer == nullptr || index >= IndexLimit(buffer)) return nullptr;
  return LoadedWeapon(WpTableRef, static_cast<int64_t>(index) + 1);
}

int32_t ListLength(const TWpSelectBuffer* buffer, int32_t list) {
  return std::clamp(static_cast<int32_t>(buffer->ListCount[list]), 0, static_cast<int32_t>(kMaxWeapons));
}

VELA_WP_API int32_t InitWeaponBuffer(TWpData** table, TWpSelectBuffer* buffer, TWpSelectSettings* settings) {
  if (table == nullptr || buffer == nullptr || settings == nullptr) return 1;
  WpTableRef = table;
  WpSettingsRef = settings;

  int32_t total = std::clamp(WpCount, 0, static_cast<int32_t>(kMaxWeapons));
  buffer->Total = total;
  buffer->Oldest = 0;
  buffer->Cur = 0;

  // Cheapest first; weapons of equal price stay in weapon-number order.
  int16_t order[kMaxWeapons];
  for (int32_t i = 0; i < total; ++i) order[i] = static_cast<int16_t>(i);
  auto price = [buffer](int16_t index) {
    const TWpData* weapon = WeaponRecord(buffer, index);
    return weapon != nullptr ? static_cast<int32_t>(weapon->Price) : 0;
  };
  StableSortIndices(order, total, [&](int16_t a, int16_t b) { return price(a) < price(b); });
  for (int32_t i = 0; i < total; ++i) buffer->Base[i] = order[i];

  FillFromBase(buffer, 0);
  return 0;
}

int32_t NewListFromCurrent(TWpSelectBuffer* buffer) {
  if (!SelectionReady(buffer) || WpPredicate == nullptr) return -1;
  int32_t from = buffer->Cur;
  StepRing(buffer);
  int32_t to = buffer->Cur;
  int32_t length = ListLength(buffer, from);
  int16_t n = 0;
  for (int32_t i = 0; i < length; ++i) {
    int16_t index = buffer->List[from][i];
    const TWpData* weapon = WeaponRecord(buffer, index);
    if (weapon != nullptr && WpPredicate(weapon) != 0) buffer->List[to][n++] = index;
  }
  buffer->ListCount[to] = n;
  return n;
}

bool ResetList(TWpSelectBuffer* buffer) {
  if (!SelectionReady(buffer)) return false;
  StepRing(buffer);
  FillFromBase(buffer, buffer->Cur);
  return true;
}

bool UndoList(TWpSelectBuffer* buffer) {
  if (!SelectionReady(buffer)) return false;
  if (buffer->Cur != buffer->Oldest) buffer->Cur = (buffer->Cur + kListCount - 1) % kListCount;
  return true;
}

bool SortCurrentList(TWpSelectBuffer* buffer) {
  if (!SelectionReady(buffer) || WpComparator == nullptr) return false;
  int32_t list = buffer->Cur;
  int32_t length = ListLength(buffer, list);
  int16_t valid[kMaxWeapons];
  int16_t invalid[kMaxWeapons];
  int32_t nValid = 0, nInvalid = 0;
  for (int32_t i = 0; i < length; ++i) {
    int16_t index = buffer->List[list][i];
    if (WeaponRecord(buffer, index) != nullptr) {
      valid[nValid++] = index;
    } else {
      invalid[nInvalid++] = index;
    }
  }
  StableSortIndices(valid, nValid, [](int16_t a, int16_t b) { return WpComparator(a, b) < 0; });
  for (int32_t i = 0; i < nValid; ++i) buffer->List[list][i] = valid[i];
  for (int32_t i = 0; i < nInvalid; ++i) buffer->List[list][nValid + i] = invalid[i];
  return true;
}

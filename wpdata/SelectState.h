// vela_wp's module state beside the parts-data loader's (LoaderState.h), and
// the list operations that every filter and sort is built on.
//
// The selection buffer belongs to the editor, which also writes it directly
// (the first list when the shop opens, lists loaded from selection files), so
// nothing here trusts its counts or indices: counts are clamped to the lists,
// indices outside the loaded weapons are skipped, and an operation on a buffer
// whose current or oldest list number is out of range changes nothing.
#pragma once

#include <cstdint>

#include "WpRecords.h"

// Test of one weapon record: nonzero when the weapon passes.
typedef int32_t (*TWpPredicate)(const TWpData* weapon);
// Order of two weapon indices (both valid): negative when a comes first,
// positive when b does, 0 for a tie. Compare values, never subtract them.
typedef int32_t (*TWpComparator)(int32_t a, int32_t b);

// The caller's settings, set by InitWeaponBuffer; null until it has run.
extern TWpSelectSettings* WpSettingsRef;
// The test of the last filter and the order of the last sort.
extern TWpPredicate WpPredicate;
extern TWpComparator WpComparator;
// The window that owns the library's dialogs, or null.
extern void* DialogOwner;
// The caller's attribute block, set by LoadWpAttribInfo.
extern TWpAttribInfo* WpAttribInfoRef;

constexpr int32_t kListCount = 3;

// True when InitWeaponBuffer has run and `buffer` has valid current and
// oldest list numbers.
bool SelectionReady(const TWpSelectBuffer* buffer);

// The record of weapon `index`, or null unless the index lies below the
// weapons the buffer was set up with and below the loaded count.
const TWpData* WeaponRecord(const TWpSelectBuffer* buffer, int32_t index);

// Entries of list `list` that may be read (its count clamped to 0..800).
int32_t ListLength(const TWpSelectBuffer* buffer, int32_t list);

// Makes the next list of the ring from the weapons of the current list that
// pass WpPredicate. Returns the new list's length, or -1 (nothing changed)
// when the selection is not ready or there is no predicate.
int32_t NewListFromCurrent(TWpSelectBuffer* buffer);

// Makes the next list of the ring from every mountable weapon in price
// order. False (nothing changed) when the selection is not ready.
bool ResetList(TWpSelectBuffer* buffer);

// Steps back to the previous list while there is one. False when the
// selection is not ready.
bool UndoList(TWpSelectBuffer* buffer);

// Orders the current list by WpComparator; ties keep their order. Entries
// that name no loaded weapon are moved behind the others in their order, so
// the comparator only ever sees valid indices. False when the selection is
// not ready or there is no comparator.
bool SortCurrentList(TWpSelectBuffer* buffer);

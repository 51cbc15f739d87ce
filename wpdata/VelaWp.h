// The exported interface of vela_wp, the weapon shop's engine: the weapon
// selection buffer with its undo lists, the weapon filters and sorts with
// their dialogs, weapon list and detail texts, weapon selection files, the
// parts document, and its own copy of the parts-data loader (PartsData.h;
// its state is separate from vela_ak's).
//
// Flat C functions over the records of WpRecords.h, 32-bit integers and
// caller-owned buffers; no export takes a buffer length.
#pragma once

#include <cstdint>

#include "PartsData.h"
#include "WpRecords.h"

#define VELA_WP_API extern "C" __attribute__((visibility("default")))

// Selection buffer. Sets up `buffer` for the weapons loaded last: every index
// in price order and list 0 with every mountable weapon. Keeps the addresses
// of the weapon table and of the settings for the filters and sorts.
// 0, or 1 (nothing changed) when an argument is missing.
VELA_WP_API int32_t InitWeaponBuffer(TWpData** table, TWpSelectBuffer* buffer, TWpSelectSettings* settings);

// Parts document. Fills `info` with the attribute characters of the loaded
// weapon data and their description lines; returns their number, or 0 when
// the document cannot be read.
VELA_WP_API int32_t LoadWpAttribInfo(const char* path, TWpAttribInfo* info);
// Attaches description lines to the catalogue records of the last catalogue
// loads (tables in the order frame, engine, armour, computer, disk, sensor,
// auxiliary propulsion, escape device, reaction amplifier). Returns 0.
VELA_WP_API int32_t ReadPartsDocAll(const char* path, void** frames, void** engines, void** armors, void** comps,
                                    void** disks, void** sensors, void** moves, void** escs, void** turbos);

// Weapon selection files (.wpn, the 1940-byte image). 0 done, 1 refused or
// failed; a refused load leaves the image untouched, a failed save leaves the
// previous file as it was.
VELA_WP_API int32_t LoadWpSelectData(const char* path, TWpSelectFile* image);
VELA_WP_API int32_t SaveWpSelectData(const char* path, const TWpSelectFile* image);

// The window that owns the library's dialogs (a QWidget* in the editor), or
// null. Both return 0.
VELA_WP_API int32_t SetDialogHandle(void* owner);
VELA_WP_API int32_t ResetDialogHandle();

// Filters and sorts. SelectWpData runs filter `tag` (TWpFilterTag) on the
// current list, SortWpData sort `tag` (TWpSortTag); most ask the user first
// through the library's dialogs. 0 done (the shop redraws), 1 cancelled,
// refused or an unknown code (nothing changed).
VELA_WP_API int32_t SelectWpData(int32_t tag, TWpSelectBuffer* buffer);
VELA_WP_API int32_t SortWpData(int32_t tag, TWpSelectBuffer* buffer);
// Asks for the distance range of the distance keys: 1 stored, 2 cancelled
// or a distance outside 1 to 9.
VELA_WP_API int32_t DispRangeSelect();

// Weapon texts. The detail of weapon `index` (its number − 1) into a buffer
// of at least 1025 bytes (an empty text for an index that names no loaded
// weapon); returns 0.
VELA_WP_API int32_t LoadWpDetail(int32_t index, char* text);
// The names, or the details, of the current list as a text file. 0 written,
// 1 when the file cannot be created or written (a previous file is kept).
VELA_WP_API int32_t SaveWeaponList(const char* path, TWpSelectBuffer* buffer);
VELA_WP_API int32_t SaveWeaponDetail(const char* path, TWpSelectBuffer* buffer);

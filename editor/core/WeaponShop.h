// The weapon shop's own work on the data module, apart from its window: the
// lists it builds itself in the selection buffer (the first list, the list of
// equippable weapons, the ring step), the text of a list row, the refund of
// the slot's weapon while the shop is open and its booking back, and the
// what-if figures of a candidate weapon. Filters and sorts run in vela_wp.
// Texts are code page 932.
#pragma once

#include <cstdint>
#include <string>

#include "Libunit.h"
#include "Records.h"
#include "WpRecords.h"

// A text field of a weapon record up to its first zero, cut to at most max
// bytes on whole characters: a lead byte whose second byte is missing (the
// field or the cut ends after it) is dropped with it.
std::string WeaponFieldText(const char* field, size_t size, size_t max);

// One step along the ring of the three lists; returns the new current list.
int32_t NextSelectList(TWpSelectBuffer& buffer);

// The number of valid entries of list k, within 0..800 whatever the count
// field holds.
int32_t ListLength(const TWpSelectBuffer& buffer, int32_t k);

// The loaded weapon of a list entry (a weapon index), or null when the index
// names none.
const TWpData* ListWeapon(int32_t index);

// List 0 := every loaded weapon of mount code 0..4 in price order, as the
// shop opens; Cur and Oldest 0. Returns the number of entries.
int32_t BuildFirstList();

// A new current list (one ring step) of the entries of the current list
// whose weapons can be fitted now. Returns the number of entries.
int32_t MakeEquippableList();

// A row of the weapon list: name (at most 30 bytes), attribute (at most 18),
// price, weight and mount kind in the columns "%-32s%-18s%8d%8d%10s". Names
// and attributes are cut on whole characters; a weapon that cannot be
// mounted shows a blank mount kind.
std::string WeaponRowText(const TWpData* weapon);

// The caption of a mode submenu: "<label> (<item>)".
std::string ModeMenuCaption(const char* label, const char* item);

// The shop's modes (sort direction, damage, attack count, spare magazine,
// power selector, fend) live twice in the data module, whose layout the
// settings library relies on: as the saved copies WpSort .. WpFend, which
// the settings store keeps and the shop opens with, and as the fields of the
// selection settings that vela_wp reads. The shop changes a mode in its
// saved copy alone; this sets the selection settings' modes from the saved
// copies, and nothing else writes those fields.
void ApplyShopModes();

// Takes the weapon in the slot off the books while the shop is open: money,
// value, weight and its mount places. The slot record stays as it is.
void RefundWeaponSlot(int32_t slot);
// The exact reverse: books the weapon in the slot again.
void RebookWeaponSlot(int32_t slot);

// What the shop opened on the design now can show: the weapon of any slot
// it takes back, and the dearest and heaviest loaded weapon as the list
// offers it; the engine stays the design's.
TPurchaseReach WeaponPurchaseReach();

// The design's figures with the candidate weapon in the slot, and where its
// weight depends on its ammunition, the reaction and move with none loaded.
// The slot record is the same afterwards.
TStatusTexts WeaponWhatIfTexts(int32_t slot, const TWpData* candidate);

// Trigger word lists: pilot.trg, comp.trg and owner.trg read into the one
// table that vela_ak allocates for the editor.
#pragma once

#include <cstdint>

#include "Records.h"

// Fills list `list` of the table from a trigger file: one entry per line of
// two words (the first cut to 31 bytes, the second to 15, on whole
// characters), comment lines starting with "#" or "/" and lines with fewer
// than two words skipped, at most 256 entries. A file that cannot be opened
// gives an empty list.
void ReadTriggerFile(const char* path, int32_t list, TTriggerTable* table);

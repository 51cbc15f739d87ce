// The order of the selection-file list (the weapon shop's list of saved
// selections), by the column the user sorted last.
#pragma once

#include <cstdint>

class QTreeWidgetItem;

// Order of two rows of the selection-file list by column (file name, title,
// count), descending when ListSortAscending is false.
int32_t CompareListItems(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int32_t column);

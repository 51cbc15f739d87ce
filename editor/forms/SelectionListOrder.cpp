/*
 * Compares two rows by one column, handing CompareListColumn the cell texts converted to code page
 * 932 bytes.
 */
#include "SelectionListOrder.h"

#include <QTreeWidgetItem>
#include <string>

#include "Libunit.h"
#include "QtText.h"

int32_t CompareListItems(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int32_t column) {
  std::string text1, text2;
  cp932::FromQString(item1->text(column), text1);
  cp932::FromQString(item2->text(column), text2);
  return CompareListColumn(text1, text2, column);
}

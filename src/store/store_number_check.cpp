/*
 * Checks the number fields of a record store after a read. Both functions map store rows to page
 * rows through pageRowOf and skip rows mapped to 0 or not marked as number fields. The first
 * function empties each insane number to a lone § and records it as refused; the second only lists
 * values that are not numbers, with the 1-based column and the page row.
 */
#include "store/store_number_check.h"

#include <string>

#include "store/store_cell.h"

namespace velda {

void refuseInsaneStoreNumbers(RecordStore& store, Page page, int lastStoreRow,
                              const std::function<int(int)>& pageRowOf, RefusedNumbers& refused) {
  for (int row = 1; row <= lastStoreRow; ++row) {
    const int pageRow = pageRowOf(row);
    if (pageRow == 0 || !isNumberField(page, pageRow)) continue;
    for (int column = 0; column < store.columnCount(); ++column) {
      const std::string& cell = store.cell(column, row);
      if (!isInsaneNumberCell(cell)) continue;
      refused.add(numberFieldLabel(page, pageRow), insanePartOfCell(cell));
      store.setCell(column, row, std::string(kSectionSign));
    }
  }
}

void findStoreNonNumbers(const RecordStore& store, Page page, int lastStoreRow,
                         const std::function<int(int)>& pageRowOf, NonNumbers& nonNumbers) {
  // The outer loop runs over columns, so non-numbers are listed record by record.
  for (int column = 0; column < store.columnCount(); ++column) {
    for (int row = 1; row <= lastStoreRow; ++row) {
      const int pageRow = pageRowOf(row);
      if (pageRow == 0 || !isNumberField(page, pageRow)) continue;
      const std::string value = numberPartOfCell(store.cell(column, row));
      if (isNumberText(value)) continue;
      nonNumbers.add(numberFieldLabel(page, pageRow), value, column + 1, pageRow);
    }
  }
}

}  // namespace velda

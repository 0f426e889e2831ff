/*
 * Provides the pieces that the store orderings combine. One remembers the shown record by two
 * cells, one drops columns without row 1, one bubble-sorts with the caller's comparison, and one
 * finds the remembered record again.
 */
#include "store/record_store_order.h"

namespace velda {

RowPair rememberRows12(const RecordStore& store, int record, int rowBase) {
  // Record numbers are 1-based, so record n lives in column n - 1.
  return {store.cell(record - 1, rowBase + 1), store.cell(record - 1, rowBase + 2)};
}

void findByRows12(const RecordStore& store, const RowPair& remembered, int& current,
                  int rowBase) {
  for (int column = 0; column < store.columnCount(); ++column) {
    if (store.cell(column, rowBase + 1) == remembered.first &&
        store.cell(column, rowBase + 2) == remembered.second) {
      // The found column is turned back into a 1-based record number.
      current = column + 1;
      return;
    }
  }
}

void removeColumnsWithoutRow1(RecordStore& store) {
  // The count is re-read on each step. After a removal, column stays the same so the next column
  // is checked. The condition always leaves at least one column.
  for (int column = 0; column < store.columnCount() && store.columnCount() > 1;) {
    if (store.filled(column, 1))
      ++column;
    else
      store.removeColumn(column);
  }
}

bool bubbleSortColumns(RecordStore& store, int presenceRow,
                       const std::function<bool(int, int)>& mustSwap,
                       const std::function<void(int, int)>& swap) {
  bool movedAny = false;
  // Passes repeat until one pass makes no swap; movedAny remembers whether any pass swapped.
  for (bool moved = true; moved;) {
    moved = false;
    for (int k = 0; k + 1 < store.columnCount(); ++k) {
      if (!store.filled(k, presenceRow) || !store.filled(k + 1, presenceRow)) continue;
      if (!mustSwap(k, k + 1)) continue;
      if (swap)
        swap(k, k + 1);
      else
        store.swapColumns(k, k + 1);
      moved = movedAny = true;
    }
  }
  return movedAny;
}

}  // namespace velda

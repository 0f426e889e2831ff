/*
 * Orders the groundwater store by encountered depth. The shown record's first two rows are
 * remembered before any column moves, columns without row 1 are dropped, the columns are sorted by
 * the depth number in each cell, and the shown record is then found again by those two rows.
 */
#include "store/groundwater_store.h"

#include "dictionary/field_rows.h"
#include "store/record_store_order.h"
#include "store/store_cell.h"

namespace velda {

void orderGroundwater(RecordStores& stores) {
  auto& store = stores.groundwater;
  const auto remembered = rememberRows12(store, stores.current.groundwater);
  removeColumnsWithoutRow1(store);
  bubbleSortColumns(store, row::groundwater::EncounteredDepth, [&](int left, int right) {
    return numberInCell(store.cell(left, row::groundwater::EncounteredDepth)) >
           numberInCell(store.cell(right, row::groundwater::EncounteredDepth));
  });
  findByRows12(store, remembered, stores.current.groundwater);
}

}  // namespace velda

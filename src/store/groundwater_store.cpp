#include "store/groundwater_store.h"

#include "store/record_store_order.h"
#include "store/store_cell.h"

namespace velda {

void orderGroundwater(RecordStores& stores) {
  auto& store = stores.groundwater;
  const auto remembered = rememberRows12(store, stores.current.groundwater);
  removeColumnsWithoutRow1(store);
  bubbleSortColumns(store, kGroundwaterDepthRow, [&](int left, int right) {
    return numberInCell(store.cell(left, kGroundwaterDepthRow)) >
           numberInCell(store.cell(right, kGroundwaterDepthRow));
  });
  findByRows12(store, remembered, stores.current.groundwater);
}

}  // namespace velda

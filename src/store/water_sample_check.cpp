/*
 * Sorts the water sample columns by the number in their DepthFrom cells, and remembers the current
 * sample before the sort so it can be found again afterwards.
 */
#include "store/water_sample_check.h"

#include "dictionary/field_rows.h"
#include "store/record_store_order.h"
#include "store/store_cell.h"

namespace velda {
namespace {
constexpr int kColumnsToOrder = 3;
}

void orderWaterSamples(RecordStores& stores) {
  auto& samples = stores.waterSamples;
  const auto remembered = rememberRows12(samples, stores.current.waterSample);
  if (samples.columnCount() < kColumnsToOrder) return;
  bubbleSortColumns(samples, row::water_sample::Installation, [&](int left, int right) {
    // Compares two columns by the number in their DepthFrom cells.
    return numberInCell(samples.cell(left, row::water_sample::DepthFrom)) >
           numberInCell(samples.cell(right, row::water_sample::DepthFrom));
  });
  // Without this lookup the current sample could end up being whatever column the sort moved into
  // its place.
  findByRows12(samples, remembered, stores.current.waterSample);
}

}  // namespace velda

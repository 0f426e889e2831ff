#include "store/water_sample_check.h"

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
  bubbleSortColumns(samples, kWaterSampleInstallationRow, [&](int left, int right) {
    return numberInCell(samples.cell(left, kWaterSampleDepthRow)) >
           numberInCell(samples.cell(right, kWaterSampleDepthRow));
  });
  findByRows12(samples, remembered, stores.current.waterSample);
}

}  // namespace velda

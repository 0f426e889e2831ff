/*
 * Checks the layer table. It orders the layers and keeps the shown one current, finds the first
 * hole or overlap between neighbouring layers, fills open upper depths from the layer above, flags
 * layers lacking a first main component, and sets one status line. scanForGap runs before
 * repairUpperDepths, so gaps are judged on the depths as stored.
 */
#include "store/layer_check.h"

#include "dictionary/field_rows.h"
#include "store/layer_store.h"
#include "store/record_store_order.h"
#include "store/store_cell.h"

namespace velda {
namespace {

void scanForGap(RecordStores& stores, LayerCheckResult& result) {
  const auto& layers = stores.layers;
  for (int k = 0; k + 1 < layers.columnCount(); ++k) {
    // Pairs whose lower layer has no lower depth yet are skipped.
    if (!layers.filled(k + 1, row::layer::DepthTo)) continue;
    // Depths are compared first as text without the last character; only different texts are
    // compared as numbers. Example: 2.5 above and 3.0 below is a hole at "2.5", while 2.0 below is
    // an overlap.
    const auto upperBelow = utf8WithoutLastCharacter(layers.cell(k + 1, row::layer::DepthFrom));
    const auto lowerAbove = utf8WithoutLastCharacter(layers.cell(k, row::layer::DepthTo));
    if (upperBelow == lowerAbove) continue;
    if (numberInCell(layers.cell(k + 1, row::layer::DepthFrom)) >=
        numberInCell(layers.cell(k, row::layer::DepthTo))) {
      result.hole = true;
      stores.holeDepth = lowerAbove;
    } else {
      result.overlap = true;
    }
    return;  // only the first difference counts
  }
}

// A layer whose lower depth is still open starts where the layer above ends.
void repairUpperDepths(RecordStore& layers) {
  for (int k = 1; k < layers.columnCount(); ++k)
    if (layers.filled(k, row::layer::DepthFrom) && !holdsValue(layers.cell(k, row::layer::DepthTo)))
      layers.setCell(k, row::layer::DepthFrom, layers.cell(k - 1, row::layer::DepthTo));
}

bool hasDepths(const RecordStore& layers, int k) {
  const auto& upper = layers.cell(k, row::layer::DepthFrom);
  const auto& lower = layers.cell(k, row::layer::DepthTo);
  const bool bothEmpty = upper.empty() && lower.empty();
  // A layer whose two depths are a bare "§" counts as empty, just like one whose two cells are
  // empty.
  const bool bothBare = upper == kSectionSign && lower == kSectionSign;
  return !bothEmpty && !bothBare;
}

bool anyMainComponentMissing(const RecordStore& layers) {
  for (int k = 0; k < layers.columnCount(); ++k)
    if (hasDepths(layers, k) && layers.cell(k, row::layer::MainComponent1) == kSectionSign)
      return true;
  return false;
}

}  // namespace

LayerCheckResult checkLayerTable(RecordStores& stores, Pages& pages) {
  auto& layers = stores.layers;
  const auto& page = pages[Page::Layer];
  // The shown depths are put in stored form, code followed by §, so findByRows12 can match them
  // after reordering.
  const RowPair shown{page.code(row::layer::DepthFrom) + std::string(kSectionSign),
                      page.code(row::layer::DepthTo) + std::string(kSectionSign)};
  if (orderLayers(stores)) findByRows12(layers, shown, stores.current.layer);

  LayerCheckResult result;
  scanForGap(stores, result);
  repairUpperDepths(layers);
  result.mainComponentMissing = anyMainComponentMissing(layers);

  // The last applicable finding wins: hole, overlap, main component missing.
  if (result.hole) result.statusLine = kLayerHoleText;
  if (result.overlap) result.statusLine = kLayerOverlapText;
  if (result.mainComponentMissing) result.statusLine = kMainComponentMissingText;

  showLayerEndDepth(layers, pages);
  return result;
}

}  // namespace velda

/*
 * Keeps the layer record store and the layer page in step; the current layer counts from 1 and is
 * held in column layer - 1. Storing copies the page into that column, adds the description and
 * refreshes the layer end depth on the site page. nextLayer stores first and then shows a new
 * record at the hole depth, stops at the exposure end depth or shows the following layer.
 * Hole-filling is a flag on stores that nextLayer reads and orderLayers clears, with holeDepth
 * giving where the new layer starts.
 */
#include "store/layer_store.h"

#include <cmath>

#include "dictionary/field_rows.h"
#include "store/record_store_transfer.h"
#include "store/store_cell.h"

namespace velda {
namespace {

// A bare value followed by the section sign, i.e. a cell whose text part is empty, so it can be
// compared with whole store cells.
std::string cellOf(const std::string& value) { return value + std::string(kSectionSign); }

bool sameDepth(double a, double b) { return std::llround(a * 100.0) == std::llround(b * 100.0); }

}  // namespace

void storeLayer(RecordStores& stores, Pages& pages, const std::string& description) {
  auto& layers = stores.layers;
  const int column = stores.current.layer - 1;
  // The page is copied before the description is set and before the end depth is shown, so the
  // site page reflects the layer just stored.
  copyPageToColumn(pages[Page::Layer], storeLayout(StoreKind::Layer).pageLastRow, layers, column);
  layers.setCell(column, kLayerDescriptionRow, description);
  showLayerEndDepth(layers, pages);
}

double layerEndDepth(const RecordStore& layers) {
  double depth = 0.0;
  // Each qualifying column overwrites depth, so the result is the last such column in store order,
  // not the deepest value; it relies on the layers being ordered.
  for (int column = 0; column < layers.columnCount(); ++column)
    if (layers.filled(column, row::layer::DepthFrom) && layers.filled(column, row::layer::DepthTo))
      depth = numberInCell(layers.cell(column, row::layer::DepthTo));
  return depth;
}

void showLayerEndDepth(const RecordStore& layers, Pages& pages) {
  const auto text = formatTwoDecimals(layerEndDepth(layers));
  pages[Page::Site].setCode(row::site::LayerEndDepth, text);
  pages[Page::Site].setText(row::site::LayerEndDepth, text);
}

bool findLayer(const RecordStore& layers, const std::string& upperCell,
               const std::string& lowerCell) {
  for (int column = 0; column < layers.columnCount(); ++column)
    if (layers.cell(column, row::layer::DepthFrom) == upperCell &&
        layers.cell(column, row::layer::DepthTo) == lowerCell)
      return true;
  return false;
}

bool orderLayers(RecordStores& stores) {
  auto& layers = stores.layers;
  bool swappedAny = false;
  // Bubble sort that restarts from the first column after every swap. Upper depths 0, 2, 1 give
  // one swap to 0, 1, 2, then a pass without swaps ends the loop.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int k = 0; k + 1 < layers.columnCount(); ++k) {
      // Stops at the first column without an upper depth, so only the filled layers at the front
      // take part; a following column without a lower depth is never moved ahead.
      if (!layers.filled(k, row::layer::DepthFrom) || !layers.filled(k + 1, row::layer::DepthFrom))
        break;
      if (layers.filled(k + 1, row::layer::DepthTo) &&
          numberInCell(layers.cell(k + 1, row::layer::DepthFrom)) <
              numberInCell(layers.cell(k, row::layer::DepthFrom))) {
        layers.swapColumns(k, k + 1);
        swapped = swappedAny = true;
        break;  // start again from the first layer
      }
    }
  }
  // If no column starts at the hole depth, the current layer stays as it was, but hole-filling is
  // still switched off.
  if (stores.holeFilling) {
    const auto holeCell = cellOf(stores.holeDepth);
    for (int column = 0; column < layers.columnCount(); ++column)
      if (layers.cell(column, row::layer::DepthFrom) == holeCell) stores.current.layer = column + 1;
    stores.holeFilling = false;
  }
  return swappedAny;
}

NextLayerResult nextLayer(RecordStores& stores, Pages& pages, const std::string& description,
                          double exposureEndDepth) {
  storeLayer(stores, pages, description);
  auto& layers = stores.layers;
  auto& page = pages[Page::Layer];
  if (stores.holeFilling) {
    const int newLayer = layers.recordCount() + 1;
    showRecord(StoreKind::Layer, newLayer, stores, pages);
    page.setCode(row::layer::DepthFrom, stores.holeDepth);
    page.setText(row::layer::DepthFrom, stores.holeDepth);
    storeLayer(stores, pages, {});
    return {NextLayerStep::FilledHole, {}};
  }
  if (sameDepth(leadingNumber(page.code(row::layer::DepthTo)), exposureEndDepth))
    return {NextLayerStep::AtEnd, description};
  // Copied as a string before showRecord, because showing the next record overwrites the page's
  // lower depth.
  const auto lowerDepthLeft = page.code(row::layer::DepthTo);
  auto shown = showRecord(StoreKind::Layer, stores.current.layer + 1, stores, pages);
  // Only an empty upper depth is filled, so a following layer that already exists keeps its own
  // upper depth.
  if (page.code(row::layer::DepthFrom).empty()) {
    page.setCode(row::layer::DepthFrom, lowerDepthLeft);
    page.setText(row::layer::DepthFrom, lowerDepthLeft);
  }
  return {NextLayerStep::Advanced, std::move(shown)};
}

}  // namespace velda

// The layer texts of a store given again while a column's cells stay the
// same, and composed anew as soon as any cell of the column changes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "layer/layer_text_cache.h"
#include "store/store_cell.h"

namespace velda {
namespace {

namespace layer = row::layer;

// Three stored layers: gravel, sand and clay, every other row "§".
RecordStore threeLayers() {
  // The store is built with 122 rows, and rows 1 to 121 of each of the three columns are filled.
  RecordStore store(122);
  store.setColumnCount(3);
  const std::vector<std::vector<std::string>> components{
      {"Gr", "Kies"}, {"Sa", "Sand"}, {"T", "Ton"}};
  for (int column = 0; column < 3; ++column) {
    // Every row starts as an empty stored cell, as in a saved layer. The next lines then overwrite
    // depths, first main component and colour. Column n gets depths n.00 to n+1.00 and its own
    // component, so the three columns compose to different texts.
    for (int r = 1; r <= 121; ++r) store.setCell(column, r, makeStoreCell("", ""));
    store.setCell(column, layer::DepthFrom, makeStoreCell(std::to_string(column) + ".00", ""));
    store.setCell(column, layer::DepthTo, makeStoreCell(std::to_string(column + 1) + ".00", ""));
    store.setCell(column, layer::MainComponent1,
                  makeStoreCell(components[column][0], components[column][1]));
    store.setCell(column, layer::LayerColours, makeStoreCell("bn", "braun"));
  }
  return store;
}

// All three cached outputs are compared, including the short cut, so a stale field is caught even
// when the long text matches.
void expectSameTexts(const LayerTexts& cached, const LayerTexts& composed) {
  EXPECT_EQ(cached.longText, composed.longText);
  EXPECT_EQ(cached.shortText, composed.shortText);
  EXPECT_EQ(cached.shortCut, composed.shortCut);
}

// Three passes over three columns ask the cache nine times, but only three compositions may
// happen: each column is composed on its first request and served from the cache after that.
TEST(LayerTextCache, GivesTheComposedTextsAndComposesEachColumnOnce) {
  const RecordStore store = threeLayers();
  LayerTextCache cache;
  for (int pass = 0; pass < 3; ++pass) {
    for (int column = 0; column < store.columnCount(); ++column) {
      SCOPED_TRACE("pass " + std::to_string(pass) + ", column " + std::to_string(column));
      expectSameTexts(cache.texts(store, column), composeLayerTexts(store, column));
    }
  }
  EXPECT_EQ(cache.compositions(), 3);
  // Different long texts for columns 0 and 1 show that results are kept per column rather than in
  // one shared entry.
  EXPECT_NE(cache.texts(store, 0).longText, cache.texts(store, 1).longText);
}

// Any change of a column's cells is seen, wherever it lies; the other
// columns keep their texts.
TEST(LayerTextCache, AChangedCellIsComposedAnew) {
  struct Case {
    const char* name;
    int row;
    std::string cell;
  };
  // The cases change a code alone and a text alone, empty a cell completely, append a "§" to the
  // DepthTo cell, and change the last row, 121. Each of these must count as a change.
  const Case cases[] = {
      {"main component", layer::MainComponent1, makeStoreCell("U", "Schluff")},
      {"secondary component", layer::SecondaryComponent1, makeStoreCell("s", "sandig")},
      {"code alone", layer::LayerColours, makeStoreCell("gr", "braun")},
      {"text alone", layer::LayerColours, makeStoreCell("bn", "grau")},
      {"emptied to nothing", layer::LayerColours, ""},
      {"cell moved into its neighbour", layer::DepthTo, makeStoreCell("2.00", "") + "§"},
      {"last row", 121, makeStoreCell("x", "y")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordStore store = threeLayers();
    LayerTextCache cache;
    // Warming all three columns costs three compositions. Changing one cell of column 1 must cost
    // exactly one more, and columns 0 and 2 must still come from the cache, leaving the count at
    // 4.
    for (int column = 0; column < 3; ++column) cache.texts(store, column);
    store.setCell(1, c.row, c.cell);
    expectSameTexts(cache.texts(store, 1), composeLayerTexts(store, 1));
    EXPECT_EQ(cache.compositions(), 4);
    expectSameTexts(cache.texts(store, 0), composeLayerTexts(store, 0));
    expectSameTexts(cache.texts(store, 2), composeLayerTexts(store, 2));
    EXPECT_EQ(cache.compositions(), 4);
  }
}

// Another store in the same place, with more or fewer rows or columns.
TEST(LayerTextCache, FollowsAStoreOfAnotherShape) {
  // One cache is used across stores of different row and column counts, including an unfilled
  // column 2 and a column index of -1. Only agreement with composeLayerTexts is checked here; the
  // composition count is not.
  LayerTextCache cache;
  const RecordStore three = threeLayers();
  cache.texts(three, 2);
  RecordStore oneLayer(122);
  oneLayer.setCell(0, layer::MainComponent1, makeStoreCell("Gr", "Kies"));
  expectSameTexts(cache.texts(oneLayer, 0), composeLayerTexts(oneLayer, 0));
  expectSameTexts(cache.texts(oneLayer, 2), composeLayerTexts(oneLayer, 2));
  RecordStore shorter(60);
  shorter.setColumnCount(3);
  expectSameTexts(cache.texts(shorter, 2), composeLayerTexts(shorter, 2));
  expectSameTexts(cache.texts(three, -1), composeLayerTexts(three, -1));
}

}  // namespace
}  // namespace velda

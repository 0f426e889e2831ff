/*
 * Tests the layer store functions that work on the layer columns of RecordStores. findLayer
 * matches by stored depth cells, layerEndDepth reads the deepest finished layer, and orderLayers
 * sorts columns by upper depth. nextLayer stores what the layer page shows and prepares the page
 * for the following layer, and storeLayer writes the page back. A layer entered on the page thus
 * reaches the store through nextLayer or storeLayer, then orderLayers moves it into place while
 * current.layer, counted from 1, follows it. Hole filling joins these steps: nextLayer appends a
 * layer at stores.holeDepth, and the ordering afterwards clears holeFilling.
 */
#include "dictionary/field_rows.h"
#include "store/layer_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/record_store_transfer.h"
#include "store_file_test_support.h"

namespace velda {
namespace {

using testing::cell;
using testing::kSep;

// Both depths are raw store cells. "" stands for a cell never stored, and the separator alone for
// a stored cell without a value, as the cases below use them.
struct LayerDepths {
  std::string upper, lower;  // store cells
};

// Every column also gets a main component, so only the depths differ between cases.
void putLayers(RecordStore& layers, const std::vector<LayerDepths>& depths) {
  layers.setColumnCount(static_cast<int>(depths.size()));
  for (int k = 0; k < static_cast<int>(depths.size()); ++k) {
    layers.setCell(k, 1, depths[k].upper);
    layers.setCell(k, 2, depths[k].lower);
    layers.setCell(k, 4, cell("Sa") + "Sand");
  }
}

// Row 1 of each column in column order, to check the sorting.
std::vector<std::string> uppers(const RecordStore& layers) {
  std::vector<std::string> result;
  for (int k = 0; k < layers.columnCount(); ++k) result.push_back(layers.cell(k, 1));
  return result;
}

TEST(LayerStore, FindsALayerOnlyByBothDepthCells) {
  RecordStore layers(122);
  putLayers(layers, {{cell("0.00"), cell("1.00")}, {cell("1.00"), cell("2.50")}});
  EXPECT_TRUE(findLayer(layers, cell("1.00"), cell("2.50")));
  EXPECT_FALSE(findLayer(layers, cell("1.00"), cell("2.00")));
  // Plain codes without the separator match nothing.
  EXPECT_FALSE(findLayer(layers, "1.00", "2.50"));  // cells, not codes
}

// Cases: 3.2 comes from the last layer. A last layer whose lower depth holds only the separator
// gives 0.0 rather than 1.0. An emptied last column is skipped, giving 1.0, and a single empty
// column gives 0.0.
TEST(LayerStore, LayerEndDepthIsTheLowerDepthOfTheLastLayerWithBothDepths) {
  struct Case {
    std::vector<LayerDepths> layers;
    double end;
  } cases[] = {
      {{{cell("0.00"), cell("1.00")}, {cell("1.00"), cell("3.20")}}, 3.2},
      {{{cell("0.00"), cell("1.00")}, {cell("1.00"), kSep}}, 0.0},  // no lower depth yet
      {{{cell("0.00"), cell("1.00")}, {"", ""}}, 1.0},              // emptied column
      {{{"", ""}}, 0.0},
  };
  for (const auto& c : cases) {
    RecordStore layers(122);
    putLayers(layers, c.layers);
    EXPECT_DOUBLE_EQ(layerEndDepth(layers), c.end);
  }
}

// orderLayers reports whether any column moved, and the expected upper depths show the order
// afterwards. The scan stops at the first column without an upper depth, so 0.00 behind an empty
// column stays last.
TEST(LayerStore, OrderingMovesLayersWithALowerDepthToTheirUpperDepth) {
  struct Case {
    std::vector<LayerDepths> layers;
    std::vector<std::string> ordered;
    bool moved;
  } cases[] = {
      {{{cell("2.00"), cell("3.00")}, {cell("0.00"), cell("2.00")}},
       {cell("0.00"), cell("2.00")}, true},
      {{{cell("0.00"), cell("1.00")}, {cell("1.00"), cell("2.00")}},
       {cell("0.00"), cell("1.00")}, false},
      // A layer whose lower depth cell was never stored stays where it is.
      {{{cell("2.00"), cell("3.00")}, {cell("0.00"), ""}}, {cell("2.00"), cell("0.00")}, false},
      // A stored layer counts even before its lower depth is entered.
      {{{cell("2.00"), cell("3.00")}, {cell("0.00"), kSep}}, {cell("0.00"), cell("2.00")}, true},
      // The scan ends at the first layer without upper depth.
      {{{cell("2.00"), cell("3.00")}, {"", ""}, {cell("0.00"), cell("1.00")}},
       {cell("2.00"), "", cell("0.00")}, false},
      {{{cell("4.00"), cell("5.00")}, {cell("2.00"), cell("3.00")}, {cell("0.00"), cell("1.00")}},
       {cell("0.00"), cell("2.00"), cell("4.00")}, true},
  };
  for (const auto& c : cases) {
    RecordStores stores;
    putLayers(stores.layers, c.layers);
    EXPECT_EQ(orderLayers(stores), c.moved);
    EXPECT_EQ(uppers(stores.layers), c.ordered);
  }
}

class NextLayer : public ::testing::Test {
 protected:
  Pages pages = testing::storeTestPages();
  RecordStores stores;

  // Puts code and text of both depths and of the main component on the layer page, as if the user
  // had entered them.
  void showLayer(const std::string& upper, const std::string& lower) {
    pages[Page::Layer].setCode(row::layer::DepthFrom, upper);
    pages[Page::Layer].setText(row::layer::DepthFrom, upper);
    pages[Page::Layer].setCode(row::layer::DepthTo, lower);
    pages[Page::Layer].setText(row::layer::DepthTo, lower);
    pages[Page::Layer].setCode(row::layer::MainComponent1, "Sa");
    pages[Page::Layer].setText(row::layer::MainComponent1, "Sand");
  }
};

TEST_F(NextLayer, MovesOnAndStartsTheNewLayerWhereTheLastOneEnds) {
  showLayer("0.00", "1.50");
  // With the page showing 0.00–1.50 and an end depth of 10.0, the layer is stored in column 0 and
  // current.layer moves to 2. The page then starts at 1.50 with an empty lower depth.
  const auto result = nextLayer(stores, pages, "Sand", 10.0);
  EXPECT_EQ(result.step, NextLayerStep::Advanced);
  EXPECT_EQ(stores.current.layer, 2);
  EXPECT_EQ(stores.layers.cell(0, 2), cell("1.50"));
  EXPECT_EQ(pages[Page::Layer].code(row::layer::DepthFrom), "1.50");
  EXPECT_EQ(pages[Page::Layer].text(row::layer::DepthFrom), "1.50");
  EXPECT_EQ(pages[Page::Layer].code(row::layer::DepthTo), "");
  EXPECT_EQ(result.description, "");
}

TEST_F(NextLayer, AnExistingLayerKeepsItsOwnUpperDepth) {
  auto& layers = stores.layers;
  putLayers(layers, {{cell("0.00"), cell("1.50")}, {cell("1.80"), cell("3.00")}});
  // When a stored layer follows, the page takes its upper depth 1.80 instead of 1.50, and the
  // result carries that layer's description.
  layers.setCell(1, kLayerDescriptionRow, "Kies");
  showLayer("0.00", "1.50");
  const auto result = nextLayer(stores, pages, "Sand", 10.0);
  EXPECT_EQ(pages[Page::Layer].code(row::layer::DepthFrom), "1.80");
  EXPECT_EQ(result.description, "Kies");
}

TEST_F(NextLayer, StopsAtTheExposureEndDepth) {
  showLayer("0.00", "10.00");
  // A lower depth of 10.00 reaches the end depth 10.0, so the step is AtEnd and current.layer
  // stays 1.
  const auto result = nextLayer(stores, pages, "Sand", 10.0);
  EXPECT_EQ(result.step, NextLayerStep::AtEnd);
  EXPECT_EQ(stores.current.layer, 1);
  EXPECT_EQ(stores.layers.cell(0, 2), cell("10.00"));  // stored all the same
}

TEST_F(NextLayer, HoleFillingAddsALayerAtTheHoleDepthAndOrderingPutsItInPlace) {
  auto& layers = stores.layers;
  putLayers(layers, {{cell("0.00"), cell("2.00")}, {cell("2.50"), cell("4.00")}});
  // The hole lies between 2.00 and 2.50. Column 2 is appended with upper depth 2.00 and becomes
  // layer 3.
  stores.current.layer = 2;
  showLayer("2.50", "4.00");
  stores.holeFilling = true;
  stores.holeDepth = "2.00";

  const auto result = nextLayer(stores, pages, "Sand", 10.0);
  EXPECT_EQ(result.step, NextLayerStep::FilledHole);
  EXPECT_EQ(stores.current.layer, 3);
  EXPECT_EQ(layers.cell(2, 1), cell("2.00"));
  EXPECT_EQ(pages[Page::Layer].code(row::layer::DepthFrom), "2.00");

  // The user enters the lower depth; the ordering moves the layer into the hole.
  pages[Page::Layer].setCode(row::layer::DepthTo, "2.50");
  pages[Page::Layer].setText(row::layer::DepthTo, "2.50");
  // Once stored with lower depth 2.50, the new layer sorts into column 1. current.layer follows it
  // to 2, and hole filling ends.
  storeLayer(stores, pages, {});
  EXPECT_TRUE(orderLayers(stores));
  EXPECT_EQ(uppers(layers), (std::vector<std::string>{cell("0.00"), cell("2.00"), cell("2.50")}));
  EXPECT_EQ(stores.current.layer, 2);
  EXPECT_FALSE(stores.holeFilling);
}

}  // namespace
}  // namespace velda

/*
 * Tests checkLayerTable, which reads the layer columns in RecordStores together with the Pages. It
 * reports the first hole or overlap between one layer's lower depth and the next layer's upper
 * depth, or a missing main component. A hole depth goes into stores.holeDepth and stays there
 * until the next hole replaces it. The check also fills an upper depth from the layer above, sorts
 * the layers while current.layer keeps pointing at the shown layer, and writes the layer end depth
 * to the site page.
 */
#include "dictionary/field_rows.h"
#include "store/layer_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "store_file_test_support.h"

namespace velda {
namespace {

using testing::cell;
using testing::kSep;

// Cells of one layer. The main component defaults to code "Sa" and text "Sand", joined by the
// separator.
struct Layer {
  std::string upper, lower, main = "Sa" + testing::kSep + "Sand";
};

struct CheckCase {
  const char* name;
  std::vector<Layer> layers;
  const char* status;
  const char* holeDepth;
};

class LayerCheck : public ::testing::Test {
 protected:
  Pages pages = testing::storeTestPages();
  RecordStores stores;

  // Writes one column per layer, counted from 0, with the upper depth in row 1, the lower depth in
  // row 2 and the main component in row 4.
  void put(const std::vector<Layer>& layers) {
    auto& store = stores.layers;
    store.setColumnCount(static_cast<int>(layers.size()));
    for (int k = 0; k < static_cast<int>(layers.size()); ++k) {
      store.setCell(k, 1, layers[k].upper);
      store.setCell(k, 2, layers[k].lower);
      store.setCell(k, 4, layers[k].main);
    }
  }
};

TEST_F(LayerCheck, ReportsTheFirstGapOrOverlapAndAMissingMainComponent) {
  // A hole is reported at the lower depth above it, so in "hole" 2.00 ends layer one before 2.50
  // starts. In "texts are compared", "2.0" against "2.00" counts as a hole. A missing main
  // component takes over the status line, yet the hole depth is still recorded.
  const CheckCase cases[] = {
      {"closed column", {{cell("0.00"), cell("2.00")}, {cell("2.00"), cell("4.00")}}, "", ""},
      {"hole", {{cell("0.00"), cell("2.00")}, {cell("2.50"), cell("4.00")}},
       "Schichtentabelle hat ein Loch", "2.00"},
      {"overlap", {{cell("0.00"), cell("2.00")}, {cell("1.50"), cell("4.00")}},
       "Schichtentabelle hat Überschneidung", ""},
      {"only the first finding counts",
       {{cell("0.00"), cell("2.00")}, {cell("3.00"), cell("4.00")}, {cell("3.50"), cell("5.00")}},
       "Schichtentabelle hat ein Loch", "2.00"},
      {"main component missing wins over a hole",
       {{cell("0.00"), cell("2.00")}, {cell("2.50"), cell("4.00"), kSep}},
       "Hauptanteil fehlt", "2.00"},
      {"a column without depths needs no main component",
       {{cell("0.00"), cell("2.00")}, {"", "", kSep}}, "", ""},
      // Its upper depth follows the layer above first, so it has depths then.
      {"a stored layer without depths gets them and needs a main component",
       {{cell("0.00"), cell("2.00")}, {kSep, kSep, kSep}}, "Hauptanteil fehlt", ""},
      {"texts are compared, not numbers",
       {{cell("0.00"), cell("2.00")}, {cell("2.0"), cell("4.00")}},
       "Schichtentabelle hat ein Loch", "2.00"},
  };
  for (const auto& c : cases) {
    // Each case starts from fresh stores, since a hole depth found earlier would otherwise remain.
    stores = RecordStores{};
    put(c.layers);
    const auto result = checkLayerTable(stores, pages);
    EXPECT_EQ(result.statusLine, c.status) << c.name;
    EXPECT_EQ(stores.holeDepth, c.holeDepth) << c.name;
  }
}

// The second layer's lower depth holds only the separator. Its upper depth 1.00 is then replaced
// by the lower depth 2.00 of the layer above.
TEST_F(LayerCheck, AnOpenLowerDepthFollowsTheLayerAbove) {
  put({{cell("0.00"), cell("2.00")}, {cell("1.00"), kSep}});
  checkLayerTable(stores, pages);
  EXPECT_EQ(stores.layers.cell(1, 1), cell("2.00"));
}

TEST_F(LayerCheck, OrdersTheLayersAndKeepsTheShownLayerCurrent) {
  put({{cell("2.00"), cell("4.00")}, {cell("0.00"), cell("2.00")}, {cell("4.00"), cell("5.00")}});
  // current.layer counts from 1: layer 1 is column 0, shown as 2.00–4.00. After sorting, that
  // layer sits in column 1, so current.layer must become 2.
  stores.current.layer = 1;
  pages[Page::Layer].setCode(row::layer::DepthFrom, "2.00");
  pages[Page::Layer].setCode(row::layer::DepthTo, "4.00");
  const auto result = checkLayerTable(stores, pages);
  EXPECT_EQ(result.statusLine, "");
  EXPECT_EQ(stores.layers.cell(0, 1), cell("0.00"));
  EXPECT_EQ(stores.current.layer, 2);
}

TEST_F(LayerCheck, BringsTheLayerEndDepthUpToDate) {
  put({{cell("0.00"), cell("2.00")}, {cell("2.00"), cell("7.25")}});
  checkLayerTable(stores, pages);
  // The lower depth 7.25 of the last layer goes into both the code and the text of the site row.
  EXPECT_EQ(pages[Page::Site].code(row::site::LayerEndDepth), "7.25");
  EXPECT_EQ(pages[Page::Site].text(row::site::LayerEndDepth), "7.25");
}

TEST_F(LayerCheck, KeepsTheHoleDepthUntilTheNextHoleIsFound) {
  put({{cell("0.00"), cell("2.00")}, {cell("2.50"), cell("4.00")}});
  checkLayerTable(stores, pages);
  put({{cell("0.00"), cell("2.00")}, {cell("2.00"), cell("4.00")}});
  const auto result = checkLayerTable(stores, pages);
  // The second check finds no hole, but holeDepth still holds 2.00 from the first.
  EXPECT_FALSE(result.hole);
  EXPECT_EQ(stores.holeDepth, "2.00");
}

}  // namespace
}  // namespace velda

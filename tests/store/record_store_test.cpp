/*
 * Exercises the RecordStore grid and the helpers built on it. These cover cell bounds, record
 * counting, partial row swaps, column removal and the installation name list. They also cover
 * renaming an installation across the pipe and water-sample stores, and clearing or resetting the
 * entry pages. Stores are built with a row count and addressed by 0-based column and 1-based row.
 * Page tests start from the shared storeTestPages fixture and fill every row, so whatever survives
 * a clear or reset is visible.
 */
#include "dictionary/field_rows.h"
#include "store/record_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/installation_store.h"
#include "store/page_reset.h"
#include "store/pipe_store.h"
#include "store/record_store_clear.h"
#include "store/record_store_set.h"
#include "store_file_test_support.h"

namespace velda {
namespace {

using testing::cell;
using testing::kSep;

// A new store has one column and no records. recordCount counts leading columns whose row 1 is
// stored. The bare separator in column 0 counts even though its field is empty. Column 2 was never
// set, so counting stops there and column 3 is not counted, giving 2.
TEST(RecordStore, CountsRecordsUpToTheFirstColumnWithoutRow1) {
  RecordStore store(13);
  EXPECT_EQ(store.columnCount(), 1);
  EXPECT_EQ(store.recordCount(), 0);
  store.setColumnCount(4);
  store.setCell(0, 1, kSep);  // stored, field empty: still a record
  store.setCell(1, 1, cell("1.00"));
  store.setCell(3, 1, cell("3.00"));
  EXPECT_EQ(store.recordCount(), 2);
}

// In a 7-row, one-column store, row 8 and columns 5 and -1 are out of range. Writing there is
// ignored, reading gives an empty string, and the column count stays 1.
TEST(RecordStore, IgnoresCellsOutsideTheStore) {
  RecordStore store(7);
  store.setCell(0, 8, "x");
  store.setCell(5, 1, "x");
  store.setCell(-1, 1, "x");
  EXPECT_EQ(store.cell(0, 8), "");
  EXPECT_EQ(store.cell(5, 1), "");
  EXPECT_EQ(store.columnCount(), 1);
}

// Every cell is tagged "column:row" so any move is visible. swapRows(0, 1, 17, 31) exchanges rows
// 17 through 31 inclusive between columns 0 and 1, leaving rows 16 and 32 alone. removeColumn(0)
// shifts the later columns left by one.
TEST(RecordStore, SwapsPartOfTwoColumnsAndRemovesColumns) {
  RecordStore store(32);
  store.setColumnCount(3);
  for (int c = 0; c < 3; ++c)
    for (int r = 1; r <= 32; ++r) store.setCell(c, r, std::to_string(c) + ":" + std::to_string(r));
  store.swapRows(0, 1, 17, 31);
  EXPECT_EQ(store.cell(0, 17), "1:17");
  EXPECT_EQ(store.cell(0, 31), "1:31");
  EXPECT_EQ(store.cell(0, 32), "0:32");
  EXPECT_EQ(store.cell(0, 16), "0:16");
  store.removeColumn(0);
  EXPECT_EQ(store.columnCount(), 2);
  EXPECT_EQ(store.cell(0, 1), "1:1");
  EXPECT_EQ(store.cell(1, 1), "2:1");
}

// Row 2 holds the name. The list stops at the first column whose name field is empty, so GWM 4
// behind the empty column 2 is left out. Both output vectors are replaced rather than appended to,
// and codes come out equal to texts.
TEST(RecordStore, InstallationListHoldsTheNamesUpToTheFirstUnnamedInstallation) {
  RecordStore installations(33);
  installations.setColumnCount(4);
  installations.setCell(0, 2, cell("GWM 1"));
  installations.setCell(1, 2, cell("Brunnen Süd"));
  installations.setCell(2, 2, "");
  installations.setCell(3, 2, cell("GWM 4"));
  std::vector<std::string> texts{"alt"}, codes{"alt"};
  fillInstallationList(installations, texts, codes);
  EXPECT_EQ(texts, (std::vector<std::string>{"GWM 1", "Brunnen Süd"}));
  EXPECT_EQ(codes, texts);

  // A cell holding only the separator counts as stored but unnamed, so the list ends before its
  // first entry and both lists come back empty.
  installations.setCell(0, 2, kSep);  // first installation without a name
  fillInstallationList(installations, texts, codes);
  EXPECT_TRUE(texts.empty());
  EXPECT_TRUE(codes.empty());
}

// Only block 2 of the pipe store is searched, and only cells equal to the old name change. Column
// 2 has no pipe there and stays empty, and block 1's GWM 1 is kept. In the water-sample store,
// every row 1 holding the old name is renamed and other names are kept.
TEST(RecordStore, RenamingAnInstallationCarriesItsPipesAndWaterSamplesAlong) {
  RecordStore pipes(80), waterSamples(10);
  pipes.setColumnCount(3);
  pipes.setCell(0, pipeStoreRow(2, 1), cell("GWM 2"));
  pipes.setCell(1, pipeStoreRow(2, 1), cell("GWM 2"));
  pipes.setCell(0, pipeStoreRow(1, 1), cell("GWM 1"));
  waterSamples.setColumnCount(3);
  waterSamples.setCell(0, 1, cell("GWM 2"));
  waterSamples.setCell(1, 1, cell("GWM 1"));
  waterSamples.setCell(2, 1, cell("GWM 2"));
  renameInstallation(pipes, waterSamples, 2, "GWM 2", "GWM 2a");
  EXPECT_EQ(pipes.cell(0, pipeStoreRow(2, 1)), cell("GWM 2a"));
  EXPECT_EQ(pipes.cell(1, pipeStoreRow(2, 1)), cell("GWM 2a"));
  EXPECT_EQ(pipes.cell(2, pipeStoreRow(2, 1)), "");  // no pipe there
  EXPECT_EQ(pipes.cell(0, pipeStoreRow(1, 1)), cell("GWM 1"));
  EXPECT_EQ(waterSamples.cell(0, 1), cell("GWM 2a"));
  EXPECT_EQ(waterSamples.cell(1, 1), cell("GWM 1"));
  EXPECT_EQ(waterSamples.cell(2, 1), cell("GWM 2a"));
}

// Every row from 1 up of each page in the range gets code, text and type, and each store gets a
// second column with cell (1,1) set. After clearExposure, the site page keeps only BgkNumber. The
// pages from Exposure to Security lose code and text but keep their type. The Project and
// WaterSample pages are untouched, and every store's marker cell is empty.
TEST(RecordStore, ClearExposureEmptiesPagesAndStoresButKeepsTheProjectName) {
  Pages pages = testing::storeTestPages();
  RecordStores stores;
  for (Page page : pagesFromTo(Page::Project, Page::WaterSample))
    for (int row = 1; row < pages[page].rowCount(); ++row) {
      pages[page].setCode(row, "c");
      pages[page].setText(row, "t");
      pages[page].setType(row, "C");
    }
  // Going through kStoreLayouts touches every store kind, so a store left out of clearExposure
  // would fail the final loop.
  for (const auto& layout : kStoreLayouts) {
    stores.store(layout.kind).setColumnCount(2);
    stores.store(layout.kind).setCell(1, 1, "x");
  }
  clearExposure(pages, stores);

  EXPECT_EQ(pages[Page::Site].code(row::site::BgkNumber), "c");  // the project name stays
  EXPECT_EQ(pages[Page::Site].code(row::site::ExposureName), "");
  EXPECT_EQ(pages[Page::Site].text(row::site::Remark), "");
  for (Page page : pagesFromTo(Page::Exposure, Page::Security)) {
    EXPECT_EQ(pages[page].code(1), "") << pageIndex(page);
    EXPECT_EQ(pages[page].text(pages[page].rowCount() - 1), "") << pageIndex(page);
    EXPECT_EQ(pages[page].type(1), "C") << pageIndex(page);  // only code and text go
  }
  EXPECT_EQ(pages[Page::Project].code(row::project::ShortName), "c");
  EXPECT_EQ(pages[Page::WaterSample].code(row::water_sample::Installation), "c");
  for (const auto& layout : kStoreLayouts) EXPECT_EQ(stores.store(layout.kind).cell(1, 1), "");
}

// Unlike clearExposure, resetPages also empties the site page's BgkNumber. The Project and
// WaterSample pages keep their contents. The callback runs once per page, Site through Security,
// in that order.
TEST(RecordStore, ResetPagesEmptiesPages2To10AndLaysThemOutInOrder) {
  Pages pages = testing::storeTestPages();
  for (Page page : pagesFromTo(Page::Project, Page::WaterSample)) {
    pages[page].setCode(1, "c");
    pages[page].setText(1, "t");
  }
  std::vector<Page> laidOut;
  // Every page must already be empty when the first layout call arrives, so emptying runs as a
  // separate pass before any layout.
  resetPages(pages, [&](Page page) {
    EXPECT_EQ(pages[page].code(1), "") << pageIndex(page);  // emptied before any layout
    laidOut.push_back(page);
  });
  EXPECT_EQ(laidOut, (std::vector<Page>{Page::Site, Page::Exposure, Page::Layer, Page::Groundwater,
                                        Page::Sample, Page::Installation, Page::Pipe,
                                        Page::Backfill, Page::Security}));
  EXPECT_EQ(pages[Page::Site].code(row::site::BgkNumber), "");
  EXPECT_EQ(pages[Page::Project].code(row::project::SelectProject), "c");
  EXPECT_EQ(pages[Page::WaterSample].code(row::water_sample::Installation), "c");
}

}  // namespace
}  // namespace velda

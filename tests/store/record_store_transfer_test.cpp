/*
 * Tests storeRecord and showRecord, which copy a record between an entry page and a column of its
 * RecordStore. The column is chosen by the 1-based current record number. Each page row's code and
 * text are joined with the separator into one cell, and showing splits them back onto the page.
 * The fixture gives each test the shared test pages and empty stores, and enter sets a page row's
 * code and text together. Further cases pin the pipe block layout, the derived measuring-point
 * label, and the layer description and end depth.
 */
#include "dictionary/field_rows.h"
#include "store/record_store_transfer.h"

#include <gtest/gtest.h>

#include "store/installation_store.h"
#include "store/layer_store.h"
#include "store/pipe_store.h"
#include "store_file_test_support.h"

namespace velda {
namespace {

using testing::cell;
using testing::kSep;

// gtest builds a new fixture for each TEST_F, so pages and stores start fresh in every test.
class RecordStoreTransfer : public ::testing::Test {
 protected:
  Pages pages = testing::storeTestPages();
  RecordStores stores;

  void enter(Page page, int row, const std::string& code, const std::string& text) {
    pages[page].setCode(row, code);
    pages[page].setText(row, text);
  }
};

// Rows 1 to 3 take the entered code/text pairs. A kind entered as "1"/"angetroffen" is stored as
// code, separator, text.
TEST_F(RecordStoreTransfer, StoresOneCellPerPageRowAndShowsItBack) {
  enter(Page::Groundwater, row::groundwater::EncounteredDepth, "1.80", "1.80");
  enter(Page::Groundwater, row::groundwater::Kind, "1", "angetroffen");
  enter(Page::Groundwater, row::groundwater::EncounteredAt, "12.05.2024 10:30", "12.05.2024 10:30");
  storeRecord(StoreKind::Groundwater, stores, pages);

  const auto& gw = stores.groundwater;
  EXPECT_EQ(gw.cell(0, 1), cell("1.80"));
  EXPECT_EQ(gw.cell(0, 2), "1" + kSep + "angetroffen");
  EXPECT_EQ(gw.cell(0, 3), cell("12.05.2024 10:30"));
  // Rows not entered on the page are still written, as a bare separator, so every row up to the
  // store's 13 is stored.
  for (int row = 4; row <= 13; ++row) EXPECT_EQ(gw.cell(0, row), kSep) << row;

  // Putting back the fixture's empty groundwater page makes everything shown afterwards come from
  // the store alone; RiseDepth was never entered and shows empty.
  pages[Page::Groundwater] = testing::storeTestPages()[Page::Groundwater];
  showRecord(StoreKind::Groundwater, 1, stores, pages);
  EXPECT_EQ(pages[Page::Groundwater].code(row::groundwater::Kind), "1");
  EXPECT_EQ(pages[Page::Groundwater].text(row::groundwater::Kind), "angetroffen");
  EXPECT_EQ(pages[Page::Groundwater].text(row::groundwater::EncounteredDepth), "1.80");
  EXPECT_EQ(pages[Page::Groundwater].code(row::groundwater::RiseDepth), "");
}

// With current 3 and an empty store, storing grows the store to three columns and writes column 2.
// Columns 0 and 1 have no row 1, so recordCount stops at once and gives 0. Showing record 7,
// beyond the store, sets current to 7 and leaves the row's code and text empty.
TEST_F(RecordStoreTransfer, ANewRecordExtendsTheStoreAndRecordsBeyondItShowEmpty) {
  stores.current.backfill = 3;
  enter(Page::Backfill, row::backfill::DepthFrom, "1.00", "1.00");
  storeRecord(StoreKind::Backfill, stores, pages);
  EXPECT_EQ(stores.backfill.columnCount(), 3);
  EXPECT_EQ(stores.backfill.cell(2, 1), cell("1.00"));
  EXPECT_EQ(stores.backfill.recordCount(), 0);  // records 1 and 2 are missing

  showRecord(StoreKind::Backfill, 7, stores, pages);
  EXPECT_EQ(stores.current.backfill, 7);
  EXPECT_EQ(pages[Page::Backfill].code(row::backfill::DepthFrom), "");
  EXPECT_EQ(pages[Page::Backfill].text(row::backfill::DepthFrom), "");
}

// The number row is stored as "2", separator, "2" and comes back with code "2" when record 2 is
// shown. Showing also replaces the rest-water-level label with one built from the first measuring
// point's text, here Schachtdeckel.
TEST_F(RecordStoreTransfer, InstallationNumberIsStoredAsCodeTwiceAndShownAsTheRecordNumber) {
  stores.current.installation = 2;
  enter(Page::Installation, row::installation::Number, "2", "2");
  enter(Page::Installation, row::installation::Designation, "GWM 2", "GWM 2");
  enter(Page::Installation, row::installation::Point1Kind, "5", "Schachtdeckel");
  storeRecord(StoreKind::Installation, stores, pages);
  EXPECT_EQ(stores.installations.cell(1, 1), "2" + kSep + "2");

  pages[Page::Installation].setCell(row::installation::RestWaterLevel, Col::Label,
                                    "Ruhespiegel ab 1.MP");
  showRecord(StoreKind::Installation, 2, stores, pages);
  EXPECT_EQ(pages[Page::Installation].code(row::installation::Number), "2");
  EXPECT_EQ(pages[Page::Installation].label(row::installation::RestWaterLevel),
            "RWSP ab Schachtdeckel-OK");
}

// Column 0, row 6 holds the measuring-point code. Codes 1, 2, 10 and 12 give the listed labels.
// For 13, an empty code and 99 the label is left as it was. The label is reset to "alt" before
// each case so one case's label cannot leak into the next.
TEST_F(RecordStoreTransfer, MeasuringPointCodesOutsideTheTableKeepTheLabel) {
  struct Case {
    const char* code;
    const char* label;
  } cases[] = {{"1", "RWSP ab ROK"},  {"2", "RWSP ab ÜSR-OK"},
               {"10", "RWSP ab GOK"}, {"12", "RWSP ab Kugelh.-OK"},
               {"13", "alt"},         {"", "alt"},
               {"99", "alt"}};
  for (const auto& c : cases) {
    stores.installations.setCell(0, 6, cell(c.code));
    pages[Page::Installation].setCell(row::installation::RestWaterLevel, Col::Label, "alt");
    showRecord(StoreKind::Installation, 1, stores, pages);
    EXPECT_EQ(pages[Page::Installation].label(row::installation::RestWaterLevel), c.label)
        << c.code;
  }
}

// Current installation 2 selects pipe block 2, which starts at store row 17. The rows checked fit
// store row = 16 × (installation − 1) + offset. Page rows 1 and 2 go to offsets 1 and 2. The
// length row 3 is skipped, so page row n from 4 on goes to offset n − 1: DepthTo to row 19,
// Material (row 6) to row 21, Next (row 15) to row 30.
TEST_F(RecordStoreTransfer, PipesGoToTheBlockOfTheCurrentInstallationWithoutTheLengthRow) {
  stores.current.installation = 2;
  stores.current.pipe = 1;
  enter(Page::Pipe, row::pipe::InstallationName, "GWM 2", "GWM 2");
  enter(Page::Pipe, row::pipe::DepthFrom, "0.00", "0.00");
  // The partial pipe length is computed, never stored.
  enter(Page::Pipe, row::pipe::Length, "3.00", "3.00");
  enter(Page::Pipe, row::pipe::DepthTo, "3.00", "3.00");
  enter(Page::Pipe, row::pipe::Material, "1", "PVC");
  enter(Page::Pipe, row::pipe::Next, "", "");
  storeRecord(StoreKind::Pipe, stores, pages);

  const auto& pipes = stores.pipes;
  EXPECT_EQ(pipes.cell(0, 17), cell("GWM 2"));
  EXPECT_EQ(pipes.cell(0, 18), cell("0.00"));
  EXPECT_EQ(pipes.cell(0, 19), cell("3.00"));  // offset 3 = page row 4
  EXPECT_EQ(pipes.cell(0, 21), "1" + kSep + "PVC");
  EXPECT_EQ(pipes.cell(0, 30), kSep);  // offset 14 = page row 15
  EXPECT_EQ(pipes.cell(0, 31), "");    // offsets 15 and 16 stay empty
  EXPECT_EQ(pipes.cell(0, 32), "");
  EXPECT_EQ(pipes.cell(0, 1), "");     // block 1 untouched
}

// Pipe 2 has a lower depth of 9.00 but no upper depth. Showing it fills DepthFrom's code and text
// with pipe 1's lower depth of 4.00. Pipe 1 keeps its own stored 0.00.
TEST_F(RecordStoreTransfer, ShowingAPipeWithoutUpperDepthStartsItAtTheEndOfThePipeAbove) {
  auto& pipes = stores.pipes;
  pipes.setColumnCount(2);
  pipes.setCell(0, pipeStoreRow(1, 1), cell("GWM 1"));
  pipes.setCell(0, pipeStoreRow(1, 2), cell("0.00"));
  pipes.setCell(0, pipeStoreRow(1, 3), cell("4.00"));
  pipes.setCell(1, pipeStoreRow(1, 1), cell("GWM 1"));
  pipes.setCell(1, pipeStoreRow(1, 3), cell("9.00"));

  showRecord(StoreKind::Pipe, 2, stores, pages);
  EXPECT_EQ(pages[Page::Pipe].code(row::pipe::DepthFrom), "4.00");
  EXPECT_EQ(pages[Page::Pipe].text(row::pipe::DepthFrom), "4.00");
  EXPECT_EQ(pages[Page::Pipe].code(row::pipe::DepthTo), "9.00");

  showRecord(StoreKind::Pipe, 1, stores, pages);
  EXPECT_EQ(pages[Page::Pipe].code(row::pipe::DepthFrom), "0.00");
  EXPECT_EQ(pages[Page::Pipe].code(row::pipe::DepthTo), "4.00");
}

// The optional fifth argument is stored in kLayerDescriptionRow. Row 121, never entered, gets a
// bare separator. Storing also sets the site page's LayerEndDepth from the lower depth, in code
// and text, with two decimals.
TEST_F(RecordStoreTransfer, StoringALayerKeepsItsDescriptionAndTheLayerEndDepth) {
  enter(Page::Layer, row::layer::DepthFrom, "0.00", "0.00");
  enter(Page::Layer, row::layer::DepthTo, "2.50", "2.50");
  enter(Page::Layer, row::layer::MainComponent1, "Sa", "Sand");
  storeRecord(StoreKind::Layer, stores, pages, "Sand, schwach kiesig");
  EXPECT_EQ(stores.layers.cell(0, kLayerDescriptionRow), "Sand, schwach kiesig");
  EXPECT_EQ(stores.layers.cell(0, 121), kSep);
  EXPECT_EQ(pages[Page::Site].code(row::site::LayerEndDepth), "2.50");
  EXPECT_EQ(pages[Page::Site].text(row::site::LayerEndDepth), "2.50");

  // Record 2 is stored with an empty lower depth. That layer is now the last one stored, so the
  // end depth is shown as 0.00.
  stores.current.layer = 2;
  enter(Page::Layer, row::layer::DepthFrom, "2.50", "2.50");
  enter(Page::Layer, row::layer::DepthTo, "", "");
  storeRecord(StoreKind::Layer, stores, pages);
  // The last stored layer has no lower depth yet.
  EXPECT_EQ(pages[Page::Site].code(row::site::LayerEndDepth), "0.00");

  // showRecord returns the stored description and puts the main component's text back on the layer
  // page.
  EXPECT_EQ(showRecord(StoreKind::Layer, 1, stores, pages), "Sand, schwach kiesig");
  EXPECT_EQ(pages[Page::Layer].text(row::layer::MainComponent1), "Sand");
}

}  // namespace
}  // namespace velda

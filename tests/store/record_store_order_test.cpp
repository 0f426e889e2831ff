/*
 * Tests the passes that put the groundwater, sample and water-sample stores in order, along with
 * the default sampling date and the sample window caption. Each table-driven test fills a fresh
 * RecordStores through put and sets the current record number. It then runs one order function and
 * compares row 1 of every remaining column, and the current record number, with the expected
 * values. Current record numbers are 1-based while column indices are 0-based, so record n lives
 * in column n-1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dictionary/field_rows.h"
#include "store/groundwater_store.h"
#include "store/sample_store.h"
#include "store/water_sample_check.h"
#include "store_file_test_support.h"

namespace velda {
namespace {

using testing::cell;
using testing::kSep;

// A record as (row 1, row 2, row 3) cells.
struct Rec {
  std::string r1, r2, r3;
};

// Sets the column count to the number of records before writing, so record k+1 lands in column k.
// Only rows 1 to 3 are written; every other row of the store stays as constructed.
void put(RecordStore& store, const std::vector<Rec>& records) {
  store.setColumnCount(static_cast<int>(records.size()));
  for (int k = 0; k < static_cast<int>(records.size()); ++k) {
    store.setCell(k, 1, records[k].r1);
    store.setCell(k, 2, records[k].r2);
    store.setCell(k, 3, records[k].r3);
  }
}

// Reads one row across every column in column order, empty cells included, so a comparison checks
// both the order and how many columns survived.
std::vector<std::string> rows(const RecordStore& store, int row) {
  std::vector<std::string> result;
  for (int k = 0; k < store.columnCount(); ++k) result.push_back(store.cell(k, row));
  return result;
}

// current is the 1-based current record before ordering, and currentAfter is where that same
// record must be found afterwards. orderedRow1 lists row 1 of every column that is left.
struct OrderCase {
  const char* name;
  std::vector<Rec> records;
  int current;
  std::vector<std::string> orderedRow1;
  int currentAfter;
};

// Row 1 is the depth. In "reversed", record 1 (3.00) sorts behind 1.00, so current goes from 1 to
// 2. In "gap removed", the empty middle column is dropped and record 3 (1.00) becomes record 1.
// Equal depths keep their entry order, so z stays third. A store holding only empty columns
// shrinks to one empty column.
TEST(RecordStoreOrder, GroundwaterDropsRecordsWithoutDepthAndSortsByDepth) {
  const OrderCase cases[] = {
      {"sorted", {{cell("1.00"), cell("a"), ""}, {cell("2.00"), cell("b"), ""}}, 2,
       {cell("1.00"), cell("2.00")}, 2},
      {"reversed", {{cell("3.00"), cell("a"), ""}, {cell("1.00"), cell("b"), ""}}, 1,
       {cell("1.00"), cell("3.00")}, 2},
      {"gap removed",
       {{cell("3.00"), cell("a"), ""}, {"", "", ""}, {cell("1.00"), cell("b"), ""}}, 3,
       {cell("1.00"), cell("3.00")}, 1},
      {"equal depths keep order",
       {{cell("2.00"), cell("x"), ""}, {cell("1.00"), cell("y"), ""}, {cell("2.00"), cell("z"), ""}},
       3, {cell("1.00"), cell("2.00"), cell("2.00")}, 3},
      {"only empty column left", {{"", "", ""}, {"", "", ""}}, 1, {""}, 1},
  };
  // Each case gets its own RecordStores so nothing carries over, and the case name is streamed so
  // a failure says which row of the table broke.
  for (const auto& c : cases) {
    RecordStores stores;
    put(stores.groundwater, c.records);
    stores.current.groundwater = c.current;
    orderGroundwater(stores);
    EXPECT_EQ(rows(stores.groundwater, 1), c.orderedRow1) << c.name;
    EXPECT_EQ(stores.current.groundwater, c.currentAfter) << c.name;
  }
}

// Row 1 is the upper depth, row 2 the kind and row 3 the lower depth. The sort key is the lower
// depth unless the kind is 15 or the lower field is empty; then the upper depth is used. In "kind
// 15", record 1 sorts by 5.00 and record 2 by its lower 3.00, so they swap and current 1 becomes
// 2. In "empty columns removed", the key 3.50 sorts behind the upper depth 1.00.
TEST(RecordStoreOrder, SamplesSortByLowerDepthOrByUpperDepthForKind15) {
  const OrderCase cases[] = {
      {"by lower depth",
       {{cell("2.00"), cell("1") + "gestört", cell("3.00")},
        {cell("1.00"), cell("1") + "gestört", cell("4.00")}},
       2, {cell("2.00"), cell("1.00")}, 2},
      {"kind 15 sorts by upper depth",
       {{cell("5.00"), "15" + kSep + "SPT", cell("1.00")},
        {cell("2.00"), cell("1") + "gestört", cell("3.00")}},
       1, {cell("2.00"), cell("5.00")}, 2},
      {"no lower depth sorts by upper depth",
       {{cell("4.00"), cell("2"), kSep}, {cell("1.00"), cell("2"), cell("3.00")}}, 1,
       {cell("1.00"), cell("4.00")}, 2},
      {"empty columns removed",
       {{"", "", ""}, {cell("3.00"), cell("1"), cell("3.50")}, {cell("1.00"), cell("1"), kSep}}, 2,
       {cell("1.00"), cell("3.00")}, 2},
  };
  // Same driver as the groundwater test, but for the sample store and its current record.
  for (const auto& c : cases) {
    RecordStores stores;
    put(stores.samples, c.records);
    stores.current.sample = c.current;
    orderSamples(stores);
    EXPECT_EQ(rows(stores.samples, 1), c.orderedRow1) << c.name;
    EXPECT_EQ(stores.current.sample, c.currentAfter) << c.name;
  }
}

// A store with no dates gives the fixed fallback. Row 5 holds the date. The last column is skipped
// and column 1 holds only the separator, so the date comes from column 0.
TEST(RecordStoreOrder, DefaultSamplingDateIsTheLastDateBeforeTheLastColumn) {
  RecordStore samples(13);
  EXPECT_EQ(defaultSamplingDate(samples), "01.01.2015");
  samples.setColumnCount(3);
  samples.setCell(0, 5, cell("12.05.2024"));
  samples.setCell(1, 5, kSep);
  samples.setCell(2, 5, cell("20.05.2024"));  // the last column is the one being entered
  EXPECT_EQ(defaultSamplingDate(samples), "12.05.2024");
}

// The caption ends with the exposure name from the site page and the sample count. A non-zero
// third argument is appended in square brackets; zero adds nothing.
TEST(RecordStoreOrder, SampleCaptionNamesExposureCountAndPendingSave) {
  PageGrid site(31);
  site.setCode(row::site::ExposureName, "B 1");
  EXPECT_EQ(sampleWindowCaption(site, 3, 0),
            "Geologisch/geotechnische Datenerfassung  \"V E L D A\"    Aufschluss: B 1  Proben:3");
  EXPECT_EQ(sampleWindowCaption(site, 3, 6),
            "Geologisch/geotechnische Datenerfassung  \"V E L D A\"    Aufschluss: B 1  Proben:3 [6]");
}

// Row 1 is the installation and row 2 the depth. With two columns nothing moves. With three, GWM 2
// (3.00) goes ahead of GWM 1 (6.00), the empty column stays last, and current 1 becomes 2. In the
// last case, current record 3 (GWM 1, 2.00) stays at 3, so the assigned samples in columns 1 and 3
// are not swapped across the unassigned one.
TEST(RecordStoreOrder, WaterSamplesSortByDepthOnlyFromThreeColumnsOn) {
  const OrderCase cases[] = {
      {"two columns are left alone",
       {{cell("GWM 1"), cell("6.00"), ""}, {cell("GWM 1"), cell("3.00"), ""}}, 1,
       {cell("GWM 1"), cell("GWM 1")}, 1},
      {"three columns are ordered",
       {{cell("GWM 1"), cell("6.00"), ""}, {cell("GWM 2"), cell("3.00"), ""}, {"", "", ""}}, 1,
       {cell("GWM 2"), cell("GWM 1"), ""}, 2},
      {"unassigned samples stay",
       {{cell("GWM 1"), cell("6.00"), ""}, {"", cell("1.00"), ""}, {cell("GWM 1"), cell("2.00"), ""}},
       3, {cell("GWM 1"), "", cell("GWM 1")}, 3},
  };
  // Fresh stores per case; the order function reads and updates current.waterSample.
  for (const auto& c : cases) {
    RecordStores stores;
    put(stores.waterSamples, c.records);
    stores.current.waterSample = c.current;
    orderWaterSamples(stores);
    EXPECT_EQ(rows(stores.waterSamples, 1), c.orderedRow1) << c.name;
    EXPECT_EQ(stores.current.waterSample, c.currentAfter) << c.name;
  }
}

}  // namespace
}  // namespace velda

// Removing the current record from its store: which records move, which
// column empties, and what an installation takes with it.
#include "store/record_store_delete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/field_rows.h"
#include "store/pipe_store.h"

namespace velda {
namespace {

// Row 1 of every column, "" for an empty cell.
std::vector<std::string> firstRows(const RecordStore& store) {
  // Row 1 is enough to show which record sits in each column, because storeOf puts the record text
  // into every row.
  std::vector<std::string> cells;
  for (int c = 0; c < store.columnCount(); ++c) cells.push_back(store.cell(c, 1));
  return cells;
}

RecordStore storeOf(int lastRow, const std::vector<std::string>& records) {
  // Each cell holds the record text, "§" and its row number, so the tests can see which record and
  // which row moved. The column count equals the record count.
  RecordStore store(lastRow);
  store.setColumnCount(static_cast<int>(records.size()));
  for (int c = 0; c < static_cast<int>(records.size()); ++c)
    for (int r = 1; r <= lastRow; ++r) store.setCell(c, r, records[c] + "§" + std::to_string(r));
  return store;
}

// These stores keep their column count after a delete: later records shift left instead of a
// column going away.
struct KeepWidthCase {
  const char* name;
  std::vector<std::string> records;
  int deleted;  // record number
  std::vector<std::string> expected;
};

TEST(RecordStoreDelete, LaterRecordsMoveForwardAndTheLastColumnEmpties) {
  const KeepWidthCase cases[] = {
      {"middle of three", {"1.00", "2.00", "3.00"}, 2, {"1.00§1", "3.00§1", ""}},
      {"first of three", {"1.00", "2.00", "3.00"}, 1, {"2.00§1", "3.00§1", ""}},
      {"last of three", {"1.00", "2.00", "3.00"}, 3, {"1.00§1", "2.00§1", ""}},
      {"the only one", {"1.00"}, 1, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordStores stores;
    stores.groundwater = storeOf(13, c.records);
    // Record numbers count from 1, and current.groundwater names the record to delete.
    stores.current.groundwater = c.deleted;
    removeCurrentRecord(StoreKind::Groundwater, stores);
    EXPECT_EQ(firstRows(stores.groundwater), c.expected);
    // The emptied last column is cleared down to the last row, 13, not just in row 1.
    EXPECT_EQ(stores.groundwater.cell(static_cast<int>(c.records.size()) - 1, 13), "");
    // In every case the current record afterwards is 1, even when record 1 was not the one
    // deleted.
    EXPECT_EQ(stores.current.groundwater, 1);
  }
}

TEST(RecordStoreDelete, ALayerTakesItsColumnWithIt) {
  RecordStores stores;
  stores.layers = storeOf(122, {"0.00", "1.00", "2.00"});
  stores.current.layer = 2;
  removeCurrentRecord(StoreKind::Layer, stores);
  // The layer store loses a column, so three records become two columns. The moved record keeps
  // all its rows down to 122.
  EXPECT_EQ(firstRows(stores.layers), (std::vector<std::string>{"0.00§1", "2.00§1"}));
  EXPECT_EQ(stores.layers.cell(1, 122), "2.00§122");
  EXPECT_EQ(stores.current.layer, 1);

  stores.layers = storeOf(122, {"0.00"});
  removeCurrentRecord(StoreKind::Layer, stores);
  // Deleting the only layer keeps one column but leaves no record in it.
  EXPECT_EQ(stores.layers.columnCount(), 1);
  EXPECT_EQ(stores.layers.recordCount(), 0);
}

// Three installations with two pipes each and water samples from A, B, B, C.
RecordStores threeInstallations() {
  RecordStores stores;
  const std::vector<std::string> names = {"A", "B", "C"};
  stores.installations.setColumnCount(3);
  stores.pipes.setColumnCount(2);
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    // Number cells hold "n§n" and designations "X§". Pipes fill both columns of each
    // installation's block with name, column and offset, for example "B1:3".
    stores.installations.setCell(i - 1, row::installation::Number, n + "§" + n);
    stores.installations.setCell(i - 1, row::installation::Designation, names[i - 1] + "§");
    for (int pipe = 0; pipe < 2; ++pipe)
      for (int offset = 1; offset <= kPipeBlockRows; ++offset)
        stores.pipes.setCell(pipe, pipeStoreRow(i, offset),
                             names[i - 1] + std::to_string(pipe) + ":" + std::to_string(offset));
  }
  const std::vector<std::string> taken = {"A", "B", "B", "C"};
  stores.waterSamples.setColumnCount(4);
  for (int c = 0; c < 4; ++c) {
    // Water samples point at their installation by designation, not by number.
    stores.waterSamples.setCell(c, row::water_sample::Installation, taken[c] + "§");
    stores.waterSamples.setCell(c, row::water_sample::DepthFrom, std::to_string(c) + "§");
  }
  return stores;
}

TEST(RecordStoreDelete, AnInstallationTakesItsPipesAndWaterSamples) {
  RecordStores stores = threeInstallations();
  stores.current.installation = 2;
  stores.current.pipe = 2;
  // Installation 2, B, is deleted while pipe 2 is current.
  removeCurrentRecord(StoreKind::Installation, stores);

  EXPECT_EQ(stores.installations.cell(0, row::installation::Designation), "A§");
  EXPECT_EQ(stores.installations.cell(1, row::installation::Designation), "C§");
  // C moves into column 1, and its number is rewritten to its new place, 2.
  EXPECT_EQ(stores.installations.cell(1, row::installation::Number), "2§2");  // its new place
  EXPECT_EQ(stores.installations.cell(2, row::installation::Designation), "");
  EXPECT_EQ(stores.installations.cell(2, row::installation::Number), "");
  // Block 2 holds the pipes of C now; blocks 3 to 5 are empty.
  for (int pipe = 0; pipe < 2; ++pipe) {
    for (int offset = 1; offset <= kPipeBlockRows; ++offset) {
      const std::string suffix = std::to_string(pipe) + ":" + std::to_string(offset);
      EXPECT_EQ(stores.pipes.cell(pipe, pipeStoreRow(1, offset)), "A" + suffix);
      EXPECT_EQ(stores.pipes.cell(pipe, pipeStoreRow(2, offset)), "C" + suffix);
      for (int block = 3; block <= kMaxInstallations; ++block)
        EXPECT_EQ(stores.pipes.cell(pipe, pipeStoreRow(block, offset)), "");
    }
  }
  // Both water samples of B go; those of A and C keep their designation.
  EXPECT_EQ(stores.waterSamples.cell(0, row::water_sample::Installation), "A§");
  EXPECT_EQ(stores.waterSamples.cell(1, row::water_sample::Installation), "C§");
  // C's sample came from column 3, shown by DepthFrom "3§", and moved to column 1 once both B
  // samples were gone.
  EXPECT_EQ(stores.waterSamples.cell(1, row::water_sample::DepthFrom), "3§");
  EXPECT_EQ(stores.waterSamples.recordCount(), 2);
  // The current installation and the current pipe both go back to 1.
  EXPECT_EQ(stores.current.installation, 1);
  EXPECT_EQ(stores.current.pipe, 1);
}

TEST(RecordStoreDelete, APipeMovesOnlyTheBlockOfItsInstallation) {
  RecordStores stores = threeInstallations();
  stores.current.installation = 2;
  stores.current.pipe = 1;
  // Pipe 1 of installation 2 is deleted.
  removeCurrentRecord(StoreKind::Pipe, stores);
  for (int offset = 1; offset <= kPipeBlockRows; ++offset) {
    const std::string o = std::to_string(offset);
    EXPECT_EQ(stores.pipes.cell(0, pipeStoreRow(2, offset)), "B1:" + o);
    // Column 1 of block 2 moves into column 0 and that block's column 1 empties, while blocks 1
    // and 3 keep both columns.
    EXPECT_EQ(stores.pipes.cell(1, pipeStoreRow(2, offset)), "");
    EXPECT_EQ(stores.pipes.cell(0, pipeStoreRow(1, offset)), "A0:" + o);
    EXPECT_EQ(stores.pipes.cell(1, pipeStoreRow(3, offset)), "C1:" + o);
  }
  // Deleting a pipe leaves all three installations in place.
  EXPECT_EQ(stores.installations.recordCount(), 3);
  EXPECT_EQ(stores.current.pipe, 1);
}

}  // namespace
}  // namespace velda

/*
 * Tests the sequence checks for the pipe string of the current installation and for the backfill
 * sequence. Each case writes upper and lower depths into consecutive columns, adds empty columns
 * if asked, and runs the check. It then compares the order of the filled upper depths, the status
 * line, and the column where the current record ended up. A status line with no value means the
 * check did not run. An empty string means the sections were put in order and neither message
 * applied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "store/backfill_check.h"
#include "store/pipe_check.h"
#include "store/pipe_store.h"
#include "store_file_test_support.h"

namespace velda {
namespace {

using testing::cell;

struct Section {
  std::string upper, lower;
};

// extraColumns is the number of empty columns appended after the sections. The cases show that a
// check with fewer than three columns does not run.
struct SequenceCase {
  const char* name;
  std::vector<Section> sections;
  int extraColumns;
  std::vector<std::string> orderedUpper;
  const char* status;  // nullptr: the check did not run
};

// Cells for which filled is false are skipped, so appended empty columns do not appear in the
// expected lists.
std::vector<std::string> upperCells(const RecordStore& store, int row) {
  std::vector<std::string> result;
  for (int k = 0; k < store.columnCount(); ++k)
    if (store.filled(k, row)) result.push_back(store.cell(k, row));
  return result;
}

// Case 2 adds one empty column, which reaches three columns; the check runs and finds the gap from
// 4.00 to 5.00. The overlap case has 5.00 below pipe 1 while pipe 2 starts at 4.00. In the last
// case, a hole (3.00 to 4.00) and an overlap (6.00 over 5.00) both occur, and the overlap message
// is the one reported.
const SequenceCase kPipeCases[] = {
    {"two pipes in two columns are not checked",
     {{cell("0.00"), cell("4.00")}, {cell("5.00"), cell("8.00")}}, 0,
     {cell("0.00"), cell("5.00")}, nullptr},
    {"a third column brings the gap to light",
     {{cell("0.00"), cell("4.00")}, {cell("5.00"), cell("8.00")}}, 1,
     {cell("0.00"), cell("5.00")}, "Rohrkolonne hat ein Loch!"},
    {"pipes entered bottom first are ordered",
     {{cell("5.00"), cell("10.00")}, {cell("0.00"), cell("5.00")}}, 1,
     {cell("0.00"), cell("5.00")}, ""},
    {"overlap", {{cell("0.00"), cell("5.00")}, {cell("4.00"), cell("8.00")}}, 1,
     {cell("0.00"), cell("4.00")}, "Rohrkolonne hat eine Überschneidung!"},
    {"an overlap overwrites a hole",
     {{cell("0.00"), cell("3.00")}, {cell("4.00"), cell("6.00")}, {cell("5.00"), cell("8.00")}}, 0,
     {cell("0.00"), cell("4.00"), cell("5.00")}, "Rohrkolonne hat eine Überschneidung!"},
};

// Each section goes into block 2 with the installation name. Offset 16 gets a per-column tag, so
// moving it along with a pipe would be caught.
TEST(SequenceCheck, PipeStringOfTheCurrentInstallation) {
  for (const auto& c : kPipeCases) {
    RecordStores stores;
    stores.current.installation = 2;
    auto& pipes = stores.pipes;
    pipes.setColumnCount(static_cast<int>(c.sections.size()) + c.extraColumns);
    for (int k = 0; k < static_cast<int>(c.sections.size()); ++k) {
      pipes.setCell(k, pipeStoreRow(2, 1), cell("GWM 2"));
      pipes.setCell(k, pipeStoreRow(2, 2), c.sections[k].upper);
      pipes.setCell(k, pipeStoreRow(2, 3), c.sections[k].lower);
      pipes.setCell(k, pipeStoreRow(2, 16), "k" + std::to_string(k));
    }
    stores.current.pipe = 1;
    // The upper depth of pipe 1 is captured before the check, so the current record can be found
    // again after sorting by comparing that value in column current.pipe − 1.
    const auto remembered = pipes.cell(0, pipeStoreRow(2, 2));
    const auto result = checkPipeString(stores);
    EXPECT_EQ(upperCells(pipes, pipeStoreRow(2, 2)), c.orderedUpper) << c.name;
    if (c.status == nullptr) {
      EXPECT_FALSE(result.statusLine.has_value()) << c.name;
    } else {
      EXPECT_EQ(result.statusLine.value_or("-"), c.status) << c.name;
    }
    // The pipe that was shown stays current wherever it went.
    EXPECT_EQ(pipes.cell(stores.current.pipe - 1, pipeStoreRow(2, 2)), remembered) << c.name;
    // Offset 16 is not part of a pipe and stays in its column.
    EXPECT_EQ(pipes.cell(0, pipeStoreRow(2, 16)), "k0") << c.name;
  }
}

// Block 1 holds two pipes out of order, but current installation 2 has none. With three columns
// the check runs and reports an empty status, and block 1 keeps 5.00 in column 0.
TEST(SequenceCheck, OtherInstallationsPipesAreNotTouched) {
  RecordStores stores;
  auto& pipes = stores.pipes;
  pipes.setColumnCount(3);
  pipes.setCell(0, pipeStoreRow(1, 1), cell("GWM 1"));
  pipes.setCell(0, pipeStoreRow(1, 2), cell("5.00"));
  pipes.setCell(1, pipeStoreRow(1, 1), cell("GWM 1"));
  pipes.setCell(1, pipeStoreRow(1, 2), cell("0.00"));
  stores.current.installation = 2;
  const auto result = checkPipeString(stores);
  EXPECT_EQ(result.statusLine.value_or("-"), "");
  EXPECT_EQ(pipes.cell(0, pipeStoreRow(1, 2)), cell("5.00"));
}

// Backfill rows are 1 (upper) and 2 (lower). A 1.00 to 1.20 gap is a hole, and 1.50 below the next
// upper depth of 1.20 is an overlap. Only two columns with no extra one leaves the entry order
// 1.00, 0.00 and gives no status.
const SequenceCase kBackfillCases[] = {
    {"hole", {{cell("0.00"), cell("1.00")}, {cell("1.20"), cell("3.00")}}, 1,
     {cell("0.00"), cell("1.20")}, "Verfüllungsabfolge hat ein Loch!"},
    {"overlap", {{cell("0.00"), cell("1.50")}, {cell("1.20"), cell("3.00")}}, 1,
     {cell("0.00"), cell("1.20")}, "Verfüllungsabfolge hat eine Überschneidung!"},
    {"ordered and closed", {{cell("1.00"), cell("3.00")}, {cell("0.00"), cell("1.00")}}, 1,
     {cell("0.00"), cell("1.00")}, ""},
    {"fewer than three columns", {{cell("1.00"), cell("3.00")}, {cell("0.00"), cell("0.50")}}, 0,
     {cell("1.00"), cell("0.00")}, nullptr},
};

TEST(SequenceCheck, BackfillSequence) {
  for (const auto& c : kBackfillCases) {
    RecordStores stores;
    auto& backfill = stores.backfill;
    backfill.setColumnCount(static_cast<int>(c.sections.size()) + c.extraColumns);
    for (int k = 0; k < static_cast<int>(c.sections.size()); ++k) {
      backfill.setCell(k, 1, c.sections[k].upper);
      backfill.setCell(k, 2, c.sections[k].lower);
    }
    stores.current.backfill = 1;
    const auto remembered = backfill.cell(0, 1);
    const auto result = checkBackfillSequence(stores);
    EXPECT_EQ(upperCells(backfill, 1), c.orderedUpper) << c.name;
    if (c.status == nullptr) {
      EXPECT_FALSE(result.statusLine.has_value()) << c.name;
    } else {
      EXPECT_EQ(result.statusLine.value_or("-"), c.status) << c.name;
    }
    EXPECT_EQ(backfill.cell(stores.current.backfill - 1, 1), remembered) << c.name;
  }
}

}  // namespace
}  // namespace velda

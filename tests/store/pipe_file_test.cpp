/*
 * Reads a pipe file into a RecordStore and writes the store back as a file. The store holds one
 * block of rows per installation, addressed by pipeStoreRow(installation, offset), and one column
 * per pipe. readPipeFile fills the store and returns what it could not read; empty() on that
 * result means a clean read. writePipeFile and pipeFileLines turn the store back into lines: a
 * marker line for each block, followed by the lines of its pipes. Each test gets a fresh store and
 * temporary folder from the fixture.
 */
#include "store/pipe_file.h"

#include <gtest/gtest.h>

#include "store/pipe_store.h"
#include "store_file_test_support.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

using testing::bytesOf;
using testing::cell;
using testing::storeFixture;
using testing::writeBytes;

class PipeFile : public ::testing::Test {
 protected:
  RecordStore pipes{80};
  testing::TempFolder folder;
};

TEST_F(PipeFile, IsWrittenBackByteForByte) {
  ASSERT_TRUE(readPipeFile(pipes, storeFixture("B1.peg")).empty());
  const auto copy = folder / "B1.peg";
  const auto written = writePipeFile(pipes, copy);
  ASSERT_TRUE(written.ok()) << written.message();
  // Comparing whole bytes also checks the line ends and the character encoding, not just the
  // values.
  EXPECT_EQ(bytesOf(copy), bytesOf(storeFixture("B1.peg")));
}

TEST_F(PipeFile, PutsEachInstallationsPipesIntoItsBlock) {
  ASSERT_TRUE(readPipeFile(pipes, storeFixture("B1.peg")).empty());
  // Installation 1 has two pipes, installation 2 one: one column more than the most.
  EXPECT_EQ(pipes.columnCount(), 3);
  EXPECT_EQ(pipes.cell(0, pipeStoreRow(1, 2)), cell("0.00"));
  EXPECT_EQ(pipes.cell(1, pipeStoreRow(1, 2)), cell("3.00"));
  EXPECT_EQ(pipes.cell(1, pipeStoreRow(1, 10)), cell("7.80"));
  EXPECT_EQ(pipes.cell(0, pipeStoreRow(2, 1)), cell("Brunnen Süd"));
  // Installation 2 has a single pipe, so the second column of its block stays empty.
  EXPECT_EQ(pipes.cell(1, pipeStoreRow(2, 1)), "");
  EXPECT_EQ(pipes.cell(0, pipeStoreRow(1, 15)), "");
}

// With nothing read, the store still yields every marker, one CR LF line each for blocks 1 to 5.
TEST_F(PipeFile, ANewExposureGetsTheFiveMarkerLinesOnly) {
  const auto file = folder / "B2.peg";
  ASSERT_TRUE(writePipeFile(pipes, file).ok());
  EXPECT_EQ(bytesOf(file), "AUSBAU_1\r\nAUSBAU_2\r\nAUSBAU_3\r\nAUSBAU_4\r\nAUSBAU_5\r\n");
}

TEST_F(PipeFile, LeavesOutPipesWithoutUpperDepth) {
  // Column 0 of block 3 gets only offset 1, and column 1 gets offsets 1 and 2, so only column 1
  // counts as having an upper depth.
  pipes.setColumnCount(2);
  pipes.setCell(0, pipeStoreRow(3, 1), cell("GWM 3"));
  pipes.setCell(1, pipeStoreRow(3, 1), cell("GWM 3"));
  pipes.setCell(1, pipeStoreRow(3, 2), cell("1.00"));
  const auto lines = pipeFileLines(pipes);
  // Five markers plus fifteen lines for the one pipe kept. lines[3] and lines[4] are its offsets 1
  // and 2, and 3 + 15 puts the next marker at lines[18].
  ASSERT_EQ(lines.size(), 5u + 15u);
  EXPECT_EQ(lines[2], "AUSBAU_3");
  EXPECT_EQ(lines[3], cell("GWM 3"));
  EXPECT_EQ(lines[4], cell("1.00"));
  EXPECT_EQ(lines[18], "AUSBAU_4");
}

TEST_F(PipeFile, ToleratesDamagedFiles) {
  struct Case {
    const char* name;
    std::string bytes;
    int columns;
    std::size_t messages;
  } cases[] = {
      {"empty file", "", 1, 0},
      // Lines that belong to no installation are passed over and reported.
      {"lines before the first marker", "x\r\ny\r\nAUSBAU_1\r\n", 1, 1},
      {"block outside 1 to 5", "AUSBAU_9\r\na\xA7\r\n0.00\xA7\r\n", 1, 1},
      // A pipe cut short is read as far as it goes and reported.
      {"truncated pipe", "AUSBAU_1\r\nGWM 1\xA7\r\n0.00\xA7\r\n", 1, 1},
      {"block without number", "AUSBAU_1\r\nGWM 1\xA7\r\nAUSBAU_zwei\r\n", 1, 2},
  };
  // Every case overwrites the same file and reads into the same store, so each read replaces the
  // previous contents and the check after the loop sees only the last case's read.
  for (const auto& c : cases) {
    const auto file = folder / "B1.peg";
    writeBytes(file, c.bytes);
    const auto unread = readPipeFile(pipes, file);
    EXPECT_EQ(pipes.columnCount(), c.columns) << c.name;
    EXPECT_EQ(unread.messages.size(), c.messages) << c.name;
  }
  EXPECT_EQ(pipes.cell(0, pipeStoreRow(1, 1)), cell("GWM 1"));  // kept what was read
}

TEST_F(PipeFile, AMissingFileEmptiesTheStore) {
  ASSERT_TRUE(readPipeFile(pipes, storeFixture("B1.peg")).empty());
  // B9.peg is never created. A missing file counts as a clean read, and the store drops back to
  // one column with the earlier cells gone.
  ASSERT_TRUE(readPipeFile(pipes, folder / "B9.peg").empty());
  EXPECT_EQ(pipes.cell(0, pipeStoreRow(1, 2)), "");
  EXPECT_EQ(pipes.columnCount(), 1);
}

}  // namespace
}  // namespace velda

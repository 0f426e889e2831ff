/*
 * Tests drawProbingTable's layout: one table line per started metre, ten 10 cm columns per line,
 * counts right-aligned at text height 2.5, the column and side heads, and counts that are no
 * number. The local textCall matches both the text and its exact y, so the same count in another
 * line is not found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/probing/probing_table.h"
#include "drawing/recording_canvas.h"
#include "drawing/text_metrics.h"
#include "probing_rows.h"

namespace velda {
namespace {

using test::probingRows;

const RecordedCall* textCall(const RecordingCanvas& canvas, const std::string& text, double y) {
  for (const auto& call : canvas.calls()) {
    if (call.primitive == Primitive::Text && call.text == text && call.numbers[1] == y) {
      return &call;
    }
  }
  return nullptr;
}

struct LinesCase {
  std::size_t dataRows;
  int tableLines;
};

class TableLines : public ::testing::TestWithParam<LinesCase> {};

// Line i is labelled "i" at y -5i - 19, and the x-140 border ends at -5n - 15. Rows 0 and 9 give
// one line, 10 gives two, 44 gives five, 499 gives fifty.
TEST_P(TableLines, OneLinePerStartedMetre) {
  const LinesCase c = GetParam();
  RecordingCanvas canvas;
  EXPECT_TRUE(drawProbingTable(canvas, probingRows(std::vector<std::string>(c.dataRows, "")), false));
  for (int i = 0; i < c.tableLines; ++i) {
    EXPECT_NE(textCall(canvas, std::to_string(i), -5.0 * i - 19), nullptr) << i;
  }
  EXPECT_EQ(textCall(canvas, std::to_string(c.tableLines), -5.0 * c.tableLines - 19), nullptr);
  char bottom[96];
  std::snprintf(bottom, sizeof bottom, "dxf_linie RAMMTABELLE C 140.00 -10.00 140.00 %.2f",
                -5.0 * c.tableLines - 15);
  const auto lines = canvas.describe();
  EXPECT_NE(std::find(lines.begin(), lines.end(), bottom), lines.end()) << bottom;
}

INSTANTIATE_TEST_SUITE_P(Depths, TableLines,
                         ::testing::Values(LinesCase{0, 1}, LinesCase{9, 1}, LinesCase{10, 2},
                                           LinesCase{44, 5}, LinesCase{499, 50}));

struct CellCase {
  std::size_t row;
  double right;  // the column's right edge
  double y;
};

class TableCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(TableCells, ACountStandsRightAlignedInItsStep) {
  const CellCase c = GetParam();
  std::vector<std::string> counts(44, "");
  counts[c.row - 1] = "17";
  RecordingCanvas canvas;
  EXPECT_TRUE(drawProbingTable(canvas, probingRows(counts), false));
  const RecordedCall* call = textCall(canvas, "17", c.y);
  ASSERT_NE(call, nullptr);
  EXPECT_NEAR(call->numbers[0] + textWidthAtHeightMm("17", 2.5), c.right, 1e-9);
  EXPECT_EQ(call->numbers[2], 2.5);
}

// Row 40 (4.00 m) stands in column "0" of line "4".
INSTANTIATE_TEST_SUITE_P(Steps, TableCells,
                         ::testing::Values(CellCase{1, 60, -19}, CellCase{9, 140, -19},
                                           CellCase{10, 50, -24}, CellCase{40, 50, -39},
                                           CellCase{44, 90, -39}));

// The "90" head is centred on x 135 at y -14. The side heading is turned 90 degrees at x 23 for
// DXF and at x 20 for PDF.
TEST(TableHeads, ColumnHeadsCentredAndSideHeadingPlacedByOutput) {
  RecordingCanvas dxf;
  EXPECT_TRUE(drawProbingTable(dxf, probingRows({"1"}), false));
  const RecordedCall* ninety = textCall(dxf, "90", -14);
  ASSERT_NE(ninety, nullptr);
  EXPECT_NEAR(ninety->numbers[0] + textWidthAtHeightMm("90", 2.5) / 2, 135, 1e-9);
  const RecordedCall* side = textCall(dxf, "<-- bis TIEFE [m]", -50);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->numbers[0], 23);
  EXPECT_EQ(side->numbers[3], 90);
  RecordingCanvas pdf;
  EXPECT_TRUE(drawProbingTable(pdf, probingRows({"1"}), true));
  EXPECT_EQ(textCall(pdf, "<-- bis TIEFE [m]", -50)->numbers[0], 20);
  EXPECT_NE(textCall(dxf, "bis TIEFE [cm] -->", -7), nullptr);
}

// "1e5" is rejected while 3 and 4 still appear, and the failure message names the depth 0.20.
TEST(TableCounts, ACountThatIsNoNumberIsLeftOutAndReported) {
  RecordingCanvas canvas;
  const Status status = drawProbingTable(canvas, probingRows({"3", "1e5", "4"}), false);
  ASSERT_FALSE(status);
  EXPECT_NE(status.message().find("0.20"), std::string::npos);
  EXPECT_EQ(textCall(canvas, "1e5", -19), nullptr);
  EXPECT_NE(textCall(canvas, "3", -19), nullptr);
  EXPECT_NE(textCall(canvas, "4", -19), nullptr);
}

}  // namespace
}  // namespace velda

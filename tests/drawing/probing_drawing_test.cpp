/*
 * Tests the probing sheet grid and the whole probing drawing. probingGridFor sizes the grid for an
 * end depth, firstProbingRow skips rows covered by a drilling above, and loadProbingSheet fills
 * the grid from a project's file. draw() builds project, site and exposure pages plus a fixed
 * sheet of eleven counts, runs drawProbingDrawing and returns the described lines with the status.
 * It is used to check the head, the remark, the choice of diagram or table, PDF output and an
 * unreadable ground level. The has() here matches substrings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "drawing/probing/probing_drawing.h"
#include "drawing/probing/probing_sheet_load.h"
#include "drawing/recording_canvas.h"
#include "probing_rows.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace ex = row::exposure;
using test::probingRows;

// The page gets every section's rows plus one. Only section 1's kind code and section 2's start
// depth are set.
PageGrid exposureWith(const std::string& firstKind, const std::string& secondFrom) {
  PageGrid page(ex::Sections * ex::RowsPerSection + 1);
  page.setCode(ex::inSection(1, ex::Kind), firstKind);
  page.setCode(ex::inSection(2, ex::DepthFrom), secondFrom);
  return page;
}

// 3.47 m is rounded up to 3.50 m: a header plus 35 rows of 10 cm. A zero or negative depth leaves
// only the header, and 80 m is cut at kProbingGridRows.
TEST(ProbingSheetGrid, OneRowPer10cmDownToTheEndDepthAndNoMore) {
  const auto rows = probingGridFor(3.47).rows;
  ASSERT_EQ(rows.size(), 36u);
  EXPECT_EQ(rows.back().depth, "3.50");
  EXPECT_EQ(probingGridFor(0).rows.size(), 1u);
  EXPECT_EQ(probingGridFor(-2).rows.size(), 1u);
  EXPECT_EQ(probingGridFor(80).rows.size(), kProbingGridRows);
}

// Under kind "2" the probing starts below section 2's start depth: 2.00 m is 20 rows of 10 cm, so
// the first row is 21. Kind "55" or an empty depth starts at row 1.
TEST(ProbingSheetGrid, ADrillingAboveTheProbingHidesItsRows) {
  EXPECT_EQ(firstProbingRow(exposureWith("55", "2.00")), 1u);
  EXPECT_EQ(firstProbingRow(exposureWith("2", "2.00")), 21u);
  EXPECT_EQ(firstProbingRow(exposureWith("2", "")), 1u);
}

// The file holds a header line with the free text, then rows for 0.10 and 0.20 m. The project name
// "S 1" is given while the file lies in "S_1". With end depth 0.4 the grid has a header plus 4
// rows, and 0.30 and 0.40 keep their depths with no blows.
TEST(ProbingSheetGrid, RowsTheFileLeavesWithoutDepthKeepTheirStepDepth) {
  testing::TempFolder project;
  std::filesystem::create_directories(project.path() / "S_1");
  ASSERT_EQ(writeFileAtomic(project.path() / "S_1" / "S_1.rso",
                            "15\xA7" "50 \xA7" "50 \xA7Text\r\n0.10\xA7" "6\r\n0.20\xA7" "9\r\n"),
            "");
  const auto loaded = loadProbingSheet(project.path(), "S 1", exposureWith("55", ""), 0.4);
  ASSERT_TRUE(loaded) << loaded.message();
  const auto& rows = loaded->sheet.rows;
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[2].blows, "9");
  EXPECT_EQ(rows[4].depth, "0.40");
  EXPECT_EQ(rows[4].blows, "");
  EXPECT_EQ(loaded->sheet.freeText, "Text");
}

struct Drawn {
  std::vector<std::string> lines;
  Status status;
};

// The sheet's counts start 4, 12, 0, 0, so row 2 draws the spread value 4. The ground level
// defaults to a number and can be replaced per test.
Drawn draw(ProbingDrawing drawing, bool pdf, int scale, const std::string& groundLevel = "312.53") {
  Pages pages;
  pages[Page::Project].setRowCount(16);
  pages[Page::Site].setRowCount(31);
  pages[Page::Exposure] = exposureWith("55", "");
  pages[Page::Site].setText(row::site::GroundLevelTarner, groundLevel);
  pages[Page::Site].setText(row::site::Remark, "östlich KB 3");
  const WorkingState working;
  const std::vector<std::string> types;
  ProbingSheet sheet;
  sheet.tipArea = "15";
  sheet.freeText = "trocken";
  sheet.rows = probingRows({"4", "12", "0", "0", "7", "3", "2", "2", "1", "5", "6"});
  RecordingCanvas canvas;
  const ProbingDrawingInputs inputs{pages, working, types, sheet, drawing, scale, false, pdf,
                                    "P/S 1", ""};
  const Status status = drawProbingDrawing(canvas, inputs);
  return {canvas.describe(), status};
}

bool has(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(ProbingDrawing, HeaderValuesRemarkAndTheChosenContent) {
  // At 1:50 row 2 (0.10 to 0.20 m) spans y -2.4 to -3.6, and the value 4 ends at x 33.85.
  const Drawn diagram = draw(ProbingDrawing::Diagram, false, 50);
  EXPECT_TRUE(diagram.status) << diagram.status.message();
  EXPECT_TRUE(has(diagram.lines, "dxf_text KOPF_TEXT \"15\" 60.00 13.00 1.80"));
  EXPECT_TRUE(has(diagram.lines, "dxf_text KOPF_TEXT \"trocken\" 154.00 18.00 2.50"));
  EXPECT_TRUE(has(diagram.lines, "\"Anmerkung: östlich KB 3\" 1.00 -205.00 4.00"));
  EXPECT_TRUE(has(diagram.lines, "dxf_text KOPF_TEXT \"[m TN]\" 11.00 2.00"));
  // At 1:50 the spread count of 0.20 m lies 2 mm per 10 cm down.
  EXPECT_TRUE(has(diagram.lines, "dxf_rechteck_voll RAMMDIAGRAMM 2 30.10 -3.60 33.85 -2.40"));
  EXPECT_FALSE(has(diagram.lines, "RAMMTABELLE"));
  EXPECT_FALSE(has(diagram.lines, "Schlagzahlen N\""))
      << "the DXF template holds the fixed head";

  const Drawn table = draw(ProbingDrawing::Table, false, 50);
  EXPECT_TRUE(has(table.lines, "RAMMTABELLE"));
  EXPECT_FALSE(has(table.lines, "RAMMDIAGRAMM"));
  EXPECT_TRUE(has(table.lines, "\"Anmerkung: östlich KB 3\""));
}

TEST(ProbingDrawing, APdfPageDrawsItsHeadAndTheDiagramAt1To100) {
  // The scale 25 is passed, yet row 2 lies at y -1.2 to -1.8, the 1:100 position. The head box is
  // 185 by 52 and the outline is drawn red.
  const Drawn pdf = draw(ProbingDrawing::Diagram, true, 25);
  EXPECT_TRUE(has(pdf.lines, "\"Schlagzahlen N\""));
  EXPECT_TRUE(has(pdf.lines, "dxf_rechteck KOPF_TEXT 0.00 0.00 185.00 52.00"));
  EXPECT_TRUE(has(pdf.lines, "dxf_rechteck_voll RAMMDIAGRAMM 2 30.10 -1.80 33.85 -1.20"));
  EXPECT_TRUE(has(pdf.lines, "dxf_linie_rot RAMMDIAGRAMM"));
  const Drawn table = draw(ProbingDrawing::Table, true, 25);
  EXPECT_TRUE(has(table.lines, "\"Tabelle der Schlagzahlen N\""));
}

// "hoch" is no number, so the status fails and names it. The relative 1.00 stays and the absolute
// 311.53 (312.53 - 1) is left out. An empty ground level gives no failure.
TEST(ProbingDrawing, AGroundLevelThatIsNoNumberLeavesOutTheAbsoluteHeightsAndSaysSo) {
  const Drawn drawn = draw(ProbingDrawing::Diagram, false, 100, "hoch");
  ASSERT_FALSE(drawn.status);
  EXPECT_NE(drawn.status.message().find("hoch"), std::string::npos);
  EXPECT_TRUE(has(drawn.lines, "dxf_text AUFSCHLUSS \"1.00\" 22.00 -10.00"));
  EXPECT_FALSE(has(drawn.lines, "dxf_text AUFSCHLUSS \"311.53\""));
  EXPECT_TRUE(draw(ProbingDrawing::Diagram, false, 100, "").status);
}

}  // namespace
}  // namespace velda

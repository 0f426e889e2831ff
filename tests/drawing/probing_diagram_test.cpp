/*
 * Tests the probing diagram by drawing onto a RecordingCanvas and comparing the describe() strings
 * of its calls. The depth axis is checked at three scales and with absolute heights in either
 * datum. The rest covers the 10 cm bars, counts above 100, the outline of runs of equal value, the
 * grid lines and steps that cannot be read. drawnDiagram always runs computePlottedValues before
 * drawProbingDiagram, because the bars and the outline are drawn from the plotted values that call
 * stores in the rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/probing/probing_diagram.h"
#include "drawing/probing/probing_values.h"
#include "drawing/recording_canvas.h"
#include "probing_rows.h"

namespace velda {
namespace {

using test::probingRows;

// Keeps the described lines that begin with `start`; rfind at position 0 is a prefix test, so
// nothing later in the line can match.
std::vector<std::string> linesOn(const RecordingCanvas& canvas, const std::string& start) {
  std::vector<std::string> out;
  for (const auto& line : canvas.describe()) {
    if (line.rfind(start, 0) == 0) out.push_back(line);
  }
  return out;
}

// An exact whole-line match, unlike the substring match of the same name in the drawing test.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// At 1:100 one metre is 10 mm down the sheet, so y = -1000 / scale per metre: scale 50 puts 1 m at
// -20 and 2.30 m at -46.
struct AxisCase {
  int scale;
  double metreY;  // y of 1 m
  double endY;    // y of the end depth 2.30 m
};

class DepthAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(DepthAxis, MetresAndStepsLieAtTheScale) {
  const AxisCase c = GetParam();
  RecordingCanvas canvas;
  // End depth 2.3 m, the scale, ground level 412.5 and the datum flag that DepthAxisHeights sets
  // true for the second datum.
  drawProbingDepthAxis(canvas, {2.3, c.scale, 412.5, false});
  const auto lines = canvas.describe();
  char buffer[128];
  // The whole-metre tick runs from x 10 to 30, while the end depth gets a line across the whole
  // width from 0 to 185.
  std::snprintf(buffer, sizeof buffer, "dxf_linie AUFSCHLUSS C 10.00 %.2f 30.00 %.2f", c.metreY,
                c.metreY);
  EXPECT_TRUE(has(lines, buffer)) << buffer;
  std::snprintf(buffer, sizeof buffer, "dxf_linie AUFSCHLUSS C 0.00 %.2f 185.00 %.2f", c.endY,
                c.endY);
  EXPECT_TRUE(has(lines, buffer)) << buffer;
  std::snprintf(buffer, sizeof buffer, "dxf_linie AUFSCHLUSS C 185.00 0.00 185.00 %.2f", c.endY);
  EXPECT_TRUE(has(lines, buffer)) << buffer;
  // Whole metres 1 and 2, each with relative and absolute height.
  EXPECT_EQ(linesOn(canvas, "dxf_text").size(), 4u);
  // 24 step ticks (0 to 23), the half metres longer.
  const auto ticks = linesOn(canvas, "dxf_linie AUFSCHLUSS C 2");
  EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(),
                          [](const std::string& l) { return l.find(" 30.00 ") != std::string::npos &&
                                                            l.rfind("dxf_linie AUFSCHLUSS C 29.00", 0) == 0; }),
            19);
  EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(),
                          [](const std::string& l) { return l.rfind("dxf_linie AUFSCHLUSS C 28.00", 0) == 0; }),
            5);
}

INSTANTIATE_TEST_SUITE_P(Scales, DepthAxis,
                         ::testing::Values(AxisCase{100, -10, -23}, AxisCase{50, -20, -46},
                                           AxisCase{25, -40, -92}));

// At ground level 412.5 the 1 m mark reads 411.50 beside the relative 1.00. The datum flag changes
// only the absolute figure. Without a level, only the relative text is drawn.
TEST(DepthAxisHeights, AbsoluteHeightsInEitherDatum) {
  RecordingCanvas tarner;
  drawProbingDepthAxis(tarner, {1.0, 100, 412.5, false});
  EXPECT_TRUE(has(tarner.describe(), "dxf_text AUFSCHLUSS \"411.50\" 11.00 -10.00 1.80 0.00"))
      << ::testing::PrintToString(tarner.describe());
  EXPECT_TRUE(has(tarner.describe(), "dxf_text AUFSCHLUSS \"1.00\" 22.00 -10.00 1.80 0.00"));
  RecordingCanvas adriatic;
  drawProbingDepthAxis(adriatic, {1.0, 100, 412.5, true});
  EXPECT_TRUE(has(adriatic.describe(), "dxf_text AUFSCHLUSS \"568.18\" 11.00 -10.00 1.80 0.00"));
  RecordingCanvas noLevel;
  drawProbingDepthAxis(noLevel, {1.0, 100, std::nullopt, false});
  EXPECT_EQ(linesOn(noLevel, "dxf_text").size(), 1u);
}

// Takes the rows by value because computePlottedValues writes into them. The drawing starts at row
// 1, and its status is handed back only when a pointer is given.
std::vector<std::string> drawnDiagram(std::vector<ProbingRow> rows, int scale, bool pdf,
                                      Status* status = nullptr) {
  EXPECT_TRUE(computePlottedValues(rows, 1));
  RecordingCanvas canvas;
  const Status drawn = drawProbingDiagram(canvas, rows, 1, scale, pdf);
  if (status) *status = drawn;
  return canvas.describe();
}

TEST(ProbingBars, EachStepIsABarOverItsMiddleSixCentimetres) {
  const auto lines = drawnDiagram(probingRows({"5", "12", "0", "0"}), 100, false);
  EXPECT_TRUE(has(lines, "dxf_rechteck_voll RAMMDIAGRAMM 2 30.10 -0.80 34.85 -0.20"))
      << ::testing::PrintToString(lines);
  EXPECT_TRUE(has(lines, "dxf_rechteck_voll RAMMDIAGRAMM 2 30.10 -3.80 33.85 -3.20"));
  const auto at50 = drawnDiagram(probingRows({"5"}), 50, false);
  EXPECT_TRUE(has(at50, "dxf_rechteck_voll RAMMDIAGRAMM 2 30.10 -1.60 34.85 -0.40"));
}

// A count of 150 is drawn as 100, ending at 129.85, with "150" written at x 131. The spread value
// 150 from 300 over two steps is drawn in full to 179.85 and gets no text. Exactly 100 gets no
// text either.
TEST(ProbingBars, ACountAbove100IsCappedAndWrittenBeside) {
  const auto capped = drawnDiagram(probingRows({"150", "3"}), 100, false);
  EXPECT_TRUE(has(capped, "dxf_rechteck_voll RAMMDIAGRAMM 2 30.10 -0.80 129.85 -0.20"));
  EXPECT_TRUE(has(capped, "dxf_text RAMMDIAGRAMM \"150\" 131.00 -0.80 1.80 0.00"));
  const auto spread = drawnDiagram(probingRows({"300", "0", "3"}), 100, false);
  EXPECT_TRUE(has(spread, "dxf_rechteck_voll RAMMDIAGRAMM 2 30.10 -0.80 179.85 -0.20"));
  EXPECT_EQ(std::count_if(spread.begin(), spread.end(),
                          [](const std::string& l) { return l.rfind("dxf_text", 0) == 0; }),
            0);
  const auto exactly = drawnDiagram(probingRows({"100", "3"}), 100, false);
  EXPECT_EQ(std::count_if(exactly.begin(), exactly.end(),
                          [](const std::string& l) { return l.rfind("dxf_text", 0) == 0; }),
            0);
}

// The outline rectangles are 0.2 mm wide and sit at x = 30 + value. The call order is checked
// exactly. When the value falls from 5 to 4, the top bar's x runs from 34.90 down to 34.10. The
// last entry closes the outline along y -5 at 0.50 m.
TEST(ProbingOutline, RunsOfEqualValueGetOneVerticalAndOneTopBar) {
  // Runs: 5 (row 1), 4.00 (rows 2-4), 6 (row 5).
  const auto lines = drawnDiagram(probingRows({"5", "12", "0", "0", "6"}), 100, false);
  const std::vector<std::string> expected{
      "dxf_rechteck_voll RAMMDIAGRAMM 1 34.90 0.10 35.10 -1.10",
      "dxf_rechteck_voll RAMMDIAGRAMM 1 29.90 0.10 35.10 -0.10",
      "dxf_rechteck_voll RAMMDIAGRAMM 1 33.90 -0.90 34.10 -4.10",
      "dxf_rechteck_voll RAMMDIAGRAMM 1 34.90 -0.90 34.10 -1.10",
      "dxf_rechteck_voll RAMMDIAGRAMM 1 35.90 -3.90 36.10 -5.10",
      "dxf_rechteck_voll RAMMDIAGRAMM 1 33.90 -3.90 36.10 -4.10",
      "dxf_rechteck_voll RAMMDIAGRAMM 1 30.00 -4.90 36.10 -5.10",
  };
  std::vector<std::string> outline;
  for (const auto& l : lines) {
    if (l.rfind("dxf_rechteck_voll RAMMDIAGRAMM 1 ", 0) == 0) outline.push_back(l);
  }
  EXPECT_EQ(outline, expected);
}

// On a PDF page the same corner coordinates become red lines, and no code-1 filled rectangles are
// drawn.
TEST(ProbingOutline, APdfPageDrawsTheOutlineAsRedDiagonals) {
  const auto lines = drawnDiagram(probingRows({"5", "6"}), 100, true);
  EXPECT_TRUE(has(lines, "dxf_linie_rot RAMMDIAGRAMM C 34.90 0.10 35.10 -1.10"))
      << ::testing::PrintToString(lines);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.rfind("dxf_rechteck_voll RAMMDIAGRAMM 1 ", 0) == 0;
                          }),
            0);
}

// Twenty rows of 3 reach 2.00 m, which is y -20. The 10 and 100 blow lines at x 40 and 130 run to
// that depth.
TEST(ProbingGrid, BlowLinesToTheEndAndWholeMetresAboveIt) {
  std::vector<std::string> counts(20, "3");
  const auto lines = drawnDiagram(probingRows(counts), 100, false);
  EXPECT_TRUE(has(lines, "dxf_linie RAMMDIAGRAMM C 40.00 0.00 40.00 -20.00"));
  EXPECT_TRUE(has(lines, "dxf_linie RAMMDIAGRAMM C 130.00 0.00 130.00 -20.00"));
  EXPECT_TRUE(has(lines, "dxf_linie RAMMDIAGRAMM C 30.00 -10.00 185.00 -10.00"));
  // The last row's whole metre is the axis' bottom line, not a grid line.
  EXPECT_FALSE(has(lines, "dxf_linie RAMMDIAGRAMM C 30.00 -20.00 185.00 -20.00"));
}

// Row 3 has no count and the unreadable depth "zwei". The status must fail and name that text, and
// only one code-2 bar may be drawn.
TEST(ProbingSteps, AnEmptyLastStepAndAnUnreadableDepthAreLeftOut) {
  auto rows = probingRows({"4", "5", ""});
  rows[2].depth = "zwei";
  Status status;
  const auto lines = drawnDiagram(rows, 100, false, &status);
  EXPECT_FALSE(status);
  EXPECT_NE(status.message().find("zwei"), std::string::npos);
  const auto bars = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("dxf_rechteck_voll RAMMDIAGRAMM 2 ", 0) == 0;
  });
  EXPECT_EQ(bars, 1);
}

}  // namespace
}  // namespace velda

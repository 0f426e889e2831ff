/*
 * Tests for the sheet frame: drawSheetFrame draws into a RecordingCanvas, whose describe() lines
 * are compared with the expected rectangles and fold marks, and it also writes the lowest content
 * and the right edge back into the state. The height comes from the lowest next-line position via
 * lowestContent, sheetHeight and sheetEdges, and the right edge from the format and kind
 * characters of the option code.
 */
#include "drawing/cover/sheet_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/recording_canvas.h"

namespace velda {
namespace {

// All three next-line positions get the same depth, so the lowest content is that depth for either
// kind.
DrawingState sideHeadState(std::string_view code, double lowest) {
  DrawingState state;
  state.optionCode = std::string(code);
  state.nextLineBelowProfile = lowest;
  state.waterSampleLineY = lowest;
  state.testLineY = lowest;
  return state;
}

struct SheetCase {
  std::string_view code;
  bool border;
  double lowest;
  std::vector<std::string> expected;
};

// Right edge, height and fold marks of every format and kind, with and
// without the sheet border.
TEST(SheetFrame, EdgesAndFoldMarksPerFormatAndKind) {
  // With lowest -150 the outer frame spans -160 to 137 and the inner one is inset 5 mm; the border
  // adds the outer frame and the edge fold marks, and the left mark sits 148 above the outer
  // bottom (-160 + 148 = -12).
  const std::vector<SheetCase> cases{
      {"4opw100wf", true, -150,
       {"dxf_rechteck RAHMEN -20.00 -160.00 380.00 137.00",
        "dxf_rechteck RAHMEN -15.00 -155.00 375.00 132.00",
        "dxf_linie RAHMEN C 190.00 -160.00 190.00 -155.00",
        "dxf_linie RAHMEN C 190.00 137.00 190.00 132.00",
        "dxf_linie RAHMEN C 380.00 -160.00 380.00 -155.00",
        "dxf_linie RAHMEN C 380.00 137.00 380.00 132.00",
        "dxf_linie RAHMEN C -20.00 -12.00 -10.00 -12.00"}},
      {"4opw100wf", false, -150,
       {"dxf_rechteck RAHMEN -15.00 -155.00 375.00 132.00",
        "dxf_linie RAHMEN C -20.00 -12.00 -10.00 -12.00"}},
      {"4oaw100wf", false, -150,
       {"dxf_rechteck RAHMEN -15.00 -155.00 565.00 132.00",
        "dxf_linie RAHMEN C -20.00 -12.00 -10.00 -12.00"}},
      {"3opw100wf", true, -150,
       {"dxf_rechteck RAHMEN -20.00 -160.00 470.00 137.00",
        "dxf_rechteck RAHMEN -15.00 -155.00 465.00 132.00",
        "dxf_linie RAHMEN C 140.00 -160.00 140.00 -155.00",
        "dxf_linie RAHMEN C 140.00 137.00 140.00 132.00",
        "dxf_linie RAHMEN C 280.00 -160.00 280.00 -155.00",
        "dxf_linie RAHMEN C 280.00 137.00 280.00 132.00",
        "dxf_linie RAHMEN C -20.00 -12.00 -10.00 -12.00"}},
      // 445 mm high: one fold mark on the left edge 297 mm above the bottom.
      {"3oaw100wf", false, -330,
       {"dxf_rechteck RAHMEN -15.00 -335.00 755.00 100.00",
        "dxf_linie RAHMEN C -20.00 -192.00 -10.00 -192.00",
        "dxf_linie RAHMEN C -20.00 -43.00 -15.00 -43.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.border ? " border" : " no border"));
    DrawingState state = sideHeadState(c.code, c.lowest);
    state.sheetBorder = c.border;
    RecordingCanvas canvas;
    drawSheetFrame(canvas, state);
    EXPECT_EQ(canvas.describe(), c.expected);
  }
}

TEST(SheetFrame, FoldMarksOfTheLandscapeInstallationSheet) {
  const DrawingState state = sideHeadState("3oaw100wf", -100);
  EXPECT_EQ(foldMarkPositions(state), (std::vector<double>{190, 380, 475, 570}));
}

// The sheet grows through the paper heights and beyond the largest one.
TEST(SheetFrame, HeightIsTheFirstPaperHeightThatHoldsTheDrawing) {
  // The height is the first of 297, 397, 445, 594, 891 and 1188 that is at least the depth plus
  // 72; past 1188 it is the depth plus 72 itself, so -1500 gives 1572.
  const std::vector<std::pair<double, double>> cases{
      {-150, 297}, {-225, 297}, {-226, 397}, {-330, 445}, {-500, 594},
      {-800, 891}, {-1116, 1188}, {-1500, 1572}};
  for (const auto& [lowest, height] : cases) {
    EXPECT_EQ(sheetHeight(lowest), height) << lowest;
  }
  // The bottom lies 10 below the lowest content and the top one height above it: -160 + 297 = 137.
  const SheetEdges edges = sheetEdges(-150);
  EXPECT_EQ(edges.bottom, -160);
  EXPECT_EQ(edges.top, 137);
}

// The profile's next line decides alone for the profile kind; the
// installation's lists count only when the installation was drawn.
TEST(SheetFrame, LowestContentFromTheNextLinePositions) {
  // Only the profile's next line counts for the profile kind; with the installation kind the
  // lowest of all three is taken.
  DrawingState state = sideHeadState("4opw100wf", -120);
  state.waterSampleLineY = -300;
  state.testLineY = -250;
  EXPECT_EQ(lowestContent(state), -120);
  state.optionCode = "4oaw100wf";
  EXPECT_EQ(lowestContent(state), -300);
  state.testLineY = -310;
  EXPECT_EQ(lowestContent(state), -310);
  state.nextLineBelowProfile = -400;
  EXPECT_EQ(lowestContent(state), -400);

  // Drawing the frame stores the lowest content and the right edge back into the state.
  RecordingCanvas canvas;
  drawSheetFrame(canvas, state);
  EXPECT_EQ(state.lowestContent, -400);
  EXPECT_EQ(state.sheetRightEdge, 570);
}

}  // namespace
}  // namespace velda

/*
 * Sizes and draws the sheet frame of a drawing. The right edge depends on whether the drawing is
 * an installation and on its paper family. The bottom follows the lowest drawn content, and the
 * height is the smallest listed paper height that covers the content plus the head room.
 * drawSheetFrame writes the right edge and lowest content into the state before drawing, so the
 * content's line positions must be final when it runs.
 */
#include "drawing/cover/sheet_frame.h"

#include <algorithm>
#include <array>

namespace velda {
namespace {

// Paper heights in mm, the smallest first.
constexpr std::array<double, 6> kPaperHeights{297, 397, 445, 594, 891, 1188};
// Room the head needs above ground level.
constexpr double kHeadRoom = 72;
constexpr double kBottomMargin = 10;
constexpr double kOuterLeft = -20;
constexpr double kInnerInset = 5;
constexpr double kFoldMarkLength = 5;
// The punch mark half way up an A4 sheet and the marks where each further
// A4 height is folded under, all on the left edge.
constexpr double kPunchMarkHeight = 148;
constexpr double kPunchMarkRight = -10;
constexpr double kFoldStep = 297;
constexpr double kFoldMarksBelow = 70;

}  // namespace

double sheetRightEdge(const DrawingState& state) {
  if (state.isInstallation()) return state.landscapeFamily() ? 760 : 570;
  return state.landscapeFamily() ? 470 : 380;
}

double lowestContent(const DrawingState& state) {
  double lowest = state.nextLineBelowProfile;
  if (state.isInstallation()) {
    // Installation drawings also have water sample and test lines, which may reach below the
    // profile.
    lowest = std::min({lowest, state.waterSampleLineY, state.testLineY});
  }
  return lowest;
}

double sheetHeight(double lowestContent) {
  // lowestContent lies below ground as a negative value. For -300 the sheet needs 72 + 300 = 372,
  // and the first listed height of at least that is 397.
  const double needed = kHeadRoom - lowestContent;
  for (const double height : kPaperHeights) {
    if (height >= needed) return height;
  }
  // Content taller than the largest paper gets a sheet exactly as tall as needed.
  return needed;
}

SheetEdges sheetEdges(double lowestContent) {
  // With the lowest content at -300, the bottom is -310 and the top is -310 + 397 = 87.
  const double bottom = lowestContent - kBottomMargin;
  return {bottom, bottom + sheetHeight(lowestContent)};
}

std::vector<double> foldMarkPositions(const DrawingState& state) {
  if (!state.landscapeFamily()) return {190, 380};
  if (state.isInstallation()) return {190, 380, 475, 570};
  return {140, 280};
}

void drawSheetFrame(DrawingCanvas& canvas, DrawingState& state) {
  state.sheetRightEdge = sheetRightEdge(state);
  state.lowestContent = lowestContent(state);
  const double right = state.sheetRightEdge;
  const SheetEdges edges = sheetEdges(state.lowestContent);

  // The outer rectangle and the fold marks appear only with sheetBorder. The inner rectangle 5
  // inside is always drawn.
  if (state.sheetBorder) canvas.dxf_rechteck(kFrameLayer, kOuterLeft, edges.bottom, right, edges.top);
  canvas.dxf_rechteck(kFrameLayer, kOuterLeft + kInnerInset, edges.bottom + kInnerInset,
                      right - kInnerInset, edges.top - kInnerInset);
  if (state.sheetBorder) {
    for (const double x : foldMarkPositions(state)) {
      canvas.dxf_linie(kFrameLayer, LineType::Continuous, x, edges.bottom, x,
                       edges.bottom + kFoldMarkLength);
      canvas.dxf_linie(kFrameLayer, LineType::Continuous, x, edges.top, x,
                       edges.top - kFoldMarkLength);
    }
  }
  // The punch mark runs from the outer left edge to x -10, 148 above the bottom edge.
  const double punch = edges.bottom + kPunchMarkHeight;
  canvas.dxf_linie(kFrameLayer, LineType::Continuous, kOuterLeft, punch, kPunchMarkRight, punch);
  // Left-edge marks fall every 297 above the bottom, as long as they stay below 70. With the
  // bottom at -310, the only mark is at -13, since the next one at 284 is past 70.
  for (double w = edges.bottom + kFoldStep; w < kFoldMarksBelow; w += kFoldStep) {
    canvas.dxf_linie(kFrameLayer, LineType::Continuous, kOuterLeft, w, kOuterLeft + kInnerInset,
                     w);
  }
}

}  // namespace velda

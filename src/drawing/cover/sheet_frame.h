#pragma once
// The sheet frame of the side-head formats (layer "RAHMEN"): the sheet is as
// wide as the profile, or profile and installation, and as high as the first
// paper height that holds the lowest text plus the head room above ground;
// an inner frame, with the sheet border also the outer edge and fold marks.
#include <vector>

#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"

namespace velda {

inline constexpr std::string_view kFrameLayer = "RAHMEN";

// 570 / 760 mm with the installation beside the profile, 380 / 470 mm for
// the profile alone (18 cm / 27 cm format).
double sheetRightEdge(const DrawingState& state);

// The lowest next-line position of the drawing: below the profile's texts
// and, for the installation kind, below its water sample and test lists.
double lowestContent(const DrawingState& state);

// The first paper height that holds 72 mm above ground down to the lowest
// text; a longer drawing gets exactly the height it needs.
double sheetHeight(double lowestContent);

struct SheetEdges {
  double bottom = 0.0;  // 10 mm below the lowest text
  double top = 0.0;
};
SheetEdges sheetEdges(double lowestContent);

// x of the fold marks along the top and bottom edge.
std::vector<double> foldMarkPositions(const DrawingState& state);

// `zeichne_rahmen`: keeps the right edge and the lowest text in the state
// for the title block, then draws the frame.
void drawSheetFrame(DrawingCanvas& canvas, DrawingState& state);

}  // namespace velda

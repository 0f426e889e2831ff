#pragma once
// Draws one signature element in a cell of a layer's signature box: as it is
// while the cell lies above the layer bottom, cut at the box (clip box 1)
// where it reaches below, by the element's own rule.
#include <string_view>

#include "drawing/drawing_canvas.h"
#include "drawing/profile/clipped_drawing.h"
#include "drawing/profile/grain_scatter.h"

namespace velda {

// What every element of one layer's signature is drawn with.
struct SignatureElementTarget {
  DrawingCanvas& canvas;
  ClippedDrawing& clipped;  // cut at the layer's signature box
  std::string_view layer;   // DXF layer of the signature
  double layerBottom = 0.0; // y of the layer's lower boundary
  GrainScatter& grains;
  int layerNumber = 0;      // seeds the grain offsets with the cell's place
};

// The element `code` (1..38, 100..500) with its cell's top-left corner at
// (x, y). Any other code draws nothing.
void drawSignatureElement(SignatureElementTarget& target, int code, double x, double y);

}  // namespace velda

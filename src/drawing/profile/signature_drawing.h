#pragma once
// A layer's soil signature: its grid of elements drawn row by row into the
// layer's box in the signature column, cut at the layer bottom.
#include <string_view>

#include "drawing/drawing_canvas.h"
#include "drawing/profile/clip_boxes.h"
#include "drawing/profile/grain_scatter.h"
#include "drawing/profile/signature_code.h"

namespace velda {

struct SignatureBox {
  double x1 = 0.0;
  double top = 0.0;
  double x2 = 0.0;
  double bottom = 0.0;
};

// Sets clip box 1 (the only active one) to the box and draws the grid of the
// components in rows of 2 mm from the top: the top row, the second row, then
// R1..R6 in turn, while the row lies above 8 mm below the layer bottom ("Qut":
// above the layer bottom). Grains are scattered by layerNumber and place.
void drawSignature(DrawingCanvas& canvas, ClipBoxTable& clipBoxes, std::string_view layer,
                   const LayerComponents& components, const SignatureBox& box,
                   GrainScatter& grains, int layerNumber);

}  // namespace velda

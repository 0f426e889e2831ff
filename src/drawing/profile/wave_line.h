#pragma once
// The wave line of the consistency and state columns: arcs of 1.25 mm
// radius that swing left and right every 2 mm down a column box, the last
// one cut at the box bottom.
#include <string_view>

#include "drawing/drawing_canvas.h"
#include "drawing/profile/clip_boxes.h"

namespace velda {

inline constexpr std::string_view kWaveLineLayer = "SIG_K_Z";

struct ColumnBox {
  double x1 = 0.0;
  double top = 0.0;
  double x2 = 0.0;
  double bottom = 0.0;
};

// A wave line around x = centreX from the box top down to its bottom; the
// box becomes clip box 1, the only active one.
void drawWaveLine(DrawingCanvas& canvas, ClipBoxTable& clipBoxes, const ColumnBox& box,
                  double centreX);

}  // namespace velda

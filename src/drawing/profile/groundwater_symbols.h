#pragma once
// The figures of the groundwater observations: the triangle that marks an
// observed level (outlined for water met while drilling, filled for a risen
// or fallen level and the rest level), and the bar symbols of the water
// table in the signature column.
#include <string_view>

#include "drawing/drawing_canvas.h"

namespace velda {

// Tip at (x, y), pointing down, 3 mm wide and 2 mm high.
void drawOutlinedTriangle(DrawingCanvas& canvas, std::string_view layer, double x, double y);
void drawFilledTriangle(DrawingCanvas& canvas, std::string_view layer, double x, double y);

enum class WaterBar {
  Full,    // four bars narrowing downwards
  Half,    // the same, the top bar shortened on the left
  Broken,  // bars broken into pieces: water met only as seepage
};

// Black bars hanging from (x, y). The lower full bars are thicker on PDF
// pages, where thin fills would vanish.
void drawWaterBar(DrawingCanvas& canvas, std::string_view layer, WaterBar bar, double x, double y,
                  bool pdfMode);

}  // namespace velda

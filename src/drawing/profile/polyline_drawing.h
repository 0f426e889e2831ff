#pragma once
// Polylines and solids from a list of points: fills the canvas's vertex
// buffer and calls the primitive, so a figure reads as its points.
#include <initializer_list>
#include <string_view>

#include "drawing/drawing_canvas.h"

namespace velda {

// Open polyline, continuous.
void drawPolyline(DrawingCanvas& canvas, std::string_view layer,
                  std::initializer_list<DrawingPoint> points);

void drawClosedPolyline(DrawingCanvas& canvas, std::string_view layer,
                        std::initializer_list<DrawingPoint> points);

// A solid through four corners in the primitive's order (a triangle repeats
// its last corner).
void drawSolid(DrawingCanvas& canvas, std::string_view layer,
               std::initializer_list<DrawingPoint> corners);

}  // namespace velda

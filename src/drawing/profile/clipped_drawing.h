#pragma once
// Draws figures cut to the active clip boxes through the drawing primitives:
// what lies inside a box as a whole is drawn as it is, the rest as the
// single lines and arcs that remain inside.
#include <span>
#include <string_view>

#include "drawing/drawing_canvas.h"
#include "drawing/profile/clip_boxes.h"

namespace velda {

class ClippedDrawing {
 public:
  // Both are kept by reference: boxes set later apply to later figures.
  ClippedDrawing(DrawingCanvas& canvas, const ClipBoxTable& boxes);

  // `dxf_linie` for every remaining piece.
  void line(std::string_view layer, LineType lineType, DrawingPoint from, DrawingPoint to);

  // Inside one box as a whole: one `dxf_linie` for two points, else `dxf_plinie`
  // through the vertex buffer; otherwise one `dxf_linie` per remaining piece.
  // Fewer than two points draw nothing.
  void polyline(std::string_view layer, LineType lineType, std::span<const DrawingPoint> points);

  // The same for a closed figure: `dxf_plinie_geschl` when it lies inside one
  // box, else the remaining pieces of its sides, the closing side included.
  void closedPolyline(std::string_view layer, std::span<const DrawingPoint> points);

  // `dxf_kreis` when the circle lies inside, else `dxf_bogen` per remaining arc.
  void circle(std::string_view layer, DrawingPoint centre, double radius);

  // `dxf_bogen` per remaining arc (the arc itself when it lies inside).
  void arc(std::string_view layer, DrawingPoint centre, double radius, double startAngle,
           double endAngle);

 private:
  void fillVertices(std::span<const DrawingPoint> points);

  DrawingCanvas& canvas_;
  const ClipBoxTable& boxes_;
};

}  // namespace velda

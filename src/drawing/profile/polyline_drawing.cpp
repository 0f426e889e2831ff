/*
 * Draws polylines and solids by writing the given points into the canvas's shared vertex buffer
 * and then calling the matching canvas primitive, which reads that buffer.
 */
#include "drawing/profile/polyline_drawing.h"

namespace velda {
namespace {

void fill(VertexBuffer& vertices, std::initializer_list<DrawingPoint> points) {
  // The count is set before the points, which are numbered from 1 in list order.
  vertices.setCount(points.size());
  std::size_t number = 1;
  for (const DrawingPoint& point : points) vertices.set(number++, point.x, point.y);
}

}  // namespace

void drawPolyline(DrawingCanvas& canvas, std::string_view layer,
                  std::initializer_list<DrawingPoint> points) {
  fill(canvas.vertices(), points);
  canvas.dxf_plinie(layer, LineType::Continuous);
}

void drawClosedPolyline(DrawingCanvas& canvas, std::string_view layer,
                        std::initializer_list<DrawingPoint> points) {
  fill(canvas.vertices(), points);
  canvas.dxf_plinie_geschl(layer);
}

void drawSolid(DrawingCanvas& canvas, std::string_view layer,
               std::initializer_list<DrawingPoint> corners) {
  fill(canvas.vertices(), corners);
  canvas.dxf_solid(layer);
}

}  // namespace velda

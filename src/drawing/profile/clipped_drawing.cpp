/*
 * Routes each figure through the clipping functions, using the boxes the table reports active at
 * the time of the call, and then draws it on the canvas. A figure that clipping leaves unchanged
 * is drawn whole; otherwise it is drawn as separate lines or arcs. Polylines that stay whole pass
 * through the canvas vertex buffer, which fillVertices fills right before each dxf_plinie call
 * that reads it.
 */
#include "drawing/profile/clipped_drawing.h"

#include <vector>

#include "drawing/profile/clip_geometry.h"

namespace velda {

ClippedDrawing::ClippedDrawing(DrawingCanvas& canvas, const ClipBoxTable& boxes)
    : canvas_(canvas), boxes_(boxes) {}

void ClippedDrawing::line(std::string_view layer, LineType lineType, DrawingPoint from,
                          DrawingPoint to) {
  // Passed on as a two-point polyline, so a line inside one box still comes out as a single
  // dxf_linie.
  const DrawingPoint points[] = {from, to};
  polyline(layer, lineType, points);
}

void ClippedDrawing::polyline(std::string_view layer, LineType lineType,
                              std::span<const DrawingPoint> points) {
  if (points.size() < 2) return;
  const PolylineClip clip = clipPolyline(boxes_.activeBoxes(), points);
  if (!clip.unchanged) {
    for (const LinePiece& piece : clip.pieces)
      canvas_.dxf_linie(layer, lineType, piece.from.x, piece.from.y, piece.to.x, piece.to.y);
    return;
  }
  if (points.size() == 2) {
    canvas_.dxf_linie(layer, lineType, points[0].x, points[0].y, points[1].x, points[1].y);
    return;
  }
  fillVertices(points);
  canvas_.dxf_plinie(layer, lineType);
}

void ClippedDrawing::closedPolyline(std::string_view layer, std::span<const DrawingPoint> points) {
  if (points.size() < 2) return;
  const PolylineClip clip = clipPolyline(boxes_.activeBoxes(), points);
  if (clip.unchanged) {
    fillVertices(points);
    canvas_.dxf_plinie_geschl(layer);
    return;
  }
  // The first clip only decides whether the figure stays whole, and its pieces lack the closing
  // side, so the figure is clipped again with the first point appended.
  std::vector<DrawingPoint> closed(points.begin(), points.end());
  closed.push_back(points.front());
  for (const LinePiece& piece : clipPolyline(boxes_.activeBoxes(), closed).pieces) {
    // dxf_plinie_geschl is called here without a line type, so the cut sides are drawn continuous
    // as well.
    canvas_.dxf_linie(layer, LineType::Continuous, piece.from.x, piece.from.y, piece.to.x,
                      piece.to.y);
  }
}

void ClippedDrawing::fillVertices(std::span<const DrawingPoint> points) {
  VertexBuffer& vertices = canvas_.vertices();
  vertices.setCount(points.size());
  // Vertex indices start at 1, so point i goes into slot i + 1.
  for (std::size_t i = 0; i < points.size(); ++i) vertices.set(i + 1, points[i].x, points[i].y);
}

void ClippedDrawing::circle(std::string_view layer, DrawingPoint centre, double radius) {
  const CircleClip clip = clipCircle(boxes_.activeBoxes(), centre, radius);
  if (clip.whole) {
    canvas_.dxf_kreis(layer, centre.x, centre.y, radius);
    return;
  }
  for (const ArcPiece& piece : clip.arcs)
    canvas_.dxf_bogen(layer, centre.x, centre.y, radius, piece.startAngle, piece.endAngle);
}

void ClippedDrawing::arc(std::string_view layer, DrawingPoint centre, double radius,
                         double startAngle, double endAngle) {
  for (const ArcPiece& piece : clipArc(boxes_.activeBoxes(), centre, radius, startAngle, endAngle))
    canvas_.dxf_bogen(layer, centre.x, centre.y, radius, piece.startAngle, piece.endAngle);
}

}  // namespace velda

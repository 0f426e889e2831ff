/*
 * Draws one signature element into a cell. drawSignatureElement looks the code up and decides from
 * the element's cut rule, and from whether the cell's lower edge lies at or above the layer
 * bottom, whether to skip it, draw it directly or draw it through the clipped drawing. drawPart
 * then moves each part's offsets to the cell and sends it to the canvas or the clipped drawing by
 * its kind. Every rectangle kind goes to drawRaisedRectangle, whatever the clip decision.
 */
#include "drawing/profile/signature_element_drawing.h"

#include <algorithm>
#include <span>
#include <vector>

#include "drawing/profile/signature_elements.h"

namespace velda {
namespace {

constexpr double kTextHeight = 1.8;
constexpr int kBlack = 7;

// The absolute top-left corner of a cell; at() adds a part offset with y up, e.g. offset (1, -1)
// in the cell at (40, 100) gives (41, 99).
struct Cell {
  double x;
  double y;
  DrawingPoint at(const DrawingPoint& offset) const { return {x + offset.x, y + offset.y}; }
};

// Only the first pointCount entries of the fixed array are real; a text part yields an empty
// vector.
std::vector<DrawingPoint> placed(const ElementPart& part, const Cell& cell) {
  std::vector<DrawingPoint> points;
  for (int i = 0; i < part.pointCount; ++i)
    points.push_back(cell.at(part.points[static_cast<std::size_t>(i)]));
  return points;
}

// The count is set first and point i goes to slot i + 1, so the canvas's vertex slots are filled
// from 1 up to the point count.
void setVertices(DrawingCanvas& canvas, const std::vector<DrawingPoint>& points) {
  canvas.vertices().setCount(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) canvas.vertices().set(i + 1, points[i].x, points[i].y);
}

// A rectangle whose lower edge is raised to the layer bottom; nothing when
// nothing of it is left above.
void drawRaisedRectangle(SignatureElementTarget& target, const ElementPart& part,
                         const Cell& cell) {
  // Point 0 is the top-left corner. Point 1 is the lower-right one, except for FilledToBottom,
  // which has one point and a width.
  const DrawingPoint top = cell.at(part.points[0]);
  double bottom = part.kind == PartKind::FilledToBottom ? target.layerBottom
                                                        : cell.at(part.points[1]).y;
  // E.g. the small square (0.2, -0.2)..(1.8, -1.8) in a cell at y 50 over a layer bottom at 49
  // gets bottom max(48.2, 49) = 49 and spans 49.8 down to 49.
  bottom = std::max(bottom, target.layerBottom);
  // With a layer bottom at 50 the same square's top 49.8 lies at or below it, so nothing is drawn.
  if (bottom >= top.y) return;
  const double right =
      part.kind == PartKind::FilledToBottom ? top.x + part.width : cell.at(part.points[1]).x;
  if (part.kind == PartKind::Outline) {
    target.canvas.dxf_rechteck(target.layer, top.x, top.y, right, bottom);
  } else {
    target.canvas.dxf_rechteck_voll(target.layer, kBlack, top.x, top.y, right, bottom);
  }
}

void drawPart(SignatureElementTarget& target, const ElementPart& part, const Cell& cell,
              bool clipped) {
  DrawingCanvas& canvas = target.canvas;
  const std::string_view layer = target.layer;
  const std::vector<DrawingPoint> points = placed(part, cell);
  switch (part.kind) {
    case PartKind::Text:
      // Texts have no points; they start at the cell's left edge on its bottom line.
      canvas.dxf_text(layer, part.text, cell.x, cell.y - kSignatureCellSize, kTextHeight, 0.0);
      return;
    case PartKind::Line:
    case PartKind::Polyline:
      // The clipped drawing takes a two-point line as a polyline, so both kinds share this call.
      if (clipped) {
        target.clipped.polyline(layer, LineType::Continuous, points);
      } else if (part.kind == PartKind::Line) {
        canvas.dxf_linie(layer, LineType::Continuous, points[0].x, points[0].y, points[1].x,
                         points[1].y);
      } else {
        setVertices(canvas, points);
        canvas.dxf_plinie(layer, LineType::Continuous);
      }
      return;
    case PartKind::ClosedPolyline:
      if (clipped) {
        target.clipped.closedPolyline(layer, points);
      } else {
        setVertices(canvas, points);
        canvas.dxf_plinie_geschl(layer);
      }
      return;
    case PartKind::Arc:
      if (clipped) {
        target.clipped.arc(layer, points[0], part.radius, part.startAngle, part.endAngle);
      } else {
        canvas.dxf_bogen(layer, points[0].x, points[0].y, part.radius, part.startAngle,
                         part.endAngle);
      }
      return;
    case PartKind::Circle:
    // A grain is a circle around the cell centre, shifted by the offset the scatter gives for this
    // layer number and cell corner; a plain circle keeps its centre.
    case PartKind::Grain: {
      DrawingPoint centre = points[0];
      if (part.kind == PartKind::Grain) {
        const GrainOffset offset = target.grains.next(target.layerNumber, cell.x, cell.y);
        centre = {centre.x + offset.dx, centre.y + offset.dy};
      }
      if (clipped) {
        target.clipped.circle(layer, centre, part.radius);
      } else {
        canvas.dxf_kreis(layer, centre.x, centre.y, part.radius);
      }
      return;
    }
    // All three rectangle kinds are raised to the layer bottom rather than clipped, so the clipped
    // flag is not passed on.
    case PartKind::FilledSquare:
    case PartKind::Outline:
    case PartKind::FilledToBottom:
      drawRaisedRectangle(target, part, cell);
      return;
  }
}

}  // namespace

void drawSignatureElement(SignatureElementTarget& target, int code, double x, double y) {
  const SignatureElement* element = signatureElement(code);
  if (element == nullptr) return;
  const Cell cell{x, y};
  // The whole cell height must lie above: with y 10 and a layer bottom at 8.5, y - 2 = 8 lies
  // below, so the cell does not count.
  const bool aboveLayerBottom = y - kSignatureCellSize >= target.layerBottom;
  if (element->cut == ElementCut::TextLeftOut && !aboveLayerBottom) return;
  // Always elements are clipped in every cell, AtLayerBottom ones only in a cell reaching below
  // the layer bottom. RectangleRaised elements never get here clipped.
  const bool clipped = element->cut == ElementCut::Always ||
                       (element->cut == ElementCut::AtLayerBottom && !aboveLayerBottom);
  for (const ElementPart& part : element->parts) {
    // A finite onlyLeftOfX skips the part in cells at or right of it; the default infinity lets
    // every column through.
    if (x >= part.onlyLeftOfX) continue;
    drawPart(target, part, cell, clipped);
  }
}

}  // namespace velda

/*
 * Plays recorded canvas calls back onto another canvas and works out the sheet area they cover.
 * replayCall maps each recorded primitive to the matching canvas method; any numbers missing from
 * a recording are read as 0.0, and point lists go to the canvas through its vertex buffer.
 * extentOfCall bounds a single call according to its primitive, and extentOf merges those boxes
 * through DrawingExtent::include, which skips non-finite coordinates.
 */
#include "shell/drawing_preview_replay.h"

#include <cmath>
#include <numbers>

#include "drawing/text_metrics.h"

namespace velda {
namespace {

void loadVertices(const std::vector<DrawingPoint>& points, VertexBuffer& vertices) {
  vertices.setCount(points.size());
  // The vertex buffer is filled from index 1, so point i of the recording goes into slot i + 1
  // once the count is set.
  for (std::size_t i = 0; i < points.size(); ++i) vertices.set(i + 1, points[i].x, points[i].y);
}

double number(const RecordedCall& call, std::size_t index) {
  // A recording with too few numbers reads 0.0 for the missing ones instead of reading past the
  // end.
  return index < call.numbers.size() ? call.numbers[index] : 0.0;
}

// A text's box: from its base point along its angle by its width, and up
// by its height.
void includeText(const RecordedCall& call, double widthFactor, DrawingExtent& extent) {
  const double x = number(call, 0), y = number(call, 1), height = number(call, 2);
  // The recorded angle is in degrees: for example, 90 gives pi/2, so ax = 0 and ay = 1 and the
  // text runs straight up.
  const double radians = number(call, 3) * std::numbers::pi / 180.0;
  const double width = textWidthAtHeightMm(call.text, height) * widthFactor;
  const double ax = std::cos(radians), ay = std::sin(radians);
  // The height direction is the text direction turned 90 degrees anticlockwise; at angle 0 it is
  // (0, height).
  const double ux = -ay * height, uy = ax * height;
  // All four corners go in, so the box covers a rotated text at any angle.
  extent.include(x, y);
  extent.include(x + ax * width, y + ay * width);
  extent.include(x + ux, y + uy);
  extent.include(x + ax * width + ux, y + ay * width + uy);
}

}  // namespace

void DrawingExtent::include(double x, double y) {
  // A NaN or infinite coordinate is dropped, so a single bad value cannot stretch the extent to
  // infinity.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  // The first finite point sets all four sides; after that, the sides can only widen.
  if (!any) {
    any = true;
    left = right = x;
    bottom = top = y;
    return;
  }
  left = std::min(left, x);
  right = std::max(right, x);
  bottom = std::min(bottom, y);
  top = std::max(top, y);
}

void DrawingExtent::include(const DrawingExtent& other) {
  // Two opposite corners are enough, since an extent is an axis-aligned box.
  if (!other.any) return;
  include(other.left, other.bottom);
  include(other.right, other.top);
}

bool DrawingExtent::meets(const DrawingExtent& other) const {
  // Touching edges count as meeting because the comparisons use <=; an extent with no point meets
  // nothing.
  return any && other.any && left <= other.right && other.left <= right &&
         bottom <= other.top && other.bottom <= top;
}

void replayCalls(const std::vector<RecordedCall>& calls, DrawingCanvas& canvas) {
  for (const RecordedCall& call : calls) replayCall(call, canvas);
}

void replayCall(const RecordedCall& call, DrawingCanvas& canvas) {
  const auto n = [&call](std::size_t index) { return number(call, index); };
  switch (call.primitive) {
    case Primitive::Text:
      // A plain text carries its recorded width factor, while a coloured text carries a colour
      // instead.
      canvas.dxf_text(call.layer, call.text, n(0), n(1), n(2), n(3), call.widthFactor);
      break;
    case Primitive::TextFarbig:
      canvas.dxf_text_farbig(call.layer, call.text, n(0), n(1), n(2), n(3), call.colour);
      break;
    case Primitive::Linie:
      canvas.dxf_linie(call.layer, call.lineType, n(0), n(1), n(2), n(3));
      break;
    case Primitive::LinieRot:
      canvas.dxf_linie_rot(call.layer, call.lineType, n(0), n(1), n(2), n(3));
      break;
    case Primitive::Rechteck:
      canvas.dxf_rechteck(call.layer, n(0), n(1), n(2), n(3));
      break;
    case Primitive::RechteckVoll:
      canvas.dxf_rechteck_voll(call.layer, call.colour, n(0), n(1), n(2), n(3));
      break;
    case Primitive::Plinie:
      // Loading before each polygon call replaces whatever points the previous call left in the
      // buffer.
      loadVertices(call.points, canvas.vertices());
      canvas.dxf_plinie(call.layer, call.lineType);
      break;
    case Primitive::PlinieGeschl:
      loadVertices(call.points, canvas.vertices());
      canvas.dxf_plinie_geschl(call.layer);
      break;
    case Primitive::Solid:
      loadVertices(call.points, canvas.vertices());
      canvas.dxf_solid(call.layer);
      break;
    case Primitive::SolidFarbig:
      loadVertices(call.points, canvas.vertices());
      canvas.dxf_solid_farbig(call.layer, call.colour);
      break;
    case Primitive::Ellipse:
      canvas.dxf_ellipse(call.layer, call.colour,
                         {n(0), n(1), n(2), n(3), n(4), n(5), n(6)});
      break;
    case Primitive::Kreis:
      canvas.dxf_kreis(call.layer, n(0), n(1), n(2));
      break;
    case Primitive::Bogen:
      canvas.dxf_bogen(call.layer, n(0), n(1), n(2), n(3), n(4));
      break;
  }
}

DrawingExtent extentOf(const std::vector<RecordedCall>& calls) {
  DrawingExtent extent;
  for (const RecordedCall& call : calls) extent.include(extentOfCall(call));
  return extent;
}

DrawingExtent extentOfCall(const RecordedCall& call) {
  DrawingExtent extent;
  const auto n = [&call](std::size_t index) { return number(call, index); };
  switch (call.primitive) {
    case Primitive::Text:
      includeText(call, call.widthFactor, extent);
      break;
    case Primitive::TextFarbig:
      // A coloured text has no recorded width factor, so its width is measured at a factor of 1.0.
      includeText(call, 1.0, extent);
      break;
    case Primitive::Linie:
    case Primitive::LinieRot:
    case Primitive::Rechteck:
    case Primitive::RechteckVoll:
      // Lines and rectangles are bounded by their two recorded corner points.
      extent.include(n(0), n(1));
      extent.include(n(2), n(3));
      break;
    case Primitive::Ellipse: {
      // The whole ellipse: its major half-axis bounds it on every side.
      const double reach = std::hypot(n(2), n(3));
      extent.include(n(0) - reach, n(1) - reach);
      extent.include(n(0) + reach, n(1) + reach);
      break;
    }
    case Primitive::Kreis:
    case Primitive::Bogen:
      // Number 2 is the radius, and an arc is bounded as its whole circle; for example, centre
      // (10, 20) with radius 5 gives x from 5 to 15 and y from 15 to 25.
      extent.include(n(0) - n(2), n(1) - n(2));
      extent.include(n(0) + n(2), n(1) + n(2));
      break;
    default:
      // Polylines, closed polylines and solids are bounded by their recorded points; a call with
      // no points adds nothing.
      for (const DrawingPoint& point : call.points) extent.include(point.x, point.y);
      break;
  }
  return extent;
}

}  // namespace velda

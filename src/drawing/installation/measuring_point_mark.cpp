/*
 * Draws a measuring-point mark as three lines forming a triangle with its apex on the point, plus
 * a vertical leader.
 */
#include "drawing/installation/measuring_point_mark.h"

namespace velda {

void drawMeasuringPointMark(DrawingCanvas& canvas, std::string_view layer, double x, double y) {
  constexpr auto C = LineType::Continuous;
  // The base is 1 mm wide and 1 mm above the apex; the leader rises from the base's midpoint to
  // kMarkLeaderTop.
  canvas.dxf_linie(layer, C, x, y, x - 0.5, y + 1.0);
  canvas.dxf_linie(layer, C, x, y, x + 0.5, y + 1.0);
  canvas.dxf_linie(layer, C, x - 0.5, y + 1.0, x + 0.5, y + 1.0);
  canvas.dxf_linie(layer, C, x, y + 1.0, x, kMarkLeaderTop);
}

}  // namespace velda

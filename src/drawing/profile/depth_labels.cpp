/*
 * Computes heights along possibly inclined holes, and places and formats the profile's 1.8 mm
 * labels.
 */
#include "drawing/profile/depth_labels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/profile/text_layout.h"
#include "drawing/text_metrics.h"

namespace velda {

double SiteHeights::heightAt(double depth) const {
  if (!inclination) return groundLevel - depth;
  // At 60 degrees, 10 m of hole lowers the height by only 5 m: 312.45 becomes 307.45.
  return groundLevel - std::cos(*inclination * std::numbers::pi / 180.0) * depth;
}

void drawLabel(DrawingCanvas& canvas, std::string_view layer, std::string_view text, double x,
               double y) {
  if (!text.empty()) canvas.dxf_text(layer, text, x, y, kProfileLabelHeight, 0.0);
}

std::string twoDecimals(double value) {
  const std::string text = formatTableNumber(value);
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? text : text.substr(first);
}

double rightAlignedX(std::string_view text, double rightEdge, double leftmost) {
  // A label that is too wide stops at leftmost: rightEdge 20, width 5 and leftmost 17 give 17, not
  // 15.
  return std::max(rightEdge - textWidthMm(text, kProfileLabelHeightCode), leftmost);
}

}  // namespace velda

#pragma once
// The depth and height labels of the profile: a depth as the drawing tables
// hold it, right-aligned at the right edge of its column, and the absolute
// height that depth lies at below the ground level of the site.
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"

namespace velda {

inline constexpr double kProfileLabelHeight = 1.8;
// Labels are measured as texts of 1.8 mm.
inline constexpr int kProfileLabelHeightCode = 18;

struct SiteHeights {
  double groundLevel = 0.0;           // metres, in the datum the drawing shows
  std::optional<double> inclination;  // degrees from the vertical; none when not given

  // The height of a point `depth` metres along the hole: an inclined hole
  // reaches down only cos(inclination) of its length.
  double heightAt(double depth) const;
};

// A label of 1.8 mm at (x, y); an empty one draws nothing.
void drawLabel(DrawingCanvas& canvas, std::string_view layer, std::string_view text, double x,
               double y);

// A height or depth with two decimals and "." ("312.45").
std::string twoDecimals(double value);

// x where a label starts so that it ends at rightEdge, but no further left
// than leftmost (a long label then runs over the edge instead of into the
// column before).
double rightAlignedX(std::string_view text, double rightEdge,
                     double leftmost = -std::numeric_limits<double>::infinity());

}  // namespace velda

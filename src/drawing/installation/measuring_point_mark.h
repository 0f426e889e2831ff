#pragma once
// The mark of a measuring point: a small downward triangle with its apex on
// the point and a leader up into the head area, where the fitting's texts
// stand upright.
#include <string_view>

#include "drawing/drawing_canvas.h"

namespace velda {

// Top of the leader and base line of the upright texts above it.
inline constexpr double kMarkLeaderTop = 20.0;
inline constexpr double kMarkTextY = 18.0;

void drawMeasuringPointMark(DrawingCanvas& canvas, std::string_view layer, double apexX,
                            double apexY);

}  // namespace velda

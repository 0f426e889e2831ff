#include "drawing/profile/wave_line.h"

#include <cmath>

#include "drawing/profile/clipped_drawing.h"

namespace velda {
namespace {

constexpr double kRadius = 1.25;
// The arc's chord is 2 mm high; its centre lies 0.75 mm beside the line.
constexpr double kCentreOffset = 0.75;
constexpr double kArcHeight = 2.0;
constexpr double kPeriod = 4.0;
// Angles of the chord ends for a centre right (opening left) or left of the line.
constexpr double kRightStart = 126.87, kRightEnd = 233.13;
constexpr double kLeftStart = 306.87, kLeftEnd = 53.13;

// Depth differences are sums of two-decimal millimetres; this much is
// binary noise, not a tenth.
constexpr double kNoise = 1e-7;

double cutToOneDecimal(double value) {
  return std::trunc(value * 10.0 + (value < 0 ? -kNoise : kNoise)) / 10.0;
}

}  // namespace

void drawWaveLine(DrawingCanvas& canvas, ClipBoxTable& clipBoxes, const ColumnBox& box,
                  double centreX) {
  clipBoxes.setBox(1, box.x1, box.top, box.x2, box.bottom);
  clipBoxes.setActiveCount(1);
  if (!std::isfinite(box.top) || !std::isfinite(box.bottom)) return;
  for (double b = box.top; b - kArcHeight >= box.bottom - kNoise; b -= kPeriod) {
    canvas.dxf_bogen(kWaveLineLayer, centreX + kCentreOffset, b - 1.0, kRadius, kRightStart,
                     kRightEnd);
  }
  for (double m = box.top - kArcHeight; m - kArcHeight >= box.bottom - kNoise; m -= kPeriod) {
    canvas.dxf_bogen(kWaveLineLayer, centreX - kCentreOffset, m - 1.0, kRadius, kLeftStart,
                     kLeftEnd);
  }
  // A box whose height is no whole number of half waves gets one more arc,
  // cut at the bottom. Which side it swings to follows the rounded count
  // of half waves, halves rounded to the even number.
  const double halfWaves = cutToOneDecimal((box.bottom - box.top) / kArcHeight);
  if (halfWaves == std::trunc(halfWaves)) return;
  const long r = std::lrint(halfWaves);
  const double centreY = box.top + kArcHeight * static_cast<double>(r) - 1.0;
  ClippedDrawing clipped(canvas, clipBoxes);
  if (r % 2 == 0) {
    clipped.arc(kWaveLineLayer, {centreX + kCentreOffset, centreY}, kRadius, kRightStart,
                kRightEnd);
  } else {
    clipped.arc(kWaveLineLayer, {centreX - kCentreOffset, centreY}, kRadius, kLeftStart, kLeftEnd);
  }
}

}  // namespace velda

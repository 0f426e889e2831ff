#pragma once
// One sample or test in the sample column: a leader from its depth to its
// label, the depth range, and the symbol of its kind (a box with the tube
// diameter or a short name, a circle filled by quarters for the disturbed
// samples, the bar of blow counts of a penetration test).
#include <string>
#include <string_view>

#include "drawing/drawing_canvas.h"

namespace velda {

inline constexpr std::string_view kSampleLayer = "PROBEN";

// x of the column's left edge, the leader's bend and the labels' right edge.
struct SampleColumnX {
  double left = 155.0;
  double bend = 157.0;
  double right = 184.0;
};

struct SampleMark {
  int kind = 0;               // "Probenart"; 0 when missing
  std::string depthFrom;      // as the table shows them
  std::string depthTo;        // the blow count for the penetration test
  std::string investigation;  // "[B]", "[T]", ... or empty
  double depthY = 0.0;        // y of the depth the sample is labelled at, mm
  double labelY = 0.0;        // y of the label's base line after the layout, mm
};

// The kind of the penetration test, labelled at its depth from and hanging
// below it with its blow count.
inline constexpr int kPenetrationTestKind = 15;

// Draws the sample by its kind; kinds without a symbol draw nothing.
void drawSampleMark(DrawingCanvas& canvas, const SampleColumnX& x, const SampleMark& sample);

}  // namespace velda

#pragma once
// Cutting lines, circles and arcs to clip boxes, on numbers alone: what
// remains of a figure inside the union of the boxes. Coordinates of computed
// intersection points are cut (towards zero) to three decimals; points of the
// figure itself keep their values.
#include <span>
#include <vector>

#include "drawing/profile/clip_boxes.h"
#include "drawing/vertex_buffer.h"

namespace velda {

// Cut towards zero to three decimals: 1.23456 -> 1.234, -1.23456 -> -1.234.
// A value that is a three-decimal number up to binary noise keeps it
// (4.35 stays 4.35 although 4.35 * 1000 lies just below 4350).
double cutToThreeDecimals(double value);

struct LinePiece {
  DrawingPoint from;
  DrawingPoint to;
  friend bool operator==(const LinePiece&, const LinePiece&) = default;
};

// The parts of the segment inside the boxes, in the segment's direction.
// A part that shrinks to a point (the segment only touches a box) is dropped.
std::vector<LinePiece> clipSegment(std::span<const ClipBox> boxes, DrawingPoint from,
                                   DrawingPoint to);

struct PolylineClip {
  // All points lie in one box: the figure is drawn as it is.
  bool unchanged = false;
  // Otherwise the parts of every segment inside the boxes.
  std::vector<LinePiece> pieces;
};

PolylineClip clipPolyline(std::span<const ClipBox> boxes, std::span<const DrawingPoint> points);

// Counter-clockwise from startAngle to endAngle, degrees.
struct ArcPiece {
  double startAngle = 0.0;
  double endAngle = 0.0;
  friend bool operator==(const ArcPiece&, const ArcPiece&) = default;
};

struct CircleClip {
  // The whole circle lies inside the boxes: drawn as a circle.
  bool whole = false;
  // Otherwise the arcs inside the boxes (none when the circle lies outside).
  std::vector<ArcPiece> arcs;
};

CircleClip clipCircle(std::span<const ClipBox> boxes, DrawingPoint centre, double radius);

// The parts of the arc inside the boxes, counter-clockwise. An arc that lies
// inside as a whole comes back as one piece with its own angles; the angles
// of cut pieces lie in [0, 360).
std::vector<ArcPiece> clipArc(std::span<const ClipBox> boxes, DrawingPoint centre,
                              double radius, double startAngle, double endAngle);

}  // namespace velda

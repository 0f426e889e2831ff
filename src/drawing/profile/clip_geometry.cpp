#include "drawing/profile/clip_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace velda {
namespace {

// ---- lines ----

// Where a piece of a segment starts or ends: at the segment's own end point,
// or where the segment crosses the line of a vertical (x = at) or horizontal
// (y = at) box edge.
enum class BoundKind { SegmentEnd, VerticalEdge, HorizontalEdge };

struct Bound {
  double t = 0.0;  // 0 at the segment's start, 1 at its end
  BoundKind kind = BoundKind::SegmentEnd;
  double at = 0.0;
};

struct Span {
  Bound from;
  Bound to;
};

// The part of the segment inside one box, tested against the edges in the
// order right, bottom, left, top; each edge keeps the side where p t <= q.
std::optional<Span> spanInBox(const ClipBox& box, DrawingPoint a, DrawingPoint b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  struct EdgeTest {
    double p, q;
    BoundKind kind;
    double at;
  };
  const EdgeTest edges[] = {
      {dx, box.xmax - a.x, BoundKind::VerticalEdge, box.xmax},
      {-dy, a.y - box.ymin, BoundKind::HorizontalEdge, box.ymin},
      {-dx, a.x - box.xmin, BoundKind::VerticalEdge, box.xmin},
      {dy, box.ymax - a.y, BoundKind::HorizontalEdge, box.ymax},
  };
  Span span{{0.0, BoundKind::SegmentEnd, 0.0}, {1.0, BoundKind::SegmentEnd, 0.0}};
  for (const EdgeTest& edge : edges) {
    if (edge.p == 0.0) {
      // Parallel to the edge: wholly on the inside (or on the edge) or wholly out.
      if (edge.q < 0.0) return std::nullopt;
      continue;
    }
    const double t = edge.q / edge.p;
    if (edge.p < 0.0) {
      if (t > span.from.t) span.from = {t, edge.kind, edge.at};
    } else if (t < span.to.t) {
      span.to = {t, edge.kind, edge.at};
    }
  }
  if (span.from.t > span.to.t) return std::nullopt;
  return span;
}

// The parts inside any box, in the segment's direction; parts of
// neighbouring boxes that meet or overlap become one.
std::vector<Span> spansInBoxes(std::span<const ClipBox> boxes, DrawingPoint a, DrawingPoint b) {
  std::vector<Span> spans;
  for (const ClipBox& box : boxes) {
    if (auto span = spanInBox(box, a, b)) spans.push_back(*span);
  }
  std::sort(spans.begin(), spans.end(),
            [](const Span& l, const Span& r) { return l.from.t < r.from.t; });
  std::vector<Span> merged;
  for (const Span& span : spans) {
    if (!merged.empty() && span.from.t <= merged.back().to.t) {
      if (span.to.t > merged.back().to.t) merged.back().to = span.to;
    } else {
      merged.push_back(span);
    }
  }
  return merged;
}

// The point of a bound: a segment end as it is, an edge crossing from the
// segment's line equation at the edge, both coordinates cut.
DrawingPoint boundPoint(const Bound& bound, DrawingPoint a, DrawingPoint b) {
  switch (bound.kind) {
    case BoundKind::SegmentEnd:
      return bound.t == 0.0 ? a : b;
    case BoundKind::VerticalEdge: {
      // Only a segment that is not vertical crosses a vertical edge.
      const double slope = (b.y - a.y) / (b.x - a.x);
      return {cutToThreeDecimals(bound.at), cutToThreeDecimals(a.y + slope * (bound.at - a.x))};
    }
    case BoundKind::HorizontalEdge: {
      const double x = b.x == a.x ? a.x : a.x + (bound.at - a.y) * (b.x - a.x) / (b.y - a.y);
      return {cutToThreeDecimals(x), cutToThreeDecimals(bound.at)};
    }
  }
  return a;
}

bool allInOneBox(std::span<const ClipBox> boxes, std::span<const DrawingPoint> points) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const ClipBox& box) {
    return std::all_of(points.begin(), points.end(),
                       [&](const DrawingPoint& p) { return containsPoint(box, p.x, p.y); });
  });
}

// ---- circles and arcs ----

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Midpoints of arc pieces may lie on a box edge up to rounding.
constexpr double kEdgeTolerance = 1e-9;
// Crossing angles closer than this are one crossing.
constexpr double kSameAngle = 1e-9;
// Arc pieces shorter than the resolution of cut coordinates are noise of a
// circle that only touches an edge.
constexpr double kShortestArc = 0.001;

double normalizedAngle(double degrees) {
  double angle = std::fmod(degrees, 360.0);
  if (angle < 0.0) angle += 360.0;
  if (angle >= 360.0) angle -= 360.0;
  return angle;
}

DrawingPoint pointOnCircle(DrawingPoint centre, double radius, double degrees) {
  return {centre.x + radius * std::cos(degrees * kRadiansPerDegree),
          centre.y + radius * std::sin(degrees * kRadiansPerDegree)};
}

bool insideAnyBox(std::span<const ClipBox> boxes, DrawingPoint p) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const ClipBox& box) {
    return box.xmin - kEdgeTolerance <= p.x && p.x <= box.xmax + kEdgeTolerance &&
           box.ymin - kEdgeTolerance <= p.y && p.y <= box.ymax + kEdgeTolerance;
  });
}

bool circleInBox(const ClipBox& box, DrawingPoint centre, double radius) {
  return box.xmin <= centre.x - radius && centre.x + radius <= box.xmax &&
         box.ymin <= centre.y - radius && centre.y + radius <= box.ymax;
}

// The angles at which the circle meets the lines of the box edges, each
// taken from the crossing point cut to three decimals.
std::vector<double> crossingAngles(std::span<const ClipBox> boxes, DrawingPoint centre,
                                   double radius) {
  std::vector<double> angles;
  const auto addAngle = [&](double x, double y) {
    const double cutX = cutToThreeDecimals(x);
    const double cutY = cutToThreeDecimals(y);
    angles.push_back(std::atan2(cutY - centre.y, cutX - centre.x) / kRadiansPerDegree);
  };
  const auto addCrossings = [&](double at, bool vertical) {
    const double distance = at - (vertical ? centre.x : centre.y);
    if (std::abs(distance) > radius) return;
    const double half = std::sqrt(radius * radius - distance * distance);
    for (const double along : {half, -half}) {
      if (vertical) {
        addAngle(at, centre.y + along);
      } else {
        addAngle(centre.x + along, at);
      }
    }
  };
  for (const ClipBox& box : boxes) {
    addCrossings(box.xmax, true);
    addCrossings(box.ymin, false);
    addCrossings(box.xmin, true);
    addCrossings(box.ymax, false);
  }
  return angles;
}

// Degrees counted from an arc's start angle.
struct Interval {
  double from = 0.0;
  double to = 0.0;
};

// The intervals of [0, sweep] after `start` that lie inside the boxes: the
// crossings split the arc, and each part is in or out as its middle is.
std::vector<Interval> insideIntervals(std::span<const ClipBox> boxes, DrawingPoint centre,
                                      double radius, double start, double sweep) {
  std::vector<double> cuts{0.0, sweep};
  for (const double angle : crossingAngles(boxes, centre, radius)) {
    const double along = normalizedAngle(angle - start);
    if (along > 0.0 && along < sweep) cuts.push_back(along);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(),
                         [](double l, double r) { return r - l < kSameAngle; }),
             cuts.end());
  if (cuts.back() != sweep) cuts.back() = sweep;  // a crossing just before the end is the end
  std::vector<Interval> inside;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double middle = start + (cuts[i] + cuts[i + 1]) / 2.0;
    if (!insideAnyBox(boxes, pointOnCircle(centre, radius, middle))) continue;
    if (!inside.empty() && inside.back().to == cuts[i]) {
      inside.back().to = cuts[i + 1];
    } else {
      inside.push_back({cuts[i], cuts[i + 1]});
    }
  }
  return inside;
}

std::vector<ArcPiece> arcPieces(const std::vector<Interval>& inside, double radius,
                                double start) {
  std::vector<ArcPiece> pieces;
  for (const Interval& interval : inside) {
    if (radius * (interval.to - interval.from) * kRadiansPerDegree < kShortestArc) continue;
    pieces.push_back({normalizedAngle(start + interval.from), normalizedAngle(start + interval.to)});
  }
  return pieces;
}

}  // namespace

double cutToThreeDecimals(double value) {
  const double scaled = value * 1000.0;
  const double nearest = std::round(scaled);
  // A three-decimal number whose binary form lies just below it is that number.
  if (std::abs(scaled - nearest) < 1e-6) return nearest / 1000.0;
  return std::trunc(scaled) / 1000.0;
}

std::vector<LinePiece> clipSegment(std::span<const ClipBox> boxes, DrawingPoint from,
                                   DrawingPoint to) {
  std::vector<LinePiece> pieces;
  for (const Span& span : spansInBoxes(boxes, from, to)) {
    const LinePiece piece{boundPoint(span.from, from, to), boundPoint(span.to, from, to)};
    if (piece.from != piece.to) pieces.push_back(piece);
  }
  return pieces;
}

PolylineClip clipPolyline(std::span<const ClipBox> boxes, std::span<const DrawingPoint> points) {
  PolylineClip clip;
  if (points.empty()) return clip;
  if (allInOneBox(boxes, points)) {
    clip.unchanged = true;
    return clip;
  }
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    for (const LinePiece& piece : clipSegment(boxes, points[i], points[i + 1]))
      clip.pieces.push_back(piece);
  }
  return clip;
}

CircleClip clipCircle(std::span<const ClipBox> boxes, DrawingPoint centre, double radius) {
  CircleClip clip;
  if (radius < 0.0) return clip;
  if (std::any_of(boxes.begin(), boxes.end(),
                  [&](const ClipBox& box) { return circleInBox(box, centre, radius); })) {
    clip.whole = true;
    return clip;
  }
  auto inside = insideIntervals(boxes, centre, radius, 0.0, 360.0);
  // The circle was opened at 0 degrees; an inside part running through it is one arc.
  if (inside.size() >= 2 && inside.front().from == 0.0 && inside.back().to == 360.0) {
    inside.back().to = 360.0 + inside.front().to;
    inside.erase(inside.begin());
  }
  if (inside.size() == 1 && inside.front().to - inside.front().from >= 360.0) {
    clip.whole = true;  // inside several boxes together
    return clip;
  }
  clip.arcs = arcPieces(inside, radius, 0.0);
  return clip;
}

std::vector<ArcPiece> clipArc(std::span<const ClipBox> boxes, DrawingPoint centre,
                              double radius, double startAngle, double endAngle) {
  if (radius < 0.0) return {};
  const double start = normalizedAngle(startAngle);
  double sweep = normalizedAngle(endAngle - startAngle);
  // 0 to 360 degrees is the full turn; only equal angles make a point.
  if (sweep == 0.0 && endAngle != startAngle) sweep = 360.0;
  const ArcPiece asItIs{startAngle, endAngle};
  if (sweep == 0.0) {
    // An arc that is only a point is kept as it is where that point is inside.
    const DrawingPoint point = pointOnCircle(centre, radius, start);
    const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const ClipBox& box) {
      return containsPoint(box, point.x, point.y);
    });
    return inside ? std::vector<ArcPiece>{asItIs} : std::vector<ArcPiece>{};
  }
  const auto inside = insideIntervals(boxes, centre, radius, start, sweep);
  if (inside.size() == 1 && inside.front().from == 0.0 && inside.front().to == sweep)
    return {asItIs};
  return arcPieces(inside, radius, start);
}

}  // namespace velda

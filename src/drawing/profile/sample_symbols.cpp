/*
 * Draws one sample's mark in the sample column. The mark is a leader from the sample depth at the
 * column's left edge to a bend at label height and then on to the right edge. Its look comes from
 * a per-kind table: an optional box around a short name, the depth text at the bend, an optional
 * disturbed-sample circle with diagonals and filled quarters, and an optional investigation mark.
 * The penetration test skips the table and draws a blow-count scale instead. Any unlisted kind
 * draws nothing.
 */
#include "drawing/profile/sample_symbols.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "drawing/profile/depth_labels.h"
#include "drawing/profile/polyline_drawing.h"
#include "drawing/profile/text_layout.h"

namespace velda {
namespace {

// Range always joins the two depths with "-", RangeOrDepthFrom falls back to the from depth alone
// when there is no to depth, and DepthFrom shows only the from depth.
enum class RangeText { Range, RangeOrDepthFrom, DepthFrom };

// Quarters of the circle between its diagonals.
enum Quarter : unsigned { kUpper = 1, kRight = 2, kLower = 4, kLeft = 8 };

// Distances are measured leftwards from the labels' right edge.
struct KindDrawing {
  int kind;
  RangeText range;
  double boxWidth;        // the box around the name; 0: none
  std::string_view name;  // the short name, starting nameAt left of the edge
  double nameAt;
  std::optional<double> markAt;  // where the investigation mark ends; none: not shown
  bool circle;                   // the circle of a disturbed sample
  bool diagonals;                // its diagonals
  unsigned quarters;             // and its filled quarters
};

// The positions are tuned to the name's length, so "KPL" needs a 6 mm box where "W" needs 3 mm.
constexpr std::array<KindDrawing, 18> kKinds{{
    {1, RangeText::Range, 3.0, "W", 2.6, 2.8, false, false, 0},
    {2, RangeText::Range, 4.5, "100", 4.2, 4.6, false, false, 0},
    {3, RangeText::Range, 4.0, "KP", 3.7, 3.9, false, false, 0},
    {4, RangeText::Range, 4.5, "125", 4.2, 4.6, false, false, 0},
    {5, RangeText::Range, 4.5, "150", 4.2, 4.6, false, false, 0},
    {26, RangeText::Range, 6.0, "KPL", 5.3, 6.1, false, false, 0},
    {27, RangeText::Range, 4.5, "120", 4.2, 4.6, false, false, 0},
    {14, RangeText::Range, 0.0, "MC", 3.6, std::nullopt, false, false, 0},
    {20, RangeText::Range, 0.0, "WAP", 6.0, std::nullopt, false, false, 0},
    {17, RangeText::DepthFrom, 0.0, "WPC", 5.4, std::nullopt, false, false, 0},
    {18, RangeText::DepthFrom, 0.0, "WPM", 6.0, std::nullopt, false, false, 0},
    {19, RangeText::DepthFrom, 0.0, "EC", 3.1, std::nullopt, false, false, 0},
    {11, RangeText::RangeOrDepthFrom, 0.0, "", 0.0, 3.0, true, false, 0},
    {12, RangeText::RangeOrDepthFrom, 0.0, "", 0.0, 3.0, true, true, 0},
    {13, RangeText::RangeOrDepthFrom, 0.0, "", 0.0, 3.0, true, true, kUpper | kLower},
    {23, RangeText::RangeOrDepthFrom, 0.0, "", 0.0, 3.0, true, true, kUpper},
    {24, RangeText::RangeOrDepthFrom, 0.0, "", 0.0, 3.0, true, true, kUpper | kRight | kLower},
    {25, RangeText::RangeOrDepthFrom, 0.0, "", 0.0, 3.0, true, true,
     kUpper | kRight | kLower | kLeft},
}};

const KindDrawing* kindDrawingOf(int kind) {
  for (const KindDrawing& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

constexpr double kBoxHeight = 3.0;
constexpr double kTextLift = 0.3;  // names and marks above the leader
constexpr double kRangeLift = 0.1;
constexpr double kRadius = 1.5;
// The diagonals end on the circle: 1.5 mm at 45 degrees.
constexpr double kDiagonal = 1.0608;
constexpr double kWedgeStep = 15.0;  // degrees between the points of a filled quarter
constexpr int kBlack = 7;

// The penetration test: a 12 mm scale box filled by the blow count, 70
// blows filling it.
constexpr double kBlowScaleWidth = 12.0;
constexpr double kBlowScaleHeight = 2.0;
constexpr double kBlowsForFullScale = 70.0;

void text(DrawingCanvas& canvas, std::string_view value, double x, double y) {
  drawLabel(canvas, kSampleLayer, value, x, y);
}

std::string rangeText(const SampleMark& s, RangeText range) {
  if (range == RangeText::DepthFrom) return s.depthFrom;
  if (range == RangeText::RangeOrDepthFrom && s.depthTo.empty()) return s.depthFrom;
  return s.depthFrom + "-" + s.depthTo;
}

void drawQuarter(DrawingCanvas& canvas, DrawingPoint centre, double fromAngle) {
  const auto onCircle = [&](double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return DrawingPoint{centre.x + kRadius * std::cos(radians),
                        centre.y + kRadius * std::sin(radians)};
  };
  // The 1e-9 margin keeps rounding in the running angle from adding a seventh wedge past the
  // quarter's end. Each wedge is a triangle from the centre, passed with q twice.
  for (double a = fromAngle; a < fromAngle + 90.0 - 1e-9; a += kWedgeStep) {
    const DrawingPoint p = onCircle(a);
    const DrawingPoint q = onCircle(a + kWedgeStep);
    drawSolid(canvas, kSampleLayer, {centre, p, q, q});
  }
}

void drawCircleSymbol(DrawingCanvas& canvas, const SampleColumnX& x, const KindDrawing& kind,
                      double labelY) {
  // The circle touches the column's right edge, and its bottom sits on the leader.
  const DrawingPoint c{x.right - kRadius, labelY + kRadius};
  canvas.dxf_kreis(kSampleLayer, c.x, c.y, kRadius);
  if (kind.diagonals) {
    canvas.dxf_linie(kSampleLayer, LineType::Continuous, c.x - kDiagonal, c.y - kDiagonal,
                     c.x + kDiagonal, c.y + kDiagonal);
    canvas.dxf_linie(kSampleLayer, LineType::Continuous, c.x - kDiagonal, c.y + kDiagonal,
                     c.x + kDiagonal, c.y - kDiagonal);
  }
  // Angles run counter-clockwise from the positive x axis, and each quarter spans 90 degrees
  // between two diagonals. kRight runs from 315 to 405 degrees, the same as -45 to 45.
  constexpr std::array<std::pair<Quarter, double>, 4> kStarts{
      {{kUpper, 45.0}, {kLeft, 135.0}, {kLower, 225.0}, {kRight, 315.0}}};
  for (const auto& [quarter, start] : kStarts)
    if (kind.quarters & quarter) drawQuarter(canvas, c, start);
}

// A blow count is a whole number: the table keeps it as "17.00", the
// drawing shows 17. Anything else is shown as it is.
std::string blowCountText(const std::string& stored) {
  const std::size_t point = stored.find('.');
  // "17.00" and "17." both become "17". "17.50", ".5" and "-3.0" stay unchanged because the
  // decimals are not all zero, there is no whole part, or the whole part holds a non-digit.
  if (point == std::string::npos || point == 0) return stored;
  const std::string_view decimals = std::string_view(stored).substr(point + 1);
  if (decimals.find_first_not_of('0') != std::string_view::npos) return stored;
  const std::string_view whole = std::string_view(stored).substr(0, point);
  if (whole.find_first_not_of("0123456789") != std::string_view::npos) return stored;
  return std::string(whole);
}

void drawPenetrationTest(DrawingCanvas& canvas, const SampleColumnX& x, const SampleMark& s) {
  const double l = s.labelY;
  drawPolyline(canvas, kSampleLayer, {{x.left, s.depthY}, {x.bend, l}, {x.right, l}});
  canvas.dxf_rechteck(kSampleLayer, x.bend, l + kBlowScaleHeight, x.bend + kBlowScaleWidth, l);
  text(canvas, s.depthFrom, x.right - 13.0, l + kTextLift);
  text(canvas, "SPT", x.right - 4.5, l + kTextLift);
  // For this kind depthTo holds the blow count. For example, 35 blows fill 35 * 12 / 70 = 6 mm,
  // and a count of zero or below leaves the scale empty.
  const double bar = tableNumber(s.depthTo) * kBlowScaleWidth / kBlowsForFullScale;
  if (bar > 0.0)
    canvas.dxf_rechteck_voll(kSampleLayer, kBlack, x.bend, l + kBlowScaleHeight, x.bend + bar, l);
  // The count is written 2 mm below the leader, under the scale box.
  text(canvas, blowCountText(s.depthTo), x.bend + 4.5, l - 2.0);
}

}  // namespace

void drawSampleMark(DrawingCanvas& canvas, const SampleColumnX& x, const SampleMark& sample) {
  // The penetration test has to be caught before the table lookup, because it draws a scale box at
  // the bend instead of a name.
  if (sample.kind == kPenetrationTestKind) {
    drawPenetrationTest(canvas, x, sample);
    return;
  }
  const KindDrawing* kind = kindDrawingOf(sample.kind);
  if (kind == nullptr) return;
  const double l = sample.labelY;
  // The leader of a circle symbol ends at the circle's centre.
  const double leaderEnd = kind->circle ? x.right - kRadius : x.right;
  drawPolyline(canvas, kSampleLayer, {{x.left, sample.depthY}, {x.bend, l}, {leaderEnd, l}});
  if (kind->boxWidth > 0.0)
    canvas.dxf_rechteck(kSampleLayer, x.right - kind->boxWidth, l + kBoxHeight, x.right, l);
  text(canvas, rangeText(sample, kind->range), x.bend, l + kRangeLift);
  text(canvas, kind->name, x.right - kind->nameAt, l + kTextLift);
  if (kind->circle) drawCircleSymbol(canvas, x, *kind, l);
  // MC, WAP, WPC, WPM and EC never show the investigation mark. For every other kind it is
  // right-aligned to end markAt left of the right edge.
  if (kind->markAt) {
    text(canvas, sample.investigation, rightAlignedX(sample.investigation, x.right - *kind->markAt),
         l + kTextLift);
  }
}

}  // namespace velda

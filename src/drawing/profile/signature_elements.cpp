/*
 * Holds every signature element as compile-time data. Small builder functions turn figure values
 * into ElementPart records, named part arrays group them into figures, and kElements pairs each
 * code with its cut rule and parts. signatureElement finds an entry by a linear search over that
 * table. The drawing code adds each part's offsets to a cell's top-left corner. Codes 1 to 38 are
 * small figures in or around one cell; 100 to 500 are long hatch lines that only the clipping cuts
 * to the box.
 */
#include "drawing/profile/signature_elements.h"

#include <algorithm>
#include <initializer_list>

namespace velda {
namespace {

// ---- the parts, written as the figure table reads ----

constexpr ElementPart points(PartKind kind, std::initializer_list<DrawingPoint> list) {
  // Copies the listed offsets in order, counting them in pointCount; the points array holds four
  // at most.
  ElementPart part;
  part.kind = kind;
  for (const DrawingPoint& p : list) part.points[static_cast<std::size_t>(part.pointCount++)] = p;
  return part;
}
// A text part keeps no points; the drawing places it at the cell's bottom-left.
constexpr ElementPart text(std::string_view letters) {
  ElementPart part;
  part.kind = PartKind::Text;
  part.text = letters;
  return part;
}
constexpr ElementPart line(double x1, double y1, double x2, double y2) {
  return points(PartKind::Line, {{x1, y1}, {x2, y2}});
}
constexpr ElementPart polyline(std::initializer_list<DrawingPoint> list) {
  return points(PartKind::Polyline, list);
}
constexpr ElementPart closedPolyline(std::initializer_list<DrawingPoint> list) {
  return points(PartKind::ClosedPolyline, list);
}
// onlyLeftOfX defaults to kEveryColumn (infinity), so an arc is drawn in every column unless a
// limit is given.
constexpr ElementPart arc(double x, double y, double radius, double from, double to,
                          double onlyLeftOfX = kEveryColumn) {
  ElementPart part = points(PartKind::Arc, {{x, y}});
  part.radius = radius;
  part.startAngle = from;
  part.endAngle = to;
  part.onlyLeftOfX = onlyLeftOfX;
  return part;
}
constexpr ElementPart circle(double x, double y, double radius) {
  ElementPart part = points(PartKind::Circle, {{x, y}});
  part.radius = radius;
  return part;
}
// The centre is fixed at the cell centre (1, -1); the random shift is added only when the grain is
// drawn.
constexpr ElementPart grain(double radius) {
  ElementPart part = points(PartKind::Grain, {{1, -1}});
  part.radius = radius;
  return part;
}
// Covers the whole 2 mm cell, from its top-left (0, 0) to its bottom-right (2, -2).
constexpr ElementPart filledSquare() { return points(PartKind::FilledSquare, {{0, 0}, {2, -2}}); }
constexpr ElementPart outline(double x1, double y1, double x2, double y2) {
  return points(PartKind::Outline, {{x1, y1}, {x2, y2}});
}
// Only the top-left corner is stored. The lower edge becomes the layer bottom at drawing time, and
// the right edge lies width mm to the right.
constexpr ElementPart filledToBottom(double width) {
  ElementPart part = points(PartKind::FilledToBottom, {{0, 0}});
  part.width = width;
  return part;
}

// ---- the elements ----

// Letters of fill and similar layers.
constexpr ElementPart kFill[] = {text("A")};
constexpr ElementPart kFillUncertain[] = {text("A?")};
constexpr ElementPart kBw[] = {text("BW")};
constexpr ElementPart kMu[] = {text("MU")};
constexpr ElementPart kHl[] = {text("HL")};
constexpr ElementPart kKve[] = {text("KVE")};
constexpr ElementPart kLb[] = {text("LB")};
// Organic soils.
constexpr ElementPart kZigzag[] = {polyline({{0.2, -0.2}, {2.5, -0.2}, {1.5, -1.8}, {3.8, -1.8}})};
// Block: a quarter arc over a base line, with a dot; 9 is its right half.
constexpr ElementPart kBlock[] = {arc(2, -1.8, 1.7, 90, 180), line(0.3, -1.8, 2, -1.8),
                                  circle(2, -1.2, 0.2)};
// Centred on the left border (x 0) with 0..90 degrees, it mirrors the block's 90..180 arc centred
// on the right border of the cell before it. A block followed by 9 thus makes one half circle over
// a base line.
constexpr ElementPart kBlockRightHalf[] = {arc(0, -1.8, 1.7, 0, 90), line(0, -1.8, 1.7, -1.8)};
// The block figure without its dot.
constexpr ElementPart kCobble[] = {arc(2, -1.8, 1.7, 90, 180), line(0.3, -1.8, 2, -1.8)};
constexpr ElementPart kGravel[] = {grain(0.65)};
// 12 and 13 are the left and right halves of a grain centred on the border between two cells (x 2
// in the left cell, x 0 in the right), written "12 13" in the grids.
constexpr ElementPart kGravelLeftHalf[] = {arc(2, -1, 0.65, 90, 270)};
constexpr ElementPart kGravelRightHalf[] = {arc(0, -1, 0.65, 270, 90)};
constexpr ElementPart kSand[] = {grain(0.1)};
// Silt is a diagonal stroke across the cell; clay is a horizontal stroke through its centre.
constexpr ElementPart kSilt[] = {line(0.25, -1.75, 1.75, -0.25)};
constexpr ElementPart kClay[] = {line(0.25, -1, 1.75, -1)};
constexpr ElementPart kBlackSquare[] = {filledSquare()};
// Two arcs at opposite heights with centres 1.46 mm apart; the second reaches to x 3.53, into the
// next cell.
constexpr ElementPart kWave[] = {arc(1.27, -1.34, 0.8, 25, 155), arc(2.73, -0.66, 0.8, 205, 335)};
// Its middle arc would reach past the box in the last column.
constexpr ElementPart kNestedArcs[] = {arc(2, -2, 1, 90, 270), arc(2, -1.6, 1.4, 270, 90, 41),
                                  arc(2, -2.1, 1.8, 90, 270)};
constexpr ElementPart kTriangle[] = {closedPolyline({{0.1, -1.8}, {1, -0.3}, {1.9, -1.8}})};
constexpr ElementPart kThreeStrokes[] = {line(0.2, -0.2, 0.2, -1.8), line(1, -0.2, 1, -1.8),
                                         line(1.8, -0.2, 1.8, -1.8)};
// 22 and 23 are the cell's right and left edges; 24 and 25 are the left and right halves of a dash
// at mid-height.
constexpr ElementPart kRightEdge[] = {line(2, 0, 2, -2)};
constexpr ElementPart kLeftEdge[] = {line(0, 0, 0, -2)};
constexpr ElementPart kLeftHalfDash[] = {line(0, -1, 1, -1)};
constexpr ElementPart kRightHalfDash[] = {line(1, -1, 2, -1)};
constexpr ElementPart kSmallSquare[] = {outline(0.2, -0.2, 1.8, -1.8)};
constexpr ElementPart kUpperBow[] = {arc(1, -1.45, 1.1, 24, 155)};
constexpr ElementPart kLowerBow[] = {arc(1, -0.55, 1.1, 203, 336)};
constexpr ElementPart kRings[] = {arc(1, -1, 0.5, 90, 270), arc(1, -0.8, 0.7, 270, 90),
                                   arc(1, -1, 0.9, 90, 270)};
constexpr ElementPart kLeftEdgeRightDash[] = {line(0, 0, 0, -2), line(1, -1, 2, -1)};  // 23 + 25
constexpr ElementPart kRightEdgeLeftDash[] = {line(2, 0, 2, -2), line(0, -1, 1, -1)};  // 22 + 24
// Edges drawn 0.2 mm inside the cell border.
constexpr ElementPart kRightInnerEdge[] = {line(1.8, 0, 1.8, -2)};
constexpr ElementPart kLeftInnerEdge[] = {line(0.2, 0, 0.2, -2)};
// The rest of the signature box in black.
constexpr ElementPart kBlackToBottom[] = {filledToBottom(10)};
constexpr ElementPart kZShape[] = {polyline({{0.1, -0.1}, {1.9, -0.1}, {0.1, -1.9}, {1.9, -1.9}})};
// Runs from the cell's bottom-left corner up and left into the cell before it; 37 stays inside its
// own cell, falling to the bottom-right.
constexpr ElementPart kRisingStroke[] = {line(0, -2, -2, 0)};
constexpr ElementPart kFallingStroke[] = {line(0, 0, 2, -2)};
// Hatch lines through the whole box, cut to it.
constexpr ElementPart kVerticalHatch[] = {line(0, 0, 0, -2000)};
constexpr ElementPart kHorizontalHatch[] = {line(0, -2, 1000, -2)};
// Starts at the cell's bottom-left and climbs to the right. Like all hatch lines it is marked
// Always, so only the part inside the signature box remains.
constexpr ElementPart kRisingHatch[] = {line(0, -2, 1000, 1000)};
constexpr ElementPart kFallingHatch[] = {line(0, 0, 1000, -1000)};
// Two verticals 1 mm apart.
constexpr ElementPart kDoubleVerticalHatch[] = {line(0, 0, 0, -2000), line(1, 0, 1, -2000)};

using enum ElementCut;

// Each code appears once. The rectangle parts (17, 26, 34) are RectangleRaised, the letter
// elements (1 to 6 and 38) are TextLeftOut, and the hatches are Always.
constexpr SignatureElement kElements[] = {
    {1, TextLeftOut, kFill},
    {2, TextLeftOut, kFillUncertain},
    {3, TextLeftOut, kBw},
    {4, TextLeftOut, kMu},
    {5, TextLeftOut, kHl},
    {6, TextLeftOut, kKve},
    {7, AtLayerBottom, kZigzag},
    {8, AtLayerBottom, kBlock},
    {9, AtLayerBottom, kBlockRightHalf},
    {10, AtLayerBottom, kCobble},
    {11, AtLayerBottom, kGravel},
    {12, AtLayerBottom, kGravelLeftHalf},
    {13, AtLayerBottom, kGravelRightHalf},
    {14, AtLayerBottom, kSand},
    {15, AtLayerBottom, kSilt},
    {16, AtLayerBottom, kClay},
    {17, RectangleRaised, kBlackSquare},
    {18, AtLayerBottom, kWave},
    {19, Always, kNestedArcs},
    {20, AtLayerBottom, kTriangle},
    {21, AtLayerBottom, kThreeStrokes},
    {22, AtLayerBottom, kRightEdge},
    {23, AtLayerBottom, kLeftEdge},
    {24, AtLayerBottom, kLeftHalfDash},
    {25, AtLayerBottom, kRightHalfDash},
    {26, RectangleRaised, kSmallSquare},
    {27, AtLayerBottom, kUpperBow},
    {28, AtLayerBottom, kLowerBow},
    {29, AtLayerBottom, kRings},
    {30, AtLayerBottom, kLeftEdgeRightDash},
    {31, AtLayerBottom, kRightEdgeLeftDash},
    {32, AtLayerBottom, kRightInnerEdge},
    {33, AtLayerBottom, kLeftInnerEdge},
    {34, RectangleRaised, kBlackToBottom},
    {35, AtLayerBottom, kZShape},
    {36, AtLayerBottom, kRisingStroke},
    {37, AtLayerBottom, kFallingStroke},
    {38, TextLeftOut, kLb},
    {100, Always, kVerticalHatch},
    {200, Always, kHorizontalHatch},
    {300, Always, kRisingHatch},
    {400, Always, kFallingHatch},
    {500, Always, kDoubleVerticalHatch},
};

}  // namespace

// The whole table in code order: 1 to 38, then 100 to 500.
std::span<const SignatureElement> signatureElements() { return kElements; }

// A linear search over the 43 entries; the pointer refers to the static table, so it stays valid
// for the program's run.
const SignatureElement* signatureElement(int code) {
  const auto* found = std::find_if(std::begin(kElements), std::end(kElements),
                                   [&](const SignatureElement& e) { return e.code == code; });
  return found == std::end(kElements) ? nullptr : found;
}

}  // namespace velda

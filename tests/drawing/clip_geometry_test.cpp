/*
 * Tests the clipping of drawn figures to axis-aligned boxes. Crossing coordinates are cut towards
 * zero at three decimals. Segments and polylines come back as pieces inside the union of the
 * boxes, while circles and arcs come back as angle ranges in degrees. The 25-entry box table
 * supplies its active boxes to these functions. A polyline inside a single box is reported
 * unchanged, and a circle inside the boxes together is reported whole, so the caller can draw
 * either as it is; otherwise only the pieces are drawn.
 */
#include "drawing/profile/clip_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velda {
namespace {

// A signature-sized box: 10 mm wide, from y 0 down to y -10.
constexpr ClipBox kBox{0.0, -10.0, 10.0, 0.0};

// std::to_string prints six decimals, so comparing these strings ignores smaller differences and
// shows readable points on failure.
std::string describe(const std::vector<LinePiece>& pieces) {
  std::string text;
  for (const LinePiece& p : pieces) {
    if (!text.empty()) text += " | ";
    text += "(" + std::to_string(p.from.x) + " " + std::to_string(p.from.y) + ")-(" +
            std::to_string(p.to.x) + " " + std::to_string(p.to.y) + ")";
  }
  return text;
}

// ---- numbers ----

TEST(CutToThreeDecimals, CutsTowardsZeroAndKeepsThreeDecimalNumbers) {
  struct Case {
    double value, expected;
  };
  // Cutting drops digits instead of rounding. 2/3 gives 0.666, -17/6 gives -2.833 rather than
  // -2.834, 9999.9999 stays below 10000, and 0.0009 becomes 0.
  const Case cases[] = {
      {1.23456, 1.234}, {-1.23456, -1.234}, {2.0 / 3.0, 0.666}, {-17.0 / 6.0, -2.833},
      {4.35, 4.35},     {-4.35, -4.35},     {0.0009, 0.0},      {-10.0, -10.0},
      {9999.9999, 9999.999},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(cutToThreeDecimals(c.value), c.expected) << c.value;
}

// ---- lines ----

struct SegmentCase {
  const char* name;
  std::vector<ClipBox> boxes;
  DrawingPoint from, to;
  std::vector<LinePiece> expected;
};

TEST(ClipSegment, KeepsExactlyThePartsInsideTheBoxes) {
  const ClipBox leftHalf{0, -10, 5, 0};
  const ClipBox rightHalf{5, -10, 10, 0};
  const ClipBox farRight{20, -10, 30, 0};
  const ClipBox positive{0, 0, 10, 10};
  // Direction is kept, so a backward line yields a backward piece. Touching a corner, ending on an
  // edge from outside or having zero length yields nothing, while a line along an edge keeps the
  // part on it. The line from (-1,-1) to (11,-3) falls 1/6 per unit, reaching -1.1667 at x 0 and
  // -2.8333 at x 10, kept as -1.166 and -2.833. Pieces in touching or overlapping boxes are
  // joined; separate boxes give one piece each.
  const SegmentCase cases[] = {
      {"inside", {kBox}, {2, -2}, {8, -8}, {{{2, -2}, {8, -8}}}},
      {"outside", {kBox}, {12, -2}, {15, -8}, {}},
      {"outside beside the box's x range", {kBox}, {-5, -20}, {15, -20}, {}},
      {"crossing one edge", {kBox}, {5, -5}, {15, -5}, {{{5, -5}, {10, -5}}}},
      {"crossing one edge, drawn backwards", {kBox}, {15, -5}, {5, -5}, {{{10, -5}, {5, -5}}}},
      {"crossing two edges", {kBox}, {-5, -5}, {15, -5}, {{{0, -5}, {10, -5}}}},
      {"45 degrees from the top-left corner", {kBox}, {0, 0}, {1000, -1000}, {{{0, 0}, {10, -10}}}},
      {"vertical through the whole box", {kBox}, {3, -2}, {3, -2002}, {{{3, -2}, {3, -10}}}},
      {"horizontal at the cell bottom", {kBox}, {4, -6}, {1004, -6}, {{{4, -6}, {10, -6}}}},
      {"45 degrees rising out of the top", {kBox}, {4, -6}, {1004, 994}, {{{4, -6}, {10, 0}}}},
      {"along the top edge", {kBox}, {-5, 0}, {5, 0}, {{{0, 0}, {5, 0}}}},
      {"along the right edge beyond both corners", {kBox}, {10, 5}, {10, -15}, {{{10, 0}, {10, -10}}}},
      {"touching the top-right corner only", {kBox}, {5, 5}, {15, -5}, {}},
      {"ending on the left edge from outside", {kBox}, {-5, -5}, {0, -5}, {}},
      {"zero length inside", {kBox}, {5, -5}, {5, -5}, {}},
      {"zero length outside", {kBox}, {15, -5}, {15, -5}, {}},
      {"crossing cut towards zero", {kBox}, {-1, -1}, {11, -3}, {{{0, -1.166}, {10, -2.833}}}},
      {"crossing cut towards zero, positive", {positive}, {-1, 1}, {11, 3}, {{{0, 1.166}, {10, 2.833}}}},
      {"across two neighbouring boxes: one piece", {leftHalf, rightHalf}, {-5, -5}, {15, -5},
       {{{0, -5}, {10, -5}}}},
      {"across two overlapping boxes: one piece", {kBox, leftHalf}, {-5, -5}, {15, -5},
       {{{0, -5}, {10, -5}}}},
      {"through two separate boxes: two pieces", {kBox, farRight}, {-5, -5}, {35, -5},
       {{{0, -5}, {10, -5}}, {{20, -5}, {30, -5}}}},
      {"no active box", {}, {2, -2}, {8, -8}, {}},
  };
  for (const SegmentCase& c : cases) {
    const auto pieces = clipSegment(c.boxes, c.from, c.to);
    EXPECT_EQ(describe(pieces), describe(c.expected)) << c.name;
  }
}

TEST(ClipSegment, CrossingPointsLieOnTheEdgeAndOnTheLine) {
  // A steep line crossing the bottom edge: x from the line equation, cut.
  const auto pieces = clipSegment(std::vector<ClipBox>{kBox}, {1, -1}, {4, -20});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].from, (DrawingPoint{1, -1}));
  EXPECT_DOUBLE_EQ(pieces[0].to.y, -10.0);
  EXPECT_DOUBLE_EQ(pieces[0].to.x, cutToThreeDecimals(1.0 + 9.0 * 3.0 / 19.0));
  EXPECT_DOUBLE_EQ(pieces[0].to.x, 2.421);
}

TEST(ClipPolyline, AFigureInsideOneBoxStaysWholeOtherwiseEverySegmentIsCut) {
  const std::vector<ClipBox> boxes{kBox};
  const std::vector<DrawingPoint> inside{{1, -1}, {3, -1}, {2, -3}, {4, -3}};
  const PolylineClip whole = clipPolyline(boxes, inside);
  // Unchanged with no pieces tells the caller to draw the original figure.
  EXPECT_TRUE(whole.unchanged);
  EXPECT_TRUE(whole.pieces.empty());

  // The figure of a grain cell at the right edge runs 1.8 mm past the box.
  const std::vector<DrawingPoint> pastTheEdge{{8.2, -1}, {10.5, -1}, {9.5, -3}, {11.8, -3}};
  // Each segment is cut on its own. The first ends at x 10, the second crosses x 10 halfway at y
  // -2, and the third runs from (9.5, -3) to 10.
  const PolylineClip cut = clipPolyline(boxes, pastTheEdge);
  EXPECT_FALSE(cut.unchanged);
  EXPECT_EQ(describe(cut.pieces), describe({{{8.2, -1}, {10, -1}}, {{10, -2}, {9.5, -3}}, {{9.5, -3}, {10, -3}}}));

  const std::vector<DrawingPoint> outside{{20, -1}, {30, -1}};
  // A figure outside is neither unchanged nor has pieces, so nothing is drawn.
  EXPECT_FALSE(clipPolyline(boxes, outside).unchanged);
  EXPECT_TRUE(clipPolyline(boxes, outside).pieces.empty());

  // A zero-length figure inside is drawn as it is, like any figure inside.
  const std::vector<DrawingPoint> point{{5, -5}, {5, -5}};
  // A zero-length polyline inside a box is kept whole, although clipSegment drops a zero-length
  // line.
  EXPECT_TRUE(clipPolyline(boxes, point).unchanged);
}

TEST(ClipPolyline, AFigureSpreadOverTwoBoxesIsCutEvenWhereNothingIsLost) {
  const std::vector<ClipBox> halves{{0, -10, 5, 0}, {5, -10, 10, 0}};
  const std::vector<DrawingPoint> points{{2, -2}, {8, -2}};
  const PolylineClip clip = clipPolyline(halves, points);
  // Only a single box can hold a figure unchanged; over the two halves the segment comes back as
  // one joined piece with the same ends.
  EXPECT_FALSE(clip.unchanged);
  EXPECT_EQ(describe(clip.pieces), describe({{{2, -2}, {8, -2}}}));
}

// ---- the box table ----

TEST(ClipBoxTable, HoldsTwentyFiveBoxesOfWhichTheActiveOnesCount) {
  ClipBoxTable table;
  EXPECT_EQ(table.activeCount(), 0);
  // Boxes are numbered from 1 and start as a point at 10000 on both axes, far from the drawing.
  EXPECT_EQ(table.box(1), (ClipBox{10000, 10000, 10000, 10000}));

  // setBox sorts the corners into minimum and maximum, and refuses numbers outside 1 to 25.
  EXPECT_TRUE(table.setBox(1, 43, -20, 33, -10));  // corners in any order
  EXPECT_EQ(table.box(1), (ClipBox{33, -20, 43, -10}));
  EXPECT_FALSE(table.setBox(0, 0, 0, 1, 1));
  EXPECT_FALSE(table.setBox(26, 0, 0, 1, 1));
  EXPECT_TRUE(table.setBox(25, 100, -1, 110, -5));
  EXPECT_EQ(table.box(25), (ClipBox{100, -5, 110, -1}));
  // Reading clamps the number, so 0 reads box 1 and 26 reads box 25.
  EXPECT_EQ(table.box(26), table.box(25));  // outside the table: the nearest entry
  EXPECT_EQ(table.box(0), table.box(1));

  // The active count must lie between 0 and 25; a refused value keeps the old count.
  EXPECT_FALSE(table.setActiveCount(26));
  EXPECT_FALSE(table.setActiveCount(-1));
  EXPECT_EQ(table.activeCount(), 0);
  EXPECT_TRUE(table.setActiveCount(24));
  // Box 25 is not active yet: a line through it keeps nothing.
  EXPECT_TRUE(clipSegment(table.activeBoxes(), {95, -3}, {115, -3}).empty());
  EXPECT_TRUE(table.setActiveCount(25));
  EXPECT_EQ(describe(clipSegment(table.activeBoxes(), {95, -3}, {115, -3})),
            describe({{{100, -3}, {110, -3}}}));
}

TEST(ClipBoxTable, AResetTableLetsNothingThrough) {
  ClipBoxTable table;
  ASSERT_TRUE(table.setBox(1, 0, 0, 10, -10));
  ASSERT_TRUE(table.setActiveCount(1));
  // After reset, box 1 is back to the far point but the active count stays, so the one active box
  // covers only that point.
  table.reset();
  EXPECT_EQ(table.activeCount(), 1);
  EXPECT_EQ(table.box(1), (ClipBox{10000, 10000, 10000, 10000}));
  EXPECT_TRUE(clipSegment(table.activeBoxes(), {-100, -5}, {100, -5}).empty());
  // A circle over such a box has neither arcs nor the whole flag.
  EXPECT_TRUE(clipCircle(table.activeBoxes(), {5, -5}, 1).arcs.empty());
  EXPECT_FALSE(clipCircle(table.activeBoxes(), {5, -5}, 1).whole);
}

// ---- circles and arcs ----

// The angle of a crossing point as the cut gives it.
double crossingAngle(DrawingPoint centre, double x, double y) {
  // Cuts the crossing coordinates first, as the clipping does, then gives the angle in degrees
  // from 0 up to 360. A point straight below the centre gives -90 from atan2, lifted to 270.
  return std::atan2(cutToThreeDecimals(y) - centre.y, cutToThreeDecimals(x) - centre.x) * 180.0 /
             3.14159265358979323846 +
         (cutToThreeDecimals(y) < centre.y ? 360.0 : 0.0);
}

void expectArcs(const std::vector<ArcPiece>& actual, const std::vector<ArcPiece>& expected,
                const char* name) {
  // A size mismatch ends this helper early, so the angle loop never reads past either list.
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].startAngle, expected[i].startAngle, 1e-9) << name << " arc " << i;
    EXPECT_NEAR(actual[i].endAngle, expected[i].endAngle, 1e-9) << name << " arc " << i;
  }
}

struct CircleCase {
  const char* name;
  DrawingPoint centre;
  double radius;
  bool whole;
  std::vector<ArcPiece> arcs;
};

TEST(ClipCircle, KeepsTheArcsInsideTheBox) {
  const std::vector<ClipBox> boxes{kBox};
  const DrawingPoint lowGrain{5, -9.7};
  const double across = std::sqrt(0.65 * 0.65 - 0.3 * 0.3);
  // The low grain meets the bottom edge 0.3 below its centre, at x 5 ± sqrt(0.65² - 0.3²), about
  // ±0.577. The radius-6 circle reaches 1 past each edge's middle and crosses it √11 from the
  // middle. The box corners lie √50 from the centre, outside the circle, so the arcs near the
  // corners stay. The radius-20 circle lies wholly outside the box.
  const CircleCase cases[] = {
      {"inside", {5, -5}, 0.65, true, {}},
      {"touching the top edge from inside", {5, -1}, 1, true, {}},
      {"outside", {20, -5}, 0.65, false, {}},
      {"touching the top edge from outside", {5, 1}, 1, false, {}},
      {"grain 0.3 mm above the bottom edge", lowGrain, 0.65, false,
       {{crossingAngle(lowGrain, 5 + across, -10), crossingAngle(lowGrain, 5 - across, -10)}}},
      {"centre on a corner keeps the quarter inside", {10, 0}, 1, false, {{180, 270}}},
      {"centre on the left edge: the right half, through 0 degrees", {0, -5}, 1, false,
       {{270, 90}}},
      {"larger than the box: four corner arcs", {5, -5}, 6, false,
       {{crossingAngle({5, -5}, 10, -5 + std::sqrt(11.0)), crossingAngle({5, -5}, 5 + std::sqrt(11.0), 0)},
        {crossingAngle({5, -5}, 5 - std::sqrt(11.0), 0), crossingAngle({5, -5}, 0, -5 + std::sqrt(11.0))},
        {crossingAngle({5, -5}, 0, -5 - std::sqrt(11.0)), crossingAngle({5, -5}, 5 - std::sqrt(11.0), -10)},
        {crossingAngle({5, -5}, 5 + std::sqrt(11.0), -10), crossingAngle({5, -5}, 10, -5 - std::sqrt(11.0))}}},
      {"enclosing the whole box", {5, -5}, 20, false, {}},
  };
  for (const CircleCase& c : cases) {
    const CircleClip clip = clipCircle(boxes, c.centre, c.radius);
    EXPECT_EQ(clip.whole, c.whole) << c.name;
    expectArcs(clip.arcs, c.arcs, c.name);
  }
}

TEST(ClipCircle, TheGrainAboveTheBottomEdgeIsTheUpperArc) {
  const CircleClip clip = clipCircle(std::vector<ClipBox>{kBox}, {5, -9.7}, 0.65);
  ASSERT_EQ(clip.arcs.size(), 1u);
  // From the right crossing counter-clockwise over the top to the left one.
  EXPECT_NEAR(clip.arcs[0].startAngle, 332.51, 0.05);
  EXPECT_NEAR(clip.arcs[0].endAngle, 207.49, 0.05);
}

TEST(ClipCircle, ACircleInsideTwoNeighbouringBoxesTogetherIsWhole) {
  const std::vector<ClipBox> halves{{0, -10, 5, 0}, {5, -10, 10, 0}};
  const CircleClip clip = clipCircle(halves, {5, -5}, 1);
  // The circle crosses the shared edge at x 5, but each side lies in one half, so together the
  // halves hold it whole.
  EXPECT_TRUE(clip.whole);
  EXPECT_TRUE(clip.arcs.empty());
}

struct ArcCase {
  const char* name;
  DrawingPoint centre;
  double radius, start, end;
  std::vector<ArcPiece> arcs;
};

TEST(ClipArc, CutsArcsLikeCircles) {
  const std::vector<ClipBox> boxes{kBox};
  const double root11 = std::sqrt(11.0);
  // Arcs inside keep their given angles, even -90 to 90, without being brought into 0 to 360. An
  // arc whose only points in the box are its end points keeps nothing. A point arc is kept only
  // when its point is inside.
  const ArcCase cases[] = {
      {"inside keeps its own angles", {10, -5}, 1, 90, 270, {{90, 270}}},
      {"inside across 0 degrees keeps its own angles", {0, -5}, 1, -90, 90, {{-90, 90}}},
      {"crossing the right edge", {10, -5}, 1, 0, 180, {{90, 180}}},
      {"outside but for its end points", {10, -5}, 1, 270, 90, {}},
      {"outside", {20, -5}, 1, 0, 360, {}},
      {"resting on the bottom edge keeps its own angles", {5, -10}, 1, 0, 180, {{0, 180}}},
      {"below the bottom edge but for its end points", {5, -10}, 1, 180, 360, {}},
      {"two corners of a large circle: two pieces", {5, -5}, 6, 0, 180,
       {{crossingAngle({5, -5}, 10, -5 + root11), crossingAngle({5, -5}, 5 + root11, 0)},
        {crossingAngle({5, -5}, 5 - root11, 0), crossingAngle({5, -5}, 0, -5 + root11)}}},
      {"a full turn from 0 to 360 is cut like a circle", {10, 0}, 1, 0, 360, {{180, 270}}},
      {"a point arc inside", {5, -5}, 1, 45, 45, {{45, 45}}},
      {"a point arc outside", {10, -5}, 1, 0, 0, {}},
  };
  for (const ArcCase& c : cases)
    expectArcs(clipArc(boxes, c.centre, c.radius, c.start, c.end), c.arcs, c.name);
}

TEST(ClipArc, TheLastWaveArcIsCutAtTheBoxBottom) {
  // A wave arc of the state column whose lower half lies below the layer.
  const ClipBox column{47, -10, 51, 0};
  const DrawingPoint centre{49.75, -9.5};
  // Leftwards the arc reaches x 48.5, still inside the column's 47, so only the bottom edge cuts
  // it.
  const auto arcs = clipArc(std::vector<ClipBox>{column}, centre, 1.25, 126.87, 233.13);
  ASSERT_EQ(arcs.size(), 1u);
  // The start lies inside the column and is kept exactly.
  EXPECT_DOUBLE_EQ(arcs[0].startAngle, 126.87);
  // The bottom lies 0.5 below the centre and is crossed at x 49.75 - sqrt(1.5625 - 0.25) = 48.604.
  // That point is 23.58 degrees below the left horizontal, so its angle is 203.58.
  const double bottomX = centre.x - std::sqrt(1.25 * 1.25 - 0.5 * 0.5);
  EXPECT_NEAR(arcs[0].endAngle, crossingAngle(centre, bottomX, -10), 1e-9);
  EXPECT_NEAR(arcs[0].endAngle, 203.58, 0.05);
}

}  // namespace
}  // namespace velda

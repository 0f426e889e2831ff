/*
 * Tests how PdfCanvas turns drawing calls into device operations, recorded as text by a
 * PdfRecordingDevice behind a PdfMirror. The fixture sets the page window of the first portrait
 * page, y 57 down to -240. Device coordinates there are CalcInPixel(x + 10) across and
 * CalcInPixel(57 - y) down, so drawing x 20 gives 8504. The cases fix which primitives the window
 * clips and how: texts strictly inside, red lines with both ends inside, rectangles kept or
 * stretched to ground level, closed shapes with one vertex inside, and plain lines and open
 * polylines never clipped. They also cover font size and angle rounding, colour lookup, small
 * circles as dots, and how the first unusable number is kept.
 */
#include "drawing/pdf/pdf_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drawing/pdf/pdf_recording_device.h"
#include "drawing/pdf/pdf_units.h"

namespace velda {
namespace {

using Operations = std::vector<std::string>;

// A canvas on the first page of a portrait profile: it shows the drawing
// from y 57 down to -240; device x of drawing x 0 is 2835, device y of
// drawing y 0 is 16157.
struct PdfCanvasFixture : ::testing::Test {
  // Every test starts on page 1's window unless it sets another.
  PdfCanvasFixture() { canvas.setPageWindow({57, -240}); }

  void setVertices(const std::vector<DrawingPoint>& points) {
    // The vertex buffer is numbered from 1, so point i goes to slot i + 1.
    canvas.vertices().setCount(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
      canvas.vertices().set(i + 1, points[i].x, points[i].y);
  }
  const Operations& ops() const { return device.operations(); }

  // Members are built in declaration order: the mirror takes the device and the canvas takes the
  // mirror. Reordering them would hand over references to objects not yet built.
  PdfRecordingDevice device;
  PdfMirror mirror{device};
  PdfCanvas canvas{mirror};
};

TEST_F(PdfCanvasFixture, TextIsPlacedByTheTopOfItsCellHalfAMillimetreAboveTheCapitals) {
  // Top of the cell at y -5 + 2.5 + 0.5 = -2: device (CalcInPixel(30), CalcInPixel(59)).
  canvas.dxf_text("KOPF_TEXT", "Bohrung", 20, -5, 2.5, 0);
  // x 20 maps to CalcInPixel(30) = 8504, and the cell top -2 maps to CalcInPixel(57 + 2) = 16724.
  // Height 2.5 gives font size 10.
  EXPECT_EQ(ops(), (Operations{"text 8504 16724 10 0 \"Bohrung\""}));
}

TEST_F(PdfCanvasFixture, TextIsDrawnOnlyStrictlyInsideThePageWindow) {
  struct Case {
    double y;
    bool drawn;
  };
  // Both window edges are outside: y 57 and y -240 draw nothing, while 56.99 and -239.99 draw.
  const Case cases[] = {{57, false},     {56.99, true}, {0, true},      {-239.99, true},
                        {-240, false},   {60, false},   {-300, false}};
  for (const auto& c : cases) {
    device.clear();
    canvas.dxf_text("SCHICHTBESCHR", "Sand", 0, c.y, 1.8, 0);
    EXPECT_EQ(ops().size(), c.drawn ? 1u : 0u) << c.y;
  }
}

TEST_F(PdfCanvasFixture, FontSizeFollowsTheTextHeight) {
  struct Case {
    double height;
    int size;
  };
  // height * 4.1781 - 0.863, rounded: 4.15, 6.65, 9.58, 13.77, -0.03.
  const Case cases[] = {{1.2, 4}, {1.8, 7}, {2.5, 10}, {3.5, 14}, {0.2, 0}};
  for (const auto& c : cases) {
    device.clear();
    canvas.dxf_text("KOPF", "A", 0, 0, c.height, 0);
    ASSERT_EQ(ops().size(), 1u) << c.height;
    // The text starts at the cell top, y + height + 0.5, so y 0 with height 1.8 lands at
    // CalcInPixel(57 - 2.3). Height 0.2 still draws, at font size 0. Only the part before the
    // quoted text is compared.
    EXPECT_EQ(ops()[0].substr(0, ops()[0].find(" \"")),
              "text 2835 " + std::to_string(CalcInPixel(57 - c.height - 0.5)) + ' ' +
                  std::to_string(c.size) + " 0")
        << c.height;
  }
}

TEST_F(PdfCanvasFixture, RotatedTextTakesItsAngleRoundedHalvesToEven) {
  struct Case {
    double angle;
    int rounded;
  };
  const Case cases[] = {{90, 90}, {90.5, 90}, {91.5, 92}, {89.7, 90}, {-45.5, -46}, {270, 270}};
  for (const auto& c : cases) {
    device.clear();
    canvas.dxf_text("AUFSCHLUSS", "Rammkernbohrung", 1, -20, 1.8, c.angle);
    // The position ignores the angle: x 1 gives 3118 and the cell top -17.7 gives
    // CalcInPixel(74.7) = 21175. Angle 90.5 rounds down to 90 and 91.5 up to 92.
    EXPECT_EQ(ops(), (Operations{"text 3118 21175 7 " + std::to_string(c.rounded) +
                                 " \"Rammkernbohrung\""}))
        << c.angle;
  }
}

TEST_F(PdfCanvasFixture, LinesAreDrawnWhereverTheyLie) {
  // The line at y 1000 lies far above the window yet is still drawn, at device y -267307.
  // Continuous strokes as solid and Verdeckt2 as dashed, both at width 50 in black.
  canvas.dxf_linie("SIG_SCHICHT", LineType::Continuous, 0, 1000, 20, 1000);
  canvas.dxf_linie("SIG_SCHICHT", LineType::Verdeckt2, 0, -10, 20, -20);
  EXPECT_EQ(ops(), (Operations{"moveTo 2835 -267307", "lineTo 8504 -267307",
                               "stroke 50 0 0 0 solid", "moveTo 2835 18992", "lineTo 8504 21827",
                               "stroke 50 0 0 0 dashed"}));
}

TEST_F(PdfCanvasFixture, RedLinesNeedBothEndsInsideTheWindow) {
  struct Case {
    double y1, y2;
    bool drawn;
  };
  // A single end outside or on the window top is enough to drop the whole red line. A drawn one is
  // moveTo, lineTo and a red stroke.
  const Case cases[] = {{-10, -20, true}, {-10, -250, false}, {60, -20, false}, {57, 0, false}};
  for (const auto& c : cases) {
    device.clear();
    canvas.dxf_linie_rot("RAMMDIAGRAMM", LineType::Continuous, 0, c.y1, 20, c.y2);
    if (c.drawn) {
      ASSERT_EQ(ops().size(), 3u);
      EXPECT_EQ(ops()[2], "stroke 50 255 0 0 solid");
    } else {
      EXPECT_TRUE(ops().empty()) << c.y1 << ' ' << c.y2;
    }
  }
}

// Page 2 of the portrait profile shows y -230 down to -527; there drawing
// y 0 lies at device y -65197, above the page.
TEST_F(PdfCanvasFixture, RectanglesAcrossTheWholePageGetTheirUpperEdgeAtGroundLevel) {
  canvas.setPageWindow({-230, -527});
  struct Case {
    std::string name;
    double y1, y2;
    std::string firstCorner;  // empty: not drawn
    std::string secondCorner;
  };
  // A rectangle given top first is drawn only if it reaches into the window. If it spans from the
  // window top or above down to the bottom or below, its upper edge moves to drawing y 0 (-65197)
  // and its lower edge stays where it is. A rectangle given bottom first draws nothing, even where
  // it overlaps the window.
  const Case cases[] = {
      {"upper edge inside", -300, -600, "moveTo 2835 19843", "lineTo 8504 104882"},
      {"lower edge inside", -100, -300, "moveTo 2835 -36850", "lineTo 8504 19843"},
      {"across the page", -100, -600, "moveTo 2835 -65197", "lineTo 8504 104882"},
      {"upper edge on the window top", -230, -600, "moveTo 2835 -65197", "lineTo 8504 104882"},
      {"lower edge on the window bottom", -100, -527, "moveTo 2835 -65197", "lineTo 8504 84189"},
      {"above the page", -100, -200, "", ""},
      {"below the page", -600, -700, "", ""},
      {"corners given bottom first", -600, -100, "", ""},
  };
  for (const auto& c : cases) {
    for (const bool filled : {false, true}) {
      device.clear();
      if (filled) {
        canvas.dxf_rechteck_voll("SIG_FARBE", 42, 0, c.y1, 20, c.y2);
      } else {
        canvas.dxf_rechteck("SIG_SCHICHT", 0, c.y1, 20, c.y2);
      }
      if (c.firstCorner.empty()) {
        EXPECT_TRUE(ops().empty()) << c.name;
        continue;
      }
      // Seven operations: a moveTo, three lineTos and a closePath, then fill and stroke. Index 2
      // is the corner opposite the first.
      ASSERT_EQ(ops().size(), 7u) << c.name;
      EXPECT_EQ(ops()[0], c.firstCorner) << c.name;
      EXPECT_EQ(ops()[2], c.secondCorner) << c.name;
      // Colour 42 fills 166 122 0. An outline rectangle is filled white, which hides whatever lay
      // under it.
      EXPECT_EQ(ops()[5], filled ? "fill 166 122 0" : "fill 255 255 255") << c.name;
    }
  }
}

TEST_F(PdfCanvasFixture, AnOutlineRectangleOverAFillCoversItWithWhite) {
  canvas.dxf_rechteck_voll("SIG_FARBE", 5, 0, -10, 20, -20);
  canvas.dxf_rechteck("SIG_SCHICHT", 0, -10, 20, -20);
  // The outline repeats the fill's five path operations and fills them white before its stroke.
  // Drawing an outline after a fill therefore hides the fill.
  ASSERT_EQ(ops().size(), 14u);
  const Operations fillPath(ops().begin(), ops().begin() + 5);
  const Operations outlinePath(ops().begin() + 7, ops().begin() + 12);
  EXPECT_EQ(outlinePath, fillPath);
  EXPECT_EQ(ops()[5], "fill 0 0 255");
  EXPECT_EQ(ops()[12], "fill 255 255 255");
  EXPECT_EQ(ops()[13], "stroke 50 0 0 0 solid");
}

TEST_F(PdfCanvasFixture, ColoursOutsideThePdfTableComeOutWhite) {
  // Colour 3 has no entry in the PDF table, so both the fill and the stroke come out white.
  canvas.dxf_rechteck_voll("SIG_FARBE", 3, 0, -10, 20, -20);
  ASSERT_EQ(ops().size(), 7u);
  EXPECT_EQ(ops()[5], "fill 255 255 255");
  EXPECT_EQ(ops()[6], "stroke 50 255 255 255 solid");
}

TEST_F(PdfCanvasFixture, OpenPolylinesIgnoreTheWindowAndTheirLineType) {
  // All three vertices lie far above the window, and the Verdeckt2 line type still strokes solid.
  setVertices({{0, 1000}, {20, 1000}, {20, 900}});
  canvas.dxf_plinie("GW_SYMBOL", LineType::Verdeckt2);
  EXPECT_EQ(ops(), (Operations{"moveTo 2835 -267307", "lineTo 8504 -267307",
                               "lineTo 8504 -238961", "stroke 50 0 0 0 solid"}));
  // With fewer than two vertices an open polyline draws nothing.
  for (const std::size_t count : {0u, 1u}) {
    device.clear();
    canvas.vertices().setCount(count);
    canvas.dxf_plinie("GW_SYMBOL", LineType::Continuous);
    EXPECT_TRUE(ops().empty()) << count;
  }
}

TEST_F(PdfCanvasFixture, ClosedPolygonsAndSolidsNeedOneVertexInsideTheWindow) {
  struct Case {
    std::vector<DrawingPoint> points;
    bool drawn;
  };
  // A vertex on the window top does not count as inside. Three vertices give six operations:
  // moveTo, two lineTos, closePath, fill and stroke.
  const Case cases[] = {
      {{{5, -10}, {7, -14}, {3, -14}}, true},
      {{{5, 100}, {7, -14}, {3, 100}}, true},     // only the second inside
      {{{5, 100}, {7, 57}, {3, 100}}, false},      // one on the top: not inside
      {{{5, -300}, {7, -300}, {3, -250}}, false},  // all below
  };
  for (const auto& c : cases) {
    setVertices(c.points);
    device.clear();
    canvas.dxf_plinie_geschl("GW_SYMBOL");
    EXPECT_EQ(ops().size(), c.drawn ? 6u : 0u);
    if (c.drawn) {
      // Closed polygons are filled white and solids black, with the same path.
      EXPECT_EQ(ops()[4], "fill 255 255 255");
    }
    device.clear();
    canvas.dxf_solid("GW_SYMBOL");
    EXPECT_EQ(ops().size(), c.drawn ? 6u : 0u);
    if (c.drawn) {
      EXPECT_EQ(ops()[4], "fill 0 0 0");
    }
  }
}

TEST_F(PdfCanvasFixture, ASolidFillsThePolygonThroughAllBufferedVertices) {
  // The groundwater triangle: first two corners the same point.
  setVertices({{5, -10}, {5, -10}, {3.5, -8}, {6.5, -8}});
  canvas.dxf_solid("GW_SYMBOL");
  // The repeated first corner is kept as its own lineTo. The fourth vertex (6.5, -8) maps to
  // (CalcInPixel(16.5), CalcInPixel(65)) = (4677, 18425).
  EXPECT_EQ(ops(), (Operations{"moveTo 4252 18992", "lineTo 4252 18992", "lineTo 3827 18425",
                               "lineTo 4677 18425", "closePath", "fill 0 0 0",
                               "stroke 50 0 0 0 solid"}));
}

TEST_F(PdfCanvasFixture, SmallCirclesBecomeDotsOfFourTenthsOfAMillimetre) {
  struct Case {
    double radius;
    std::string arc;
    std::string fill;
  };
  // The centre (30, -10) maps to (11339, 18992). A radius below 0.4 is drawn as a black dot of
  // radius 0.4 (113 units). From 0.4 upward the circle keeps its radius (2 gives 567) and is
  // filled white.
  const Case cases[] = {
      {0.2, "ellipseArc 11339.00 18992.00 113.00 113.00 0.00 360.00", "fill 0 0 0"},
      {0.39, "ellipseArc 11339.00 18992.00 113.00 113.00 0.00 360.00", "fill 0 0 0"},
      {0.4, "ellipseArc 11339.00 18992.00 113.00 113.00 0.00 360.00", "fill 255 255 255"},
      {2, "ellipseArc 11339.00 18992.00 567.00 567.00 0.00 360.00", "fill 255 255 255"},
  };
  for (const auto& c : cases) {
    device.clear();
    canvas.dxf_kreis("PROBEN", 30, -10, c.radius);
    EXPECT_EQ(ops(), (Operations{c.arc, "closePath", c.fill, "stroke 50 0 0 0 solid"}))
        << c.radius;
  }
  device.clear();
  // A centre on the window's top or bottom edge draws nothing, for circles and for arcs alike.
  canvas.dxf_kreis("PROBEN", 30, 57, 2);  // centre on the window top
  canvas.dxf_bogen("PROBEN", 30, -240, 2, 0, 90);
  EXPECT_TRUE(ops().empty());
}

TEST_F(PdfCanvasFixture, ArcsAreDrawnThroughTheirBoundingSquareAndRays) {
  // The arc keeps its given start and end angles, 180 and 360.
  canvas.dxf_bogen("AUSBAU_SICHERUNG", 30, -10, 2, 180, 360);
  canvas.dxf_bogen("AUSBAU_SICHERUNG", 0, 0, 0, 0, 90);
  // A radius of 0 gets the square (2835, 16157)-(2837, 16159), whose centre
  // lies one unit off the arc's, so the rays meet it at other angles.
  EXPECT_EQ(ops(), (Operations{"ellipseArc 11339.00 18992.00 567.00 567.00 180.00 360.00",
                               "stroke 50 0 0 0 solid",
                               "ellipseArc 2836.00 16158.00 1.00 1.00 6.34 95.19",
                               "stroke 50 0 0 0 solid"}));
}

TEST_F(PdfCanvasFixture, NumbersNoSheetCanHoldAreNoticedOnAnyPage) {
  EXPECT_FALSE(canvas.numberFault());
  // The fault is recorded even though the text lies outside the window and draws nothing.
  canvas.dxf_text("KOPF", "x", 1e9, 500, 2.5, 0);  // outside the window, still wrong
  ASSERT_TRUE(canvas.numberFault());
  EXPECT_EQ(*canvas.numberFault(), 1e9);
  canvas.dxf_linie("KOPF", LineType::Continuous, 0, std::nan(""), 1, 1);
  // A later NaN does not replace the first fault recorded.
  EXPECT_EQ(*canvas.numberFault(), 1e9);  // the first one stays

  // A second canvas on the same mirror keeps its own fault. A vertex of infinity in a polyline is
  // caught there too.
  PdfCanvas other(mirror);
  other.setPageWindow({57, -240});
  other.vertices().setCount(2);
  other.vertices().set(1, 0, 0);
  other.vertices().set(2, std::numeric_limits<double>::infinity(), 0);
  other.dxf_plinie("KOPF", LineType::Continuous);
  ASSERT_TRUE(other.numberFault());
  EXPECT_TRUE(std::isinf(*other.numberFault()));
}

}  // namespace
}  // namespace velda

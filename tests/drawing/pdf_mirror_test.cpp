/*
 * Checks that each PdfMirror drawing call leaves the expected operation strings on a
 * PdfRecordingDevice, and checks the arc geometry helpers pdfArcPoints and ellipseArcOf on their
 * own. Each fixture test gets a fresh device and a mirror bound to it, then compares the device's
 * recorded list with the operations it expects. Shapes become paths followed by a fill and a
 * stroke, lines get only a stroke, and texts become a single text operation.
 */
#include "drawing/pdf/pdf_mirror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/pdf/pdf_recording_device.h"

namespace velda {
namespace {

using Operations = std::vector<std::string>;

// The device is declared before the mirror, so it is built first and already exists when the
// mirror is constructed on it.
struct PdfMirrorFixture : ::testing::Test {
  PdfRecordingDevice device;
  PdfMirror mirror{device};
};

// Sizes are given in millimetres and recorded in units of 1/7200 inch: 210 becomes 59528 and 297
// becomes 84189, and a landscape page simply swaps the two values.
TEST_F(PdfMirrorFixture, PagesAreSizedInDeviceUnits) {
  mirror.pdf_neue_seite(210, 297);
  mirror.pdf_ende_seite();
  mirror.pdf_neue_seite(297, 210);
  mirror.pdf_ende_seite();
  EXPECT_EQ(device.operations(),
            (Operations{"beginPage 59528 84189", "endPage", "beginPage 84189 59528", "endPage"}));
}

// Each outline shape closes its path, fills it with white and strokes it in the pen colour, where
// colour 7 is black. The circle's radius reaches the device as equal x and y radii over a full 0
// to 360 degree arc.
TEST_F(PdfMirrorFixture, OutlineShapesAreFilledWithTheWhiteBrush) {
  mirror.pdf_rechteck({100, 200}, {300, 400}, 50, 7, PenStyle::Solid);
  mirror.pdf_dreieck_geschl({{0, 0}, {10, 0}, {5, 8}}, 50, 7, PenStyle::Solid);
  mirror.pdf_kreis({500, 600}, 113, 50, 7, PenStyle::Solid);
  EXPECT_EQ(device.operations(),
            (Operations{
                "moveTo 100 200", "lineTo 300 200", "lineTo 300 400", "lineTo 100 400",
                "closePath", "fill 255 255 255", "stroke 50 0 0 0 solid",
                "moveTo 0 0", "lineTo 10 0", "lineTo 5 8", "closePath", "fill 255 255 255",
                "stroke 50 0 0 0 solid",
                "ellipseArc 500.00 600.00 113.00 113.00 0.00 360.00", "closePath",
                "fill 255 255 255", "stroke 50 0 0 0 solid",
            }));
}

// A filled shape fills and strokes in its own colour (42 gives 166 122 0, 5 gives pure blue), but
// afterwards the mirror's brush is back to white.
TEST_F(PdfMirrorFixture, FilledShapesUseTheirColourAndLeaveTheBrushWhite) {
  mirror.pdf_rechteck_voll({0, 0}, {10, 10}, 50, 42, PenStyle::Solid);
  EXPECT_EQ(mirror.brush(), kPdfWhite);
  mirror.pdf_dreieck_geschl_gef({{0, 0}, {10, 0}, {5, 8}}, 50, 5, PenStyle::Solid);
  EXPECT_EQ(mirror.brush(), kPdfWhite);
  mirror.pdf_kreis_voll({50, 50}, 113, 50, 7, PenStyle::Solid);
  EXPECT_EQ(mirror.brush(), kPdfWhite);
  const Operations& ops = device.operations();
  // The rectangle records 7 operations (moveTo, three lineTo, closePath, fill, stroke), the
  // triangle 6 and the circle 4 (ellipseArc, closePath, fill, stroke). That puts each shape's fill
  // and stroke at indices 5/6, 11/12 and 15/16.
  ASSERT_EQ(ops.size(), 7u + 6u + 4u);
  EXPECT_EQ(ops[5], "fill 166 122 0");
  EXPECT_EQ(ops[6], "stroke 50 166 122 0 solid");
  EXPECT_EQ(ops[11], "fill 0 0 255");
  EXPECT_EQ(ops[12], "stroke 50 0 0 255 solid");
  EXPECT_EQ(ops[15], "fill 0 0 0");
  // An outline shape afterwards is white inside again.
  mirror.pdf_rechteck({0, 0}, {10, 10}, 50, 7, PenStyle::Solid);
  // The second to last operation is the new rectangle's fill, which comes just before its stroke.
  EXPECT_EQ(device.operations()[device.operations().size() - 2], "fill 255 255 255");
}

// A line records only moveTo, lineTo and a stroke, with no closePath and no fill. The stroke
// carries width, RGB and dash style.
TEST_F(PdfMirrorFixture, LinesTakeThePensColourWidthAndStyle) {
  mirror.pdf_linie({1, 2}, {3, 4}, 50, 1, PenStyle::Solid);
  mirror.pdf_linie({1, 2}, {3, 4}, 50, 3, PenStyle::Dashed);  // colour 3 is white on paper
  EXPECT_EQ(device.operations(),
            (Operations{"moveTo 1 2", "lineTo 3 4", "stroke 50 255 0 0 solid", "moveTo 1 2",
                        "lineTo 3 4", "stroke 50 255 255 255 dashed"}));
}

// A polyline with no points or with one point records nothing at all, not even a stroke.
TEST_F(PdfMirrorFixture, OpenPolylinesNeedTwoPoints) {
  mirror.pdf_plinie({}, 50, 7, PenStyle::Solid);
  mirror.pdf_plinie({{5, 5}}, 50, 7, PenStyle::Solid);
  EXPECT_TRUE(device.operations().empty());
  mirror.pdf_plinie({{5, 5}, {6, 7}, {8, 9}}, 50, 7, PenStyle::Solid);
  EXPECT_EQ(device.operations(),
            (Operations{"moveTo 5 5", "lineTo 6 7", "lineTo 8 9", "stroke 50 0 0 0 solid"}));
}

// Coordinates pass through unchanged, the horizontal call records angle 0, and the text is quoted
// as it is given, non-ASCII letters included.
TEST_F(PdfMirrorFixture, TextsKeepTheirCornerSizeAndAngle) {
  mirror.pdf_text_waagrecht({8504, 16724}, 10, "Grundwasser");
  mirror.pdf_text_gedreht({8504, 16724}, 90, 7, "Tiefe ü. GOK");
  EXPECT_EQ(device.operations(), (Operations{"text 8504 16724 10 0 \"Grundwasser\"",
                                             "text 8504 16724 7 90 \"Tiefe ü. GOK\""}));
}

// With radius 0 the second corner is the centre itself and the first lies 2 units further along
// each axis.
TEST(PdfArcPoints, ARadiusOfZeroGetsARectangleTwoUnitsWideAndHigh) {
  const PdfArcPoints points = pdfArcPoints({2835, 16157}, 0, 0, 90);
  EXPECT_EQ(points.corner2, (DevicePoint{2835, 16157}));
  EXPECT_EQ(points.corner1, (DevicePoint{2837, 16159}));
  // The rays reach 10 units out: to the right and upwards on the page.
  EXPECT_EQ(points.startRay, (DevicePoint{2845, 16157}));
  // An angle of 90 degrees lowers y by 10, so upwards on the page means smaller y here.
  EXPECT_EQ(points.endRay, (DevicePoint{2835, 16147}));
}

// The first corner is the centre plus the radius on both axes and the second is the centre minus
// it (11339 ± 567). The rays reach radius + 10 = 577 units out.
TEST(PdfArcPoints, TheSquareAndTheRaysOfACircle) {
  const PdfArcPoints points = pdfArcPoints({11339, 18992}, 567, 180, 360);
  EXPECT_EQ(points.corner1, (DevicePoint{11906, 19559}));
  EXPECT_EQ(points.corner2, (DevicePoint{10772, 18425}));
  // 180 degrees points left: 11339 - 577 = 10762, and y stays at 18992.
  EXPECT_EQ(points.startRay, (DevicePoint{10762, 18992}));
  EXPECT_EQ(points.endRay, (DevicePoint{11916, 18992}));
  // 45 degrees: cos and sin times 577 are 408.0, rounded to 408.
  const PdfArcPoints diagonal = pdfArcPoints({0, 0}, 567, 45, 225);
  EXPECT_EQ(diagonal.startRay, (DevicePoint{408, -408}));
  EXPECT_EQ(diagonal.endRay, (DevicePoint{-408, 408}));
}

// The centre is the midpoint of the two corners and each radius is half that corner distance,
// whatever order the corners come in. Angles come from the rays. When both rays point the same
// way, the arc spans 360 degrees, from 90 to 450 in the case below.
TEST(PdfEllipseArc, RunsCounterClockwiseFromTheStartRayToTheEndRay) {
  struct Case {
    std::string name;
    PdfArcPoints points;
    EllipseArc arc;
  };
  const Case cases[] = {
      {"lower half", {{11906, 19559}, {10772, 18425}, {10762, 18992}, {11916, 18992}},
       {11339, 18992, 567, 567, 180, 360}},
      {"corners in the other order", {{10772, 18425}, {11906, 19559}, {10762, 18992}, {11916, 18992}},
       {11339, 18992, 567, 567, 180, 360}},
      {"upper half", {{-100, -100}, {100, 100}, {200, 0}, {-200, 0}}, {0, 0, 100, 100, 0, 180}},
      {"same rays give the whole ellipse", {{-100, -100}, {100, 100}, {0, -50}, {0, -80}},
       {0, 0, 100, 100, 90, 450}},
      // Rays through (100, -100) from the centre of a 200 x 100 ellipse meet
      // it where the parameter's tangent is 2.
      {"ellipse", {{-100, -50}, {100, 50}, {100, -100}, {-100, 100}},
       {0, 0, 100, 50, 63.4349488, 243.4349488}},
  };
  for (const auto& c : cases) {
    const EllipseArc arc = ellipseArcOf(c.points);
    EXPECT_DOUBLE_EQ(arc.centreX, c.arc.centreX) << c.name;
    EXPECT_DOUBLE_EQ(arc.centreY, c.arc.centreY) << c.name;
    EXPECT_DOUBLE_EQ(arc.radiusX, c.arc.radiusX) << c.name;
    EXPECT_DOUBLE_EQ(arc.radiusY, c.arc.radiusY) << c.name;
    // The angles come from arctangents, so they are compared within 1e-6 instead of exactly.
    EXPECT_NEAR(arc.startDegrees, c.arc.startDegrees, 1e-6) << c.name;
    EXPECT_NEAR(arc.endDegrees, c.arc.endDegrees, 1e-6) << c.name;
  }
}

// An arc records its ellipseArc and a stroke only, with no closePath and no fill.
TEST_F(PdfMirrorFixture, ArcsAreStrokedWithoutFill) {
  mirror.pdf_bogen({{-100, -100}, {100, 100}, {200, 0}, {-200, 0}}, 50, 7, PenStyle::Solid);
  EXPECT_EQ(device.operations(), (Operations{"ellipseArc 0.00 0.00 100.00 100.00 0.00 180.00",
                                             "stroke 50 0 0 0 solid"}));
}

}  // namespace
}  // namespace velda

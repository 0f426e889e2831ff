/*
 * Tests for single signature elements drawn by drawSignatureElement into a SignatureElementTarget,
 * which holds the raw canvas, a ClippedDrawing cut to the active clip boxes, the layer name, the
 * layer bottom and a grain scatter. Each element is drawn for a 2 mm cell given by its top-left
 * corner, and the described canvas calls are compared line by line. The table from
 * signatureElements gives each code its parts and a cut rule, which decides what happens when a
 * cell reaches below the layer bottom: cut there, always cut, rectangle raised or text left out.
 */
#include "drawing/profile/signature_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/profile/clip_boxes.h"
#include "drawing/profile/clipped_drawing.h"
#include "drawing/profile/grain_scatter.h"
#include "drawing/profile/signature_element_drawing.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

constexpr std::string_view kLayer = "SIG_SCHICHT";

// One element in a signature box from x 33 to 43 and from y -10 down to the
// layer bottom.
std::vector<std::string> drawn(int code, double x, double y, double layerBottom) {
  // Box 1 spans x 33 to 43 and y -10 down to the layer bottom and is the only active box, so
  // clipped parts are cut to it.
  ClipBoxTable boxes;
  boxes.setBox(1, 33, -10, 43, layerBottom);
  boxes.setActiveCount(1);
  RecordingCanvas canvas;
  ClippedDrawing clipped(canvas, boxes);
  GrainScatter grains;
  SignatureElementTarget target{canvas, clipped, kLayer, layerBottom, grains, 1};
  drawSignatureElement(target, code, x, y);
  return canvas.describe();
}

struct ElementCase {
  int code;
  std::vector<std::string> lines;
};

// With the bottom at -30, far below the cell at (35, -10), only the box sides can cut; texts sit
// at the cell's lower left (35, -12), and hatch 200 runs to the box's right edge at 43 while 100
// runs down to -30.
TEST(SignatureElements, CellsAboveTheLayerBottomAreDrawnAsTheyAre) {
  const ElementCase cases[] = {
      {1, {"dxf_text SIG_SCHICHT \"A\" 35.00 -12.00 1.80 0.00"}},
      {2, {"dxf_text SIG_SCHICHT \"A?\" 35.00 -12.00 1.80 0.00"}},
      {6, {"dxf_text SIG_SCHICHT \"KVE\" 35.00 -12.00 1.80 0.00"}},
      {38, {"dxf_text SIG_SCHICHT \"LB\" 35.00 -12.00 1.80 0.00"}},
      {7, {"dxf_plinie SIG_SCHICHT C (35.20 -10.20) (37.50 -10.20) (36.50 -11.80) (38.80 -11.80)"}},
      {8, {"dxf_bogen SIG_SCHICHT 37.00 -11.80 1.70 90.00 180.00",
           "dxf_linie SIG_SCHICHT C 35.30 -11.80 37.00 -11.80",
           "dxf_kreis SIG_SCHICHT 37.00 -11.20 0.20"}},
      {9, {"dxf_bogen SIG_SCHICHT 35.00 -11.80 1.70 0.00 90.00",
           "dxf_linie SIG_SCHICHT C 35.00 -11.80 36.70 -11.80"}},
      {10, {"dxf_bogen SIG_SCHICHT 37.00 -11.80 1.70 90.00 180.00",
            "dxf_linie SIG_SCHICHT C 35.30 -11.80 37.00 -11.80"}},
      {12, {"dxf_bogen SIG_SCHICHT 37.00 -11.00 0.65 90.00 270.00"}},
      {13, {"dxf_bogen SIG_SCHICHT 35.00 -11.00 0.65 270.00 90.00"}},
      {15, {"dxf_linie SIG_SCHICHT C 35.25 -11.75 36.75 -10.25"}},
      {16, {"dxf_linie SIG_SCHICHT C 35.25 -11.00 36.75 -11.00"}},
      {17, {"dxf_rechteck_voll SIG_SCHICHT 7 35.00 -10.00 37.00 -12.00"}},
      {18, {"dxf_bogen SIG_SCHICHT 36.27 -11.34 0.80 25.00 155.00",
            "dxf_bogen SIG_SCHICHT 37.73 -10.66 0.80 205.00 335.00"}},
      {19, {"dxf_bogen SIG_SCHICHT 37.00 -12.00 1.00 90.00 270.00",
            "dxf_bogen SIG_SCHICHT 37.00 -11.60 1.40 270.00 90.00",
            "dxf_bogen SIG_SCHICHT 37.00 -12.10 1.80 90.00 270.00"}},
      {20, {"dxf_plinie_geschl SIG_SCHICHT (35.10 -11.80) (36.00 -10.30) (36.90 -11.80)"}},
      {21, {"dxf_linie SIG_SCHICHT C 35.20 -10.20 35.20 -11.80",
            "dxf_linie SIG_SCHICHT C 36.00 -10.20 36.00 -11.80",
            "dxf_linie SIG_SCHICHT C 36.80 -10.20 36.80 -11.80"}},
      {22, {"dxf_linie SIG_SCHICHT C 37.00 -10.00 37.00 -12.00"}},
      {23, {"dxf_linie SIG_SCHICHT C 35.00 -10.00 35.00 -12.00"}},
      {24, {"dxf_linie SIG_SCHICHT C 35.00 -11.00 36.00 -11.00"}},
      {25, {"dxf_linie SIG_SCHICHT C 36.00 -11.00 37.00 -11.00"}},
      {26, {"dxf_rechteck SIG_SCHICHT 35.20 -10.20 36.80 -11.80"}},
      {27, {"dxf_bogen SIG_SCHICHT 36.00 -11.45 1.10 24.00 155.00"}},
      {28, {"dxf_bogen SIG_SCHICHT 36.00 -10.55 1.10 203.00 336.00"}},
      {29, {"dxf_bogen SIG_SCHICHT 36.00 -11.00 0.50 90.00 270.00",
            "dxf_bogen SIG_SCHICHT 36.00 -10.80 0.70 270.00 90.00",
            "dxf_bogen SIG_SCHICHT 36.00 -11.00 0.90 90.00 270.00"}},
      {30, {"dxf_linie SIG_SCHICHT C 35.00 -10.00 35.00 -12.00",
            "dxf_linie SIG_SCHICHT C 36.00 -11.00 37.00 -11.00"}},
      {31, {"dxf_linie SIG_SCHICHT C 37.00 -10.00 37.00 -12.00",
            "dxf_linie SIG_SCHICHT C 35.00 -11.00 36.00 -11.00"}},
      {32, {"dxf_linie SIG_SCHICHT C 36.80 -10.00 36.80 -12.00"}},
      {33, {"dxf_linie SIG_SCHICHT C 35.20 -10.00 35.20 -12.00"}},
      {34, {"dxf_rechteck_voll SIG_SCHICHT 7 35.00 -10.00 45.00 -30.00"}},
      {35, {"dxf_plinie SIG_SCHICHT C (35.10 -10.10) (36.90 -10.10) (35.10 -11.90) (36.90 -11.90)"}},
      {36, {"dxf_linie SIG_SCHICHT C 35.00 -12.00 33.00 -10.00"}},
      {37, {"dxf_linie SIG_SCHICHT C 35.00 -10.00 37.00 -12.00"}},
      // hatch lines, always cut to the box
      {100, {"dxf_linie SIG_SCHICHT C 35.00 -10.00 35.00 -30.00"}},
      {200, {"dxf_linie SIG_SCHICHT C 35.00 -12.00 43.00 -12.00"}},
      {300, {"dxf_linie SIG_SCHICHT C 35.00 -12.00 37.00 -10.00"}},
      {400, {"dxf_linie SIG_SCHICHT C 35.00 -10.00 43.00 -18.00"}},
      {500, {"dxf_linie SIG_SCHICHT C 35.00 -10.00 35.00 -30.00",
             "dxf_linie SIG_SCHICHT C 36.00 -10.00 36.00 -30.00"}},
  };
  for (const ElementCase& c : cases) EXPECT_EQ(drawn(c.code, 35, -10, -30), c.lines) << c.code;
}

// Element 8's arc around (37, -11.8) with radius 1.7 meets y -11 where sin θ = 0.8 / 1.7, about
// 28.07°, so it ends at 180 - 28.07 = 151.93; element 15 starts where its diagonal crosses -11 at
// x 36.00.
TEST(SignatureElements, CellsReachingBelowTheLayerBottomAreCutOrLeftOut) {
  // The layer ends 1 mm below the cell's top.
  const ElementCase cases[] = {
      {1, {}},   // texts are left out
      {38, {}},
      {16, {"dxf_linie SIG_SCHICHT C 35.25 -11.00 36.75 -11.00"}},  // on the bottom: kept
      {15, {"dxf_linie SIG_SCHICHT C 36.00 -11.00 36.75 -10.25"}},
      {8, {"dxf_bogen SIG_SCHICHT 37.00 -11.80 1.70 90.00 151.93"}},
      {12, {"dxf_bogen SIG_SCHICHT 37.00 -11.00 0.65 90.00 180.00"}},
      {17, {"dxf_rechteck_voll SIG_SCHICHT 7 35.00 -10.00 37.00 -11.00"}},  // raised
      {26, {"dxf_rechteck SIG_SCHICHT 35.20 -10.20 36.80 -11.00"}},
      {34, {"dxf_rechteck_voll SIG_SCHICHT 7 35.00 -10.00 45.00 -11.00"}},
      {20, {"dxf_linie SIG_SCHICHT C 35.58 -11.00 36.00 -10.30",
            "dxf_linie SIG_SCHICHT C 36.00 -10.30 36.42 -11.00"}},
      {100, {"dxf_linie SIG_SCHICHT C 35.00 -10.00 35.00 -11.00"}},
  };
  for (const ElementCase& c : cases) EXPECT_EQ(drawn(c.code, 35, -10, -11), c.lines) << c.code;
}

TEST(SignatureElements, RectanglesBelowTheLayerBottomDrawNothing) {
  // Nothing is left to raise when a cell's top lies on the bottom, or when the 0.2 inset of
  // element 26 already puts its top at -11.2.
  EXPECT_TRUE(drawn(17, 35, -12, -12).empty());
  EXPECT_TRUE(drawn(26, 35, -11, -11.2).empty());
}

TEST(SignatureElements, TheMiddleArcOfElement19StaysOutOfTheLastColumn) {
  // At x 41 the arcs centre on the box's right edge at 43, so the middle arc, bulging right of it,
  // is dropped.
  EXPECT_EQ(drawn(19, 41, -10, -30),
            (std::vector<std::string>{"dxf_bogen SIG_SCHICHT 43.00 -12.00 1.00 90.00 270.00",
                                      "dxf_bogen SIG_SCHICHT 43.00 -12.10 1.80 90.00 270.00"}));
}

// Codes between or outside the element ranges draw nothing, and signatureElement returns null for
// them.
TEST(SignatureElements, CodesThatAreNoElementDrawNothing) {
  for (const int code : {0, -1, 39, 40, 98, 99, 101, 150, 214, 600, 1000})
    EXPECT_TRUE(drawn(code, 35, -10, -30).empty()) << code;
  EXPECT_EQ(signatureElement(39), nullptr);
  EXPECT_NE(signatureElement(38), nullptr);
}

// The table is ordered by code, 1 to 38 and then 100 to 500 in steps of 100, and no entry is
// empty.
TEST(SignatureElements, TheTableHoldsElements1To38AndTheHatchLines) {
  std::vector<int> codes;
  for (const SignatureElement& element : signatureElements()) {
    codes.push_back(element.code);
    EXPECT_FALSE(element.parts.empty()) << element.code;
  }
  std::vector<int> expected;
  for (int code = 1; code <= 38; ++code) expected.push_back(code);
  for (int code = 100; code <= 500; code += 100) expected.push_back(code);
  EXPECT_EQ(codes, expected);
  EXPECT_EQ(signatureElement(19)->cut, ElementCut::Always);
  EXPECT_EQ(signatureElement(300)->cut, ElementCut::Always);
  EXPECT_EQ(signatureElement(17)->cut, ElementCut::RectangleRaised);
  EXPECT_EQ(signatureElement(1)->cut, ElementCut::TextLeftOut);
  EXPECT_EQ(signatureElement(14)->cut, ElementCut::AtLayerBottom);
}

// Grain codes 11 and 14 draw one circle per cell, within -0.25 to just under 0.25 of the cell
// centre (34 + 2 × column, -11) in each axis, with a fixed radius per code.
TEST(SignatureElements, GrainsSitNearTheirCellCentre) {
  for (const int code : {11, 14}) {
    const double radius = code == 11 ? 0.65 : 0.1;
    RecordingCanvas canvas;
    ClipBoxTable boxes;
    boxes.setBox(1, 33, -10, 43, -30);
    boxes.setActiveCount(1);
    ClippedDrawing clipped(canvas, boxes);
    GrainScatter grains;
    SignatureElementTarget target{canvas, clipped, kLayer, -30, grains, 3};
    for (int column = 0; column < 5; ++column) drawSignatureElement(target, code, 33 + 2 * column, -10);
    ASSERT_EQ(canvas.calls().size(), 5u);
    for (int column = 0; column < 5; ++column) {
      const RecordedCall& call = canvas.calls()[static_cast<std::size_t>(column)];
      EXPECT_EQ(call.primitive, Primitive::Kreis);
      EXPECT_EQ(call.layer, kLayer);
      const double dx = call.numbers[0] - (34 + 2 * column);
      const double dy = call.numbers[1] - (-11);
      EXPECT_GE(dx, -0.25);
      EXPECT_LE(dx, 0.249 + 1e-12);
      EXPECT_GE(dy, -0.25);
      EXPECT_LE(dy, 0.249 + 1e-12);
      EXPECT_DOUBLE_EQ(call.numbers[2], radius);
    }
  }
}

}  // namespace
}  // namespace velda

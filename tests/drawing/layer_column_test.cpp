/*
 * Tests drawLayerColumn by recording its canvas calls for small layer tables and comparing them on
 * each layer: colour fill strips, soil signatures, relative and absolute depth labels, description
 * lines with their boundary polylines, and the consistency and state columns. LayerColumnRun keeps
 * the group colours, clip boxes and grain scatter outside a single draw, so a test can set colours
 * before drawing or read them afterwards. Depths are checked at 10 mm per metre with option codes
 * containing 100, and at 20 or 40 mm per metre with 50 or 25.
 */
#include "drawing/profile/layer_column.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drawing/dxf_number_format.h"
#include "drawing/profile/signature_drawing.h"
#include "drawing/profile_column_calls.h"
#include "drawing/profile_layer_table.h"
#include "drawing/recording_canvas.h"
#include "drawing/text_metrics.h"

namespace velda {
namespace {

using testing::callsOn;
using testing::describedOn;
using testing::TableLayer;
using testing::textCall;

// The scale denominator always follows from the option code. The end depth decides how far the
// column lines run: the default 10 m reaches y -100 at 1:100.
DrawingState stateWith(std::string optionCode, double endDepth = 10.0) {
  DrawingState state;
  state.optionCode = std::move(optionCode);
  state.scaleDenominator = scaleDenominatorOf(state.optionCode);
  state.endDepth = endDepth;
  return state;
}

// The default heights give a ground of 312.45 and no inclination, so absolute labels are the
// ground minus the vertical depth.
struct LayerColumnRun {
  void draw(const std::vector<TableLayer>& layers, const DrawingState& state,
            const SiteHeights& heights = {312.45, std::nullopt}) {
    ProfileDrawingTools tools{colours, clipBoxes, grains};
    drawLayerColumn(canvas, testing::layerTable(layers), state, heights, tools);
  }
  RecordingCanvas canvas;
  GroupColours colours;
  ClipBoxTable clipBoxes;
  GrainScatter grains;
};

// ---- colour fill ----

TEST(LayerColumnFill, StripsOnlyWithColourFillAndInsideTheLayerBoundaries) {
  // The layer from 1.00 to 2.00 m lies between y -10 and -20. Each strip is inset 0.1 mm from both
  // boundaries, and the two components share the box from 33 to 43.
  const std::vector<TableLayer> sandAndGravel{{"1.00", "2.00", {"Sa", "Gr", "", ""}}};
  LayerColumnRun filled;
  filled.draw(sandAndGravel, stateWith("4mpw100wf"));
  EXPECT_EQ(describedOn(filled.canvas, kColourFillLayer),
            (std::vector<std::string>{"dxf_rechteck_voll SIG_FARBE 30 33.10 -10.10 37.90 -19.90",
                                      "dxf_rechteck_voll SIG_FARBE 2 38.00 -10.10 42.90 -19.90"}));
  LayerColumnRun black;
  black.draw(sandAndGravel, stateWith("4mpw100ws"));
  EXPECT_TRUE(describedOn(black.canvas, kColourFillLayer).empty());
}

TEST(LayerColumnFill, BuiltInColoursOnlyUntilAColourOfTheFirstGroupIsSet) {
  LayerColumnRun fresh;
  fresh.draw({{"0.00", "1.00", {"Sa", "", "", ""}}}, stateWith("4mpw100wf"));
  // Drawing with no colours set fills in the built-in scheme, so group 1 reads 1 afterwards and
  // sand is filled in 30.
  EXPECT_EQ(fresh.colours.colour(1), 1);
  EXPECT_EQ(callsOn(fresh.canvas, kColourFillLayer, Primitive::RechteckVoll).at(0).colour, 30);

  LayerColumnRun scheme;
  // Once group 1 has a colour the built-ins are not applied, so the colour set for group 3 is used
  // for sand.
  scheme.colours.setColour(1, 1);
  scheme.colours.setColour(3, 5);  // sand in blue
  scheme.draw({{"0.00", "1.00", {"Sa", "", "", ""}}}, stateWith("4mpw100wf"));
  EXPECT_EQ(callsOn(scheme.canvas, kColourFillLayer, Primitive::RechteckVoll).at(0).colour, 5);
}

// ---- signatures ----

std::vector<std::string> signatureLines(const LayerComponents& components, double top,
                                        double bottom, int layerNumber) {
  // Draws a single signature into a fresh canvas inside the box 33..43 between top and bottom,
  // without the box outline. Passing the same layer number as in the column gives the same grain
  // scatter, so the output can be compared line by line.
  RecordingCanvas canvas;
  ClipBoxTable boxes;
  GrainScatter grains;
  drawSignature(canvas, boxes, kSignatureLayer, components, {33, top, 43, bottom}, grains,
                layerNumber);
  return canvas.describe();
}

TEST(LayerColumnSignature, EachLayerGetsTheSignatureOfItsOwnComponentsInTheirOrder) {
  const std::vector<LayerComponents> combinations{{"Sa", "", "gr", ""},   {"Gr", "", "co", ""},
                                                  {"Sa", "Si", "gr", ""}, {"Cl", "", "sa", "gr"},
                                                  {"Gr", "Sa", "", ""},   {"Tst", "", "", ""}};
  for (const LayerComponents& components : combinations) {
    SCOPED_TRACE(components.ha1 + "," + components.ha2 + "," + components.na1 + "," +
                 components.na2);
    LayerColumnRun run;
    // The layer under test is the second one: its grains are seeded by its number.
    run.draw({{"0.00", "0.50", {"Mu", "", "", ""}}, {"0.50", "2.30", components}},
             stateWith("4mpw100ws"));
    // The order is: box of layer 1, then the signature of layer 1, then box of layer 2, then its
    // signature. Layer 2 runs from 0.50 to 2.30 m, which is -5 to -23.
    std::vector<std::string> drawn = describedOn(run.canvas, kSignatureLayer);
    const std::vector<std::string> first = signatureLines({"Mu", "", "", ""}, 0, -5, 1);
    // box of layer 1, its signature, box of layer 2, its signature
    ASSERT_GT(drawn.size(), first.size() + 2);
    EXPECT_EQ(drawn[first.size() + 1], "dxf_rechteck SIG_SCHICHT 33.00 -5.00 43.00 -23.00");
    const std::vector<std::string> second(drawn.begin() + static_cast<long>(first.size()) + 2,
                                          drawn.end());
    EXPECT_EQ(second, signatureLines(components, -5, -23, 2));
    EXPECT_FALSE(second.empty());
  }
}

TEST(LayerColumnSignature, CodesOutsideTheTablesDrawOnlyTheBox) {
  // Unknown codes, an all-empty layer and a code with a trailing blank each draw the box only.
  // There is no fill even with the fill option.
  for (const LayerComponents& components :
       {LayerComponents{"Zz", "Qq", "xx", "yy"}, LayerComponents{"", "", "", ""},
        LayerComponents{"A ", "", "", ""}}) {
    LayerColumnRun run;
    run.draw({{"1.00", "2.00", components}}, stateWith("4mpw100wf"));
    EXPECT_EQ(describedOn(run.canvas, kSignatureLayer),
              std::vector<std::string>{"dxf_rechteck SIG_SCHICHT 33.00 -10.00 43.00 -20.00"});
    EXPECT_TRUE(describedOn(run.canvas, kColourFillLayer).empty());
  }
}

// The lowest y a recorded figure reaches.
double lowestY(const RecordedCall& call) {
  // Kreis numbers are centre x, centre y and radius. Bogen adds start and end angles in degrees.
  // Text is measured at its insertion y.
  const auto& n = call.numbers;
  switch (call.primitive) {
    case Primitive::Kreis:
      return n[1] - n[2];
    case Primitive::Bogen: {
      double lowest = std::min(n[1] + n[2] * std::sin(n[3] * std::numbers::pi / 180),
                               n[1] + n[2] * std::sin(n[4] * std::numbers::pi / 180));
      // An arc that ends below its start wraps past 360, so its bottom point lies at 270 or 630.
      // For example, 300..30 becomes 300..390, which passes neither, and its lowest point is an
      // end.
      double end = n[4] < n[3] ? n[4] + 360 : n[4];
      if (n[3] <= 270 && end >= 270) lowest = n[1] - n[2];
      if (n[3] <= 630 && end >= 630) lowest = n[1] - n[2];
      return lowest;
    }
    case Primitive::Text:
      return n[1];
    default: {
      // Lines and rectangles take the lower of y1 and y2, and polylines their lowest point. Any
      // other call yields 1e9, so it can never fail the check.
      double lowest = 1e9;
      if (call.primitive == Primitive::Linie || call.primitive == Primitive::Rechteck ||
          call.primitive == Primitive::RechteckVoll)
        lowest = std::min(n[1], n[3]);
      for (const auto& p : call.points) lowest = std::min(lowest, p.y);
      return lowest;
    }
  }
}

TEST(LayerColumnSignature, AThinLayerKeepsItsBoxAndNothingOfItsSignatureReachesBelowIt) {
  for (const LayerComponents& components :
       {LayerComponents{"Sa", "", "gr", ""}, LayerComponents{"Gr", "", "co", ""},
        LayerComponents{"Ko", "", "", ""}, LayerComponents{"Sst", "", "", ""}}) {
    SCOPED_TRACE(components.ha1);
    LayerColumnRun run;
    // A layer of 0.10 m is only 1 mm high at 1:100. The 1e-3 tolerance allows rounding at its
    // bottom -11.
    run.draw({{"1.00", "1.10", components}}, stateWith("4mpw100wf"));
    const auto boxes = callsOn(run.canvas, kSignatureLayer, Primitive::Rechteck);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(describeCall(boxes.front()), "dxf_rechteck SIG_SCHICHT 33.00 -10.00 43.00 -11.00");
    for (const RecordedCall& call : run.canvas.calls()) {
      if (call.layer != kSignatureLayer) continue;
      EXPECT_GE(lowestY(call), -11.0 - 1e-3) << describeCall(call);
    }
  }
}

TEST(LayerColumnSignature, BrownCoalGetsItsBlackStripOverTheSignature) {
  LayerColumnRun run;
  run.draw({{"1.00", "2.00", {"Bw", "", "", ""}}}, stateWith("4mpw100wf"));
  const auto drawn = describedOn(run.canvas, kSignatureLayer);
  // The black strip is drawn last and spans the full layer height, -10 to -20, unlike the colour
  // strips, which are inset 0.1 mm.
  EXPECT_EQ(drawn.back(), "dxf_rechteck_voll SIG_SCHICHT 7 33.10 -10.00 34.10 -20.00");
  EXPECT_TRUE(testing::contains(drawn, "dxf_text SIG_SCHICHT \"BW\" 35.00 -12.00 1.80 0.00"))
      << ::testing::PrintToString(drawn);
}

// ---- depth labels ----

struct DepthCase {
  const char* optionCode;
  const char* depthTo;
  const char* shift;  // cm
  std::optional<double> inclination;
  const char* height;  // absolute height of the layer bottom
  double y;            // of both labels
};

TEST(LayerColumnDepths, RelativeAndAbsoluteDepthsSitOnTheShiftedBoundary) {
  // At 1:100, 2.40 m gives -24, and the labels sit 0.05 above it at -23.95. The shift moves the
  // boundary 10 mm per unit at every scale: 0.30 gives -26.95, and at 1:25 the value -0.50 lifts
  // the 96 mm by 5 to -90.95. Inclination only changes the height label, which uses depth times
  // the cosine: 12.00 at 30 degrees is 10.39 down, so 312.45 - 10.39 = 302.06.
  const DepthCase cases[] = {
      {"4mpw100wf", "2.40", "0.00", std::nullopt, "310.05", -23.95},
      {"4mpw100wf", "2.40", "0.30", std::nullopt, "310.05", -26.95},
      {"4mpw50 wf", "2.40", "0.00", std::nullopt, "310.05", -47.95},
      {"4mpw25 wf", "2.40", "-0.50", std::nullopt, "310.05", -90.95},
      {"4mpw100wf", "2.40", "0.00", 0.0, "310.05", -23.95},
      // An inclined hole of 2.40 m at 60 degrees reaches 1.20 m down.
      {"4mpw100wf", "2.40", "0.00", 60.0, "311.25", -23.95},
      {"3mpw100wf", "12.00", "0.00", 30.0, "302.06", -119.95},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(std::string(c.optionCode) + " " + c.depthTo + " " + c.shift);
    LayerColumnRun run;
    TableLayer layer{"0.00", c.depthTo, {"Sa", "", "", ""}};
    layer.shift = c.shift;
    // An end depth of 20 m lets the 12 m case stay inside the column.
    run.draw({layer}, stateWith(c.optionCode, 20.0), {312.45, c.inclination});
    const RecordedCall* depth = textCall(run.canvas, c.depthTo);
    const RecordedCall* height = textCall(run.canvas, c.height);
    ASSERT_NE(depth, nullptr);
    ASSERT_NE(height, nullptr) << ::testing::PrintToString(run.canvas.describe());
    EXPECT_EQ(depth->layer, kDepthLayer);
    EXPECT_EQ(height->layer, kHeightLayer);
    // right-aligned at the column edges 60 and 69
    EXPECT_NEAR(depth->numbers[0] + textWidthMm(c.depthTo, 18), 60.0, 1e-9);
    EXPECT_NEAR(height->numbers[0] + textWidthMm(c.height, 18), 69.0, 1e-9);
    EXPECT_NEAR(depth->numbers[1], c.y, 1e-9);
    EXPECT_NEAR(height->numbers[1], c.y, 1e-9);
    EXPECT_DOUBLE_EQ(depth->numbers[2], 1.8);
  }
}

TEST(LayerColumnDepths, GroundLevelHeadsTheColumnsAndLongLabelsStopAtTheColumnBefore) {
  LayerColumnRun run;
  // Both labels are too wide for their columns on purpose, to show where they are placed instead
  // of right-aligned.
  run.draw({{"0.00", "123456.70", {"", "", "", ""}}}, stateWith("4mpw100wf"),
           {8849123.45, std::nullopt});
  // The ground row heads the depth column with "0.00", 0.05 above the top line.
  EXPECT_EQ(describedOn(run.canvas, kDepthLayer).front(),
            "dxf_text REL_HOEHE \"0.00\" " + formatDxfNumber(60 - textWidthMm("0.00", 18)) +
                " 0.05 1.80 0.00");
  const RecordedCall* ground = textCall(run.canvas, "8849123.45");
  ASSERT_NE(ground, nullptr);
  EXPECT_DOUBLE_EQ(ground->numbers[0], 60.0) << "too wide for its column: starts at its left edge";
  EXPECT_DOUBLE_EQ(ground->numbers[1], 0.05);
  const RecordedCall* depth = textCall(run.canvas, "123456.70");
  ASSERT_NE(depth, nullptr);
  // The over-long depth label starts at 50 rather than ending at 60.
  EXPECT_DOUBLE_EQ(depth->numbers[0], 50.0);
}

// ---- description and boundary ----

TEST(LayerColumnTexts, DescriptionLinesFollowTheShiftOfTheBoundaryAbove) {
  // Description lines are 2.2 mm apart. The first starts 2.2 below the layer top, so "humos" lands
  // at -4.40.
  TableLayer first{"0.00", "0.20", {"Mu", "", "", ""}, {"Mutterboden,", "humos"}};
  first.shift = "0.25";  // the second layer's text starts 2.5 mm lower
  TableLayer second{"0.20", "3.00", {"Sa", "", "", ""}, {"Sand"}};
  // The right edge of the description column depends on the option code, 155 or 240. The
  // boundary's last point uses it.
  for (const auto& [code, right] : {std::pair{"4mpw100wf", 155.0}, std::pair{"3mpw100wf", 240.0}}) {
    SCOPED_TRACE(code);
    LayerColumnRun run;
    run.draw({first, second}, stateWith(code));
    const auto lines = describedOn(run.canvas, kDescriptionLayer);
    EXPECT_TRUE(
        testing::contains(lines, "dxf_text SCHICHTBESCHR \"Mutterboden,\" 70.00 -2.20 1.80 0.00"));
    EXPECT_TRUE(testing::contains(lines, "dxf_text SCHICHTBESCHR \"humos\" 70.00 -4.40 1.80 0.00"));
    EXPECT_TRUE(testing::contains(lines, "dxf_text SCHICHTBESCHR \"Sand\" 70.00 -6.70 1.80 0.00"));
    const auto boundaries = callsOn(run.canvas, kDescriptionLayer, Primitive::Plinie);
    ASSERT_EQ(boundaries.size(), 2u);
    // The boundary keeps its true depth -2 across the signature and depth columns to 51. It slopes
    // down to the shifted -4.5 by 53, runs there, and slopes back to -2 at the right edge. "Sand"
    // therefore starts 2.2 below -4.5, at -6.70. With no shift, the second boundary is flat at
    // -30.
    EXPECT_EQ(boundaries[0].points,
              (std::vector<DrawingPoint>{
                  {43, -2}, {51, -2}, {53, -4.5}, {right - 2, -4.5}, {right, -2}}));
    EXPECT_EQ(boundaries[1].points,
              (std::vector<DrawingPoint>{
                  {43, -30}, {51, -30}, {53, -30}, {right - 2, -30}, {right, -30}}));
    // the column lines down to the end depth of 10 m
    const auto verticals = callsOn(run.canvas, kDescriptionLayer, Primitive::Linie);
    std::vector<double> xs;
    for (const auto& line : verticals) {
      EXPECT_EQ(line.numbers[1], 0.0);
      EXPECT_EQ(line.numbers[3], -100.0);
      xs.push_back(line.numbers[0]);
    }
    // These x values are the column lines, left to right, ending at the description column's right
    // edge.
    EXPECT_EQ(xs, (std::vector<double>{23, 47, 51, 60, 69, right}));
  }
}

TEST(LayerColumnTexts, ALayerWithMoreThanTenLinesShowsTen) {
  TableLayer layer{"0.00", "5.00", {"Sa", "", "", ""}};
  for (int i = 1; i <= 10; ++i) layer.lines.push_back("Zeile " + std::to_string(i));
  TextTable table = testing::layerTable({layer});
  // The count cell claims 14 lines while the layer holds 10. Only ten texts are drawn.
  table.setCell(layer_col::LineCount, 1, "14");
  LayerColumnRun run;
  ProfileDrawingTools tools{run.colours, run.clipBoxes, run.grains};
  drawLayerColumn(run.canvas, table, stateWith("4mpw100wf"), {}, tools);
  EXPECT_EQ(callsOn(run.canvas, kDescriptionLayer, Primitive::Text).size(), 10u);
}

// ---- consistency and state columns ----

TEST(LayerColumnProperties, ConsistencyAndStateDrawInTheirOwnColumns) {
  TableLayer layer{"1.00", "2.00", {"Cl", "", "", ""}};
  // The drawn marks are checked only by count, position and layer.
  layer.consistency = "ld1";  // dot column in the consistency column
  layer.state = "sth";        // line in the state column
  LayerColumnRun run;
  run.draw({layer}, stateWith("4mpw100wf"));
  const auto dots = callsOn(run.canvas, "SIG_L_V", Primitive::Kreis);
  // Nine dots fill the consistency column at x 45 over the 10 mm layer. The state line is one
  // vertical at x 49 spanning the layer from -10 to -20.
  ASSERT_EQ(dots.size(), 9u);
  for (const auto& dot : dots) EXPECT_EQ(dot.numbers[0], 45.0);
  EXPECT_EQ(describedOn(run.canvas, "SIG_K_Z"),
            std::vector<std::string>{"dxf_linie SIG_K_Z C 49.00 -10.00 49.00 -20.00"});
}

}  // namespace
}  // namespace velda

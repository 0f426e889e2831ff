// The installation security: how wide the shaft is drawn, where its cover
// lies, the wedges and the signature of a raised shaft, the barrier and the
// sign board.
#include "drawing/installation/installation_security.h"

#include <gtest/gtest.h>

#include "drawing/installation_data.h"
#include "drawing/profile_column_calls.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

using testing::callsOn;
using testing::InstallationData;
using testing::textCall;

// Builds the list as the drawing does, reading the casing sections from the exposure page first.
// Notes from reading and building are dropped.
InstallationList listOf(InstallationData& data) {
  DrawingNotes notes;
  const auto casing = readCasingSections(data.pages[Page::Exposure], notes);
  return buildInstallationList(
      {data.pages[Page::Site], data.stores.installations, data.stores.pipes}, casing, data.state,
      notes);
}

TEST(ShaftExtent, CentredOnThePipesUnlessTheyAreWider) {
  struct Case {
    double shaftDiameter;
    const char* pipeDiameter;
    double left, right;
  };
  // The shaft diameter in metres is drawn at 40 mm per metre about the pipe centre 80, so 1.0
  // spans 80 ± 20. The 125 pipe is 5 mm wide.
  const Case cases[] = {
      {1.0, "125", 60, 100},       // W = 40 around 77.5 .. 82.5
      {0.1, "125", 76.5, 83.5},    // W = 4 is narrower than the pipe: 1 mm beside it
      {0.125, "125", 77.5, 82.5},  // exactly as wide
  };
  for (const Case& c : cases) {
    InstallationData data;
    data.casing({{"0.00", "10.00", "1", "", "1000"}});
    data.installation({.name = "P", .bottom = "8.00"},
                      {{.from = "0", .to = "8", .diameter = c.pipeDiameter}});
    const ShaftExtent e = shaftExtentOf(listOf(data), c.shaftDiameter, data.state);
    EXPECT_NEAR(e.left, c.left, 1e-9) << c.shaftDiameter;
    EXPECT_NEAR(e.right, c.right, 1e-9) << c.shaftDiameter;
  }
}

TEST(CoverTop, FromTheShaftHeightUnlessASecondMeasuringPointIsTheCover) {
  struct Case {
    const char* point2Kind;
    double depth;
    const char* tarner;
    const char* adriatic;
  };
  // Depth is negative above ground. Only a second point of kind "5" replaces the shaft height,
  // with the installation's 312.65, which lies 0.20 above the 312.45 ground.
  const Case cases[] = {
      {"", -0.30, "312.75", "469.43"},    // the page's height: GOK 469.13 + 0.30
      {"5", -0.20, "312.65", "469.33"},   // the installation's own height
      {"11", -0.30, "312.75", "469.43"},  // another kind of second point
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point2Kind);
    InstallationData data;
    data.security(row::security::ShaftHeight, "-0.30");
    data.installation({.name = "P",
                       .point2Kind = c.point2Kind,
                       .height2 = "312.65",
                       .height2Adriatic = "469.33"});
    const CoverTop top =
        coverTopOf(data.pages[Page::Security], data.pages[Page::Site], listOf(data));
    EXPECT_NEAR(top.depth, c.depth, 1e-9);
    EXPECT_EQ(top.tarnerText, c.tarner);
    EXPECT_EQ(top.adriaticText, c.adriatic);
  }
}

// Keeps the returned Shaft beside the canvas and notes, so a test can check its depth and extent
// against what was drawn.
struct SecurityRun {
  RecordingCanvas canvas;
  DrawingNotes notes;
  Shaft shaft;
};

SecurityRun drawSecurity(InstallationData& data) {
  SecurityRun run;
  // Casing notes go into run.notes, while listOf keeps its own. Only reading and drawing notes are
  // checked.
  const auto casing = readCasingSections(data.pages[Page::Exposure], run.notes);
  const InstallationList list = listOf(data);
  run.shaft = drawInstallationSecurity(
      run.canvas, {data.pages[Page::Security], data.pages[Page::Site], list, casing}, data.state,
      run.notes);
  return run;
}

// A shaft 1.0 m wide and 0.50 m deep with a 600 mm wide cover rated 400. The height and cover
// length vary between tests.
InstallationData shaftData(const char* height, const char* coverLength) {
  InstallationData data;
  data.casing({{"0.00", "10.00", "1", "", "300"}});
  data.installation({.name = "P", .bottom = "8.00"}, {{.from = "0", .to = "8", .diameter = "125"}});
  data.security(row::security::ShaftDiameter, "1.0");
  data.security(row::security::ShaftHeight, height);
  data.security(row::security::ShaftDepth, "0.50");
  data.security(row::security::CoverDiameter, coverLength);
  data.security(row::security::CoverWidth, "600");
  data.security(row::security::CoverLoad, "400");
  return data;
}

TEST(ShaftDrawing, WallsFloorCoverAndLabels) {
  InstallationData data = shaftData("-0.05", "600");
  const SecurityRun run = drawSecurity(data);
  EXPECT_TRUE(run.notes.messages().empty());
  EXPECT_NEAR(run.shaft.depth, 0.5, 1e-9);
  EXPECT_NEAR(run.shaft.extent.left, 60.0, 1e-9);
  // Each wall is one polyline: down its inner side from 0.5 to the floor at -5, across the 0.5 mm
  // wall, back up its outer side, then along the floor to the pipe edge at 77.5 or 82.5. A depth
  // of 0.50 gives -5 at 10 mm per metre, and the height -0.05 lifts the top to 0.5.
  const auto walls = callsOn(run.canvas, kSecurityLayer, Primitive::Plinie);
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0].points,
            (std::vector<DrawingPoint>{{60.5, -5}, {60.5, 0.5}, {60, 0.5}, {60, -5}, {77.5, -5}}));
  EXPECT_EQ(walls[1].points, (std::vector<DrawingPoint>{
                                 {99.5, -5}, {99.5, 0.5}, {100, 0.5}, {100, -5}, {82.5, -5}}));
  EXPECT_EQ(callsOn(run.canvas, kSecurityLayer, Primitive::Solid).size(), 2u)
      << "5 cm above ground";
  // 600 mm are 24 mm; the shaft is 40 wide, so the cover spans it less 1 mm.
  const auto plates = callsOn(run.canvas, kSecurityLayer, Primitive::RechteckVoll);
  ASSERT_EQ(plates.size(), 1u);
  // The plate runs from the wall tops at 0.5 down to 0.3, so it is 0.2 thick.
  EXPECT_EQ(plates[0].numbers, (std::vector<double>{60.5, 0.5, 99.5, 0.3}));
  // 312.50 is the 312.45 ground plus the 0.05 the shaft stands above it.
  EXPECT_NE(textCall(run.canvas, "Deckel-OK: 312.50 mTN"), nullptr);
  EXPECT_NE(textCall(run.canvas, "Deckel L(D)/B[mm]/TL[kN] 600/600/400"), nullptr);
  const RecordedCall* shaftLabel = textCall(run.canvas, "Schacht D/H/T [m] 1.0/-0.05/0.50");
  ASSERT_NE(shaftLabel, nullptr);
  // The label ends at 49 on baseline 14.
  EXPECT_LT(shaftLabel->numbers[0], 49.0) << "right-aligned to end at 49";
  EXPECT_EQ(shaftLabel->numbers[1], 14.0);
  EXPECT_NE(textCall(run.canvas, "0.50"), nullptr) << "the shaft depth beside the borehole";
  EXPECT_TRUE(callsOn(run.canvas, "AUSBAU_VERFUELLUNG", Primitive::Kreis).empty());
}

TEST(ShaftDrawing, WedgesOnlyCloseToTheGroundAndSignatureInARaisedShaftWithoutCover) {
  struct Case {
    const char* height;
    const char* coverLength;
    std::size_t wedges;
    bool filled;
  };
  // Shafts 5 and 10 cm above ground get two wedges, and one 20 cm up gets none. The fill signature
  // appears only for the 20 cm shaft without a cover. A cover plate is drawn exactly when a cover
  // length is given.
  const Case cases[] = {
      {"-0.05", "600", 2, false},
      {"-0.20", "600", 0, false},
      {"-0.20", "", 0, true},
      {"-0.10", "", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.height) + " cover " + c.coverLength);
    InstallationData data = shaftData(c.height, c.coverLength);
    const SecurityRun run = drawSecurity(data);
    EXPECT_EQ(callsOn(run.canvas, kSecurityLayer, Primitive::Solid).size(), c.wedges);
    std::size_t circles = 0;
    // Counts every call on the fill layer, not only circles.
    for (const RecordedCall& call : run.canvas.calls())
      if (call.layer == "AUSBAU_VERFUELLUNG") ++circles;
    EXPECT_EQ(circles > 0, c.filled);
    EXPECT_EQ(callsOn(run.canvas, kSecurityLayer, Primitive::RechteckVoll).size(),
              std::string(c.coverLength).empty() ? 0u : 1u);
  }
}

TEST(ShaftDrawing, NothingOfTheShaftWithoutDiameterOrDepthAndNoNumbersAreTold) {
  InstallationData data = shaftData("-0.05", "600");
  // The same data is drawn again after each change. An empty depth draws nothing, and a depth that
  // is not a number draws nothing and gives one note quoting it.
  data.security(row::security::ShaftDepth, "");
  EXPECT_TRUE(drawSecurity(data).canvas.calls().empty());
  data.security(row::security::ShaftDepth, "tief");
  const SecurityRun run = drawSecurity(data);
  EXPECT_TRUE(run.canvas.calls().empty());
  ASSERT_EQ(run.notes.messages().size(), 1u);
  EXPECT_NE(run.notes.messages()[0].find("\"tief\" ist keine Zahl"), std::string::npos);
}

TEST(SecurityMarks, BarrierAndSignBoard) {
  struct Case {
    const char* flag;
    const char* label;
    std::size_t lines;
  };
  // J and A both draw the barrier with 8 lines. H draws the sign board with 4 lines. N draws
  // neither, and no label is looked for.
  const Case cases[] = {{"J", "Abschrankung", 8},
                        {"A", "Abschrankung", 8},
                        {"H", "Hinweistafel", 4},
                        {"N", nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    InstallationData data;
    data.casing({{"0.00", "10.00", "1", "", "300"}});
    data.security(row::security::BarrierNote, c.flag);
    const SecurityRun run = drawSecurity(data);
    EXPECT_EQ(callsOn(run.canvas, kSecurityLayer, Primitive::Linie).size(), c.lines);
    if (c.label) {
      EXPECT_NE(textCall(run.canvas, c.label), nullptr);
    }
  }
  InstallationData data;
  data.casing({{"0.00", "10.00", "1", "", "300"}});
  data.security(row::security::BarrierNote, "H");
  const SecurityRun run = drawSecurity(data);
  const RecordedCall* sign = textCall(run.canvas, "Hinweistafel");
  ASSERT_NE(sign, nullptr);
  // The numbers are x, y, text height and angle.
  EXPECT_EQ(sign->numbers, (std::vector<double>{83, 21, 1.8, 0})) << "80 + 6 / 2";
}

}  // namespace
}  // namespace velda

// The installation details: the date text, which fittings a closure code
// stands for and where their texts go, the rest water level, the lists of
// tests and water samples below the drawing, and the head lines.
#include "drawing/installation/installation_details.h"

#include <gtest/gtest.h>

#include "drawing/installation/well_head_fittings.h"
#include "drawing/installation_data.h"
#include "drawing/profile_column_calls.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

using testing::callsOn;
using testing::InstallationData;
using testing::InstallationRow;
using testing::textCall;

// Each case pairs a stored date with the text drawn. A time after the date keeps only its hour
// with "h" appended, so "03.05.2016 14:30" becomes "03.05.2016 14h". A date without a time, and an
// empty text, pass through unchanged.
TEST(DrawingDateText, ATimeKeepsOnlyItsHour) {
  const std::pair<const char*, const char*> cases[] = {
      {"03.05.2016 14:30", "03.05.2016 14h"},
      {"12.06.2019 08:15", "12.06.2019 08h"},
      {"12.06.2019", "12.06.2019"},
      {"", ""},
  };
  // The stored text is streamed with any failure, so the failing case can be told apart from the
  // others.
  for (const auto& [stored, shown] : cases) EXPECT_EQ(drawingDateText(stored), shown) << stored;
}

// The expected fittings for each closure code. A second measuring point adds the X-plate to what
// the code alone gives: code 5 with "11" gives closure and plate, code 6 with "11" gives ball
// valve and plate. An empty code gives no fitting at all.
TEST(FittingChoice, ByClosureCodeAndSecondMeasuringPoint) {
  struct Case {
    const char* code;
    const char* point2;
    bool closure, cap;
    // The expected sleeveLength is -1 in every case except codes 32, 37 and 3. Code 3 expects 0.0,
    // so a zero length is a different result from -1.
    double sleeve;
    bool plate, valve;
  };
  const Case cases[] = {
      {"1", "", true, false, -1, false, false},    {"5", "", true, false, -1, false, false},
      {"5", "11", true, false, -1, true, false},  // closure and X-plate
      {"2", "", false, true, -1, false, false},    {"32", "", false, false, 1.5, false, false},
      {"37", "", false, false, 2.0, false, false}, {"3", "", false, false, 0.0, false, false},
      {"4", "", false, false, -1, true, false},    {"6", "", false, false, -1, false, true},
      {"6", "11", false, false, -1, true, true},   {"7", "", false, false, -1, false, true},
      {"", "", false, false, -1, false, false},
  };
  for (const Case& c : cases) {
    // The label "code/point2" tells which row of the table failed.
    SCOPED_TRACE(std::string(c.code) + "/" + c.point2);
    const FittingChoice f = fittingsOf(c.code, c.point2);
    EXPECT_EQ(f.securityClosure, c.closure);
    EXPECT_EQ(f.cap, c.cap);
    // Exact equality on doubles holds here because the expected lengths are set values, not
    // computed ones.
    EXPECT_EQ(f.sleeveLength, c.sleeve);
    EXPECT_EQ(f.xPlate, c.plate);
    EXPECT_EQ(f.ballValve, c.valve);
  }
}

// The state is kept as a copy taken after drawing, because drawing the details writes into it; the
// lists test reads the y of their last lines from it.
struct DetailRun {
  RecordingCanvas canvas;
  DrawingNotes notes;
  DrawingState state;
};

// Runs the steps in the order the details need: the casing sections are read first, the list is
// built from the site page and stores with that casing, and then the details are drawn. The data
// are changed by the casing call, so a list rebuilt later from the same data sees the same
// borehole.
DetailRun drawDetails(InstallationData& data) {
  DetailRun run;
  // One 0 to 20 m section, 1000 mm wide, so the diameters are not scaled down and the positions
  // stay predictable.
  data.casing({{"0.00", "20.00", "1", "", "1000"}});
  const auto casing = readCasingSections(data.pages[Page::Exposure], run.notes);
  const InstallationList list =
      buildInstallationList({data.pages[Page::Site], data.stores.installations, data.stores.pipes},
                            casing, data.state, run.notes);
  drawInstallationDetails(
      run.canvas,
      {list, data.stores.waterSamples, data.pages[Page::Site], data.pages[Page::Security]},
      data.state, run.notes);
  run.state = data.state;
  return run;
}

TEST(WellHeadFittings, SecurityClosureWithItsMarkAndHeightInEitherDatum) {
  // 'w' and 'a' select the datum. The same closure is labelled in mTN or in müA, and the height
  // changes with the unit.
  for (const char datum : {'w', 'a'}) {
    InstallationData data;
    data.state.set(CodePosition::Datum, datum);
    data.installation({.name = "P", .top = "0.20", .closure = "1", .closureDiameter = "100"},
                      {{.from = "0.20", .to = "10"}});
    const DetailRun run = drawDetails(data);
    // A security closure is drawn as three filled rectangles on the fitting layer.
    EXPECT_EQ(callsOn(run.canvas, kFittingLayer, Primitive::RechteckVoll).size(), 3u);
    EXPECT_NE(textCall(run.canvas, "Sicherheitsverschl."), nullptr);
    const char* opened = datum == 'w' ? "Deckel offen: 312.25mTN" : "Deckel offen: 468.93müA";
    const RecordedCall* text = textCall(run.canvas, opened);
    ASSERT_NE(text, nullptr) << opened;
    // The numbers are in the order of the described dxf_text lines: x 82, y 18, height 1.8, and
    // turned by 90.
    EXPECT_EQ(text->numbers, (std::vector<double>{82, 18, 1.8, 90}));
    // The mark: three lines of the triangle and the leader up to 20.
    EXPECT_TRUE(testing::contains(testing::describedOn(run.canvas, kFittingLayer),
                                  "dxf_linie AUSBAU_ROHR C 80.00 -1.00 80.00 20.00"));
  }
}

// Closure code 1 alone picks a security closure, but with no closure diameter no line and no label
// is drawn.
TEST(WellHeadFittings, WithoutClosureDiameterNothingIsDrawn) {
  InstallationData data;
  data.installation({.name = "P", .closure = "1"}, {{.from = "0", .to = "10"}});
  const DetailRun run = drawDetails(data);
  EXPECT_TRUE(callsOn(run.canvas, kFittingLayer, Primitive::Linie).empty());
  EXPECT_EQ(textCall(run.canvas, "Sicherheitsverschl."), nullptr);
}

// Code 32 gives a 1.5 m sleeve for both strings. The label of each sleeve starts 3 left of the
// string's centre and is moved a further 2: in variant 0 the first is moved left and the second
// right, and variant 1 does the reverse.
TEST(WellHeadFittings, SleeveTextsOfTwoStringsMoveApartByVariant) {
  struct Case {
    int variant;
    double firstShift, secondShift;
  };
  for (const Case& c : {Case{0, -2, 2}, Case{1, 2, -2}}) {
    SCOPED_TRACE(c.variant);
    InstallationData data;
    data.state.installationVariant = c.variant;
    data.installation({.name = "A", .bottom = "9", .closure = "32", .closureDiameter = "168"},
                      {{.from = "0", .to = "9"}});
    data.installation({.name = "B", .bottom = "5", .closure = "32", .closureDiameter = "168"},
                      {{.from = "0", .to = "5"}});
    const DetailRun run = drawDetails(data);
    std::vector<double> xs;
    // Collects the x of each sleeve label in drawing order, first string first.
    for (const RecordedCall& call : run.canvas.calls())
      if (call.primitive == Primitive::Text && call.text == "Überschubr.+Deckel")
        xs.push_back(call.numbers[0]);
    ASSERT_EQ(xs.size(), 2u);
    // The list is rebuilt from the same data only to learn each string's centreX, since
    // drawDetails does not return it.
    DrawingNotes notes;
    const auto casing = readCasingSections(data.pages[Page::Exposure], notes);
    const InstallationList list = buildInstallationList(
        {data.pages[Page::Site], data.stores.installations, data.stores.pipes}, casing, data.state,
        notes);
    EXPECT_NEAR(xs[0], list.entries[0].centreX - 3 + c.firstShift, 1e-9);
    EXPECT_NEAR(xs[1], list.entries[1].centreX - 3 + c.secondShift, 1e-9);
    // The label joins the sleeve length from code 32 with the closure diameter.
    EXPECT_NE(textCall(run.canvas, "L:1.5[m] / D:168[mm]"), nullptr);
  }
}

// Only depths below 999 are drawn, and 998.5 still is. An empty depth reads as 1000, just like an
// explicit "1000", so neither is drawn.
TEST(RestWaterLevel, DrawnBelowNineHundredNinetyNineOnly) {
  struct Case {
    const char* depth;
    bool drawn;
  };
  for (const Case& c :
       {Case{"", false}, Case{"1000", false}, Case{"998.5", true}, Case{"4.42", true}}) {
    SCOPED_TRACE(c.depth);
    InstallationData data;
    data.installation({.name = "P", .restWater = c.depth, .restWaterDate = "12.03.2026 08:00"},
                      {{.from = "0", .to = "10"}});
    const DetailRun run = drawDetails(data);
    // When drawn, the level takes five lines on the rest water layer; otherwise it takes none.
    EXPECT_EQ(callsOn(run.canvas, kRestWaterLayer, Primitive::Linie).size(), c.drawn ? 5u : 0u);
  }
  InstallationData data;
  data.installation({.name = "P", .restWater = "4.42", .restWaterDate = "12.03.2026 08:00"},
                    {{.from = "0", .to = "10"}});
  const DetailRun run = drawDetails(data);
  // 312.45 - 312.25 + 4.42 = 4.62 m below ground.
  const RecordedCall* level = textCall(run.canvas, "307.83mTN am 12.03.2026 08h");
  // The level height is 312.25 - 4.42 = 307.83, the same as 312.45 - 4.62. The time "08:00"
  // becomes "08h" as in drawingDateText.
  ASSERT_NE(level, nullptr);
  EXPECT_NEAR(level->numbers[0], 112.5, 1e-9);
  EXPECT_NEAR(level->numbers[1], -45.2, 1e-9);
  const RecordedCall* name = textCall(run.canvas, "RWSP von P:");
  ASSERT_NE(name, nullptr);
  EXPECT_LT(name->numbers[1], -46.2 - 5) << "ends at the level";
}

// Test code 1 reads "Auffüllversuch" and 2 reads "Pumpversuch". Each sample height is the pipe top
// less its depth: 312.25 - 7.00 = 305.25 for P1. Both lists start with a heading at y -104 and
// move down 2 per line; the samples stand at x 0 and the tests at x 130.
TEST(DetailLists, TestsAndWaterSamplesBelowTheDrawingAndTheirLastLinesKept) {
  InstallationData data;
  data.installation({.name = "P1", .bottom = "9", .tests = "1", .testRate = "0.80"},
                    {{.from = "0", .to = "9"}});
  data.installation({.name = "P2", .bottom = "5", .tests = "2", .testRate = "1.5"},
                    {{.from = "0", .to = "5"}});
  RecordStore& samples = data.stores.waterSamples;
  // Each column of the water sample store is one sample, so the columns must exist before their
  // cells are set.
  samples.setColumnCount(3);
  const char* rows[][3] = {
      {"P1", "7.00", "13.03.2026"}, {"fremd", "1.00", ""}, {"P2", "2.00", "03.05.2016 14:30"}};
  for (int column = 0; column < 3; ++column) {
    samples.setCell(column, row::water_sample::Installation,
                    makeStoreCell(rows[column][0], rows[column][0]));
    samples.setCell(column, row::water_sample::DepthFrom,
                    makeStoreCell(rows[column][1], rows[column][1]));
    samples.setCell(column, row::water_sample::Date,
                    makeStoreCell(rows[column][2], rows[column][2]));
  }
  const DetailRun run = drawDetails(data);
  const auto lines = testing::describedOn(run.canvas, kRestWaterLayer);
  for (const char* line : {
           "dxf_text AUSBAU_RWSP_TEXT \"Wasserproben Ausbau:\" 0.00 -104.00 1.80 0.00",
           "dxf_text AUSBAU_RWSP_TEXT \"Versuche:\" 130.00 -104.00 1.80 0.00",
           "dxf_text AUSBAU_RWSP_TEXT \"in P1 Auffüllversuch mit 0.80 l/s\" 130.00 -106.00 1.80 "
           "0.00",
           "dxf_text AUSBAU_RWSP_TEXT \"in P1 WP/305.25mTN am 13.03.2026\" 0.00 -106.00 1.80 0.00",
           "dxf_text AUSBAU_RWSP_TEXT \"in P2 Pumpversuch mit 1.5 l/s\" 130.00 -108.00 1.80 0.00",
           "dxf_text AUSBAU_RWSP_TEXT \"in P2 WP/310.25mTN am 03.05.2016 14h\" 0.00 -108.00 1.80 "
           "0.00",
       }) {
    EXPECT_TRUE(testing::contains(lines, line)) << line;
  }
  // The sample of "fremd" matches no installation in the list, so no line is drawn for it.
  EXPECT_EQ(textCall(run.canvas, "in fremd WP/311.25mTN am "), nullptr);
  // Each list has a heading and two lines, so both end at -104 - 2 - 2 = -108.
  EXPECT_EQ(run.state.waterSampleLineY, -108.0);
  EXPECT_EQ(run.state.testLineY, -108.0);
}

// Use 1 labels a "Pegel", 2 a "Brunnen" and 3 a "Messrohr", each at its own height: 20, 25 and 35.
// Use 5 gives no head line.
TEST(HeadLines, NameGaugesWellsAndMeasuringPipesAboveEachOther) {
  InstallationData data;
  data.installation({.name = "G", .bottom = "9", .use = "1"}, {{.from = "0", .to = "9"}});
  data.installation({.name = "B", .bottom = "8", .use = "2"}, {{.from = "0", .to = "8"}});
  data.installation({.name = "D", .bottom = "7", .use = "5"}, {{.from = "0", .to = "7"}});
  data.installation({.name = "M", .bottom = "6", .use = "3"}, {{.from = "0", .to = "6"}});
  const DetailRun run = drawDetails(data);
  EXPECT_EQ(testing::describedOn(run.canvas, "KOPF_TEXT"),
            (std::vector<std::string>{"dxf_text KOPF_TEXT \"Pegel:G\" 0.00 20.00 3.50 0.00",
                                      "dxf_text KOPF_TEXT \"Brunnen:B\" 0.00 25.00 3.50 0.00",
                                      "dxf_text KOPF_TEXT \"Messrohr:M\" 0.00 35.00 3.50 0.00"}));
}

}  // namespace
}  // namespace velda

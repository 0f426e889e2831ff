// The backfill column: the depth table and its labels, the regions each
// section is filled in beside the pipes and inside the shaft, and the
// signatures cut to those regions, the same on every run.
#include "drawing/installation/backfill_column.h"

#include <gtest/gtest.h>

#include "drawing/installation/backfill_signature.h"
#include "drawing/installation_data.h"
#include "drawing/layout/layout_check.h"
#include "drawing/profile_column_calls.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

using testing::BackfillRow;
using testing::callsOn;
using testing::describedOn;
using testing::InstallationData;
using testing::textCall;

// Each case gives a material, an additional text and the expected label lines. The material alone
// gives one line, and both texts are joined by a comma on one line when short. The long filter
// gravel case, 47 characters joined, gets two lines. With no material, or with the material
// "Sonstige", only the additional text is used.
TEST(BackfillLabel, MaterialAndAdditionalTextOnOneOrTwoLines) {
  struct Case {
    const char* material;
    const char* details;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Tonkugeln", "", {"Tonkugeln"}},
      {"Beton", "Schachtfundament", {"Beton,Schachtfundament"}},
      {"Filterkies 2-3,15 mm",
       "Filterstrecke Pegel 3 oben",
       {"Filterkies 2-3,15 mm", "Filterstrecke Pegel 3 oben"}},
      {"", "nur Zusatz", {"nur Zusatz"}},
      {"Sonstige", "Bauschutt", {"Bauschutt"}},
      {"Füllsand", "äöüäöüäöüäöüäöüäöüäö", {"Füllsand,äöüäöüäöüäöüäöüäöüäö"}},  // 28 characters
  };
  for (const Case& c : cases) {
    BackfillSection s;
    s.materialText = c.material;
    s.details = c.details;
    // The material is streamed as the failure message, so a failing case names itself. The last
    // case checks that a label full of multi-byte umlauts is still short enough for one line.
    EXPECT_EQ(backfillLabel(s), c.lines) << c.material;
  }
}

// Keeps the recorded drawing and the notes of one run together, so a test can check both the calls
// and any messages about skipped input.
struct ColumnRun {
  RecordingCanvas canvas;
  DrawingNotes notes;
};

// The backfill beside the installations of `data`, without a shaft.
ColumnRun drawColumn(InstallationData& data, const std::vector<BackfillRow>& rows,
                     Shaft shaft = {}) {
  ColumnRun run;
  // The rows go into the backfill store first, because readBackfillSections reads them from there.
  // The casing must be read before buildInstallationList, which takes it as input.
  data.backfill(rows);
  const auto casing = readCasingSections(data.pages[Page::Exposure], run.notes);
  const InstallationList list =
      buildInstallationList({data.pages[Page::Site], data.stores.installations, data.stores.pipes},
                            casing, data.state, run.notes);
  const auto sections = readBackfillSections(data.stores.backfill, run.notes);
  // Regions and signatures depend on the casing, the installations and the shaft, so all three are
  // passed as one bundle along with the drawing state.
  drawBackfillColumn(run.canvas, sections, {casing, list, shaft}, data.state);
  return run;
}

// With a 10 m casing the table is 100 deep, so each metre is 10 units and the 0.10 m boundary lies
// at y -1. The leader runs level from x 55 to 53 there, kinks down to -4.2 and carries its label
// 0.2 above it, at -4.0. Each material text stands 2.2 below the line its section starts at: Sand
// under 0, Ton under the leader at -4.2.
TEST(BackfillTable, ASectionCloseBelowTheLastLabelIsLabelledLowerWithAKinkedLeader) {
  InstallationData data;
  data.casing({{"0.00", "10.00", "1", "", "300"}});
  const ColumnRun run =
      drawColumn(data, {{"0.00", "0.10", "4", "Sand", ""}, {"0.10", "2.00", "99", "Ton", ""}});
  const auto lines = describedOn(run.canvas, std::string(kBackfillTableLayer));
  for (const char* line : {
           "dxf_rechteck AUSBAU_VERF_TEXT 0.00 0.00 55.00 -100.00",
           "dxf_text AUSBAU_VERF_TEXT \"Verfüllung\" 9.00 9.00 1.80 0.00",
           "dxf_linie AUSBAU_VERF_TEXT C 0.00 0.00 55.00 0.00",
           "dxf_text AUSBAU_VERF_TEXT \"0.00\" 1.00 0.20 1.80 0.00",
           "dxf_text AUSBAU_VERF_TEXT \"Sand\" 10.50 -2.20 1.80 0.00",
           // 0.10 lies less than 22 cm below: labelled lower, with its
           // capitals below the base line of "Sand", so it does not read as
           // the depth of the sand
           "dxf_plinie AUSBAU_VERF_TEXT C (0.00 -4.20) (51.00 -4.20) (53.00 -1.00) (55.00 -1.00)",
           "dxf_text AUSBAU_VERF_TEXT \"0.10\" 1.00 -4.00 1.80 0.00",
           "dxf_text AUSBAU_VERF_TEXT \"Ton\" 10.50 -6.40 1.80 0.00",
           "dxf_text AUSBAU_VERF_TEXT \"2.00\" 1.00 -19.80 1.80 0.00",
       }) {
    // Only presence is checked, so the layer may hold further calls beyond these lines.
    EXPECT_TRUE(testing::contains(lines, line)) << line;
  }
}

// An authority reads the seal depths from this table: however thin the
// sections, every depth stands below the material lines of the section
// above (never on one of their rows), in the order of the sections, and no
// text of the table is crossed or overprinted.
TEST(BackfillTable, ThinSectionsNeverPutADepthOnTheRowOfTheMaterialAbove) {
  const std::vector<BackfillRow> rows = {
      {"0.00", "0.10", "66", "Beton", "Schachtfundament mit Bewehrung und Aussparung"},
      {"0.10", "0.25", "12", "Zementmörtel", ""},
      {"0.25", "0.30", "13", "Quellton", "Bentonit-Pellets"},
      {"0.30", "3.20", "4", "Sand", ""},
      {"3.20", "3.35", "13", "Quellton", "Dichtung zwischen Grundwasserstockwerken"},
      {"3.35", "3.40", "12", "Zementmörtel", ""},
  };
  // The same thin rows are drawn at three scales, each with an option code that matches the scale
  // denominator.
  for (const int scale : {100, 50, 25}) {
    SCOPED_TRACE(scale);
    InstallationData data;
    data.state.optionCode = scale == 100 ? "4maw100wf" : scale == 50 ? "4maw050wf" : "4maw025wf";
    data.state.scaleDenominator = scale;
    data.casing({{"0.00", "10.00", "1", "", "300"}});
    const ColumnRun run = drawColumn(data, rows);
    std::vector<const RecordedCall*> depths, materials;
    for (const RecordedCall& call : run.canvas.calls()) {
      if (call.primitive != Primitive::Text || call.layer != kBackfillTableLayer) continue;
      // The first test puts the headings at y 9 and starts the body at 0, so any text from y 4
      // upwards is a heading.
      if (call.numbers[1] >= 4.0) continue;  // the column headings
      (call.numbers[0] < 10.0 ? depths : materials).push_back(&call);
    }
    // Six sections give seven depths: the top of each section plus the bottom of the last.
    ASSERT_EQ(depths.size(), rows.size() + 1);
    for (std::size_t i = 0; i < depths.size(); ++i) {
      const RecordedCall& depth = *depths[i];
      EXPECT_EQ(depth.text, i < rows.size() ? rows[i].from : rows.back().to);
      if (i > 0) EXPECT_LT(depth.numbers[1], depths[i - 1]->numbers[1]) << depth.text;
      // Capitals of the depth (base line to 1.8 above) against each material line's.
      for (const RecordedCall* material : materials) {
        const double depthY = depth.numbers[1];
        const double materialY = material->numbers[1];
        // Each text covers the band from its base line to its base plus its height. The gap is
        // positive when the two bands are apart and zero when they just touch, as in the first
        // test, where the capitals of 0.10 end at -2.2, the base line of Sand.
        const double gap = std::max(depthY - (materialY + material->numbers[2]),
                                    materialY - (depthY + depth.numbers[2]));
        EXPECT_GE(gap, 0.0) << depth.text << " on the row of " << material->text;
      }
    }
    std::vector<RecordedCall> table;
    for (const RecordedCall& call : run.canvas.calls())
      if (call.layer == kBackfillTableLayer) table.push_back(call);
    // The table alone has no sheet around it: its headings stand above its
    // frame by design, so only the edge is not asked about.
    const LayoutDrawing drawing = layoutDrawingOf(table);
    for (const LayoutFinding& finding : checkLayout(drawing)) {
      if (finding.fault != LayoutFault::TextPastEdge)
        ADD_FAILURE() << describeFinding(drawing, finding);
    }
  }
}

// Every figure on the fill layer, except the boundary lines, lies inside one
// of the regions (arcs: their centres within a radius of one).
bool insideAny(const std::vector<ClipBox>& regions, double x, double y, double margin) {
  // The margin widens every box on all four sides, and the edges count as inside. The first box
  // that holds the point ends the search.
  for (const ClipBox& r : regions)
    if (r.xmin - margin <= x && x <= r.xmax + margin && r.ymin - margin <= y &&
        y <= r.ymax + margin)
      return true;
  return false;
}

TEST(BackfillRegions, WithoutInstallationsTheWholeBoreholeWidthInEachCasingSection) {
  InstallationData data;
  // At 10 units per metre, 0.5 to 1.5 m is y -5 to -15. The expected boxes centre the borehole at
  // x 80, 12 wide in the 300 casing and 8 wide in the 200 casing, so a section across 2 m splits
  // at y -20.
  data.casing({{"0.00", "2.00", "1", "", "300"}, {"2.00", "6.00", "1", "", "200"}});
  DrawingNotes notes;
  const auto casing = readCasingSections(data.pages[Page::Exposure], notes);
  const InstallationList none;
  const auto one = backfillRegionsOf({0.5, 1.5}, {casing, none, {}}, data.state);
  EXPECT_EQ(one.regions, (std::vector<ClipBox>{{74, -15, 86, -5}}));
  const auto two = backfillRegionsOf({1.0, 3.0}, {casing, none, {}}, data.state);
  EXPECT_EQ(two.regions, (std::vector<ClipBox>{{74, -20, 86, -10}, {76, -30, 84, -20}}));
  // Without pipes the top of the section is one unbroken stretch.
  EXPECT_EQ(two.topLine.size(), 1u);
}

TEST(BackfillRegions, BesideOneStringInTwoCasingWidthsAndUnderItsEnd) {
  InstallationData data;
  data.casing({{"0.00", "2.00", "1", "", "300"}, {"2.00", "6.00", "1", "", "200"}});
  data.installation({.name = "P", .bottom = "2.50"},
                    {{.from = "0", .to = "2.5", .diameter = "50"}});
  DrawingNotes notes;
  const auto casing = readCasingSections(data.pages[Page::Exposure], notes);
  const InstallationList list =
      buildInstallationList({data.pages[Page::Site], data.stores.installations, data.stores.pipes},
                            casing, data.state, notes);
  // The 50 pipe takes x 79 to 81, so each casing width yields a box on either side of it. From the
  // pipe's end at 2.5 m (y -25) down to the section bottom at -30, the pipe's own width is filled
  // too.
  const auto r = backfillRegionsOf({1.0, 3.0}, {casing, list, {}}, data.state);
  // 6 mm and 4 mm from the axis, each cut at the pipe (79..81); below the
  // pipe's end at 2.5 m a region as wide as the pipe.
  EXPECT_EQ(r.regions, (std::vector<ClipBox>{{74, -20, 79, -10},
                                             {81, -20, 86, -10},
                                             {76, -30, 79, -20},
                                             {81, -30, 84, -20},
                                             {79, -30, 81, -25}}));
  // The pipe breaks the top line into two stretches; the left one runs from the borehole wall at
  // 74 to the pipe at 79.
  ASSERT_EQ(r.topLine.size(), 2u);
  EXPECT_EQ(r.topLine[0].from, 74);
  EXPECT_EQ(r.topLine[0].to, 79);
}

TEST(BackfillRegions, InsideTheShaftFromTheShaftWallsAndBelowItsFloorBesideThePipes) {
  InstallationData data;
  data.casing({{"0.00", "10.00", "1", "", "300"}});
  data.installation({.name = "P", .bottom = "8.00"}, {{.from = "0", .to = "8", .diameter = "50"}});
  DrawingNotes notes;
  const auto casing = readCasingSections(data.pages[Page::Exposure], notes);
  const InstallationList list =
      buildInstallationList({data.pages[Page::Site], data.stores.installations, data.stores.pipes},
                            casing, data.state, notes);
  // The expected boxes show this shaft spanning x 60 to 100, down to 0.5 m (y -5).
  const Shaft shaft{{60, 100}, 0.5};
  const auto inside = backfillRegionsOf({0.0, 0.3}, {casing, list, shaft}, data.state);
  // Above the shaft floor only the room between the shaft walls and the borehole edges at 74 and
  // 86 is filled, not the borehole itself.
  EXPECT_EQ(inside.regions, (std::vector<ClipBox>{{60, -3, 74, 0}, {86, -3, 100, 0}}));
  const auto through = backfillRegionsOf({0.0, 2.0}, {casing, list, shaft}, data.state);
  // A section reaching past the floor is split there: shaft boxes go down to -5, then boxes beside
  // the pipe in the borehole go down to -20.
  EXPECT_EQ(through.regions,
            (std::vector<ClipBox>{
                {60, -5, 74, 0}, {86, -5, 100, 0}, {74, -20, 79, -5}, {81, -20, 86, -5}}));
}

TEST(BackfillFill, SignaturesStayInsideTheirRegionsAndUnknownCodesAreNotFilled) {
  struct Case {
    const char* code;
    bool filled;
  };
  // Codes 99 and the empty code have no signature; every other code listed must draw something.
  const Case cases[] = {{"2", true},  {"3", true},  {"5", true},  {"9", true},   {"6", true},
                        {"66", true}, {"14", true}, {"15", true}, {"1", true},   {"62", true},
                        {"20", true}, {"68", true}, {"72", true}, {"99", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    InstallationData data;
    data.casing({{"0.00", "10.00", "1", "", "300"}});
    data.installation({.name = "P", .bottom = "8.00"},
                      {{.from = "0", .to = "8", .diameter = "50"}});
    const ColumnRun run = drawColumn(data, {{"1.00", "3.00", c.code, "Material", ""}});
    // From 1 to 3 m beside the 50 pipe these are the borehole boxes left and right of x 79 to 81.
    const std::vector<ClipBox> regions{{74, -30, 79, -10}, {81, -30, 86, -10}};
    std::size_t figures = 0;
    for (const RecordedCall& call : run.canvas.calls()) {
      if (call.layer != "AUSBAU_VERFUELLUNG") continue;
      const auto& n = call.numbers;
      // The horizontal line at y -10 is the section's top boundary, drawn across the region edges,
      // so it is not counted as a fill figure.
      if (call.primitive == Primitive::Linie && n[1] == -10 && n[3] == -10) continue;  // top line
      ++figures;
      if (call.primitive == Primitive::Linie) {
        EXPECT_TRUE(insideAny(regions, n[0], n[1], 1e-6) && insideAny(regions, n[2], n[3], 1e-6))
            << describeCall(call);
      } else if (call.primitive == Primitive::Kreis) {
        // A circle passes when both corners of its bounding square lie in a region.
        EXPECT_TRUE(insideAny(regions, n[0] - n[2], n[1] - n[2], 1e-6) &&
                    insideAny(regions, n[0] + n[2], n[1] + n[2], 1e-6))
            << describeCall(call);
      } else if (call.primitive == Primitive::RechteckVoll) {
        EXPECT_TRUE(insideAny(regions, n[0], n[1], 1e-6) && insideAny(regions, n[2], n[3], 1e-6));
      } else {
        // For the remaining figures the first two numbers are the centre and the third the radius,
        // so the centre may lie up to one radius outside.
        EXPECT_TRUE(insideAny(regions, n[0], n[1], n[2])) << describeCall(call);
      }
    }
    EXPECT_EQ(figures > 0, c.filled);
    // Code 72 is a solid fill: one filled rectangle per region, here two.
    EXPECT_EQ(callsOn(run.canvas, "AUSBAU_VERFUELLUNG", Primitive::RechteckVoll).size(),
              std::string(c.code) == "72" ? 2u : 0u);
  }
}

TEST(BackfillFill, TheSameDataGiveTheSameFiguresAndAnotherPlaceOtherOffsets) {
  const auto figures = [](const char* from, const char* to) {
    InstallationData data;
    data.casing({{"0.00", "10.00", "1", "", "300"}});
    // The drawn calls are compared as their text lines, so equal output means equal coordinates in
    // equal order.
    return drawColumn(data, {{from, to, "5", "Kies", ""}}).canvas.describe();
  };
  EXPECT_EQ(figures("1.00", "3.00"), figures("1.00", "3.00"));
  const auto a = figures("1.00", "3.00");
  const auto b = figures("4.00", "6.00");
  std::size_t same = 0;
  // Shifted by 30 mm, the circles would coincide if the offsets repeated.
  for (const std::string& line : b)
    for (const std::string& other : a) same += line == other;
  // The table frame and heading are the same in both drawings, so a few equal lines are allowed.
  EXPECT_LT(same, 10u);
}

TEST(BackfillFill, MoreRegionsThanTheClipBoxTableHoldsAreFilledInPasses) {
  std::vector<ClipBox> regions;
  // Each region is 2 wide and they repeat every 4 units, the last running from 116 to 118. That is
  // 30 regions, more than the 25 boxes the clip table holds.
  for (int i = 0; i < 30; ++i) regions.push_back({i * 4.0, 0.0, i * 4.0 + 2.0, 5.0});
  const FillGrid grid = fillGridOf(regions);
  // The grid spans all the regions: x 0 to 118 and y 0 to 5.
  EXPECT_EQ(grid.left, 0);
  EXPECT_EQ(grid.right, 118);
  EXPECT_EQ(grid.top, 5);
  EXPECT_EQ(grid.bottom, 0);

  RecordingCanvas solid;
  fillBackfillRegions(solid, regions, "72");
  // The solid code gives one rectangle for each of the 30 regions, including the five beyond the
  // table's capacity.
  EXPECT_EQ(callsOn(solid, "AUSBAU_VERFUELLUNG", Primitive::RechteckVoll).size(), 30u);

  // Grains in the last region too, and none between the regions.
  RecordingCanvas grains;
  fillBackfillRegions(grains, regions, "2");
  bool inLast = false;
  for (const RecordedCall& call : grains.calls()) {
    const double x = call.numbers[0];
    EXPECT_TRUE(insideAny(regions, x, call.numbers[1], 0.05)) << describeCall(call);
    // Only the last region reaches past x 116, so a grain there shows the final pass was drawn.
    inLast |= x > 116.0;
  }
  EXPECT_TRUE(inLast);
}

TEST(BackfillSections, DepthsThatAreNoNumberLeaveTheSectionOut) {
  InstallationData data;
  data.casing({{"0.00", "10.00", "1", "", "300"}});
  const ColumnRun run =
      drawColumn(data, {{"0.00", "1.00", "4", "Sand", ""}, {"1.00", "zwei", "4", "Sand", ""}});
  // The bad depth gives exactly one message. It names the section by its number counted from 1 and
  // quotes the text that is no number.
  ASSERT_EQ(run.notes.messages().size(), 1u);
  EXPECT_EQ(run.notes.messages()[0],
            "Verfüllung 2: Tiefe \"zwei\" ist keine Zahl; der Abschnitt wurde nicht gezeichnet.");
  // The first section is still drawn, and with it the label of its bottom depth.
  EXPECT_NE(textCall(run.canvas, "1.00"), nullptr) << "the bottom of the last drawn section";
}

}  // namespace
}  // namespace velda

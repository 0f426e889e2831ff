// The pipe column: the table's columns, the pipe bodies and their filter
// sections, the labels of every partial pipe, strings standing above ground
// and drainage pipes.
#include "drawing/installation/pipe_column.h"

#include <gtest/gtest.h>

#include "drawing/installation_data.h"
#include "drawing/profile_column_calls.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

using testing::callsOn;
using testing::contains;
using testing::describedOn;
using testing::InstallationData;
using testing::InstallationRow;
using testing::PipeRow;
using testing::textCall;

// The left edge depends on format, column count and offset, and each column is the span to the
// sheet edge divided by n. With format '4' and three columns, 127 to 186 gives 59 / 3. A single
// column is held to 40.
TEST(PipeTable, SpansFromBesideTheHeadingsToTheSheetEdge) {
  struct Case {
    char format;
    int n, xOffset;
    double left, width;
  };
  const Case cases[] = {
      {'4', 3, 0, 127, 59.0 / 3},  // 127..186
      {'4', 1, 0, 119, 40},        // capped
      {'3', 2, 0, 123, 40},
      {'3', 5, 300, 435, (571.0 - 435.0) / 5},
  };
  for (const Case& c : cases) {
    DrawingState state;
    state.set(CodePosition::Format, c.format);
    state.xOffset = c.xOffset;
    const PipeTable table = pipeTableOf(c.n, state);
    EXPECT_NEAR(table.left, c.left, 1e-9) << c.n;
    EXPECT_NEAR(table.columnWidth, c.width, 1e-9) << c.n;
  }
}

// "alu" is named only when the second argument is false. "pv" is named with it true, and an
// unknown code gives no name.
TEST(MaterialNames, NameAluminiumAndAbsOnlyWithoutFilter) {
  EXPECT_EQ(materialName("pv", true), "Kunstst. (PVC)");
  EXPECT_EQ(materialName("skk", false), "Stahl k+k-besch.");
  EXPECT_EQ(materialName("alu", false), "Alu");
  EXPECT_EQ(materialName("alu", true), "");
  EXPECT_EQ(materialName("ABS", false), "ABS");
  EXPECT_EQ(materialName("xyz", false), "");
}

// Takes the data by reference because casing() adds a 0 to 20 m casing section to it. The ground
// level 312.45 makes a top of 0.20 m read "H: 312.25mTN". Any note from building the list fails
// the calling test.
RecordingCanvas drawnColumn(InstallationData& data) {
  DrawingNotes notes;
  data.casing({{"0.00", "20.00", "1", "", "1000"}});
  const auto casing = readCasingSections(data.pages[Page::Exposure], notes);
  const InstallationList list =
      buildInstallationList({data.pages[Page::Site], data.stores.installations, data.stores.pipes},
                            casing, data.state, notes);
  EXPECT_TRUE(notes.messages().empty());
  RecordingCanvas canvas;
  drawPipeColumn(canvas, list, data.state, 312.45);
  return canvas;
}

// Three partial pipes: plain 0.20 to 5.00 m with a remark, a "fu" filter 5.00 to 8.00 m filtering
// 5.50 to 7.50, and an "su" sump down to 9.00.
TEST(PipeColumn, DrawsBodiesTicksAndLabelsOfOneString) {
  InstallationData data;
  data.installation({.name = "P1", .top = "0.20", .bottom = "9.00"},
                    {{.from = "0.20", .to = "5.00", .remark = "DN 50"},
                     {.from = "5.00",
                      .to = "8.00",
                      .kind = "fu",
                      .slot = "0.50",
                      .filterFrom = "5.50",
                      .filterTo = "7.50"},
                     {.from = "8.00", .to = "9.00", .kind = "su"}});
  const RecordingCanvas canvas = drawnColumn(data);
  const auto pipe = describedOn(canvas, "AUSBAU_ROHR");
  // One string of 50 mm in the axis: half-width 1.
  EXPECT_TRUE(contains(pipe, "dxf_rechteck AUSBAU_ROHR 79.00 -50.00 81.00 -2.00"));
  // At 1:100 depth d lies at y = -10 d, so the top at 0.20 m is -2, FOK at 5.50 is -55 and FUK at
  // 7.50 is -75.
  EXPECT_TRUE(contains(pipe, "dxf_linie AUSBAU_ROHR C 79.00 -2.00 81.00 -2.00"));
  EXPECT_TRUE(contains(pipe, "dxf_linie AUSBAU_ROHR C 79.00 -55.00 81.00 -55.00")) << "FOK";
  EXPECT_TRUE(contains(pipe, "dxf_linie AUSBAU_ROHR C 79.00 -75.00 81.00 -75.00")) << "FUK";

  // The table's one column starts at 4 + 115 and is 40 wide.
  const auto table = describedOn(canvas, "ROHRKOLONNE");
  // Labels step 2.1 down from each top. The filter's "Filter/D50" starts below FOK at -57.10, and
  // the sump's starts below 8.00 m at -82.10. The FOK tick and text stand to the right at x 139.
  for (const char* line : {
           "dxf_text ROHRKOLONNE \"P1\" 122.00 3.00 1.80 90.00",
           "dxf_text ROHRKOLONNE \"Y:/X:\" 125.00 3.00 1.80 90.00",
           "dxf_text ROHRKOLONNE \"H: 312.25mTN\" 128.00 3.00 1.80 90.00",
           "dxf_text ROHRKOLONNE \"ROK\" 131.00 3.00 1.80 90.00",
           "dxf_linie ROHRKOLONNE C 119.00 -2.00 138.00 -2.00",
           "dxf_linie ROHRKOLONNE C 119.00 -2.00 119.00 -50.00",
           "dxf_linie ROHRKOLONNE C 119.40 -2.00 119.40 -50.00",
           "dxf_text ROHRKOLONNE \"0.20\" 119.80 -1.80 1.80 0.00",
           "dxf_text ROHRKOLONNE \"Vollrohr/D50\" 119.80 -4.10 1.80 0.00",
           "dxf_text ROHRKOLONNE \"Kunstst. (PVC)\" 119.80 -6.20 1.80 0.00",
           "dxf_text ROHRKOLONNE \"DN 50\" 119.80 -8.30 1.80 0.00",
           "dxf_linie ROHRKOLONNE C 139.00 -55.00 149.00 -55.00",
           "dxf_text ROHRKOLONNE \"FOK 5.50\" 139.10 -54.80 1.80 0.00",
           "dxf_text ROHRKOLONNE \"FUK 7.50\" 139.10 -74.80 1.80 0.00",
           "dxf_text ROHRKOLONNE \"Filter/D50\" 119.80 -57.10 1.80 0.00",
           "dxf_text ROHRKOLONNE \"SW 0.50mm\" 119.80 -61.30 1.80 0.00",
           "dxf_text ROHRKOLONNE \"Sumpfrohr/D50\" 119.80 -82.10 1.80 0.00",
           "dxf_linie ROHRKOLONNE C 119.00 -90.00 138.00 -90.00",
           "dxf_text ROHRKOLONNE \"9.00\" 119.80 -90.00 1.80 0.00",
       }) {
    EXPECT_TRUE(contains(table, line)) << line;
  }
  // Filter dashes: 2 m at 1:100 give ten dashes at each table line, and the
  // whole millimetres strictly inside the pipe (80) one more row.
  const auto dashes = callsOn(canvas, "FILTER", Primitive::Linie);
  // Ten dashes per row cover FOK to FUK: a 1 mm dash every 2 mm from -55 to -73.
  EXPECT_EQ(dashes.size(), 30u);
  EXPECT_TRUE(
      contains(describedOn(canvas, "FILTER"), "dxf_linie FILTER C 80.00 -55.00 80.00 -56.00"));
  EXPECT_TRUE(
      contains(describedOn(canvas, "FILTER"), "dxf_linie FILTER C 119.40 -73.00 119.40 -74.00"));
}

// An empty filter depth falls back to the pipe end and is marked with "?". "fs" and "v" read "LW"
// where "fu" reads "SW". Only "v" keeps its two vertical table lines, since no dashes replace
// them.
TEST(PipeColumn, FilterSectionsOfEveryKind) {
  struct Case {
    const char* kind;
    const char* filterFrom;
    const char* filterTo;
    std::vector<std::string> texts;  // the labels the filter gets
    std::size_t tableLines;          // the two full-length lines of a pipe without dashes
  };
  const Case cases[] = {
      // A filter pipe without filter depths filters over its whole length.
      {"fu", "", "", {"?FOK 5.00", "?FUK 8.00", "Filter/D50", "SW 1.0mm"}, 0},
      {"fs", "6.00", "", {"FOK 6.00", "?FUK 8.00", "Filter/D50", "LW 1.0mm"}, 0},
      // Another kind with a filter section: labelled, lines drawn in full.
      {"v", "6.00", "7.00", {"FOK 6.00", "FUK 7.00", "LW 1.0mm"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    InstallationData data;
    data.installation({.name = "P", .bottom = "8.00"}, {{.from = "5.00",
                                                         .to = "8.00",
                                                         .kind = c.kind,
                                                         .slot = "1.0",
                                                         .filterFrom = c.filterFrom,
                                                         .filterTo = c.filterTo}});
    const RecordingCanvas canvas = drawnColumn(data);
    for (const std::string& text : c.texts) EXPECT_NE(textCall(canvas, text), nullptr) << text;
    EXPECT_EQ(textCall(canvas, "Vollrohr/D50"), nullptr) << "a filter pipe has no plain label";
    // A vertical line has equal start and end x.
    std::size_t full = 0;
    for (const auto& line : callsOn(canvas, "ROHRKOLONNE", Primitive::Linie))
      if (line.numbers[0] == line.numbers[2]) ++full;
    EXPECT_EQ(full, c.tableLines);
  }
}

// A top of -0.80 m lies at y +8, and the height reads 312.45 + 0.80 = 313.25.
TEST(PipeColumn, AStringAboveGroundStartsAboveTheGroundLine) {
  InstallationData data;
  data.installation({.name = "P", .top = "-0.80", .bottom = "6.00"},
                    {{.from = "-0.80", .to = "6.00"}});
  const RecordingCanvas canvas = drawnColumn(data);
  EXPECT_TRUE(contains(describedOn(canvas, "AUSBAU_ROHR"),
                       "dxf_rechteck AUSBAU_ROHR 79.00 -60.00 81.00 8.00"));
  const RecordedCall* name = textCall(canvas, "P");
  ASSERT_NE(name, nullptr);
  EXPECT_NEAR(name->numbers[1], 13.0, 1e-9) << "5 mm above the pipe top";
  EXPECT_NE(textCall(canvas, "H: 313.25mTN"), nullptr);
  EXPECT_NE(textCall(canvas, "-0.80"), nullptr);
}

// Use "5" draws no table. The layer must hold exactly these four calls in this order: the body,
// the top tick, a stem from the top up to y +10, and the turned text.
TEST(PipeColumn, DrainageGetsItsMarkAndNoTable) {
  InstallationData data;
  data.installation({.name = "D", .bottom = "4.00", .use = "5"}, {{.from = "1.00", .to = "4.00"}});
  const RecordingCanvas canvas = drawnColumn(data);
  EXPECT_TRUE(describedOn(canvas, "ROHRKOLONNE").empty());
  EXPECT_EQ(
      describedOn(canvas, "AUSBAU_ROHR"),
      (std::vector<std::string>{"dxf_rechteck AUSBAU_ROHR 79.00 -40.00 81.00 -10.00",
                                "dxf_linie AUSBAU_ROHR C 79.00 -10.00 81.00 -10.00",
                                "dxf_linie AUSBAU_ROHR C 80.00 -10.00 80.00 10.00",
                                "dxf_text AUSBAU_ROHR \"Entwässerung\" 80.00 10.00 1.80 90.00"}));
}

// The kind text is printed as it stands, and the material "alu" is still named.
TEST(PipeColumn, InclinometerPipesAreNamedByTheirText) {
  InstallationData data;
  data.installation({.name = "N", .bottom = "4.00"}, {{.from = "0.00",
                                                       .to = "4.00",
                                                       .material = "alu",
                                                       .kind = "alu48",
                                                       .kindText = "Neigungsmessrohr Alu 48"}});
  const RecordingCanvas canvas = drawnColumn(data);
  EXPECT_NE(textCall(canvas, "Neigungsmessrohr Alu 48"), nullptr);
  EXPECT_NE(textCall(canvas, "Alu"), nullptr);
}

}  // namespace
}  // namespace velda

/*
 * Checks the groundwater column by turning Event rows into an event table, drawing it with
 * drawGroundwaterColumn on a RecordingCanvas, and comparing the recorded calls either as described
 * text lines or by their numbers. The helpers nest: eventTable builds the table, state sets the
 * drawing state, and drawn combines both with the site heights. With endDepth 10 the outline
 * reaches y -100. groundwaterDateLabel is tested on its own with date and identifier pairs.
 * Further tests cover the leaders, labels, triangles, bars and arrows of each kind of record, the
 * PDF variant, and rows that are skipped.
 */
#include "drawing/profile/groundwater_column.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/dxf_number_format.h"
#include "drawing/profile_column_calls.h"
#include "drawing/recording_canvas.h"
#include "drawing/text_metrics.h"

namespace velda {
namespace {

using testing::callsOn;
using testing::describedOn;
using testing::textCall;

// One row of the event table. eventY is the drawing y of the depth. The label sits at eventY +
// shift, so -24.0 with a shift of -1.5 puts it at -25.5.
struct Event {
  std::string identifier;
  std::string depth;
  double eventY;
  double shift = 0.0;  // of the label, mm
  std::string date = "12.03.2026";
  std::string time = "08:30h";
};

// Fills rows from 1 on and leaves row 0 unset. The cells array lists the values in table column
// order: identifier, depth, date, time, y at column 6 and shift at column 9, with columns 4, 5, 7
// and 8 left empty. Numbers go in through formatDxfNumber, in the form the files give them.
TextTable eventTable(const std::vector<Event>& events) {
  TextTable table(groundwater_events::Count, 1);
  int row = 1;
  for (const Event& e : events) {
    const std::string cells[] = {e.identifier,
                                 e.depth,
                                 e.date,
                                 e.time,
                                 "",
                                 "",
                                 formatDxfNumber(e.eventY),
                                 "",
                                 "",
                                 formatDxfNumber(e.shift)};
    for (int column = 0; column < groundwater_events::Count; ++column)
      table.setCell(column, row, cells[column]);
    ++row;
  }
  return table;
}

// Only endDepth and pdfMode are set; every other field keeps its default.
DrawingState state(bool pdf = false) {
  DrawingState s;
  s.endDepth = 10.0;
  s.pdfMode = pdf;
  return s;
}

// By default the ground level is 312.45 with no inclination, so a depth of 2.40 gives the height
// 310.05.
RecordingCanvas drawn(const std::vector<Event>& events, bool pdf = false,
                      SiteHeights heights = {312.45, std::nullopt}) {
  RecordingCanvas canvas;
  drawGroundwaterColumn(canvas, eventTable(events), state(pdf), heights);
  return canvas;
}

TEST(GroundwaterDateLabel, DayAndMonthOrTheYearAloneOrNoDate) {
  struct Case {
    const char* date;
    const char* identifier;
    const char* label;
  };
  // The date "01.01." stands for an unknown day and month. Identifiers 1116 and 1117 add a suffix,
  // but 117 adds none.
  const Case cases[] = {
      {"12.03.2005", "111", "12.03."},
      {"01.01.2005", "111", "2005"},  // day and month unknown
      {"01.01.1500", "111", "k.A."},  // no date known
      {"15.01.2005", "12", "15.01."},
      {"2005", "12", ""},  // no day and month to show
      {"12.03.2005", "1116", "12.03.  (GW?)"},
      {"01.01.2005", "1117", "2005  (KW)"},
      {"12.03.2005", "1117", "12.03.  (KW)"},
      {"12.03.2005", "117", "12.03."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(groundwaterDateLabel(c.date, c.identifier), c.label) << c.date << " " << c.identifier;
}

TEST(GroundwaterColumn, OutlineAndOneEventWithLeaderTextsTriangleAndBar) {
  // A single record "111" at depth 2.40 (y -24) whose label is moved 1.5 mm down, to -25.5.
  const RecordingCanvas canvas = drawn({{"111", "2.40", -24.0, -1.5}});
  const auto lines = describedOn(canvas, kGroundwaterTextLayer);
  const std::vector<std::string> expectedStart{
      "dxf_plinie GW_TEXT C (8.00 0.00) (8.00 -100.00) (23.00 -100.00) (23.00 0.00)",
      "dxf_linie GW_TEXT C 23.00 -100.00 33.00 -100.00",
      // the leader from the moved label to the depth
      "dxf_plinie GW_TEXT C (8.00 -25.50) (31.00 -25.50) (33.00 -24.00) (35.00 -24.00)",
      "dxf_text GW_TEXT \"12.03.\" 8.10 -27.50 1.80 0.00",
      "dxf_text GW_TEXT \"08:30h\" 8.10 -25.30 1.80 0.00"};
  // Only the first five lines are compared, in order: the outline, its bottom line, the leader,
  // the date and the time. Anything after them is checked by search.
  ASSERT_GE(lines.size(), expectedStart.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), expectedStart);
  const RecordedCall* depth = textCall(canvas, "2.40");
  const RecordedCall* height = textCall(canvas, "310.05");
  ASSERT_TRUE(depth && height);
  // The leader kinks down to the depth: the labels end before its bend at 31.
  EXPECT_NEAR(depth->numbers[0] + textWidthMm("2.40", 18), 30.7, 1e-9);
  EXPECT_NEAR(depth->numbers[1], -25.48, 1e-9);
  EXPECT_NEAR(height->numbers[0] + textWidthMm("310.05", 18), 30.7, 1e-9);
  EXPECT_NEAR(height->numbers[1], -27.6, 1e-9);
  // The record number "1" of the first record is written at x 18, on the label line.
  EXPECT_TRUE(testing::contains(lines, "dxf_text GW_TEXT \"1\" 18.00 -25.30 1.80 0.00"));
  // water met: an outlined triangle at the label, the bars at the depth
  EXPECT_EQ(describeCall(callsOn(canvas, kGroundwaterSymbolLayer, Primitive::PlinieGeschl).at(0)),
            "dxf_plinie_geschl GW_SYMBOL (21.00 -25.50) (19.50 -23.50) (22.50 -23.50)");
  // Four bars step narrower and thinner downward from the depth: from 33–43 and 0.5 mm high at the
  // top to 37.5–38.5 and 0.2 mm high at the fourth. The same four are repeated on SIG_SCHICHT.
  const auto bars = callsOn(canvas, kGroundwaterSymbolLayer, Primitive::RechteckVoll);
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_EQ(describeCall(bars[0]), "dxf_rechteck_voll GW_SYMBOL 7 33.00 -24.00 43.00 -24.50");
  EXPECT_EQ(describeCall(bars[3]), "dxf_rechteck_voll GW_SYMBOL 7 37.50 -27.00 38.50 -27.20");
  EXPECT_EQ(callsOn(canvas, "SIG_SCHICHT", Primitive::RechteckVoll).size(), 4u);
}

TEST(GroundwaterColumn, SymbolsByEventAndKind) {
  struct Case {
    const char* identifier;
    std::size_t outlined, filled;  // triangles
    std::size_t barsOnSignature;   // filled bars on "SIG_SCHICHT"
    const char* firstBar;          // the top bar on "SIG_SCHICHT"
  };
  const Case cases[] = {
      {"111", 1, 0, 4, "dxf_rechteck_voll SIG_SCHICHT 7 33.00 -20.00 43.00 -20.50"},
      {"116", 1, 0, 4, "dxf_rechteck_voll SIG_SCHICHT 7 33.00 -20.00 43.00 -20.50"},
      {"117", 1, 0, 12, "dxf_rechteck_voll SIG_SCHICHT 7 33.00 -20.00 43.00 -20.30"},  // broken
      {"1117", 1, 0, 4, "dxf_rechteck_voll SIG_SCHICHT 7 33.00 -20.00 43.00 -20.50"},
      {"118", 1, 0, 0, ""},                                                          // no bar
      {"12", 0, 1, 0, ""},                                                           // risen
      {"13", 0, 1, 4, "dxf_rechteck_voll SIG_SCHICHT 7 14.50 -20.00 23.00 -20.50"},  // rest level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identifier);
    // Each case is one record at y -20, so every first bar starts at -20. The bars on GW_SYMBOL
    // must match those on SIG_SCHICHT in number.
    const RecordingCanvas canvas = drawn({{c.identifier, "2.00", -20.0}});
    EXPECT_EQ(callsOn(canvas, kGroundwaterSymbolLayer, Primitive::PlinieGeschl).size(), c.outlined);
    EXPECT_EQ(callsOn(canvas, kGroundwaterSymbolLayer, Primitive::Solid).size(), c.filled);
    const auto bars = callsOn(canvas, "SIG_SCHICHT", Primitive::RechteckVoll);
    ASSERT_EQ(bars.size(), c.barsOnSignature);
    if (!bars.empty()) {
      EXPECT_EQ(describeCall(bars[0]), c.firstBar);
    }
    EXPECT_EQ(callsOn(canvas, kGroundwaterSymbolLayer, Primitive::RechteckVoll).size(),
              c.barsOnSignature);
  }
}

// On a PDF page the second bar is 0.5 mm high, running from 34.5 to 41.5, and the depth text ends
// at 33.0 instead of 30.7.
TEST(GroundwaterColumn, PdfPagesGetThickerBarsAndDepthsAMillimetreFurtherRight) {
  const RecordingCanvas canvas = drawn({{"111", "2.40", -24.0}}, true);
  const auto bars = callsOn(canvas, kGroundwaterSymbolLayer, Primitive::RechteckVoll);
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_EQ(describeCall(bars[1]), "dxf_rechteck_voll GW_SYMBOL 7 34.50 -25.00 41.50 -25.50");
  const RecordedCall* depth = textCall(canvas, "2.40");
  ASSERT_NE(depth, nullptr);
  EXPECT_NEAR(depth->numbers[0] + textWidthMm("2.40", 18), 33.0, 1e-9);
}

TEST(GroundwaterColumn, AbsoluteHeightFollowsTheInclination) {
  // With an inclination of 60 the depth counts at cos 60°, half its length: 312.45 - 2.40 × 0.5 =
  // 311.25.
  const RecordingCanvas canvas = drawn({{"111", "2.40", -24.0}}, false, {312.45, 60.0});
  EXPECT_NE(textCall(canvas, "311.25"), nullptr);
}

// An empty date and a time of only "h" produce no text at all. The remaining texts come in the
// order depth, height, record number.
TEST(GroundwaterColumn, TimeWithoutHoursAndEmptyDatesAreLeftOut) {
  Event event{"111", "2.40", -24.0};
  event.date = "";
  event.time = "h";
  const auto texts = callsOn(drawn({event}), kGroundwaterTextLayer, Primitive::Text);
  std::vector<std::string> shown;
  for (const auto& t : texts) shown.push_back(t.text);
  EXPECT_EQ(shown, (std::vector<std::string>{"2.40", "310.05", "1"}));
}

TEST(GroundwaterColumn, SurfaceWaterIsLabelledOfwAndTheRecordsAfterItCountOneLess) {
  // Record "1110" at the surface is labelled OFW at x 14. The following "211" is then numbered 1,
  // at x 17.5, and no "2" is drawn.
  const RecordingCanvas canvas = drawn({{"1110", "0.00", 0.0}, {"211", "2.00", -20.0}});
  const RecordedCall* surface = textCall(canvas, "OFW");
  ASSERT_NE(surface, nullptr);
  EXPECT_DOUBLE_EQ(surface->numbers[0], 14.0);
  const RecordedCall* second = textCall(canvas, "1");
  ASSERT_NE(second, nullptr);
  EXPECT_DOUBLE_EQ(second->numbers[0], 17.5);
  EXPECT_EQ(textCall(canvas, "2"), nullptr);
}

// ---- arrows ----

struct ArrowCase {
  const char* name;
  std::vector<Event> events;
  std::vector<std::string> arrows;  // the lines on GW_TEXT after outline and leaders
};

// Worked example, water rose from -30 to -20. The shaft at x 21 runs from -28 up to -20 and the
// head lines come from 1 mm to each side and 1 mm below the tip. When the water fell, the shaft
// runs down to -30 but the head ends at -28. Arrows for a rest level sit at x 20.6 as the second
// record, or at 21.1 beside a rise arrow.
TEST(GroundwaterArrows, FromTheLevelMetToTheRisenFallenAndRestLevels) {
  const ArrowCase cases[] = {
      {"water rose",
       {{"111", "3.00", -30.0}, {"12", "2.00", -20.0}},
       {"dxf_linie GW_TEXT C 21.00 -28.00 21.00 -20.00",
        "dxf_linie GW_TEXT C 20.00 -21.00 21.00 -20.00",
        "dxf_linie GW_TEXT C 22.00 -21.00 21.00 -20.00"}},
      {"water fell",
       {{"111", "2.00", -20.0}, {"12", "3.00", -30.0}},
       {"dxf_linie GW_TEXT C 21.00 -20.00 21.00 -30.00",
        "dxf_linie GW_TEXT C 20.00 -27.00 21.00 -28.00",
        "dxf_linie GW_TEXT C 22.00 -27.00 21.00 -28.00"}},
      {"rest level only, second record",
       {{"211", "3.00", -30.0}, {"23", "1.00", -10.0}},
       {"dxf_linie GW_TEXT C 20.60 -28.00 20.60 -10.00",
        "dxf_linie GW_TEXT C 19.60 -11.00 20.60 -10.00",
        "dxf_linie GW_TEXT C 21.60 -11.00 20.60 -10.00"}},
      {"rose, then the rest level lower",
       {{"111", "3.00", -30.0}, {"12", "1.00", -10.0}, {"13", "2.00", -20.0}},
       {"dxf_linie GW_TEXT C 21.00 -28.00 21.00 -10.00",
        "dxf_linie GW_TEXT C 20.00 -11.00 21.00 -10.00",
        "dxf_linie GW_TEXT C 22.00 -11.00 21.00 -10.00",
        "dxf_linie GW_TEXT C 21.10 -10.00 21.10 -20.00",
        "dxf_linie GW_TEXT C 20.10 -17.00 21.10 -18.00",
        "dxf_linie GW_TEXT C 22.10 -17.00 21.10 -18.00"}},
      {"water met only", {{"111", "3.00", -30.0}}, {}},
      {"no level met to start from",
       {{"12", "1.00", -10.0}, {"13", "2.00", -20.0}},
       {"dxf_linie GW_TEXT C 21.10 -10.00 21.10 -20.00",
        "dxf_linie GW_TEXT C 20.10 -17.00 21.10 -18.00",
        "dxf_linie GW_TEXT C 22.10 -17.00 21.10 -18.00"}},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = callsOn(drawn(c.events), kGroundwaterTextLayer, Primitive::Linie);
    std::vector<std::string> arrows;
    // Starts at 1 to skip the outline's bottom line, the first Linie on the layer. Leaders are
    // polylines and so never appear in this list.
    for (std::size_t i = 1; i < lines.size(); ++i) arrows.push_back(describeCall(lines[i]));
    EXPECT_EQ(arrows, c.arrows);
  }
}

TEST(GroundwaterColumn, RowsWithoutDepthOrRecordNumberDrawNothing) {
  // An empty depth, a record number that is no number ("x1") and an empty identifier each skip
  // their row. Only the outline polyline and its bottom line remain.
  const RecordingCanvas canvas =
      drawn({{"111", "", -24.0}, {"x1", "2.00", -20.0}, {"", "2.00", -20.0}});
  EXPECT_EQ(canvas.calls().size(), 2u) << "only the outline";
}

}  // namespace
}  // namespace velda

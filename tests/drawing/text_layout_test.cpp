/*
 * Checks the profile text layout, which reads depths and texts from table cells, lays them out,
 * and writes the results back with two decimals. layoutLayerTexts computes a shift in cm for every
 * layer boundary so that texts of thin layers do not overlap, and reports whether they fit above
 * the end depth. The sample and groundwater label routines place their labels and spread apart the
 * ones that overlap. runTextLayout and layoutDrawingTables tie these together with wrapping, scale
 * and messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/profile/text_layout.h"

namespace velda {
namespace {

// Requires equal lengths first, then compares element by element within 1e-9, naming the case and
// the boundary index in any failure.
void expectShifts(const std::vector<double>& actual, const std::vector<double>& expected,
                  const char* name) {
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], 1e-9) << name << " boundary " << i;
  }
}

TEST(TextLayoutTest, LayerShiftsForLayerSets) {
  struct Case {
    const char* name;
    std::vector<LayerSpan> layers;
    int scale;
    std::vector<double> shifts;  // S(0..n), cm
  };
  // Each case gives n layers and n + 1 expected boundary shifts. Positive values push a text down
  // and negative ones pull it up, as the thin bottom layer shows with -0.65.
  const std::vector<Case> cases = {
      {"thick layers need no shift", {{0, 2, 2}, {2, 5, 3}}, 100, {0, 0, 0}},
      {"two thin layers over a thick one are pushed apart",
       {{0, 0.1, 3}, {0.1, 0.2, 3}, {0.2, 5, 1}},
       100,
       {0, 0.65, 1.3, 0}},
      {"at 1:25 the same layers have room", {{0, 0.1, 1}, {0.1, 0.2, 1}, {0.2, 5, 1}}, 25,
       {0, 0, 0, 0}},
      {"thin layer at the bottom pulls its text up", {{0, 3, 1}, {3, 3.1, 3}}, 100,
       {0, -0.65, 0}},
      {"a single thin layer ends at the end depth", {{0, 0.2, 2}}, 100, {-0.3, 0}},
      {"depths are rounded to two decimals first", {{0, 2.004, 2}, {2.004, 5, 3}}, 100,
       {0, 0, 0}},
  };
  for (const auto& c : cases) {
    // All cases use end depth 10 and must report enough room.
    const LayerShifts shifts = layoutLayerTexts(c.layers, 10.0, c.scale);
    EXPECT_TRUE(shifts.enoughRoom) << c.name;
    expectShifts(shifts.boundary, c.shifts, c.name);
  }
}

// Only the end depth converted at the scale changes here; 1.5 m at 1:100 is just enough for these
// two layers.
TEST(TextLayoutTest, NoRoomWhenTheLinesDoNotFitAboveTheEndDepth) {
  const std::vector<LayerSpan> layers{{0, 0.1, 3}, {0.1, 0.2, 3}};
  EXPECT_FALSE(layoutLayerTexts(layers, 1.0, 100).enoughRoom);  // 1 cm < 1.5 cm
  EXPECT_TRUE(layoutLayerTexts(layers, 1.5, 100).enoughRoom);
  EXPECT_TRUE(layoutLayerTexts(layers, 1.0, 50).enoughRoom);  // 2 cm at 1:50
}

TEST(TextLayoutTest, SampleLabelsPlacedAndSpread) {
  // Apart: kind 15 hangs 0.2 cm below its depth from, others end at depth to.
  auto apart = layoutSampleLabels({{"0.50", "1.00", "1"}, {"2.00", "2.50", "15"}}, 10, 100);
  // The label heights follow from the first top and bottom: 0.35 cm for kind 1 and 0.55 cm for
  // kind 15. The second label is far enough from the first that it is not shifted.
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_NEAR(apart[0].firstTop, 0.65, 1e-9);
  EXPECT_NEAR(apart[0].firstBottom, 1.0, 1e-9);
  EXPECT_NEAR(apart[1].firstTop, 1.65, 1e-9);
  EXPECT_NEAR(apart[1].firstBottom, 2.2, 1e-9);
  EXPECT_NEAR(apart[0].firstBottom - apart[0].firstTop, 0.35, 1e-9);
  EXPECT_NEAR(apart[1].firstBottom - apart[1].firstTop, 0.55, 1e-9);
  EXPECT_EQ(apart[1].shift, 0.0);

  // Without depth to the depth from is the reference.
  auto noTo = layoutSampleLabels({{"3.00", "", "1"}}, 10, 100);
  EXPECT_NEAR(noTo[0].firstBottom, 3.0, 1e-9);

  // Overlapping labels each move half the overlap.
  auto close = layoutSampleLabels({{"0.5", "1.0", "1"}, {"0.5", "1.1", "1"}}, 10, 100);
  // The labels end at 1.0 and 1.1, so the second one's top starts at 0.75 and overlaps the first
  // by 0.25. Each moves by 0.125, and they meet at 0.875.
  EXPECT_NEAR(close[0].shift, -0.125, 1e-9);
  EXPECT_NEAR(close[1].shift, 0.125, 1e-9);
  EXPECT_NEAR(close[0].bottom, close[1].top, 1e-9);
  EXPECT_NEAR(close[1].top, 0.875, 1e-9);
  EXPECT_NEAR(close[0].upTop, 0.4, 1e-9);
}

// A label that would rise above ground is pushed down: the first one's natural top is
// 0.2−0.35=−0.15, so it shifts 0.15 to top 0. The next one shifts 0.3 so that its top meets the
// first one's bottom at 0.35.
TEST(TextLayoutTest, SampleLabelsStayBetweenGroundAndEndDepth) {
  auto top = layoutSampleLabels({{"0", "0.2", "1"}, {"0.2", "0.4", "1"}}, 10, 100);
  EXPECT_NEAR(top[0].top, 0.0, 1e-9);
  EXPECT_NEAR(top[0].shift, 0.15, 1e-9);
  EXPECT_NEAR(top[1].top, 0.35, 1e-9);
  EXPECT_NEAR(top[1].shift, 0.3, 1e-9);

  // A kind 15 label hanging 0.2 below 0.9 would end at 1.1, past the end depth 1.0; it is pulled
  // up by 0.15 to end at 0.95.
  auto bottom = layoutSampleLabels({{"0.9", "", "15"}}, 1.0, 100);
  EXPECT_NEAR(bottom[0].bottom, 0.95, 1e-9);
  EXPECT_NEAR(bottom[0].shift, -0.15, 1e-9);
}

// The event with no value is dropped and the rest are sorted by depth. At 1:100, 1.00 m and 1.20 m
// lie at -10 and -12, and each box reaches 3 above and below, so they overlap by 4 and each moves
// 2 apart.
TEST(TextLayoutTest, GroundwaterLabelsSortedAndSeparated) {
  const std::vector<GroundwaterEventInput> events{
      {"12", "1.20", "01.02.2020", "10:00h"},
      {"13", "", "", ""},
      {"11", "1.00", "01.02.2020", "09:00h"},
  };
  const auto labels = layoutGroundwaterLabels(events, 100);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].event.identifier, "11");
  EXPECT_EQ(labels[1].event.identifier, "12");
  EXPECT_NEAR(labels[0].y, -10.0, 1e-9);
  EXPECT_NEAR(labels[0].top, -7.0, 1e-9);
  EXPECT_NEAR(labels[0].bottom, -13.0, 1e-9);
  EXPECT_NEAR(labels[0].shiftUp, 4.0, 1e-9);
  EXPECT_NEAR(labels[1].shiftDown, -4.0, 1e-9);
  EXPECT_NEAR(labels[0].shift, 2.0, 1e-9);
  EXPECT_NEAR(labels[1].shift, -2.0, 1e-9);
  // The shifted boxes no longer overlap.
  EXPECT_GE(labels[0].bottom + labels[0].shift, labels[1].top + labels[1].shift - 1e-9);

  // Depths 2 m apart give 20 at 1:100, far more than a box, so neither label moves.
  const auto far = layoutGroundwaterLabels({{"11", "1.0", "", ""}, {"21", "3.0", "", ""}}, 100);
  EXPECT_EQ(far[0].shift, 0.0);
  EXPECT_EQ(far[1].shift, 0.0);
}

TEST(TextLayoutTest, AtMostTwentyFourGroundwaterLabels) {
  // Thirty identical events give only 24 labels: the result is capped there.
  std::vector<GroundwaterEventInput> events(30, {"11", "1.00", "", ""});
  EXPECT_EQ(layoutGroundwaterLabels(events, 100).size(), 24u);
}

TEST(TextLayoutTest, TableNumbers) {
  // tableNumber reads a decimal that may have surrounding blanks and gives 0 for unreadable text
  // or an empty cell. formatTableNumber always writes two decimals and shows a tiny negative that
  // rounds to zero as "0.00".
  EXPECT_EQ(tableNumber("2.50"), 2.5);
  EXPECT_EQ(tableNumber(" 3 "), 3.0);
  EXPECT_EQ(tableNumber("abc"), 0.0);
  EXPECT_EQ(tableNumber(""), 0.0);
  EXPECT_EQ(formatTableNumber(0.65), "0.65");
  EXPECT_EQ(formatTableNumber(-0.001), "0.00");
  EXPECT_EQ(formatTableNumber(-1.3), "-1.30");
  EXPECT_EQ(formatTableNumber(12.5), "12.50");
}

// Two 0.1 m layers from ground level, both with the same text.
TextLayoutInput thinLayers(const std::string& text) {
  TextLayoutInput input;
  input.layers = {{"0.00", "0.10", text}, {"0.10", "0.20", text}};
  return input;
}

// The option code yields scale 50. The stored length of 3 gives way to the field value 30, which
// is written back into the state. The text then wraps into two lines, the first keeping its
// trailing blank.
TEST(TextLayoutTest, RunWrapsLayerTextsAndSetsTheScale) {
  DrawingState state;
  state.optionCode = "4mpw50 wf";
  state.endDepth = 5.0;
  state.maxTextLineLength = 3;  // unset: the spin edit's value counts
  TextLayoutInput input = thinLayers("Kies, sandig, schwach schluffig");
  input.lineLengthFieldValue = 30;
  const auto result = runTextLayout(input, state, false);
  EXPECT_EQ(state.scaleDenominator, 50);
  EXPECT_EQ(state.maxTextLineLength, 30);
  ASSERT_EQ(result.layerTexts.size(), 2u);
  EXPECT_EQ(result.layerTexts[0].count, 2);
  EXPECT_EQ(result.layerTexts[0].line(1), "Kies, sandig, schwach ");
  EXPECT_EQ(result.layerTexts[0].line(2), "schluffig");
  EXPECT_EQ(result.layerShifts.boundary.size(), 3u);
  EXPECT_TRUE(result.messages.empty());
}

// Twelve repetitions of "Feinsand, " at 20 per line need more lines than can be stored, and end
// depth 0.2 leaves no room. The interactive run therefore reports both problems and leaves the
// shifts empty.
TEST(TextLayoutTest, RunReportsMissingRoomAndLostLines) {
  std::string longText;
  for (int i = 0; i < 12; ++i) longText += "Feinsand, ";
  DrawingState state;
  state.endDepth = 0.2;
  state.maxTextLineLength = 20;
  const auto result = runTextLayout(thinLayers(longText), state, false);
  EXPECT_TRUE(result.linesLost);
  EXPECT_TRUE(result.layerShifts.boundary.empty());
  EXPECT_EQ(result.messages,
            (std::vector<std::string>{"Schichtbeschreibung in diesem Maßstab nicht möglich",
                                      std::string(kLayerLinesLost)}));

  // Batch mode is told nothing and computes the shifts anyway.
  const auto batch = runTextLayout(thinLayers(longText), state, true);
  EXPECT_TRUE(batch.messages.empty());
  EXPECT_EQ(batch.layerShifts.boundary.size(), 3u);
  EXPECT_TRUE(batch.linesLost);
}

}  // namespace
}  // namespace velda

namespace velda {
namespace {

// Three layers, the first two split into three lines by bars, plus one sample and two groundwater
// events. The run writes line counts, split texts, boundary shifts, sample label positions and
// groundwater label positions back into the tables, and lists the events in groundwater2 sorted by
// depth.
TEST(TextLayoutTest, LayoutWritesItsResultsIntoTheDrawingTables) {
  DrawingTables tables;
  tables.layers.setCell(layer_col::DepthFrom, 1, "0.00");
  tables.layers.setCell(layer_col::DepthTo, 1, "0.10");
  tables.layers.setCell(layer_col::Text, 1, "Kies|Sand|Ton");
  tables.layers.setCell(layer_col::DepthFrom, 2, "0.10");
  tables.layers.setCell(layer_col::DepthTo, 2, "0.20");
  tables.layers.setCell(layer_col::Text, 2, "a|b|c");
  tables.layers.setCell(layer_col::DepthFrom, 3, "0.20");
  tables.layers.setCell(layer_col::DepthTo, 3, "5.00");
  tables.layers.setCell(layer_col::Text, 3, "Fels");
  tables.samples.setCell(sample_col::DepthFrom, 1, "0.50");
  tables.samples.setCell(sample_col::DepthTo, 1, "1.00");
  tables.samples.setCell(sample_col::Kind, 1, "1");
  namespace gw = groundwater_table;
  tables.groundwater1.setCell(gw::valueColumn(0), gw::eventRow(1), "1.20");
  tables.groundwater1.setCell(gw::identifierColumn(0), gw::eventRow(1), "111");
  tables.groundwater1.setCell(gw::valueColumn(0), gw::eventRow(2), "1.00");
  tables.groundwater1.setCell(gw::identifierColumn(0), gw::eventRow(2), "12");

  DrawingState state;
  state.endDepth = 5.0;
  const auto result = layoutDrawingTables(tables, state, false, 83);

  // Each bar-separated part goes into its own column, counting on from the Text column.
  EXPECT_EQ(tables.layers.cell(layer_col::LineCount, 1), "3");
  EXPECT_EQ(tables.layers.cell(layer_col::Text, 1), "Kies");
  EXPECT_EQ(tables.layers.cell(layer_col::Text + 2, 1), "Ton");
  // The boundary shifts match the two-thin-layers case above (0, 0.65, 1.30, 0); the third one is
  // checked in the copy column.
  EXPECT_EQ(tables.layers.cell(layer_col::ShiftAtBottom, 0), "0.00");
  EXPECT_EQ(tables.layers.cell(layer_col::ShiftAtBottom, 1), "0.65");
  EXPECT_EQ(tables.layers.cell(layer_col::ShiftCopy, 2), "1.30");
  EXPECT_EQ(tables.layers.cell(layer_col::ShiftAtBottom, 3), "0.00");

  // Columns 4 to 6 of the sample row equal the first top, first bottom and shift that the apart
  // case gives for the same label.
  EXPECT_EQ(tables.samples.cell(4, 1), "0.65");
  EXPECT_EQ(tables.samples.cell(5, 1), "1.00");
  EXPECT_EQ(tables.samples.cell(6, 1), "0.00");

  // Cells below an event's row receive its computed label values: -9.00 and -12.00 equal the top
  // and y that the groundwater case gives for 1.20 m at 1:100.
  EXPECT_EQ(tables.groundwater1.cell(gw::valueColumn(0), gw::eventRow(1) + 3), "-9.00");
  EXPECT_EQ(tables.groundwater1.cell(gw::valueColumn(0), gw::eventRow(1) + 5), "-12.00");
  ASSERT_EQ(tables.groundwater2.rowCount(), 3);
  EXPECT_EQ(tables.groundwater2.cell(0, 1), "12");  // the shallower event first
  // Column 9 holds the shift: the shallower event moves up by 2 and the deeper one down by 2, as
  // in the groundwater case.
  EXPECT_EQ(tables.groundwater2.cell(9, 1), "2.00");
  EXPECT_EQ(tables.groundwater2.cell(0, 2), "111");
  EXPECT_EQ(tables.groundwater2.cell(9, 2), "-2.00");
  EXPECT_TRUE(result.messages.empty());
}

}  // namespace
}  // namespace velda

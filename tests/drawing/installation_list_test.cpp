// The installation list: which entry is deepest, which table column each
// string gets, how far the diameters are scaled down to fit the borehole,
// where each string stands, and what is left out of a damaged file.
#include "drawing/installation/installation_list.h"

#include <gtest/gtest.h>

#include "drawing/installation_data.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

using testing::InstallationData;
using testing::InstallationRow;
using testing::PipeRow;

// The casing messages go to a separate notes object that is dropped, so the caller's notes hold
// only the list's own messages.
InstallationList built(InstallationData& data, DrawingNotes& notes) {
  DrawingNotes casingNotes;
  const auto casing = readCasingSections(data.pages[Page::Exposure], casingNotes);
  return buildInstallationList(
      {data.pages[Page::Site], data.stores.installations, data.stores.pipes}, casing, data.state,
      notes);
}

// This overload fails the test if building the list produced any message.
InstallationList built(InstallationData& data) {
  DrawingNotes notes;
  auto list = built(data, notes);
  EXPECT_TRUE(notes.messages().empty()) << notes.messages().front();
  return list;
}

// n installations of 50 mm with bottoms n, n-1, ... (store order shallowest
// last), in a 1 m wide borehole where everything fits.
InstallationData strings(int n, int variant) {
  InstallationData data;
  data.state.installationVariant = variant;
  data.casing({{"0.00", "20.00", "1", "", "1000"}});
  for (int i = 1; i <= n; ++i) {
    const std::string bottom = std::to_string(i) + ".00";
    data.installation({.name = "P" + std::to_string(i), .bottom = bottom},
                      {{.from = "0.00", .to = bottom}});
  }
  return data;
}

// installationPositions gives the table position of each entry, with entries sorted deepest first.
// list.order gives the entry indexes from left to right. For three strings in variant 0, the
// deepest P3 stands at position 2 in the middle, P2 at 3 and P1 at 1. Variant 1 lists the entries
// right to left, and variant 2 keeps them in entry order.
TEST(InstallationPositions, FollowTheTableForEveryCountAndVariant) {
  struct Case {
    int n, variant;
    std::vector<int> positions, order;
  };
  const Case cases[] = {
      {1, 0, {1}, {1}},
      {1, 1, {1}, {1}},
      {2, 0, {1, 2}, {1, 2}},
      {2, 1, {2, 1}, {2, 1}},
      {2, 2, {1, 2}, {1, 2}},
      {3, 0, {2, 3, 1}, {3, 1, 2}},
      {3, 1, {3, 2, 1}, {3, 2, 1}},
      {3, 2, {1, 2, 3}, {1, 2, 3}},
      {4, 0, {2, 3, 1, 4}, {3, 1, 2, 4}},
      {4, 1, {4, 3, 2, 1}, {4, 3, 2, 1}},
      {4, 2, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {5, 0, {3, 4, 2, 5, 1}, {5, 3, 1, 2, 4}},
      {5, 1, {5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
      {5, 2, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " variant " + std::to_string(c.variant));
    EXPECT_EQ(installationPositions(c.n, c.variant), c.positions);
    InstallationData data = strings(c.n, c.variant);
    const InstallationList list = built(data);
    ASSERT_EQ(list.count(), c.n);
    std::vector<int> order;  // entries left to right, numbered from 1
    // list.order is zero-based; adding 1 lets it compare with the one-based table.
    for (int j = 0; j < c.n; ++j) order.push_back(list.order[static_cast<std::size_t>(j)] + 1);
    EXPECT_EQ(order, c.order);
    for (int i = 0; i < c.n; ++i)
      EXPECT_EQ(list.entries[static_cast<std::size_t>(i)].position,
                c.positions[static_cast<std::size_t>(i)]);
  }
}

// Entries are sorted by pipe bottom, deepest first. A and C tie at 5.00 and keep their store
// order.
TEST(InstallationList, DeepestPipeBottomComesFirstAndTiesKeepStoreOrder) {
  InstallationData data;
  data.installation({.name = "A", .bottom = "5.00"});
  data.installation({.name = "B", .bottom = "9.00"});
  data.installation({.name = "C", .bottom = "5.00"});
  const InstallationList list = built(data);
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.entries[0].name, "B");
  EXPECT_EQ(list.entries[1].name, "A");
  EXPECT_EQ(list.entries[2].name, "C");
}

TEST(InstallationList, CentreXInTheStandardVariantAlternatesAroundTheAxis) {
  InstallationData data = strings(5, 0);
  // With an xOffset of 195, the borehole axis moves from 80 to 275. The deepest entry stands on
  // the axis, and the others alternate right then left, each further out than the last pair.
  data.state.xOffset = 195;
  const InstallationList list = built(data);
  // Entries deepest first: P5, P4, P3, P2, P1, all 50 mm (d/50 = 1, d/25 = 2).
  const double expected[] = {275, 275 + 1 + 1 + 1, 275 - 1 - 1 - 1, 275 + 1 + 2 + 1 + 2,
                             275 - 1 - 2 - 1 - 2};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(list.entries[static_cast<std::size_t>(i)].centreX, expected[i], 1e-9) << i;
}

TEST(InstallationList, CentreXInVariantOneStandsSideBySideFromTheLeftWall) {
  struct Case {
    int n;
    std::vector<double> leftToRight;
  };
  // The 1000 mm borehole's left wall lies at 80 - 20 = 60.
  const Case cases[] = {
      {1, {62}},
      {2, {62, 62 + 1 + 3 + 1}},  // two strings keep 3 mm apart
      {3, {62, 65, 68}},
      {5, {62, 65, 68, 71, 74}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    InstallationData data = strings(c.n, 1);
    const InstallationList list = built(data);
    // leftToRight(j) picks the entry at the j-th place from the left, whatever its depth rank.
    for (int j = 0; j < c.n; ++j)
      EXPECT_NEAR(list.leftToRight(j).centreX, c.leftToRight[static_cast<std::size_t>(j)], 1e-9)
          << j;
  }
}

// Starting from a factor of 1.0, variant 0 lowers the factor in tenths until the two 125 mm pipes
// fit the hole. A factor the user lowered is kept, and variant 1 is left unscaled.
TEST(InstallationList, TooWidePipesAreScaledDownInTenthsUntilTheyFit) {
  struct Case {
    const char* hole;
    int variant;
    double factor;  // the user's choice
    double fittedFactor;
    int drawnDiameter;
  };
  const Case cases[] = {
      {"300", 0, 1.0, 0.5, 62},    // 2.5 + 5 + 2 = 9.5 > 6 until 0.5
      {"1000", 0, 1.0, 1.0, 125},  // room enough
      {"300", 1, 1.0, 1.0, 125},   // variant 1 is never fitted
      {"300", 0, 0.7, 0.7, 88},    // the user's own factor is kept
      {"3", 0, 1.0, 0.1, 12},      // hopeless: the smallest factor, and the run ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hole) + " variant " + std::to_string(c.variant));
    InstallationData data;
    data.state.installationVariant = c.variant;
    data.state.diameterFactor = c.factor;
    data.casing({{"0.00", "10.00", "1", "", c.hole}});
    for (const char* name : {"A", "B"})
      data.installation({.name = name, .bottom = "8.00"},
                        {{.from = "0", .to = "8", .diameter = "125"}});
    const InstallationList list = built(data);
    // The fitted factor is written back into the caller's state, not only into the list.
    EXPECT_NEAR(data.state.diameterFactor, c.fittedFactor, 1e-9);
    EXPECT_EQ(list.entries[0].drawnDiameter, c.drawnDiameter);
    // fittedDiameters is set only when the fitting lowered the factor below the user's.
    EXPECT_EQ(list.fittedDiameters, c.fittedFactor < c.factor);
  }
}

TEST(InstallationList, ReadsHeightsRestWaterTestsAndSleeveDepth) {
  InstallationData data;
  data.installation({.name = "P",
                     .height1 = "",
                     .closure = "32",
                     .height2 = "",
                     .height2Adriatic = "",
                     .restWater = "",
                     .tests = "2",
                     .testRate = "0.8"});
  // The cell is set directly after the row is added; its stored text has a trailing "§", and it
  // reads as 468.93.
  data.stores.installations.setCell(0, row::installation::Point1Adriatic, "468.93§");
  const InstallationList list = built(data);
  const InstallationEntry& e = list.entries.at(0);
  EXPECT_NEAR(e.height1, 312.25, 1e-9) << "müA less 156.68";
  EXPECT_NEAR(e.height2, 312.25, 1e-9) << "no second height: the first";
  EXPECT_EQ(e.restWaterDepth, 1000.0) << "empty: no rest water level";
  EXPECT_EQ(e.testKind, 'P');
  // Code 32 gives a 1.5 m sleeve, so its depth below the pipe top is 312.45 + 1.5 - 312.25 = 1.7.
  EXPECT_NEAR(e.sleeveDepth, 312.45 + 1.5 - 312.25, 1e-9);
}

// A bottom that is not a number drops its whole installation. A pipe diameter that is not a number
// drops only that pipe, so "Rohr" keeps one pipe and takes 40 from it. The messages follow the
// store order.
TEST(InstallationList, DamagedValuesLeaveTheirInstallationOutAndAreToldOnce) {
  InstallationData data;
  data.installation({.name = "gut", .bottom = "9.00"}, {{.from = "0", .to = "9"}});
  data.installation({.name = "kaputt", .bottom = "neun"});
  data.installation(
      {.name = "Rohr", .bottom = "5.00"},
      {{.from = "0", .to = "4", .diameter = "5o"}, {.from = "4", .to = "5", .diameter = "40"}});
  DrawingNotes notes;
  const InstallationList list = built(data, notes);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.entries[1].name, "Rohr");
  EXPECT_EQ(list.entries[1].pipes.size(), 1u);
  EXPECT_EQ(list.entries[1].drawnDiameter, 40) << "from the first pipe that can be drawn";
  ASSERT_EQ(notes.messages().size(), 2u);
  EXPECT_EQ(notes.messages()[0],
            "Ausbau kaputt: Rohr UK \"neun\" ist keine Zahl; der Ausbau wurde nicht gezeichnet.");
  EXPECT_EQ(notes.messages()[1],
            "Ausbau Rohr, Teilrohr 1: Rohrdurchmesser \"5o\" ist keine Zahl; das Teilrohr wurde "
            "nicht gezeichnet.");
}

TEST(InstallationList, MoreThanFiveInstallationsAreCutToFiveAndTold) {
  InstallationData data = strings(5, 0);
  data.site(row::site::InstallationCount, "7");
  // The store gets seven columns to match the count, but only five of them hold data.
  data.stores.installations.setColumnCount(7);
  DrawingNotes notes;
  const InstallationList list = built(data, notes);
  EXPECT_EQ(list.count(), 5);
  ASSERT_EQ(notes.messages().size(), 1u);
  EXPECT_NE(notes.messages()[0].find("größer als 5"), std::string::npos);

  // A count that is not a number leaves the list empty and gives exactly one message.
  data.site(row::site::InstallationCount, "zwei");
  DrawingNotes countNotes;
  EXPECT_EQ(built(data, countNotes).count(), 0);
  EXPECT_EQ(countNotes.messages().size(), 1u);
}

TEST(InstallationList, ANumberOutsideThePipeBlocksDrawsNoPipesAndIsTold) {
  InstallationData data;
  data.installation({.name = "P", .bottom = "5.00"}, {{.from = "0", .to = "5"}});
  // The number cell reads as 7, which lies outside 1 to 5. The installation stays in the list, but
  // its pipes are not drawn.
  data.stores.installations.setCell(0, row::installation::Number, "7§7");
  DrawingNotes notes;
  const InstallationList list = built(data, notes);
  ASSERT_EQ(list.count(), 1);
  EXPECT_TRUE(list.entries[0].pipes.empty());
  ASSERT_EQ(notes.messages().size(), 1u);
  EXPECT_EQ(notes.messages()[0],
            "Ausbau P: die laufende Nummer \"7\" liegt nicht zwischen 1 und 5; seine Teilrohre "
            "wurden nicht gezeichnet.");
}

TEST(InstallationHeadings, StandBesideTheTableForEveryCount) {
  RecordingCanvas canvas;
  DrawingState state;
  state.xOffset = 195;
  // For two strings, a heading text and one vertical line from y 48 to 10 are drawn.
  drawInstallationHeadings(canvas, 2, state);
  EXPECT_EQ(
      canvas.describe(),
      (std::vector<std::string>{
          "dxf_text AUSBAU_RWSP_TEXT \"Ruhewasserspiegel    Rohrkolonne\" 289.00 45.00 1.80 0.00",
          "dxf_linie AUSBAU_RWSP_TEXT C 312.00 48.00 312.00 10.00"}));
  // Clearing the canvas between calls shows that a count of zero draws nothing at all.
  canvas.clear();
  drawInstallationHeadings(canvas, 0, state);
  EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace velda

/*
 * Tests drawSampleColumn, which draws the samples of a sample table on the PROBEN layer. It draws
 * an outline first, then for each sample a leader from the column edge, a depth label and a symbol
 * chosen by the sample kind. sampleTable, state and drawn build the table, a drawing state with an
 * end depth of 10 m, and the call itself, with the count defaulting to the number of samples. At
 * the scale from "4mpw100wf", 10 m becomes the outline's 100 mm height. The cases cover circles
 * and their filled quarters, penetration-test bars, boxed and named kinds, the landscape shift,
 * and counts that are not numbers.
 */
#include "drawing/profile/sample_column.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/profile_column_calls.h"
#include "drawing/recording_canvas.h"
#include "drawing/text_metrics.h"

namespace velda {
namespace {

using testing::callsOn;
using testing::describedOn;
using testing::textCall;

struct Sample {
  std::string from;
  std::string to;
  std::string kind;
  std::string shift = "0.00";  // cm
  std::string mark{};
};

TextTable sampleTable(const std::vector<Sample>& samples) {
  TextTable table(sample_col::Count, 1);
  int row = 1;
  for (const Sample& s : samples) {
    table.setCell(sample_col::DepthFrom, row, s.from);
    table.setCell(sample_col::DepthTo, row, s.to);
    table.setCell(sample_col::Kind, row, s.kind);
    // The shift is written to column 6 by number.
    table.setCell(6, row, s.shift);
    table.setCell(sample_col::InvestigationMark, row, s.mark);
    ++row;
  }
  return table;
}

DrawingState state(const char* optionCode = "4mpw100wf") {
  DrawingState s;
  s.optionCode = optionCode;
  s.scaleDenominator = scaleDenominatorOf(s.optionCode);
  s.endDepth = 10.0;
  return s;
}

struct Drawn {
  RecordingCanvas canvas;
  Status status;
};

Drawn drawn(const std::vector<Sample>& samples, const char* optionCode = "4mpw100wf",
            std::string count = {}) {
  if (count.empty()) count = std::to_string(samples.size());
  Drawn d;
  d.status = drawSampleColumn(d.canvas, sampleTable(samples), count, state(optionCode));
  return d;
}

// The calls of the first sample, after the outline.
std::vector<std::string> sampleLines(const Drawn& d) {
  // The first described call is the column outline, which is dropped here.
  auto lines = describedOn(d.canvas, kSampleLayer);
  lines.erase(lines.begin());
  return lines;
}

TEST(SampleColumn, DisturbedSamplesAreCirclesWithTheirQuartersFilled) {
  struct Case {
    Sample sample;
    std::vector<std::string> start;  // leader, depth range, circle
    std::size_t diagonals;
    std::size_t solids;
  };
  const Case cases[] = {
      {{"2.00", "2.50", "11", "0.10", "[B]"},
       {"dxf_plinie PROBEN C (155.00 -25.00) (157.00 -26.00) (182.50 -26.00)",
        "dxf_text PROBEN \"2.00-2.50\" 157.00 -25.90 1.80 0.00",
        "dxf_kreis PROBEN 182.50 -24.50 1.50"},
       0,
       0},
      // a sample taken at one depth is labelled there with that depth alone
      {{"2.00", "", "12"},
       {"dxf_plinie PROBEN C (155.00 -20.00) (157.00 -20.00) (182.50 -20.00)",
        "dxf_text PROBEN \"2.00\" 157.00 -19.90 1.80 0.00", "dxf_kreis PROBEN 182.50 -18.50 1.50"},
       2,
       0},
      {{"2.00", "2.50", "13"}, {}, 2, 12},  // upper and lower quarters
      {{"2.00", "2.50", "23"}, {}, 2, 6},   // upper quarter
      {{"2.00", "2.50", "24"}, {}, 2, 18},  // upper, right and lower
      {{"2.00", "2.50", "25"}, {}, 2, 24},  // all four
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample.kind);
    const Drawn d = drawn({c.sample});
    EXPECT_TRUE(d.status.ok());
    const auto lines = sampleLines(d);
    ASSERT_GE(lines.size(), c.start.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.start.size()), c.start);
    EXPECT_EQ(callsOn(d.canvas, kSampleLayer, Primitive::Linie).size(), c.diagonals);
    const auto solids = callsOn(d.canvas, kSampleLayer, Primitive::Solid);
    EXPECT_EQ(solids.size(), c.solids);
    // every wedge piece lies in its circle: centre, then two points on it
    for (const RecordedCall& solid : solids) {
      // Solid points are the centre first, then three points on the circle of radius 1.5.
      const DrawingPoint centre = solid.points[0];
      for (std::size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(std::hypot(solid.points[i].x - centre.x, solid.points[i].y - centre.y), 1.5,
                    1e-9);
    }
  }
}

TEST(SampleColumn, QuartersLieBetweenTheDiagonalsOnTheirSide) {
  // With no shift the leader ends at -25, so the circle's centre is at -25 + 1.5 = -23.5.
  const Drawn upper = drawn({{"2.00", "2.50", "23"}});
  // centre (182.5, -23.5): the upper wedge stays above the centre, within 45 degrees of the
  // vertical
  for (const RecordedCall& solid : callsOn(upper.canvas, kSampleLayer, Primitive::Solid)) {
    for (std::size_t i = 1; i < 4; ++i) {
      const double dx = solid.points[i].x - 182.5;
      const double dy = solid.points[i].y - (-23.5);
      EXPECT_GE(dy, std::abs(dx) - 1e-9);
    }
  }
}

TEST(SampleColumn, InvestigationMarkEndsBeforeTheSymbol) {
  const Drawn d = drawn({{"2.00", "2.50", "11", "0.00", "[BT]"}});
  const RecordedCall* mark = textCall(d.canvas, "[BT]");
  ASSERT_NE(mark, nullptr);
  // The mark's right end, with its width measured as height code 18, lies 3 mm left of x 184,
  // which is one circle diameter. Its baseline is at -25 + 0.3.
  EXPECT_NEAR(mark->numbers[0] + textWidthMm("[BT]", 18), 184.0 - 3.0, 1e-9);
  EXPECT_NEAR(mark->numbers[1], -24.7, 1e-9);
}

TEST(SampleColumn, PenetrationTestHangsAtItsDepthFromWithABarOfItsBlowCount) {
  // 35 blows fill half of the 12 mm scale.
  const Drawn d = drawn({{"5.00", "35", "15", "-0.20"}});
  EXPECT_EQ(sampleLines(d),
            (std::vector<std::string>{
                "dxf_plinie PROBEN C (155.00 -50.00) (157.00 -48.00) (184.00 -48.00)",
                "dxf_rechteck PROBEN 157.00 -46.00 169.00 -48.00",
                "dxf_text PROBEN \"5.00\" 171.00 -47.70 1.80 0.00",
                "dxf_text PROBEN \"SPT\" 179.50 -47.70 1.80 0.00",
                "dxf_rechteck_voll PROBEN 7 157.00 -46.00 163.00 -48.00",
                "dxf_text PROBEN \"35\" 161.50 -50.00 1.80 0.00"}));
}

TEST(SampleColumn, ABlowCountKeptWithDecimalsIsShownAsAWholeNumber) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  // Whole counts stored with ".00" lose the decimals, while "17.50" and "k.A." are drawn
  // unchanged.
  const Case cases[] = {{"17.00", "17"}, {"17", "17"}, {"17.50", "17.50"}, {"k.A.", "k.A."}};
  for (const Case& c : cases) {
    const Drawn d = drawn({{"5.00", c.stored, "15", "-0.20"}});
    EXPECT_NE(textCall(d.canvas, c.shown), nullptr) << c.stored;
    if (std::string(c.stored) != c.shown) {
      EXPECT_EQ(textCall(d.canvas, c.stored), nullptr);
    }
  }
}

TEST(SampleColumn, BoxedSamplesAndTestsShowTheirNames) {
  struct Case {
    const char* kind;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"2",
       {"dxf_plinie PROBEN C (155.00 -38.00) (157.00 -38.00) (184.00 -38.00)",
        "dxf_rechteck PROBEN 179.50 -35.00 184.00 -38.00",
        "dxf_text PROBEN \"3.50-3.80\" 157.00 -37.90 1.80 0.00",
        "dxf_text PROBEN \"100\" 179.80 -37.70 1.80 0.00"}},
      {"17",
       {"dxf_plinie PROBEN C (155.00 -38.00) (157.00 -38.00) (184.00 -38.00)",
        "dxf_text PROBEN \"3.50\" 157.00 -37.90 1.80 0.00",
        "dxf_text PROBEN \"WPC\" 178.60 -37.70 1.80 0.00"}},
      {"14",
       {"dxf_plinie PROBEN C (155.00 -38.00) (157.00 -38.00) (184.00 -38.00)",
        "dxf_text PROBEN \"3.50-3.80\" 157.00 -37.90 1.80 0.00",
        "dxf_text PROBEN \"MC\" 180.40 -37.70 1.80 0.00"}},
      // kinds without a symbol draw nothing, not even the leader
      {"16", {}},
      {"99", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(sampleLines(drawn({{"3.50", "3.80", c.kind}})), c.lines);
  }
}

TEST(SampleColumn, LandscapeSheetsMoveEverySampleEightyFiveMillimetresRight) {
  const std::vector<Sample> samples{{"2.00", "2.50", "13", "0.00", "[B]"},
                                    {"5.00", "12", "15"},
                                    {"3.50", "3.80", "26", "0.00", "[T]"}};
  const auto portrait = drawn(samples).canvas.calls();
  const auto landscape = drawn(samples, "3mpw100wf").canvas.calls();
  ASSERT_EQ(portrait.size(), landscape.size());
  // Only x values move: the first number for texts and circles, both x values for lines and
  // rectangles, and every point for polylines and solids. Comparing call by call also requires the
  // same order.
  for (std::size_t i = 0; i < portrait.size(); ++i) {
    RecordedCall moved = portrait[i];
    const bool xy = moved.primitive == Primitive::Text || moved.primitive == Primitive::Kreis;
    const bool twoPoints = moved.primitive == Primitive::Linie ||
                           moved.primitive == Primitive::Rechteck ||
                           moved.primitive == Primitive::RechteckVoll;
    if (xy || twoPoints) moved.numbers[0] += 85.0;
    if (twoPoints) moved.numbers[2] += 85.0;
    for (auto& p : moved.points) p.x += 85.0;
    EXPECT_EQ(describeCall(moved), describeCall(landscape[i])) << i;
  }
}

TEST(SampleColumn, ACountThatIsNoNumberDrawsNoSampleAndSaysSo) {
  const std::vector<Sample> samples{{"2.00", "2.50", "11"}};
  // A word, a number with trailing letters and a decimal are all rejected; the message quotes the
  // count, and only the outline is drawn.
  for (const char* count : {"sechs", "6x", "2.5"}) {
    SCOPED_TRACE(count);
    const Drawn d = drawn(samples, "4mpw100wf", count);
    ASSERT_FALSE(d.status.ok());
    EXPECT_NE(d.status.message().find(std::string("\"") + count + "\""), std::string::npos)
        << d.status.message();
    EXPECT_EQ(describedOn(d.canvas, kSampleLayer),
              std::vector<std::string>{"dxf_plinie PROBEN C (155.00 0.00) (155.00 -100.00) "
                                       "(185.00 -100.00) (185.00 0.00)"});
  }
  // A blank count is treated as empty, so it succeeds with the outline as the only call.
  const Drawn none = drawn(samples, "4mpw100wf", " ");
  EXPECT_TRUE(none.status.ok()) << "an empty count means no samples";
  EXPECT_EQ(none.canvas.calls().size(), 1u);
}

TEST(SampleColumn, ASampleWithoutKindDrawsNothingButCounts) {
  // Count 2 reads only the first two rows. The first row's kind is no number, so nothing is drawn
  // for it but it still counts, and the third row is never reached.
  const Drawn d = drawn({{"1.00", "1.50", "PROBENART   F E H L T ! ! ! !"},
                         {"2.00", "2.50", "1"},
                         {"3.00", "3.50", "1"}},
                        "4mpw100wf", "2");
  EXPECT_TRUE(d.status.ok());
  const auto leaders = callsOn(d.canvas, kSampleLayer, Primitive::Plinie);
  ASSERT_EQ(leaders.size(), 2u) << "the outline and the second sample's leader";
  // The second leader starts at y -25, the bottom of the second sample's 2.00 to 2.50 m range.
  EXPECT_EQ(leaders[1].points.front().y, -25.0);
}

}  // namespace
}  // namespace velda

/*
 * Tests computePlottedValues, which writes into each row the value the diagram draws, and the
 * number parsers probingCount and probingNumber. A count followed by zero steps is shared over the
 * run, an empty or unreadable step is drawn as 0, and a lone count above 100 is cut to 100. The
 * last row keeps its own count, and rows above the first shown row get no value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/probing/probing_values.h"
#include "probing_rows.h"

namespace velda {
namespace {

using test::plottedOf;
using test::probingRows;

struct PlotCase {
  const char* name;
  std::vector<std::string> counts;
  std::vector<std::string> plotted;
};

class PlottedValues : public ::testing::TestWithParam<PlotCase> {};

TEST_P(PlottedValues, EachStepGetsTheValueItIsDrawnWith) {
  auto rows = probingRows(GetParam().counts);
  EXPECT_TRUE(computePlottedValues(rows, 1));
  EXPECT_EQ(plottedOf(rows), GetParam().plotted);
}

// 10 over three steps is 3.33, stored as "3.30". A spread value of 150 is not capped, and the last
// row keeps 250.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlottedValues,
    ::testing::Values(
        PlotCase{"SpreadOverThree", {"5", "12", "0", "0", "6"}, {"5", "4.00", "4.00", "4.00", "6"}},
        PlotCase{"SpreadOverTwo", {"7", "0", "3"}, {"3.50", "3.50", "3"}},
        PlotCase{"SpreadReachingTheLastRow", {"12", "0", "0"}, {"4.00", "4.00", "4.00"}},
        PlotCase{"SpreadRoundedToOneDecimal", {"10", "0", "0", "1"}, {"3.30", "3.30", "3.30", "1"}},
        PlotCase{"CountAbove100Capped", {"150", "4"}, {"100", "4"}},
        PlotCase{"Count101Capped", {"101", "4"}, {"100", "4"}},
        PlotCase{"Count100Kept", {"100", "4"}, {"100", "4"}},
        PlotCase{"LargeSpreadNotCapped", {"300", "0", "9"}, {"150.00", "150.00", "9"}},
        PlotCase{"EmptyStepsDrawnAsZero", {"", "3", "", "4"}, {"0", "3", "0", "4"}},
        PlotCase{"LoneZero", {"0", "2"}, {"0", "2"}},
        PlotCase{"EmptyLastRowStaysEmpty", {"3", ""}, {"3", ""}},
        PlotCase{"LastRowKeepsItsOwnCount", {"3", "250"}, {"3", "250"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Starting at row 3 leaves rows 1 and 2 empty; 5, 0 then gives 2.50 twice.
TEST(PlottedValuesRows, RowsAboveTheFirstShownRowAreLeftAlone) {
  auto rows = probingRows({"9", "9", "5", "0", "2"});
  EXPECT_TRUE(computePlottedValues(rows, 3));
  EXPECT_EQ(plottedOf(rows), (std::vector<std::string>{"", "", "2.50", "2.50", "2"}));
}

// Changing the second step from 0 to 3 and computing again gives 3 / 2 = 1.50 for it and the next
// zero. No value left from the first run survives.
TEST(PlottedValuesRows, ComputingAgainGivesTheSameValues) {
  auto rows = probingRows({"12", "0", "0", "4"});
  ASSERT_TRUE(computePlottedValues(rows, 1));
  rows[2].blows = "3";
  ASSERT_TRUE(computePlottedValues(rows, 1));
  EXPECT_EQ(plottedOf(rows), (std::vector<std::string>{"12", "1.50", "1.50", "4"}));
}

// "x7" and "1.5" are not all digits, so they draw as 0 and their depths are listed together.
TEST(PlottedValuesRows, ACountThatIsNoNumberIsAnEmptyStepAndIsReported) {
  auto rows = probingRows({"4", "x7", "5", "1.5", "6"});
  const Status status = computePlottedValues(rows, 1);
  ASSERT_FALSE(status);
  EXPECT_NE(status.message().find("0.20, 0.40"), std::string::npos) << status.message();
  EXPECT_EQ(plottedOf(rows), (std::vector<std::string>{"4", "0", "5", "0", "6"}));
}

TEST(PlottedValuesRows, AGridWithoutDataRowsIsNothingToDo) {
  std::vector<ProbingRow> rows{ProbingRow{}};
  EXPECT_TRUE(computePlottedValues(rows, 1));
  EXPECT_EQ(rows.size(), 1u);
}

// Counts take digits only: leading zeros pass, but a sign, a trailing space or a value too large
// is refused. Numbers accept a decimal comma and surrounding spaces but refuse "inf".
TEST(ProbingNumbers, CountsAreDigitsOnly) {
  EXPECT_EQ(probingCount("17"), 17);
  EXPECT_EQ(probingCount("007"), 7);
  EXPECT_EQ(probingCount(""), std::nullopt);
  EXPECT_EQ(probingCount("-3"), std::nullopt);
  EXPECT_EQ(probingCount("3 "), std::nullopt);
  EXPECT_EQ(probingCount("99999999999"), std::nullopt);
  EXPECT_EQ(probingNumber("1,50"), 1.5);
  EXPECT_EQ(probingNumber(" 412.30 "), 412.3);
  EXPECT_EQ(probingNumber("abc"), std::nullopt);
  EXPECT_EQ(probingNumber("inf"), std::nullopt);
}

}  // namespace
}  // namespace velda

// The field-line format: code "§" text, and how a sequence of lines fills a
// page grid.
#include <gtest/gtest.h>

#include "store/field_line.h"

namespace velda {
namespace {

// One table row: a raw line and the code and text that parseFieldLine is expected to split it
// into.
struct ParseCase {
  const char* line;
  const char* code;
  const char* text;
};

class FieldLineParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FieldLineParseTest, SplitsAtTheFirstSeparator) {
  const auto value = parseFieldLine(GetParam().line);
  EXPECT_EQ(value.code, GetParam().code);
  EXPECT_EQ(value.text, GetParam().text);
}

// The cases cover a lone separator, code without text, text without code, and a second "§" that
// stays part of the text. A line without any separator becomes all text with an empty code,
// umlauts sit on both sides, and the empty line gives two empty parts.
INSTANTIATE_TEST_SUITE_P(
    Lines, FieldLineParseTest,
    ::testing::Values(ParseCase{"3§Vermessung", "3", "Vermessung"}, ParseCase{"§", "", ""},
                      ParseCase{"2.50§", "2.50", ""}, ParseCase{"§nur Text", "", "nur Text"},
                      ParseCase{"a§b§c", "a", "b§c"}, ParseCase{"ohne Trenner", "", "ohne Trenner"},
                      ParseCase{"Köln§Straße", "Köln", "Straße"}, ParseCase{"", "", ""}));

TEST(FieldLineTest, WritesBothPartsAlways) {
  EXPECT_EQ(fieldLine("3", "Vermessung"), "3§Vermessung");
  EXPECT_EQ(fieldLine("", ""), "§");
  EXPECT_EQ(fieldLine("1.00", "1.00"), "1.00§1.00");
  PageGrid grid(3);
  grid.setCode(1, "x");
  // The range 1 to 4 yields four lines, and every row without code or text still gives a lone "§".
  EXPECT_EQ(fieldLines(grid, 1, 4), (std::vector<std::string>{"x§", "§", "§", "§"}));
}

TEST(FieldLineTest, ReadingLeavesRowsOfEmptyLinesAndCountsLinesBeyondThePage) {
  PageGrid grid(4);
  grid.setCode(2, "bleibt");
  grid.setText(2, "bleibt");
  // Of the five lines only the first three land in rows 1 to 3. The last two count as beyond the
  // page, so the result is 2. The empty second line leaves row 2 as it was, and "c" without a
  // separator becomes text with an empty code.
  const int beyond = readFieldLines({"a§A", "", "c", "d§D", "e§E"}, grid);
  EXPECT_EQ(beyond, 2);
  EXPECT_EQ(grid.code(1), "a");
  EXPECT_EQ(grid.text(1), "A");
  EXPECT_EQ(grid.code(2), "bleibt");
  EXPECT_EQ(grid.code(3), "");
  EXPECT_EQ(grid.text(3), "c");
  EXPECT_EQ(grid.rowCount(), 4);
}

TEST(FieldLineTest, ClearingTouchesOnlyCodeAndText) {
  PageGrid grid(3);
  grid.setType(1, "N");
  grid.setCode(1, "1");
  grid.setText(1, "1");
  // Rows 1 to 2 lose code and text, but the type set in row 1 must survive.
  clearCodesAndTexts(grid, 1, 2);
  EXPECT_EQ(grid.type(1), "N");
  EXPECT_EQ(grid.code(1), "");
  EXPECT_EQ(grid.text(1), "");
}

}  // namespace
}  // namespace velda

/*
 * Checks the component matrix in three ways: how a ';'-separated line splits into fields, how a
 * row table grows to its widest row and reads empty outside its cells, and how a component's
 * column is found by its text.
 */
#include "dictionary/component_matrix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velda {
namespace {

using Fields = std::vector<std::string>;

TEST(ComponentMatrix, SplitsLinesIntoFields) {
  const struct {
    std::string line;
    Fields fields;
  } cases[] = {
      {"a;b;c", {"a", "b", "c"}},
      {"a;b;", {"a", "b"}},          // a ";" at the very end adds nothing
      {"a;;b", {"a", "", "b"}},
      {";", {""}},
      {";;", {"", ""}},
      {"ohne", {"ohne"}},
      {"", {}},
      {"a;b;;", {"a", "b", ""}},
  };
  // A field ends at each ';', and a last field follows only if text remains after it. So "a;b;;"
  // gives a, b and one empty field, and "" gives no fields.
  for (const auto& c : cases) EXPECT_EQ(splitMatrixFields(c.line), c.fields) << c.line;
}

TEST(ComponentMatrix, GrowsToItsWidestRowAndReadsEmptyOutside) {
  // Rows of different widths, even an empty one, all count as rows. Reading outside them, at row
  // 3, row -1 or column 3 of a two-cell row, gives "" and does not fail.
  ComponentMatrix matrix;
  matrix.appendRow({"a", "b"});
  matrix.appendRow({});
  matrix.appendRow({"x", "y", "z", "X"});
  EXPECT_EQ(matrix.rowCount(), 3);
  EXPECT_EQ(matrix.columnCount(), 4);
  EXPECT_EQ(matrix.cell(2, 3), "X");
  EXPECT_TRUE(matrix.isMarked(2, 3));
  EXPECT_EQ(matrix.cell(0, 3), "");
  EXPECT_EQ(matrix.cell(1, 0), "");
  EXPECT_EQ(matrix.cell(3, 0), "");
  EXPECT_EQ(matrix.cell(-1, 0), "");
  EXPECT_FALSE(matrix.isMarked(0, 9));
}

TEST(ComponentMatrix, FindsComponentsByTheirTextFromColumnThree) {
  ComponentMatrix matrix;
  matrix.appendRow({"Klasse", "", "", "", "L", "L", "L"});
  matrix.appendRow({"Sand", "Sand", "Sand", "", "Sand", "Kies", "Sand"});
  // Columns 0 to 2 of the second row also hold "Sand", so the search starts at column 3 and
  // returns the first match from there.
  EXPECT_EQ(matrix.findComponentColumn("Sand"), 4);   // leftmost component, not a label
  EXPECT_EQ(matrix.findComponentColumn("Kies"), 5);
  EXPECT_EQ(matrix.findComponentColumn("Torf"), -1);
  EXPECT_EQ(matrix.findComponentColumn(""), -1);      // column 3 has no text
}

}  // namespace
}  // namespace velda

/*
 * Checks ListTable, which stores each code list as a pair of columns. A pair is a sequence of
 * code/text entries whose first entry is the list header. findList looks a list up by the number
 * in its header key. cell, rowCount and columnCount show all pairs side by side as a grid.
 */
#include "dictionary/list_table.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

// addPair takes the header entry and returns the new pair; the remaining entries are appended to
// it in order.
ListTable tableOf(std::initializer_list<ListTable::Pair> pairs) {
  ListTable table;
  for (const auto& p : pairs) {
    auto& added = table.addPair(p.front());
    added.insert(added.end(), p.begin() + 1, p.end());
  }
  return table;
}

// The key "L8" matches number 8. When two pairs share it, the later one wins. Number 0, an absent
// number and an empty table all give nullptr.
TEST(ListTable, FindsTheRightmostPairWithTheListKey) {
  const ListTable table = tableOf({{{"L4", "Aufschlussart"}, {"51", "Bohrung"}},
                                   {{"L8", "Farbe alt"}, {"1", "weiß"}},
                                   {{"L8", "Farbe"}, {"7", "gelb"}},
                                   {{"L48", "Andere"}}});
  ASSERT_NE(table.findList(8), nullptr);
  EXPECT_EQ(table.findList(8)->front().text, "Farbe");
  EXPECT_EQ(table.findList(4)->at(1).code, "51");
  EXPECT_EQ(table.findList(5), nullptr);
  EXPECT_EQ(table.findList(0), nullptr);
  EXPECT_EQ(ListTable{}.findList(4), nullptr);
}

// Two pairs give four columns, and the row count is the longest pair's length. Cells below a
// shorter list, and any row or column outside the grid, negative ones included, read as "".
TEST(ListTable, ShowsTwoColumnsPerListAndEmptyCellsBelowShortLists) {
  const ListTable table = tableOf({{{"L4", "Aufschlussart"}, {"51", "Bohrung"}, {"52", "Schurf"}},
                                   {{"L8", "Farbe"}}});
  EXPECT_EQ(table.columnCount(), 4);
  EXPECT_EQ(table.rowCount(), 3);
  EXPECT_EQ(table.cell(0, 0), "L4");
  EXPECT_EQ(table.cell(2, 1), "Schurf");
  EXPECT_EQ(table.cell(0, 3), "Farbe");
  EXPECT_EQ(table.cell(1, 2), "");
  EXPECT_EQ(table.cell(3, 0), "");
  EXPECT_EQ(table.cell(0, 4), "");
  EXPECT_EQ(table.cell(-1, 0), "");
  EXPECT_EQ(table.cell(0, -1), "");
  EXPECT_EQ(ListTable{}.rowCount(), 0);
}

}  // namespace
}  // namespace velda

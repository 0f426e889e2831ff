#include "entry/list_keys.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

struct StepCase {
  int highlighted;
  int count;
  int step;
  int expected;
};

TEST(ListKeysTest, ArrowKeysStartAtTheFirstEntryAndStopAtTheEnds) {
  const StepCase cases[] = {
      {-1, 5, +1, 0},  // the first Down highlights the first entry, not the second
      {-1, 5, -1, 0},  // so does the first Up
      {0, 5, +1, 1},   {3, 5, -1, 2},
      {4, 5, +1, 4},   // the last entry stays
      {0, 5, -1, 0},   // the first entry stays
      {-1, 0, +1, -1},  // an empty list highlights nothing
      {7, 5, +1, 0},   // a highlight beyond the list starts again at the top
  };
  for (const StepCase& c : cases)
    EXPECT_EQ(highlightAfterStep(c.highlighted, c.count, c.step), c.expected)
        << c.highlighted << " of " << c.count << " step " << c.step;
}

TEST(ListKeysTest, EnterTakesTheHighlightedEntryOrElseTheFirst) {
  EXPECT_EQ(entryTakenByEnter(-1, 3), 0);
  EXPECT_EQ(entryTakenByEnter(2, 3), 2);
  EXPECT_EQ(entryTakenByEnter(-1, 0), -1);
  EXPECT_EQ(entryTakenByEnter(5, 3), 0);
}

}  // namespace
}  // namespace velda

/*
 * Tests TitleSequence, which is started with a client width and height and then advanced by
 * tick(); tick() returns true while the movement goes on. The first label's left starts at the
 * width and drops by 20 per tick until it is 20 or less. The third label's top starts at the
 * height and rises by 8 per tick until it is 300 or less.
 */
#include "shell/title_sequence.h"

#include <gtest/gtest.h>

namespace velda {
namespace {

// Runs the movement and returns the number of ticks, or -1 if it never ends.
int ticksUntilStill(TitleSequence& title) {
  // The cap of 100000 ticks turns a movement that never stops into the result -1.
  for (int ticks = 0; ticks < 100000; ++ticks)
    if (!title.tick()) return ticks + 1;
  return -1;
}

TEST(TitleSequence, EndsForEveryClientWidth) {
  for (int width = 0; width <= 2000; ++width) {
    TitleSequence title;
    title.start(width, 600);
    // A width of 20 or less leaves nothing to move, so the sequence is still right after start.
    if (width <= 20) {
      EXPECT_FALSE(title.moving()) << width;
      continue;
    }
    ASSERT_GT(ticksUntilStill(title), 0) << width;
    EXPECT_LE(title.firstLeft(), 20) << width;
    EXPECT_GT(title.firstLeft(), 0) << width;
  }
}

TEST(TitleSequence, StopsWhenTheFirstLabelReachesExactlyTwenty) {
  TitleSequence title;
  title.start(60, 600);  // 60 -> 40 -> 20: two ticks
  EXPECT_TRUE(title.tick());
  EXPECT_FALSE(title.tick());
  EXPECT_EQ(title.firstLeft(), 20);
  // At the end the second label stands at -20.
  EXPECT_EQ(title.secondLeft(), -20);
  EXPECT_FALSE(title.tick()) << "no movement after the end";
  EXPECT_EQ(title.firstLeft(), 20);
}

TEST(TitleSequence, ThirdLabelRisesEightPixelsPerTickUntilItsTopIsAt300OrLess) {
  TitleSequence title;
  title.start(800, 320);
  EXPECT_EQ(title.thirdTop(), 320);
  title.tick();
  EXPECT_EQ(title.thirdTop(), 312);
  title.tick();
  title.tick();
  // 320 -> 312 -> 304 -> 296 after three ticks; 296 is not above 300, so the fourth tick leaves it
  // there.
  EXPECT_EQ(title.thirdTop(), 296);
  title.tick();
  EXPECT_EQ(title.thirdTop(), 296);
  // With a width of 800, the first label is 785 wide and the third 780.
  EXPECT_EQ(title.firstWidth(), 785);
  EXPECT_EQ(title.thirdWidth(), 780);
}

}  // namespace
}  // namespace velda

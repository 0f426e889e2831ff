/*
 * Tests VertexBuffer, which numbers its points from 1 and keeps the stored points apart from its
 * count. count() and setCount() decide how many points points() returns, while set() and at()
 * reach any index. Points never set read as (0, 0), index 0 included. Points stored beyond a
 * lowered count come back when the count is raised again.
 */
#include "drawing/vertex_buffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace velda {
namespace {

using Points = std::vector<DrawingPoint>;

TEST(VertexBuffer, PointsAreNumberedFromOneAndUnsetPointsAreZero) {
  VertexBuffer buffer;
  EXPECT_TRUE(buffer.points().empty());
  buffer.setCount(3);
  buffer.set(1, 1.5, -2.5);
  buffer.set(0, 9, 9);  // there is no point 0
  EXPECT_EQ(buffer.points(), (Points{{1.5, -2.5}, {0, 0}, {0, 0}}));
  EXPECT_EQ(buffer.at(0), (DrawingPoint{0, 0}));
  EXPECT_EQ(buffer.at(7), (DrawingPoint{0, 0}));
}

TEST(VertexBuffer, ShorterCountKeepsThePointsBeyondIt) {
  VertexBuffer buffer;
  buffer.setCount(4);
  for (std::size_t i = 1; i <= 4; ++i) buffer.set(i, static_cast<double>(i), 0);
  buffer.setCount(2);
  EXPECT_EQ(buffer.points(), (Points{{1, 0}, {2, 0}}));
  EXPECT_EQ(buffer.at(4), (DrawingPoint{4, 0}));
  buffer.setCount(4);
  EXPECT_EQ(buffer.points(), (Points{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
}

TEST(VertexBuffer, PointsBeyondTheCountCanBeSetFirst) {
  VertexBuffer buffer;
  buffer.set(120, 5, 6);
  EXPECT_EQ(buffer.count(), 0u);
  EXPECT_EQ(buffer.at(120), (DrawingPoint{5, 6}));
  buffer.setCount(120);
  EXPECT_EQ(buffer.points().back(), (DrawingPoint{5, 6}));
}

}  // namespace
}  // namespace velda

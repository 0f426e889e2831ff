#include "drawing/profile/grain_scatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace velda {
namespace {

// The step e or f behind an offset.
int stepOf(double offset) { return static_cast<int>(std::lround(offset * 1000.0 + 250.0)); }

TEST(GrainScatter, OffsetsStayWithinAQuarterMillimetreAndNeverRepeatTheLastTwo) {
  GrainScatter scatter;
  std::vector<int> e, f;
  std::set<int> seen;
  // The same cell again and again must still move on: its first step is taken.
  for (int i = 0; i < 600; ++i) {
    const double x = i < 300 ? 35.0 : 33.0 + 2 * (i % 5);
    const double y = i < 300 ? -10.0 : -10.0 - 2 * (i / 5);
    const GrainOffset offset = scatter.next(1, x, y);
    e.push_back(stepOf(offset.dx));
    f.push_back(stepOf(offset.dy));
    seen.insert(e.back());
  }
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_GE(e[i], 0);
    EXPECT_LE(e[i], 499);
    EXPECT_GE(f[i], 0);
    EXPECT_LE(f[i], 499);
    if (i >= 1) {
      EXPECT_NE(e[i], e[i - 1]) << i;
      EXPECT_NE(f[i], f[i - 1]) << i;
    }
    if (i >= 2) {
      EXPECT_NE(e[i], e[i - 2]) << i;
      EXPECT_NE(f[i], f[i - 2]) << i;
    }
  }
  // Spread over the whole range: 300 different cells draw from 500 steps, which
  // leaves about 225 different ones when every step is as likely as any other.
  EXPECT_GT(seen.size(), 200u);
  EXPECT_LE(*seen.begin(), 10);
  EXPECT_GE(*seen.rbegin(), 489);
}

TEST(GrainScatter, TheSamePlacesGiveTheSameOffsetsEveryTime) {
  const auto offsets = [](int layerNumber) {
    GrainScatter scatter;
    std::vector<double> values;
    for (int i = 0; i < 20; ++i) {
      const GrainOffset offset = scatter.next(layerNumber, 33.0 + 2 * (i % 5), -10.0 - 2 * (i / 5));
      values.push_back(offset.dx);
      values.push_back(offset.dy);
    }
    return values;
  };
  EXPECT_EQ(offsets(1), offsets(1));
  EXPECT_NE(offsets(1), offsets(2));
}

}  // namespace
}  // namespace velda

/*
 * Checks the German words given for NaN and the two infinities, and that finite values are written
 * in the shortest form that reads back to the same double, with an exponent for 1e20 and 2e7.
 */
#include "drawing/drawing_number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace velda {
namespace {

TEST(DrawingNumberText, NamesNumbersNoSheetCanHoldInGerman) {
  struct Case {
    double value;
    std::string text;
  };
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), "keine Zahl"},
      {kInfinity, "unendlich"},
      {-kInfinity, "minus unendlich"},
      {1e20, "1e+20"},
      {-12.5, "-12.5"},
      {2e7, "2e+07"},  // the shortest form that reads back the same
  };
  for (const auto& c : cases) EXPECT_EQ(drawingNumberText(c.value), c.text) << c.text;
}

}  // namespace
}  // namespace velda

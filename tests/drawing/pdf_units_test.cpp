/*
 * Tests the conversion of millimetres to whole PDF device units, the half-to-even rounding behind
 * it, and the lookup of DXF colour indices to RGB values. The rounding cases include out-of-range
 * and NaN input; the colour cases check the known table entries and several indices that map to
 * white.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "drawing/pdf/pdf_colour.h"
#include "drawing/pdf/pdf_units.h"

namespace velda {
namespace {

// Exact halves go to the even neighbour in both signs. Values beyond the int32 range clamp to its
// limits, and NaN gives 0.
TEST(PdfUnits, RoundsHalvesToTheEvenInteger) {
  struct Case {
    double value;
    std::int32_t rounded;
  };
  const Case cases[] = {
      {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},
      {-0.5, 0},  {2.4999, 2}, {2.5001, 3}, {-7.6, -8}, {1e12, std::numeric_limits<std::int32_t>::max()},
      {-1e12, std::numeric_limits<std::int32_t>::min()},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

// One millimetre is 7200 / 25.4 ≈ 283.465 units, so 10 mm is 2834.65 and rounds to 2835, and
// negative lengths give negative units.
TEST(PdfUnits, CalcInPixelGivesWholeUnitsOfOneSevenThousandTwoHundredthInch) {
  struct Case {
    double millimetres;
    std::int32_t units;
  };
  // 0.015875 mm times 7200 / 25.4 is exactly 4.5 and rounds down to the even 4, while 5.5 rounds
  // up to 6.
  const Case cases[] = {
      {0, 0},          {25.4, 7200},     {10, 2835},      // 2834.65
      {210, 59528},    {297, 84189},     {57, 16157},     // 16157.48
      {-230, -65197},  {0.4, 113},       {3.75, 1063},    {1.25, 354},
      // Lengths that come to exactly half a unit: 4.5 and 5.5 units.
      {0.015875, 4},   {0.019402777777777776, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(CalcInPixel(c.millimetres), c.units) << c.millimetres;
}

// Each listed DXF index maps to a fixed RGB triple; 7 is black here, not white.
TEST(PdfColour, KnownDxfColoursHaveTheirRgbValues) {
  struct Case {
    int dxfColour;
    RgbColour rgb;
  };
  const Case cases[] = {
      {1, {255, 0, 0}},      {2, {255, 255, 0}},     {4, {0, 128, 255}},
      {5, {0, 0, 255}},      {7, {0, 0, 0}},         {9, {128, 128, 128}},
      {24, {128, 31, 0}},    {30, {255, 158, 0}},    {42, {166, 122, 0}},
      {62, {122, 166, 16}},  {81, {158, 255, 128}},  {141, {128, 222, 255}},
      {193, {122, 82, 166}}, {211, {255, 128, 222}}, {241, {255, 191, 222}},
      {254, {219, 219, 219}},
  };
  for (const auto& c : cases) EXPECT_EQ(farbe_neu_setzen(c.dxfColour), c.rgb) << c.dxfColour;
}

// Index 3, index 0, indices below 1 or above 254, and unlisted ones such as 6, 8 and 10 all give
// kPdfWhite.
TEST(PdfColour, EveryOtherColourIsWhite) {
  for (const int dxfColour : {3, 0, 6, 8, 10, 255, 256, -1, 1000}) {
    EXPECT_EQ(farbe_neu_setzen(dxfColour), kPdfWhite) << dxfColour;
  }
}

}  // namespace
}  // namespace velda

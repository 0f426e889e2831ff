/*
 * Pins the text the DXF writer gives numbers and handles: formatDxfNumber writes two decimals
 * after a point, rounding halves away from zero by the value's decimal form rather than its binary
 * one, appendDxfNumber adds that text to an existing string, dxf_handle writes upper-case
 * hexadecimal, and isDrawableNumber accepts finite values up to 1e7 in magnitude. A sweep over
 * three-decimal values compares the rounding with integer arithmetic.
 */
#include "drawing/dxf_number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace velda {
namespace {

struct NumberCase {
  double value;
  const char* text;
};

// Negative zero drops its sign, but a negative value that rounds to zero keeps it: -0.001 gives
// -0.00.
const NumberCase kNumberCases[] = {
    {0.0, "0.00"},
    {-0.0, "0.00"},
    {12.345, "12.35"},  // the double lies just below 12.345
    {-7.5, "-7.50"},
    {-0.001, "-0.00"},
    {-0.0049, "-0.00"},
    {0.0049, "0.00"},
    {0.005, "0.01"},
    {-0.005, "-0.01"},
    {0.125, "0.13"},  // an exact half in binary too
    {-0.125, "-0.13"},
    {1.005, "1.01"},
    {2.675, "2.68"},
    {99.995, "100.00"},
    {-99.995, "-100.00"},
    {90.0, "90.00"},
    {1234.5678, "1234.57"},
    {-297.0, "-297.00"},
    {5e-324, "0.00"},
    {999999.995, "1000000.00"},
    {1000000.005, "1000000.01"},
    {123456789.125, "123456789.13"},
    {-123456789.125, "-123456789.13"},
    {1e15, "1000000000000000.00"},
    {1e20, "100000000000000000000.00"},
};

TEST(DxfNumberFormat, TwoDecimalsHalfAwayFromZeroWithPoint) {
  for (const auto& c : kNumberCases) {
    EXPECT_EQ(formatDxfNumber(c.value), c.text) << c.value;
  }
}

TEST(DxfNumberFormat, AppendsBehindWhatIsThere) {
  std::string text = " 10 ";
  appendDxfNumber(text, -3.14159);
  EXPECT_EQ(text, " 10 -3.14");
}

// Every value with three decimals rounds as its decimal form says, whether
// its double lies a little above or below: thousandths k give (k + 5) / 10
// hundredths of the magnitude.
std::string expectedFromThousandths(std::int64_t thousandths) {
  // Worked: k = -5 gives cents (5 + 5) / 10 = 1 and -0.01, while k = -4 gives 0 and -0.00,
  // matching the fixed cases.
  const std::int64_t magnitude = std::llabs(thousandths);
  const std::int64_t cents = (magnitude + 5) / 10;
  std::string text = thousandths < 0 ? "-" : "";
  // The two decimals are written digit by digit so a leading zero stays: 50 thousandths give 5
  // cents and 0.05.
  text += std::to_string(cents / 100) + ".";
  text += static_cast<char>('0' + cents % 100 / 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

TEST(DxfNumberFormat, RoundsEveryThreeDecimalValueByItsDecimalForm) {
  int failures = 0;
  // At most ten failures are reported, and the sweep covers -300 to 300 in steps of 0.001.
  for (std::int64_t k = -300000; k <= 300000 && failures < 10; ++k) {
    const double value = static_cast<double>(k) / 1000.0;
    const std::string expected = expectedFromThousandths(k);
    if (formatDxfNumber(value) != expected) {
      ADD_FAILURE() << k << " thousandths: " << formatDxfNumber(value) << " != " << expected;
      ++failures;
    }
  }
  // Large magnitudes take the other route through the digits.
  for (std::int64_t k = 900000000; k <= 5000000000000; k += 999999937) {
    // Each large value is checked with its negative and with five thousandths more.
    for (const std::int64_t v : {k, -k, k + 5, -(k + 5)}) {
      const double value = static_cast<double>(v) / 1000.0;
      EXPECT_EQ(formatDxfNumber(value), expectedFromThousandths(v)) << v;
    }
  }
}

TEST(DxfNumberFormat, ValuesThatAreNoNumbersAreNamed) {
  EXPECT_EQ(formatDxfNumber(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(formatDxfNumber(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(formatDxfNumber(-std::numeric_limits<double>::infinity()), "-INF");
}

struct HandleCase {
  std::uint32_t handle;
  const char* text;
};

TEST(DxfHandle, UpperCaseHexWithoutLeadingZeros) {
  // Zero gives 0, not an empty string.
  const HandleCase cases[] = {
      {0, "0"},        {10, "A"},         {255, "FF"},
      {0x2A0, "2A0"},  {0x1000, "1000"},  {0xABCDEF, "ABCDEF"},
      {0xFFFFFFFF, "FFFFFFFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dxf_handle(c.handle), c.text) << c.handle;
  }
}

TEST(DrawableNumber, FiniteAndWithinTenKilometres) {
  const double inf = std::numeric_limits<double>::infinity();
  // 1e7 is drawable and 1e7 + 0.01 is not, so the limit is inclusive.
  const struct {
    double value;
    bool drawable;
  } cases[] = {
      {0.0, true},        {-1500.25, true},   {1e7, true},          {-1e7, true},
      {1e7 + 0.01, false}, {-1e20, false},    {1e308, false},       {inf, false},
      {-inf, false},      {std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(isDrawableNumber(c.value), c.drawable) << c.value;
}

}  // namespace
}  // namespace velda

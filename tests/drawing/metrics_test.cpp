#include <gtest/gtest.h>

#include "drawing/text_metrics.h"

namespace velda {
namespace {

TEST(MetricsTest, HeightCodesMeasureAtTheirFontSizes) {
  const std::pair<int, int> cases[] = {{18, 7},  {20, 8},  {25, 10}, {35, 13}, {50, 19},
                                       {60, 23}, {70, 27}, {80, 31}, {100, 38}, {15, 7},
                                       {0, 7},   {99, 7}};
  for (const auto& [code, size] : cases) {
    EXPECT_EQ(fontSizeForHeightCode(code), size) << "height code " << code;
  }
}

TEST(MetricsTest, TenCapitalAMeasureTheCalibrationWidths) {
  EXPECT_NEAR(textWidthMm("AAAAAAAAAA", 18), 16.5, 1e-9);
  EXPECT_NEAR(textWidthMm("AAAAAAAAAA", 100), 90.0, 1e-9);
  // An unknown height code measures like 18.
  EXPECT_NEAR(textWidthMm("AAAAAAAAAA", 42), 16.5, 1e-9);
}

TEST(MetricsTest, WidthsFollowArialAdvanceWidths) {
  // Arial: "A" 1366, "i" 455, "W" 1933, "m" 1706 units of 2048 per em.
  EXPECT_NEAR(measuredTextWidth("A", 2048), 1366.0, 1e-9);
  EXPECT_NEAR(measuredTextWidth("i", 2048), 455.0, 1e-9);
  EXPECT_NEAR(measuredTextWidth("Wm", 2048), 1933.0 + 1706.0, 1e-9);
  EXPECT_NEAR(measuredTextWidth("", 10), 0.0, 1e-9);
  // Umlauts and other Windows-1252 letters have their own widths ("ß" 1251).
  EXPECT_NEAR(measuredTextWidth("ä", 2048), 1139.0, 1e-9);
  EXPECT_NEAR(measuredTextWidth("ß", 2048), 1251.0, 1e-9);
  EXPECT_NEAR(measuredTextWidth("€", 2048), 1139.0, 1e-9);
  // A character a drawing file cannot hold measures like "?".
  EXPECT_NEAR(measuredTextWidth("ł", 2048), measuredTextWidth("?", 2048), 1e-9);
}

TEST(MetricsTest, LargerCodesGiveWiderTexts) {
  const char* text = "Kies, sandig, schwach schluffig";
  EXPECT_LT(textWidthMm(text, 18), textWidthMm(text, 25));
  EXPECT_LT(textWidthMm(text, 25), textWidthMm(text, 35));
  EXPECT_LT(textWidthMm("iiii", 25), textWidthMm("WWWW", 25));
}

}  // namespace
}  // namespace velda

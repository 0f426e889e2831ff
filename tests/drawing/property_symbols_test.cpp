/*
 * Tests the property symbols. consistencySymbolOf and stateSymbolOf map a code to a symbol number,
 * with 0 for none. drawPropertySymbol then draws that number's pattern inside a box and records it
 * as described calls. The cases pin the dot and dash spacing, the wave arcs and how the last one
 * is cut, and the crossed diagonals kept inside the box. They also check that 0, 13, -1 and 99
 * draw nothing.
 */
#include "drawing/profile/property_symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/profile_column_calls.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

TEST(PropertySymbolCodes, EveryCodePicksItsSymbolAndOthersNone) {
  // Matching is case-sensitive ("LD1" gives 0), and trailing digits can change the result: "ld3"
  // gives 3 but "ld33" gives 4, while "ld12" and "ld13" stay at 1.
  const std::vector<std::pair<const char*, int>> consistency{
      {"ld1", 1}, {"ld12", 1}, {"ld13", 1}, {"ld2", 2},  {"ld23", 2},
      {"ld3", 3}, {"ld33", 4}, {"vw1", 10}, {"vw2", 11}, {"vw3", 12},
      {"ld", 0},  {"ld4", 0},  {"", 0},     {"br", 0},   {"LD1", 0}};
  for (const auto& [code, symbol] : consistency)
    EXPECT_EQ(consistencySymbolOf(code), symbol) << code;
  // "whstf" and "stfwh" both give 6. "zl" and "zl2" give 10, "zl3" and "zl34" give 11, "zl4" gives
  // 12, and "zl5" gives 0.
  const std::vector<std::pair<const char*, int>> state{
      {"br", 5},    {"br3", 5},  {"wh", 6},  {"whstf", 6}, {"stfwh", 6}, {"stf", 7},  {"stfh", 7},
      {"sthf", 7},  {"sth", 8},  {"fe", 9},  {"fe3", 9},   {"zl", 10},   {"zl2", 10}, {"zl3", 11},
      {"zl34", 11}, {"zl4", 12}, {"zl5", 0}, {"ld1", 0},   {"", 0}};
  for (const auto& [code, symbol] : state) EXPECT_EQ(stateSymbolOf(code), symbol) << code;
}

// The box runs from x 43 to x 47, so the symbol's centre line is x 45. Each call gets a fresh
// ClipBoxTable and canvas.
std::vector<std::string> symbol(int number, double top, double bottom) {
  RecordingCanvas canvas;
  ClipBoxTable boxes;
  drawPropertySymbol(canvas, boxes, number, {43, top, 47, bottom});
  return canvas.describe();
}

TEST(PropertySymbols, DotsAndDashesKeepAMillimetreClearOfTheRoundedBoundaries) {
  // 10.4 mm down to 15.6 mm: dots at 11 .. 15 below the rounded ends.
  EXPECT_EQ(symbol(1, -10.4, -15.6),
            (std::vector<std::string>{
                "dxf_kreis SIG_L_V 45.00 -11.00 0.10", "dxf_kreis SIG_L_V 45.00 -12.00 0.10",
                "dxf_kreis SIG_L_V 45.00 -13.00 0.10", "dxf_kreis SIG_L_V 45.00 -14.00 0.10",
                "dxf_kreis SIG_L_V 45.00 -15.00 0.10"}));
  // Dashes end at every even millimetre from the rounded top down to 1 mm
  // above the rounded bottom; halves round to the even number (-12.5 -> -12).
  EXPECT_EQ(symbol(7, -12.5, -19.0),
            (std::vector<std::string>{"dxf_linie SIG_K_Z C 45.00 -13.00 45.00 -12.00",
                                      "dxf_linie SIG_K_Z C 45.00 -15.00 45.00 -14.00",
                                      "dxf_linie SIG_K_Z C 45.00 -17.00 45.00 -16.00",
                                      "dxf_linie SIG_K_Z C 45.00 -19.00 45.00 -18.00"}));
  EXPECT_EQ(symbol(9, -10, -12),
            (std::vector<std::string>{"dxf_linie SIG_K_Z C 44.60 -10.00 44.60 -12.00",
                                      "dxf_linie SIG_K_Z C 45.40 -10.00 45.40 -12.00"}));
  // Symbol 4 puts dots 0.7 mm either side of the centre, keeping the 1 mm margin (at -11 and -12
  // in a -10 to -13 box), and adds a full-height centre line.
  EXPECT_EQ(symbol(4, -10, -13),
            (std::vector<std::string>{
                "dxf_kreis SIG_L_V 44.30 -11.00 0.10", "dxf_kreis SIG_L_V 44.30 -12.00 0.10",
                "dxf_kreis SIG_L_V 45.70 -11.00 0.10", "dxf_kreis SIG_L_V 45.70 -12.00 0.10",
                "dxf_linie SIG_L_V C 45.00 -10.00 45.00 -13.00"}));
}

TEST(PropertySymbols, WaveLineSwingsEveryTwoMillimetresAndItsLastArcIsCutAtTheBottom) {
  // 10 mm: five whole arcs, right and left in turn.
  EXPECT_EQ(symbol(6, -10, -20),
            (std::vector<std::string>{"dxf_bogen SIG_K_Z 45.75 -11.00 1.25 126.87 233.13",
                                      "dxf_bogen SIG_K_Z 45.75 -15.00 1.25 126.87 233.13",
                                      "dxf_bogen SIG_K_Z 45.75 -19.00 1.25 126.87 233.13",
                                      "dxf_bogen SIG_K_Z 44.25 -13.00 1.25 306.87 53.13",
                                      "dxf_bogen SIG_K_Z 44.25 -17.00 1.25 306.87 53.13"}));
  // 5 mm: two whole arcs and the upper half of a third, cut at the bottom.
  const auto cut = symbol(6, -10, -15);
  ASSERT_EQ(cut.size(), 3u);
  // The third arc stops at 180°, the point level with its centre at y -15, which is the bottom of
  // the box.
  EXPECT_EQ(cut[2], "dxf_bogen SIG_K_Z 45.75 -15.00 1.25 126.87 180.00");
  // Two wave lines for symbol 5, at 1.5 and 2.5 mm.
  const auto two = symbol(5, -10, -14);
  ASSERT_EQ(two.size(), 4u);
  // The centres 45.25 and 46.25 are 0.75 mm right of the lines at 43 + 1.5 and 43 + 2.5.
  EXPECT_EQ(two[0], "dxf_bogen SIG_K_Z 45.25 -11.00 1.25 126.87 233.13");
  EXPECT_EQ(two[2], "dxf_bogen SIG_K_Z 46.25 -11.00 1.25 126.87 233.13");
}

// Each diagonal piece must lie inside the box, and each higher number must draw more pieces than
// the one before, so the numbers are tried in rising order.
TEST(PropertySymbols, CrossedDiagonalsAreCutToTheBoxAndCloserForHigherSymbols) {
  std::size_t previous = 0;
  for (int number : {10, 11, 12}) {
    RecordingCanvas canvas;
    ClipBoxTable boxes;
    drawPropertySymbol(canvas, boxes, number, {43, -10, 47, -30});
    ASSERT_FALSE(canvas.calls().empty());
    for (const RecordedCall& call : canvas.calls()) {
      ASSERT_EQ(call.primitive, Primitive::Linie);
      EXPECT_EQ(call.layer, "SIG_L_V");
      for (int i : {0, 2}) {
        EXPECT_GE(call.numbers[i], 43.0);
        EXPECT_LE(call.numbers[i], 47.0);
        EXPECT_LE(call.numbers[i + 1], -10.0);
        EXPECT_GE(call.numbers[i + 1], -30.0);
      }
    }
    EXPECT_GT(canvas.calls().size(), previous) << number;
    previous = canvas.calls().size();
  }
}

TEST(PropertySymbols, NumbersOutsideTheTableDrawNothing) {
  for (int number : {0, 13, -1, 99}) EXPECT_TRUE(symbol(number, -10, -20).empty()) << number;
}

}  // namespace
}  // namespace velda

/*
 * Checks textumbruch, which wraps a text to a width in millimetres at a height code, measuring the
 * text with textWidthMm. It breaks after a comma, hyphen, semicolon, full stop or blank and keeps
 * that character on the earlier line. A bar splits the text without measuring. The result reports
 * the line count, the stored lines, the measured width and a fault flag, and the joined lines must
 * always give back the input.
 */
#include <gtest/gtest.h>

#include <string>

#include "drawing/text_metrics.h"

namespace velda {
namespace {

// Concatenates without a separator, so equality with the input proves that no character was
// dropped or added at a break.
std::string joined(const WrappedText& wrapped) {
  std::string text;
  for (const auto& line : wrapped.lines) text += line;
  return text;
}

TEST(TextumbruchTest, TextThatFitsIsOneLine) {
  // At 83 mm the text fits on one line; asking for a line past the count gives an empty string.
  const WrappedText wrapped = textumbruch("Kies, sandig", 18, 83);
  EXPECT_EQ(wrapped.count, 1);
  EXPECT_EQ(wrapped.line(1), "Kies, sandig");
  EXPECT_EQ(wrapped.line(2), "");
  EXPECT_NEAR(wrapped.measuredWidth, textWidthMm("Kies, sandig", 18), 1e-9);
  EXPECT_FALSE(wrapped.wrapFault);
}

TEST(TextumbruchTest, NarrowWidthBreaksAfterTheCommaKeepingTheBlank) {
  // The 0.05 margin lets the width hold "Kies, " and nothing more, so the break must fall after
  // the blank that follows the comma.
  const double width = textWidthMm("Kies, ", 18) + 0.05;
  const WrappedText wrapped = textumbruch("Kies, sandig", 18, width);
  EXPECT_EQ(wrapped.count, 2);
  EXPECT_EQ(wrapped.line(1), "Kies, ");
  EXPECT_EQ(wrapped.line(2), "sandig");
}

TEST(TextumbruchTest, BreaksAfterEveryBreakCharacter) {
  struct Case {
    const char* text;
    const char* first;
  };
  const Case cases[] = {
      {"Ton-Schluff", "Ton-"},
      {"Kies;Sand", "Kies;"},
      {"Kies.Sand", "Kies."},
      {"Kies Sand", "Kies "},
  };
  for (const auto& c : cases) {
    const double width = textWidthMm(c.first, 18) + 0.05;
    const WrappedText wrapped = textumbruch(c.text, 18, width);
    EXPECT_EQ(wrapped.line(1), c.first) << c.text;
    EXPECT_EQ(joined(wrapped), c.text);
  }
}

// A blank at the end of a long text once became a line of its own and
// pushed everything below it down.
TEST(TextumbruchTest, ATrailingBlankNeverStartsALine) {
  // The width holds "Schluff, Ton." exactly, so the trailing blanks must stay on that line; only
  // the text starting with "Kies" needs a second line.
  const double width = textWidthMm("Schluff, Ton.", 18) + 0.05;
  for (const char* text : {"Schluff, Ton. ", "Schluff, Ton.  ", "Kies. Schluff, Ton. "}) {
    const WrappedText wrapped = textumbruch(text, 18, width);
    EXPECT_EQ(joined(wrapped), text);
    EXPECT_EQ(wrapped.count, std::string(text).starts_with("Kies") ? 2 : 1) << text;
    // The last line must contain a character other than a blank.
    EXPECT_NE(wrapped.line(wrapped.count).find_first_not_of(' '), std::string::npos) << text;
  }
}

TEST(TextumbruchTest, WordWiderThanTheWidthStandsAlone) {
  // A word wider than 10 mm starts the first line instead of following an empty line.
  const WrappedText first = textumbruch("Mittelsandsteinbank mit Ton", 18, 10);
  EXPECT_EQ(first.line(1), "Mittelsandsteinbank ");  // no empty first line
  EXPECT_EQ(joined(first), "Mittelsandsteinbank mit Ton");

  const double width = textWidthMm("Ton mit ", 18) + 0.05;
  const WrappedText later = textumbruch("Ton mit Mittelsandsteinbank", 18, width);
  EXPECT_EQ(later.count, 2);
  EXPECT_EQ(later.line(1), "Ton mit ");
  EXPECT_EQ(later.line(2), "Mittelsandsteinbank");
}

TEST(TextumbruchTest, EveryLineKeepsWithinTheWidthAtEachHeightCode) {
  const std::string text =
      "Schluff, stark feinsandig, schwach tonig, steif-halbfest, braun; Kalkkonkretionen";
  // The three height codes give different widths for the same text; each must wrap into more than
  // one line and at most kWrapLines lines.
  for (const int code : {18, 25, 35}) {
    const double width = 40;
    const WrappedText wrapped = textumbruch(text, code, width);
    ASSERT_LE(wrapped.count, kWrapLines);
    EXPECT_GT(wrapped.count, 1);
    for (int line = 1; line <= wrapped.count; ++line) {
      // Blanks at a line's end take no room.
      std::string letters = wrapped.line(line);
      while (!letters.empty() && letters.back() == ' ') letters.pop_back();
      EXPECT_LE(textWidthMm(letters, code), width) << code << " line " << line;
    }
    EXPECT_EQ(joined(wrapped), text);
  }
}

TEST(TextumbruchTest, BarsSplitWithoutMeasuring) {
  // Bars are hard breaks and are not kept in the lines. The 1 mm width never splits the single
  // letters, and measuredWidth stays 0.
  const WrappedText wrapped = textumbruch("a|b|c", 18, 1);
  EXPECT_EQ(wrapped.count, 3);
  EXPECT_EQ(wrapped.line(1), "a");
  EXPECT_EQ(wrapped.line(2), "b");
  EXPECT_EQ(wrapped.line(3), "c");
  EXPECT_EQ(wrapped.measuredWidth, 0.0);

  // A leading and a trailing bar each give an empty line, so two bars give three lines.
  const WrappedText empties = textumbruch("|x|", 18, 100);
  EXPECT_EQ(empties.count, 3);
  EXPECT_EQ(empties.line(1), "");
  EXPECT_EQ(empties.line(2), "x");
}

TEST(TextumbruchTest, MoreThanTenLinesCountOnAndKeepTheFirstTen) {
  std::string text;
  for (int i = 0; i < 14; ++i) text += "Kies ";
  const WrappedText wrapped = textumbruch(text, 18, textWidthMm("Kies ", 18) + 0.05);
  EXPECT_EQ(wrapped.count, 14);
  for (int line = 1; line <= kWrapLines; ++line) EXPECT_EQ(wrapped.line(line), "Kies ");
  EXPECT_EQ(wrapped.line(11), "");
  EXPECT_FALSE(wrapped.wrapFault);
}

}  // namespace
}  // namespace velda

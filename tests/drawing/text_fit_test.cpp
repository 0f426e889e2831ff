// The fitting rules every drawing routine shares: a text that fits stays as
// it is; otherwise narrowed down to 0.7, wrapped where the box has lines to
// spare, and only then smaller; never cut, never dropped.
#include "drawing/layout/text_fit.h"

#include <gtest/gtest.h>

#include "drawing/layout/arial_width.h"

namespace velda {
namespace {

std::string joined(const std::vector<FittedText>& lines) {
  std::string text;
  for (const FittedText& line : lines) text += (text.empty() ? "" : "|") + line.text;
  return text;
}

TEST(FitLine, StaysNarrowsOrGetsSmallerAndAlwaysEndsBeforeTheEdge) {
  struct Case {
    const char* text;
    double height, room;
    double widthFactor, fittedHeight;
  };
  // "Wasserbeobachtung" is 23.05 mm wide at 1.8 mm.
  const Case cases[] = {
      {"Wasserbeobachtung", 1.8, 24.0, 1.0, 1.8},   // fits: as it is
      {"Wasserbeobachtung", 1.8, 20.0, 0.86, 1.8},  // narrowed
      {"Wasserbeobachtung", 1.8, 16.2, 0.7, 1.8},   // just at the narrowest
      {"Wasserbeobachtung", 1.8, 13.7, 0.7, 1.5},   // narrowest and smaller
      {"", 2.5, 1.0, 1.0, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.room));
    const FittedText fitted = fitLine(c.text, 10.0, -5.0, c.height, 10.0 + c.room);
    EXPECT_EQ(fitted.text, c.text);
    EXPECT_EQ(fitted.x, 10.0);
    EXPECT_EQ(fitted.y, -5.0);
    EXPECT_DOUBLE_EQ(fitted.widthFactor, c.widthFactor);
    EXPECT_DOUBLE_EQ(fitted.height, c.fittedHeight);
    EXPECT_LE(arialTextWidth(fitted.text, fitted.height, fitted.widthFactor), c.room + 1e-9);
  }
}

TEST(FitLines, OneLineWhileNarrowingHoldsItThenWrappedThenSmaller) {
  struct Case {
    const char* text;
    double room;
    int maxLines;
    const char* lines;
  };
  const Case cases[] = {
      {"Stadtwerke Linz", 60, 2, "Stadtwerke Linz"},
      // 61.6 mm wide at 1.8: narrowed to 0.81 on one line
      {"Magistrat der Landeshauptstadt Linz, Abteilung Tiefbau", 50, 2,
       "Magistrat der Landeshauptstadt Linz, Abteilung Tiefbau"},
      {"Magistrat der Landeshauptstadt Linz, Abteilung Tiefbau", 40, 2,
       "Magistrat der Landeshauptstadt|Linz, Abteilung Tiefbau"},
      // a trailing blank is no line of its own
      {"Magistrat der Landeshauptstadt Linz, Abteilung Tiefbau ", 40, 2,
       "Magistrat der Landeshauptstadt|Linz, Abteilung Tiefbau"},
      // more than the box holds even narrowed: the rest joins the last
      // line, which is made smaller
      {"Quellton, Bentonit-Pellets, Körnung 6-8 mm, eingebracht über Schüttrohr", 20, 2,
       "Quellton, Bentonit-|Pellets, Körnung 6-8 mm, eingebracht über Schüttrohr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto lines = fitLines(c.text, 0.0, -10.0, 1.8, c.room, c.maxLines, 2.0);
    std::string all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(arialTextWidth(lines[i].text, lines[i].height, lines[i].widthFactor),
                c.room + 1e-9);
      EXPECT_GE(lines[i].widthFactor, kNarrowestWidthFactor);
      EXPECT_DOUBLE_EQ(lines[i].y, -10.0 - 2.0 * static_cast<double>(i));
      all += lines[i].text;
    }
    // Nothing lost: the lines give back the text (blanks at line ends aside).
    std::string text = c.text;
    std::erase(text, ' ');
    std::erase(all, ' ');
    EXPECT_EQ(all, text);
    std::string expected = c.lines;
    std::string got = joined(lines);
    std::erase(expected, ' ');
    std::erase(got, ' ');
    EXPECT_EQ(got, expected);
  }
}

}  // namespace
}  // namespace velda

/*
 * Tests how the profile columns read the site page. siteHeightsOf picks a ground level by the
 * datum letter in the drawing state, and gives an inclination only when its text holds a number.
 * drawSampleColumn takes the sample count from the site page's code row. sitePage builds a 32-row
 * site grid that fills only the three height fields the tests vary.
 */
#include "drawing/profile/profile_columns.h"

#include <gtest/gtest.h>

#include <optional>

#include "dictionary/field_rows.h"
#include "drawing/profile/sample_symbols.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

PageGrid sitePage(const char* mueA, const char* mtn, const char* inclination) {
  PageGrid site(32);
  site.setText(row::site::GroundLevelAdriatic, mueA);
  site.setText(row::site::GroundLevelTarner, mtn);
  site.setText(row::site::Inclination, inclination);
  return site;
}

TEST(ProfileColumnsSiteHeights, GroundLevelByDatumAndAnInclinationOnlyWhenGiven) {
  struct Case {
    char datum;
    const char* inclination;
    double groundLevel;
    std::optional<double> expectedInclination;
  };
  // With datum 'w' the expected level is the Tarner value written by sitePage (312.45), and with
  // 'a' it is the Adriatic one (469.13). Empty or blank inclinations give no value, while "0"
  // still gives 0.0, so zero stays apart from absent.
  const Case cases[] = {
      {'w', "", 312.45, std::nullopt},   {'a', "", 469.13, std::nullopt},
      {'w', "  ", 312.45, std::nullopt}, {'w', "0", 312.45, 0.0},
      {'w', "60", 312.45, 60.0},
  };
  for (const Case& c : cases) {
    DrawingState state;
    state.set(CodePosition::Datum, c.datum);
    const SiteHeights heights = siteHeightsOf(sitePage("469.13", "312.45", c.inclination), state);
    EXPECT_DOUBLE_EQ(heights.groundLevel, c.groundLevel) << c.datum;
    EXPECT_EQ(heights.inclination, c.expectedInclination) << c.inclination;
  }
  // With a default DrawingState, an empty Adriatic field and "k.A." in the Tarner field give a
  // ground level of 0.0 rather than a failure.
  EXPECT_DOUBLE_EQ(siteHeightsOf(sitePage("", "k.A.", ""), DrawingState{}).groundLevel, 0.0);
}

TEST(ProfileColumnsSamples, TheCountComesFromTheSitePageAndANonNumberIsReturned) {
  DrawingTables tables;
  // One kind-14 sample in row 1; the column labels this kind "MC", and the loop looks for that
  // text to tell whether a sample was drawn.
  tables.samples.setCell(sample_col::DepthFrom, 1, "2.00");
  tables.samples.setCell(sample_col::Kind, 1, "14");
  DrawingState state;
  state.endDepth = 5.0;
  PageGrid site = sitePage("469.13", "312.45", "");
  // Count "1" draws the sample, an empty count is accepted but draws nothing, and "eins" fails the
  // status and draws nothing.
  for (const auto& [count, ok, drawsSample] :
       {std::tuple{"1", true, true}, std::tuple{"", true, false},
        std::tuple{"eins", false, false}}) {
    SCOPED_TRACE(count);
    site.setCode(row::site::SampleCount, count);
    RecordingCanvas canvas;
    // Built anew each round, after that round's count has been set on the site page.
    ProfileColumns columns(tables, site, state);
    const Status status = columns.drawSampleColumn(canvas);
    EXPECT_EQ(status.ok(), ok);
    bool sample = false;
    for (const RecordedCall& call : canvas.calls())
      if (call.primitive == Primitive::Text && call.text == "MC") sample = true;
    EXPECT_EQ(sample, drawsSample);
  }
}

}  // namespace
}  // namespace velda

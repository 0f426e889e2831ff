// The casing outline: the diameter each section is drawn with, the stepped
// walls, the texts above, and sections that cannot be drawn.
#include <gtest/gtest.h>

#include "drawing/installation/casing.h"
#include "drawing/installation_data.h"
#include "drawing/profile_column_calls.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

using testing::CasingRow;
using testing::InstallationData;

// A result under 3 mm counts as missing and becomes 300, so 2 gives 300 while 3 stays 3.
TEST(CasingDiameter, ChoosesByKindAndReplacesMissingOnes) {
  struct Case {
    const char* kind;
    double core, hole, expected;
  };
  const Case cases[] = {
      {"1", 101, 146, 146},  // a pit: the borehole diameter
      {"1", 101, 0, 300},    // ... and 300 mm without one
      {"4", 101, 146, 101},  // a core drilling: the core diameter
      {"4", 0, 146, 146},    // ... else the borehole diameter
      {"4", 0, 0, 300},      // nothing given
      {"3", 2, 0, 300},      // below 3 mm
      {"3", 3, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(casingDiameter(c.kind, c.core, c.hole), c.expected) << c.core << " " << c.hole;
  }
}

// Writes the rows as exposure sections, reads them back, and builds the outline at the given x
// offset and scale denominator. Any notes are thrown away.
std::vector<DrawingPoint> outlineOf(const std::vector<CasingRow>& rows, int xOffset = 0,
                                    int scale = 100) {
  InstallationData data;
  data.casing(rows);
  data.state.xOffset = xOffset;
  data.state.scaleDenominator = scale;
  DrawingNotes notes;
  return casingOutline(readCasingSections(data.pages[Page::Exposure], notes), data.state);
}

void expectPoints(const std::vector<DrawingPoint>& actual,
                  const std::vector<DrawingPoint>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << i;
  }
}

// At offset 0 the ground line runs from 55 to 74, the walls drop to the foot at y -100 at x 74 and
// 86, and the line closes across the foot and out to 105. An offset of 195 moves every x by 195.
TEST(CasingOutline, OneSectionClosesAcrossItsFoot) {
  expectPoints(outlineOf({{"0.00", "10.00", "1", "", "300"}}),
               {{55, 0}, {74, 0}, {74, -100}, {86, -100}, {86, 0}, {105, 0}});
  expectPoints(outlineOf({{"0.00", "10.00", "1", "", "300"}}, 195),
               {{250, 0}, {269, 0}, {269, -100}, {281, -100}, {281, 0}, {300, 0}});
}

TEST(CasingOutline, StepsInwardAtTheFootOfEverySection) {
  // 300 mm to 2 m, then a core of 101 mm to 5 m, at 1:50.
  expectPoints(
      outlineOf({{"0.00", "2.00", "1", "", "300"}, {"2.00", "5.00", "4", "101", "146"}}, 0, 50),
      {{55, 0},
       {74, 0},
       {74, -40},
       {77.98, -40},
       {77.98, -100},
       {82.02, -100},
       {82.02, -40},
       {86, -40},
       {86, 0},
       {105, 0}});
}

TEST(CasingOutline, WithoutSectionsOnlyTheGroundLineRemains) {
  // With no section only the ground line from the centre x 80 out to 105 remains.
  expectPoints(outlineOf({}), {{80, 0}, {105, 0}});
}

// A section with an empty lower depth is dropped without a note. The next section keeps its own
// diameter.
TEST(CasingSections, ASectionWithoutLowerDepthDoesNotExist) {
  InstallationData data;
  data.casing({{"0.00", "3.00", "3", "100", "146"},
               {"3.00", "", "4", "", "500"},
               {"3.00", "9.00", "4", "", "178"}});
  DrawingNotes notes;
  const auto sections = readCasingSections(data.pages[Page::Exposure], notes);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].diameter, 100);
  EXPECT_EQ(sections[1].diameter, 178) << "the empty section's diameter belongs to no section";
  EXPECT_TRUE(notes.messages().empty());
}

// Each section with a value that is no number (the comma in "9,60", the core "abc") is dropped,
// with one note each. The sections before them are kept.
TEST(CasingSections, ValuesThatAreNoNumberLeaveTheSectionOutOnce) {
  InstallationData data;
  data.casing({{"0.00", "3.00", "3", "100", "146"},
               {"3.00", "9,60", "4", "", "178"},
               {"9.60", "15.00", "4", "abc", "178"}});
  DrawingNotes notes;
  const auto sections = readCasingSections(data.pages[Page::Exposure], notes);
  ASSERT_EQ(sections.size(), 1u);
  ASSERT_EQ(notes.messages().size(), 2u);
  EXPECT_EQ(notes.messages()[0],
            "Bohrabschnitt 2: Tiefe bis \"9,60\" ist keine Zahl; der Abschnitt wurde in der "
            "Verrohrung nicht gezeichnet.");
  EXPECT_NE(notes.messages()[1].find("Kerndurchmesser \"abc\""), std::string::npos);
}

TEST(CasingDrawing, WritesTheOutlineAndTheHeadTexts) {
  // In both heads the site name is written at (x0, 40) with height 3.5. The scale text appears
  // only in the side head at 1:50, and the note is at y -105 or -205.
  for (const bool sideHead : {false, true}) {
    SCOPED_TRACE(sideHead);
    InstallationData data;
    data.state.optionCode = sideHead ? "4oaw50 wf" : "4maw100wf";
    data.state.xOffset = sideHead ? 195 : 0;
    data.state.scaleDenominator = sideHead ? 50 : 100;
    data.state.diameterFactor = 0.5;
    const std::vector<CasingSection> sections{{0, 10, 300}};
    RecordingCanvas canvas;
    drawCasing(canvas, sections, data.state, "KB 3");
    const auto lines = canvas.describe();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("dxf_plinie VERROHRUNG C", 0), 0u) << lines.front();
    const double x0 = data.state.xOffset;
    const RecordedCall* name = testing::textCall(canvas, "Aufschluss:KB 3");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->numbers, (std::vector<double>{x0, 40, 3.5, 0}));
    const RecordedCall* scale = testing::textCall(canvas, "M 1:50 /25");
    EXPECT_EQ(scale != nullptr, sideHead);
    const RecordedCall* note = testing::textCall(canvas, "Rohrdurchm. nicht maßstäblich!");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->layer, "VERROHRUNG");
    EXPECT_NEAR(note->numbers[1], sideHead ? -205.0 : -105.0, 1e-9);
  }
}

}  // namespace
}  // namespace velda

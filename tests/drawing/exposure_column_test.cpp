/*
 * Tests drawExposureColumn, which draws a boring's exposure sections as a column on the AUFSCHLUSS
 * layer: an outline, a horizontal boundary at each section's lower depth, depth labels, kind
 * labels, and diameter labels with dimension lines. Each test builds a PageGrid of sections with
 * exposurePage, draws onto a RecordingCanvas and inspects the recorded calls by primitive, layer,
 * text and numbers. Depths become millimetres at 1000 / scale per metre, negative downward, so
 * 3.00 m at 1:100 is y -30. Settings choose DXF or PDF placement. The helpers
 * exposureKindAbbreviation, pitSizeText and exposureNumber are checked on their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/field_rows.h"
#include "drawing/profile/exposure_column.h"
#include "drawing/recording_canvas.h"
#include "drawing/text_metrics.h"
#include "store/exposure_file.h"

namespace velda {
namespace {

namespace ex = row::exposure;

// The exposure types as the list preparation hands them over.
const std::vector<std::string> kTypeTable{
    "1|Schurf|Sch",
    "2|Bohrung|B",
    "3|Rammkernbohrung|RKB",
    "4|Kernbohrung|KB",
    "6|Rammkernsondierung|RKS",
    "13|Schlitz|",
    "23|Rammkernsondierung mit Liner|RKSL",
    "24|Baggerschurf|BSch",
    "52|Leichte Rammsondierung DPL (10 cm², 10 kg, 50 cm)|DPL",
};

// All fields are strings so tests can feed blank, comma or non-numeric input. kindCode selects
// probing and pit behaviour, and kindText is what a kind label shows.
struct Section {
  std::string from, to, kindCode, kindText, core, hole;
};

PageGrid exposurePage(const std::vector<Section>& sections) {
  // Room for every section's rows plus one. Sections are numbered from 1 by k, and each field gets
  // the same string as code and text, except the kind, whose code and text differ.
  PageGrid page(ex::Sections * ex::RowsPerSection + 1);
  int k = 0;
  for (const Section& s : sections) {
    ++k;
    const auto put = [&](int field, const std::string& code, const std::string& text) {
      page.setCode(ex::inSection(k, field), code);
      page.setText(ex::inSection(k, field), text);
    };
    put(ex::DepthFrom, s.from, s.from);
    put(ex::DepthTo, s.to, s.to);
    put(ex::Kind, s.kindCode, s.kindText);
    put(ex::CoreDiameter, s.core, s.core);
    put(ex::BoreholeDiameter, s.hole, s.hole);
  }
  return page;
}

// Runs the column drawing against the fixed type table and returns every recorded call in drawing
// order.
std::vector<RecordedCall> draw(const std::vector<Section>& sections, ExposureColumnSettings settings) {
  RecordingCanvas canvas;
  drawExposureColumn(canvas, exposurePage(sections), kTypeTable, settings);
  return canvas.calls();
}

// The third field selects PDF placement. Both helpers leave the fourth off; the outline and
// probing tests set it to get a 10 mm column and boundaries across to x 185.
ExposureColumnSettings dxf(double endDepth, int scale = 100) {
  return ExposureColumnSettings{endDepth, scale, false, false};
}
ExposureColumnSettings pdf(double endDepth, int scale = 100) {
  return ExposureColumnSettings{endDepth, scale, true, false};
}

// The exact match on the text keeps an abbreviation apart from its full kind text.
std::vector<RecordedCall> textsOf(const std::vector<RecordedCall>& calls, const std::string& text) {
  std::vector<RecordedCall> found;
  for (const auto& call : calls)
    if (call.primitive == Primitive::Text && call.text == text) found.push_back(call);
  return found;
}

// Exactly one text `text`; its numbers are x, y, height, angle.
RecordedCall onlyText(const std::vector<RecordedCall>& calls, const std::string& text) {
  const auto found = textsOf(calls, text);
  EXPECT_EQ(found.size(), 1u) << text;
  // Returning an empty call on a miss lets the size assertion in expectText fail instead of
  // reading from an empty list.
  return found.empty() ? RecordedCall{} : found.front();
}

void expectText(const std::vector<RecordedCall>& calls, const std::string& text, double x,
                double y, double height, double angle) {
  const RecordedCall call = onlyText(calls, text);
  ASSERT_EQ(call.numbers.size(), 4u) << text;
  EXPECT_EQ(call.layer, "AUFSCHLUSS") << text;
  EXPECT_NEAR(call.numbers[0], x, 1e-9) << text;
  EXPECT_NEAR(call.numbers[1], y, 1e-9) << text;
  EXPECT_NEAR(call.numbers[2], height, 1e-9) << text;
  EXPECT_NEAR(call.numbers[3], angle, 1e-9) << text;
}

std::vector<RecordedCall> linesOf(const std::vector<RecordedCall>& calls) {
  std::vector<RecordedCall> lines;
  for (const auto& call : calls)
    if (call.primitive == Primitive::Linie) lines.push_back(call);
  return lines;
}

// Coordinates are compared to 1e-9 because they come from scaled depths and text widths.
bool hasLine(const std::vector<RecordedCall>& calls, double x1, double y1, double x2, double y2) {
  for (const auto& call : linesOf(calls)) {
    const auto& n = call.numbers;
    if (std::abs(n[0] - x1) < 1e-9 && std::abs(n[1] - y1) < 1e-9 && std::abs(n[2] - x2) < 1e-9 &&
        std::abs(n[3] - y2) < 1e-9)
      return true;
  }
  return false;
}

// Boundaries are the horizontal lines; dimension lines are vertical or slanted.
std::vector<std::vector<double>> boundaries(const std::vector<RecordedCall>& calls) {
  std::vector<std::vector<double>> found;
  for (const auto& call : linesOf(calls))
    if (call.numbers[1] == call.numbers[3]) found.push_back(call.numbers);
  return found;
}

void expectLines(const std::vector<std::vector<double>>& actual,
                 const std::vector<std::vector<double>>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i)
    for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(actual[i][j], expected[i][j], 1e-9) << i;
}

// Vertical lines at x 7: the dimension lines.
std::vector<std::vector<double>> dimensionLines(const std::vector<RecordedCall>& calls) {
  std::vector<std::vector<double>> found;
  for (const auto& call : linesOf(calls))
    if (call.numbers[0] == 7.0 && call.numbers[2] == 7.0) found.push_back(call.numbers);
  return found;
}

// This is the width of a 1.8 mm high text. The 1.2 mm hole label scales it by 1.2 / 1.8, so width
// grows in step with height.
double width18(const std::string& text) { return textWidthMm(text, 18); }

// ---------------------------------------------------------------- outline

struct OutlineCase {
  ExposureColumnSettings settings;
  std::vector<DrawingPoint> points;
};

TEST(ExposureColumnOutline, OpenPolylineFromGroundLevelDownToTheEndDepth) {
  const std::vector<OutlineCase> cases{
      {dxf(12.5), {{0, 0}, {0, -125}, {8, -125}, {8, 0}}},
      {dxf(3.0, 50), {{0, 0}, {0, -60}, {8, -60}, {8, 0}}},
      {ExposureColumnSettings{3.0, 25, false, true}, {{0, 0}, {0, -120}, {10, -120}, {10, 0}}},
  };
  // Without sections only the outline is drawn. At 1:100, 12.5 m reaches y -125; at 1:50, 3 m
  // reaches -60; at 1:25 with the fourth flag set, 3 m reaches -120 and the column widens from 8
  // to 10.
  for (const auto& c : cases) {
    const auto calls = draw({}, c.settings);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].primitive, Primitive::Plinie);
    EXPECT_EQ(calls[0].layer, "AUFSCHLUSS");
    EXPECT_EQ(calls[0].lineType, LineType::Continuous);
    EXPECT_EQ(calls[0].points, c.points);
  }
}

// ---------------------------------------------------------------- boundaries

TEST(ExposureColumnBoundary, LongWhereTheNextSectionChangesADiameterShortWhereNot) {
  // Boundary length depends on the next section: 6 when core and hole diameters match, 8 when
  // either differs or no section follows. For example, 4.00 m at y -40 is long because the hole
  // goes from 146 to 178.
  const auto calls = draw({{"0.00", "2.00", "3", "Rammkernbohrung", "100", "146"},
                           {"2.00", "4.00", "3", "Rammkernbohrung", "100", "146"},
                           {"4.00", "5.00", "3", "Rammkernbohrung", "100", "178"},
                           {"5.00", "6.00", "3", "Rammkernbohrung", "85", "178"},
                           {"6.00", "7.00", "2", "Bohrung", "", "178"}},
                          dxf(7.0));
  const std::vector<std::vector<double>> expected{
      {0, -20, 6, -20},  // same diameters below
      {0, -40, 8, -40},  // hole diameter changes
      {0, -50, 8, -50},  // core diameter changes
      {0, -60, 8, -60},  // core diameter ends
      {0, -70, 8, -70},  // nothing below: the diameters end too
  };
  EXPECT_EQ(boundaries(calls), expected);
}

TEST(ExposureColumnBoundary, ProbingBoundariesRunAcrossTheDiagram) {
  ExposureColumnSettings settings{4.0, 50, false, true};
  const auto calls = draw({{"0.00", "1.50", "52", "Leichte Rammsondierung DPL", "", ""},
                           {"1.50", "4.00", "52", "Leichte Rammsondierung DPL", "", ""}},
                          settings);
  // Kind 52 at 1:50 with the fourth flag: 1.50 m and 4.00 m land at -30 and -80. Each is drawn as
  // a column piece to x 10 and a second line across to 185.
  const std::vector<std::vector<double>> expected{
      {0, -30, 10, -30}, {10, -30, 185, -30}, {0, -80, 10, -80}, {10, -80, 185, -80}};
  EXPECT_EQ(boundaries(calls), expected);
}

TEST(ExposureColumnBoundary, OnlySectionsWithADepthToAreDrawn) {
  // An empty or blank depth-to drops the section, leaving boundaries only at 2.00 and 3.00 m.
  const auto calls = draw({{"0.00", "2.00", "2", "Bohrung", "", "146"},
                           {"2.00", "", "2", "Bohrung", "", "146"},
                           {"2.00", " ", "2", "Bohrung", "", "146"},
                           {"2.00", "3.00", "2", "Bohrung", "", "146"}},
                          dxf(3.0));
  ASSERT_EQ(boundaries(calls).size(), 2u);
  EXPECT_EQ(boundaries(calls)[0][1], -20.0);
  EXPECT_EQ(boundaries(calls)[1][1], -30.0);
}

// ---------------------------------------------------------------- depth labels

TEST(ExposureColumnDepthLabel, ShortSectionsAboveTheEndHaveTheirDepthLower) {
  const std::vector<Section> sections{
      {"0.00", "3.00", "2", "Bohrung", "", "146"},   // long
      {"3.00", "3.60", "2", "Bohrung", "", "146"},   // 0.6 m: short
      {"3.60", "4.30", "2", "Bohrung", "", "146"},   // 0.7 m: long
      {"4.30", "4.80", "2", "Bohrung", "", "146"}};  // short but at the end depth
  struct Expected {
    std::string text;
    double y;
  };
  // Labels sit 0.1 above their boundary, y = -depth * 10 + 0.1. Short sections not ending at the
  // end depth move 2 mm lower: 3.60 closes a 0.6 m section, giving -36 - 2 + 0.1 = -37.9. The 0.7
  // m section ending at 4.30 stays at -42.9.
  const std::vector<Expected> expected{
      {"3.00", -29.9}, {"3.60", -37.9}, {"4.30", -42.9}, {"4.80", -47.9}};
  for (const bool pdfMode : {false, true}) {
    const auto calls = draw(sections, pdfMode ? pdf(4.8) : dxf(4.8));
    // Only x depends on the output: 0.1 in DXF, 0.5 in PDF.
    for (const auto& e : expected) expectText(calls, e.text, pdfMode ? 0.5 : 0.1, e.y, 1.8, 0);
  }
}

TEST(ExposureColumnDepthLabel, ScaleStretchesTheDepth) {
  const auto calls = draw({{"0.00", "0.50", "2", "Bohrung", "", "146"},
                           {"0.50", "2.00", "2", "Bohrung", "", "146"}},
                          dxf(2.0, 25));
  // The drop is 0.2 m of depth, not a fixed 2 mm, so at 1:25 the 0.5 m label sits where 0.7 m
  // would.
  expectText(calls, "0.50", 0.1, -28 + 0.1, 1.8, 0);  // 0.7 m at 40 mm per metre
  expectText(calls, "2.00", 0.1, -80 + 0.1, 1.8, 0);
}

// ---------------------------------------------------------------- kind labels

TEST(ExposureColumnKindLabel, FullTextUprightAndCentredWhenItFits) {
  const std::string kind = "Rammkernbohrung";
  const double w = width18(kind);
  // Fitting means narrower than the section's drawn length less 3 mm; 5 m at 1:100 gives 50 - 3 =
  // 47.
  ASSERT_LT(w, 47.0);
  for (const bool pdfMode : {false, true}) {
    const auto calls =
        draw({{"1.00", "6.00", "3", kind, "", "146"}}, pdfMode ? pdf(6.0) : dxf(6.0));
    // Middle at 1 + (5 - 0.3) / 2 = 3.35 m.
    expectText(calls, kind, pdfMode ? 1.0 : 2.0, -33.5 - w / 2 - 2, 1.8, 90);
    EXPECT_TRUE(textsOf(calls, "RKB").empty());
  }
}

TEST(ExposureColumnKindLabel, AbbreviationWhenTheFullTextDoesNotFit) {
  struct Case {
    Section section;
    std::string abbreviation;
    bool upright;
  };
  const std::vector<Case> cases{
      {{"0.00", "1.00", "3", "Rammkernbohrung", "", ""}, "RKB", true},
      {{"0.00", "0.50", "2", "Bohrung", "", ""}, "B", true},
      {{"0.00", "0.50", "4", "Kernbohrung", "", ""}, "KB", true},
      {{"0.00", "1.00", "24", "Baggerschurf", "", ""}, "BSch", true},
      // The liner soundings lie flat in sections under 2 m ...
      {{"0.00", "1.50", "6", "Rammkernsondierung", "", ""}, "RKS", false},
      {{"0.00", "1.99", "23", "Rammkernsondierung mit Liner", "", ""}, "RKSL", false},
      // ... and stand upright from 2 m on.
      {{"0.00", "2.00", "6", "Rammkernsondierung", "", ""}, "RKS", true},
      {{"0.00", "2.50", "23", "Rammkernsondierung mit Liner", "", ""}, "RKSL", true},
  };
  for (const auto& c : cases) {
    const double length = std::stod(c.section.to);
    // Guards each case: the full kind text must be too wide for length * 10 - 3 mm, or no
    // abbreviation would be drawn.
    ASSERT_GT(width18(c.section.kindText), length * 10 - 3) << c.section.kindText;
    // Sections start at 0, so the middle lies (length - 0.3) / 2 metres down; for example, 1.5 m
    // gives -6.
    const double middleY = -(length - 0.3) / 2 * 10;
    for (const bool pdfMode : {false, true}) {
      const auto calls = draw({c.section}, pdfMode ? pdf(length) : dxf(length));
      EXPECT_TRUE(textsOf(calls, c.section.kindText).empty()) << c.section.kindText;
      if (c.upright) {
        const double w = width18(c.abbreviation);
        expectText(calls, c.abbreviation, pdfMode ? 1.0 : 2.0, middleY - w / 2 - 2, 1.8, 90);
      } else {
        // Flat labels ignore the output mode: x 0, 2 mm below the middle.
        expectText(calls, c.abbreviation, 0.0, middleY - 2, 1.8, 0);
      }
    }
  }
}

// The kind is matched as a part of the full names in table order, so "Rammkernsondierung" finds
// entry 6 before entry 23. A match with an empty short form, or no match, yields an empty string.
// Empty and blank kinds also give none, even though names contain them.
TEST(ExposureColumnKindLabel, AbbreviationFromTheTypeTable) {
  struct Case {
    std::string kind, abbreviation;
  };
  const std::vector<Case> cases{
      {"Bohrung", "B"},
      {"Kernbohrung", "KB"},
      {"Rammkernbohrung", "RKB"},
      {"Rammkernsondierung mit Liner", "RKSL"},
      {"Rammkernsondierung", "RKS"},  // the first entry that contains it
      {"Liner", "RKSL"},              // contained, not equal
      {"Schlitz", ""},                // entry without a short form
      {"Unbekannt", ""},
      {"", ""},
      {" ", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(exposureKindAbbreviation(c.kind, kTypeTable), c.abbreviation) << c.kind;
  // With an empty table "Bohrung" still gets B, but "Rammkernbohrung" gets nothing.
  EXPECT_EQ(exposureKindAbbreviation("Bohrung", {}), "B");
  EXPECT_EQ(exposureKindAbbreviation("Rammkernbohrung", {}), "");
}

// ---------------------------------------------------------------- diameters

// A drilling in seven sections, end depth 10 m at 1:100:
//   1  0.00-2.00  core 100, hole 146   label, line down to 3.50
//   2  2.00-3.50  core 100, hole 146   same diameters: no label
//   3  3.50-5.00  hole 178             label, line down to 5.00
//   4  5.00-6.00  hole "1"             "k.A. für D."
//   5  6.00-7.00  pit 2500 x 1200      pit size
//   6  7.00-8.00  probing, no diameter nothing
//   7  8.00-10.00 no diameter          "k.A. für D."
const std::vector<Section> kDrilling{
    {"0.00", "2.00", "3", "Rammkernbohrung", "100", "146"},
    {"2.00", "3.50", "4", "Kernbohrung", "100", "146"},
    {"3.50", "5.00", "2", "Bohrung", "", "178"},
    {"5.00", "6.00", "2", "Bohrung", "", "1"},
    {"6.00", "7.00", "1", "Schurf", "2500", "1200"},
    {"7.00", "8.00", "52", "Leichte Rammsondierung DPL", "", ""},
    {"8.00", "10.00", "2", "Bohrung", "", ""},
};

TEST(ExposureColumnDiameter, LabelsInDxf) {
  const auto calls = draw(kDrilling, dxf(10.0));
  // Upright with its top end 1.5 mm below the section's top.
  const double coreY = 0 - width18("D146/100mm") - 1.5;
  expectText(calls, "D146/100mm", 7, coreY, 1.8, 90);
  // A hole-only label is 1.2 mm high in DXF, so its width is the 1.8 mm width times 1.2 / 1.8.
  // Section 3 starts at 3.50 m, which is y -35.
  const double holeY = -35 - width18("D178mm") * 1.2 / 1.8 - 1.5;
  expectText(calls, "D178mm", 7, holeY, 1.2, 90);
  expectText(calls, "2.50x1.20m", 7, -60 - width18("2.50x1.20m") - 1.5, 1.8, 90);

  const auto unknown = textsOf(calls, "k.A. für D.");
  ASSERT_EQ(unknown.size(), 2u);
  const double unknownWidth = width18("k.A. für D.");
  // Sections 4 and 7 start at 5.00 and 8.00 m, giving -50 and -80 before the width and the 1.5 mm
  // are taken off.
  EXPECT_NEAR(unknown[0].numbers[1], -50 - unknownWidth - 1.5, 1e-9);
  EXPECT_NEAR(unknown[1].numbers[1], -80 - unknownWidth - 1.5, 1e-9);
  for (const auto& call : unknown) {
    EXPECT_EQ(call.numbers[0], 7);
    EXPECT_EQ(call.numbers[2], 1.8);
    EXPECT_EQ(call.numbers[3], 90);
  }

  // Nothing else on the diameter side of the column.
  std::size_t diameterTexts = 0;
  for (const auto& call : calls)
    if (call.primitive == Primitive::Text && call.numbers[0] == 7) ++diameterTexts;
  // Five texts sit at x 7: two diameter labels, the pit size and two unknown-diameter labels.
  // Section 2 repeats section 1's diameters and section 6 is a probing.
  EXPECT_EQ(diameterTexts, 5u);

  // Dimension lines from the label's lower end down to where the diameters change.
  const std::vector<std::vector<double>> expectedLines{{7, coreY, 7, -35}, {7, holeY, 7, -50}};
  expectLines(dimensionLines(calls), expectedLines);
  // Each arrow stroke runs from 0.5 either side and 3 mm above the line's end down to its end
  // point.
  EXPECT_TRUE(hasLine(calls, 6.5, -32, 7, -35));
  EXPECT_TRUE(hasLine(calls, 7.5, -32, 7, -35));
  EXPECT_TRUE(hasLine(calls, 6.5, -47, 7, -50));
  EXPECT_TRUE(hasLine(calls, 7.5, -47, 7, -50));
  // Two boundaries and two lines with two arrow strokes each.
  EXPECT_EQ(linesOf(calls).size(), 7u + 2u * 3u);
}

TEST(ExposureColumnDiameter, LabelsOnPdfPagesSitFurtherLeftAndHaveOneHeight) {
  const auto calls = draw(kDrilling, pdf(10.0));
  // On PDF pages labels sit at x 5.5, 2 mm below the section top, and the hole-only label keeps
  // the 1.8 mm height.
  const double coreY = 0 - width18("D146/100mm") - 2;
  expectText(calls, "D146/100mm", 5.5, coreY, 1.8, 90);
  const double holeY = -35 - width18("D178mm") - 2;
  expectText(calls, "D178mm", 5.5, holeY, 1.8, 90);
  expectText(calls, "2.50x1.20m", 5.5, -60 - width18("2.50x1.20m") - 2, 1.8, 90);
  // The dimension line keeps its place.
  const std::vector<std::vector<double>> expectedLines{{7, coreY, 7, -35}, {7, holeY, 7, -50}};
  expectLines(dimensionLines(calls), expectedLines);
}

TEST(ExposureColumnDiameter, EqualDiametersInTwoSectionsGiveOneLabelDownToTheEndOfTheSecond) {
  const auto calls = draw({{"0.00", "1.00", "4", "Kernbohrung", "101", "178"},
                           {"1.00", "3.00", "4", "Kernbohrung", "101", "178"},
                           {"3.00", "4.00", "4", "Kernbohrung", "85", "146"}},
                          dxf(4.0));
  const double labelY = -width18("D178/101mm") - 1.5;
  // Sections 1 and 2 share diameters, so one label serves both. Its line stops at 3.00 m, y -30,
  // where 85/146 begins.
  expectText(calls, "D178/101mm", 7, labelY, 1.8, 90);
  expectText(calls, "D146/85mm", 7, -30 - width18("D146/85mm") - 1.5, 1.8, 90);
  const auto lines = dimensionLines(calls);
  ASSERT_EQ(lines.size(), 2u);
  expectLines({lines[0]}, {{7, labelY, 7, -30}});
  EXPECT_NEAR(lines[1][3], -40, 1e-9);  // the last one reaches the end depth
  EXPECT_TRUE(hasLine(calls, 6.5, -27, 7, -30));
  EXPECT_TRUE(hasLine(calls, 7.5, -37, 7, -40));
}

TEST(ExposureColumnDiameter, TheLastDiametersReachTheEndDepthPastAnEmptySection) {
  // Section 2 is left empty: the line does not stop at its blank depth.
  const auto calls = draw({{"0.00", "2.00", "2", "Bohrung", "", "146"},
                           {"", "", "", "", "", ""},
                           {"2.00", "5.00", "2", "Bohrung", "", "146"}},
                          dxf(6.0));
  ASSERT_EQ(dimensionLines(calls).size(), 2u);
  // An end depth of 6 m at 1:100 is -60, below the last filled section's 5.00 m.
  EXPECT_NEAR(dimensionLines(calls)[0][3], -60, 1e-9);
}

TEST(ExposureColumnDiameter, ProbingKindsWithoutCoreHaveNoLabel) {
  // Kinds 51 to 55 and 57 get no diameter text and no dimension line, with or without a hole
  // diameter.
  for (const std::string kind : {"51", "52", "53", "54", "55", "57"}) {
    for (const std::string hole : {"", "36"}) {
      const auto calls = draw({{"0.00", "3.00", kind, "Rammsondierung", "", hole}}, dxf(3.0));
      for (const auto& call : calls) {
        if (call.primitive == Primitive::Text) {
          EXPECT_NE(call.numbers[0], 7) << kind << call.text;
        }
      }
      EXPECT_TRUE(dimensionLines(calls).empty()) << kind;
    }
  }
  // A core value without a hole diameter would read "D/44mm": no label either.
  for (const std::string kind : {"51", "52", "57"}) {
    const auto calls = draw({{"0.00", "3.00", kind, "Rammsondierung", "44", ""}}, dxf(3.0));
    EXPECT_TRUE(textsOf(calls, "D/44mm").empty()) << kind;
    EXPECT_TRUE(dimensionLines(calls).empty()) << kind;
  }
  // 56 is not among them.
  const auto calls = draw({{"0.00", "3.00", "56", "Rammsondierung", "", ""}}, dxf(3.0));
  EXPECT_EQ(textsOf(calls, "k.A. für D.").size(), 1u);
}

TEST(ExposureColumnDiameter, PitSizeForPitsWithACoreDiameterWhateverTheirNeighbours) {
  const auto calls = draw({{"0.00", "1.00", "24", "Baggerschurf", "3000", "1500"},
                           {"1.00", "2.00", "24", "Baggerschurf", "3000", "1500"}},
                          dxf(2.0));
  // Pit sizes are written for each section even when equal to the one above, and no dimension line
  // is drawn for them.
  const auto labels = textsOf(calls, "3.00x1.50m");
  ASSERT_EQ(labels.size(), 2u);
  // The second section starts at 1.00 m, so its label starts at -10 - width - 1.5.
  EXPECT_NEAR(labels[1].numbers[1], -10 - width18("3.00x1.50m") - 1.5, 1e-9);
  EXPECT_TRUE(dimensionLines(calls).empty());
}

TEST(ExposureColumnDiameter, PitSizeText) {
  // Millimetres become metres with two decimals. A comma works as the decimal point, and an
  // unreadable or empty field counts as 0.
  EXPECT_EQ(pitSizeText("2500", "1200"), "2.50x1.20m");
  EXPECT_EQ(pitSizeText("800", "1234"), "0.80x1.23m");
  EXPECT_EQ(pitSizeText("2500,0", "x"), "2.50x0.00m");
  EXPECT_EQ(pitSizeText("", ""), "0.00x0.00m");
}

// ---------------------------------------------------------------- odd input

TEST(ExposureColumnInput, NumbersWithPointOrCommaAndNotANumberAsZero) {
  // Surrounding blanks are trimmed, and anything not wholly a number, such as one with a second
  // point, gives 0.
  EXPECT_EQ(exposureNumber("3.60"), 3.6);
  EXPECT_EQ(exposureNumber("3,60"), 3.6);
  EXPECT_EQ(exposureNumber(" 2.5 "), 2.5);
  EXPECT_EQ(exposureNumber(""), 0.0);
  EXPECT_EQ(exposureNumber("abc"), 0.0);
  EXPECT_EQ(exposureNumber("1.2.3"), 0.0);
}

TEST(ExposureColumnInput, BadNumbersDrawAtGroundLevelAndEmptyFieldsGiveEmptyTexts) {
  // Section 1's empty depth-from reads 0, and section 2's "tief" reads 0 too, so its boundary lies
  // at ground level, y 0.
  const auto calls = draw({{"", "2,50", "", "", "", ""}, {"2,50", "tief", "", "", "", ""}},
                          dxf(2.5));
  // Both sections lack diameters alike, so the boundaries stay short.
  const std::vector<std::vector<double>> expected{{0, -25, 6, -25}, {0, 0, 6, 0}};
  EXPECT_EQ(boundaries(calls), expected);
  // Depth labels show the field text as typed, comma included. "tief" sits 2 mm low because 0 -
  // 2.5 is a negative length.
  expectText(calls, "2,50", 0.1, -24.9, 1.8, 0);
  expectText(calls, "tief", 0.1, -1.9, 1.8, 0);  // a negative length counts as short
  // The kind labels are empty, never a short form found for an empty kind.
  EXPECT_TRUE(textsOf(calls, "Sch").empty());
  // Empty kind texts are still drawn as empty labels, one per section.
  EXPECT_EQ(textsOf(calls, "").size(), 2u);
  EXPECT_EQ(textsOf(calls, "k.A. für D.").size(), 2u);
}

// ---------------------------------------------------------------- example data

TEST(ExposureColumnExample, CoreBoringKb3DrawsOneBoundaryPerSection) {
  const std::filesystem::path project =
      std::filesystem::path(VELDA_SOURCE_DIR) / "examples" / "daten" / "OU_Wendlach";
  PageGrid page(150);
  // Reads the example exposure "KB 3" into a 150-row page; found tells that the file held it.
  const auto read = readExposureFile(page, project, "KB 3");
  ASSERT_TRUE(read.ok()) << read.message();
  ASSERT_TRUE(read->found);

  RecordingCanvas canvas;
  drawExposureColumn(canvas, page, kTypeTable, dxf(15.0));
  const auto& calls = canvas.calls();
  const auto lines = boundaries(calls);
  // At 1:100 these are the section ends 3.00, 9.60 and 15.00 m, and each diameter pair is labelled
  // once.
  const std::vector<double> expectedY{-30, -96, -150};
  ASSERT_EQ(lines.size(), expectedY.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_NEAR(lines[i][1], expectedY[i], 1e-9);
  EXPECT_EQ(textsOf(calls, "D146/100mm").size(), 1u);
  EXPECT_EQ(textsOf(calls, "D178/101mm").size(), 1u);
  EXPECT_EQ(textsOf(calls, "D146/85mm").size(), 1u);
  EXPECT_EQ(textsOf(calls, "Kernbohrung").size(), 1u);
  // Every call, the outline included, lands on the AUFSCHLUSS layer.
  for (const auto& call : calls) EXPECT_EQ(call.layer, "AUFSCHLUSS");
}

}  // namespace
}  // namespace velda

/*
 * Tests drawProfileHeadTexts, which puts the profile head's texts on a canvas from the project and
 * site pages, the drawing state, the working state and per-drawing inputs. HeadFixture fills both
 * pages with one complete example and draws onto a RecordingCanvas. It then looks texts up by
 * content, so each check pins one text's position, height and layer. The cases cover the
 * designation's height by length, the layout with an EDV number, portrait and landscape positions
 * with an x offset, installation and probing heads, and how working-period dates are cleaned and
 * written back to the site page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/field_rows.h"
#include "drawing/profile/profile_head.h"
#include "drawing/recording_canvas.h"
#include "drawing/text_metrics.h"

namespace velda {
namespace {

struct HeadFixture : ::testing::Test {
  HeadFixture() {
    pages[Page::Project].setRowCount(16);
    pages[Page::Site].setRowCount(31);
    pages[Page::Project].setText(row::project::Title, "Neubau Kläranlage");
    pages[Page::Project].setText(row::project::Contractor, "Bohrfirma GmbH");
    pages[Page::Project].setText(row::project::Client, "Stadtwerke");
    // The orderer holds several lines split by "|"; PortraitTextPositions expects only the first
    // of them to be drawn.
    pages[Page::Project].setText(row::project::Orderer, "Stadt Linz|Hauptplatz 1|4020 Linz");
    pages[Page::Site].setText(row::site::Postcode, "4020");
    pages[Page::Site].setText(row::site::Town, "Linz");
    pages[Page::Site].setText(row::site::Street, "Hauptstraße 1");
    pages[Page::Site].setText(row::site::Easting, "-1234.50");
    pages[Page::Site].setText(row::site::Northing, "350123.25");
    pages[Page::Site].setText(row::site::GroundLevelAdriatic, "412.68");
    pages[Page::Site].setText(row::site::GroundLevelTarner, "256.00");
    pages[Page::Site].setText(row::site::Inclination, "5");
    pages[Page::Site].setText(row::site::DrillMaster, "Huber");
    // A 1 January date and a year-1500 date; drawing turns them into "1998" and "k.A." and writes
    // those back into the page.
    pages[Page::Site].setText(row::site::WorkFrom, "01.01.1998");
    pages[Page::Site].setText(row::site::WorkTo, "1.1.1500");
    pages[Page::Site].setText(row::site::Geologist, "Dr. Maier");
    working.versionLine = "VELDA 1.0";
    inputs.siteDesignation = "B1";
    inputs.planNumber = "P-17";
  }

  // Draws onto a fresh canvas on each call, so a test can change inputs or state and draw again.
  // The pages may already hold dates cleaned by an earlier draw.
  std::vector<RecordedCall> draw() {
    RecordingCanvas canvas;
    drawProfileHeadTexts(canvas, pages, state, working, inputs);
    return canvas.calls();
  }

  // Returns the first text call whose text matches exactly, or nullptr. Other primitives, and
  // repeats of the same text after the first, are ignored.
  static const RecordedCall* find(const std::vector<RecordedCall>& calls,
                                  const std::string& text) {
    for (const auto& call : calls) {
      if (call.primitive == Primitive::Text && call.text == text) return &call;
    }
    return nullptr;
  }

  // Text drawn at (x, y) with its height, on layer KOPF_TEXT.
  static void expectText(const std::vector<RecordedCall>& calls, const std::string& text,
                         double x, double y, double height) {
    const RecordedCall* call = find(calls, text);
    ASSERT_NE(call, nullptr) << text;
    EXPECT_EQ(call->layer, "KOPF_TEXT") << text;
    EXPECT_NEAR(call->numbers[0], x, 1e-9) << text;
    EXPECT_NEAR(call->numbers[1], y, 1e-9) << text;
    EXPECT_NEAR(call->numbers[2], height, 1e-9) << text;
    // numbers[3] is the text angle; every head text checked here is drawn unrotated.
    EXPECT_EQ(call->numbers[3], 0.0) << text;
  }

  Pages pages;
  DrawingState state;
  WorkingState working;
  ProfileHeadInputs inputs;
};

TEST_F(HeadFixture, DesignationByLengthWithoutEdvNumber) {
  struct Case {
    std::string designation;
    double y;
    double height;
  };
  // As these cases show, designations of up to 12 characters get 4 mm at y 46.5, those of 13 to 16
  // get 2.5 mm at y 47, and a 20-character one gets 1.5 mm. Counting UTF-8 bytes instead would
  // push the umlaut cases into a smaller height.
  const Case cases[] = {
      {"B 12/2020-abc", 47, 2.5},          // 13 characters
      {"Bohrung 1 Kläran", 47, 2.5},        // umlaut counts as one character
      {"Kernbohrung KB 17/98", 47, 1.5},   // 20 characters
      {"KB 17/1998ä", 46.5, 4},            // 11 characters
      {"KB 17/1998äö", 46.5, 4},           // 12 characters
  };
  for (const auto& c : cases) {
    inputs.siteDesignation = c.designation;
    const auto calls = draw();
    expectText(calls, "Aufschluss:", 1, 47, 1.8);
    expectText(calls, c.designation, 16, c.y, c.height);
    // Without an EDV number its label is not drawn at all.
    EXPECT_EQ(find(calls, "EDV-Nr.:"), nullptr);
  }
}

// With an EDV number the head splits. The number and its label take x 1, and the designation moves
// behind "BGK/Bl-Nr.:" at x 22. Two vertical separators are drawn at x 21 and x 60, from y 45 to y
// 52.
TEST_F(HeadFixture, DesignationWithEdvNumber) {
  inputs.edvNumber = "4711";
  inputs.siteDesignation = "Kernbohrung KB 17/98";
  auto calls = draw();
  expectText(calls, "EDV-Nr.:", 1, 49.5, 1.8);
  expectText(calls, "4711", 1, 45.5, 3);
  expectText(calls, "BGK/Bl-Nr.:", 22, 49.5, 1.8);
  expectText(calls, "Kernbohrung KB 17/98", 23, 46, 1.5);
  EXPECT_EQ(find(calls, "Aufschluss:"), nullptr);
  std::vector<std::string> lines;
  for (const auto& call : calls) {
    // Only line calls are collected, in drawing order, so the expected list also fixes that order.
    if (call.primitive == Primitive::Linie) lines.push_back(describeCall(call));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "dxf_linie KOPF_TEXT C 21.00 45.00 21.00 52.00",
                       "dxf_linie KOPF_TEXT C 60.00 45.00 60.00 52.00"}));

  // A short designation gets 2.5 mm at (22, 45.5), while the 20-character one above got 1.5 mm at
  // (23, 46); the position follows the chosen height.
  inputs.siteDesignation = "KB 17";
  calls = draw();
  expectText(calls, "KB 17", 22, 45.5, 2.5);
}

// Default state and inputs: these are the portrait positions that the other tests are compared
// against.
TEST_F(HeadFixture, PortraitTextPositions) {
  const auto calls = draw();
  expectText(calls, "4020 Linz Hauptstraße 1", 75, 47, 2.5);
  expectText(calls, "Neubau Kläranlage", 1.4, 36, 2.5);
  expectText(calls, "Stadtwerke", 61, 38, 2.5);
  expectText(calls, "VELDA 1.0", 98, 43, 1);
  expectText(calls, "Stadt Linz", 61, 31.5, 2.5);  // only up to the first "|"
  expectText(calls, "Bohrfirma GmbH", 123, 38, 2.5);
  expectText(calls, "Huber", 138, 26, 1.8);
  expectText(calls, "100", 12.8, 19.5, 3.5);  // clear of "M 1:", which ends at 12.5
  expectText(calls, "5°", 113, 21.5, 2.5);
  expectText(calls, "Dr. Maier", 106.5, 17.5, 1.8);  // clear of "geot.B.:"
  expectText(calls, "P-17", 153, 18, 2.5);
  expectText(calls, "[m TN]", 60.5, 5, 1.8);
  // Right-aligned at the column edges, measured as height code 25.
  expectText(calls, "256.00", 60 - textWidthMm("256.00", 25), 21.3, 2.5);
  expectText(calls, "412.68", 60 - textWidthMm("412.68", 25), 17.5, 2.5);
  expectText(calls, "-1234.50", 95 - textWidthMm("-1234.50", 25), 21.5, 2.5);
  expectText(calls, "350123.25", 95 - textWidthMm("350123.25", 25), 17.5, 2.5);
  // No draft mark is drawn unless inputs.draft is set, and no orderer line after the first "|".
  EXPECT_EQ(find(calls, "VORABZUG"), nullptr);
  EXPECT_EQ(find(calls, "Hauptplatz 1"), nullptr);
}

TEST_F(HeadFixture, LandscapeWithXOffsetAndAdriaticDatum) {
  state.optionCode = "3opw50 af";
  state.xOffset = 300;
  const auto calls = draw();
  // Landscape positions are not one shift of the portrait ones. The address moves from 75 to 402
  // but the contractor from 123 to 472, so each position is checked on its own.
  expectText(calls, "4020 Linz Hauptstraße 1", 402, 47, 2.5);
  expectText(calls, "Stadtwerke", 392, 38, 2.5);
  expectText(calls, "Stadt Linz", 392, 31.5, 2.5);
  expectText(calls, "Bohrfirma GmbH", 472, 38, 2.5);
  expectText(calls, "VELDA 1.0", 448, 43, 1);
  expectText(calls, "50 ", 312.8, 19.5, 3.5);
  expectText(calls, "256.00", 368 - textWidthMm("256.00", 25), 21.3, 2.5);
  expectText(calls, "-1234.50", 420 - textWidthMm("-1234.50", 25), 21.5, 2.5);
  expectText(calls, "5°", 460, 21.5, 2.5);
  expectText(calls, "1998", 500, 21.5, 2.5);
  expectText(calls, "P-17", 523, 18, 2.5);
  // The height unit sits at ground level, with the x offset only.
  std::vector<const RecordedCall*> units;
  for (const auto& call : calls) {
    if (call.text == "[m üA]") units.push_back(&call);
  }
  // Two unit texts: the first at 360.5 = 300 + 60.5, which is the portrait "[m TN]" x plus the
  // offset, at y 5; the second at 324 = 300 + 24, at y 2.
  ASSERT_EQ(units.size(), 2u);
  EXPECT_NEAR(units[0]->numbers[0], 360.5, 1e-9);
  EXPECT_NEAR(units[0]->numbers[1], 5, 1e-9);
  EXPECT_NEAR(units[1]->numbers[0], 324, 1e-9);
  EXPECT_NEAR(units[1]->numbers[1], 2, 1e-9);
}

TEST_F(HeadFixture, InstallationWithHeadOnTopSitsOnTheHeadBase) {
  state.optionCode = "4mao100wf";
  inputs.draft = true;
  const auto calls = draw();
  // With the head on top, head texts sit 33 mm higher: "Aufschluss:" moves from y 47 to y 80 and
  // the plan number from y 18 to y 51.
  expectText(calls, "Aufschluss:", 1, 80, 1.8);
  // The upper scale value is as high as its row allows under the frame line.
  expectText(calls, "100", 12.8, 54.2, 2.6);
  expectText(calls, "25", 12.8, 50.3, 3.5);  // both clear of "M 1:"
  expectText(calls, "P-17", 153, 51, 2.5);
  EXPECT_EQ(find(calls, "[m TN]"), nullptr);
  const RecordedCall* draft = find(calls, "VORABZUG");
  ASSERT_NE(draft, nullptr);
  EXPECT_EQ(draft->layer, "DECKBLATT");
  // The draft mark goes on its own layer as a 10 mm unrotated text at (70, 38).
  EXPECT_EQ(draft->numbers, (std::vector<double>{70, 38, 10, 0}));

  // The side-head installation shows the height units again.
  state.optionCode = "4oao100wf";
  const auto side = draw();
  EXPECT_NE(find(side, "[m TN]"), nullptr);
  // With the side-head option the scale value returns to its portrait place, y 19.5 at 3.5 mm.
  expectText(side, "100", 12.8, 19.5, 3.5);
}

// The probing head's labels are 2 mm high: "Geräteführer:" ends at 139.6
// and "AZr. von:" at 134.8, so the values start after them.
TEST_F(HeadFixture, ProbingValuesStartClearOfTheirLabels) {
  inputs.probing = true;
  inputs.probingScale = "100";
  const auto calls = draw();
  // Each value starts 0.3 mm after its label's end: 139.6 + 0.3 = 139.9 and 134.8 + 0.3 = 135.1.
  // The plain head puts these at 138 and 134.
  expectText(calls, "Huber", 139.9, 26, 1.8);
  expectText(calls, "1998", 135.1, 21.5, 2.5);
  expectText(calls, "k.A.", 135.1, 17.5, 2.5);
}

// Drawing replaces the site page's working dates with their cleaned forms, so later reads of the
// page see "1998" and "k.A.".
TEST_F(HeadFixture, WorkingPeriodCleanedAndWrittenBack) {
  const auto calls = draw();
  expectText(calls, "1998", 134, 21.5, 2.5);
  expectText(calls, "k.A.", 134, 17.5, 2.5);
  EXPECT_EQ(pages[Page::Site].text(row::site::WorkFrom), "1998");
  EXPECT_EQ(pages[Page::Site].text(row::site::WorkTo), "k.A.");
}

TEST(ProfileHeadDatesTest, CleanWorkingPeriodDate) {
  // A 1 January date, padded or not, shrinks to its year. Year 1500 in any form, and text wrapped
  // in § marks, give "k.A.". Any other date is kept as written, and an empty date stays empty.
  // "01.10.1998" staying whole shows that the month is compared in full, not by prefix.
  const std::pair<const char*, const char*> cases[] = {
      {"01.01.1998", "1998"}, {"01.1.1998", "1998"},  {"1.01.1998", "1998"},
      {"1.1.1998", "1998"},   {"1.1.1500", "k.A."},   {"01.01.1500", "k.A."},
      {"1500", "k.A."},       {"§k.A.§", "k.A."},     {"15.03.1998", "15.03.1998"},
      {"01.10.1998", "01.10.1998"}, {"1.11.1998", "1.11.1998"}, {"", ""},
  };
  for (const auto& [date, cleaned] : cases) {
    EXPECT_EQ(cleanWorkingPeriodDate(date), cleaned) << date;
  }
}

TEST_F(HeadFixture, PlanNumberHeightVersionLineAndLongTitle) {
  // At 16 characters the plan number drops from 2.5 mm to 1.5 mm, with its position unchanged.
  inputs.planNumber = "2020-BG-0001-17a";  // 16 characters
  inputs.ignoreMissingInputs = true;
  pages[Page::Project].setText(
      row::project::Title,
      std::string(40, 'x') + " Erweiterung der Kläranlage Linz-Süd, Bauabschnitt II");
  auto calls = draw();
  expectText(calls, "2020-BG-0001-17a", 153, 18, 1.5);
  // With ignoreMissingInputs set, the version line is not drawn.
  EXPECT_EQ(find(calls, "VELDA 1.0"), nullptr);
  // Longer than 59 characters: height code 20, wrapped to 57 mm.
  const WrappedText title = textumbruch(pages[Page::Project].text(row::project::Title), 20, 57);
  ASSERT_GE(title.count, 2);
  expectText(calls, title.line(1), 1.4, 36, 2.0);
  expectText(calls, title.line(2), 1.4, 31, 2.0);

  // On the landscape option, with no x offset, the same 16-character plan number keeps 2.5 mm and
  // moves to x 223.
  state.optionCode = "3mpw100wf";
  calls = draw();
  expectText(calls, "2020-BG-0001-17a", 223, 18, 2.5);
}

}  // namespace
}  // namespace velda

/*
 * Tests for DrawingSettingsPage, which writes each drawing choice into a shared DrawingState,
 * mostly as characters of the nine-character option code, plus line length, PDF mode, depth limit,
 * sheet border, installation variant and diameter factor. Each test builds a fresh state with a
 * page bound to it, applies choices, and then reads the state fields or the page's visibility and
 * enabled queries. Choices accumulate, so the order of calls in a test matters. The free functions
 * scaleDenominatorOf, depthToY and groundLevelSiteRow are checked alongside.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drawing/drawing_settings.h"

namespace velda {
namespace {

using Action = std::function<void(DrawingSettingsPage&)>;

// A fresh page keeps the state's defaults: the border flag is on while its control starts
// disabled, and the line-length limit reads 175 although the stored length is 83.
TEST(SettingsTest, StartValues) {
  DrawingState state;
  DrawingSettingsPage page(state);
  EXPECT_EQ(state.optionCode, "4mpw100wf");
  EXPECT_EQ(state.maxTextLineLength, 83);
  EXPECT_FALSE(state.pdfMode);
  EXPECT_EQ(state.pdfDepthLimit, 0);
  EXPECT_TRUE(state.sheetBorder);
  EXPECT_FALSE(page.sheetBorderEnabled());
  EXPECT_EQ(page.depthFieldText(), "10");
  EXPECT_EQ(page.outputLabel(), "Erstelle ein DXF");
  EXPECT_EQ(page.lineLengthMaximum(), 175);
  EXPECT_FALSE(page.installationGroupVisible());
  EXPECT_TRUE(page.colourSchemeGroupVisible());
}

TEST(SettingsTest, EachActionChangesOnlyItsPositions) {
  struct Case {
    const char* name;
    std::vector<Action> actions;
    const char* code;
  };
  // Traced against 4mpw100wf: the format writes the first two characters, the kind the third and
  // fourth, the scale the fifth to seventh (two digits padded with a space), the datum the eighth
  // and the fill the ninth; only the last choice in each group remains.
  const std::vector<Case> cases = {
      {"profile only", {[](auto& p) { p.chooseKind(DrawingKindChoice::ProfileOnly); }},
       "4mpo100wf"},
      {"stratigraphy",
       {[](auto& p) { p.chooseKind(DrawingKindChoice::ProfileWithStratigraphy); }},
       "4mpm100wf"},
      {"installation",
       {[](auto& p) { p.chooseKind(DrawingKindChoice::BackfillWithInstallation); }},
       "4mao100wf"},
      {"cover sheet leaves the code", {[](auto& p) { p.chooseKind(DrawingKindChoice::CoverSheet); }},
       "4mpw100wf"},
      {"landscape", {[](auto& p) { p.chooseFormat(SheetFormatChoice::A4Landscape); }},
       "3mpw100wf"},
      {"18 cm", {[](auto& p) { p.chooseFormat(SheetFormatChoice::Width18cm); }}, "4opw100wf"},
      {"27 cm", {[](auto& p) { p.chooseFormat(SheetFormatChoice::Width27cm); }}, "3opw100wf"},
      {"1:50", {[](auto& p) { p.chooseScale(ScaleChoice::M50); }}, "4mpw50 wf"},
      {"1:25", {[](auto& p) { p.chooseScale(ScaleChoice::M25); }}, "4mpw25 wf"},
      {"1:25 then 1:100",
       {[](auto& p) { p.chooseScale(ScaleChoice::M25); },
        [](auto& p) { p.chooseScale(ScaleChoice::M100); }},
       "4mpw100wf"},
      {"Adria", {[](auto& p) { p.chooseDatum(DatumChoice::Adriatic); }}, "4mpw100af"},
      {"signature only", {[](auto& p) { p.chooseFill(FillChoice::SignatureOnly); }},
       "4mpw100ws"},
      {"last choice of each group stays",
       {[](auto& p) { p.chooseFormat(SheetFormatChoice::Width27cm); },
        [](auto& p) { p.chooseKind(DrawingKindChoice::BackfillWithInstallation); },
        [](auto& p) { p.chooseScale(ScaleChoice::M50); },
        [](auto& p) { p.chooseDatum(DatumChoice::Adriatic); },
        [](auto& p) { p.chooseFill(FillChoice::SignatureOnly); },
        [](auto& p) { p.chooseFormat(SheetFormatChoice::A4Portrait); },
        [](auto& p) { p.chooseDatum(DatumChoice::TarnerNull); }},
       "4mao50 ws"},
      {"PDF, tables and short text leave the code",
       {[](auto& p) { p.setPdf(true); }, [](auto& p) { p.chooseTable(DrawingTableChoice::Samples); },
        [](auto& p) { p.setShortText(true); }},
       "4mpw100wf"},
  };
  for (const auto& c : cases) {
    DrawingState state;
    DrawingSettingsPage page(state);
    // Actions run in list order on a new state per case, so no case sees another's choices.
    for (const auto& action : c.actions) action(page);
    EXPECT_EQ(state.optionCode, c.code) << c.name;
  }
}

// A code too short to hold the scale characters gives 100; depthToY gives minus depth times 1000
// over the denominator, e.g. 2.5 m at 1:50 is -2500 / 50 = -50.
TEST(SettingsTest, ScaleDenominatorFollowsTheCode) {
  EXPECT_EQ(scaleDenominatorOf("4mpw100wf"), 100);
  EXPECT_EQ(scaleDenominatorOf("4mpw50 wf"), 50);
  EXPECT_EQ(scaleDenominatorOf("4mpw25 wf"), 25);
  EXPECT_EQ(scaleDenominatorOf("4mp"), 100);
  EXPECT_DOUBLE_EQ(depthToY(2.5, 100), -25.0);
  EXPECT_DOUBLE_EQ(depthToY(2.5, 50), -50.0);
  EXPECT_DOUBLE_EQ(depthToY(2.5, 25), -100.0);
}

// Each format choice resets the stored length to its maximum, 173 for landscape and 27 cm, 83 for
// portrait and 18 cm, overwriting the 60 set before.
TEST(SettingsTest, FormatsSetTheLineLength) {
  DrawingState state;
  DrawingSettingsPage page(state);
  page.setLineLength(60);
  EXPECT_EQ(state.maxTextLineLength, 60);
  page.chooseFormat(SheetFormatChoice::A4Landscape);
  EXPECT_EQ(state.maxTextLineLength, 173);
  EXPECT_EQ(page.lineLengthMaximum(), 173);
  page.chooseFormat(SheetFormatChoice::A4Portrait);
  EXPECT_EQ(state.maxTextLineLength, 83);
  // The spin edit keeps within its limits.
  page.setLineLength(120);
  // 120 lies above the portrait maximum of 83 and 5 below the minimum of 30, so both are clamped.
  EXPECT_EQ(state.maxTextLineLength, 83);
  page.setLineLength(5);
  EXPECT_EQ(state.maxTextLineLength, 30);
  page.chooseFormat(SheetFormatChoice::Width27cm);
  EXPECT_EQ(state.maxTextLineLength, 173);
  page.chooseFormat(SheetFormatChoice::Width18cm);
  EXPECT_EQ(state.maxTextLineLength, 83);
}

// The border switch works only while 18 cm and the profile-only kind are both chosen; otherwise
// setSheetBorder leaves the flag as it is.
TEST(SettingsTest, SheetBorderOnlyWithTheProfileOn18cm) {
  DrawingState state;
  DrawingSettingsPage page(state);
  page.setSheetBorder(false);
  EXPECT_TRUE(state.sheetBorder);  // disabled at start

  // "dxf File nur des Schichtenprofils" is the kind selected at start.
  page.chooseFormat(SheetFormatChoice::Width18cm);
  EXPECT_TRUE(page.sheetBorderEnabled());
  page.setSheetBorder(false);
  EXPECT_FALSE(state.sheetBorder);

  page.chooseFormat(SheetFormatChoice::Width27cm);
  EXPECT_FALSE(page.sheetBorderEnabled());
  page.setSheetBorder(true);
  // The false set on 18 cm stays, because on 27 cm the true is ignored.
  EXPECT_FALSE(state.sheetBorder);

  page.chooseKind(DrawingKindChoice::BackfillWithInstallation);
  page.chooseFormat(SheetFormatChoice::Width18cm);
  EXPECT_FALSE(page.sheetBorderEnabled());
}

// The percent is stored as a factor, with 0 raised to 0.1, and finishing a drawing run resets the
// factor to 1.0.
TEST(SettingsTest, InstallationGroupAndDiameter) {
  DrawingState state;
  DrawingSettingsPage page(state);
  page.chooseKind(DrawingKindChoice::BackfillWithInstallation);
  EXPECT_TRUE(page.installationGroupVisible());
  page.chooseInstallationVariant(1);
  EXPECT_EQ(state.installationVariant, 1);
  page.setDiameterPercent(50);
  EXPECT_DOUBLE_EQ(state.diameterFactor, 0.5);
  page.setDiameterPercent(0);
  EXPECT_DOUBLE_EQ(state.diameterFactor, 0.1);
  page.finishDrawingRun();
  EXPECT_DOUBLE_EQ(state.diameterFactor, 1.0);
  page.chooseKind(DrawingKindChoice::CoverSheet);
  EXPECT_EQ(state.installationVariant, 1) << "the cover sheet leaves the variant as chosen";
  EXPECT_TRUE(page.coverSheetSelected());
  page.chooseKind(DrawingKindChoice::ProfileOnly);
  EXPECT_FALSE(page.installationGroupVisible());
  EXPECT_FALSE(page.coverSheetSelected());
}

// Switching PDF on before the depth field was ever left gives -50 while the field still shows 10;
// switching PDF off keeps that limit.
TEST(SettingsTest, PdfWithoutLeavingTheDepthFieldGivesFiveMetres) {
  DrawingState state;
  DrawingSettingsPage page(state);
  page.setPdf(true);
  EXPECT_TRUE(state.pdfMode);
  EXPECT_EQ(state.pdfDepthLimit, -50);
  EXPECT_EQ(page.depthFieldText(), "10");
  EXPECT_EQ(page.outputLabel(), "Erstelle ein PDF");
  page.setPdf(false);
  EXPECT_EQ(page.outputLabel(), "Erstelle ein DXF");
  EXPECT_EQ(state.pdfDepthLimit, -50);
}

// The text is read as metres and stored as minus ten times it, rounded: 7.5 gives -75, 2.25 gives
// -22.5 rounded to -23. Spaces around the number are accepted, while letters, an empty text, a
// decimal comma or an overflowing value warn and give -100.
TEST(SettingsTest, DepthFieldCheck) {
  struct Case {
    const char* text;
    int limit;
    bool warned;
  };
  const Case cases[] = {
      {"10", -100, false}, {"7.5", -75, false}, {" 12 ", -120, false}, {"0.04", 0, false},
      {"2.25", -23, false}, {"abc", -100, true}, {"", -100, true}, {"7,5", -100, true},
      {"1e400", -100, true},
  };
  for (const auto& c : cases) {
    DrawingState state;
    DrawingSettingsPage page(state);
    page.setDepthFieldText(c.text);
    const Status depth = page.leaveDepthField();
    EXPECT_EQ(state.pdfDepthLimit, c.limit) << c.text;
    EXPECT_EQ(depth.ok(), !c.warned) << c.text;
    EXPECT_EQ(depth.message(), c.warned ? "Tiefenangabe ist keine Zahl" : "") << c.text;
  }
  // Once set, switching PDF on keeps the entered depth.
  DrawingState state;
  // A successfully left field counts as set, so a later PDF switch keeps -200 instead of -50.
  DrawingSettingsPage page(state);
  page.setDepthFieldText("20");
  ASSERT_TRUE(page.leaveDepthField().ok());
  page.setPdf(true);
  EXPECT_EQ(state.pdfDepthLimit, -200);
}

TEST(SettingsTest, GroupsShownByTheirChoice) {
  DrawingState state;
  DrawingSettingsPage page(state);
  // The colour scheme group is hidden only while the fill is signature only.
  page.chooseFill(FillChoice::SignatureOnly);
  EXPECT_FALSE(page.colourSchemeGroupVisible());
  page.chooseFill(FillChoice::SignatureWithColour);
  EXPECT_TRUE(page.colourSchemeGroupVisible());
  page.chooseTable(DrawingTableChoice::Groundwater2);
  EXPECT_EQ(page.table(), DrawingTableChoice::Groundwater2);
  // The row depends on table and datum: Groundwater2 with the start datum gives 12, and the
  // Adriatic datum gives 11.
  EXPECT_EQ(groundLevelSiteRow(state), 12);
  page.chooseDatum(DatumChoice::Adriatic);
  EXPECT_EQ(groundLevelSiteRow(state), 11);
}

}  // namespace
}  // namespace velda

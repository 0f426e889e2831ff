/*
 * Checks the drawing of a title block onto a RecordingCanvas by matching its recorded calls
 * against expected texts, rectangles and lines with their positions, either as lines from
 * describe() or as RecordedCall entries. A fixture fills the project and site pages, a
 * DrawingState that places the block, and a PlanData with plan number and people. inputs() bundles
 * these with the installations and a date for each drawTitleBlock call. drawTitleBlock returns a
 * Status that the tests read as a bool or through ok() and message(). Two tests check that a
 * failing Status still leaves a drawn block.
 */
#include "drawing/cover/title_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/field_rows.h"
#include "drawing/layout/arial_width.h"
#include "drawing/recording_canvas.h"
#include "drawing/text_metrics.h"

namespace velda {
namespace {

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Every text the block wrote, with its position.
std::vector<std::string> texts(const RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const std::string& line : canvas.describe()) {
    // Drops rectangles and lines and keeps only text writes, so tests that search all texts for a
    // name look at nothing else.
    if (line.starts_with("dxf_text")) out.push_back(line);
  }
  return out;
}

class TitleBlockTest : public ::testing::Test {
 protected:
  TitleBlockTest() {
    pages[Page::Project].setRowCount(16);
    pages[Page::Site].setRowCount(31);
    PageGrid& project = pages[Page::Project];
    project.setText(row::project::Title, "Neubau Kläranlage");
    project.setText(row::project::Contractor, "Bohrfirma GmbH");
    project.setCode(row::project::Client, "1");
    project.setText(row::project::Client, "Stadtwerke");
    // Only the part after the first '|' ends up drawn, as the centred "Tiefbauamt" line checked
    // below shows.
    project.setText(row::project::Orderer, "Stadt Linz|Tiefbauamt");
    project.setCode(row::project::BuildingFileNumber, "B-77");
    pages[Page::Site].setText(row::site::ExposureName, "KB 3");
    pages[Page::Site].setText(row::site::HeightSurveyor, "Egger");
    state.optionCode = "4oaw100wf";
    state.sheetRightEdge = 570;
    state.lowestContent = -150;  // block from x 382.5, top at y 129.5
    plan.planNumber = "P-12";
    plan.drawnBy = "Mayer";
    plan.checkedBy = "Huber";
  }

  TitleBlockInputs inputs() {
    // Built anew on each call from the current members, so changes a test makes to pages, plan or
    // installations before calling it are drawn. The date string appears unchanged among the drawn
    // texts.
    return TitleBlockInputs{pages, plan, installations, "13.12.2026"};
  }

  Pages pages;
  DrawingState state;
  PlanData plan;
  // Each entry pairs a name with a one-character code; in the drawn block code '1' reads "Pegel:
  // P1" and '2' reads "Brunnen: BR2".
  std::vector<PlanContentEntry> installations{{"P1", '1'}, {"BR2", '2'}};
  RecordingCanvas canvas;
};

TEST_F(TitleBlockTest, AnchorFollowsTheKeptSheet) {
  // The fixture's anchor and the default state's anchor differ by 570 on x and by -150 on y, the
  // amounts sheetRightEdge and lowestContent are set to in the fixture.
  const TitleBlockAnchor at = titleBlockAnchor(state);
  EXPECT_EQ(at.left, 382.5);
  EXPECT_EQ(at.top, 129.5);
  // Before any side-head drawing the block stands left of and above zero.
  const TitleBlockAnchor start = titleBlockAnchor(DrawingState{});
  EXPECT_EQ(start.left, -187.5);
  EXPECT_EQ(start.top, 279.5);
}

TEST_F(TitleBlockTest, FieldTextsAndFrameAtTheirPlaces) {
  ASSERT_TRUE(drawTitleBlock(canvas, state, inputs()));
  const auto lines = canvas.describe();
  // With the anchor at (382.5, 129.5) the frame runs 180 wide to x 562.5, and the building-file
  // box spans x 515.5 to 562.5 over the top 7 units. The inner contents box is inset by 2 at the
  // sides and by 1 at the bottom. The box's text stands 2 right of its left edge and 5 below the
  // top.
  for (const char* expected : {
           "dxf_rechteck DECKBLATT 382.50 129.50 562.50 -152.50",
           "dxf_rechteck DECKBLATT 515.50 129.50 562.50 122.50",
           "dxf_text DECKBLATT \"Bauakt-Nr.: B-77\" 517.50 124.50 3.50 0.00",
           "dxf_text DECKBLATT \"Auftraggeber:\" 389.50 124.50 3.50 0.00",
           "dxf_rechteck DECKBLATT 384.50 -70.50 560.50 -151.50",
           "dxf_text DECKBLATT \"Plan Nr.:\" 505.50 -143.50 1.80 0.00",
           "dxf_text DECKBLATT \"13.12.2026\" 425.50 -149.50 3.50 0.00",
           "dxf_text DECKBLATT \"1:100 / 1:100/25\" 465.50 -149.50 3.50 0.00",
           "dxf_text DECKBLATT \"P-12\" 505.50 -149.50 3.50 0.00",
           "dxf_text DECKBLATT \"Mayer\" 400.50 -144.50 1.80 0.00",
           "dxf_text DECKBLATT \"Huber\" 400.50 -149.50 1.80 0.00",
           "dxf_text DECKBLATT \"Bohrfirma GmbH\" 385.50 -80.50 5.00 0.00",
           "dxf_text DECKBLATT \"Egger\" 506.50 -80.50 5.00 0.00",
           "dxf_text DECKBLATT \"Aufschluss: KB 3\" 385.50 -117.50 8.00 0.00",
           "dxf_text DECKBLATT \"Brunnen: BR2\" 385.50 -127.50 8.00 0.00",
           "dxf_text DECKBLATT \"Pegel: P1\" 385.50 -137.50 8.00 0.00",
       }) {
    EXPECT_TRUE(contains(lines, expected)) << expected;
  }
  // The orderer is named by what follows its first "|", centred on the block.
  const auto orderer = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("dxf_text DECKBLATT \"Tiefbauamt\"");
  });
  ASSERT_NE(orderer, lines.end());
  EXPECT_NE(orderer->find(" 59.50 7.00 0.00"), std::string::npos) << *orderer;
  // Without the draft flag no "VORABZUG" text is written; the external test sets the flag and
  // finds this exact line.
  EXPECT_FALSE(contains(lines, "dxf_text DECKBLATT \"VORABZUG\" 424.50 -40.50 20.00 45.00"));
}

// The building-file number stands in its 47 mm box at the top right: a
// short one as it is, a long one narrowed so it ends inside the box.
TEST_F(TitleBlockTest, BuildingFileNumberEndsInsideItsBox) {
  const struct {
    const char* number;
    bool narrowed;
  } cases[] = {{"B-77", false}, {"BA-2019/00417-Kl", true}, {"2019-0815-04711-Tiefbau", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    pages[Page::Project].setCode(row::project::BuildingFileNumber, c.number);
    RecordingCanvas drawn;
    ASSERT_TRUE(drawTitleBlock(drawn, state, inputs()));
    const std::string text = std::string("Bauakt-Nr.: ") + c.number;
    // Searched in calls() rather than describe() to reach the width factor and the raw numbers of
    // the text call.
    const auto call = std::find_if(drawn.calls().begin(), drawn.calls().end(),
                                   [&](const RecordedCall& r) { return r.text == text; });
    ASSERT_NE(call, drawn.calls().end());
    EXPECT_EQ(call->numbers[0], 517.5);  // left edge + 135
    // A width factor below 1 is used exactly when the case is marked narrowed.
    EXPECT_EQ(call->widthFactor < 1.0, c.narrowed);
    // Narrowed down to 0.7, then smaller: it ends inside the box in Arial's
    // own widths (the longest is 54 mm wide at 3.5 mm in a 45 mm box).
    EXPECT_GE(call->widthFactor, c.narrowed ? 0.7 : 1.0);
    EXPECT_LE(call->numbers[2], 3.5);
    // numbers[2] is the height passed to arialTextWidth, so the right end is measured at the size
    // and width factor actually drawn.
    const double right = 517.5 + arialTextWidth(text, call->numbers[2], call->widthFactor);
    EXPECT_LE(right, 562.5);  // the box's right edge: left edge + 180
  }
}

// Each revision repeats the header's box 5 mm higher, the "Bearbeiter"
// column left empty; the cover sheet alone has no revisions.
TEST_F(TitleBlockTest, ChangeIndexRowsGrowUpwardFromThePlanFile) {
  // The revisions go through writePlanFile and readPlanFile, so the drawn rows come from what the
  // plan file stores and reads back.
  const auto path = std::filesystem::temp_directory_path() / "velda_title_block_test.ipa";
  PlanData written = plan;
  written.revisions = {{"A", "Bohrtiefe ergänzt", "01.02.2026"},
                       {"B", "Pegel nachgetragen", "03.04.2026"}};
  ASSERT_TRUE(writePlanFile(path, written));
  PlanData read;
  ASSERT_TRUE(readPlanFile(path, "", read));
  std::filesystem::remove(path);
  plan = read;
  ASSERT_TRUE(drawTitleBlock(canvas, state, inputs()));
  const auto lines = canvas.describe();
  // The header box is 4.5 tall from y -70, and revision row n spans -70+5n to -65.5+5n. Texts
  // stand 1.5 above a row's bottom, with the index at x 385.5, the date at 395.5 and the
  // description at 435.5.
  for (const char* expected : {
           "dxf_rechteck DECKBLATT 384.50 -70.00 560.50 -65.50",
           "dxf_text DECKBLATT \"Index\" 385.50 -68.50 1.80 0.00",
           "dxf_text DECKBLATT \"Art der Änderung\" 435.50 -68.50 1.80 0.00",
           "dxf_rechteck DECKBLATT 384.50 -65.00 560.50 -60.50",
           "dxf_linie DECKBLATT C 393.50 -60.50 393.50 -65.00",
           "dxf_text DECKBLATT \"A\" 385.50 -63.50 1.80 0.00",
           "dxf_text DECKBLATT \"01.02.2026\" 395.50 -63.50 1.80 0.00",
           "dxf_text DECKBLATT \"Bohrtiefe ergänzt\" 435.50 -63.50 1.80 0.00",
           "dxf_rechteck DECKBLATT 384.50 -60.00 560.50 -55.50",
           "dxf_text DECKBLATT \"B\" 385.50 -58.50 1.80 0.00",
           "dxf_text DECKBLATT \"Pegel nachgetragen\" 435.50 -58.50 1.80 0.00",
       }) {
    EXPECT_TRUE(contains(lines, expected)) << expected;
  }

  RecordingCanvas alone;
  TitleBlockInputs cover = inputs();
  // With coverSheetOnly the "Index" header stays, but the revision rows and the plan contents are
  // left out.
  cover.coverSheetOnly = true;
  ASSERT_TRUE(drawTitleBlock(alone, state, cover));
  const auto coverLines = alone.describe();
  EXPECT_FALSE(contains(coverLines, "dxf_text DECKBLATT \"A\" 385.50 -63.50 1.80 0.00"));
  EXPECT_FALSE(contains(coverLines, "dxf_rechteck DECKBLATT 384.50 -65.00 560.50 -60.50"));
  EXPECT_FALSE(contains(coverLines, "dxf_text DECKBLATT \"Aufschluss: KB 3\" 385.50 -117.50 8.00 0.00"));
  EXPECT_TRUE(contains(coverLines, "dxf_text DECKBLATT \"Index\" 385.50 -68.50 1.80 0.00"));
}

// A change index longer than the block's rows would climb off the sheet:
// the latest ten are drawn in the ten rows, the earlier ones are reported.
TEST_F(TitleBlockTest, OnlyTheLatestTenRevisionsAreDrawnAndTheRestReported) {
  // Twelve revisions lettered by addRevision: the message below names the first two as A and B,
  // and the drawn rows show C up to L.
  for (int i = 0; i < 12; ++i) {
    addRevision(plan);
    plan.revisions.back().description = "Änderung " + std::to_string(i + 1);
  }
  // Drawing goes on under a failing Status whose message gives the total, the shown count and the
  // dropped range.
  const Status drawn = drawTitleBlock(canvas, state, inputs());
  ASSERT_FALSE(drawn.ok());
  EXPECT_EQ(drawn.message(),
            "Der Änderungsindex hat 12 Zeilen; das Schriftfeld zeigt die letzten 10, die ersten 2 "
            "(A bis B) wurden nicht gezeichnet.");
  const auto lines = canvas.describe();
  // Row 1 holds C, row 10 (45 mm higher) holds L; nothing above it.
  EXPECT_TRUE(contains(lines, "dxf_text DECKBLATT \"C\" 385.50 -63.50 1.80 0.00"));
  EXPECT_TRUE(contains(lines, "dxf_text DECKBLATT \"L\" 385.50 -18.50 1.80 0.00"));
  for (const char* letter : {"A", "B"})
    for (const auto& line : lines)
      EXPECT_EQ(line.find(std::string("dxf_text DECKBLATT \"") + letter + "\" 385.50"),
                std::string::npos)
          << line;
  // This would be the box of an eleventh row, 50 above row 1's box at -65.00 to -60.50.
  EXPECT_FALSE(contains(lines, "dxf_rechteck DECKBLATT 384.50 -15.00 560.50 -10.50"));

  // resize keeps the first ten revisions; exactly ten fit and give an ok Status.
  plan.revisions.resize(10);
  RecordingCanvas ten;
  EXPECT_TRUE(drawTitleBlock(ten, state, inputs()).ok());
}

// A drawing for outside receivers keeps project, exposure, plan number and
// date but names no firm and no person.
TEST_F(TitleBlockTest, ExternalDrawingNamesNoFirmsAndPeople) {
  TitleBlockInputs external = inputs();
  // external drops the names of firms and people; draft adds the "VORABZUG" text checked below.
  external.external = true;
  external.draft = true;
  ASSERT_TRUE(drawTitleBlock(canvas, state, external));
  std::string all;
  // All texts are joined into one string, so a name is caught inside any text and not only as a
  // whole text.
  for (const std::string& line : texts(canvas)) all += line + "\n";
  for (const char* name : {"Mayer", "Huber", "Bohrfirma", "Egger", "Stadtwerke", "Tiefbauamt"}) {
    EXPECT_EQ(all.find(name), std::string::npos) << name;
  }
  // Labels such as "Ausführende Firma:" stay while the firm's name is dropped; "Kläranlage" is
  // part of the project title.
  for (const char* kept : {"\"P-12\"", "\"Aufschluss: KB 3\"", "Kläranlage", "\"13.12.2026\"",
                           "\"Ausführende Firma:\"", "\"VORABZUG\" 424.50 -40.50 20.00 45.00"}) {
    EXPECT_NE(all.find(kept), std::string::npos) << kept;
  }
}

// Three installations make the plan contents smaller so they fit.
TEST_F(TitleBlockTest, ThreeInstallationsUseTheSmallerPlanContents) {
  // Codes '1', '2' and '3' each get a labelled line; code '5' gets none, so "D4" appears nowhere.
  installations = {{"P1", '1'}, {"BR2", '2'}, {"M3", '3'}, {"D4", '5'}};
  ASSERT_TRUE(drawTitleBlock(canvas, state, inputs()));
  const auto lines = texts(canvas);
  // Compared with two installations, the text height drops from 8 to 5 and the line step from 10
  // to 7, starting 6 higher at -111.5. The lines run from the exposure down through codes 3, 2 and
  // 1.
  EXPECT_TRUE(contains(lines, "dxf_text DECKBLATT \"Aufschluss: KB 3\" 385.50 -111.50 5.00 0.00"));
  EXPECT_TRUE(contains(lines, "dxf_text DECKBLATT \"Messrohr: M3\" 385.50 -118.50 5.00 0.00"));
  EXPECT_TRUE(contains(lines, "dxf_text DECKBLATT \"Brunnen: BR2\" 385.50 -125.50 5.00 0.00"));
  EXPECT_TRUE(contains(lines, "dxf_text DECKBLATT \"Pegel: P1\" 385.50 -132.50 5.00 0.00"));
  for (const std::string& line : lines) EXPECT_EQ(line.find("D4"), std::string::npos) << line;
}

struct LogoCall {
  LogoKind kind;
  double x, y;
};

// Client and orderer names that stand for a logo get the logo at its
// anchor; a prefix before "|" does not hide the department's name, a
// subdivision after it does.
TEST_F(TitleBlockTest, LogoNamesDrawTheLogoAtItsAnchor) {
  struct Case {
    std::string clientCode, orderer;
    // Each expected pair is a logo kind with the x and y the callback must receive, listed in call
    // order.
    std::vector<std::pair<LogoKind, std::pair<double, double>>> expected;
  };
  const std::vector<Case> cases{
      {"ZK 41 Orvendal", "Abt.|ZK 41 Orvendal",
       {{LogoKind::Department, {432.5, 74.5}}, {LogoKind::Department, {432.5, 119.5}}}},
      {"Korvat", "KORVAT GmbH & Co KG",
       {{LogoKind::TransitPlanning, {432.5, 39.5}}, {LogoKind::TransitNewBuild, {424.0, 119.5}}}},
      {"KORVAT GmbH & Co KG", "ZK 41 Orvendal|Abteilung 3",
       {{LogoKind::TransitPlanning, {432.5, 79.5}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clientCode + " / " + c.orderer);
    pages[Page::Project].setCode(row::project::Client, c.clientCode);
    pages[Page::Project].setText(row::project::Orderer, c.orderer);
    std::vector<std::pair<LogoKind, std::pair<double, double>>> calls;
    TitleBlockInputs withLogos = inputs();
    // The callback records the call instead of drawing; an empty Status means success.
    withLogos.logo = [&](DrawingCanvas&, LogoKind kind, double x, double y) {
      calls.push_back({kind, {x, y}});
      return Status{};
    };
    RecordingCanvas logoCanvas;
    ASSERT_TRUE(drawTitleBlock(logoCanvas, state, withLogos));
    // Comparing whole vectors also checks the number and order of calls; in the third case only
    // the client leads to a logo.
    EXPECT_EQ(calls, c.expected);
  }
}

TEST_F(TitleBlockTest, ALogoThatCannotBeDrawnIsReportedAndTheBlockIsDrawn) {
  pages[Page::Project].setCode(row::project::Client, "Korvat");
  TitleBlockInputs withLogos = inputs();
  // Every logo call fails with the same message.
  withLogos.logo = [](DrawingCanvas&, LogoKind, double, double) {
    return Status::failure("Logo fehlt");
  };
  const Status drawn = drawTitleBlock(canvas, state, withLogos);
  EXPECT_FALSE(drawn);
  // The logo's failure message becomes the block's Status message.
  EXPECT_EQ(drawn.message(), "Logo fehlt");
  // The plan number is still drawn, so a failed logo does not stop the block.
  EXPECT_TRUE(contains(texts(canvas), "dxf_text DECKBLATT \"P-12\" 505.50 -149.50 3.50 0.00"));
}

}  // namespace
}  // namespace velda

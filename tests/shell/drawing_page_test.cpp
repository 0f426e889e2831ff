/*
 * Drives the drawing page of an application opened on a copy of the example data, with scripted
 * dialogs standing in for the user. The fixture opens the example exposure, shows the whole-site
 * compilation and then switches to the drawing page, because the page's checks read that
 * compilation. Each test presses buttons on the page and then inspects the drawing result, the
 * messages the dialogs collected and the files in the exposure folder. The tests cover plan files,
 * DXF and PDF output, colour schemes and the depth field. A drawing clears its draft and
 * missing-data ticks, so tests call prepareDraft again before each later press. PDF pages are
 * checked with external PDF tools.
 */
#include "shell/drawing_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <filesystem>

#include "base/file_faults.h"
#include "base/text_codec.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "drawing/profile/text_layout.h"
#include "drawing/drawing_run.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "drawing/pdf_tools.h"
#include "drawing/profile/colour_groups.h"
#include "shell/application.h"
#include "store/project_folder.h"
#include "support/folder_bytes.h"
#include "support/dxf_texts.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;
using testing::TempFolder;

// The file names of a folder listing, joined by ";".
std::string namesOf(const std::map<std::string, std::string>& files) {
  std::string names;
  // A map iterates in name order, so two listings give the same string exactly when they hold the
  // same set of names.
  for (const auto& [name, bytes] : files) names += name + ";";
  return names;
}

// The colours of the colour strips (SOLID on "SIG_FARBE") of a drawing.
std::set<int> fillColours(const fs::path& dxf) {
  // Reads the DXF as pairs of lines, a group code followed by its value: code 0 starts a new
  // entity, 8 gives its layer and 62 its colour number.
  std::set<int> colours;
  const auto lines = splitLines(readFileBytes(dxf).value_or(""));
  bool strip = false;
  bool onFillLayer = false;
  // -1 means that no colour was given, so an entity without group 62 is not counted.
  int colour = -1;
  const auto take = [&] {
    if (strip && onFillLayer && colour >= 0) colours.insert(colour);
  };
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    // Group codes can be padded with leading blanks, so everything before the first non-blank is
    // dropped; a line of only blanks becomes empty.
    const std::string code = lines[i].substr(std::min(lines[i].find_first_not_of(' '), lines[i].size()));
    const std::string& value = lines[i + 1];
    if (code == "0") {
      // A code 0 ends the previous entity, so that entity is judged before the flags are reset for
      // the new one.
      take();
      strip = value == "SOLID";
      onFillLayer = false;
      colour = -1;
    } else if (code == "8") {
      onFillLayer = value == "SIG_FARBE";
    } else if (code == "62") {
      colour = std::atoi(value.c_str());
    }
  }
  // The last entity has no following code 0, so it is judged here.
  take();
  return colours;
}

// Builds the local time point at 12:00 on the given day; tm_isdst = -1 makes mktime work out
// daylight saving time itself, and noon keeps the day right after a one-hour shift.
std::chrono::system_clock::time_point localNoon(int y, int mo, int d) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// The example exposure KB 3 opened by a user through the project page.
struct DrawingPageFixture : ::testing::Test {
  // The members are declared in the order work, dialogs, app, so the temporary folder and the
  // dialogs exist before app is built from them.
  DrawingPageFixture() : app(dialogs, work.path()) {
    fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", data(),
             fs::copy_options::recursive);
    EXPECT_TRUE(app.readStartUpData({}, fs::path(VELDA_PROGRAM_DIR) / "velda"));
    app.setUpEntrySession();
    EntryEngine& engine = app.engine();
    engine.takeDataFolder(data());
    choose(row::project::SelectProject, "OU_Wendlach");
    // The list offers the exposure folders.
    choose(row::project::SelectExposure, "KB_3");
    EXPECT_EQ(app.session().open.exposureName, "KB_3");
    // The compilation is worked out on the compilations page before the drawing page is entered,
    // because the page checks dataComplete and missingFields from it.
    engine.changePage(Page::Compilations);
    app.showCompilation(CompilationKind::WholeSite);
    engine.changePage(Page::Drawing);
    // Messages from setting up are dropped, so each test sees only what its own steps caused.
    dialogs.messages.clear();
  }

  void choose(int row, const std::string& text) {
    // Selecting the row and releasing the mouse fills the session's list; the entry is then
    // clicked by its position in that list. The ASSERT only leaves this helper, so the test goes
    // on after a failure.
    app.engine().selectRow(row);
    app.engine().mouseReleaseOnGrid();
    const auto& texts = app.session().lists.texts;
    const auto found = std::find(texts.begin(), texts.end(), text);
    ASSERT_NE(found, texts.end()) << text;
    app.engine().clickListEntry(static_cast<int>(found - texts.begin()));
  }

  // The example lacks mandatory inputs: a draft with a plan number is drawn.
  void prepareDraft() {
    page().enterPlanSubPage();
    page().setPlanNumber("P-17");
    page().request().preliminary = true;
  }

  // The text pdftotext finds on one page.
  std::string pdfPageText(const fs::path& pdftotext, const fs::path& pdf, int page) {
    // Tells pdftotext to extract only the given page, since first and last page are both set to
    // it, into a text file named after the page number; a later call for the same page overwrites
    // that file.
    const fs::path text = work.path() / ("seite" + std::to_string(page) + ".txt");
    const auto run = testing::runPdfTool(
        pdftotext, {"-f", std::to_string(page), "-l", std::to_string(page), pdf.string(),
                    text.string()},
        work.path() / "pdftotext.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return readFileBytes(text).value_or("");
  }

  fs::path data() const { return work.path() / "daten"; }
  fs::path exposureFolder() const { return data() / "OU_Wendlach" / "KB_3"; }
  DrawingPage& page() { return app.drawingPage(); }

  TempFolder work;
  ScriptedDialogs dialogs;
  Application app;
};

TEST_F(DrawingPageFixture, PlanSubPageTakesTheNamesOfTheProjectAndKeepsThePlanFilePerKind) {
  page().enterPlanSubPage();
  // "gez. M. Lindner / gepr. Dr. S. Aigner": split at the first "/", blanks kept.
  EXPECT_EQ(page().plan().drawnBy, "gez. M. Lindner ");
  EXPECT_EQ(page().plan().checkedBy, " gepr. Dr. S. Aigner");
  // Before any kind is chosen, the plan file is the exposure's name with ".ipm" in the exposure
  // folder.
  EXPECT_EQ(page().planPath(), exposureFolder() / "KB_3.ipm");

  page().setPlanNumber("P-Süd 17");
  page().focusRevisionTable();
  // Three new rows are indexed 0 to 2, so the last one added, index 2, is the row being edited.
  for (int i = 0; i < 3; ++i) page().newIndex();
  EXPECT_EQ(page().editedRevision(), 2u) << "the new row is the edited row";
  page().selectRevision(1);
  page().setDescriptionText("Bohrtiefe geändert");
  page().leaveDescription();
  // Deleting the last row leaves two revisions, A and B, so the file has five lines, and the
  // revisions are the last two of them.
  page().deleteLastRow();
  page().writePlan();
  const auto bytes = readFileBytes(exposureFolder() / "KB_3.ipm");
  ASSERT_TRUE(bytes.has_value());
  // The plan file is written in CP1252 and is converted so that it can be compared with the UTF-8
  // literals.
  const auto lines = splitLines(cp1252ToUtf8(*bytes));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "P-Süd 17");
  // Revision A was never given a description, so both of its fields after the letter are empty.
  EXPECT_EQ(lines[3], "A§§");
  const std::string revision = "B§Bohrtiefe geändert§";
  EXPECT_EQ(lines[4].substr(0, revision.size()), revision);
  // The date follows the last separator and has the ten characters of dd.mm.yyyy.
  EXPECT_EQ(lines[4].size(), revision.size() + 10u) << "dd.mm.yyyy";

  // The installation drawing has a plan file of its own.
  page().settings().chooseKind(DrawingKindChoice::BackfillWithInstallation);
  page().enterPlanSubPage();
  EXPECT_EQ(page().planPath(), exposureFolder() / "KB_3.iam");
  page().settings().chooseKind(DrawingKindChoice::ProfileOnly);
  // The plan number is cleared in memory; entering the plan sub-page again reads the ".ipm" file
  // back, so the saved number and both revisions return.
  page().setPlanNumber("");
  page().enterPlanSubPage();
  EXPECT_EQ(page().plan().planNumber, "P-Süd 17");
  EXPECT_EQ(page().plan().revisions.size(), 2u);
}

TEST_F(DrawingPageFixture, DescriptionGetsTheDateOfTheDayItWasFirstEntered) {
  // A page of its own, sharing the application's state but given a clock that always returns noon
  // on 5 March 2024, so the date can be predicted.
  DrawingPage local({app.pages(), app.session(), app.state(),
                     const_cast<CompilationResult&>(app.compilation()), dialogs,
                     [] { return localNoon(2024, 3, 5); }});
  local.newIndex();
  local.setDescriptionText("erste Fassung");
  local.leaveDescription();
  ASSERT_EQ(local.plan().revisions.size(), 1u);
  EXPECT_EQ(local.plan().revisions[0].date, "05.03.2024");
  // Changing the description later keeps the first date, because the date is only set when the
  // description is first entered.
  local.setDescriptionText("erste Fassung, korrigiert");
  local.leaveDescription();
  EXPECT_EQ(local.plan().revisions[0].description, "erste Fassung, korrigiert");
  EXPECT_EQ(local.plan().revisions[0].date, "05.03.2024");
}

TEST_F(DrawingPageFixture, DrawButtonRefusesIncompleteDataAndMissingPlanFields) {
  // The example's water samples lack their "Entnahmeart": incomplete data.
  ASSERT_FALSE(app.compilation().dataComplete);
  // The first press is refused before any drawing is attempted, because the data is incomplete and
  // neither the draft box nor the despite-missing box is ticked.
  auto result = page().pressDrawButton();
  EXPECT_EQ(result.check, DrawingCheckOutcome::RefusedIncomplete);
  EXPECT_FALSE(result.attempted);

  // With the draft box ticked the data check passes, but no plan number has been entered, so the
  // press is refused again for the plan fields.
  page().request().preliminary = true;
  result = page().pressDrawButton();
  EXPECT_EQ(result.check, DrawingCheckOutcome::RefusedPlanFields);
  EXPECT_EQ(dialogs.messageTexts(),
            (std::vector<std::string>{std::string(kIncompleteDataMessage),
                                      std::string(kPlanFieldsMessage)}));
  EXPECT_FALSE(fs::exists(exposureFolder() / "KB_3_schicht.dxf"));
}

TEST_F(DrawingPageFixture, AMissingPostcodeIsNamedWhenOnlyADraftCanBeDrawn) {
  PageGrid& site = app.session().pages[Page::Site];
  // Both the code and the text of the postcode are cleared; the compilation is then worked out
  // again and the drawing page re-entered, so that the page sees the new gap.
  site.setCode(row::site::Postcode, "");
  site.setText(row::site::Postcode, "");
  app.engine().changePage(Page::Compilations);
  app.showCompilation(CompilationKind::WholeSite);
  app.engine().changePage(Page::Drawing);
  dialogs.messages.clear();
  ASSERT_FALSE(app.compilation().dataComplete);
  // A missing field is named as page and row, and the refusal message shows that name in brackets.
  EXPECT_EQ(app.compilation().missingFields, std::vector<std::string>{"Bohrstelle: PLZ"});

  EXPECT_EQ(page().pressDrawButton().check, DrawingCheckOutcome::RefusedIncomplete);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Wichtige Datenfelder wurden nicht ausgefüllt (Bohrstelle: PLZ). Es kann derzeit nur "
            "ein dxf-File mit \"VORABZUG\" erstellt werden! Bitte überprüfen Sie die Auflistung "
            "der Daten in der Registerkarte \"Zusammenstellungen\"");
  EXPECT_FALSE(fs::exists(exposureFolder() / "KB_3_schicht.dxf"));
}

TEST_F(DrawingPageFixture, PreliminaryDrawingIsWrittenAndTheCheckBoxesReset) {
  page().enterPlanSubPage();
  page().setPlanNumber("P-17");
  page().request().preliminary = true;
  // Sets 50 percent while the installation drawing is chosen and then returns to the profile
  // drawing; the test expects the profile's diameter factor to stay at 1.0.
  page().settings().chooseKind(DrawingKindChoice::BackfillWithInstallation);
  page().settings().setDiameterPercent(50);
  page().settings().chooseKind(DrawingKindChoice::ProfileOnly);

  const auto result = page().pressDrawButton();
  EXPECT_EQ(result.check, DrawingCheckOutcome::Drawn);
  ASSERT_TRUE(result.run.written) << ::testing::PrintToString(dialogs.messageTexts());
  EXPECT_EQ(result.run.output, exposureFolder() / "KB_3_schicht.dxf");
  // After a drawing is written both request ticks are cleared, so the next press has to tick them
  // again.
  EXPECT_FALSE(page().request().preliminary);
  EXPECT_FALSE(page().request().despiteMissing);
  EXPECT_DOUBLE_EQ(page().state().diameterFactor, 1.0);
  EXPECT_DOUBLE_EQ(page().state().endDepth, 15.0);
  EXPECT_EQ(page().state().scaleDenominator, 100);

  // Reads back the text entities of the written drawing and looks them up by their exact content.
  const auto texts = testing::readDxfTexts(result.run.output);
  auto find = [&](std::string_view text) {
    return std::find_if(texts.begin(), texts.end(),
                        [&](const testing::DxfText& t) { return t.text == text; });
  };
  const auto draft = find("VORABZUG");
  ASSERT_NE(draft, texts.end());
  EXPECT_EQ(draft->layer, "DECKBLATT");
  EXPECT_DOUBLE_EQ(draft->height, 10);
  const auto plan = find("P-17");
  ASSERT_NE(plan, texts.end());
  EXPECT_DOUBLE_EQ(plan->x, 153);
  // The window's drawing shows the exposure as the site page names it.
  EXPECT_NE(find("KB 3"), texts.end());
}

TEST_F(DrawingPageFixture, ShortTextOptionWritesTheShortTextDrawing) {
  page().enterPlanSubPage();
  page().setPlanNumber("P-17");
  page().request().preliminary = true;
  // The short-text option changes the output name from "_schicht.dxf" to "_schichtk.dxf".
  app.setShortTextOption(true);
  const auto result = page().pressDrawButton();
  ASSERT_TRUE(result.run.written);
  EXPECT_EQ(result.run.output, exposureFolder() / "KB_3_schichtk.dxf");
}

// ---- the check box "PDF" ----

TEST_F(DrawingPageFixture, PdfBoxWritesThePdfAndLeavesTheDxfAsItWas) {
  VELDA_PDF_TOOL(qpdf, "qpdf");
  VELDA_PDF_TOOL(pdftotext, "pdftotext");
  const fs::path pdf = exposureFolder() / "KB_3_schicht.pdf";
  const fs::path dxf = exposureFolder() / "KB_3_schicht.dxf";
  // An old PDF and an old DXF are put in place first, so the test can see that the PDF is replaced
  // and the DXF is left alone.
  ASSERT_TRUE(writeFileAtomic(pdf, "alte PDF").empty());
  ASSERT_TRUE(writeFileAtomic(dxf, "alte Zeichnung").empty());
  const auto before = testing::filesBelow(exposureFolder());
  prepareDraft();
  page().settings().setPdf(true);

  const auto result = page().pressDrawButton();
  ASSERT_TRUE(result.run.written) << ::testing::PrintToString(dialogs.messageTexts());
  EXPECT_EQ(result.run.output, pdf);
  EXPECT_TRUE(dialogs.questions.empty()) << "an old PDF is replaced without a question";
  EXPECT_TRUE(dialogs.messages.empty()) << ::testing::PrintToString(dialogs.messageTexts());
  const auto after = testing::filesBelow(exposureFolder());
  // The same file names before and after: the old PDF was replaced in place and no working file of
  // the PDF run stays in the folder.
  EXPECT_EQ(namesOf(after), namesOf(before)) << "no temporary file is left behind";
  EXPECT_EQ(after.at("KB_3_schicht.dxf"), "alte Zeichnung");
  // rfind with position 0 can only match at the start, so this checks that the file begins with
  // the PDF header.
  EXPECT_EQ(after.at("KB_3_schicht.pdf").rfind("%PDF-", 0), 0u);

  // qpdf --check exits with 0 only when it finds the PDF's structure sound.
  const auto check = testing::runPdfTool(qpdf, {"--check", pdf.string()}, work.path() / "qpdf.txt");
  EXPECT_EQ(check.exitCode, 0) << check.output;
  const std::string firstPage = pdfPageText(pdftotext, pdf, 1);
  // The head frame the DXF takes from its template, and the head values.
  for (const char* expected : {"Ausführende Firma:", "Land Tarnau, Straßenbauamt Reinsfeld",
                               "Brücke über den Mühlbach", "KB 3"}) {
    EXPECT_NE(firstPage.find(expected), std::string::npos) << expected << " in\n" << firstPage;
  }
}

TEST_F(DrawingPageFixture, CoverSheetWithPdfTickedWritesNothingAndLeavesTheProfilePdf) {
  // The delivered drawings of the exposure and the cover sheet's own file.
  const fs::path project = data() / "OU_Wendlach";
  // Existing profile PDFs of the exposure and the project's cover sheet are set up, so that the
  // test can show that none of them is touched.
  ASSERT_TRUE(writeFileAtomic(exposureFolder() / "KB_3_schicht.pdf", "gelieferte PDF").empty());
  ASSERT_TRUE(writeFileAtomic(exposureFolder() / "KB_3_ausbau.pdf", "gelieferter Ausbau").empty());
  ASSERT_TRUE(writeFileAtomic(project / "deckblatt.dxf", "altes Deckblatt").empty());
  const auto before = testing::filesBelow(project);
  page().settings().chooseKind(DrawingKindChoice::CoverSheet);
  page().settings().setPdf(true);
  prepareDraft();

  const auto result = page().pressDrawButton();

  EXPECT_FALSE(result.run.written);
  ASSERT_EQ(dialogs.messages.size(), 1u) << ::testing::PrintToString(dialogs.messageTexts());
  EXPECT_EQ(dialogs.messages[0].text, std::string(kCoverSheetNoPdfMessage));
  // The whole project folder is compared byte for byte with the listing made before the press.
  EXPECT_EQ(testing::filesBelow(project), before);
}

TEST(CoverSheetFileNames, TheCoverSheetNeverNamesTheProfileFiles) {
  // Whatever the option code, the cover sheet files are named "deckblatt" and placed in the second
  // folder given, which is also the parent of the exposure folder.
  const DrawingFolders folders{"/programm", "/daten/P", "/daten/P/B_1", "B_1"};
  for (const char* code : {"4mp", "4ma", "4op", "3oa"}) {
    SCOPED_TRACE(code);
    const DrawingFiles files = drawingFileNames({code, false, true}, folders);
    EXPECT_EQ(files.outputDxf, fs::path("/daten/P/deckblatt.dxf"));
    EXPECT_EQ(files.outputPdf, fs::path("/daten/P/deckblatt.pdf"));
  }
}

TEST_F(DrawingPageFixture, PdfOfASideHeadFormatHasTheHeadOnTopAndTheFormatStaysChosen) {
  VELDA_PDF_TOOL(pdftotext, "pdftotext");
  prepareDraft();
  page().settings().chooseFormat(SheetFormatChoice::Width18cm);
  page().settings().setPdf(true);
  const auto result = page().pressDrawButton();
  ASSERT_TRUE(result.run.written) << ::testing::PrintToString(dialogs.messageTexts());
  EXPECT_EQ(result.run.output, exposureFolder() / "KB_3_schicht.pdf");
  EXPECT_NE(pdfPageText(pdftotext, result.run.output, 1).find("Ausführende Firma:"),
            std::string::npos);
  // The chosen format stays in the option code after the PDF run.
  EXPECT_EQ(page().state().optionCode, "4opw100wf");

  // The next DXF is drawn in the format the page shows.
  page().settings().setPdf(false);
  prepareDraft();
  const auto dxf = page().pressDrawButton();
  ASSERT_TRUE(dxf.run.written) << ::testing::PrintToString(dialogs.messageTexts());
  const auto texts = testing::readDxfTexts(dxf.run.output);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const testing::DxfText& t) { return t.text == "Planinhalt:"; }))
      << "only the side-head sheet carries the title block";
}

// KB 3 ends at 15 m: the pages reach 1 m and 0.3 m per backfill column
// below it, or to the depth asked for when that is higher.
TEST_F(DrawingPageFixture, PdfPagesFollowScaleAndDepthWithTheHeadOnPageOneOnly) {
  VELDA_PDF_TOOL(pdfinfo, "pdfinfo");
  VELDA_PDF_TOOL(pdftotext, "pdftotext");
  struct Case {
    ScaleChoice scale;
    const char* depth;
    int pages;
  };
  const Case cases[] = {
      {ScaleChoice::M100, "30", 1},
      {ScaleChoice::M50, "30", 2},
      {ScaleChoice::M50, "0", 1},
      {ScaleChoice::M25, "30", 3},
      {ScaleChoice::M25, "10", 2},
  };
  for (const auto& c : cases) {
    // The scale is printed as its enum's integer, so a failing case can be told apart from the
    // others.
    SCOPED_TRACE(std::string(c.depth) + " m, scale " + std::to_string(static_cast<int>(c.scale)));
    page().settings().chooseScale(c.scale);
    page().settings().setPdf(true);
    page().settings().setDepthFieldText(c.depth);
    // The depth text only takes effect when the field is left, so both calls are needed for each
    // case.
    page().leaveDepthField();
    // Each round draws again, because the previous drawing cleared the draft tick.
    prepareDraft();
    const auto result = page().pressDrawButton();
    ASSERT_TRUE(result.run.written) << ::testing::PrintToString(dialogs.messageTexts());
    const auto info =
        testing::runPdfTool(pdfinfo, {result.run.output.string()}, work.path() / "pdfinfo.txt");
    // pdfinfo pads the "Pages:" line with blanks; the trailing newline keeps a count such as 1
    // from matching 12.
    EXPECT_NE(info.output.find("Pages:           " + std::to_string(c.pages) + "\n"),
              std::string::npos)
        << info.output;
    // Page 1 carries the head; every later page is checked to lack it.
    for (int number = 2; number <= c.pages; ++number) {
      EXPECT_EQ(pdfPageText(pdftotext, result.run.output, number).find("Ausführende Firma:"),
                std::string::npos)
          << "head on page " << number;
    }
  }
}

TEST_F(DrawingPageFixture, PdfThatCannotBeWrittenIsToldWithFileAndReasonAndTheNextOneIs) {
  const fs::path pdf = exposureFolder() / "KB_3_schicht.pdf";
  ASSERT_TRUE(writeFileAtomic(pdf, "alte PDF").empty());
  const auto before = testing::filesBelow(exposureFolder());
  prepareDraft();
  page().settings().setPdf(true);
  DrawingPressResult result;
  {
    // The injected fault lasts only until the end of this block, so the write fails with ENOSPC
    // during this press and the later press runs without it.
    const InjectedFileFault full(FileStep::Write, ENOSPC);
    result = page().pressDrawButton();
  }
  EXPECT_TRUE(result.attempted);
  EXPECT_FALSE(result.run.written);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  // The message names the PDF path and the system's text for ENOSPC.
  EXPECT_EQ(dialogs.messages[0].text, "Die PDF-Datei " + utf8FromPath(pdf) +
                                          " kann nicht geschrieben werden: " +
                                          std::strerror(ENOSPC));
  EXPECT_EQ(testing::filesBelow(exposureFolder()), before) << "the old PDF stays, nothing new";

  // The program goes on: the same button writes it once there is room.
  prepareDraft();
  EXPECT_TRUE(page().pressDrawButton().run.written);
  EXPECT_EQ(readFileBytes(pdf).value_or("").rfind("%PDF-", 0), 0u);
}

// ---- the group "Farbeinstellungs-Schema" ----

TEST_F(DrawingPageFixture, SchemeChosenAndTakenFillsTheNextDrawingInItsColours) {
  prepareDraft();
  ASSERT_TRUE(page().pressDrawButton().run.written);
  const fs::path drawing = exposureFolder() / "KB_3_schicht.dxf";
  // The default fill colours of the first drawing; colour 5 must not be among them, so that the
  // later all-5 result can only come from the scheme.
  const std::set<int> defaults = fillColours(drawing);
  ASSERT_FALSE(defaults.empty());
  ASSERT_EQ(defaults.count(5), 0u);

  // Every group blue.
  std::string text;
  // One line per colour group, each its scheme key followed by 5 and a CRLF.
  for (const ColourGroup& group : colourGroups()) text += std::string(group.schemeKey) + "5\r\n";
  const fs::path scheme = work.path() / "blau.ini";
  ASSERT_TRUE(writeFileAtomic(scheme, text).empty());
  // The scripted file dialog will answer the next file request with this path.
  dialogs.expectFile(scheme.string());
  page().chooseSchemeFile();
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_NE(dialogs.fileRequests[0].filter.find("(*.ini)"), std::string::npos);
  // Choosing a file only shows its full path and enables the take button; the colours are loaded
  // by takeScheme.
  EXPECT_EQ(page().colourScheme().label(), scheme.string()) << "the full path before loading";
  EXPECT_TRUE(page().colourScheme().takeEnabled());
  page().takeScheme();
  EXPECT_EQ(page().colourScheme().label(), "Schema übernommen.");

  prepareDraft();
  // The first drawing already exists, so the page asks whether to overwrite it and the scripted
  // answer is Yes.
  dialogs.expectQuestion(Answer::Yes);  // the old DXF is overwritten
  ASSERT_TRUE(page().pressDrawButton().run.written);
  EXPECT_EQ(fillColours(drawing), std::set<int>{5});
  EXPECT_TRUE(dialogs.messages.empty()) << ::testing::PrintToString(dialogs.messageTexts());
  // The drawing in the new colours must still pass the DXF check.
  const auto checked = testing::checkDxf(drawing);
  EXPECT_EQ(checked.exitCode, 0) << checked.report;
}

TEST_F(DrawingPageFixture, SchemeWithABadLineIsToldWithFileAndLineAndKeepsTheColoursBefore) {
  prepareDraft();
  ASSERT_TRUE(page().pressDrawButton().run.written);  // the drawing set the defaults
  const fs::path scheme = work.path() / "kaputt.ini";
  // The second line has no number after the key, so reading stops there.
  ASSERT_TRUE(writeFileAtomic(scheme, "-ROT_5\r\n-GELB_gelb\r\n-OLIV_9\r\n").empty());
  dialogs.expectFile(scheme.string());
  page().chooseSchemeFile();
  page().takeScheme();

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_NE(dialogs.messages[0].text.find(scheme.string()), std::string::npos);
  EXPECT_NE(dialogs.messages[0].text.find("Zeile 2"), std::string::npos)
      << dialogs.messages[0].text;
  const GroupColours& colours = page().state().groupColours;
  EXPECT_EQ(colours.colour(1), 5) << "the line before the bad one counts";
  EXPECT_EQ(colours.colour(2), 2);
  EXPECT_EQ(colours.colour(4), 62) << "the lines after the bad one do not";
  // The label still shows the file's path and not the taken text.
  EXPECT_EQ(page().colourScheme().label(), scheme.string());
}

TEST_F(DrawingPageFixture, CancellingTheSchemeDialogChangesNothing) {
  // A nullopt answer acts as a cancelled file dialog.
  dialogs.expectFile(std::nullopt);
  page().chooseSchemeFile();
  EXPECT_EQ(page().colourScheme().label(), "");
  EXPECT_FALSE(page().colourScheme().takeEnabled());
  page().takeScheme();
  // With no scheme and no drawing yet, group 1 still has colour 0, so taking without a file loaded
  // nothing.
  EXPECT_EQ(page().state().groupColours.colour(1), 0);

  // A scheme chosen before stays chosen when the dialog is cancelled.
  const fs::path scheme = work.path() / "rot.ini";
  ASSERT_TRUE(writeFileAtomic(scheme, "-ROT_5\r\n").empty());
  dialogs.expectFile(scheme.string());
  page().chooseSchemeFile();
  dialogs.expectFile(std::nullopt);
  page().chooseSchemeFile();
  EXPECT_EQ(page().colourScheme().label(), scheme.string());
  EXPECT_EQ(page().state().groupColours.colour(1), 0) << "choosing alone loads nothing";
  page().takeScheme();
  EXPECT_EQ(page().state().groupColours.colour(1), 5);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DrawingPageFixture, DepthThatIsNoNumberIsWarnedOfOnLeavingTheField) {
  // A comma as the decimal sign is not read as a number: a warning is shown and the limit keeps
  // its default.
  page().settings().setDepthFieldText("7,5");
  page().leaveDepthField();
  EXPECT_EQ(page().state().pdfDepthLimit, kDefaultPdfDepthLimit);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(dialogs.messages[0].text, "Tiefenangabe ist keine Zahl");

  page().settings().setDepthFieldText("7.5");
  page().leaveDepthField();
  // The test expects the text 7.5 to be kept as -75.
  EXPECT_EQ(page().state().pdfDepthLimit, -75);
  EXPECT_EQ(dialogs.messages.size(), 1u) << "a depth is no warning";
}

// Layer texts that do not fit are told as errors, and the drawing is
// still made: an end depth of 1 m leaves no room for the texts of 15 m.
// (Since blanks at a line's end take no room, the example's descriptions
// keep within four lines even at the shortest line length; the message for
// lost lines is tested with the text layout.)
TEST_F(DrawingPageFixture, LayoutTroubleIsShownAsErrorsAndTheDrawingStillMade) {
  page().enterPlanSubPage();
  page().setPlanNumber("P-17");
  page().request().preliminary = true;
  // The shortest line length together with an end depth of 1 m on the site page leaves the layer
  // texts no room.
  page().settings().setLineLength(kLineLengthMinimum);
  app.pages()[Page::Site].setText(row::site::ExposureEndDepth, "1.00");
  const auto result = page().pressDrawButton();
  EXPECT_TRUE(result.run.written);
  ASSERT_FALSE(dialogs.messages.empty());
  // Each message about the layout is an error, and exactly one such message is shown, while the
  // drawing is still written.
  for (const auto& shown : dialogs.messages) EXPECT_EQ(shown.icon, MessageIcon::Error);
  EXPECT_EQ(dialogs.messageTexts(),
            (std::vector<std::string>{std::string(kNoRoomForLayerTexts)}));
}

// The plan of one exposure stays with it: opening another exposure that has
// no plan file yet shows empty fields, and its plan file never receives the
// plan number or the change index of the exposure drawn before.
TEST_F(DrawingPageFixture, PlanFieldsOfOneExposureNeverReachAnothersPlanFile) {
  page().enterPlanSubPage();
  page().setPlanNumber("P-Süd 17");
  page().focusRevisionTable();
  page().newIndex();
  page().writePlan();
  ASSERT_TRUE(fs::exists(exposureFolder() / "KB_3.ipm"));

  // Goes back to the project page and opens the second exposure of the same project through its
  // list.
  app.engine().changePage(Page::Project);
  choose(row::project::SelectExposure, "DPH_3");
  ASSERT_EQ(app.session().open.exposureName, "DPH_3");
  page().enterPlanSubPage();
  EXPECT_EQ(page().plan().planNumber, "");
  EXPECT_TRUE(page().plan().revisions.empty());
  // Writing the plan of DPH_3 gives three lines, where KB 3's file with two revisions had five:
  // the plan lines without any revision row.
  page().writePlan();
  const auto bytes = readFileBytes(data() / "OU_Wendlach" / "DPH_3" / "DPH_3.ipm");
  ASSERT_TRUE(bytes.has_value());
  // The file is converted from CP1252 first, so that the UTF-8 "ü" of the plan number could be
  // found.
  EXPECT_EQ(cp1252ToUtf8(*bytes).find("P-Süd 17"), std::string::npos) << *bytes;
  EXPECT_EQ(splitLines(*bytes).size(), 3u) << "no revision of KB 3";
}

// Without an open exposure the drawing would have no folder and no name:
// nothing is drawn, neither "_schicht.dxf" beside the project nor anywhere.
TEST(DrawingPageWithoutExposure, DrawsNothingAndSaysWhy) {
  TempFolder work;
  ScriptedDialogs dialogs;
  Application app(dialogs, work.path());
  const fs::path data = work.path() / "daten";
  fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", data, fs::copy_options::recursive);
  ASSERT_TRUE(app.readStartUpData({}, fs::path(VELDA_PROGRAM_DIR) / "velda"));
  app.setUpEntrySession();
  app.engine().takeDataFolder(data);
  // Only the project name is set; no exposure is chosen, so the session has no open exposure.
  app.session().open.projectName = "OU_Wendlach";
  app.showCompilation(CompilationKind::WholeSite);
  dialogs.messages.clear();

  DrawingPage& page = app.drawingPage();
  // Every plan field and both ticks are set, so that the missing exposure is the only reason left
  // for the refusal.
  page.setPlanNumber("P-17");
  page.setDrawnBy("gez. M. Lindner");
  page.setCheckedBy("gepr. Dr. S. Aigner");
  page.request().preliminary = true;
  page.request().despiteMissing = true;
  const auto result = page.pressDrawButton();
  EXPECT_FALSE(result.run.written);
  const auto shown = dialogs.messageTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), std::string(kNoOpenExposureMessage)),
            shown.end())
      << ::testing::PrintToString(shown);
  // The whole temporary folder is searched, so a DXF written beside the project or anywhere else
  // would also be found.
  for (const auto& entry : fs::recursive_directory_iterator(work.path())) {
    EXPECT_NE(entry.path().extension(), ".dxf") << entry.path();
  }
}

}  // namespace
}  // namespace velda

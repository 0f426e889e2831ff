// A project that chooses heights above NHN: the page labels, the
// compilation, the profile and installation drawings (DXF and PDF) name
// "müNHN" wherever they named "müA"; a project that chooses nothing keeps
// its files and its drawings name the Adriatic datum as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "drawing/pdf_tools.h"
#include "shell/application.h"
#include "support/dxf_texts.h"
#include "support/folder_bytes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// Each test gets its own copy of the example data, and the example project and exposure are opened
// the way a user opens them, through the selection lists.
struct HeightDatumDrawing : ::testing::Test {
  HeightDatumDrawing() : app(dialogs, work.path()) {
    fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", data(),
             fs::copy_options::recursive);
    EXPECT_TRUE(app.readStartUpData({}, fs::path(VELDA_PROGRAM_DIR) / "velda"));
    app.setUpEntrySession();
    app.engine().takeDataFolder(data());
    choose(row::project::SelectProject, "OU_Wendlach");
    choose(row::project::SelectExposure, "KB_3");
  }

  // Selecting the row and releasing the mouse fills the session's list. The entry is then clicked
  // by its index. If the text is missing, the ASSERT only leaves this helper, and the caller goes
  // on.
  void choose(int row, const std::string& text) {
    app.engine().selectRow(row);
    app.engine().mouseReleaseOnGrid();
    const auto& texts = app.session().lists.texts;
    const auto found = std::find(texts.begin(), texts.end(), text);
    ASSERT_NE(found, texts.end()) << text;
    app.engine().clickListEntry(static_cast<int>(found - texts.begin()));
  }

  // A draft in heights above the absolute datum.
  DrawingPressResult draw(DrawingKindChoice kind, bool pdf) {
    // The whole-site compilation is built first; the NHN test later reads its text from
    // app.compilation().
    app.engine().changePage(Page::Compilations);
    app.showCompilation(CompilationKind::WholeSite);
    app.engine().changePage(Page::Drawing);
    DrawingPage& page = app.drawingPage();
    page.settings().chooseKind(kind);
    // The Adriatic choice is made even after NHN or NN was picked. The tests show that the drawn
    // labels follow the project's height datum all the same.
    page.settings().chooseDatum(DatumChoice::Adriatic);
    page.settings().setPdf(pdf);
    page.enterPlanSubPage();
    page.setPlanNumber("P-17");
    page.request().preliminary = true;
    return page.pressDrawButton();
  }

  std::string allTexts(const fs::path& dxf) {
    std::string all;
    for (const auto& text : testing::readDxfTexts(dxf)) all += text.text + "\n";
    return all;
  }

  fs::path data() const { return work.path() / "daten"; }
  fs::path project() const { return data() / "OU_Wendlach"; }
  fs::path exposure() const { return project() / "KB_3"; }

  testing::TempFolder work;
  testing::ScriptedDialogs dialogs;
  Application app;
};

TEST_F(HeightDatumDrawing, NhnIsNamedOnPagesCompilationAndDrawings) {
  // Item 1 is "m ü. NHN". The list opens on item 0, the project's current datum.
  dialogs.expectItem(1);
  ASSERT_TRUE(app.engine().chooseHeightDatum());
  ASSERT_EQ(dialogs.itemRequests.size(), 1u);
  EXPECT_EQ(dialogs.itemRequests[0].items,
            (std::vector<std::string>{"m ü. A.", "m ü. NHN", "m ü. NN"}));
  EXPECT_EQ(dialogs.itemRequests[0].current, 0);
  // The reference file holds two CRLF-ended lines: the EPSG code, then the height datum.
  EXPECT_EQ(readFileBytes(project() / "OU_Wendlach.bzg").value_or(""),
            "EPSG:31256\r\nH\xF6henbezug:m \xFC. NHN\r\n");
  const auto& pages = app.session().pages;
  EXPECT_EQ(pages[Page::Site].label(row::site::GroundLevelAdriatic), "GOK [müNHN]");
  EXPECT_EQ(pages[Page::Installation].label(row::installation::Point1Adriatic), "1.Höhe [müNHN]");
  EXPECT_EQ(pages[Page::Installation].label(row::installation::Point2Adriatic), "2.Höhe [müNHN]");

  const auto profile = draw(DrawingKindChoice::ProfileOnly, false);
  ASSERT_TRUE(profile.run.written) << ::testing::PrintToString(dialogs.messageTexts());
  const std::string compilation = app.compilation().view.plainText();
  EXPECT_NE(compilation.find("GOK [müNHN]: 469.13"), std::string::npos) << compilation;
  EXPECT_EQ(compilation.find("müA"), std::string::npos);
  const std::string profileTexts = allTexts(exposure() / "KB_3_schicht.dxf");
  EXPECT_NE(profileTexts.find("GOK [müNHN]:"), std::string::npos) << profileTexts;
  // The scale label spells the datum with a space ("m üNHN"), so it is checked separately from the
  // head label.
  EXPECT_NE(profileTexts.find("[m üNHN]"), std::string::npos) << profileTexts;
  EXPECT_EQ(profileTexts.find("üA"), std::string::npos) << profileTexts;

  const auto installation = draw(DrawingKindChoice::BackfillWithInstallation, false);
  ASSERT_TRUE(installation.run.written) << ::testing::PrintToString(dialogs.messageTexts());
  const std::string installationTexts = allTexts(installation.run.output);
  EXPECT_NE(installationTexts.find("müNHN"), std::string::npos) << installationTexts;
  EXPECT_EQ(installationTexts.find("üA"), std::string::npos) << installationTexts;

  testing::expectReadersAcceptAndRender(exposure() / "KB_3_schicht.dxf",
                                        work.path() / "schicht.png");
}

TEST_F(HeightDatumDrawing, ThePdfHeadNamesTheChosenDatum) {
  VELDA_PDF_TOOL(pdftotext, "pdftotext");
  // Item 2 is "m ü. NN". Only the first page of the PDF is extracted, and that page carries the
  // head.
  dialogs.expectItem(2);
  ASSERT_TRUE(app.engine().chooseHeightDatum());
  const auto pdf = draw(DrawingKindChoice::ProfileOnly, true);
  ASSERT_TRUE(pdf.run.written) << ::testing::PrintToString(dialogs.messageTexts());
  const fs::path text = work.path() / "seite1.txt";
  const auto run = testing::runPdfTool(pdftotext, {"-f", "1", "-l", "1", pdf.run.output.string(),
                                                   text.string()},
                                       work.path() / "pdftotext.txt");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string page = readFileBytes(text).value_or("");
  EXPECT_NE(page.find("GOK [müNN]"), std::string::npos) << page;
  EXPECT_EQ(page.find("üA"), std::string::npos) << page;
}

TEST_F(HeightDatumDrawing, AProjectThatChoosesNothingKeepsItsFilesAndTheAdriaticLabels) {
  const auto before = testing::filesBelow(data());
  // Asked and left as it was: nothing is written.
  dialogs.expectItem(0);
  EXPECT_FALSE(app.engine().chooseHeightDatum());
  dialogs.expectItem(std::nullopt);
  EXPECT_FALSE(app.engine().chooseHeightDatum());
  dialogs.expectText(std::string("31256"));
  EXPECT_FALSE(app.engine().chooseCoordinateSystem());
  EXPECT_EQ(testing::filesBelow(data()), before);
  EXPECT_EQ(app.session().pages[Page::Site].label(row::site::GroundLevelAdriatic), "GOK [müA]");

  const auto profile = draw(DrawingKindChoice::ProfileOnly, false);
  ASSERT_TRUE(profile.run.written) << ::testing::PrintToString(dialogs.messageTexts());
  const std::string profileTexts = allTexts(exposure() / "KB_3_schicht.dxf");
  EXPECT_NE(profileTexts.find("GOK [müA]:"), std::string::npos) << profileTexts;
  EXPECT_NE(profileTexts.find("[m üA]"), std::string::npos) << profileTexts;
  // The data files keep their bytes; the drawing (and its plan number file)
  // came new, the reference file did not.
  const auto after = testing::filesBelow(data());
  for (const auto& [name, bytes] : before) {
    ASSERT_EQ(after.count(name), 1u) << name;
    EXPECT_EQ(after.at(name), bytes) << name;
  }
  // The reference file is never created, because nothing was chosen.
  EXPECT_EQ(after.count("OU_Wendlach/OU_Wendlach.bzg"), 0u);
}

TEST_F(HeightDatumDrawing, TheCoordinateSystemIsStoredAndABadCodeRefused) {
  // A value with the "EPSG:" prefix is accepted. The prompt showed the bare number, and the file
  // keeps the default height datum line.
  dialogs.expectText(std::string("EPSG:25832"));
  ASSERT_TRUE(app.engine().chooseCoordinateSystem());
  ASSERT_EQ(dialogs.textRequests.size(), 1u);
  EXPECT_EQ(dialogs.textRequests[0].initial, "31256");
  EXPECT_EQ(app.session().open.reference.epsgCode, 25832);
  EXPECT_EQ(readFileBytes(project() / "OU_Wendlach.bzg").value_or(""),
            "EPSG:25832\r\nH\xF6henbezug:m \xFC. A.\r\n");

  // A value that is not an EPSG code is refused with one message, and the code stored before is
  // kept.
  dialogs.expectText(std::string("UTM 32"));
  EXPECT_FALSE(app.engine().chooseCoordinateSystem());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("\"UTM 32\" ist kein EPSG-Code."), std::string::npos);
  EXPECT_NE(dialogs.messages[0].text.find("Es bleibt bei EPSG:25832."), std::string::npos);
  EXPECT_EQ(app.session().open.reference.epsgCode, 25832);

  // Back to the default: the file goes, the project is as it was.
  dialogs.expectText(std::string("31256"));
  // With both the code and the datum back at their defaults, the reference file is deleted instead
  // of rewritten.
  ASSERT_TRUE(app.engine().chooseCoordinateSystem());
  EXPECT_FALSE(fs::exists(project() / "OU_Wendlach.bzg"));

  // Opened again, the project reads what it states.
  dialogs.expectItem(1);
  ASSERT_TRUE(app.engine().chooseHeightDatum());
  // The reference held in memory is cleared, so the NHN read back below can only come from the
  // file, read again when the project is selected anew.
  app.session().open.reference = ProjectReference{};  // forgotten, as by another run
  app.engine().changePage(Page::Project);
  choose(row::project::SelectProject, "OU_Wendlach");
  EXPECT_EQ(app.session().open.reference.heightDatum, HeightDatum::Nhn);
}

}  // namespace
}  // namespace velda

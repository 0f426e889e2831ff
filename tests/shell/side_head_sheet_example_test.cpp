// The example exposure KB 3 on the side-head sheets (18 cm and 27 cm, with
// and without the installation beside the profile) and as cover sheet
// alone, each drawn end to end by batch mode or the drawing page's button:
// every file passes the DXF readers and holds head frame, sheet frame and
// title block where they belong. The pictures are left in the temporary
// folder for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/error_log.h"
#include "base/text_codec.h"
#include "base/text_file.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "drawing/pdf_tools.h"
#include "shell/application.h"
#include "shell/batch_dialogs.h"
#include "shell/batch_drawing.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// One batch run on a fresh copy of the example data.
struct ExampleRun {
  explicit ExampleRun(const std::string& options)
      : dialogs(work.path() / std::string(kErrorLogName)), app(dialogs, work.path()) {
    fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", work.path() / "daten",
             fs::copy_options::recursive);
    EXPECT_TRUE(app.readStartUpData(
        {options, "OU_Wendlach", "KB 3", (work.path() / "daten").string()},
        fs::path(VELDA_PROGRAM_DIR) / "velda"));
    app.setUpEntrySession();
    BatchDrawing batch(app, dialogs);
    batch.runBatch();
    exitStatus = batch.exitStatus();
  }
  fs::path projectFolder() const { return work.path() / "daten" / "OU_Wendlach"; }
  fs::path exposureFolder() const { return projectFolder() / "KB_3"; }
  fs::path coverSheet() const { return projectFolder() / "deckblatt.dxf"; }

  // "dxf File des Deckblattes" and the button, as the user would.
  DrawingPressResult pressCoverSheet() {
    DrawingPage& page = app.drawingPage();
    page.settings().setPdf(false);
    page.settings().chooseKind(DrawingKindChoice::CoverSheet);
    page.enterPlanSubPage();
    return page.pressDrawButton();
  }

  testing::TempFolder work;
  BatchDialogs dialogs;
  Application app;
  int exitStatus = -1;
};

int entitiesOn(const std::string& dxf, const std::string& layer) {
  const auto layers = testing::entitiesByLayer(dxf);
  const auto found = layers.find(layer);
  return found == layers.end() ? 0 : found->second;
}

// Both readers accept the file, and it renders to <temporary folder>/<png>.
void checkReadersAndRender(const fs::path& file, const std::string& png) {
  testing::expectReadersAcceptAndRender(file, fs::temp_directory_path() / png, 60);
}

TEST(SideHeadSheetExample, EveryFormatWithAndWithoutInstallationIsACompletePlan) {
  const struct {
    const char* options;
    const char* output;
    const char* png;
  } sheets[] = {
      {"PW1O1FIxD", "KB_3_schicht.dxf", "cover2_18cm_profil.png"},
      {"PW1O3FIxD", "KB_3_schicht.dxf", "cover2_27cm_profil.png"},
      {"AW1O1FIxD", "KB_3_prof_aus.dxf", "cover2_18cm_ausbau.png"},
      {"AW1O3FIxD", "KB_3_prof_aus.dxf", "cover2_27cm_ausbau.png"},
  };
  for (const auto& sheet : sheets) {
    SCOPED_TRACE(sheet.options);
    ExampleRun run(sheet.options);
    EXPECT_EQ(run.exitStatus, 0);
    const fs::path file = run.exposureFolder() / sheet.output;
    const auto bytes = readFileBytes(file);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_FALSE(fs::exists(run.coverSheet()));
    // The head frame of the template, the head values, the profile, the
    // sheet frame and the title block.
    EXPECT_GT(entitiesOn(*bytes, "KOPF"), 40);
    EXPECT_GT(entitiesOn(*bytes, "KOPF_TEXT"), 10);
    EXPECT_GT(entitiesOn(*bytes, "SCHICHTBESCHR"), 10);
    EXPECT_GE(entitiesOn(*bytes, "RAHMEN"), 3);
    EXPECT_GT(entitiesOn(*bytes, "DECKBLATT"), 30);
    const bool installation = sheet.options[0] == 'A';
    EXPECT_EQ(entitiesOn(*bytes, "ROHRKOLONNE") > 0, installation);
    const std::string text = cp1252ToUtf8(*bytes);
    EXPECT_NE(text.find("Aufschluss: KB 3"), std::string::npos);
    EXPECT_NE(text.find("Bauakt-Nr.: BA-2026-0412"), std::string::npos);
    checkReadersAndRender(file, sheet.png);
  }
}

// The cover sheet alone: the title block without change index rows and plan
// contents, written as deckblatt.dxf into the project folder.
TEST(SideHeadSheetExample, TheCoverSheetAloneFromTheDrawingPage) {
  ExampleRun run("PW1O1FIx");  // opens the exposure, draws nothing
  ASSERT_FALSE(fs::exists(run.coverSheet()));
  const DrawingPressResult pressed = run.pressCoverSheet();
  ASSERT_TRUE(pressed.run.written);
  EXPECT_EQ(pressed.run.output, run.coverSheet());
  const auto bytes = readFileBytes(run.coverSheet());
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(entitiesOn(*bytes, "KOPF"), 0);
  EXPECT_EQ(entitiesOn(*bytes, "KOPF_TEXT"), 0);
  EXPECT_EQ(entitiesOn(*bytes, "RAHMEN"), 0);
  EXPECT_EQ(entitiesOn(*bytes, "SIG_SCHICHT"), 0);
  EXPECT_GT(entitiesOn(*bytes, "DECKBLATT"), 20);
  const std::string text = cp1252ToUtf8(*bytes);
  EXPECT_NE(text.find("Planinhalt:"), std::string::npos);
  EXPECT_EQ(text.find("Aufschluss: KB 3"), std::string::npos);
  // The block at the start values: its outline from x -187.50 to -7.50,
  // y 279.50 down to -2.50.
  for (const char* corner : {"-187.50", "-7.50", "279.50", "-2.50"}) {
    EXPECT_NE(text.find(std::string("\r\n") + corner + "\r\n"), std::string::npos) << corner;
  }
  checkReadersAndRender(run.coverSheet(), "cover2_deckblatt.png");
}

// A side-head sheet drawn first leaves its sheet behind; the cover sheet
// drawn next is the same file as one drawn right after start.
TEST(SideHeadSheetExample, TheCoverSheetAloneDoesNotDependOnTheDrawingBefore) {
  ExampleRun first("PW1O1FIx");
  ASSERT_TRUE(first.pressCoverSheet().run.written);
  ExampleRun after("AW1O3FIxD");
  ASSERT_EQ(after.exitStatus, 0);
  ASSERT_TRUE(after.pressCoverSheet().run.written);
  const auto alone = readFileBytes(first.coverSheet());
  const auto next = readFileBytes(after.coverSheet());
  ASSERT_TRUE(alone && next);
  EXPECT_EQ(*alone, *next);
}

// In PDF mode a side-head drawing is drawn with the head on top, page by
// page, with the head frame the PDF draws itself; the title block and its
// logos are no part of the PDF.
TEST(SideHeadSheetExample, ThePdfOfASideHeadSheetHasTheHeadFrameAndNoTitleBlock) {
  VELDA_PDF_TOOL(qpdf, "qpdf");
  VELDA_PDF_TOOL(pdftotext, "pdftotext");
  VELDA_PDF_TOOL(pdftoppm, "pdftoppm");
  ExampleRun run("PW1O1FIxP");
  EXPECT_EQ(run.exitStatus, 0);
  const fs::path pdf = run.exposureFolder() / "KB_3_schicht.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_FALSE(fs::exists(run.exposureFolder() / "KB_3_schicht.dxf"));

  const fs::path out = run.work.path() / "tool.txt";
  const auto check = testing::runPdfTool(qpdf, {"--check", pdf.string()}, out);
  EXPECT_EQ(check.exitCode, 0) << check.output;
  const fs::path textFile = run.work.path() / "seite.txt";
  const auto text = testing::runPdfTool(pdftotext, {pdf.string(), textFile.string()}, out);
  ASSERT_EQ(text.exitCode, 0) << text.output;
  const std::string words = readFileBytes(textFile).value_or("");
  EXPECT_NE(words.find("SCHICHTBESCHREIBUNG"), std::string::npos);
  EXPECT_NE(words.find("Plan Nr.:"), std::string::npos);
  for (const char* titleBlock : {"Planinhalt:", "Gezeichnet:", "Art der", "Vermesser:"}) {
    EXPECT_EQ(words.find(titleBlock), std::string::npos) << titleBlock;
  }
  const fs::path picture = fs::temp_directory_path() / "cover2_18cm_pdf";
  const auto render =
      testing::runPdfTool(pdftoppm, {"-png", "-r", "60", "-f", "1", "-l", "1", pdf.string(),
                                     picture.string()},
                          out);
  EXPECT_EQ(render.exitCode, 0) << render.output;
}

}  // namespace
}  // namespace velda

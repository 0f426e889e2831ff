// The example exposure KB 3 (two gauges in one borehole, with filters, a
// shaft and six backfill sections) drawn as a whole installation drawing in
// both format families and on side-head sheets: every file passes the DXF
// readers and renders, shows every part of the installation, and the same
// data give the same file every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/error_log.h"
#include "base/text_file.h"
#include "drawing/drawing_run.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "drawing/drawing_sequence.h"
#include "drawing/recording_canvas.h"
#include "shell/application.h"
#include "shell/batch_dialogs.h"
#include "shell/batch_drawing.h"
#include "store/folder_safe_name.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// The example opened and drawn once in batch mode (which lays out the
// drawing tables and sets scale and end depth), then the installation
// drawing written with the exposure's record stores.
struct ExampleInstallation {
  explicit ExampleInstallation(const std::string& options)
      : dialogs(work.path() / std::string(kErrorLogName)), app(dialogs, work.path()) {
    fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", work.path() / "daten",
             fs::copy_options::recursive);
    EXPECT_TRUE(
        app.readStartUpData({options, "OU_Wendlach", "KB 3", (work.path() / "daten").string()},
                            fs::path(VELDA_PROGRAM_DIR) / "velda"));
    app.setUpEntrySession();
    BatchDrawing batch(app, dialogs);
    batch.runBatch();

    state = app.drawingPage().state();
    const fs::path project = work.path() / "daten" / "OU_Wendlach";
    const DrawingFolders folders{VELDA_PROGRAM_DIR, project, project / "KB_3", "KB_3"};
    files = drawingFileNames({state.optionCode, false, false}, folders);
    ProfileHeadInputs head;
    head.siteDesignation = "KB 3";
    head.ignoreMissingInputs = true;
    const DrawingSequenceInputs inputs{app.pages(),
                                       app.state(),
                                       app.session().lists.exposureTypeTable,
                                       app.compilation().tables,
                                       head,
                                       false,
                                       &app.session().stores};
    const auto written = writeDxfDrawing(files, files.outputDxf, [&](DrawingCanvas& canvas) {
      drawn = drawDrawingSequence(canvas, state, inputs);
    });
    EXPECT_TRUE(written.ok()) << written.message();
  }
  fs::path drawing() const { return files.outputDxf; }

  testing::TempFolder work;
  BatchDialogs dialogs;
  Application app;
  DrawingState state;
  DrawingFiles files;
  Status drawn;
};

TEST(InstallationDrawingExample, EveryFormatPassesTheReadersRendersAndShowsEveryPart) {
  // position 5: 18 cm and 27 cm with the head at the side, A4 portrait and landscape
  for (const char format : {'2', '4', '1', '3'}) {
    const std::string options = std::string("AW1O") + format + "FIxD";
    SCOPED_TRACE(options);
    const ExampleInstallation run(options);
    EXPECT_TRUE(run.drawn.ok()) << run.drawn.message();
    const auto bytes = readFileBytes(run.drawing());
    ASSERT_TRUE(bytes.has_value());
    const auto layers = testing::entitiesByLayer(*bytes);
    for (const char* layer :
         {"VERROHRUNG", "AUSBAU_ROHR", "ROHRKOLONNE", "FILTER", "AUSBAU_RWSP_TEXT",
          "AUSBAU_SICHERUNG", "AUSBAU_VERF_TEXT", "AUSBAU_VERFUELLUNG", "KOPF_TEXT"}) {
      EXPECT_GT(layers.count(layer) ? layers.at(layer) : 0, 0) << layer;
    }
    if (format == '1' || format == '3') {
      EXPECT_GT(layers.count("SIG_SCHICHT") ? layers.at("SIG_SCHICHT") : 0, 0)
          << "the profile beside the installation";
    }
    const auto checked = testing::checkDxf(run.drawing());
    EXPECT_EQ(checked.exitCode, 0) << checked.report;
    const fs::path png = run.work.path() / "installation.png";
    const auto render =
        testing::renderDxf(run.drawing(), png, 50);
    EXPECT_EQ(render.exitCode, 0) << render.report;
    EXPECT_TRUE(fs::exists(png));
  }
}

TEST(InstallationDrawingExample, TheSameDataGiveTheSameFile) {
  for (const char* options : {"AW1O2FIxD", "AW5O3FIxD"}) {
    SCOPED_TRACE(options);
    const ExampleInstallation first(options);
    const ExampleInstallation second(options);
    const auto a = readFileBytes(first.drawing());
    const auto b = readFileBytes(second.drawing());
    ASSERT_TRUE(a.has_value() && b.has_value());
    EXPECT_GT(testing::entitiesByLayer(*a)["AUSBAU_VERFUELLUNG"], 100) << "signatures and all";
    EXPECT_TRUE(*a == *b) << "two runs differ";
  }
}

// The window and batch mode hand the stores over; a caller that does not
// gets the casing and is told what is missing, not a drawing that looks whole.
TEST(InstallationDrawingExample, WithoutTheRecordStoresTheDrawingSaysWhatIsMissing) {
  ExampleInstallation run("AW1O2FIxD");
  ProfileHeadInputs head;
  const DrawingSequenceInputs inputs{run.app.pages(), run.app.state(),
                                     run.app.session().lists.exposureTypeTable,
                                     run.app.compilation().tables, head};
  DrawingState state = run.state;
  RecordingCanvas canvas;
  const Status drawn = drawDrawingSequence(canvas, state, inputs);
  ASSERT_FALSE(drawn.ok());
  EXPECT_NE(drawn.message().find("nicht übergeben"), std::string::npos) << drawn.message();
}

// Choosing the cover sheet in the window and then the installation again
// draws the installation exactly as choosing the installation alone: the
// cover sheet leaves the installation variant as the radio buttons show it
// (it once switched to a variant that skips fitting the pipe diameters).
TEST(InstallationDrawingExample, ACoverSheetChosenBeforeLeavesTheInstallationAsItIs) {
  ExampleInstallation run("AW1O2FIxD");
  const auto drawnNow = [&run] {
    ProfileHeadInputs head;
    head.siteDesignation = "KB 3";
    head.ignoreMissingInputs = true;
    const DrawingSequenceInputs inputs{run.app.pages(),
                                       run.app.state(),
                                       run.app.session().lists.exposureTypeTable,
                                       run.app.compilation().tables,
                                       head,
                                       false,
                                       &run.app.session().stores};
    DrawingState state = run.app.drawingPage().state();
    RecordingCanvas canvas;
    const Status drawn = drawDrawingSequence(canvas, state, inputs);
    EXPECT_TRUE(drawn.ok()) << drawn.message();
    return canvas.describe();
  };
  DrawingSettingsPage& settings = run.app.drawingPage().settings();
  for (const int variant : {0, 1}) {
    SCOPED_TRACE(variant);
    settings.chooseKind(DrawingKindChoice::BackfillWithInstallation);
    settings.chooseInstallationVariant(variant);
    const auto alone = drawnNow();
    settings.chooseKind(DrawingKindChoice::CoverSheet);
    EXPECT_EQ(run.app.drawingPage().state().installationVariant, variant);
    settings.chooseKind(DrawingKindChoice::BackfillWithInstallation);
    EXPECT_EQ(settings.installationVariantChoice(), variant);
    const auto afterCoverSheet = drawnNow();
    EXPECT_GT(alone.size(), 500u);
    EXPECT_TRUE(afterCoverSheet == alone) << "the cover sheet changed the installation drawing";
  }
}

}  // namespace
}  // namespace velda

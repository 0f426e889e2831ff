// The example exposure KB 3 on side-head sheets (18 cm and 27 cm, with the
// installation beside the profile) and the cover sheet alone: every file
// passes the DXF readers, renders and holds the frame and the title block.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/error_log.h"
#include "base/text_file.h"
#include "drawing/drawing_run.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "drawing/drawing_sequence.h"
#include "shell/application.h"
#include "shell/batch_dialogs.h"
#include "shell/batch_drawing.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// Runs the whole example for one option code and keeps the drawing state, the file names and the
// drawing status for the tests. It copies the example data into a temporary folder and starts the
// application on site OU_Wendlach and exposure KB 3. It then runs the batch drawing and draws the
// sequence into the output DXF, using fixed head, plan and date inputs.
struct ExampleSheet {
  ExampleSheet(const std::string& options, bool coverSheet)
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
    // coverSheet is passed both to the file names here and to the sequence inputs below, so the
    // two agree.
    files = drawingFileNames({state.optionCode, false, coverSheet}, folders);
    ProfileHeadInputs head;
    head.siteDesignation = "KB 3";
    head.planNumber = "P-3";
    head.ignoreMissingInputs = true;
    PlanData plan;
    plan.drawnBy = "Mayer";
    plan.checkedBy = "Huber";
    plan.revisions = {{"A", "Pegel ergänzt", "01.02.2026"}};
    DrawingSequenceInputs inputs{app.pages(), app.state(), app.session().lists.exposureTypeTable,
                                 app.compilation().tables, head, coverSheet,
                                 &app.session().stores};
    inputs.plan = &plan;
    inputs.today = "13.12.2026";
    // The lambda stores the sequence status in drawn, separately from the write status checked
    // next.
    const auto written = writeDxfDrawing(files, files.outputDxf, [&](DrawingCanvas& canvas) {
      drawn = drawDrawingSequence(canvas, state, inputs);
    });
    EXPECT_TRUE(written.ok()) << written.message();
  }

  testing::TempFolder work;
  BatchDialogs dialogs;
  Application app;
  DrawingState state;
  DrawingFiles files;
  Status drawn;
};

// Counts from the entity section only; a layer with no entities gives 0.
int entitiesOn(const std::string& dxf, const std::string& layer) {
  const auto layers = testing::entitiesByLayer(dxf);
  const auto found = layers.find(layer);
  return found == layers.end() ? 0 : found->second;
}

void checkFile(const fs::path& file, const std::string& png) {
  testing::expectReadersAcceptAndRender(file, png);
}

TEST(CoverSheetExample, SideHeadSheetsCarryFrameAndTitleBlock) {
  // Both option codes draw side-head sheets, so the head must not be on top, and the frame and the
  // title block with the drawer's name must appear.
  for (const char* options : {"AW1O1FIxD", "AW1O3FIxD"}) {
    SCOPED_TRACE(options);
    const ExampleSheet run(options, false);
    EXPECT_FALSE(run.state.headOnTop());
    EXPECT_TRUE(run.drawn.ok()) << run.drawn.message();
    const auto bytes = readFileBytes(run.files.outputDxf);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_GE(entitiesOn(*bytes, "RAHMEN"), 3);
    EXPECT_GT(entitiesOn(*bytes, "DECKBLATT"), 30);
    EXPECT_NE(bytes->find("Mayer"), std::string::npos);
    checkFile(run.files.outputDxf,
              (fs::temp_directory_path() / ("cover_" + std::string(options) + ".png")).string());
  }
}

TEST(CoverSheetExample, TheCoverSheetAloneHasNoChangeIndexRows) {
  const ExampleSheet run("AW1O1FIxD", true);
  EXPECT_TRUE(run.drawn.ok()) << run.drawn.message();
  const auto bytes = readFileBytes(run.files.outputDxf);
  ASSERT_TRUE(bytes.has_value());
  // The cover sheet alone has no frame entities, and the revision date from the plan stays out of
  // the file.
  EXPECT_EQ(entitiesOn(*bytes, "RAHMEN"), 0);
  EXPECT_GT(entitiesOn(*bytes, "DECKBLATT"), 20);
  EXPECT_EQ(bytes->find("01.02.2026"), std::string::npos);
  checkFile(run.files.outputDxf, (fs::temp_directory_path() / "cover_alone.png").string());
}

}  // namespace
}  // namespace velda

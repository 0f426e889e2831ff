// The preview's drawing: the same primitives in the same order as the DXF
// run of the same drawing, shown by writing the preview's primitives through
// the DXF writer and comparing the two files byte for byte; and the preview
// run leaves the data, the drawing page and the data folder as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "base/error_log.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "drawing/drawing_run.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "drawing/recording_canvas.h"
#include "entry/open_data_writer.h"
#include "shell/application.h"
#include "shell/batch_dialogs.h"
#include "shell/batch_drawing.h"
#include "shell/drawing_preview.h"
#include "shell/drawing_preview_fingerprint.h"
#include "store/folder_safe_name.h"
#include "support/dxf_texts.h"
#include "support/folder_bytes.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// One batch run of the example data: the real drawing run has written its DXF.
struct ExampleRun {
  ExampleRun(const std::string& options, const std::string& exposure)
      : dialogs(work.path() / std::string(kErrorLogName)), app(dialogs, work.path()) {
    fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", work.path() / "daten",
             fs::copy_options::recursive);
    EXPECT_TRUE(app.readStartUpData({options, "OU_Wendlach", exposure,
                                     (work.path() / "daten").string()},
                                    fs::path(VELDA_PROGRAM_DIR) / "velda"));
    app.setUpEntrySession();
    BatchDrawing batch(app, dialogs);
    batch.runBatch();
    exitStatus = batch.exitStatus();
  }
  DrawingPreviewSources sources() const {
    return {app.pages(), app.session(), app.state(), app.drawingPage()};
  }
  fs::path exposureFolder() const { return openExposureFolderOf(app.session()); }

  testing::TempFolder work;
  BatchDialogs dialogs;
  Application app;
  int exitStatus = -1;
};

struct DrawingCase {
  const char* options;
  const char* exposure;
  PreviewDrawing drawing;
  const char* written;  // the DXF the batch run wrote
  int probingScale;
  bool adriatic;
};

// The preview's content run through the DXF writer with the templates of the
// real run: a file that must equal the real one byte for byte.
std::string previewAsDxf(const ExampleRun& run, const DrawingCase& c, const fs::path& output) {
  const auto& open = run.app.session().open;
  const DrawingState& state = run.app.drawingPage().state();
  DrawingFiles files;
  if (c.drawing == PreviewDrawing::Sheet) {
    const DrawingTarget target{state.optionCode, run.app.drawingPage().settings().shortText(),
                               false};
    files = drawingFileNames(target, {run.app.state().programFolder,
                                      openProjectFolderOf(run.app.session()),
                                      run.exposureFolder(), folderSafeName(open.exposureName)});
  } else {
    files = probingFileNames(c.drawing == PreviewDrawing::ProbingTable ? ProbingDrawing::Table
                                                                      : ProbingDrawing::Diagram,
                             run.app.state().programFolder, run.exposureFolder(),
                             folderSafeName(open.exposureName));
  }
  Status drawn;
  const auto written = writeDxfDrawing(files, output, [&](DrawingCanvas& canvas) {
    drawn = drawDrawingContent(canvas, run.sources(), c.drawing).drawn;
  });
  EXPECT_TRUE(written.ok()) << written.message();
  EXPECT_TRUE(drawn.ok()) << drawn.message();
  return readFileBytes(output).value_or("");
}

TEST(DrawingPreview, DrawsTheSamePrimitivesInTheSameOrderAsTheDxfRun) {
  const DrawingCase cases[] = {
      {"PW1O2FIxD", "KB 3", PreviewDrawing::Sheet, "KB_3_schicht.dxf", 100, false},
      {"PW2O4FIxD", "KB 3", PreviewDrawing::Sheet, "KB_3_schicht.dxf", 100, false},
      {"PW1O1FIxD", "KB 3", PreviewDrawing::Sheet, "KB_3_schicht.dxf", 100, false},
      {"PW5O3FIxD", "KB 3", PreviewDrawing::Sheet, "KB_3_schicht.dxf", 100, false},
      {"AW1O2FIxD", "KB 3", PreviewDrawing::Sheet, "KB_3_ausbau.dxf", 100, false},
      {"AW1O1FIxD", "KB 3", PreviewDrawing::Sheet, "KB_3_prof_aus.dxf", 100, false},
      {"DW1O2FIxD", "DPH 3", PreviewDrawing::ProbingDiagram, "DPH_3_ramm_d.dxf", 100, false},
      {"TA2O2FIxD", "DPH 3", PreviewDrawing::ProbingTable, "DPH_3_ramm_t.dxf", 25, true},
  };
  for (const DrawingCase& c : cases) {
    SCOPED_TRACE(c.options);
    ExampleRun run(c.options, c.exposure);
    ASSERT_EQ(run.exitStatus, 0);
    const fs::path real = run.exposureFolder() / c.written;
    const auto realBytes = readFileBytes(real);
    ASSERT_TRUE(realBytes.has_value()) << real;
    // The batch run takes the probing settings from its options; the
    // preview reads them from the probing page.
    run.app.session().probingPage.settings.scaleDenominator = c.probingScale;
    run.app.session().probingPage.settings.adriatic = c.adriatic;

    const fs::path previewFile = run.work.path() / "preview.dxf";
    const std::string preview = previewAsDxf(run, c, previewFile);
    ASSERT_GT(preview.size(), 1000u);
    EXPECT_TRUE(preview == *realBytes) << "the preview differs from " << c.written;
    const auto checked = testing::checkDxf(previewFile);
    EXPECT_EQ(checked.exitCode, 0) << checked.report;
  }
}

// The recording the window paints holds what the DXF gets: the same calls as
// a recording taken on the way to the DXF writer of the real run's content.
TEST(DrawingPreview, TheWholePreviewIsTheHeadFrameThenTheContent) {
  ExampleRun run("PW1O2FIxD", "KB 3");
  ASSERT_EQ(run.exitStatus, 0);
  RecordingCanvas content;
  drawDrawingContent(content, run.sources(), PreviewDrawing::Sheet);
  RecordingCanvas frame;
  drawPreviewHeadFrame(frame, run.app.drawingPage().state());
  RecordingCanvas whole;
  const DrawingPreviewOutcome outcome = drawDrawingPreview(whole, run.sources(),
                                                           PreviewDrawing::Sheet);
  EXPECT_TRUE(outcome.drawn.ok()) << outcome.drawn.message();
  EXPECT_TRUE(outcome.headFrameDrawn);
  ASSERT_GT(frame.calls().size(), 10u);
  ASSERT_EQ(whole.calls().size(), frame.calls().size() + content.calls().size());
  for (std::size_t i = 0; i < whole.calls().size(); ++i) {
    const RecordedCall& expected = i < frame.calls().size()
                                       ? frame.calls()[i]
                                       : content.calls()[i - frame.calls().size()];
    ASSERT_EQ(whole.calls()[i], expected) << "call " << i;
  }
  for (const RecordedCall& call : frame.calls()) EXPECT_EQ(call.layer, "KOPF");
}

// A real run writes the cleaned working period back into the site page and
// sets the drawing state; the preview changes neither, nor any file.
TEST(DrawingPreview, LeavesDataSettingsAndFilesAsTheyWere) {
  ExampleRun run("PW1O2FIxD", "KB 3");
  ASSERT_EQ(run.exitStatus, 0);
  PageGrid& site = run.app.pages()[Page::Site];
  site.setText(row::site::WorkFrom, "01.01.2019");
  DrawingState& state = run.app.drawingPage().state();
  state.xOffset = 7;
  state.sheetRightEdge = 11;
  state.endDepth = 0.5;
  const DrawingState before = state;
  const auto fingerprint = drawingInputsFingerprint(run.sources());
  const auto files = testing::filesBelow(run.work.path() / "daten");

  for (const PreviewDrawing drawing : {PreviewDrawing::Sheet, PreviewDrawing::ProbingDiagram}) {
    RecordingCanvas canvas;
    drawDrawingPreview(canvas, run.sources(), drawing);
  }
  RecordingCanvas canvas;
  drawDrawingPreview(canvas, run.sources(), PreviewDrawing::Sheet);
  bool yearOnly = false;
  for (const RecordedCall& call : canvas.calls()) yearOnly = yearOnly || call.text == "2019";
  EXPECT_TRUE(yearOnly) << "the head shows the cleaned period";

  EXPECT_EQ(site.text(row::site::WorkFrom), "01.01.2019");
  EXPECT_EQ(drawingInputsFingerprint(run.sources()), fingerprint);
  EXPECT_EQ(state.xOffset, before.xOffset);
  EXPECT_EQ(state.sheetRightEdge, before.sheetRightEdge);
  EXPECT_EQ(state.endDepth, before.endDepth);
  EXPECT_EQ(state.optionCode, before.optionCode);
  EXPECT_EQ(state.scaleDenominator, before.scaleDenominator);
  EXPECT_TRUE(testing::filesBelow(run.work.path() / "daten") == files);
}

TEST(DrawingPreview, WithoutAnOpenExposureItSaysSoAndDrawsNothing) {
  ExampleRun run("", "");
  RecordingCanvas canvas;
  for (const PreviewDrawing drawing :
       {PreviewDrawing::Sheet, PreviewDrawing::ProbingDiagram, PreviewDrawing::ProbingTable}) {
    const DrawingPreviewOutcome outcome = drawDrawingPreview(canvas, run.sources(), drawing);
    EXPECT_FALSE(outcome.drawn.ok());
    EXPECT_NE(outcome.drawn.message().find("kein Aufschluss"), std::string::npos);
  }
  EXPECT_TRUE(canvas.calls().empty());
}

// A probing file that cannot be read is told in the preview, not in a dialog
// nor in the error log.
TEST(DrawingPreview, AnUnreadableProbingFileComesBackAsItsMessage) {
  ExampleRun run("PW1O2FIxD", "DPH 3");
  const fs::path probing = run.exposureFolder() / "DPH_3.rso";
  ASSERT_TRUE(fs::remove(probing));
  fs::create_directory(probing);  // there, but no file to read
  const fs::path log = run.work.path() / std::string(kErrorLogName);
  const auto logBefore = readFileBytes(log).value_or("");
  RecordingCanvas canvas;
  const DrawingPreviewOutcome outcome =
      drawDrawingPreview(canvas, run.sources(), PreviewDrawing::ProbingDiagram);
  EXPECT_FALSE(outcome.drawn.ok());
  EXPECT_FALSE(outcome.drawn.message().empty());
  EXPECT_EQ(readFileBytes(log).value_or(""), logBefore);
}

// The frame stands in for the head template: the same labels at the same
// places, for every template of a head on top or at the side and of the
// probing drawings.
TEST(DrawingPreview, TheHeadFrameHasTheTemplatesLabels) {
  const struct {
    const char* code;
    const char* headTemplate;
  } cases[] = {{"4mpw100wf", "4mp_kv.dxf"}, {"3mpw100wf", "3mp_kv.dxf"},
               {"4maw100wf", "4ma_kv.dxf"}, {"3maw100wf", "3ma_kv.dxf"},
               {"4opw100wf", "4o__kv.dxf"}, {"3oaw100wf", "3o__kv.dxf"}};
  const auto key = [](const std::string& text, double x, double y) {
    char place[64];
    std::snprintf(place, sizeof place, " %.1f %.1f", x, y);
    return text + place;
  };
  const auto texts = [&key](const RecordingCanvas& frame) {
    std::multiset<std::string> drawn;
    for (const RecordedCall& call : frame.calls())
      if (!call.text.empty()) drawn.insert(key(call.text, call.numbers[0], call.numbers[1]));
    return drawn;
  };
  const auto templateTexts = [&key](const char* headTemplate) {
    std::multiset<std::string> templated;
    const fs::path file = fs::path(VELDA_PROGRAM_DIR) / headTemplate;
    for (const auto& text : testing::readDxfTexts(file)) templated.insert(key(text.text, text.x, text.y));
    EXPECT_GT(templated.size(), 10u) << file;
    return templated;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headTemplate);
    DrawingState state;
    state.optionCode = c.code;
    RecordingCanvas frame;
    drawPreviewHeadFrame(frame, state);
    EXPECT_EQ(texts(frame), templateTexts(c.headTemplate));
  }
  for (const auto& [drawing, probingTemplate] :
       {std::pair{ProbingDrawing::Diagram, "4rd_kv.dxf"}, {ProbingDrawing::Table, "4rt_kv.dxf"}}) {
    SCOPED_TRACE(probingTemplate);
    RecordingCanvas frame;
    drawPreviewProbingFrame(frame, drawing);
    EXPECT_EQ(texts(frame), templateTexts(probingTemplate));
  }
}

// Data the drawing cannot use change the fingerprint; what the drawing does
// not read (the cursor, the active page) does not.
TEST(DrawingPreview, TheFingerprintFollowsTheDrawingInputs) {
  ExampleRun run("PW1O2FIxD", "KB 3");
  const auto start = drawingInputsFingerprint(run.sources());
  run.app.state().activePage = Page::Layer;
  EXPECT_EQ(drawingInputsFingerprint(run.sources()), start);

  run.app.session().stores.layers.setCell(0, 3, "geändert");
  const auto afterLayer = drawingInputsFingerprint(run.sources());
  EXPECT_NE(afterLayer, start);
  DrawingState& state = run.app.drawingPage().state();
  state.set(CodePosition::Format, state.at(CodePosition::Format) == '4' ? '3' : '4');
  const auto afterFormat = drawingInputsFingerprint(run.sources());
  EXPECT_NE(afterFormat, afterLayer);
  run.app.drawingPage().request().preliminary = true;
  EXPECT_NE(drawingInputsFingerprint(run.sources()), afterFormat);
}

}  // namespace
}  // namespace velda

/*
 * Tests batch drawing in two layers. First come the pure functions that read the option parameter
 * by character position: the drawing kind, the outputs and an optional three-character PDF depth.
 * Then whole runs happen in process: BatchRun copies the example data into a temporary work folder
 * and starts an Application in batch mode. The Application logs through BatchDialogs into that
 * folder and has its entry session set up before a BatchDrawing is built over it. The checks cover
 * the files a run adds to the exposure folder, the drawing state, the log, texts read back from
 * the written DXF, and the exit status.
 */
#include "shell/batch_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/error_log.h"
#include "base/text_codec.h"
#include "base/text_file.h"
#include "dictionary/field_rows.h"
#include "shell/application.h"
#include "shell/batch_dialogs.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "drawing/drawing_settings.h"
#include "support/dxf_texts.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::DxfText;
using testing::TempFolder;

// ---- reading the option parameter ----

struct OptionCase {
  const char* options;
  BatchDrawingKind kind;
  std::vector<BatchOutput> outputs;
  std::optional<std::string> depthField;  // nullopt: no depth given
};

// The character at index 0 gives the kind: P, A, D, T, or X for none. Index 8 gives the outputs: D
// for DXF, P for PDF, 2 for both, anything else for none. The last three characters are the depth
// with leading zeros dropped, so "020" gives "20" and "007" gives "7". All zeros, blanks or fewer
// than three characters count as no depth, while non-digits such as "1x5" are passed on unchecked.
TEST(BatchOptionParameter, KindOutputsAndDepthByPosition) {
  using K = BatchDrawingKind;
  using O = BatchOutput;
  const auto none = std::nullopt;
  const std::vector<OptionCase> cases{
      {"PW1O1FIxD", K::Profile, {O::Dxf}, none},
      {"AA5O2SEx2020", K::Installation, {O::Dxf, O::Pdf}, "20"},
      {"DW2O2FIxD", K::ProbingDiagram, {O::Dxf}, none},
      {"DW2O2FIx", K::ProbingDiagram, {}, none},
      {"TW1O2FIxP007", K::ProbingTable, {O::Pdf}, "7"},
      {"XW1O2FIxD", K::None, {O::Dxf}, none},
      {"PW1O2FIxd", K::Profile, {}, none},
      {"PW1O2FIxD000", K::Profile, {O::Dxf}, none},
      {"PW1O2FIxD   ", K::Profile, {O::Dxf}, none},
      {"PW1O2FIxD12", K::Profile, {O::Dxf}, none},  // two characters: missing
      {"PW1O2FIxD1x5", K::Profile, {O::Dxf}, "1x5"},  // left to the field's check
      {"", K::None, {}, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    EXPECT_EQ(batchDrawingKind(c.options), c.kind);
    EXPECT_EQ(batchOutputs(c.options), c.outputs);
    EXPECT_EQ(batchDepthFieldText(c.options), c.depthField);
    // A drawing is requested only when the kind is known and at least one output is chosen.
    EXPECT_EQ(batchDrawingRequested(c.options), c.kind != K::None && !c.outputs.empty());
  }
}

// ---- whole runs on the example data, in the process ----

struct BatchRun {
  // The members are initialised in declaration order: work first, then dialogs and app. That is
  // why dialogs and app can use work's path here.
  explicit BatchRun(std::string options, fs::path programFolder = VELDA_PROGRAM_DIR,
                    std::string exposure = "KB 3")
      : dialogs(work.path() / std::string(kErrorLogName)), app(dialogs, work.path()) {
    exposureFolderName = exposure;
    // The folder name replaces spaces with underscores, so "KB 3" becomes "KB_3".
    std::replace(exposureFolderName.begin(), exposureFolderName.end(), ' ', '_');
    fs::copy(fs::path(VELDA_SOURCE_DIR) / "examples" / "daten", data(), fs::copy_options::recursive);
    // The snapshot is taken before the run, so newFiles lists only what the run adds.
    filesBefore = exposureFiles();
    const std::vector<std::string> args{std::move(options), "OU_Wendlach", std::move(exposure),
                                        data().string()};
    // The arguments are the options, the project, the exposure and the data folder. BatchDrawing
    // is built only after the start-up data and the entry session exist.
    EXPECT_TRUE(app.readStartUpData(args, programFolder / "velda"));
    app.setUpEntrySession();
    batch.emplace(app, dialogs);
  }

  int run() {
    batch->runBatch();
    return batch->exitStatus();
  }

  fs::path data() const { return work.path() / "daten"; }
  fs::path exposureFolder() const { return data() / "OU_Wendlach" / exposureFolderName; }
  std::vector<std::string> exposureFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(exposureFolder()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The files the run added to the exposure folder.
  std::vector<std::string> newFiles() const {
    std::vector<std::string> added;
    for (const auto& name : exposureFiles())
      if (std::find(filesBefore.begin(), filesBefore.end(), name) == filesBefore.end())
        added.push_back(name);
    return added;
  }
  // No log file gives an empty list, which is how the tests express that nothing was logged.
  std::vector<std::string> logLines() const {
    const auto bytes = readFileBytes(work.path() / std::string(kErrorLogName));
    // The log is written in the Windows character set.
    return bytes ? splitLines(cp1252ToUtf8(*bytes)) : std::vector<std::string>{};
  }
  const DrawingState& drawing() { return app.drawingPage().state(); }

  TempFolder work;
  BatchDialogs dialogs;
  Application app;
  std::optional<BatchDrawing> batch;
  std::vector<std::string> filesBefore;
  std::string exposureFolderName;
};

// Returns the first text entity whose whole text matches, or nullptr.
const DxfText* findText(const std::vector<DxfText>& texts, std::string_view text) {
  for (const auto& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

bool logHas(const std::vector<std::string>& lines, std::string_view part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(BatchDrawingRun, ProfileAt18cmInTarnerNullWritesOnlyTheProfileDxf) {
  BatchRun b("PW1O1FIxD");
  EXPECT_EQ(b.run(), 0);
  EXPECT_EQ(b.newFiles(), std::vector<std::string>{"KB_3_schicht.dxf"});
  // Datum w, 1:100, 18 cm with the head at the side, profile only, colour fill.
  EXPECT_EQ(b.drawing().optionCode, "4opo100wf");
  // No depth given: the field is emptied and stands for 10 m, without a
  // warning about a depth nobody wrote.
  EXPECT_EQ(b.drawing().pdfDepthLimit, -100);
  EXPECT_EQ(b.app.drawingPage().settings().depthFieldText(), "");
  EXPECT_TRUE(b.logLines().empty()) << ::testing::PrintToString(b.logLines());
  EXPECT_EQ(b.app.session().open.exposureName, "KB 3");

  const auto texts = testing::readDxfTexts(b.exposureFolder() / "KB_3_schicht.dxf");
  const DxfText* scale = findText(texts, "100");
  ASSERT_NE(scale, nullptr);
  EXPECT_DOUBLE_EQ(scale->x, 12.8);  // clear of the label "M 1:"
  EXPECT_DOUBLE_EQ(scale->y, 19.5);
  EXPECT_DOUBLE_EQ(scale->height, 3.5);
  EXPECT_NE(findText(texts, "[m TN]"), nullptr);
  EXPECT_NE(findText(texts, "OU_Wendlach/KB 3"), nullptr) << "designation of the batch run";
  // The side-head template carries the portrait profile's head frame, so
  // the address stands behind its label.
  const DxfText* addressLabel = findText(texts, "Adresse:");
  ASSERT_NE(addressLabel, nullptr);
  EXPECT_DOUBLE_EQ(addressLabel->x, 61);
  EXPECT_DOUBLE_EQ(addressLabel->y, 47);
  // The exposure column ends at the end depth of 15 m.
  EXPECT_NE(findText(texts, "15.00"), nullptr);
}

TEST(BatchDrawingRun, InstallationExternalAtFiftyWritesDxfThenPdf) {
  BatchRun b("AA5O2SEx2020");
  // A separate internal run, with its own work folder, supplies the client name, so the test can
  // show that the external drawing leaves it out.
  const std::string client = [&] {
    BatchRun internal("AA5O2SIx");
    internal.run();
    return internal.app.pages()[Page::Project].text(row::project::Client);
  }();
  ASSERT_FALSE(client.empty());

  const fs::path siteFile = b.exposureFolder() / "KB_3.bst";
  const fs::path projectFile = b.data() / "OU_Wendlach" / "OU_Wendlach.prj";
  const auto siteBefore = readFileBytes(siteFile);
  const auto projectBefore = readFileBytes(projectFile);

  EXPECT_EQ(b.run(), 0) << ::testing::PrintToString(b.logLines());
  // The emptied names are left out of the drawing only, never out of the files.
  EXPECT_EQ(readFileBytes(siteFile), siteBefore);
  EXPECT_EQ(readFileBytes(projectFile), projectBefore);
  EXPECT_EQ(b.newFiles(), (std::vector<std::string>{"KB_3_ausbau.dxf", "KB_3_ausbau.pdf"}));
  // value_or turns a missing PDF into a failed check instead of an exception, and rfind at
  // position 0 tests that the file starts with the PDF header.
  EXPECT_EQ(readFileBytes(b.exposureFolder() / "KB_3_ausbau.pdf").value_or("").rfind("%PDF-", 0),
            0u);
  EXPECT_EQ(b.drawing().optionCode.substr(0, 3), "4ma");
  EXPECT_EQ(b.drawing().scaleText(), "50 ");
  EXPECT_EQ(b.drawing().at(CodePosition::Datum), 'a');
  EXPECT_EQ(b.drawing().at(CodePosition::Fill), 's');
  EXPECT_EQ(b.drawing().pdfDepthLimit, -200);

  const auto texts = testing::readDxfTexts(b.exposureFolder() / "KB_3_ausbau.dxf");
  EXPECT_NE(findText(texts, "Adresse:"), nullptr) << "the head-on-top template";
  // External: client and the people are left out; the address stays.
  EXPECT_EQ(findText(texts, client), nullptr);
  // The names are emptied in the page grids only; the byte comparisons above show the site and
  // project files unchanged.
  for (const int r : {3, 4, 6, 7, 12}) EXPECT_EQ(b.app.pages()[Page::Project].text(r), "");
  for (const int r : {19, 22, 31}) EXPECT_EQ(b.app.pages()[Page::Site].text(r), "");
  // The installation head stands on its base of 33 mm: the scale "25" line.
  const DxfText* scale = findText(texts, "50 ");
  ASSERT_NE(scale, nullptr);
  EXPECT_DOUBLE_EQ(scale->y, 33 + 21.2);
}

struct ProbingBatchCase {
  const char* options;
  std::vector<std::string> files;
  const char* scale;  // as the head shows it
};

TEST(BatchDrawingRun, ProbingDiagramAndTableOfTheExampleInEveryScale) {
  // The third character picks the scale (1 for 100, 5 for 50, 2 for 25). The second picks the
  // height datum, which decides the axis label checked below. Only "2" at index 8 adds the PDF.
  const std::vector<ProbingBatchCase> cases{
      {"DW1O2FIxD", {"DPH_3_ramm_d.dxf"}, "100"},
      {"DA5O2FIxD", {"DPH_3_ramm_d.dxf"}, "50"},
      {"DW2O2FIxD", {"DPH_3_ramm_d.dxf"}, "25"},
      {"TW1O2FIxD", {"DPH_3_ramm_t.dxf"}, "100"},
      {"TW5O2FIxD", {"DPH_3_ramm_t.dxf"}, "50"},
      {"TA2O2FIx2", {"DPH_3_ramm_t.dxf", "DPH_3_ramm_t.pdf"}, "25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    BatchRun b(c.options, VELDA_PROGRAM_DIR, "DPH 3");
    EXPECT_EQ(b.run(), 0) << ::testing::PrintToString(b.logLines());
    EXPECT_TRUE(b.logLines().empty()) << ::testing::PrintToString(b.logLines());
    ASSERT_EQ(b.newFiles(), c.files);
    const fs::path dxf = b.exposureFolder() / c.files.front();
    // Each written DXF is also passed through an external DXF checker, whose report is printed on
    // failure.
    const auto checked = testing::checkDxf(dxf);
    EXPECT_EQ(checked.exitCode, 0) << checked.report;
    const auto texts = testing::readDxfTexts(dxf);
    EXPECT_NE(findText(texts, c.scale), nullptr);
    // The probe's header values and the free text from the probing file.
    EXPECT_NE(findText(texts, "15"), nullptr);
    // The free text is too long for the plan number's box: two lines.
    EXPECT_NE(findText(texts, "DPH 3, Gestänge trocken,"), nullptr);
    EXPECT_NE(findText(texts, "ab 7,30 m Mantelreibung"), nullptr);
    // The first character separates the table, which prints the depth and the table legend, from
    // the diagram, which prints the end depth and the datum label.
    if (c.options[0] == 'T') {
      // 8.00 m: nine table lines, the count at 0.10 m in column "10".
      EXPECT_NE(findText(texts, "8"), nullptr);
      EXPECT_NE(findText(texts, "<-- bis TIEFE [m]"), nullptr);
    } else {
      EXPECT_NE(findText(texts, "8.00"), nullptr);
      EXPECT_NE(findText(texts, c.options[1] == 'A' ? "[m üA]" : "[m TN]"), nullptr);
    }
  }
}

TEST(BatchDrawingRun, ProbingDiagramAsPdfOnly) {
  BatchRun b("DW1O2FIxP", VELDA_PROGRAM_DIR, "DPH 3");
  EXPECT_EQ(b.run(), 0) << ::testing::PrintToString(b.logLines());
  ASSERT_EQ(b.newFiles(), std::vector<std::string>{"DPH_3_ramm_d.pdf"});
  EXPECT_EQ(readFileBytes(b.exposureFolder() / "DPH_3_ramm_d.pdf").value_or("").rfind("%PDF-", 0),
            0u);
}

TEST(BatchDrawingRun, ProbingCountsThatAreNoNumbersAreDrawnEmptyAndLoggedOnce) {
  BatchRun b("TW1O2FIxD", VELDA_PROGRAM_DIR, "DPH 3");
  const fs::path file = b.exposureFolder() / "DPH_3.rso";
  // The probing file is edited between construction and run(); the DataIncomplete status and the
  // single log line show the run read the edited file.
  std::string bytes = readFileBytes(file).value();
  const auto at = bytes.find("0.20\xA7" "9");
  ASSERT_NE(at, std::string::npos);
  // The six bytes found are replaced by the same text with its last character "x", so one count is
  // no number.
  bytes.replace(at, 6, "0.20\xA7" "x");
  // An empty result from writeFileAtomic means the file was written.
  ASSERT_EQ(writeFileAtomic(file, bytes), "");
  EXPECT_EQ(b.run(), static_cast<int>(BatchExit::DataIncomplete));
  EXPECT_EQ(b.newFiles(), std::vector<std::string>{"DPH_3_ramm_t.dxf"});
  EXPECT_EQ(b.logLines().size(), 1u) << ::testing::PrintToString(b.logLines());
}

TEST(BatchDrawingRun, ProbingWithoutItsTemplateIsNotWritten) {
  TempFolder program;
  // The folder holds the reference files and the end template but not the probing head template,
  // so the run must fail and name 4rd_kv.dxf.
  for (const char* name : {"listen.dat", "schichten.dat", "bohrmeister.dat", "es.dxf"}) {
    fs::copy_file(fs::path(VELDA_PROGRAM_DIR) / name, program.path() / name);
  }
  BatchRun b("DW1O2FIxD", program.path(), "DPH 3");
  EXPECT_EQ(b.run(), static_cast<int>(BatchExit::DrawingMissing));
  EXPECT_TRUE(b.newFiles().empty());
  EXPECT_TRUE(logHas(b.logLines(), "4rd_kv.dxf"));
}

TEST(BatchDrawingRun, NothingRequestedDrawsNothingAndEndsNormally) {
  // The three cases have no output character, an unknown kind, and an unknown output character.
  // None of them draws anything, yet the exposure is still opened.
  for (const char* options : {"DW2O2FIx", "XW1O2FIxD", "PW1O2FIxQ"}) {
    SCOPED_TRACE(options);
    BatchRun b(options);
    EXPECT_EQ(b.run(), 0);
    EXPECT_TRUE(b.newFiles().empty());
    EXPECT_EQ(b.app.session().open.exposureName, "KB 3") << "the exposure is opened all the same";
  }
}

TEST(BatchDrawingRun, ShortTextOptionsChooseTheShortTextFileNames) {
  // The character at index 3 picks the file name: K and H give the short-text name "schichtk", M
  // the normal one.
  for (const auto& [options, file] : {std::pair{"PW1K2FIxD", "KB_3_schichtk.dxf"},
                                      std::pair{"PW1H2FIxD", "KB_3_schichtk.dxf"},
                                      std::pair{"PW1M2FIxD", "KB_3_schicht.dxf"}}) {
    SCOPED_TRACE(options);
    BatchRun b(options);
    EXPECT_EQ(b.run(), 0);
    EXPECT_EQ(b.newFiles(), std::vector<std::string>{file});
  }
}

TEST(BatchDrawingRun, SecondCallDoesNothing) {
  BatchRun b("PW1O2FIxD");
  ASSERT_EQ(b.run(), 0);
  const fs::path drawn = b.exposureFolder() / "KB_3_schicht.dxf";
  ASSERT_TRUE(fs::exists(drawn));
  fs::remove(drawn);
  // A second runBatch must not draw again, so the removed file stays absent.
  b.batch->runBatch();
  EXPECT_FALSE(fs::exists(drawn));
}

TEST(BatchDrawingRun, MissingTemplateIsLoggedAndFails) {
  TempFolder program;
  for (const char* name : {"listen.dat", "schichten.dat", "bohrmeister.dat", "es.dxf"})
    fs::copy_file(fs::path(VELDA_PROGRAM_DIR) / name, program.path() / name);
  BatchRun b("PW1O2FIxD", program.path());
  EXPECT_NE(b.run(), 0);
  EXPECT_TRUE(b.newFiles().empty());
  const std::string expected =
      "Kopf- und Vorlagedatei " + (program.path() / "4mp_kv.dxf").string() + " nicht gefunden!!";
  EXPECT_TRUE(logHas(b.logLines(), expected)) << "log lacks: " << expected;
}

TEST(BatchDrawingRun, ExistingDrawingIsOverwrittenWithoutAsking) {
  BatchRun b("PW1O2FIxD");
  const fs::path drawn = b.exposureFolder() / "KB_3_schicht.dxf";
  ASSERT_TRUE(writeFileAtomic(drawn, "alt").empty());
  EXPECT_EQ(b.run(), 0);
  EXPECT_GT(fs::file_size(drawn), 1000u);
  EXPECT_FALSE(logHas(b.logLines(), "überschreiben"));
}

// ---- the PDF depth of positions 10-12 ----

TEST(BatchDrawingRun, AbsentDepthIsNoWarningButAWrongOneIs) {
  struct Case {
    const char* options;
    bool warned;
  };
  // Only the non-numeric depth is warned about. Absent, all-zero and blank depths stay silent, and
  // every case keeps the default limit.
  for (const auto& c : {Case{"PW1O2FIxD", false}, Case{"PW1O2FIxD000", false},
                        Case{"PW1O2FIxD   ", false}, Case{"PW1O2FIxD1x5", true}}) {
    SCOPED_TRACE(c.options);
    BatchRun b(c.options);
    EXPECT_EQ(b.run(), 0);
    EXPECT_EQ(logHas(b.logLines(), std::string(kDepthNotANumber)), c.warned);
    EXPECT_EQ(b.drawing().pdfDepthLimit, kDefaultPdfDepthLimit);
    EXPECT_EQ(b.newFiles(), std::vector<std::string>{"KB_3_schicht.dxf"});
  }
}

// ---- exit status ----

// A reader that could read a data file only in part reports it through
// reportUnreadData; the drawing is then made from what was read.
TEST(BatchExitStatus, IncompleteDataGivesThreeWhenTheDrawingIsWritten) {
  BatchRun b("PW1O2FIxD");
  // The report is injected before the run, which still writes the drawing but ends with status
  // DataIncomplete.
  b.dialogs.reportUnreadData("Die Datei \"KB_3.sht\" wurde nur bis Zeile 7 gelesen.");
  EXPECT_EQ(b.run(), static_cast<int>(BatchExit::DataIncomplete));
  EXPECT_EQ(b.newFiles(), std::vector<std::string>{"KB_3_schicht.dxf"});
  EXPECT_TRUE(logHas(b.logLines(), "KB_3.sht\" wurde nur bis Zeile 7 gelesen."));
}

TEST(BatchExitStatus, AMissingDrawingOutweighsIncompleteData) {
  BatchRun b("DW2O2FIxD", VELDA_PROGRAM_DIR, "DPH 3");
  // An output the drawing cannot replace: a folder of its name.
  fs::create_directories(b.exposureFolder() / "DPH_3_ramm_d.dxf" / "inhalt");
  b.dialogs.reportUnreadData("Die Datei \"DPH_3.rso\" wurde nur bis Zeile 2 gelesen.");
  // DrawingMissing takes precedence over the earlier DataIncomplete report.
  EXPECT_EQ(b.run(), static_cast<int>(BatchExit::DrawingMissing));
}

TEST(BatchExitStatus, CompleteRunGivesZero) {
  BatchRun b("PW1O2FIxD");
  EXPECT_EQ(b.run(), static_cast<int>(BatchExit::Complete));
  EXPECT_FALSE(b.dialogs.dataIncomplete());
}

// ---- damaged templates ----

// A program folder with the reference files and the templates, one of them
// replaced by `bytes`.
fs::path programWithTemplate(const TempFolder& folder, const std::string& name,
                             const std::string& bytes) {
  // Copies every .dat and .dxf file of the build's program folder, then overwrites one of them
  // with the given bytes.
  for (const auto& entry : fs::directory_iterator(VELDA_PROGRAM_DIR)) {
    const std::string file = entry.path().filename().string();
    if (file.ends_with(".dat") || file.ends_with(".dxf"))
      fs::copy_file(entry.path(), folder.path() / file);
  }
  EXPECT_TRUE(writeFileAtomic(folder.path() / name, bytes).empty());
  return folder.path();
}

TEST(BatchDrawingRun, DamagedTemplateWritesNoDrawingAndFails) {
  const std::string head = *readFileBytes(fs::path(VELDA_PROGRAM_DIR) / "4mp_kv.dxf");
  const std::string end = *readFileBytes(fs::path(VELDA_PROGRAM_DIR) / "es.dxf");
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;
    std::string logged;
  };
  // The cases are an empty end template, an end template lacking its last five bytes, and a head
  // template cut in half. Each must stop the drawing and log that the named file is damaged.
  const Case cases[] = {
      {"empty end template", "es.dxf", "", "es.dxf ist beschädigt: sie ist leer"},
      {"end template without its end of file", "es.dxf", end.substr(0, end.size() - 5),
       "es.dxf ist beschädigt: "},
      {"head template cut in half", "4mp_kv.dxf", head.substr(0, head.size() / 2),
       "4mp_kv.dxf ist beschädigt: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder program;
    BatchRun b("PW1O2FIxD", programWithTemplate(program, c.file, c.bytes));
    EXPECT_EQ(b.run(), static_cast<int>(BatchExit::DrawingMissing));
    EXPECT_TRUE(b.newFiles().empty());
    EXPECT_TRUE(logHas(b.logLines(), c.logged)) << ::testing::PrintToString(b.logLines());
  }
}

// Every format of the example exposure is read by third-party DXF readers
// without complaint and renders.
TEST(BatchDrawingRun, DrawnExampleFilesPassTheDxfReaders) {
  // The first three pairs vary characters 2 to 5 of the profile options on the same file name. The
  // installation with "1" at index 4 writes KB_3_prof_aus.dxf instead of KB_3_ausbau.dxf.
  for (const auto& [options, file] :
       {std::pair{"PW1O2FIxD", "KB_3_schicht.dxf"}, std::pair{"PA5O4SIxD", "KB_3_schicht.dxf"},
        std::pair{"PW2O1FIxD", "KB_3_schicht.dxf"}, std::pair{"PW1O3FIxD", "KB_3_schicht.dxf"},
        std::pair{"AW1O2FIxD", "KB_3_ausbau.dxf"}, std::pair{"AW1O1FIxD", "KB_3_prof_aus.dxf"}}) {
    SCOPED_TRACE(options);
    BatchRun b(options);
    ASSERT_EQ(b.run(), 0);
    const fs::path drawn = b.exposureFolder() / file;
    ASSERT_TRUE(fs::exists(drawn));
    const auto checked = testing::checkDxf(drawn);
    EXPECT_EQ(checked.exitCode, 0) << checked.report;
    const fs::path png = b.work.path() / "drawing.png";
    // Each run renders the drawing to a PNG in its own work folder, and a PNG of more than 1000
    // bytes counts as drawn content.
    const auto render = testing::renderDxf(drawn, png, 50);
    EXPECT_EQ(render.exitCode, 0) << render.report;
    EXPECT_GT(fs::exists(png) ? fs::file_size(png) : 0u, 1000u);
  }
}

}  // namespace
}  // namespace velda

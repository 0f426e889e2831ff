// A DXF drawing run from the templates in the program folder to the
// assembled drawing in the site folder: file names, the checks before
// writing, the overwrite question and the written file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "drawing/drawing_assembly.h"
#include "drawing/drawing_run.h"
#include "drawing/dxf_number_format.h"
#include "drawing/drawing_run_dxf_tools.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

const fs::path kTemplates = fs::path(VELDA_SOURCE_DIR) / "data" / "templates";

// ---- file names --------------------------------------------------------------

struct NameCase {
  const char* code;
  bool shortText;
  bool coverSheet;
  const char* head;
  const char* dxf;  // relative to the site folder, or "../deckblatt.dxf"
  const char* pdf;
};

TEST(DrawingFileNames, ByOptionCodeShortTextAndCoverSheet) {
  const NameCase cases[] = {
      {"4mpw100wf", false, false, "4mp_kv.dxf", "B_1_schicht.dxf", "B_1_schicht.pdf"},
      {"4mpw100wf", true, false, "4mp_kv.dxf", "B_1_schichtk.dxf", "B_1_schichtk.pdf"},
      {"3maw050wf", false, false, "3ma_kv.dxf", "B_1_ausbau.dxf", "B_1_ausbau.pdf"},
      {"4maw100wf", true, false, "4ma_kv.dxf", "B_1_ausbauk.dxf", "B_1_ausbauk.pdf"},
      {"4opw100wf", false, false, "4o__kv.dxf", "B_1_schicht.dxf", "B_1_schicht.pdf"},
      {"3opw100wf", true, false, "3o__kv.dxf", "B_1_schichtk.dxf", "B_1_schichtk.pdf"},
      {"3oaw100wf", false, false, "3o__kv.dxf", "B_1_prof_aus.dxf", "B_1_ausbau.pdf"},
      {"3oaw100wf", true, false, "3o__kv.dxf", "B_1_prof_ausk.dxf", "B_1_ausbauk.pdf"},
      {"4mpw100wf", false, true, "db_kv.dxf", "../deckblatt.dxf", "B_1_schicht.pdf"},
  };
  const DrawingFolders folders{"/prog", "/daten/P1", "/daten/P1/B_1", "B_1"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.shortText ? " short" : "") +
                 (c.coverSheet ? " cover" : ""));
    const auto files = drawingFileNames({c.code, c.shortText, c.coverSheet}, folders);
    EXPECT_EQ(files.headTemplate, fs::path("/prog") / c.head);
    EXPECT_EQ(files.endTemplate, fs::path("/prog/es.dxf"));
    EXPECT_EQ(files.outputDxf.lexically_normal(),
              (fs::path("/daten/P1/B_1") / c.dxf).lexically_normal());
    EXPECT_EQ(files.outputPdf, fs::path("/daten/P1/B_1") / c.pdf);
  }
}

TEST(DrawingFileNames, ProbingDiagramAndTable) {
  const auto diagram = probingFileNames(ProbingDrawing::Diagram, "/prog", "/d/P/S_1", "S_1");
  EXPECT_EQ(diagram.headTemplate, fs::path("/prog/4rd_kv.dxf"));
  EXPECT_EQ(diagram.endTemplate, fs::path("/prog/es.dxf"));
  EXPECT_EQ(diagram.outputDxf, fs::path("/d/P/S_1/S_1_ramm_d.dxf"));
  EXPECT_EQ(diagram.outputPdf, fs::path("/d/P/S_1/S_1_ramm_d.pdf"));
  const auto table = probingFileNames(ProbingDrawing::Table, "/prog", "/d/P/S_1", "S_1");
  EXPECT_EQ(table.headTemplate, fs::path("/prog/4rt_kv.dxf"));
  EXPECT_EQ(table.outputDxf, fs::path("/d/P/S_1/S_1_ramm_t.dxf"));
}

// ---- the run -----------------------------------------------------------------

class DrawingRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(program());
    fs::create_directories(site());
    for (const auto& entry : fs::directory_iterator(kTemplates)) {
      fs::copy_file(entry.path(), program() / entry.path().filename());
    }
  }

  fs::path program() const { return folder_ / "programm"; }
  fs::path project() const { return folder_ / "daten" / "P1"; }
  fs::path site() const { return project() / "B_1"; }

  DrawingFiles profileFiles() const {
    return drawingFileNames({"4mpw100wf", false, false},
                            {program(), project(), site(), "B_1"});
  }

  std::uint32_t templateSeed(const std::string& name) const {
    return readHandleSeed(splitLines(readFileBytes(program() / name).value_or("")));
  }

  static void drawSome(DrawingCanvas& canvas) {
    canvas.dxf_text("KOPF_TEXT", "Bohrung B 1 - Grundwasser über Gelände", 1.4, 36, 2.5, 0);
    canvas.dxf_linie("SIG_SCHICHT", LineType::Continuous, 0, -20, 60, -20);
    canvas.dxf_linie("SIG_SCHICHT", LineType::Verdeckt2, 0, -35, 60, -35);
    canvas.dxf_rechteck_voll("SIG_FARBE", 42, 23, 0, 33, -20);
    canvas.dxf_kreis("PROBEN", 158, -10, 1.5);
  }
  static constexpr std::uint32_t kDrawn = 5;

  testing::TempFolder folder_;
  testing::ScriptedDialogs dialogs_;
};

TEST_F(DrawingRun, WritesTheAssembledDrawingWithTheNextFreeHandle) {
  const auto files = profileFiles();
  const std::uint32_t seed = templateSeed("4mp_kv.dxf");
  ASSERT_GT(seed, 0u);
  const auto result = runDxfDrawing(files, {}, dialogs_, drawSome);
  ASSERT_TRUE(result.written) << ::testing::PrintToString(dialogs_.messageTexts());
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(result.output, site() / "B_1_schicht.dxf");
  EXPECT_EQ(result.nextHandle, seed + kDrawn);

  const std::string bytes = readFileBytes(result.output).value_or("");
  const auto lines = splitLines(bytes);
  EXPECT_EQ(readHandleSeed(lines), seed + kDrawn);
  EXPECT_NE(bytes.find("$HANDSEED\r\n  5\r\n" + dxf_handle(seed + kDrawn) + "\r\n"),
            std::string::npos);
  // The first drawn entity follows the template's own and takes the seed.
  EXPECT_NE(bytes.find("TEXT\r\n  5\r\n" + dxf_handle(seed) + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\xFC" "ber Gel\xE4nde\r\n"), std::string::npos);
  const std::string head = readFileBytes(files.headTemplate).value_or("?");
  const std::string end = readFileBytes(files.endTemplate).value_or("?");
  EXPECT_EQ(bytes.size() > head.size() + end.size(), true);
  EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);

  // Nothing else is left behind, beside the drawing or in the program folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(site()), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(program()), fs::directory_iterator()), 10);

  VELDA_REQUIRE_DXF_TOOLS();
  const auto lint = testing::runDxfTool("dxf_lint.py", result.output);
  EXPECT_EQ(lint.exitCode, 0) << lint.report;
  EXPECT_EQ(lint.report.find("WARN"), std::string::npos) << lint.report;
  const auto audit = testing::runDxfTool("audit_dxf.py", result.output);
  EXPECT_EQ(audit.exitCode, 0) << audit.report;
  const fs::path png = folder_ / "schicht.png";
  const auto render = testing::runDxfTool("render_dxf.py", result.output,
                                          "\"" + png.string() + "\" 40");
  EXPECT_EQ(render.exitCode, 0) << render.report;
  EXPECT_GT(fs::exists(png) ? fs::file_size(png) : 0, 1000u) << render.report;
}

TEST_F(DrawingRun, CoverSheetAndProbingUseTheirOwnTemplates) {
  const auto cover = drawingFileNames({"4opw100wf", false, true},
                                      {program(), project(), site(), "B_1"});
  const auto coverResult = runDxfDrawing(cover, {}, dialogs_, drawSome);
  ASSERT_TRUE(coverResult.written);
  EXPECT_EQ(coverResult.output, project() / "deckblatt.dxf");
  EXPECT_EQ(coverResult.nextHandle, templateSeed("db_kv.dxf") + kDrawn);

  const auto probing = probingFileNames(ProbingDrawing::Table, program(), site(), "B_1");
  const auto probingResult = runDxfDrawing(probing, {false, OverwriteRefused::Stop}, dialogs_,
                                           [](DrawingCanvas&) {});
  ASSERT_TRUE(probingResult.written);
  EXPECT_EQ(probingResult.nextHandle, templateSeed("4rt_kv.dxf"));
  // With no entities the drawing is the template closed by the end template.
  EXPECT_EQ(readFileBytes(probingResult.output),
            *readFileBytes(program() / "4rt_kv.dxf") + *readFileBytes(program() / "es.dxf"));
}

TEST_F(DrawingRun, MissingTemplatesStopTheRunWithTheirMessages) {
  const auto files = profileFiles();
  struct Case {
    fs::path removed;
    std::string message;
  };
  const Case cases[] = {
      {files.headTemplate,
       "Kopf- und Vorlagedatei " + files.headTemplate.string() + " nicht gefunden!!"},
      {files.endTemplate, "End - Datei " + files.endTemplate.string() + " nicht gefunden!!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed.string());
    const std::string kept = readFileBytes(c.removed).value_or("");
    fs::remove(c.removed);
    testing::ScriptedDialogs dialogs;
    const auto result = runDxfDrawing(files, {}, dialogs, drawSome);
    EXPECT_FALSE(result.written);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.messages[0].text, c.message);
    EXPECT_FALSE(fs::exists(files.outputDxf));
    ASSERT_EQ(writeFileAtomic(c.removed, kept), "");
  }
}

TEST_F(DrawingRun, DamagedHandleSeedStopsTheRunAndKeepsTheOldDrawing) {
  const auto files = profileFiles();
  ASSERT_EQ(writeFileAtomic(files.outputDxf, "alte Zeichnung"), "");
  const auto original = splitLines(readFileBytes(files.headTemplate).value_or(""));
  const auto seedLine = handleSeedPositions(original);
  ASSERT_EQ(seedLine.size(), 1u);
  struct Case {
    const char* name;
    std::vector<std::string> head;
  };
  auto withSeed = [&](const std::string& value) {
    auto head = original;
    head[seedLine[0]] = value;
    return head;
  };
  auto withoutSeed = original;
  withoutSeed.erase(withoutSeed.begin() + static_cast<long>(seedLine[0]) - 2,
                    withoutSeed.begin() + static_cast<long>(seedLine[0]) + 1);
  const Case cases[] = {
      {"seed 0", withSeed("0")},
      {"seed not hexadecimal", withSeed("2X0")},
      {"no $HANDSEED", withoutSeed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    for (const auto& line : c.head) bytes += line + "\r\n";
    ASSERT_EQ(writeFileAtomic(files.headTemplate, bytes), "");
    testing::ScriptedDialogs dialogs;
    const auto result = runDxfDrawing(files, {true}, dialogs, drawSome);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(dialogs.messageTexts(),
              std::vector<std::string>{"Referenznummernfehler!! " +
                                       files.headTemplate.string() + " beschädigt!!"});
    EXPECT_EQ(readFileBytes(files.outputDxf), "alte Zeichnung");
  }
}

TEST_F(DrawingRun, OverwriteQuestionAndSaveDialog) {
  const auto files = profileFiles();
  const std::string old = "alte Zeichnung";
  struct Case {
    const char* name;
    bool batch;
    OverwriteRefused refused;
    std::vector<Answer> answers;
    std::vector<std::optional<std::string>> chosen;
    fs::path expectedOutput;  // empty: nothing written
  };
  const Case cases[] = {
      {"yes overwrites", false, OverwriteRefused::AskForName, {Answer::Yes}, {}, files.outputDxf},
      {"batch mode does not ask", true, OverwriteRefused::AskForName, {}, {}, files.outputDxf},
      {"no, then a bare name", false, OverwriteRefused::AskForName, {Answer::No}, {"plan"},
       site() / "plan.dxf"},
      {"no, then a name ending in .DXF", false, OverwriteRefused::AskForName, {Answer::No},
       {(site() / "plan.DXF").string()}, site() / "plan.DXF.dxf"},
      {"no, then a name ending in .dxf", false, OverwriteRefused::AskForName, {Answer::No},
       {(project() / "anders.dxf").string()}, project() / "anders.dxf"},
      {"no, then cancel", false, OverwriteRefused::AskForName, {Answer::No}, {std::nullopt}, {}},
      {"no ends a probing run", false, OverwriteRefused::Stop, {Answer::No}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& stale : {site() / "plan.dxf", site() / "plan.DXF.dxf", project() / "anders.dxf"}) {
      fs::remove(stale);
    }
    ASSERT_EQ(writeFileAtomic(files.outputDxf, old), "");
    testing::ScriptedDialogs dialogs;
    for (const auto answer : c.answers) dialogs.expectQuestion(answer);
    for (const auto& chosen : c.chosen) dialogs.expectFile(chosen);
    const auto result = runDxfDrawing(files, {c.batch, c.refused}, dialogs, drawSome);

    if (c.batch) {
      EXPECT_TRUE(dialogs.questions.empty());
    } else {
      ASSERT_EQ(dialogs.questions.size(), 1u);
      EXPECT_EQ(dialogs.questions[0].icon, MessageIcon::Warning);
      EXPECT_EQ(dialogs.questions[0].text,
                "zu schreibendes dxf-File bereits vorhanden!!! überschreiben?");
    }
    EXPECT_EQ(dialogs.fileRequests.size(), c.chosen.size());
    if (!dialogs.fileRequests.empty()) {
      EXPECT_EQ(dialogs.fileRequests[0].initialPath, files.outputDxf.string());
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(result.written, !c.expectedOutput.empty());
    if (c.expectedOutput.empty()) {
      EXPECT_EQ(std::distance(fs::directory_iterator(site()), fs::directory_iterator()), 1);
    } else {
      EXPECT_EQ(result.output, c.expectedOutput);
      EXPECT_EQ(readHandleSeed(splitLines(readFileBytes(c.expectedOutput).value_or(""))),
                templateSeed("4mp_kv.dxf") + kDrawn);
    }
    const bool oldReplaced = c.expectedOutput == files.outputDxf;
    EXPECT_EQ(readFileBytes(files.outputDxf) == old, !oldReplaced);
  }
}

TEST_F(DrawingRun, FailuresLeaveNoHalfWrittenDrawing) {
  const auto files = profileFiles();
  ASSERT_EQ(writeFileAtomic(files.outputDxf, "alte Zeichnung"), "");
  testing::ScriptedDialogs dialogs;
  const auto refused = runDxfDrawing(files, {true}, dialogs, [](DrawingCanvas& canvas) {
    canvas.dxf_text("KOPF_TEXT", "Pfeil \u2192 Süd", 0, 0, 2.5, 0);
  });
  EXPECT_FALSE(refused.written);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("\"\u2192\""), std::string::npos)
      << dialogs.messages[0].text;
  EXPECT_EQ(readFileBytes(files.outputDxf), "alte Zeichnung");

  DrawingFiles nowhere = files;
  nowhere.outputDxf = site() / "fehlt" / "B_1_schicht.dxf";
  testing::ScriptedDialogs failing;
  EXPECT_FALSE(runDxfDrawing(nowhere, {true}, failing, drawSome).written);
  ASSERT_EQ(failing.messages.size(), 1u);
  EXPECT_EQ(failing.messages[0].text.rfind("Die Datei " + nowhere.outputDxf.string() +
                                               " kann nicht geschrieben werden: ",
                                           0),
            0u)
      << failing.messages[0].text;
  EXPECT_FALSE(fs::exists(site() / "fehlt"));
}

// ---- numbers no sheet can hold and damaged templates --------------------------

TEST_F(DrawingRun, NumbersNoSheetCanHoldStopTheRunAndKeepTheOldDrawing) {
  const auto files = profileFiles();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(DrawingCanvas&)> draw;
    std::string shown;  // the value as the message names it; empty: drawable
  };
  const Case cases[] = {
      {"depth below minus infinity",
       [&](DrawingCanvas& c) { c.dxf_linie("L", LineType::Continuous, 0, 0, 60, -inf); },
       "minus unendlich"},
      {"text at infinity", [&](DrawingCanvas& c) { c.dxf_text("L", "x", inf, 0, 2.5, 0); },
       "unendlich"},
      {"radius not a number",
       [](DrawingCanvas& c) { c.dxf_kreis("L", 0, 0, std::nan("")); }, "keine Zahl"},
      {"22-digit coordinate",
       [](DrawingCanvas& c) { c.dxf_rechteck("L", 0, 0, 10, -1e20); }, "-1e+20"},
      {"polyline vertex beyond the limit",
       [](DrawingCanvas& c) {
         c.vertices().set(1, 0, 0);
         c.vertices().set(2, 0, kLargestDrawingNumber * 1.5);
         c.vertices().setCount(2);
         c.dxf_plinie("L", LineType::Continuous);
       },
       "1.5e+07"},
      {"largest drawable number",
       [](DrawingCanvas& c) {
         c.dxf_linie("L", LineType::Continuous, -kLargestDrawingNumber, 0, kLargestDrawingNumber, 0);
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(writeFileAtomic(files.outputDxf, "alte Zeichnung"), "");
    testing::ScriptedDialogs dialogs;
    const auto result = runDxfDrawing(files, {true}, dialogs, [&](DrawingCanvas& canvas) {
      drawSome(canvas);
      c.draw(canvas);
    });
    EXPECT_EQ(result.written, c.shown.empty());
    if (c.shown.empty()) {
      EXPECT_TRUE(dialogs.messages.empty());
      if (!testing::dxfToolsAvailable()) {
        EXPECT_FALSE(testing::dxfToolsRequired()) << "drawing-check tools not found";
        continue;
      }
      EXPECT_EQ(testing::runDxfTool("dxf_lint.py", result.output).exitCode, 0);
      EXPECT_EQ(testing::runDxfTool("audit_dxf.py", result.output).exitCode, 0);
      continue;
    }
    EXPECT_EQ(readFileBytes(files.outputDxf), "alte Zeichnung");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string& text = dialogs.messages[0].text;
    EXPECT_EQ(text.rfind("Die Zeichnung enthält den unbrauchbaren Wert " + c.shown + " (", 0), 0u)
        << text;
    EXPECT_NE(text.find("Die Datei " + files.outputDxf.string() + " wurde nicht geschrieben."),
              std::string::npos)
        << text;
  }
}

TEST_F(DrawingRun, DamagedTemplatesStopTheRunBeforeAnythingIsWritten) {
  const auto files = profileFiles();
  const std::string head = *readFileBytes(files.headTemplate);
  const std::string end = *readFileBytes(files.endTemplate);
  struct Case {
    const char* name;
    fs::path file;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"empty end template", files.endTemplate, "",
       "Die End - Datei " + files.endTemplate.string() +
           " ist beschädigt: sie ist leer. Es wurde keine Zeichnung geschrieben."},
      {"end template that leaves the entities open", files.endTemplate,
       end.substr(end.find("\r\n") + 2),
       "Die End - Datei " + files.endTemplate.string() +
           " ist beschädigt: sie beginnt nicht mit ENDSEC, das den Abschnitt ENTITIES schließt. "
           "Es wurde keine Zeichnung geschrieben."},
      {"head template ending in its tables", files.headTemplate,
       head.substr(0, head.find("ENTITIES")),
       "Die Kopf- und Vorlagedatei " + files.headTemplate.string() + " ist beschädigt: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(writeFileAtomic(files.outputDxf, "alte Zeichnung"), "");
    ASSERT_EQ(writeFileAtomic(c.file, c.bytes), "");
    testing::ScriptedDialogs dialogs;
    bool drawn = false;
    const auto result = runDxfDrawing(files, {true}, dialogs, [&](DrawingCanvas& canvas) {
      drawn = true;
      drawSome(canvas);
    });
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(drawn) << "the templates are checked before the drawing is made";
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.rfind(c.message, 0), 0u) << dialogs.messages[0].text;
    EXPECT_EQ(readFileBytes(files.outputDxf), "alte Zeichnung");
    ASSERT_EQ(writeFileAtomic(c.file, c.file == files.headTemplate ? head : end), "");
  }
}

}  // namespace
}  // namespace velda

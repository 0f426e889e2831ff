// A DXF drawing run from the templates in the program folder to the
// assembled drawing in the site folder: file names, the checks before
// writing, the failures with their messages and the written file. The
// overwrite question belongs to the caller (tests/shell).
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
#include "drawing/drawing_run_dxf_tools.h"
#include "drawing/drawing_run_fixture.h"
#include "drawing/dxf_number_format.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// ---- file names --------------------------------------------------------------

struct NameCase {
  // The option code; with shortText and coverSheet it is braced into the options for
  // drawingFileNames, while the last three fields hold the expected names.
  const char* code;
  bool shortText;
  bool coverSheet;
  const char* head;
  const char* dxf;  // relative to the site folder, or "../deckblatt.dxf"
  // The expected PDF, relative like dxf; it need not share the DXF stem, as in the 3oaw rows where
  // B_1_prof_aus.dxf goes with B_1_ausbau.pdf.
  const char* pdf;
};

// Traced from the rows: the head template takes the first three characters of the code, but with o
// in second place the third becomes an underscore (4opw100wf gives 4o__kv.dxf); short text appends
// k to the drawing stem; the cover sheet row uses db_kv.dxf.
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
      {"4mpw100wf", false, true, "db_kv.dxf", "../deckblatt.dxf", "../deckblatt.pdf"},
  };
  // Program, project and site folder, then the site name B_1 that starts every expected output
  // stem.
  const DrawingFolders folders{"/prog", "/daten/P1", "/daten/P1/B_1", "B_1"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.shortText ? " short" : "") +
                 (c.coverSheet ? " cover" : ""));
    const auto files = drawingFileNames({c.code, c.shortText, c.coverSheet}, folders);
    EXPECT_EQ(files.headTemplate, fs::path("/prog") / c.head);
    EXPECT_EQ(files.endTemplate, fs::path("/prog/es.dxf"));
    // Both sides are normalised so the cover sheet's ../deckblatt.dxf compares equal to
    // /daten/P1/deckblatt.dxf whether or not the returned path keeps the .. step.
    EXPECT_EQ(files.outputDxf.lexically_normal(),
              (fs::path("/daten/P1/B_1") / c.dxf).lexically_normal());
    EXPECT_EQ(files.outputPdf.lexically_normal(),
              (fs::path("/daten/P1/B_1") / c.pdf).lexically_normal());
  }
}

// Diagram and table differ only in the template letter (4rd against 4rt) and in the output suffix
// _ramm_d against _ramm_t after the site name.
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

// A name from the save dialog: ".dxf" appended unless it ends in exactly
// that, a bare name beside the proposed drawing.
TEST(ChosenDrawingName, GetsTheDxfEndingAndLandsBesideTheProposedDrawing) {
  const fs::path proposed = "/daten/P1/B_1/B_1_schicht.dxf";
  // Traced: the ending test is case-sensitive, so plan.DXF gains another .dxf; dxf and plan.dx
  // gain it too; .dxf alone already ends in it; relative names, even with a subfolder, resolve in
  // the proposed drawing's folder, and absolute ones ignore it.
  const std::pair<const char*, const char*> cases[] = {
      {"plan", "/daten/P1/B_1/plan.dxf"},
      {"/daten/P1/B_1/plan.DXF", "/daten/P1/B_1/plan.DXF.dxf"},
      {"/daten/P1/anders.dxf", "/daten/P1/anders.dxf"},
      {"dxf", "/daten/P1/B_1/dxf.dxf"},
      {".dxf", "/daten/P1/B_1/.dxf"},
      {"plan.dx", "/daten/P1/B_1/plan.dx.dxf"},
      {"unter/plan", "/daten/P1/B_1/unter/plan.dxf"},
      {"/tmp/Größe", "/tmp/Größe.dxf"},
  };
  for (const auto& [chosen, expected] : cases) {
    EXPECT_EQ(chosenDrawingName(chosen, proposed), fs::path(expected)) << chosen;
  }
}

// An empty subclass so TEST_F can reach the fixture's folder accessors, profileFiles,
// templateSeed, drawSome and kDrawn.
class DrawingRun : public testing::DrawingRunFixture {};

TEST_F(DrawingRun, WritesTheAssembledDrawingWithTheNextFreeHandle) {
  const auto files = profileFiles();
  // The seed must be above zero, since a head whose seed is 0 stops the run in the damaged-seed
  // test below.
  const std::uint32_t seed = templateSeed("4mp_kv.dxf");
  ASSERT_GT(seed, 0u);
  const auto result = writeDxfDrawing(files, files.outputDxf, drawSome);
  ASSERT_TRUE(result.ok()) << result.message();
  EXPECT_EQ(result->output, site() / "B_1_schicht.dxf");
  // The counter moves by kDrawn from the template's seed; with seed 0x2A0 and kDrawn 5 it would
  // end at 0x2A5.
  EXPECT_EQ(result->nextHandle, seed + kDrawn);

  const std::string bytes = readFileBytes(result->output).value_or("");
  const auto lines = splitLines(bytes);
  // The written header carries the next free handle, not the template's seed.
  EXPECT_EQ(readHandleSeed(lines), seed + kDrawn);
  // Byte layout: the group code 5 is right-aligned to three characters and each line ends in CR
  // LF.
  EXPECT_NE(bytes.find("$HANDSEED\r\n  5\r\n" + dxf_handle(seed + kDrawn) + "\r\n"),
            std::string::npos);
  // The first drawn entity follows the template's own and takes the seed.
  EXPECT_NE(bytes.find("TEXT\r\n  5\r\n" + dxf_handle(seed) + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\xFC" "ber Gel\xE4nde\r\n"), std::string::npos);
  const std::string head = readFileBytes(files.headTemplate).value_or("?");
  const std::string end = readFileBytes(files.endTemplate).value_or("?");
  // The head is not compared as a prefix, because its seed value is rewritten; only the sizes and
  // the unchanged end template are checked.
  EXPECT_EQ(bytes.size() > head.size() + end.size(), true);
  EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);

  // Nothing else is left behind, beside the drawing or in the program folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(site()), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(program()), fs::directory_iterator()), 10);

  const auto checked = testing::checkDxf(result->output);
  EXPECT_EQ(checked.exitCode, 0) << checked.report;
  // A clean report has no 'note ' anywhere, not merely a zero exit code.
  EXPECT_EQ(checked.report.find("note "), std::string::npos) << checked.report;
  const fs::path png = folder_ / "schicht.png";
  // The PNG goes to the fixture's scratch folder; over 1000 bytes counts as a picture with
  // content, and the exists check keeps file_size from throwing when rendering failed.
  const auto render = testing::renderDxf(result->output, png, 40);
  EXPECT_EQ(render.exitCode, 0) << render.report;
  EXPECT_GT(fs::exists(png) ? fs::file_size(png) : 0, 1000u) << render.report;
}

TEST_F(DrawingRun, CoverSheetAndProbingUseTheirOwnTemplates) {
  // With the cover sheet flag the run reads db_kv.dxf and writes into the project folder, not the
  // site folder, taking its handles from that template's seed.
  const auto cover = drawingFileNames({"4opw100wf", false, true},
                                      {program(), project(), site(), "B_1"});
  const auto coverResult = writeDxfDrawing(cover, cover.outputDxf, drawSome);
  ASSERT_TRUE(coverResult.ok()) << coverResult.message();
  EXPECT_EQ(coverResult->output, project() / "deckblatt.dxf");
  EXPECT_EQ(coverResult->nextHandle, templateSeed("db_kv.dxf") + kDrawn);

  const auto probing = probingFileNames(ProbingDrawing::Table, program(), site(), "B_1");
  const auto probingResult =
      writeDxfDrawing(probing, probing.outputDxf, [](DrawingCanvas&) {});
  ASSERT_TRUE(probingResult.ok()) << probingResult.message();
  // Nothing drawn, so the next free handle is the table template's seed unchanged, and the byte
  // comparison below also shows that line ends pass through untouched.
  EXPECT_EQ(probingResult->nextHandle, templateSeed("4rt_kv.dxf"));
  // With no entities the drawing is the template closed by the end template.
  EXPECT_EQ(readFileBytes(probingResult->output),
            *readFileBytes(program() / "4rt_kv.dxf") + *readFileBytes(program() / "es.dxf"));
}

TEST_F(DrawingRun, MissingTemplatesAreNamedInTheirMessages) {
  const auto files = profileFiles();
  // Each case names one template to remove and the exact message expected for it.
  for (const auto& c : testing::missingTemplateCases(files)) {
    SCOPED_TRACE(c.removed.string());
    // The bytes are kept so the template can be restored, since every later case needs all but its
    // own template present.
    const std::string kept = readFileBytes(c.removed).value_or("");
    fs::remove(c.removed);
    // The existence check alone reports the missing file with its full message, without running
    // the drawing.
    const Status present = checkDrawingTemplatesExist(files);
    EXPECT_FALSE(present.ok());
    EXPECT_EQ(present.message(), c.message);
    // Run without asking, the missing template cannot be read.
    const auto result = writeDxfDrawing(files, files.outputDxf, drawSome);
    EXPECT_FALSE(result.ok());
    // Only the start is fixed; the reason after the colon comes from the system and varies.
    EXPECT_TRUE(testing::startsWith(
        result.message(), "Die Datei " + c.removed.string() + " kann nicht gelesen werden: "));
    EXPECT_FALSE(fs::exists(files.outputDxf));
    // ASSERT stops the loop if restoring fails, so no later case runs with two templates gone.
    ASSERT_EQ(writeFileAtomic(c.removed, kept), "");
  }
  EXPECT_TRUE(checkDrawingTemplatesExist(files).ok());
}

TEST_F(DrawingRun, DamagedHandleSeedStopsTheRunAndKeepsTheOldDrawing) {
  const auto files = profileFiles();
  ASSERT_EQ(writeFileAtomic(files.outputDxf, "alte Zeichnung"), "");
  const auto original = splitLines(readFileBytes(files.headTemplate).value_or(""));
  // The head must hold exactly one seed value, whose index the cases below edit.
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
  // A seed of zero, a value that is not hexadecimal and a head without the variable all give the
  // same message.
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
    const auto result = writeDxfDrawing(files, files.outputDxf, drawSome);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message(),
              "Referenznummernfehler!! " + files.headTemplate.string() + " beschädigt!!");
    // The old drawing survives every case, so the seed is refused before the output is replaced.
    EXPECT_EQ(readFileBytes(files.outputDxf), "alte Zeichnung");
  }
}

TEST_F(DrawingRun, FailuresLeaveNoHalfWrittenDrawing) {
  const auto files = profileFiles();
  ASSERT_EQ(writeFileAtomic(files.outputDxf, "alte Zeichnung"), "");
  // U+2192 has no byte in Windows-1252, the single-byte encoding the drawings use for umlauts, and
  // the run is expected to refuse it.
  const auto refused = writeDxfDrawing(files, files.outputDxf, [](DrawingCanvas& canvas) {
    canvas.dxf_text("KOPF_TEXT", "Pfeil \u2192 Süd", 0, 0, 2.5, 0);
  });
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.message().find("\"\u2192\""), std::string::npos) << refused.message();
  EXPECT_EQ(readFileBytes(files.outputDxf), "alte Zeichnung");

  DrawingFiles nowhere = files;
  nowhere.outputDxf = site() / "fehlt" / "B_1_schicht.dxf";
  const auto failing = writeDxfDrawing(nowhere, nowhere.outputDxf, drawSome);
  EXPECT_FALSE(failing.ok());
  EXPECT_TRUE(testing::startsWith(failing.message(), "Die Datei " + nowhere.outputDxf.string() +
                                                         " kann nicht geschrieben werden: "));
  EXPECT_FALSE(fs::exists(site() / "fehlt"));
}

// ---- numbers no sheet can hold and damaged templates --------------------------

TEST_F(DrawingRun, NumbersNoSheetCanHoldStopTheRunAndKeepTheOldDrawing) {
  // Each case adds one entity after drawSome, so a single unusable value refuses a drawing whose
  // other entities are fine.
  const auto files = profileFiles();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(DrawingCanvas&)> draw;
    std::string shown;  // the value as the message names it; empty: drawable
  };
  // The shown texts follow the value: infinities and NaN are named in words, while finite values
  // out of range appear in exponent form, -1e20 as -1e+20.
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
         // Vertex indexes start at 1: set(1) and set(2) are covered by a count of 2.
         c.vertices().set(1, 0, 0);
         // 1.5 times the limit shows as 1.5e+07, which puts kLargestDrawingNumber at 1e7.
         c.vertices().set(2, 0, kLargestDrawingNumber * 1.5);
         c.vertices().setCount(2);
         c.dxf_plinie("L", LineType::Continuous);
       },
       "1.5e+07"},
      {"largest drawable number",
       [](DrawingCanvas& c) {
         // Both ends at exactly the limit must still draw, so the bound is inclusive.
         c.dxf_linie("L", LineType::Continuous, -kLargestDrawingNumber, 0, kLargestDrawingNumber, 0);
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old drawing is written afresh for each case, so every refusal is checked against it
    // regardless of the previous case.
    ASSERT_EQ(writeFileAtomic(files.outputDxf, "alte Zeichnung"), "");
    const auto result = writeDxfDrawing(files, files.outputDxf, [&](DrawingCanvas& canvas) {
      drawSome(canvas);
      c.draw(canvas);
    });
    EXPECT_EQ(result.ok(), c.shown.empty());
    if (c.shown.empty()) {
      EXPECT_EQ(result.message(), "");
      const auto checked = testing::checkDxf(result->output);
      EXPECT_EQ(checked.exitCode, 0) << checked.report;
      continue;
    }
    EXPECT_EQ(readFileBytes(files.outputDxf), "alte Zeichnung");
    const std::string& text = result.message();
    // Only the text up to the opening parenthesis is fixed; the words inside it are not compared.
    EXPECT_TRUE(
        testing::startsWith(text, "Die Zeichnung enthält den unbrauchbaren Wert " + c.shown + " ("));
    EXPECT_NE(text.find("Die Datei " + files.outputDxf.string() + " wurde nicht geschrieben."),
              std::string::npos)
        << text;
  }
}

TEST_F(DrawingRun, DamagedTemplatesStopTheRunBeforeAnythingIsWritten) {
  const auto files = profileFiles();
  // Dereferenced without a fallback: the fixture's templates must exist, and each case restores
  // the one it damaged.
  const std::string head = *readFileBytes(files.headTemplate);
  const std::string end = *readFileBytes(files.endTemplate);
  struct Case {
    const char* name;
    fs::path file;
    std::string bytes;
    std::string message;
  };
  // The second case drops the end template's first line, cut at its first CR LF; the third cuts
  // the head just before the ENTITIES line, and only its message start is fixed.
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
    bool drawn = false;
    const auto result = writeDxfDrawing(files, files.outputDxf, [&](DrawingCanvas& canvas) {
      drawn = true;
      drawSome(canvas);
    });
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(drawn) << "the templates are checked before the drawing is made";
    EXPECT_TRUE(testing::startsWith(result.message(), c.message));
    EXPECT_EQ(readFileBytes(files.outputDxf), "alte Zeichnung");
    // Puts back whichever file this case damaged, so the next case meets only its own damage.
    ASSERT_EQ(writeFileAtomic(c.file, c.file == files.headTemplate ? head : end), "");
  }
}

}  // namespace
}  // namespace velda

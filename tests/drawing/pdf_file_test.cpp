// Whole PDF files written through cairo, checked with the tools a user's
// PDF reader would trust: qpdf, pdffonts, pdfinfo, pdftotext, pdftoppm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_faults.h"
#include "drawing/pdf/pdf_canvas.h"
#include "drawing/pdf/pdf_document.h"
#include "drawing/pdf/pdf_units.h"
#include "drawing/profile/head_frame.h"
#include "pdf_tools.h"
#include "store/project_folder.h"
#include "store/single_record_test_support.h"
#include "support/folder_bytes.h"

namespace velda {
namespace {

namespace fs = std::filesystem;
using testing::PdfToolRun;
using testing::runPdfTool;
using testing::ScratchFolder;

// Builds the page list from kind, format, end depth and depth limit through pdfPageSequence. The
// same inputs always give the same pages for the writes that follow.
std::vector<PdfPage> pagesOf(char kind, char format, double endDepth, int depthLimit) {
  PdfPageInputs inputs;
  inputs.kind = kind;
  inputs.format = format;
  inputs.endDepth = endDepth;
  inputs.depthLimit = depthLimit;
  return pdfPageSequence(inputs);
}

// Two pages of a portrait profile: the head frame on page 1, a layer column
// reaching over both pages, texts with umlauts, one of them on page 2 only.
void drawSampleProfile(DrawingCanvas& canvas, const PdfPage& page) {
  // The head frame and its text go only onto pages that draw the head. The text test checks that
  // page 2 carries none of its labels.
  if (page.drawsHead()) {
    drawHeadFrame(canvas, HeadFrameKind::ProfilePortrait);
    canvas.dxf_text("KOPF_TEXT", "Kläranlage Süd", 62, 41.5, 2.5, 0);
  }
  // The fill runs from -20 down to -400, across the page boundary. The outline above it covers 0
  // to -20, so the two do not overlap.
  canvas.dxf_rechteck_voll("SIG_FARBE", 42, 33, -20, 43, -400);
  canvas.dxf_rechteck("SIG_SCHICHT", 33, 0, 43, -20);
  canvas.dxf_linie("SIG_SCHICHT", LineType::Verdeckt2, 0, -20, 185, -20);
  canvas.dxf_text("SCHICHTBESCHR", "Schluff, tonig, Ölspuren", 70, -15, 1.8, 0);
  // The text test expects this text only on page 2 and not on page 1.
  canvas.dxf_text("SCHICHTBESCHR", "Grundwasser in 30,00 m Tiefe", 70, -300, 1.8, 0);
  canvas.dxf_text("AUFSCHLUSS", "Rammkernbohrung", 1, -100, 1.8, 90);
  canvas.dxf_kreis("PROBEN", 160, -60, 1);
  // Radius 0.2 takes the small-dot path, and the solid repeats its first vertex the way the
  // groundwater triangle does.
  canvas.dxf_kreis("PROBEN", 160, -70, 0.2);
  canvas.dxf_bogen("AUSBAU_SICHERUNG", 150, -80, 3, 0, 180);
  canvas.vertices().setCount(4);
  canvas.vertices().set(1, 120, -30);
  canvas.vertices().set(2, 120, -30);
  canvas.vertices().set(3, 118.5, -28);
  canvas.vertices().set(4, 121.5, -28);
  canvas.dxf_solid("GW_SYMBOL");
}

struct PdfFileFixture : ::testing::Test {
  // A failed write is only reported, so tests that read the returned path fail later on its
  // content.
  fs::path writeSample(const std::string& name = "B_1_schicht.pdf") {
    const fs::path file = folder.path() / name;
    const Status written = writeDrawingPdf(file, pagesOf('p', '4', 30, -500), drawSampleProfile);
    EXPECT_TRUE(written.ok()) << written.message();
    return file;
  }
  PdfToolRun run(const fs::path& tool, const std::vector<std::string>& arguments) {
    // Every tool run writes to its own numbered output file, so no run overwrites the output of an
    // earlier one.
    return runPdfTool(tool, arguments, folder.path() / ("tool-" + std::to_string(++runs) + ".txt"));
  }

  ScratchFolder folder;
  int runs = 0;
};

TEST_F(PdfFileFixture, QpdfFindsNoFaultInTheFile) {
  VELDA_PDF_TOOL(qpdf, "qpdf");
  const fs::path file = writeSample();
  const PdfToolRun check = run(qpdf, {"--check", file.string()});
  EXPECT_EQ(check.exitCode, 0) << check.output;
  EXPECT_NE(check.output.find("No syntax or stream encoding errors"), std::string::npos)
      << check.output;
}

TEST_F(PdfFileFixture, TheFontIsLiberationSansEmbedded) {
  VELDA_PDF_TOOL(pdffonts, "pdffonts");
  const PdfToolRun fonts = run(pdffonts, {writeSample().string()});
  ASSERT_EQ(fonts.exitCode, 0) << fonts.output;
  std::istringstream lines(fonts.output);
  std::string line;
  int liberationFonts = 0;
  while (std::getline(lines, line)) {
    // Only lines naming LiberationSans are checked; other fonts in the listing are skipped.
    if (line.find("LiberationSans") == std::string::npos) continue;
    ++liberationFonts;
    // name, type (one or two words), encoding, then emb sub uni, object id, generation.
    std::istringstream words(line);
    std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
    ASSERT_GE(columns.size(), 7u) << line;
    // The emb column is counted from the end, fifth from last, because the type column before it
    // can be one word or two.
    EXPECT_EQ(columns[columns.size() - 5], "yes") << "not embedded: " << line;
  }
  EXPECT_GE(liberationFonts, 1) << fonts.output;
  // Any mention of Arial would mean a font the reader has to supply.
  EXPECT_EQ(fonts.output.find("Arial"), std::string::npos) << "a font left to the reader: "
                                                           << fonts.output;
}

TEST_F(PdfFileFixture, TextsWithUmlautsAreOnTheirPages) {
  VELDA_PDF_TOOL(pdftotext, "pdftotext");
  const fs::path file = writeSample();
  const auto pageText = [&](int page) {
    const fs::path text = folder.path() / ("page" + std::to_string(page) + ".txt");
    // -f and -l both set to the page number extract that single page into its own text file.
    const PdfToolRun extract = run(pdftotext, {"-f", std::to_string(page), "-l",
                                               std::to_string(page), file.string(), text.string()});
    EXPECT_EQ(extract.exitCode, 0) << extract.output;
    return readFileBytes(text).value_or("");
  };
  const std::string first = pageText(1);
  const std::string second = pageText(2);
  // The labels with umlauts come from drawHeadFrame and the others from drawSampleProfile. All of
  // them are expected on page 1.
  for (const char* expected : {"Ausführende Firma:", "Geräteführer:", "GOK [müA]:",
                               "Kläranlage Süd", "Schluff, tonig, Ölspuren", "Rammkernbohrung"}) {
    EXPECT_NE(first.find(expected), std::string::npos) << expected << " in\n" << first;
  }
  EXPECT_EQ(first.find("Grundwasser"), std::string::npos) << first;
  EXPECT_NE(second.find("Grundwasser in 30,00 m Tiefe"), std::string::npos) << second;
  EXPECT_EQ(second.find("Ausführende Firma:"), std::string::npos) << "head on page 2";
}

TEST_F(PdfFileFixture, EveryPageHasItsSizeAndRenders) {
  VELDA_PDF_TOOL(pdfinfo, "pdfinfo");
  VELDA_PDF_TOOL(pdftoppm, "pdftoppm");
  struct Case {
    char kind, format;
    std::string size;  // points: the device units of 210 and 297 mm, a hundred to the point
  };
  const Case cases[] = {{'p', '4', "595.28 x 841.89"}, {'a', '3', "841.89 x 595.28"}};
  for (const auto& c : cases) {
    // End depth 60 with limit -1000 must give at least two pages, which is asserted before the
    // pages are used.
    const auto pages = pagesOf(c.kind, c.format, 60, -1000);
    ASSERT_GE(pages.size(), 2u);
    const fs::path file = folder.path() / (std::string{c.kind, c.format} + ".pdf");
    ASSERT_TRUE(writeDrawingPdf(file, pages, drawSampleProfile).ok());
    const PdfToolRun info =
        run(pdfinfo, {"-f", "1", "-l", std::to_string(pages.size()), file.string()});
    ASSERT_EQ(info.exitCode, 0) << info.output;
    // The page count line must show the full page count, and each page its size in points.
    EXPECT_TRUE(std::regex_search(info.output,
                                  std::regex("Pages: +" + std::to_string(pages.size()) + "\n")))
        << info.output;
    for (std::size_t n = 1; n <= pages.size(); ++n) {
      const std::regex size("Page +" + std::to_string(n) + " size: +" + c.size + " pts");
      EXPECT_TRUE(std::regex_search(info.output, size)) << n << '\n' << info.output;
    }
    const fs::path prefix = folder.path() / std::string{c.kind, c.format};
    // At 20 dpi pdftoppm writes one picture per page, named with the prefix, a dash and the page
    // number.
    const PdfToolRun render = run(pdftoppm, {"-r", "20", file.string(), prefix.string()});
    ASSERT_EQ(render.exitCode, 0) << render.output;
    int rendered = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      // The p4 and a3 prefixes differ, so the pictures of the two cases share the folder without
      // being counted together.
      if (name.rfind(prefix.filename().string() + "-", 0) != 0) continue;
      const auto picture = testing::readPpm(entry.path());
      ASSERT_TRUE(picture) << name;
      // Format 3 is expected landscape and format 4 portrait, for every page.
      EXPECT_EQ(picture->width > picture->height, c.format == '3') << name;
      ++rendered;
    }
    EXPECT_EQ(rendered, static_cast<int>(pages.size()));
  }
}

// Where a drawing point lands in a picture of the page at dpi.
struct Pixel {
  int x, y;
};
Pixel pixelOf(double x, double y, const PdfPage& page, int dpi) {
  // The page has a 10 mm margin on the left and counts down from the window top. Millimetres
  // become inches through 25.4. At 100 dpi, x 30 gives (40 / 25.4) * 100 = 157.48, rounded to 157.
  return {static_cast<int>(std::lround((x + 10) / 25.4 * dpi)),
          static_cast<int>(std::lround((page.windowTop - y) / 25.4 * dpi))};
}

TEST_F(PdfFileFixture, OutlinesHideFillsAndArcsRunCounterClockwise) {
  VELDA_PDF_TOOL(pdftoppm, "pdftoppm");
  const PdfPage page = pagesOf('p', '4', 5, -100).front();
  const fs::path file = folder.path() / "fills.pdf";
  const Status written = writeDrawingPdf(file, {page}, [](DrawingCanvas& canvas, const PdfPage&) {
    canvas.dxf_rechteck_voll("SIG_FARBE", 5, 20, -10, 40, -30);   // stays blue
    canvas.dxf_rechteck_voll("SIG_FARBE", 5, 60, -10, 80, -30);
    canvas.dxf_rechteck("SIG_SCHICHT", 60, -10, 80, -30);          // covers it with white
    canvas.dxf_rechteck_voll("SIG_FARBE", 5, 100, -10, 120, -30);
    canvas.dxf_rechteck_voll("SIG_FARBE", 3, 100, -10, 120, -30);  // colour 3 is white
    canvas.dxf_rechteck_voll("SIG_FARBE", 42, 140, -10, 160, -30);
    canvas.dxf_bogen("AUSBAU_SICHERUNG", 100, -100, 20, 180, 360);  // the lower half
  });
  ASSERT_TRUE(written.ok()) << written.message();
  constexpr int kDpi = 100;
  const PdfToolRun render =
      run(pdftoppm, {"-r", std::to_string(kDpi), file.string(), (folder.path() / "fills").string()});
  ASSERT_EQ(render.exitCode, 0) << render.output;
  const auto picture = testing::readPpm(folder.path() / "fills-1.ppm");
  ASSERT_TRUE(picture);
  const auto colourAt = [&](double x, double y) {
    const Pixel p = pixelOf(x, y, page, kDpi);
    const auto rgb = picture->at(p.x, p.y);
    return std::vector<int>{rgb.red, rgb.green, rgb.blue};
  };
  // Colour 5 stays blue, the outlined fill is white, colour 3 paints white over blue, and colour
  // 42 gives 166 122 0.
  EXPECT_EQ(colourAt(30, -20), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(colourAt(70, -20), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(colourAt(110, -20), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(colourAt(150, -20), (std::vector<int>{166, 122, 0}));
  // The darkest pixel near the arc's lowest and highest points.
  const auto darkestNear = [&](double x, double y) {
    const Pixel p = pixelOf(x, y, page, kDpi);
    int darkest = 255;
    for (int dy = -2; dy <= 2; ++dy) {
      // Looking over a 5 by 5 block keeps the check working when the one-pixel stroke falls next
      // to the expected pixel.
      for (int dx = -2; dx <= 2; ++dx) darkest = std::min(darkest, picture->at(p.x + dx, p.y + dy).red);
    }
    return darkest;
  };
  // The arc from 180 to 360 must pass its lowest point at y -120 and leave its highest point at y
  // -80 white, so it runs counter-clockwise from the left through the bottom.
  EXPECT_LT(darkestNear(100, -120), 160);
  EXPECT_EQ(darkestNear(100, -80), 255);
}

TEST_F(PdfFileFixture, TextSitsWithTheTopOfItsCellAtItsPoint) {
  VELDA_PDF_TOOL(pdftotext, "pdftotext");
  const PdfPage page = pagesOf('p', '4', 5, -100).front();
  const fs::path file = folder.path() / "text.pdf";
  ASSERT_TRUE(writeDrawingPdf(file, {page}, [](DrawingCanvas& canvas, const PdfPage&) {
                canvas.dxf_text("KOPF_TEXT", "Bohrung", 20, -5, 2.5, 0);
              }).ok());
  const fs::path boxes = folder.path() / "boxes.html";
  const PdfToolRun extract = run(pdftotext, {"-bbox", file.string(), boxes.string()});
  ASSERT_EQ(extract.exitCode, 0) << extract.output;
  const std::string html = readFileBytes(boxes).value_or("");
  std::smatch word;
  ASSERT_TRUE(std::regex_search(html, word,
                                std::regex(R"re(xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>Bohrung<)re")))
      << html;
  // One point is a hundred device units.
  EXPECT_NEAR(std::stod(word[1]), CalcInPixel(30) / 100.0, 0.3);
  // pdftotext measures yMin from the top of the page, the same direction as device y. The cell top
  // at y -2 lies 59 mm down from the window top at 57.
  EXPECT_NEAR(std::stod(word[2]), CalcInPixel(59) / 100.0, 0.3);
}

TEST_F(PdfFileFixture, TheSameDrawingGivesTheSameFile) {
  const std::string first = readFileBytes(writeSample("a.pdf")).value_or("");
  const std::string second = readFileBytes(writeSample("b.pdf")).value_or("");
  EXPECT_EQ(first.rfind("%PDF-", 0), 0u);
  // Two writes of the same drawing must match byte for byte. The writer may put nothing into the
  // file that differs between runs.
  EXPECT_TRUE(first == second) << "the files differ";
}

TEST_F(PdfFileFixture, AnOldFileOfTheSameNameIsReplaced) {
  const fs::path file = folder.path() / "B_1_schicht.pdf";
  // An older file with the text "alt" stands where the PDF will be written.
  testing::putFile(file, "alt");
  writeSample();
  EXPECT_EQ(readFileBytes(file).value_or("").rfind("%PDF-", 0), 0u);
  // Exactly one file remains after the write, so the replacement leaves no second file behind.
  EXPECT_EQ(testing::filesBelow(folder.path()).size(), 1u);
}

std::string expectedFailure(const fs::path& file, int errorNumber) {
  // The expected message names the file and appends the system's text for the error number.
  return "Die PDF-Datei " + utf8FromPath(file) +
         " kann nicht geschrieben werden: " + std::strerror(errorNumber);
}

TEST_F(PdfFileFixture, AMissingFolderIsNamedWithTheReasonAndNothingIsWritten) {
  // The folder "fehlt" does not exist, and the write must neither create it nor report anything
  // but ENOENT.
  const fs::path file = folder.path() / "fehlt" / "B_1_schicht.pdf";
  const Status written = writeDrawingPdf(file, pagesOf('p', '4', 30, -500), drawSampleProfile);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.message(), expectedFailure(file, ENOENT));
  EXPECT_FALSE(fs::exists(file.parent_path()));
  EXPECT_TRUE(testing::filesBelow(folder.path()).empty());
}

TEST_F(PdfFileFixture, AFolderWithoutWriteRightsKeepsItsOldFileAndGetsNoOther) {
  const fs::path site = folder.path() / "B_1";
  const fs::path file = site / "B_1_schicht.pdf";
  testing::putFile(file, "alt");
  Status written;
  // Root is not stopped by permissions; the write is refused for it instead.
  if (testing::permissionsAreEnforced(folder.path())) {
    // Read and execute rights alone allow no new entry in the folder.
    fs::permissions(site, fs::perms::owner_read | fs::perms::owner_exec);
    written = writeDrawingPdf(file, pagesOf('p', '4', 30, -500), drawSampleProfile);
    // Rights are restored before any assertion can end the test.
    fs::permissions(site, fs::perms::owner_all);
  } else {
    // The fault is injected only while this object is alive. Either branch must end in the same
    // EACCES message.
    const InjectedFileFault refused(FileStep::Write, EACCES);
    written = writeDrawingPdf(file, pagesOf('p', '4', 30, -500), drawSampleProfile);
  }
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.message(), expectedFailure(file, EACCES));
  const auto files = testing::filesBelow(site);
  // The old file keeps its content "alt", and no other file appears beside it.
  EXPECT_EQ(files, (std::map<std::string, std::string>{{"B_1_schicht.pdf", "alt"}}));
}

TEST_F(PdfFileFixture, DrawingsThatCannotBeWrittenLeaveNoFile) {
  struct Case {
    std::string name;
    std::vector<PdfPage> pages;
    PdfPageRoutine draw;
    std::string messagePart;
  };
  const auto onePage = pagesOf('p', '4', 5, -100);
  // Each case must fail with its own reason, name the target file in the message, and leave the
  // folder empty.
  const Case cases[] = {
      {"no pages", {}, drawSampleProfile, "die Zeichnung hat keine Seite"},
      {"a number no sheet holds", onePage,
       [](DrawingCanvas& canvas, const PdfPage&) {
         // A NaN coordinate is the value the message calls "keine Zahl".
         canvas.dxf_linie("KOPF", LineType::Continuous, 0, std::nan(""), 10, 0);
       },
       "Die Zeichnung enthält den unbrauchbaren Wert keine Zahl"},
      {"a text cairo refuses", onePage,
       [](DrawingCanvas& canvas, const PdfPage&) {
         // The byte 0xff can never occur in valid UTF-8 text.
         canvas.dxf_text("KOPF", "kaputt \xff", 0, 0, 2.5, 0);
       },
       "der PDF-Erzeuger meldet"},
  };
  for (const auto& c : cases) {
    const fs::path file = folder.path() / "B_1_schicht.pdf";
    const Status written = writeDrawingPdf(file, c.pages, c.draw);
    ASSERT_FALSE(written.ok()) << c.name;
    EXPECT_NE(written.message().find(c.messagePart), std::string::npos)
        << c.name << ": " << written.message();
    EXPECT_NE(written.message().find(utf8FromPath(file)), std::string::npos) << c.name;
    EXPECT_TRUE(testing::filesBelow(folder.path()).empty()) << c.name;
  }
}

}  // namespace
}  // namespace velda

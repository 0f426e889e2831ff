/*
 * Tests logo drawing end to end. Each program logo file is read, drawn onto a recording canvas at
 * an anchor point, and the recorded calls are sorted into extents, solid counts per layer and
 * colour, line counts per layer, text descriptions and the remaining shapes, which are then
 * compared with fixed numbers. Further tests pin down how one half-ellipse is written as a DXF
 * entity, that parse errors name the damaged line, and that a painter over a folder with a missing
 * or damaged file draws nothing and names that file.
 */
#include "drawing/cover/logo_artwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "drawing/cover/logo_files.h"
#include "drawing/dxf_writer.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// Logo files are taken from the program folder, under the file name that logoFileName gives for
// the kind.
fs::path programLogo(LogoKind kind) { return fs::path(VELDA_PROGRAM_DIR) / logoFileName(kind); }

struct Extent {
  // Each side starts past its opposite limit, so the first added point sets all four sides. An
  // extent that never got a point keeps these values, and no expectExtent tolerance would match
  // them.
  double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
  void add(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
};

// What a logo drew: its extent without the texts, the filled quadrilaterals
// by layer and colour with their extent, and every text with its colour.
struct DrawnLogo {
  Extent all, solids;
  // Keyed by layer and colour; for example {"LOGO", 5} -> 132 means 132 filled quadrilaterals on
  // layer LOGO in colour 5.
  std::map<std::pair<std::string, int>, int> solidCount;
  std::map<std::string, int> lines;  // by layer
  std::vector<std::string> texts;
  // Every call that is not a solid, a line or a text. Its points still widen `all`.
  std::vector<RecordedCall> others;  // ellipses and outlines
};

// If the file cannot be read, the failure is reported and the canvas stays empty. The later
// expectations then fail on empty results instead of dereferencing a missing logo.
DrawnLogo drawn(LogoKind kind, double x, double y) {
  const auto logo = readLogoFile(programLogo(kind));
  EXPECT_TRUE(logo.ok()) << logo.message();
  RecordingCanvas canvas;
  if (logo) drawLogoArtwork(canvas, *logo, x, y);
  DrawnLogo out;
  for (const RecordedCall& call : canvas.calls()) {
    switch (call.primitive) {
      case Primitive::SolidFarbig:
        ++out.solidCount[{call.layer, call.colour}];
        for (const auto& p : call.points) {
          out.solids.add(p.x, p.y);
          out.all.add(p.x, p.y);
        }
        break;
      case Primitive::Linie:
        ++out.lines[call.layer];
        // A line's first two numbers are one end and the next two the other. Texts widen no
        // extent, so `all` is the extent without the texts.
        out.all.add(call.numbers[0], call.numbers[1]);
        out.all.add(call.numbers[2], call.numbers[3]);
        break;
      case Primitive::Text:
      case Primitive::TextFarbig:
        out.texts.push_back(describeCall(call));
        break;
      default:
        // Other primitives widen `all` only through their points list.
        for (const auto& p : call.points) out.all.add(p.x, p.y);
        out.others.push_back(call);
    }
  }
  return out;
}

// Each side may be off by half a hundredth, the precision of the two-decimal values compared.
void expectExtent(const Extent& e, double left, double right, double bottom, double top) {
  EXPECT_NEAR(e.left, left, 0.005);
  EXPECT_NEAR(e.right, right, 0.005);
  EXPECT_NEAR(e.bottom, bottom, 0.005);
  EXPECT_NEAR(e.top, top, 0.005);
}

TEST(LogoFiles, DepartmentLogoAtItsAnchor) {
  const DrawnLogo logo = drawn(LogoKind::Department, 100, 200);
  // Anchored at (100, 200), the department logo runs 80 to the right and 30 downward. Its solids
  // sit inside the part from x 130 to 180 and y 170 to 185.
  expectExtent(logo.all, 100, 180, 170, 200);
  EXPECT_GE(logo.solids.left, 130 - 0.005);
  EXPECT_LE(logo.solids.right, 180 + 0.005);
  EXPECT_GE(logo.solids.bottom, 170 - 0.005);
  EXPECT_LE(logo.solids.top, 185 + 0.005);
  EXPECT_EQ(logo.solidCount, (std::map<std::pair<std::string, int>, int>{{{"LOGO", 5}, 132}}));
  EXPECT_EQ(logo.lines, (std::map<std::string, int>{{"DECKBLATT", 60}}));
  EXPECT_EQ(logo.texts, (std::vector<std::string>{
                            "dxf_text_farbig DECKBLATT 5 \"ZK 41\" 105.00 187.00 5.00 0.00",
                            "dxf_text_farbig DECKBLATT 5 \"ORVENDAL\" 131.00 188.00 5.00 0.00"}));
  ASSERT_EQ(logo.others.size(), 1u);
  EXPECT_EQ(describeCall(logo.others[0]),
            "dxf_ellipse LOGO 1 115.00 182.00 0.00 -8.00 0.44 4.71 7.85");
}

TEST(LogoFiles, TransitNewBuildLogoAtItsAnchor) {
  const DrawnLogo logo = drawn(LogoKind::TransitNewBuild, 10, 20);
  // Only the solid extent is checked here. The two texts sit at y -1.5 and -7, below every solid,
  // which start at y 5.9.
  expectExtent(logo.solids, 11.1, 106.4, 5.9, 18.3);
  EXPECT_EQ(logo.solidCount,
            (std::map<std::pair<std::string, int>, int>{{{"LOGO", 1}, 58}, {{"LOGO", 9}, 8}}));
  EXPECT_EQ(logo.texts,
            (std::vector<std::string>{
                "dxf_text LOGO \"KORVAT GmbH & Co KG\" 18.50 -1.50 4.00 0.00",
                "dxf_text LOGO \"Abteilung Neubau U-Bahn-Planung\" 16.30 -7.00 4.00 0.00"}));
}

// The planning logo reaches upward: anchored at (0, 0) it lies above y = 0.
TEST(LogoFiles, TransitPlanningLogoLiesAboveItsAnchor) {
  const DrawnLogo logo = drawn(LogoKind::TransitPlanning, 0, 0);
  // The overall extent goes slightly left of and below the anchor (-0.13, -0.14). The solids only
  // begin at y 22.2.
  expectExtent(logo.all, -0.13, 80.7, -0.14, 41.96);
  expectExtent(logo.solids, 0.7, 79.9, 22.2, 41.8);
  EXPECT_EQ(logo.solidCount,
            (std::map<std::pair<std::string, int>, int>{{{"LOGO", 1}, 62}, {{"LOGO", 5}, 5}}));
  ASSERT_EQ(logo.others.size(), 1u);
  EXPECT_EQ(logo.others[0].primitive, Primitive::PlinieGeschl);
  EXPECT_EQ(logo.others[0].points.size(), 4u);
  EXPECT_EQ(logo.texts.size(), 4u);
  EXPECT_EQ(logo.texts[3], "dxf_text LOGO \"und Projektmanagement\" 6.30 2.00 3.00 0.00");
}

// The half-ellipse reaches the drawing file as one ELLIPSE entity.
TEST(LogoFiles, TheHalfEllipseAsADrawingFileEntity) {
  DxfWriter writer(0x2A0);
  // The arguments are centre (15, -18), major axis end (0, -8), axis ratio 0.4375, and start and
  // end parameters 3π/2 and 5π/2, half a turn apart.
  writer.dxf_ellipse("LOGO", 1, {15, -18, 0, -8, 0.4375, 3 * 3.141592653589793 / 2,
                                 5 * 3.141592653589793 / 2});
  // The ratio and the start parameter are written with two decimals (0.44, 4.71), while the end
  // parameter keeps full precision.
  EXPECT_EQ(splitLines(writer.text()),
            (std::vector<std::string>{"ELLIPSE", "  5", "2A0", "100", "AcDbEntity", "  8", "LOGO",
                                      " 62", "     1", "100", "AcDbEllipse", " 10", "15.00",
                                      " 20", "-18.00", " 30", "0.0", " 11", "0.00", " 21",
                                      "-8.00", " 31", "0.0", "210", "0.00", "220", "0.00", "230",
                                      "1.0", " 40", "0.44", " 41", "4.71", " 42",
                                      "7.853981633974482", "  0"}));
}

TEST(LogoFiles, DamagedLinesAreReportedWithTheirNumber) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"linie DECKBLATT 0 0 80\n", "Zeile 1"},
      {"# Kommentar\n\nflaeche LOGO 5 0 0 1 0 0 1 1 x\n", "Zeile 3"},
      {"linie DECKBLATT 0 0 1 1\nkreis LOGO 1 0 0 5\n", "Zeile 2"},
      {"text LOGO 7 3 6.3\n", "Zeile 1"},
      {"ellipse LOGO 1 15 -18 0 -8 0 4.71 7.85\n", "Zeile 1"},
      {"flaeche LOGO 999 0 0 1 0 0 1 1 1\n", "Zeile 1"},
  };
  for (const auto& [text, where] : cases) {
    const auto logo = parseLogoArtwork(text);
    ASSERT_FALSE(logo.ok()) << text;
    EXPECT_NE(logo.message().find(where), std::string::npos) << logo.message();
  }
  // A valid text line with a CRLF ending. The text is everything after the numbers, inner space
  // kept and the carriage return not part of it.
  const auto good = parseLogoArtwork("text LOGO 7 3 6.3 2 und Projektmanagement\r\n");
  ASSERT_TRUE(good.ok()) << good.message();
  EXPECT_EQ(good->primitives.at(0).text, "und Projektmanagement");
}

TEST(LogoFiles, AMissingOrDamagedFileDrawsNothingAndSaysSo) {
  const fs::path folder = fs::temp_directory_path() / "velda_logo_files_test";
  fs::create_directories(folder);
  // Only the new-build logo file is written, and it is damaged; no department logo file exists in
  // the folder.
  ASSERT_EQ(writeFileAtomic(folder / logoFileName(LogoKind::TransitNewBuild),
                            std::string_view("linie DECKBLATT 0 0\n")),
            "");
  const LogoPainter painter = logoFilesIn(folder);
  // Both kinds must fail when drawn, naming their own file and leaving the canvas without a single
  // call.
  for (const LogoKind kind : {LogoKind::Department, LogoKind::TransitNewBuild}) {
    RecordingCanvas canvas;
    const Status drawn = painter(canvas, kind, 0, 0);
    EXPECT_FALSE(drawn.ok());
    EXPECT_NE(drawn.message().find(std::string(logoFileName(kind))), std::string::npos)
        << drawn.message();
    EXPECT_TRUE(canvas.calls().empty());
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace velda

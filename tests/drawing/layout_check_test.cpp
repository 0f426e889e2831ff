// The layout check: which texts it measures as overprinting, crossed,
// standing on a fill or past the edge, and which it leaves alone (texts
// that merely sit on their line, stacked lines, narrowed texts that end
// before their column line), the same from a recording and from the DXF.
#include "drawing/layout/layout_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "drawing/dxf_writer.h"
#include "drawing/layout/arial_width.h"

namespace velda {
namespace {

using Draw = std::function<void(DrawingCanvas&)>;

// A frame 0..100 x -50..0 around every case, so the edge lies there.
void frame(DrawingCanvas& c) { c.dxf_rechteck("RAHMEN", 0, 0, 100, -50); }

// Keeps only the kind of each finding, in the order checkLayout returns them, so cases can list
// the expected faults.
std::vector<LayoutFault> faultsOf(const LayoutDrawing& drawing) {
  std::vector<LayoutFault> faults;
  for (const LayoutFinding& f : checkLayout(drawing)) faults.push_back(f.fault);
  return faults;
}

// Each case draws on the canvas it is given, so the same drawing can go to a recording and to a
// DXF writer.
struct Case {
  const char* name;
  Draw draw;
  std::vector<LayoutFault> faults;
};

const std::vector<Case>& cases() {
  // At 3.5 mm, "M 1:" is 3983 × 3.5 / 1467 ≈ 9.50 wide. Starting at 3, it ends at 12.50: it
  // overlaps a text at 12 by 0.5 mm and clears one at 12.8.
  static const std::vector<Case> kCases = {
      {"two texts on the same spot",
       [](DrawingCanvas& c) {
         c.dxf_text("A", "M 1:", 3, -20, 3.5, 0);
         c.dxf_text("B", "100", 12, -20, 3.5, 0);  // "M 1:" ends at 12.5
       },
       {LayoutFault::TextOverText}},
      {"the same texts apart",
       [](DrawingCanvas& c) {
         c.dxf_text("A", "M 1:", 3, -20, 3.5, 0);
         c.dxf_text("B", "100", 12.8, -20, 3.5, 0);
       },
       {}},
      {"lines stacked 2 mm apart at 1.8 mm",
       [](DrawingCanvas& c) {
         // Lines at 1.8 mm height stacked 2 mm apart are not overprints, although descenders of
         // the upper line come close.
         c.dxf_text("A", "Ton, schluffig, gering sandig", 10, -10, 1.8, 0);
         c.dxf_text("A", "gg", 10, -12, 1.8, 0);
       },
       {}},
      {"a column line through a long text",
       [](DrawingCanvas& c) {
         c.dxf_text("A", "Wasserbeobachtung", 9.1, -20, 1.8, 0);  // 23 mm wide
         c.dxf_linie("B", LineType::Continuous, 23, -10, 23, -30);
       },
       {LayoutFault::LineThroughText}},
      {"the same text narrowed to end before the line",
       [](DrawingCanvas& c) {
         // The width factor 0.6 shrinks the text so that it ends before the line at 23.
         c.dxf_text("A", "Wasserbeobachtung", 9.1, -20, 1.8, 0, 0.6);
         c.dxf_linie("B", LineType::Continuous, 23, -10, 23, -30);
       },
       {}},
      {"a text 0.2 above its line",
       [](DrawingCanvas& c) {
         c.dxf_text("A", "0.10", 1, -9.8, 1.8, 0);
         c.dxf_linie("B", LineType::Continuous, 0, -10, 55, -10);
       },
       {}},
      {"a leader through the descenders of a text",
       [](DrawingCanvas& c) {
         c.dxf_text("A", "Quellton gepresst", 10.5, -12.2, 1.8, 0);
         c.dxf_linie("B", LineType::Continuous, 0, -12.4, 51, -12.4);
       },
       {LayoutFault::LineThroughText}},
      {"a label sitting on its line",
       [](DrawingCanvas& c) {
         c.dxf_text("A", "312.45", 61.5, -5.0, 1.8, 0);
         c.dxf_linie("B", LineType::Continuous, 53, -5.0, 153, -5.0);
       },
       {}},
      {"signature letters on their layer's colour fill",
       [](DrawingCanvas& c) {
         // A fill on SIG_FARBE under a SIG_SCHICHT letter gives no finding. A filled bar on
         // another layer under a text does.
         c.dxf_rechteck_voll("SIG_FARBE", 3, 33, -18, 41, -3);
         c.dxf_text("SIG_SCHICHT", "A", 35, -17, 1.8, 0);
       },
       {}},
      {"an upright text across a horizontal line",
       [](DrawingCanvas& c) {
         c.dxf_text("A", "D146/101mm", 40, -30, 1.8, 90);
         c.dxf_linie("B", LineType::Continuous, 30, -25, 50, -25);
       },
       {LayoutFault::LineThroughText}},
      {"an upright text beside a vertical line",
       [](DrawingCanvas& c) {
         c.dxf_text("A", "D146/101mm", 40, -30, 1.8, 90);
         c.dxf_linie("B", LineType::Continuous, 40.5, -40, 40.5, -10);
       },
       {}},
      {"a text on a filled bar",
       [](DrawingCanvas& c) {
         c.dxf_rechteck_voll("B", 7, 20, -21, 40, -19);
         c.dxf_text("A", "12.05.h", 18, -20.5, 1.8, 0);
       },
       {LayoutFault::TextOverFill}},
      {"texts below the last line of the drawing",
       [](DrawingCanvas& c) { c.dxf_text("A", "VERFÜLLUNG:", 0, -60, 2.5, 0); },
       {}},
      {"a text past the edge of the drawing",
       [](DrawingCanvas& c) { c.dxf_text("A", "Ausführende Firma GmbH", 90, -5, 2.5, 0); },
       {LayoutFault::LineThroughText, LayoutFault::TextPastEdge}},
      {"blanks cover nothing",
       [](DrawingCanvas& c) {
         // A text of blanks only covers no area, so the line through its place is no fault.
         c.dxf_text("A", "    ", 10, -20, 2.5, 0);
         c.dxf_linie("B", LineType::Continuous, 11, -30, 11, -10);
       },
       {}},
  };
  return kCases;
}

TEST(LayoutCheck, FindsOverprintsCrossedTextsFillsAndTheEdgeAndNothingElse) {
  for (const Case& c : cases()) {
    // The frame is drawn first in every case, so its lines take part in the check.
    RecordingCanvas canvas;
    frame(canvas);
    c.draw(canvas);
    EXPECT_EQ(faultsOf(layoutDrawingOf(canvas.calls())), c.faults) << c.name;
  }
}

// The entities of a writer as the ENTITIES section of a file: each entity
// ends with the group code 0 of the next.
std::string dxfFileOf(const DxfWriter& writer) {
  return "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\n" + writer.encodedText().value_or("") +
         "ENDSEC\r\n  0\r\nEOF\r\n";
}

TEST(LayoutCheck, AWrittenDxfGivesTheSameFindingsAsItsRecording) {
  for (const Case& c : cases()) {
    RecordingCanvas recording;
    DxfWriter writer(1);
    // The same calls go to both canvases in the same order, so their texts can be compared index
    // by index.
    for (DrawingCanvas* canvas : {static_cast<DrawingCanvas*>(&recording),
                                  static_cast<DrawingCanvas*>(&writer)}) {
      frame(*canvas);
      c.draw(*canvas);
    }
    std::string error;
    const LayoutDrawing fromFile = layoutDrawingOfDxf(dxfFileOf(writer), &error);
    // An empty error string means the written file was read without complaint.
    EXPECT_EQ(error, "") << c.name;
    const LayoutDrawing fromRecording = layoutDrawingOf(recording.calls());
    ASSERT_EQ(fromFile.texts.size(), fromRecording.texts.size()) << c.name;
    for (std::size_t i = 0; i < fromFile.texts.size(); ++i) {
      EXPECT_EQ(fromFile.texts[i].text, fromRecording.texts[i].text) << c.name;
      EXPECT_NEAR(fromFile.texts[i].widthFactor, fromRecording.texts[i].widthFactor, 1e-9);
      EXPECT_NEAR(fromFile.texts[i].angle, fromRecording.texts[i].angle, 1e-9);
    }
    // Faults found from the file must match the recording's expected list, in the same order.
    EXPECT_EQ(faultsOf(fromFile), c.faults) << c.name;
  }
}

TEST(LayoutCheck, AFindingNamesBothTextsTheirPlaceAndTheDepth) {
  RecordingCanvas canvas;
  frame(canvas);
  canvas.dxf_text("KOPF", "M 1:", 3, -20, 3.5, 0);
  canvas.dxf_text("KOPF_TEXT", "100", 12, -20, 3.5, 0);
  const LayoutDrawing drawing = layoutDrawingOf(canvas.calls());
  const auto findings = checkLayout(drawing);
  ASSERT_EQ(findings.size(), 1u);
  // The depth is the overlap: "M 1:" ends at 12.50, and "100" starts at 12.00.
  EXPECT_EQ(describeFinding(drawing, findings[0]),
            "Text über Text: KOPF \"M 1:\" bei (3.00, -20.00) / KOPF_TEXT \"100\" bei (12.00, "
            "-20.00): 0.50 mm");
}

TEST(LayoutCheck, WhatIsNoDxfIsSaidAndGivesNothing) {
  // Plain text, an end with no ENTITIES section, and a cut-off group code each report an error and
  // yield no texts.
  for (const std::string& bytes : {std::string("kein DXF\r\n"), std::string("  0\r\nEOF\r\n"),
                                  std::string("  0\r\n")}) {
    std::string error;
    const LayoutDrawing drawing = layoutDrawingOfDxf(bytes, &error);
    EXPECT_NE(error, "") << bytes;
    EXPECT_TRUE(drawing.texts.empty());
  }
}

TEST(ArialTextWidth, CapitalHeightWidthFactorAndCharactersBeyondAscii) {
  // "M 1:" at 3.5 mm: (1706 + 569 + 1139 + 569) units, capitals 1467 units high.
  EXPECT_NEAR(arialTextWidth("M 1:", 3.5), 3983.0 * 3.5 / 1467.0, 1e-9);
  EXPECT_NEAR(arialTextWidth("M 1:", 3.5, 0.7), 3983.0 * 3.5 / 1467.0 * 0.7, 1e-9);
  // A non-ASCII letter takes the width of its base letter, and an empty text has width 0.
  EXPECT_NEAR(arialTextWidth("ü", 1.8), arialTextWidth("u", 1.8), 1e-9);
  EXPECT_EQ(arialTextWidth("", 2.5), 0.0);
}

}  // namespace
}  // namespace velda

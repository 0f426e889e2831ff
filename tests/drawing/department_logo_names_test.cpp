/*
 * Tests that drawDepartmentLogoNames places two texts in colour 5 on layer DECKBLATT relative to
 * an anchor. This is checked both on a recording canvas and in the DXF writer's output.
 */
#include "drawing/cover/department_logo_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "drawing/dxf_writer.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

TEST(DepartmentLogoNames, BothNamesInBlueOnTheCoverSheetLayerFromTheAnchor) {
  RecordingCanvas canvas;
  // From the anchor (100,200), the texts land at offsets (+5,-13) and (+31,-12), with height 5 and
  // angle 0.
  drawDepartmentLogoNames(canvas, 100, 200);
  EXPECT_EQ(canvas.describe(), (std::vector<std::string>{
                                   "dxf_text_farbig DECKBLATT 5 \"ZK 41\" 105.00 187.00 5.00 0.00",
                                   "dxf_text_farbig DECKBLATT 5 \"ORVENDAL\" 131.00 188.00 5.00 0.00",
                               }));
}

// The names reach the drawing file in colour 5, while a text the writer is
// given without a colour stays black or white.
TEST(DepartmentLogoNames, ReachTheDrawingFileInColourFive) {
  // The writer is seeded with handle 0x2A0; the three texts take one handle each, ending at 0x2A3.
  DxfWriter writer(0x2A0);
  drawDepartmentLogoNames(writer, 0, 0);
  writer.dxf_text("DECKBLATT", "ZK 41", 5, -13, 5, 0);
  const auto lines = splitLines(writer.text());
  std::vector<std::string> colours;
  std::vector<std::string> texts;
  // Group code 62 carries an entity's colour and code 1 its text; the text written without a
  // colour gets 7.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == " 62") colours.push_back(lines[i + 1]);
    if (lines[i] == "  1") texts.push_back(lines[i + 1]);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"ZK 41", "ORVENDAL", "ZK 41"}));
  EXPECT_EQ(colours, (std::vector<std::string>{"  5", "  5", "  7"}));
  EXPECT_EQ(writer.handleCounter(), 0x2A3u);
}

}  // namespace
}  // namespace velda

#include "drawing/profile/signature_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/dxf_number_format.h"
#include "drawing/recording_canvas.h"

namespace velda {
namespace {

constexpr std::string_view kLayer = "SIG_SCHICHT";

std::vector<RecordedCall> signature(const LayerComponents& components, double top, double bottom,
                                    int layerNumber = 1) {
  RecordingCanvas canvas;
  ClipBoxTable boxes;
  GrainScatter grains;
  drawSignature(canvas, boxes, kLayer, components, {33, top, 43, bottom}, grains, layerNumber);
  return canvas.calls();
}

std::vector<std::string> described(const std::vector<RecordedCall>& calls) {
  std::vector<std::string> lines;
  for (const RecordedCall& call : calls) lines.push_back(describeCall(call));
  return lines;
}

std::vector<RecordedCall> only(const std::vector<RecordedCall>& calls, Primitive primitive) {
  std::vector<RecordedCall> found;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
               [&](const RecordedCall& call) { return call.primitive == primitive; });
  return found;
}

TEST(Signature, SandFillsEveryCellWithAGrainAndNothingBelowTheLayer) {
  // 4 mm of sand: two rows of five grains; the rows below are cut away.
  const auto calls = signature({"Sa", "", "", ""}, -10, -14);
  ASSERT_EQ(calls.size(), 10u);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const RecordedCall& call = calls[i];
    ASSERT_EQ(call.primitive, Primitive::Kreis);
    EXPECT_EQ(call.layer, kLayer);
    const double cellCentreX = 34.0 + 2.0 * static_cast<double>(i % 5);
    const double cellCentreY = i < 5 ? -11.0 : -13.0;
    EXPECT_LE(std::abs(call.numbers[0] - cellCentreX), 0.25) << i;
    EXPECT_LE(std::abs(call.numbers[1] - cellCentreY), 0.25) << i;
    EXPECT_DOUBLE_EQ(call.numbers[2], 0.1);
  }
}

TEST(Signature, TheSameLayerComesOutTheSameAndAnotherLayerDiffers) {
  const LayerComponents sandWithGravel{"Sa", "", "gr", ""};
  EXPECT_EQ(signature(sandWithGravel, -10, -20, 4), signature(sandWithGravel, -10, -20, 4));
  EXPECT_NE(signature(sandWithGravel, -10, -20, 4), signature(sandWithGravel, -10, -20, 5));
}

TEST(Signature, GravelWithCobblesDrawsTheCobbleSymbolFromTheElementPair) {
  const auto lines = described(signature({"Gr", "", "co", ""}, -10, -30));
  // Top row "11 12 13 10 9": the cobble (10) at x 39 and its right half (9) at x 41.
  for (const std::string expected : {"dxf_bogen SIG_SCHICHT 41.00 -11.80 1.70 90.00 180.00",
                                     "dxf_linie SIG_SCHICHT C 39.30 -11.80 41.00 -11.80",
                                     "dxf_bogen SIG_SCHICHT 41.00 -11.80 1.70 0.00 90.00",
                                     "dxf_linie SIG_SCHICHT C 41.00 -11.80 42.70 -11.80",
                                     // and the two halves of a gravel grain at x 35 and 37
                                     "dxf_bogen SIG_SCHICHT 37.00 -11.00 0.65 90.00 270.00",
                                     "dxf_bogen SIG_SCHICHT 37.00 -11.00 0.65 270.00 90.00"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  }
}

TEST(Signature, CoalBlackensTheWholeBox) {
  EXPECT_EQ(described(signature({"Ko", "", "", ""}, -10, -20)),
            (std::vector<std::string>{"dxf_rechteck_voll SIG_SCHICHT 7 33.00 -10.00 43.00 -20.00"}));
}

TEST(Signature, BrownCoalWritesItsLettersWhereTheyFitAboveTheLayerBottom) {
  // Rows run on to 8 mm below the layer; the fifth "BW", in the row at y -34,
  // would reach below the layer bottom.
  EXPECT_EQ(described(signature({"Bw", "", "", ""}, -10, -30)),
            (std::vector<std::string>{"dxf_text SIG_SCHICHT \"BW\" 35.00 -12.00 1.80 0.00",
                                      "dxf_text SIG_SCHICHT \"BW\" 37.00 -18.00 1.80 0.00",
                                      "dxf_text SIG_SCHICHT \"BW\" 35.00 -24.00 1.80 0.00",
                                      "dxf_text SIG_SCHICHT \"BW\" 37.00 -30.00 1.80 0.00"}));
}

TEST(Signature, AThinLayerKeepsOnlyWhatLiesInsideItsBox) {
  // 1.5 mm of clay: the clay strokes of the top row lie inside, all else below.
  std::vector<std::string> strokes;
  for (int column = 0; column < 5; ++column) {
    const double x = 33.0 + 2 * column;
    strokes.push_back("dxf_linie SIG_SCHICHT C " + formatDxfNumber(x + 0.25) + " -11.00 " +
                      formatDxfNumber(x + 1.75) + " -11.00");
  }
  EXPECT_EQ(described(signature({"Cl", "", "", ""}, -10, -11.5)), strokes);
  // 0.5 mm: nothing of the strokes is left.
  EXPECT_TRUE(signature({"Cl", "", "", ""}, -10, -10.5).empty());
}

TEST(Signature, QuartziteRowsStopAtTheLayerBottom) {
  // Its rising hatch from a row below the layer would reach back into the box.
  const auto lines = only(signature({"Qut", "", "", ""}, -10, -13), Primitive::Linie);
  EXPECT_EQ(described(lines),
            (std::vector<std::string>{"dxf_linie SIG_SCHICHT C 33.00 -12.00 35.00 -10.00"}));
}

TEST(Signature, HatchedRockDrawsBothElementsOfACell) {
  // Sandstone "214 . 14 . 14": a horizontal hatch line and a sand grain in the first cell.
  const auto calls = signature({"Sst", "", "", ""}, -10, -14);
  const auto lines = described(only(calls, Primitive::Linie));
  EXPECT_EQ(lines, (std::vector<std::string>{"dxf_linie SIG_SCHICHT C 33.00 -12.00 43.00 -12.00",
                                             "dxf_linie SIG_SCHICHT C 33.00 -14.00 43.00 -14.00"}));
  EXPECT_EQ(only(calls, Primitive::Kreis).size(), 3u + 2u);
}

TEST(Signature, TheBoxBecomesClipBoxOne) {
  RecordingCanvas canvas;
  ClipBoxTable boxes;
  boxes.setActiveCount(5);
  GrainScatter grains;
  drawSignature(canvas, boxes, kLayer, {"Xyz", "", "", ""}, {33, -10, 43, -14}, grains, 1);
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_EQ(boxes.activeCount(), 1);
  EXPECT_EQ(boxes.box(1), (ClipBox{33, -14, 43, -10}));
}

}  // namespace
}  // namespace velda

/*
 * Checks ClippedDrawing against one clip box spanning x 33 to 43 and y -10 to -20. Figures wholly
 * inside reach the RecordingCanvas unchanged, and figures wholly outside are dropped. Figures that
 * cross an edge arrive as only their inside pieces: polylines are split into single lines and
 * circles become arcs. The box table is read at each call, so changing a box partway through moves
 * the clip for later figures only.
 */
#include "drawing/profile/clipped_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/recording_canvas.h"

namespace velda {
namespace {

TEST(ClippedDrawing, SendsWholeFiguresAsTheyAreAndCutFiguresAsPieces) {
  ClipBoxTable boxes;
  ASSERT_TRUE(boxes.setBox(1, 33, -10, 43, -20));  // a signature box
  ASSERT_TRUE(boxes.setActiveCount(1));
  RecordingCanvas canvas;
  ClippedDrawing clipped(canvas, boxes);

  clipped.line("SIG_SCHICHT", LineType::Continuous, {35, -12}, {37, -14});
  // This line has slope -1 from (41,-10), so it meets the right edge x = 43 at y = -12. Only that
  // stub is sent, and its line type is kept.
  clipped.line("SIG_SCHICHT", LineType::Verdeckt2, {41, -10}, {1041, -1010});
  const std::vector<DrawingPoint> grainInside{{35.2, -12.2}, {37.5, -12.2}, {36.5, -13.8}, {38.8, -13.8}};
  clipped.polyline("SIG_SCHICHT", LineType::Continuous, grainInside);
  const std::vector<DrawingPoint> grainAtTheEdge{{41.2, -12.2}, {43.5, -12.2}, {42.5, -13.8}};
  // The second segment re-enters at x = 43 halfway along, where y = -12.2 + 0.5 × -1.6 = -13.0. A
  // cut polyline goes out as separate lines, one for each inside piece.
  clipped.polyline("SIG_SCHICHT", LineType::Continuous, grainAtTheEdge);
  const std::vector<DrawingPoint> onePoint{{35, -12}};
  // A single point forms no segment, so nothing is sent for it.
  clipped.polyline("SIG_SCHICHT", LineType::Continuous, onePoint);
  clipped.circle("SIG_SCHICHT", {36, -15}, 0.65);
  // This circle lies wholly right of x = 43 and is dropped.
  clipped.circle("SIG_SCHICHT", {50, -15}, 0.65);
  // This circle dips 0.35 below the bottom edge y = -20, so only the arc above the edge remains,
  // running counterclockwise from about 332° round to about 207°.
  clipped.circle("SIG_SCHICHT", {38, -19.7}, 0.65);
  clipped.arc("SIG_K_Z", {43, -15}, 1, 90, 270);
  // Only the part from 90° to 180° lies left of x = 43, so the arc's start angle moves to 90.
  clipped.arc("SIG_K_Z", {43, -15}, 1, 0, 180);
  // A box set later applies to the figures drawn after it.
  ASSERT_TRUE(boxes.setBox(1, 47, -10, 51, -20));
  // This line is clipped to the new box, so x runs from 47 to 51.
  clipped.line("SIG_K_Z", LineType::Continuous, {40, -15}, {60, -15});

  const std::vector<std::string> expected{
      "dxf_linie SIG_SCHICHT C 35.00 -12.00 37.00 -14.00",
      "dxf_linie SIG_SCHICHT VD2 41.00 -10.00 43.00 -12.00",
      "dxf_plinie SIG_SCHICHT C (35.20 -12.20) (37.50 -12.20) (36.50 -13.80) (38.80 -13.80)",
      "dxf_linie SIG_SCHICHT C 41.20 -12.20 43.00 -12.20",
      "dxf_linie SIG_SCHICHT C 43.00 -13.00 42.50 -13.80",
      "dxf_kreis SIG_SCHICHT 36.00 -15.00 0.65",
      "dxf_bogen SIG_SCHICHT 38.00 -19.70 0.65 332.49 207.47",
      "dxf_bogen SIG_K_Z 43.00 -15.00 1.00 90.00 270.00",
      "dxf_bogen SIG_K_Z 43.00 -15.00 1.00 90.00 180.00",
      "dxf_linie SIG_K_Z C 47.00 -15.00 51.00 -15.00",
  };
  EXPECT_EQ(canvas.describe(), expected);
}

}  // namespace
}  // namespace velda

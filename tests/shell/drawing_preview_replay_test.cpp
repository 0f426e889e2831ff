// The preview paints a recording of the drawing: played back, the recording
// reaches a canvas call for call as it was drawn, and its extent covers
// every figure whole.
#include <gtest/gtest.h>

#include "drawing/recording_canvas.h"
#include "shell/drawing_preview_replay.h"

namespace velda {
namespace {

// One call of every primitive, polygons of different lengths among them.
void drawEveryPrimitive(DrawingCanvas& canvas) {
  // A turned text that also passes the optional last argument; the narrowed case in the
  // text-extent test shows that this argument scales the text's width, so the replay has to carry
  // it along.
  canvas.dxf_text("A", "Schluff", 1, 2, 2.5, 90, 0.8);
  canvas.dxf_text_farbig("B", "Kies", 3, 4, 1.8, 0, 30);
  canvas.dxf_linie("C", LineType::Verdeckt2, 0, 0, 5, -5);
  canvas.dxf_linie_rot("D", LineType::Continuous, 1, 1, 2, 2);
  canvas.dxf_rechteck("E", 0, 0, 10, -20);
  canvas.dxf_rechteck_voll("F", 141, 1, -1, 9, -19);
  // Vertices are numbered from 1 to the count. The two polyline calls below read whatever points
  // the canvas holds at that moment.
  canvas.vertices().setCount(3);
  canvas.vertices().set(1, 0, 0);
  canvas.vertices().set(2, 4, 0);
  canvas.vertices().set(3, 4, 4);
  canvas.dxf_plinie("G", LineType::Verdeckt2);
  canvas.dxf_plinie_geschl("H");
  // The count rises to 4 and a fourth point is set, so the two solids get four points where the
  // polylines above got three.
  canvas.vertices().setCount(4);
  canvas.vertices().set(4, 0, 4);
  canvas.dxf_solid("I");
  canvas.dxf_solid_farbig("J", 5);
  // A count of zero makes the next polyline one with no points, the empty edge case that the
  // replay must still pass on.
  canvas.vertices().setCount(0);
  canvas.dxf_plinie("K", LineType::Continuous);
  canvas.dxf_ellipse("L", 1, {10, 10, 3, 0, 0.5, 0, 6.283185307179586});
  canvas.dxf_kreis("M", -3, -4, 1.5);
  canvas.dxf_bogen("N", 20, 30, 2, 0, 90);
}

TEST(DrawingPreviewReplay, PlaysBackEveryCallAsItWasDrawn) {
  RecordingCanvas original;
  drawEveryPrimitive(original);
  RecordingCanvas replayed;
  replayCalls(original.calls(), replayed);
  // Fourteen is one per dxf_ call, A to N. The vertex setters add no call of their own, so any
  // other count means the replay dropped or doubled a call.
  ASSERT_EQ(replayed.calls().size(), 14u);
  EXPECT_EQ(replayed.calls(), original.calls());
  // The text form is compared as well, so a difference in how a call prints shows up even where
  // the call comparison cannot see it.
  EXPECT_EQ(replayed.describe(), original.describe());
}

TEST(DrawingPreviewReplay, TheExtentCoversEveryFigureWhole) {
  struct Case {
    const char* what;
    void (*draw)(DrawingCanvas&);
    DrawingExtent expected;
  };
  // Extents are given as left, bottom, right, top. The arc case expects the box of its whole
  // circle, -1 to 1 both ways, although it sweeps only 0 to 90.
  const Case cases[] = {
      {"line", [](DrawingCanvas& c) { c.dxf_linie("L", LineType::Continuous, 5, -1, -2, 3); },
       {-2, -1, 5, 3, true}},
      {"circle", [](DrawingCanvas& c) { c.dxf_kreis("L", 10, 20, 2); }, {8, 18, 12, 22, true}},
      {"arc whole circle", [](DrawingCanvas& c) { c.dxf_bogen("L", 0, 0, 1, 0, 90); },
       {-1, -1, 1, 1, true}},
      {"rectangles", [](DrawingCanvas& c) {
         c.dxf_rechteck("L", 0, 0, 4, -8);
         // The filled rectangle runs from (-1, 1) to (2, 2). Merged with the first rectangle, (0,
         // 0) to (4, -8), this gives left -1, bottom -8, right 4, top 2.
         c.dxf_rechteck_voll("L", 1, -1, 1, 2, 2);
       }, {-1, -8, 4, 2, true}},
      {"polygon", [](DrawingCanvas& c) {
         c.vertices().setCount(2);
         c.vertices().set(1, -6, 1);
         c.vertices().set(2, 3, 9);
         c.dxf_plinie("L", LineType::Continuous);
       }, {-6, 1, 3, 9, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingCanvas canvas;
    c.draw(canvas);
    EXPECT_EQ(extentOf(canvas.calls()), c.expected);
  }
}

TEST(DrawingPreviewReplay, ATextReachesAlongItsAngleAndUpByItsHeight) {
  RecordingCanvas level;
  level.dxf_text("T", "ABCDEFGH", 10, 0, 2.5, 0);
  const DrawingExtent flat = extentOf(level.calls());
  EXPECT_DOUBLE_EQ(flat.left, 10);
  EXPECT_DOUBLE_EQ(flat.bottom, 0);
  EXPECT_DOUBLE_EQ(flat.top, 2.5);
  EXPECT_GT(flat.right, 20) << "eight capitals 2.5 mm high are wider than 10 mm";

  RecordingCanvas upright;
  upright.dxf_text("T", "ABCDEFGH", 10, 0, 2.5, 90);
  const DrawingExtent turned = extentOf(upright.calls());
  // Turned by 90 degrees, the height points toward -x, so left is 10 - 2.5 = 7.5. The length now
  // runs upward, so the top equals the flat width.
  EXPECT_NEAR(turned.left, 7.5, 1e-9);
  EXPECT_NEAR(turned.right, 10, 1e-9);
  EXPECT_NEAR(turned.top, flat.right - 10, 1e-9);

  RecordingCanvas narrowed;
  narrowed.dxf_text("T", "ABCDEFGH", 10, 0, 2.5, 0, 0.5);
  // A width factor of 0.5 halves the reach past the insertion point.
  EXPECT_NEAR(extentOf(narrowed.calls()).right - 10, (flat.right - 10) / 2, 1e-9);
}

TEST(DrawingPreviewReplay, NothingDrawnHasNoExtent) {
  // An empty list of calls yields an extent that reports itself empty.
  EXPECT_TRUE(extentOf({}).empty());
}

}  // namespace
}  // namespace velda

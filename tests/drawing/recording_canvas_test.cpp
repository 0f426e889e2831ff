/*
 * Tests RecordingCanvas, which records each drawing call with its layer, line type, colour, text
 * and numbers, plus a copy of the current vertex list, and can describe calls as text lines.
 * drawSampleFigure calls each canvas primitive at least once through the DrawingCanvas interface.
 * That lets the same routine run on the recorder and on DxfWriter so the two results can be
 * compared.
 */
#include "drawing/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_file.h"
#include "drawing/dxf_writer.h"

namespace velda {
namespace {

// A small drawing routine as the real ones are written: it knows only the
// canvas interface.
void drawSampleFigure(DrawingCanvas& canvas) {
  canvas.dxf_rechteck("KOPF", 0, 0, 180, -40);
  canvas.dxf_text("KOPF_TEXT", "Bohrung", 2, -5, 2.5, 0);
  canvas.dxf_text("REL_HOEHE", "-2.50", 20, -25, 1.8, 90);
  canvas.dxf_linie("SIG_SCHICHT", LineType::Verdeckt2, 0, -25, 20, -25);
  canvas.dxf_linie_rot("RAMMDIAGRAMM", LineType::Continuous, 1, 2, 3, 4);
  canvas.dxf_rechteck_voll("SIG_FARBE", 42, 0, -25, 20, -30);
  // The vertex list is 1-based: a count of 3 is filled at indices 1 to 3.
  canvas.vertices().setCount(3);
  canvas.vertices().set(1, 5, -10);
  canvas.vertices().set(2, 7, -14);
  canvas.vertices().set(3, 3, -14);
  canvas.dxf_plinie_geschl("GW_SYMBOL");
  canvas.dxf_plinie("GW_SYMBOL", LineType::Continuous);
  // The solid takes four points; index 4 is set past the count of 3, and the recorded solid shows
  // it repeating the third point.
  canvas.vertices().set(4, 3, -14);
  canvas.dxf_solid("GW_SYMBOL");
  canvas.vertices().setCount(0);
  canvas.dxf_plinie("GW_SYMBOL", LineType::Continuous);  // empty: no DXF entity
  canvas.dxf_kreis("PROBEN", 30, -12, 0.75);
  canvas.dxf_bogen("AUSBAU_SICHERUNG", 40, -8, 2, 180, 360);
  canvas.dxf_text_farbig("DECKBLATT", "ZK 41", 5, -13, 5, 0, 5);
}

TEST(RecordingCanvas, RecordsEveryCallWithItsParameters) {
  RecordingCanvas canvas;
  drawSampleFigure(canvas);
  // Descriptions show numbers with two decimals, texts in quotes, line types as short codes (C,
  // VD2), a filled rectangle's colour before its coordinates, and polylines and solids as point
  // lists.
  const std::vector<std::string> expected = {
      "dxf_rechteck KOPF 0.00 0.00 180.00 -40.00",
      "dxf_text KOPF_TEXT \"Bohrung\" 2.00 -5.00 2.50 0.00",
      "dxf_text REL_HOEHE \"-2.50\" 20.00 -25.00 1.80 90.00",
      "dxf_linie SIG_SCHICHT VD2 0.00 -25.00 20.00 -25.00",
      "dxf_linie_rot RAMMDIAGRAMM C 1.00 2.00 3.00 4.00",
      "dxf_rechteck_voll SIG_FARBE 42 0.00 -25.00 20.00 -30.00",
      "dxf_plinie_geschl GW_SYMBOL (5.00 -10.00) (7.00 -14.00) (3.00 -14.00)",
      "dxf_plinie GW_SYMBOL C (5.00 -10.00) (7.00 -14.00) (3.00 -14.00)",
      "dxf_solid GW_SYMBOL (5.00 -10.00) (7.00 -14.00) (3.00 -14.00) (3.00 -14.00)",
      "dxf_plinie GW_SYMBOL C",
      "dxf_kreis PROBEN 30.00 -12.00 0.75",
      "dxf_bogen AUSBAU_SICHERUNG 40.00 -8.00 2.00 180.00 360.00",
      "dxf_text_farbig DECKBLATT 5 \"ZK 41\" 5.00 -13.00 5.00 0.00",
  };
  EXPECT_EQ(canvas.describe(), expected);
  ASSERT_EQ(canvas.calls().size(), expected.size());
  // Call 5 is the filled rectangle; its colour is the argument given right after the layer.
  EXPECT_EQ(canvas.calls()[5].colour, 42);
  EXPECT_EQ(canvas.calls()[3].lineType, LineType::Verdeckt2);
  EXPECT_EQ(canvas.calls().back().colour, 5);
  EXPECT_EQ(canvas.calls().back().text, "ZK 41");
}

TEST(RecordingCanvas, KeepsTheExactValuesNotTheRoundedOnes) {
  RecordingCanvas canvas;
  // describe rounds to two decimals, but calls() keeps the doubles exactly as they were passed.
  canvas.dxf_kreis("PROBEN", 1.0 / 3.0, -0.001, 0.2);
  ASSERT_EQ(canvas.calls().size(), 1u);
  EXPECT_EQ(canvas.calls()[0].numbers, (std::vector<double>{1.0 / 3.0, -0.001, 0.2}));
}

TEST(RecordingCanvas, PointsAreCopiedWhenDrawn) {
  RecordingCanvas canvas;
  canvas.vertices().setCount(2);
  canvas.vertices().set(1, 1, 1);
  canvas.vertices().set(2, 2, 2);
  canvas.dxf_plinie("KOPF", LineType::Continuous);
  // Changing a vertex after the first polyline must leave that recorded call as it was.
  canvas.vertices().set(2, 9, 9);
  canvas.dxf_plinie("KOPF", LineType::Continuous);
  ASSERT_EQ(canvas.calls().size(), 2u);
  EXPECT_EQ(canvas.calls()[0].points, (std::vector<DrawingPoint>{{1, 1}, {2, 2}}));
  EXPECT_EQ(canvas.calls()[1].points, (std::vector<DrawingPoint>{{1, 1}, {9, 9}}));
  canvas.clear();
  EXPECT_TRUE(canvas.calls().empty());
}

// The same routine drawn on the DXF writer gives one entity per recorded
// call, except the polyline without points.
TEST(RecordingCanvas, SameRoutineOnTheDxfWriterGivesOneEntityPerDrawnCall) {
  RecordingCanvas recording;
  drawSampleFigure(recording);
  // Handles are counted from 0x100, so the difference is the number of entities written. The empty
  // polyline writes none, which gives one fewer than the recorded calls.
  DxfWriter writer(0x100);
  drawSampleFigure(writer);
  EXPECT_EQ(writer.handleCounter() - 0x100, recording.calls().size() - 1);

  std::vector<std::string> types;
  for (const auto& line : splitLines(writer.text())) {
    if (line == "TEXT" || line == "LINE" || line == "LWPOLYLINE" || line == "SOLID" ||
        line == "CIRCLE" || line == "ARC") {
      types.push_back(line);
    }
  }
  // The rectangle is written as an LWPOLYLINE, the red line as an ordinary LINE and the filled
  // rectangle as a SOLID, all in call order.
  const std::vector<std::string> expected = {"LWPOLYLINE", "TEXT",       "TEXT",  "LINE",
                                             "LINE",       "SOLID",      "LWPOLYLINE",
                                             "LWPOLYLINE", "SOLID",      "CIRCLE", "ARC",
                                             "TEXT"};
  EXPECT_EQ(types, expected);
}

}  // namespace
}  // namespace velda

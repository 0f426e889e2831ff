#pragma once
// A recorded drawing played back onto another canvas, and the part of the
// sheet it covers. The preview runs the drawing routines once per change of
// the data and paints the recording at every zoom and scroll, so moving
// about the sheet never runs the routines again.
#include <vector>

#include "drawing/drawing_canvas.h"
#include "drawing/recording_canvas.h"

namespace velda {

// Calls the canvas's primitives in the recorded order with the recorded
// values; the polygon primitives get their points through the vertex buffer.
void replayCalls(const std::vector<RecordedCall>& calls, DrawingCanvas& canvas);
void replayCall(const RecordedCall& call, DrawingCanvas& canvas);

// Millimetres on the sheet, y upwards.
struct DrawingExtent {
  double left = 0, bottom = 0, right = 0, top = 0;
  bool any = false;  // a point was included
  bool empty() const { return !any || right <= left || top <= bottom; }
  double width() const { return right - left; }
  double height() const { return top - bottom; }
  void include(double x, double y);
  void include(const DrawingExtent& other);
  // Whether the two share a point (edges included).
  bool meets(const DrawingExtent& other) const;
  friend bool operator==(const DrawingExtent&, const DrawingExtent&) = default;
};

// What the calls cover: every point, circle and arc whole, and each text
// by its measured width along its angle and its height.
DrawingExtent extentOf(const std::vector<RecordedCall>& calls);
DrawingExtent extentOfCall(const RecordedCall& call);

}  // namespace velda

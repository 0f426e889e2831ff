#include "drawing/profile/groundwater_arrows.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace velda {
namespace {

constexpr std::string_view kLayer = "GW_TEXT";
// Each record's triangles and arrows stand 0.5 mm left of the record before.
constexpr double kRecordStep = 0.5;
constexpr double kRiseX = 21.0;  // the arrow to a risen or fallen level
constexpr double kRestX = 21.1;  // the arrows to the rest level
constexpr double kHeadHalfWidth = 1.0;
constexpr double kTriangleHeight = 2.0;

std::optional<double> labelYOf(const std::vector<GroundwaterEvent>& events, int record,
                               char event) {
  for (const GroundwaterEvent& e : events)
    if (e.record == record && e.event == event) return e.labelY;
  return std::nullopt;
}

void line(DrawingCanvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.dxf_linie(kLayer, LineType::Continuous, x1, y1, x2, y2);
}

// An arrow at x from the label at fromY to the label at toY. Going down it
// starts at the upper triangle's tip and ends on top of the lower triangle;
// going up it starts on top of the lower triangle and ends at the upper tip.
void drawArrow(DrawingCanvas& canvas, double x, double fromY, double toY) {
  const bool down = toY < fromY;
  const double start = down ? fromY : fromY + kTriangleHeight;
  const double tip = down ? toY + kTriangleHeight : toY;
  const double heads = down ? toY + kTriangleHeight + 1.0 : toY - 1.0;
  line(canvas, x, start, x, toY);
  line(canvas, x - kHeadHalfWidth, heads, x, tip);
  line(canvas, x + kHeadHalfWidth, heads, x, tip);
}

}  // namespace

void drawGroundwaterArrows(DrawingCanvas& canvas, const std::vector<GroundwaterEvent>& events) {
  int lastRecord = 0;
  for (const GroundwaterEvent& e : events) lastRecord = std::max(lastRecord, e.record);
  for (int record = 1; record <= lastRecord; ++record) {
    const double shift = kRecordStep * (record - 1);
    const auto met = labelYOf(events, record, '1');
    const auto changed = labelYOf(events, record, '2');
    const auto rest = labelYOf(events, record, '3');
    // Without the level where water was met there is nothing to start from.
    if (met && changed) {
      drawArrow(canvas, kRiseX - shift, *met, *changed);
    } else if (met && rest && !changed) {
      drawArrow(canvas, kRestX - shift, *met, *rest);
    }
    if (changed && rest) drawArrow(canvas, kRestX - shift, *changed, *rest);
  }
}

}  // namespace velda

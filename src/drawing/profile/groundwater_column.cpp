#include "drawing/profile/groundwater_column.h"

#include <cmath>

#include "drawing/layout/text_fit.h"
#include "drawing/profile/depth_labels.h"
#include "drawing/profile/groundwater_arrows.h"
#include "drawing/profile/groundwater_events.h"
#include "drawing/profile/groundwater_symbols.h"
#include "drawing/profile/layer_column.h"
#include "drawing/profile/polyline_drawing.h"

namespace velda {
namespace {

constexpr std::string_view kUnknownDate = "01.01.1500";
constexpr std::string_view kFirstOfJanuary = "01.01.";
constexpr std::string_view kNoDate = "k.A.";
constexpr std::string_view kNoTime = "h";

// The column from x 8 to 23 holds the labels, 23 to 33 the depths.
constexpr double kLeft = 8.0;
constexpr double kRight = 23.0;
constexpr double kSignatureLeft = 33.0;
constexpr double kLeaderBend = 31.0;
constexpr double kLeaderEnd = 35.0;
constexpr double kTextX = 8.1;
// Depths end 1 mm before the signature column; PDF text needs less room.
constexpr double kDepthRight = 32.0;
constexpr double kPdfDepthRight = 33.0;

constexpr double kRecordStep = 0.5;  // each record 0.5 mm left of the one before
constexpr double kTriangleX = 21.0;
constexpr double kNumberX = 18.0;
constexpr double kSurfaceWaterX = 14.0;
constexpr double kRestBarX = 13.0;
constexpr double kHalfBarIndent = 1.5;  // the half bar starts this far right of its x
constexpr double kClearance = 0.3;

void text(DrawingCanvas& canvas, std::string_view value, double x, double y) {
  drawLabel(canvas, kGroundwaterTextLayer, value, x, y);
}

// Water met while drilling shows its level in the signature column; perched
// water (kind 7) shows it broken.
void drawSignatureBar(DrawingCanvas& canvas, const GroundwaterEvent& e, bool pdfMode) {
  const std::string& id = e.identifier;
  if (id.size() <= 2) return;
  WaterBar bar = WaterBar::Full;
  if (id.size() == 3 && id.back() == '7') {
    bar = WaterBar::Broken;
  } else if (std::string_view("63714").find(id.back()) == std::string_view::npos) {
    return;
  }
  for (const std::string_view layer : {kGroundwaterSymbolLayer, kSignatureLayer})
    drawWaterBar(canvas, layer, bar, kSignatureLeft, e.eventY, pdfMode);
}

void drawTriangle(DrawingCanvas& canvas, const GroundwaterEvent& e, bool pdfMode) {
  const double x = kTriangleX - kRecordStep * (e.record - 1);
  if (e.event == '3') {
    drawFilledTriangle(canvas, kGroundwaterSymbolLayer, x, e.labelY);
    for (const std::string_view layer : {kGroundwaterSymbolLayer, kSignatureLayer})
      drawWaterBar(canvas, layer, WaterBar::Half, kRestBarX, e.labelY, pdfMode);
  } else if (e.event == '2') {
    drawFilledTriangle(canvas, kGroundwaterSymbolLayer, x, e.labelY);
  } else {
    drawOutlinedTriangle(canvas, kGroundwaterSymbolLayer, x, e.labelY);
  }
}

// Surface water (kind 10) is no groundwater record: it is labelled "OFW",
// and from there on the records count one less.
void drawRecordLabel(DrawingCanvas& canvas, const GroundwaterEvent& e, bool surfaceWaterMet) {
  const int shown = surfaceWaterMet ? e.record - 1 : e.record;
  const double step = kRecordStep * (e.record - 1);
  if (shown == 0) {
    text(canvas, "OFW", kSurfaceWaterX - step, e.labelY + 0.2);
  } else {
    text(canvas, std::to_string(shown).substr(0, 1), kNumberX - step, e.labelY + 0.2);
  }
}

// The date below the leader; beside the rest-water half bar it is narrowed
// to end before the bar.
void drawDate(DrawingCanvas& canvas, const GroundwaterEvent& e) {
  const std::string label = groundwaterDateLabel(e.date, e.identifier);
  if (label.empty()) return;
  const double right = e.event == '3' ? kRestBarX + kHalfBarIndent - kClearance : kRight;
  const FittedText fitted = fitLine(label, kTextX, e.labelY - 2.0, kProfileLabelHeight, right);
  canvas.dxf_text(kGroundwaterTextLayer, fitted.text, fitted.x, fitted.y, fitted.height, 0.0,
                  fitted.widthFactor);
}

void drawEvent(DrawingCanvas& canvas, const GroundwaterEvent& e, const DrawingState& state,
               const SiteHeights& heights, bool surfaceWaterMet) {
  const double y = e.labelY;
  drawPolyline(canvas, kGroundwaterTextLayer,
               {{kLeft, y}, {kLeaderBend, y}, {kSignatureLeft, e.eventY}, {kLeaderEnd, e.eventY}});
  if (!e.date.empty()) drawDate(canvas, e);
  if (e.time != kNoTime) text(canvas, e.time, kTextX, y + 0.2);
  drawSignatureBar(canvas, e, state.pdfMode);
  // Where the leader kinks up or down to the event's depth, its slanted
  // piece would run through the labels: they end before the bend instead.
  const bool kinked = std::abs(e.eventY - y) > 0.01;
  const double right =
      kinked ? kLeaderBend - kClearance : (state.pdfMode ? kPdfDepthRight : kDepthRight);
  text(canvas, e.depthText, rightAlignedX(e.depthText, right), y + 0.02);
  const std::string height = twoDecimals(heights.heightAt(e.depth));
  text(canvas, height, rightAlignedX(height, right), y - 2.1);
  drawRecordLabel(canvas, e, surfaceWaterMet);
  drawTriangle(canvas, e, state.pdfMode);
}

}  // namespace

std::string groundwaterDateLabel(std::string_view date, std::string_view identifier) {
  std::string label;
  if (date == kUnknownDate) {
    label = kNoDate;
  } else if (date.find(kFirstOfJanuary) != std::string_view::npos) {
    label = date.substr(kFirstOfJanuary.size());
  } else if (date.substr(0, 6).find('.') != std::string_view::npos) {
    label = date.substr(0, 6);
  }
  if (identifier.size() == 4 && identifier[3] == '6') label += "  (GW?)";
  if (identifier.size() == 4 && identifier[3] == '7') label += "  (KW)";
  return label;
}

void drawGroundwaterColumn(DrawingCanvas& canvas, const TextTable& eventTable,
                           const DrawingState& state, const SiteHeights& heights) {
  const double endY = depthToY(state.endDepth, state.scaleDenominator);
  drawPolyline(canvas, kGroundwaterTextLayer,
               {{kLeft, 0.0}, {kLeft, endY}, {kRight, endY}, {kRight, 0.0}});
  canvas.dxf_linie(kGroundwaterTextLayer, LineType::Continuous, kRight, endY, kSignatureLeft, endY);
  const std::vector<GroundwaterEvent> events = groundwaterEventsOf(eventTable);
  bool surfaceWaterMet = false;
  for (const GroundwaterEvent& e : events) {
    surfaceWaterMet = surfaceWaterMet || e.identifier.back() == '0';
    drawEvent(canvas, e, state, heights, surfaceWaterMet);
  }
  drawGroundwaterArrows(canvas, events);
}

}  // namespace velda

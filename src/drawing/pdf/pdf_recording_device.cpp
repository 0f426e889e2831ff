/*
 * Writes each PdfDevice call down as one text line appended to operations_, in call order, and
 * draws nothing. Points become "x y", colours three integers, arc values go through
 * appendDxfNumber and text is put between double quotes, so a test can compare the whole sequence
 * of lines.
 */
#include "drawing/pdf/pdf_recording_device.h"

#include "drawing/dxf_number_format.h"

namespace velda {
namespace {

// Two integers with one space between them, e.g. {2835, 1616} gives "2835 1616".
std::string pointText(DevicePoint point) {
  return std::to_string(point.x) + ' ' + std::to_string(point.y);
}

// The three channels in red, green, blue order, each a decimal integer, e.g. white gives "255 255
// 255".
std::string colourText(RgbColour colour) {
  return std::to_string(colour.red) + ' ' + std::to_string(colour.green) + ' ' +
         std::to_string(colour.blue);
}

}  // namespace

void PdfRecordingDevice::beginPage(std::int32_t width, std::int32_t height) {
  operations_.push_back("beginPage " + std::to_string(width) + ' ' + std::to_string(height));
}

void PdfRecordingDevice::endPage() { operations_.emplace_back("endPage"); }

void PdfRecordingDevice::moveTo(DevicePoint point) {
  operations_.push_back("moveTo " + pointText(point));
}

void PdfRecordingDevice::lineTo(DevicePoint point) {
  operations_.push_back("lineTo " + pointText(point));
}

void PdfRecordingDevice::ellipseArc(double centreX, double centreY, double radiusX,
                                    double radiusY, double startDegrees, double endDegrees) {
  std::string line = "ellipseArc";
  // The six values in parameter order, each after one space and formatted by appendDxfNumber.
  for (const double value : {centreX, centreY, radiusX, radiusY, startDegrees, endDegrees}) {
    line += ' ';
    appendDxfNumber(line, value);
  }
  operations_.push_back(std::move(line));
}

void PdfRecordingDevice::closePath() { operations_.emplace_back("closePath"); }

void PdfRecordingDevice::fill(RgbColour colour) {
  operations_.push_back("fill " + colourText(colour));
}

void PdfRecordingDevice::stroke(const PdfPen& pen) {
  // Any style other than Dashed is written as solid.
  operations_.push_back("stroke " + std::to_string(pen.width) + ' ' + colourText(pen.colour) +
                        (pen.style == PenStyle::Dashed ? " dashed" : " solid"));
}

void PdfRecordingDevice::text(DevicePoint topLeft, int sizePoints, int angleDegrees,
                              std::string_view utf8) {
  // The text comes last, between double quotes, after the position, size and angle.
  operations_.push_back("text " + pointText(topLeft) + ' ' + std::to_string(sizePoints) + ' ' +
                        std::to_string(angleDegrees) + " \"" + std::string(utf8) + '"');
}

}  // namespace velda

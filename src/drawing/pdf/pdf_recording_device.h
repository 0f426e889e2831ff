#pragma once
// A PDF device that draws nothing and writes down every operation as one
// line of text, e.g. "moveTo 2835 1616" or "fill 255 255 255". Tests of the
// PDF page operations and the PDF canvas compare these lines.
#include <string>
#include <vector>

#include "drawing/pdf/pdf_device.h"

namespace velda {

class PdfRecordingDevice final : public PdfDevice {
 public:
  void beginPage(std::int32_t width, std::int32_t height) override;
  void endPage() override;
  void moveTo(DevicePoint point) override;
  void lineTo(DevicePoint point) override;
  void ellipseArc(double centreX, double centreY, double radiusX, double radiusY,
                  double startDegrees, double endDegrees) override;
  void closePath() override;
  void fill(RgbColour colour) override;
  void stroke(const PdfPen& pen) override;
  void text(DevicePoint topLeft, int sizePoints, int angleDegrees,
            std::string_view utf8) override;

  // The lines so far:
  //   "beginPage W H", "endPage", "moveTo X Y", "lineTo X Y",
  //   "ellipseArc CX CY RX RY START END" (two decimals), "closePath",
  //   "fill R G B", "stroke WIDTH R G B solid|dashed",
  //   "text X Y SIZE ANGLE \"TEXT\"".
  const std::vector<std::string>& operations() const { return operations_; }
  void clear() { operations_.clear(); }

 private:
  std::vector<std::string> operations_;
};

}  // namespace velda

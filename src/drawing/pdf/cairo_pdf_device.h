#pragma once
// The PDF device that writes a real file, through cairo's PDF surface: no
// display and no window toolkit, so batch mode can write PDF drawings too.
// The document is built in memory; the caller writes the finished bytes.
// Texts in Arial are set in Liberation Sans, which has the same metrics,
// and the font is embedded in the file.
#include <memory>
#include <string>

#include "base/outcome.h"
#include "drawing/pdf/pdf_device.h"

namespace velda {

// The face that stands in for "Arial" on the page.
inline constexpr const char* kPdfFontFamily = "Liberation Sans";

class CairoPdfDevice final : public PdfDevice {
 public:
  // A new, empty document. Fails with the reason when the font is not
  // installed or cairo cannot start a PDF.
  static Result<std::unique_ptr<CairoPdfDevice>> open();
  ~CairoPdfDevice() override;
  CairoPdfDevice(const CairoPdfDevice&) = delete;
  CairoPdfDevice& operator=(const CairoPdfDevice&) = delete;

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

  // Ends the document: the bytes of the PDF file, or the reason cairo gives
  // for failing (an operation it refused spoils the whole document). The
  // device takes no more operations afterwards.
  Result<std::string> finish();

 private:
  struct Cairo;
  explicit CairoPdfDevice(std::unique_ptr<Cairo> cairo);

  std::unique_ptr<Cairo> cairo_;
};

}  // namespace velda

#pragma once
// The PDF device that writes a real file: the cairo device inside the PDF
// module (libvelda_pdf.so beside the program), loaded on first use. The
// document is built in memory; the caller writes the finished bytes.
#include <memory>
#include <string>

#include "base/outcome.h"
#include "drawing/pdf/pdf_device.h"
#include "drawing/pdf/pdf_module.h"

namespace velda {

class ModulePdfDevice final : public PdfDevice {
 public:
  // A new, empty document. Fails with the reason when the module cannot be
  // loaded, the font is not installed or cairo cannot start a PDF.
  static Result<std::unique_ptr<ModulePdfDevice>> open();
  ~ModulePdfDevice() override;
  ModulePdfDevice(const ModulePdfDevice&) = delete;
  ModulePdfDevice& operator=(const ModulePdfDevice&) = delete;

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

  // Ends the document: the bytes of the PDF file, or the reason for failing.
  Result<std::string> finish();

 private:
  ModulePdfDevice(const VeldaPdfModule& module, VeldaPdfDocument* document);

  const VeldaPdfModule& module_;
  VeldaPdfDocument* document_;
};

}  // namespace velda

#include "drawing/pdf/pdf_canvas.h"

#include <algorithm>
#include <cmath>

#include "drawing/dxf_number_format.h"
#include "drawing/pdf/pdf_units.h"

namespace velda {
namespace {

constexpr int kBlack = 7;
constexpr int kRed = 1;

PenStyle penStyleOf(LineType lineType) {
  return lineType == LineType::Verdeckt2 ? PenStyle::Dashed : PenStyle::Solid;
}

// A text height in millimetres as the font size in points that gives
// capitals of about that height.
int fontSizeOf(double height) { return roundHalfEven(height * 4.1781 - 0.863); }

}  // namespace

void PdfCanvas::check(std::initializer_list<double> numbers) {
  if (numberFault_) return;
  for (const double value : numbers) {
    if (!isDrawableNumber(value)) {
      numberFault_ = value;
      return;
    }
  }
}

DevicePoint PdfCanvas::toDevice(double x, double y) const {
  return {CalcInPixel(x + kPdfLeftMargin), CalcInPixel(window_.top - y)};
}

void PdfCanvas::dxf_text(std::string_view /*layer*/, std::string_view text, double x, double y,
                         double height, double angle, double widthFactor) {
  check({x, y, height, angle, widthFactor});
  if (!window_.contains(y)) return;
  // The page places a text by the top of its character cell, which lies
  // half a millimetre above the capitals.
  const DevicePoint topLeft = toDevice(x, y + height + 0.5);
  // The page's fonts have no width of their own: a narrowed text is set in
  // the next smaller size that ends where the narrowed DXF text ends.
  int size = fontSizeOf(height);
  if (widthFactor < 1.0) size = std::max(1, static_cast<int>(std::floor(size * widthFactor)));
  if (angle == 0.0) {
    mirror_.pdf_text_waagrecht(topLeft, size, text);
  } else {
    mirror_.pdf_text_gedreht(topLeft, roundHalfEven(angle), size, text);
  }
}

// Page texts have no colour of their own: a coloured drawing text is black
// on the page like every other text.
void PdfCanvas::dxf_text_farbig(std::string_view layer, std::string_view text, double x,
                                double y, double height, double angle, int /*colour*/) {
  dxf_text(layer, text, x, y, height, angle);
}

void PdfCanvas::dxf_linie(std::string_view /*layer*/, LineType lineType, double x1, double y1,
                          double x2, double y2) {
  check({x1, y1, x2, y2});
  mirror_.pdf_linie(toDevice(x1, y1), toDevice(x2, y2), kPdfPenWidth, kBlack,
                    penStyleOf(lineType));
}

void PdfCanvas::dxf_linie_rot(std::string_view /*layer*/, LineType lineType, double x1,
                              double y1, double x2, double y2) {
  check({x1, y1, x2, y2});
  if (!window_.contains(y1) || !window_.contains(y2)) return;
  mirror_.pdf_linie(toDevice(x1, y1), toDevice(x2, y2), kPdfPenWidth, kRed,
                    penStyleOf(lineType));
}

std::optional<std::pair<DevicePoint, DevicePoint>> PdfCanvas::rectangleOnPage(
    double x1, double y1, double x2, double y2) const {
  if (window_.contains(y1) || window_.contains(y2)) {
    return std::pair{toDevice(x1, y1), toDevice(x2, y2)};
  }
  // A rectangle reaching across the whole page, such as a long layer: its
  // upper edge is drawn at ground level, above every later page's top.
  if (y1 >= window_.top && y2 <= window_.bottom) {
    return std::pair{toDevice(x1, 0.0), toDevice(x2, y2)};
  }
  return std::nullopt;
}

void PdfCanvas::dxf_rechteck(std::string_view /*layer*/, double x1, double y1, double x2,
                             double y2) {
  check({x1, y1, x2, y2});
  if (const auto corners = rectangleOnPage(x1, y1, x2, y2)) {
    mirror_.pdf_rechteck(corners->first, corners->second, kPdfPenWidth, kBlack,
                         PenStyle::Solid);
  }
}

void PdfCanvas::dxf_rechteck_voll(std::string_view /*layer*/, int colour, double x1, double y1,
                                  double x2, double y2) {
  check({x1, y1, x2, y2});
  if (const auto corners = rectangleOnPage(x1, y1, x2, y2)) {
    mirror_.pdf_rechteck_voll(corners->first, corners->second, kPdfPenWidth, colour,
                              PenStyle::Solid);
  }
}

std::vector<DevicePoint> PdfCanvas::devicePolygon() {
  std::vector<DevicePoint> points;
  points.reserve(vertices().count());
  for (std::size_t number = 1; number <= vertices().count(); ++number) {
    const DrawingPoint point = vertices().at(number);
    check({point.x, point.y});
    points.push_back(toDevice(point.x, point.y));
  }
  return points;
}

bool PdfCanvas::anyVertexInside() const {
  for (std::size_t number = 1; number <= vertices().count(); ++number) {
    if (window_.contains(vertices().at(number).y)) return true;
  }
  return false;
}

void PdfCanvas::dxf_plinie(std::string_view /*layer*/, LineType /*lineType*/) {
  // Polylines are drawn solid on the page whatever their line type.
  if (vertices().count() < 1) return;
  mirror_.pdf_plinie(devicePolygon(), kPdfPenWidth, kBlack, PenStyle::Solid);
}

void PdfCanvas::dxf_plinie_geschl(std::string_view /*layer*/) {
  const auto points = devicePolygon();
  if (!anyVertexInside()) return;
  mirror_.pdf_dreieck_geschl(points, kPdfPenWidth, kBlack, PenStyle::Solid);
}

void PdfCanvas::dxf_solid(std::string_view /*layer*/) {
  // The page fills the polygon through the points in buffer order, not in
  // the crosswise order of a DXF solid; the two agree for the triangles the
  // page drawings pass, whose first two corners are the same point.
  const auto points = devicePolygon();
  if (!anyVertexInside()) return;
  mirror_.pdf_dreieck_geschl_gef(points, kPdfPenWidth, kBlack, PenStyle::Solid);
}

void PdfCanvas::dxf_kreis(std::string_view /*layer*/, double x, double y, double radius) {
  check({x, y, radius});
  if (!window_.contains(y)) return;
  // A circle too small to show as a ring becomes a dot.
  if (radius < kPdfSmallestCircleRadius) {
    mirror_.pdf_kreis_voll(toDevice(x, y), CalcInPixel(kPdfSmallestCircleRadius), kPdfPenWidth,
                           kBlack, PenStyle::Solid);
  } else {
    mirror_.pdf_kreis(toDevice(x, y), CalcInPixel(radius), kPdfPenWidth, kBlack,
                      PenStyle::Solid);
  }
}

void PdfCanvas::dxf_bogen(std::string_view /*layer*/, double x, double y, double radius,
                          double startAngle, double endAngle) {
  check({x, y, radius, startAngle, endAngle});
  if (!window_.contains(y)) return;
  mirror_.pdf_bogen(pdfArcPoints(toDevice(x, y), CalcInPixel(radius), startAngle, endAngle),
                    kPdfPenWidth, kBlack, PenStyle::Solid);
}

}  // namespace velda

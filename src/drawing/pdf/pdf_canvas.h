#pragma once
// The PDF receiver of the drawing primitives. A drawing routine runs once
// for every page; the canvas shows the part of the drawing between the page
// window's top and bottom (drawing millimetres) and turns each primitive
// into a page operation, in device units, when its figure falls into that
// window. Lines are passed on whatever their place: beyond the page edges
// they are simply not seen.
//
// Device point of a drawing point (x, y): (CalcInPixel(x + 10),
// CalcInPixel(window top - y)); the sheet sits 10 mm from the page's left
// edge. Every shape is drawn with a pen 50 units wide in colour 7 (black)
// unless the primitive names another colour.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/drawing_canvas.h"
#include "drawing/pdf/pdf_mirror.h"

namespace velda {

inline constexpr int kPdfPenWidth = 50;
// The sheet lies this far from the page's left edge.
inline constexpr double kPdfLeftMargin = 10.0;
// Circles smaller than this radius become filled dots of this radius.
inline constexpr double kPdfSmallestCircleRadius = 0.4;

// The part of the drawing one page shows, in drawing millimetres; a y is
// inside when bottom < y < top.
struct PdfPageWindow {
  std::int32_t top = 0;
  std::int32_t bottom = 0;
  bool contains(double y) const { return bottom < y && y < top; }
};

class PdfCanvas final : public DrawingCanvas {
 public:
  explicit PdfCanvas(PdfMirror& mirror) : mirror_(mirror) {}

  void setPageWindow(PdfPageWindow window) { window_ = window; }
  PdfPageWindow pageWindow() const { return window_; }

  void dxf_text(std::string_view layer, std::string_view text, double x, double y,
                double height, double angle, double widthFactor = 1.0) override;
  void dxf_text_farbig(std::string_view layer, std::string_view text, double x, double y,
                       double height, double angle, int colour) override;
  void dxf_linie(std::string_view layer, LineType lineType, double x1, double y1, double x2,
                 double y2) override;
  void dxf_linie_rot(std::string_view layer, LineType lineType, double x1, double y1,
                     double x2, double y2) override;
  void dxf_rechteck(std::string_view layer, double x1, double y1, double x2,
                    double y2) override;
  void dxf_rechteck_voll(std::string_view layer, int colour, double x1, double y1, double x2,
                         double y2) override;
  void dxf_plinie(std::string_view layer, LineType lineType) override;
  void dxf_plinie_geschl(std::string_view layer) override;
  void dxf_solid(std::string_view layer) override;
  void dxf_kreis(std::string_view layer, double x, double y, double radius) override;
  void dxf_bogen(std::string_view layer, double x, double y, double radius, double startAngle,
                 double endAngle) override;

  // The first number of the drawing that no sheet can hold (not finite, or
  // beyond the largest drawing number), on whatever page it came; such a
  // drawing must not be written. nullopt while every number was drawable.
  const std::optional<double>& numberFault() const { return numberFault_; }

 private:
  DevicePoint toDevice(double x, double y) const;
  // Where a rectangle is drawn: the corners as given when one of the two
  // y lies inside the window; with y1 at or above the window's top and y2
  // at or below its bottom, the upper edge moved to drawing y 0; nullopt
  // when it is not drawn.
  std::optional<std::pair<DevicePoint, DevicePoint>> rectangleOnPage(double x1, double y1,
                                                                     double x2, double y2) const;
  // Vertices 1..count of the vertex buffer, checked and converted.
  std::vector<DevicePoint> devicePolygon();
  bool anyVertexInside() const;
  void check(std::initializer_list<double> numbers);

  PdfMirror& mirror_;
  PdfPageWindow window_;
  std::optional<double> numberFault_;
};

}  // namespace velda

#pragma once
// What a PDF page can be asked to do, in device units (1/7200 inch, origin
// top-left, y downwards): pages, paths filled and outlined, and text. The
// page operations and the drawing primitives above decide what to draw;
// a device only draws it. The cairo device writes the PDF file, the
// recording device lets tests read what would have been drawn.
#include <cstdint>
#include <string_view>

#include "drawing/pdf/pdf_colour.h"

namespace velda {

struct DevicePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

// The pen style of a shape's outline ("art"): solid, or dashed for hidden
// lines.
enum class PenStyle { Solid, Dashed };

struct PdfPen {
  std::int32_t width = 0;  // device units
  RgbColour colour;
  PenStyle style = PenStyle::Solid;
  friend bool operator==(const PdfPen&, const PdfPen&) = default;
};

class PdfDevice {
 public:
  virtual ~PdfDevice() = default;

  // Starts a page of this size; exactly one page is open until endPage().
  virtual void beginPage(std::int32_t width, std::int32_t height) = 0;
  virtual void endPage() = 0;

  // The path of the next shape. moveTo starts a piece of it, lineTo and
  // ellipseArc extend it (an arc on an empty path starts at its own first
  // point), closePath joins the piece back to its start.
  virtual void moveTo(DevicePoint point) = 0;
  virtual void lineTo(DevicePoint point) = 0;
  // An arc of the axis-parallel ellipse with this centre and radii, from
  // startDegrees to endDegrees (endDegrees > startDegrees), both measured
  // counter-clockwise as seen on the page from the direction to the right
  // and drawn counter-clockwise; the angles are those of the ellipse's
  // parameter, so 90 is always the top of the ellipse.
  virtual void ellipseArc(double centreX, double centreY, double radiusX, double radiusY,
                          double startDegrees, double endDegrees) = 0;
  virtual void closePath() = 0;
  // Fills the path (alternate rule, as the page canvas fills polygons) and
  // keeps it for the outline that follows.
  virtual void fill(RgbColour colour) = 0;
  // Draws the path with the pen and forgets it.
  virtual void stroke(const PdfPen& pen) = 0;

  // Black text in the Arial face at sizePoints, the top-left corner of its
  // first character cell at topLeft, turned counter-clockwise about that
  // corner by angleDegrees. The text is UTF-8.
  virtual void text(DevicePoint topLeft, int sizePoints, int angleDegrees,
                    std::string_view utf8) = 0;
};

}  // namespace velda

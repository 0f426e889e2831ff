#pragma once
// The one interface every drawing routine draws through. A routine never
// knows whether its figures end up as DXF entities, on a PDF page or in a
// test's recording: each receiver implements the same primitives.
//
// Coordinates, heights and radii are millimetres on the sheet (x to the
// right, y upwards, 0 at the top reference line, depths negative); angles are
// degrees, counter-clockwise. Layer names and texts are UTF-8.
#include <string_view>

#include "drawing/line_type.h"
#include "drawing/vertex_buffer.h"

namespace velda {

class DrawingCanvas {
 public:
  virtual ~DrawingCanvas() = default;

  // Text left-aligned on its base line at (x, y). A width factor below 1
  // draws the characters narrower than their height would make them, so a
  // value too long for its box still ends inside it.
  virtual void dxf_text(std::string_view layer, std::string_view text, double x, double y,
                        double height, double angle, double widthFactor = 1.0) = 0;
  // The same text in a DXF colour number instead of black/white.
  virtual void dxf_text_farbig(std::string_view layer, std::string_view text, double x,
                               double y, double height, double angle, int colour) = 0;
  // Line from (x1, y1) to (x2, y2), black/white.
  virtual void dxf_linie(std::string_view layer, LineType lineType, double x1, double y1,
                         double x2, double y2) = 0;
  // The same line in red (the probing diagram's curve).
  virtual void dxf_linie_rot(std::string_view layer, LineType lineType, double x1, double y1,
                             double x2, double y2) = 0;
  // Outline of the axis-parallel rectangle with opposite corners (x1, y1), (x2, y2).
  virtual void dxf_rechteck(std::string_view layer, double x1, double y1, double x2,
                            double y2) = 0;
  // The same rectangle filled in a DXF colour number.
  virtual void dxf_rechteck_voll(std::string_view layer, int colour, double x1, double y1,
                                 double x2, double y2) = 0;
  // Open polyline through points 1..count of the vertex buffer.
  virtual void dxf_plinie(std::string_view layer, LineType lineType) = 0;
  // Closed polyline through points 1..count of the vertex buffer.
  virtual void dxf_plinie_geschl(std::string_view layer) = 0;
  // Filled quadrilateral with the corners 1, 2, 3, 4 of the vertex buffer;
  // corners 3 and 4 are joined crosswise, so a quadrilateral is passed in the
  // order 1, 2, 4, 3 around its outline (a triangle repeats its last corner).
  virtual void dxf_solid(std::string_view layer) = 0;
  // Circle with centre (x, y).
  virtual void dxf_kreis(std::string_view layer, double x, double y, double radius) = 0;
  // Arc with centre (x, y), counter-clockwise from startAngle to endAngle.
  virtual void dxf_bogen(std::string_view layer, double x, double y, double radius,
                         double startAngle, double endAngle) = 0;

  // The logos' own primitives, which only a drawing file holds: a PDF page
  // leaves them out, as it leaves out the whole title block.
  // The filled quadrilateral of dxf_solid in a DXF colour number.
  virtual void dxf_solid_farbig(std::string_view /*layer*/, int /*colour*/) {}
  // Part of an ellipse: centre, end point of the major axis relative to the
  // centre, ratio of minor to major axis, and the parameters (radians) it
  // runs between, counter-clockwise.
  struct Ellipse {
    double centreX = 0, centreY = 0;
    double majorX = 0, majorY = 0;
    double ratio = 1;
    double startParameter = 0, endParameter = 0;
  };
  virtual void dxf_ellipse(std::string_view /*layer*/, int /*colour*/, const Ellipse& /*e*/) {}

  // The vertex buffer the polyline and solid primitives read.
  VertexBuffer& vertices() { return vertices_; }
  const VertexBuffer& vertices() const { return vertices_; }

 private:
  VertexBuffer vertices_;
};

}  // namespace velda

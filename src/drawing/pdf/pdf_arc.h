#pragma once
// Arcs on a PDF page. The page canvas takes an arc as four points: two
// opposite corners of the ellipse's bounding rectangle and one point on
// each of the rays from the centre through the arc's start and end. These
// functions turn a drawing's arc into those points and the points into the
// ellipse arc a device draws.
#include <cstdint>

#include "drawing/pdf/pdf_device.h"

namespace velda {

struct PdfArcPoints {
  DevicePoint corner1;   // (x1, y1)
  DevicePoint corner2;   // (x2, y2)
  DevicePoint startRay;  // (x3, y3)
  DevicePoint endRay;    // (x4, y4)
  friend bool operator==(const PdfArcPoints&, const PdfArcPoints&) = default;
};

// The points of a circular arc with this centre and radius in device units,
// counter-clockwise from startDegrees to endDegrees. A radius of 0 still
// gets a rectangle two units wide and high, so the canvas has an ellipse to
// draw. The ray points lie 10 units beyond the circle.
PdfArcPoints pdfArcPoints(DevicePoint centre, std::int32_t radius, double startDegrees,
                          double endDegrees);

struct EllipseArc {
  double centreX = 0.0;
  double centreY = 0.0;
  double radiusX = 0.0;
  double radiusY = 0.0;
  double startDegrees = 0.0;  // counter-clockwise as seen on the page
  double endDegrees = 0.0;    // always above startDegrees, by at most 360
};

// The arc the four points describe: the ellipse inscribed in the rectangle,
// from where the start ray meets it counter-clockwise to where the end ray
// meets it. Rays in the same direction give the whole ellipse.
EllipseArc ellipseArcOf(const PdfArcPoints& points);

}  // namespace velda

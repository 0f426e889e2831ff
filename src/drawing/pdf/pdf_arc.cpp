#include "drawing/pdf/pdf_arc.h"

#include <cmath>
#include <numbers>

#include "drawing/pdf/pdf_units.h"

namespace velda {
namespace {

constexpr double kRadiansPerDegree = 2.0 * std::numbers::pi / 360.0;
// How far beyond the circle the ray points lie.
constexpr double kRayOverhang = 10.0;

// A sum of device coordinates, kept inside the 32-bit range.
std::int32_t offset(std::int32_t base, double by) {
  return roundHalfEven(static_cast<double>(base) + by);
}

// A ray point: the direction of the angle, measured counter-clockwise on a
// page whose y grows downwards.
DevicePoint rayPoint(DevicePoint centre, double length, double degrees) {
  const double radians = degrees * kRadiansPerDegree;
  return {offset(centre.x, roundHalfEven(std::cos(radians) * length)),
          offset(centre.y, -static_cast<double>(roundHalfEven(std::sin(radians) * length)))};
}

// The ellipse parameter, in degrees counter-clockwise on the page, at which
// the ray through (dx, dy) from the centre meets the ellipse.
double parameterDegrees(double dx, double dy, double radiusX, double radiusY) {
  if (radiusX > 0.0 && radiusY > 0.0) {
    dx /= radiusX;
    dy /= radiusY;
  }
  // 0 - dy rather than -dy: a ray straight to the left is 180, not -180.
  return std::atan2(0.0 - dy, dx) / kRadiansPerDegree;
}

}  // namespace

PdfArcPoints pdfArcPoints(DevicePoint centre, std::int32_t radius, double startDegrees,
                          double endDegrees) {
  PdfArcPoints points;
  points.corner2 = {offset(centre.x, -static_cast<double>(radius)),
                    offset(centre.y, -static_cast<double>(radius))};
  points.corner1 = radius == 0
                       ? DevicePoint{offset(points.corner2.x, 2), offset(points.corner2.y, 2)}
                       : DevicePoint{offset(centre.x, radius), offset(centre.y, radius)};
  const double rayLength = static_cast<double>(radius) + kRayOverhang;
  points.startRay = rayPoint(centre, rayLength, startDegrees);
  points.endRay = rayPoint(centre, rayLength, endDegrees);
  return points;
}

EllipseArc ellipseArcOf(const PdfArcPoints& points) {
  const double x1 = points.corner1.x, y1 = points.corner1.y;
  const double x2 = points.corner2.x, y2 = points.corner2.y;
  EllipseArc arc;
  arc.centreX = (x1 + x2) / 2.0;
  arc.centreY = (y1 + y2) / 2.0;
  arc.radiusX = std::abs(x1 - x2) / 2.0;
  arc.radiusY = std::abs(y1 - y2) / 2.0;
  arc.startDegrees = parameterDegrees(points.startRay.x - arc.centreX,
                                      points.startRay.y - arc.centreY, arc.radiusX, arc.radiusY);
  arc.endDegrees = parameterDegrees(points.endRay.x - arc.centreX,
                                    points.endRay.y - arc.centreY, arc.radiusX, arc.radiusY);
  // The arc always runs counter-clockwise; meeting the start again closes it.
  while (arc.endDegrees <= arc.startDegrees) arc.endDegrees += 360.0;
  return arc;
}

}  // namespace velda

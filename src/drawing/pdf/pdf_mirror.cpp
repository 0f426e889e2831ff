/*
 * Translates the German-named page operations into PdfDevice path calls. It converts page sizes to
 * device units and DXF colour numbers to pens through farbe_neu_setzen. Every shape builds its
 * path and ends with stroke, so no path carries over into the next shape. Outlined shapes are
 * first filled with brush_. paintFilled sets brush_ to the outline colour for one shape and
 * afterwards leaves it at kPdfWhite.
 */
#include "drawing/pdf/pdf_mirror.h"

#include "drawing/pdf/pdf_units.h"

namespace velda {

// The width passes through in device units. An unlisted colour number becomes white, which gives
// an invisible pen on white paper.
PdfPen PdfMirror::pen(int dicke, int farbe, PenStyle art) {
  return {dicke, farbe_neu_setzen(farbe), art};
}

// Width and height arrive in millimetres and are converted by CalcInPixel.
void PdfMirror::pdf_neue_seite(int breite, int hoehe) {
  device_.beginPage(CalcInPixel(breite), CalcInPixel(hoehe));
}

void PdfMirror::pdf_ende_seite() { device_.endPage(); }

void PdfMirror::pdf_text_waagrecht(DevicePoint topLeft, int hoehe, std::string_view text) {
  device_.text(topLeft, hoehe, 0, text);
}

// Here winkel comes before hoehe, the reverse of the device's text argument order.
void PdfMirror::pdf_text_gedreht(DevicePoint topLeft, int winkel, int hoehe,
                                 std::string_view text) {
  device_.text(topLeft, hoehe, winkel, text);
}

void PdfMirror::pdf_linie(DevicePoint from, DevicePoint to, int dicke, int farbe, PenStyle art) {
  device_.moveTo(from);
  device_.lineTo(to);
  device_.stroke(pen(dicke, farbe, art));
}

// The corners go corner1, (x2, y1), corner2, (x1, y2). Any two opposite corners therefore give the
// same axis-parallel rectangle.
void PdfMirror::rectanglePath(DevicePoint corner1, DevicePoint corner2) {
  device_.moveTo(corner1);
  device_.lineTo({corner2.x, corner1.y});
  device_.lineTo(corner2);
  device_.lineTo({corner1.x, corner2.y});
  device_.closePath();
}

// Needs a non-empty vector because of front(); both polygon callers return early on empty input.
void PdfMirror::polygonPath(const std::vector<DevicePoint>& points) {
  device_.moveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) device_.lineTo(points[i]);
  device_.closePath();
}

// A full 0 to 360 arc starts the path at its own first point, so no moveTo is needed.
void PdfMirror::circlePath(DevicePoint centre, std::int32_t rad) {
  device_.ellipseArc(centre.x, centre.y, rad, rad, 0.0, 360.0);
  device_.closePath();
}

// Fill must come first: fill keeps the path for the outline, while stroke forgets it.
void PdfMirror::paint(const PdfPen& outline) {
  device_.fill(brush_);
  device_.stroke(outline);
}

// The fill takes the outline's colour, so the shape appears solid in one colour.
void PdfMirror::paintFilled(int dicke, int farbe, PenStyle art) {
  const PdfPen outline = pen(dicke, farbe, art);
  brush_ = outline.colour;
  paint(outline);
  brush_ = kPdfWhite;
}

void PdfMirror::pdf_rechteck(DevicePoint corner1, DevicePoint corner2, int dicke, int farbe,
                             PenStyle art) {
  rectanglePath(corner1, corner2);
  paint(pen(dicke, farbe, art));
}

void PdfMirror::pdf_rechteck_voll(DevicePoint corner1, DevicePoint corner2, int dicke,
                                  int farbe, PenStyle art) {
  rectanglePath(corner1, corner2);
  paintFilled(dicke, farbe, art);
}

void PdfMirror::pdf_plinie(const std::vector<DevicePoint>& points, int dicke, int farbe,
                           PenStyle art) {
  // With fewer than two points nothing is drawn and no path is left behind.
  if (points.size() < 2) return;
  device_.moveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) device_.lineTo(points[i]);
  device_.stroke(pen(dicke, farbe, art));
}

void PdfMirror::pdf_dreieck_geschl(const std::vector<DevicePoint>& points, int dicke, int farbe,
                                   PenStyle art) {
  if (points.empty()) return;
  polygonPath(points);
  paint(pen(dicke, farbe, art));
}

void PdfMirror::pdf_dreieck_geschl_gef(const std::vector<DevicePoint>& points, int dicke,
                                       int farbe, PenStyle art) {
  if (points.empty()) return;
  polygonPath(points);
  paintFilled(dicke, farbe, art);
}

void PdfMirror::pdf_kreis(DevicePoint centre, std::int32_t rad, int dicke, int farbe,
                          PenStyle art) {
  circlePath(centre, rad);
  paint(pen(dicke, farbe, art));
}

void PdfMirror::pdf_kreis_voll(DevicePoint centre, std::int32_t rad, int dicke, int farbe,
                               PenStyle art) {
  circlePath(centre, rad);
  paintFilled(dicke, farbe, art);
}

// ellipseArcOf turns the four points into an arc whose endDegrees exceeds startDegrees, as the
// device requires. The arc is stroked open, without closePath.
void PdfMirror::pdf_bogen(const PdfArcPoints& points, int dicke, int farbe, PenStyle art) {
  const EllipseArc arc = ellipseArcOf(points);
  device_.ellipseArc(arc.centreX, arc.centreY, arc.radiusX, arc.radiusY, arc.startDegrees,
                     arc.endDegrees);
  device_.stroke(pen(dicke, farbe, art));
}

}  // namespace velda

#pragma once
// The page operations of the PDF mirror: pages, texts and shapes in device
// units, drawn with a pen (width "dicke", DXF colour "farbe", style "art")
// and a brush. The brush is solid white except while a filled shape is drawn,
// and the outline shapes are filled with it too, so a rectangle, polygon or
// circle drawn in outline hides whatever lies beneath it on the same page.
#include <cstdint>
#include <string_view>
#include <vector>

#include "drawing/pdf/pdf_arc.h"
#include "drawing/pdf/pdf_device.h"

namespace velda {

class PdfMirror {
 public:
  explicit PdfMirror(PdfDevice& device) : device_(device) {}

  // `pdf_neue_seite`: a page of breite x hoehe millimetres.
  void pdf_neue_seite(int breite, int hoehe);
  // `pdf_ende_seite`
  void pdf_ende_seite();

  // `pdf_text_waagrecht`: text at font size hoehe (points), its top-left
  // corner at the point.
  void pdf_text_waagrecht(DevicePoint topLeft, int hoehe, std::string_view text);
  // `pdf_text_gedreht`: the same text turned counter-clockwise by winkel
  // degrees about that corner.
  void pdf_text_gedreht(DevicePoint topLeft, int winkel, int hoehe, std::string_view text);

  // `pdf_linie`: a line in the pen.
  void pdf_linie(DevicePoint from, DevicePoint to, int dicke, int farbe, PenStyle art);
  // `pdf_rechteck`: the rectangle with these opposite corners, outlined and
  // filled with the current brush.
  void pdf_rechteck(DevicePoint corner1, DevicePoint corner2, int dicke, int farbe,
                    PenStyle art);
  // `pdf_rechteck_voll`: the same rectangle filled in the colour.
  void pdf_rechteck_voll(DevicePoint corner1, DevicePoint corner2, int dicke, int farbe,
                         PenStyle art);
  // `pdf_plinie`: an open polyline through the points; fewer than two draw
  // nothing.
  void pdf_plinie(const std::vector<DevicePoint>& points, int dicke, int farbe, PenStyle art);
  // `pdf_dreieck_geschl`: the closed polygon through the points, filled with
  // the current brush.
  void pdf_dreieck_geschl(const std::vector<DevicePoint>& points, int dicke, int farbe,
                          PenStyle art);
  // `pdf_dreieck_geschl_gef`: the same polygon filled in the colour.
  void pdf_dreieck_geschl_gef(const std::vector<DevicePoint>& points, int dicke, int farbe,
                              PenStyle art);
  // `pdf_kreis`: the circle of radius rad about the centre, filled with the
  // current brush.
  void pdf_kreis(DevicePoint centre, std::int32_t rad, int dicke, int farbe, PenStyle art);
  // `pdf_kreis_voll`: the same circle filled in the colour.
  void pdf_kreis_voll(DevicePoint centre, std::int32_t rad, int dicke, int farbe, PenStyle art);
  // `pdf_bogen`: the arc the four points describe (see ellipseArcOf).
  void pdf_bogen(const PdfArcPoints& points, int dicke, int farbe, PenStyle art);

  // The brush the outline shapes are filled with: white between shapes.
  RgbColour brush() const { return brush_; }

 private:
  static PdfPen pen(int dicke, int farbe, PenStyle art);
  void rectanglePath(DevicePoint corner1, DevicePoint corner2);
  void polygonPath(const std::vector<DevicePoint>& points);
  void circlePath(DevicePoint centre, std::int32_t rad);
  // Fills the path with the current brush and outlines it.
  void paint(const PdfPen& outline);
  // Fills the path in the colour, outlines it, and sets the brush back to white.
  void paintFilled(int dicke, int farbe, PenStyle art);

  PdfDevice& device_;
  RgbColour brush_ = kPdfWhite;
};

}  // namespace velda

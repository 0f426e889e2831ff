#pragma once
// The drawing primitives painted on the screen: the third receiver beside
// the DXF writer and the PDF page. The painter's world transform, which the
// view sets, takes sheet millimetres (y upwards) to pixels; this canvas
// draws in millimetres. Colours come from the PDF colour table (colour 7
// black on the white sheet), texts are set in Liberation Sans with the
// capitals as high as the drawing's text height, and dashed lines follow
// the dash pattern of the drawing templates.
#include <QFont>
#include <QPainterPath>
#include <QStaticText>
#include <QTransform>
#include <string>
#include <unordered_map>

#include "drawing/drawing_canvas.h"

class QPainter;

namespace velda::gui {

// Laid-out texts kept from one paint to the next: a drawing has hundreds of
// texts, and after a commit nearly all are the same as before, so only the
// changed ones are shaped again.
class PreviewTextCache {
 public:
  QStaticText& text(std::string_view utf8);
  std::size_t size() const { return texts_.size(); }

 private:
  std::unordered_map<std::string, QStaticText> texts_;
};

class PreviewCanvas final : public DrawingCanvas {
 public:
  // Without a cache every text is laid out as it is drawn.
  explicit PreviewCanvas(QPainter& painter, PreviewTextCache* texts = nullptr);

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
  void dxf_solid_farbig(std::string_view layer, int colour) override;
  void dxf_ellipse(std::string_view layer, int colour, const Ellipse& e) override;
  void dxf_kreis(std::string_view layer, double x, double y, double radius) override;
  void dxf_bogen(std::string_view layer, double x, double y, double radius, double startAngle,
                 double endAngle) override;

  // Primitives painted so far, one per call.
  int primitiveCount() const { return count_; }

 private:
  void text(std::string_view text, double x, double y, double height, double angle,
            double widthFactor, int colour);
  void line(LineType lineType, int colour, double x1, double y1, double x2, double y2);
  // The path through the vertex buffer's points 1..count.
  QPainterPath vertexPath(bool closed) const;
  // Outlines a path in a colour, dashed for the hidden-line type.
  void stroke(const QPainterPath& path, int colour, LineType lineType);
  void fill(const QPainterPath& path, int colour);

  QPainter& painter_;
  PreviewTextCache* texts_;
  QTransform sheet_;  // the painter's transform for sheet millimetres
  QFont font_;
  double capHeight_ = 0.0;  // of font_, in its own pixels
  double ascent_ = 0.0;
  int count_ = 0;
};

}  // namespace velda::gui

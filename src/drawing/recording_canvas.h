#pragma once
// A receiver that only remembers what was drawn: one record per primitive
// call, with the vertex buffer's points copied for the polygon primitives.
// Tests of drawing routines compare these records (or their text form)
// instead of DXF lines.
#include <string>
#include <string_view>
#include <vector>

#include "drawing/drawing_canvas.h"

namespace velda {

enum class Primitive {
  Text,
  TextFarbig,
  Linie,
  LinieRot,
  Rechteck,
  RechteckVoll,
  Plinie,
  PlinieGeschl,
  Solid,
  SolidFarbig,
  Ellipse,
  Kreis,
  Bogen,
};

struct RecordedCall {
  Primitive primitive = Primitive::Text;
  std::string layer;
  std::string text;                          // dxf_text, dxf_text_farbig
  LineType lineType = LineType::Continuous;  // dxf_linie, dxf_linie_rot, dxf_plinie
  int colour = 0;  // dxf_text_farbig, dxf_rechteck_voll, dxf_solid_farbig, dxf_ellipse
  double widthFactor = 1.0;                  // dxf_text
  // The numeric parameters in the order the primitive takes them.
  std::vector<double> numbers;
  // dxf_plinie, dxf_plinie_geschl: points 1..count; dxf_solid: points 1..4.
  std::vector<DrawingPoint> points;
  friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

class RecordingCanvas final : public DrawingCanvas {
 public:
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
  // Numbers: centre, major axis end, ratio, start and end parameter.
  void dxf_ellipse(std::string_view layer, int colour, const Ellipse& e) override;
  void dxf_kreis(std::string_view layer, double x, double y, double radius) override;
  void dxf_bogen(std::string_view layer, double x, double y, double radius, double startAngle,
                 double endAngle) override;

  const std::vector<RecordedCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

  // One line per call, numbers with two decimals as in the DXF, e.g.
  // "dxf_linie SIG_SCHICHT C 0.00 -5.00 20.00 -5.00"; a narrowed text ends
  // with "width" and its width factor.
  std::vector<std::string> describe() const;

 private:
  RecordedCall& record(Primitive primitive, std::string_view layer);

  std::vector<RecordedCall> calls_;
};

// The primitive's own name ("dxf_rechteck_voll").
std::string_view primitiveName(Primitive primitive);

// One call as the single line describe() gives.
std::string describeCall(const RecordedCall& call);

}  // namespace velda

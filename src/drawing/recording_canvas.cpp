/*
 * Records DXF drawing calls in memory instead of emitting them, and renders the recording as one
 * text line per call. Each dxf_ method appends a RecordedCall through record(), storing its
 * numeric arguments in a fixed order. Polylines and solids take their points from the vertex
 * buffer, which must therefore be filled before the call. describe walks the calls in recording
 * order, and describeCall prints each one by its primitive name with only the fields that its
 * primitive uses.
 */
#include "drawing/recording_canvas.h"

#include <array>

#include "drawing/dxf_number_format.h"

namespace velda {
namespace {

struct PrimitiveEntry {
  Primitive primitive;
  std::string_view name;
};

// Lookup is a linear search by value, so entry order does not matter; a primitive missing here
// prints as "?".
constexpr std::array<PrimitiveEntry, 13> kPrimitiveNames{{
    {Primitive::Text, "dxf_text"},
    {Primitive::TextFarbig, "dxf_text_farbig"},
    {Primitive::Linie, "dxf_linie"},
    {Primitive::LinieRot, "dxf_linie_rot"},
    {Primitive::Rechteck, "dxf_rechteck"},
    {Primitive::RechteckVoll, "dxf_rechteck_voll"},
    {Primitive::Plinie, "dxf_plinie"},
    {Primitive::PlinieGeschl, "dxf_plinie_geschl"},
    {Primitive::Solid, "dxf_solid"},
    {Primitive::SolidFarbig, "dxf_solid_farbig"},
    {Primitive::Ellipse, "dxf_ellipse"},
    {Primitive::Kreis, "dxf_kreis"},
    {Primitive::Bogen, "dxf_bogen"},
}};

// These three predicates decide which optional fields describeCall prints for each primitive.
bool hasColour(Primitive primitive) {
  return primitive == Primitive::TextFarbig || primitive == Primitive::RechteckVoll ||
         primitive == Primitive::SolidFarbig || primitive == Primitive::Ellipse;
}

bool hasText(Primitive primitive) {
  return primitive == Primitive::Text || primitive == Primitive::TextFarbig;
}

bool hasLineType(Primitive primitive) {
  return primitive == Primitive::Linie || primitive == Primitive::LinieRot ||
         primitive == Primitive::Plinie;
}

}  // namespace

std::string_view primitiveName(Primitive primitive) {
  for (const auto& entry : kPrimitiveNames) {
    if (entry.primitive == primitive) return entry.name;
  }
  return "?";
}

// Calls are appended, so they keep the order in which they were made. Every caller fills the
// returned entry at once, before recording anything else.
RecordedCall& RecordingCanvas::record(Primitive primitive, std::string_view layer) {
  RecordedCall& call = calls_.emplace_back();
  call.primitive = primitive;
  call.layer = layer;
  return call;
}

void RecordingCanvas::dxf_text(std::string_view layer, std::string_view text, double x,
                               double y, double height, double angle, double widthFactor) {
  RecordedCall& call = record(Primitive::Text, layer);
  call.text = text;
  // The numbers keep the order x, y, height, angle; the width factor is stored apart and printed
  // only when it differs from 1.
  call.numbers = {x, y, height, angle};
  call.widthFactor = widthFactor;
}

void RecordingCanvas::dxf_text_farbig(std::string_view layer, std::string_view text, double x,
                                      double y, double height, double angle, int colour) {
  RecordedCall& call = record(Primitive::TextFarbig, layer);
  call.text = text;
  call.colour = colour;
  call.numbers = {x, y, height, angle};
}

void RecordingCanvas::dxf_linie(std::string_view layer, LineType lineType, double x1,
                                double y1, double x2, double y2) {
  RecordedCall& call = record(Primitive::Linie, layer);
  call.lineType = lineType;
  call.numbers = {x1, y1, x2, y2};
}

void RecordingCanvas::dxf_linie_rot(std::string_view layer, LineType lineType, double x1,
                                    double y1, double x2, double y2) {
  RecordedCall& call = record(Primitive::LinieRot, layer);
  call.lineType = lineType;
  call.numbers = {x1, y1, x2, y2};
}

void RecordingCanvas::dxf_rechteck(std::string_view layer, double x1, double y1, double x2,
                                   double y2) {
  record(Primitive::Rechteck, layer).numbers = {x1, y1, x2, y2};
}

void RecordingCanvas::dxf_rechteck_voll(std::string_view layer, int colour, double x1,
                                        double y1, double x2, double y2) {
  RecordedCall& call = record(Primitive::RechteckVoll, layer);
  call.colour = colour;
  call.numbers = {x1, y1, x2, y2};
}

void RecordingCanvas::dxf_plinie(std::string_view layer, LineType lineType) {
  RecordedCall& call = record(Primitive::Plinie, layer);
  call.lineType = lineType;
  // The recorded call holds its own points, taken from the buffer as it is at the moment of the
  // call.
  call.points = vertices().points();
}

void RecordingCanvas::dxf_plinie_geschl(std::string_view layer) {
  record(Primitive::PlinieGeschl, layer).points = vertices().points();
}

void RecordingCanvas::dxf_solid(std::string_view layer) {
  RecordedCall& call = record(Primitive::Solid, layer);
  for (std::size_t number = 1; number <= 4; ++number) {
    // A solid takes exactly the vertices numbered 1 to 4, whatever else the buffer holds.
    call.points.push_back(vertices().at(number));
  }
}

void RecordingCanvas::dxf_solid_farbig(std::string_view layer, int colour) {
  RecordedCall& call = record(Primitive::SolidFarbig, layer);
  call.colour = colour;
  for (std::size_t number = 1; number <= 4; ++number) {
    call.points.push_back(vertices().at(number));
  }
}

void RecordingCanvas::dxf_ellipse(std::string_view layer, int colour, const Ellipse& e) {
  RecordedCall& call = record(Primitive::Ellipse, layer);
  call.colour = colour;
  // The ellipse is stored as seven numbers in this order: centre, major axis, ratio, then start
  // and end parameter.
  call.numbers = {e.centreX, e.centreY, e.majorX, e.majorY, e.ratio, e.startParameter,
                  e.endParameter};
}

void RecordingCanvas::dxf_kreis(std::string_view layer, double x, double y, double radius) {
  record(Primitive::Kreis, layer).numbers = {x, y, radius};
}

void RecordingCanvas::dxf_bogen(std::string_view layer, double x, double y, double radius,
                                double startAngle, double endAngle) {
  record(Primitive::Bogen, layer).numbers = {x, y, radius, startAngle, endAngle};
}

// Fields print in a fixed order: name, layer, line type code, colour, quoted text, numbers, points
// as "(x y)", then " width" and the factor. For example, a dxf_kreis call prints its name, its
// layer, then x, y and radius. The text is put between quotes as it stands.
std::string describeCall(const RecordedCall& call) {
  std::string text(primitiveName(call.primitive));
  text += ' ';
  text += call.layer;
  if (hasLineType(call.primitive)) {
    text += ' ';
    text += lineTypeCode(call.lineType);
  }
  if (hasColour(call.primitive)) {
    text += ' ';
    text += std::to_string(call.colour);
  }
  if (hasText(call.primitive)) {
    text += " \"";
    text += call.text;
    text += '"';
  }
  for (const double value : call.numbers) {
    text += ' ';
    appendDxfNumber(text, value);
  }
  for (const auto& point : call.points) {
    text += " (";
    appendDxfNumber(text, point.x);
    text += ' ';
    appendDxfNumber(text, point.y);
    text += ')';
  }
  // Of the methods here only dxf_text sets widthFactor, and a factor of exactly 1 is left out.
  if (call.widthFactor != 1.0) {
    text += " width ";
    appendDxfNumber(text, call.widthFactor);
  }
  return text;
}

std::vector<std::string> RecordingCanvas::describe() const {
  std::vector<std::string> lines;
  lines.reserve(calls_.size());
  for (const auto& call : calls_) lines.push_back(describeCall(call));
  return lines;
}

}  // namespace velda

#include "drawing/dxf_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/text_codec.h"
#include "drawing/dxf_number_format.h"

namespace velda {
namespace {

// Colour 7 is black or white by the viewer's background; 1 is red.
constexpr int kBlackOrWhite = 7;
constexpr int kRed = 1;

// How an entity spells its colour number, a zero z coordinate and its
// closing group code 0. Kept for byte-exact output: each entity has its own.
struct EntityForm {
  std::size_t colourWidth;
  std::string_view zero;  // empty: the entity has no z coordinates
  GroupCodeForm end;
};

constexpr EntityForm kTextForm{3, "0.0", GroupCodeForm::OneBlank};
constexpr EntityForm kLineForm{3, "0", GroupCodeForm::Bare};
constexpr EntityForm kPolylineForm{3, "", GroupCodeForm::Padded};
constexpr EntityForm kFilledRectangleForm{5, "0.0", GroupCodeForm::Bare};
constexpr EntityForm kSolidForm{6, "0.0", GroupCodeForm::Padded};
constexpr EntityForm kCircleForm{3, "0", GroupCodeForm::Bare};
constexpr EntityForm kArcForm{6, "0.0", GroupCodeForm::Padded};
constexpr EntityForm kEllipseForm{6, "0.0", GroupCodeForm::Padded};

// An ellipse's end parameter: fifteen decimals, cut rather than rounded
// (5 pi / 2 is "7.853981633974482").
std::string endParameterText(double value) {
  if (!std::isfinite(value)) return "0.0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17f", value);
  std::string text(buffer);
  const auto point = text.find('.');
  return text.substr(0, point + 16);
}

// Room for a drawing of some 40,000 entities before the buffer has to move.
// The memory is only reserved: pages the writer never fills cost nothing, and
// a large drawing is spared copying megabytes every time the buffer grows.
constexpr std::size_t kInitialCapacity = std::size_t{8} << 20;

}  // namespace

DxfWriter::DxfWriter(std::uint32_t handleSeed)
    : handleCounter_(handleSeed), tags_(kInitialCapacity) {}

void DxfWriter::number(int groupCode, double value) {
  if (!numberFault_ && !isDrawableNumber(value)) {
    numberFault_ = NumberFault{groupCode, value};
  }
  tags_.write_number(groupCode, value);
}

void DxfWriter::point(int xCode, DrawingPoint at) {
  number(xCode, at.x);
  number(xCode + 10, at.y);
}

void DxfWriter::point(int xCode, DrawingPoint at, std::string_view zero) {
  point(xCode, at);
  tags_.write_tag(xCode + 20, zero);
}

void DxfWriter::entityStart(std::string_view type, std::string_view layer) {
  tags_.write_str(type);
  tags_.write_handle(5, handleCounter_++);
  tags_.write_tag(100, "AcDbEntity");
  tags_.write_tag(8, layer);
}

void DxfWriter::styledStart(std::string_view type, std::string_view layer,
                            std::string_view lineType, int colour, std::size_t colourWidth,
                            std::string_view subclass) {
  entityStart(type, layer);
  tags_.write_tag(6, lineType);
  tags_.write_int(62, colour, colourWidth);
  tags_.write_tag(100, subclass);
}

void DxfWriter::trace(int colour, std::size_t colourWidth, std::string_view zero,
                      const std::array<DrawingPoint, 4>& corners) {
  tags_.write_int(62, colour, colourWidth);
  tags_.write_tag(100, "AcDbTrace");
  // Corner k (from 0) takes the group codes 10 + k, 20 + k and 30 + k.
  for (int k = 0; k < 4; ++k) point(10 + k, corners[static_cast<std::size_t>(k)], zero);
}

void DxfWriter::textEntity(std::string_view layer, std::string_view text, double x, double y,
                           double height, double angle, int colour, double widthFactor) {
  styledStart("TEXT", layer, "CONTINUOUS", colour, kTextForm.colourWidth, "AcDbText");
  point(10, {x, y}, kTextForm.zero);
  number(40, height);
  tags_.write_tag(1, text);
  if (angle != 0.0) number(50, angle);
  // Written only for a narrowed text, so every other text stays as it was.
  if (widthFactor != 1.0) number(41, widthFactor);
  tags_.write_tag(7, "ARIAL");
  tags_.write_tag(100, "AcDbText");
  tags_.write_code(0, kTextForm.end);
}

void DxfWriter::dxf_text(std::string_view layer, std::string_view text, double x, double y,
                         double height, double angle, double widthFactor) {
  textEntity(layer, text, x, y, height, angle, kBlackOrWhite, widthFactor);
}

void DxfWriter::dxf_text_farbig(std::string_view layer, std::string_view text, double x,
                                double y, double height, double angle, int colour) {
  textEntity(layer, text, x, y, height, angle, colour);
}

void DxfWriter::lineEntity(std::string_view layer, LineType lineType, int colour, double x1,
                           double y1, double x2, double y2) {
  styledStart("LINE", layer, lineTypeName(lineType), colour, kLineForm.colourWidth, "AcDbLine");
  point(10, {x1, y1}, kLineForm.zero);
  point(11, {x2, y2}, kLineForm.zero);
  tags_.write_code(0, kLineForm.end);
}

void DxfWriter::dxf_linie(std::string_view layer, LineType lineType, double x1, double y1,
                          double x2, double y2) {
  lineEntity(layer, lineType, kBlackOrWhite, x1, y1, x2, y2);
}

void DxfWriter::dxf_linie_rot(std::string_view layer, LineType lineType, double x1, double y1,
                              double x2, double y2) {
  lineEntity(layer, lineType, kRed, x1, y1, x2, y2);
}

void DxfWriter::dxf_rechteck(std::string_view layer, double x1, double y1, double x2,
                             double y2) {
  styledStart("LWPOLYLINE", layer, "CONTINUOUS", kBlackOrWhite, kPolylineForm.colourWidth,
              "AcDbPolyline");
  // Unlike a polyline's, the rectangle's vertex count is padded like its
  // flag and width (kept for byte-exact output).
  tags_.write_int(90, 4, 3);
  tags_.write_int(70, 1, 3);
  tags_.write_int(43, 0, 3);
  // Clockwise from the corner at (x1, y2).
  const std::array<DrawingPoint, 4> corners{{{x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}}};
  for (const auto& corner : corners) point(10, corner);
  tags_.write_code(0, kPolylineForm.end);
}

void DxfWriter::dxf_rechteck_voll(std::string_view layer, int colour, double x1, double y1,
                                  double x2, double y2) {
  entityStart("SOLID", layer);
  // Corners 3 and 4 are joined crosswise: (x1, y2) then (x2, y2) closes the
  // rectangle.
  trace(colour, kFilledRectangleForm.colourWidth, kFilledRectangleForm.zero,
        {{{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}});
  tags_.write_code(0, kFilledRectangleForm.end);
}

void DxfWriter::polylineEntity(std::string_view layer, LineType lineType, int closedFlag) {
  const std::size_t count = vertices().count();
  // A polyline without vertices is no entity at all and takes no handle.
  if (count == 0) return;
  // The line type is always named, a dashed polyline as "VERDECKT2": a group
  // code 6 without its value line would shift every following pair.
  styledStart("LWPOLYLINE", layer, lineTypeName(lineType), kBlackOrWhite,
              kPolylineForm.colourWidth, "AcDbPolyline");
  tags_.write_int(90, static_cast<int>(count), 0);
  tags_.write_int(70, closedFlag, 3);
  tags_.write_int(43, 0, 3);
  for (std::size_t index = 1; index <= count; ++index) point(10, vertices().at(index));
  tags_.write_code(0, kPolylineForm.end);
}

void DxfWriter::dxf_plinie(std::string_view layer, LineType lineType) {
  polylineEntity(layer, lineType, 0);
}

void DxfWriter::dxf_plinie_geschl(std::string_view layer) {
  polylineEntity(layer, LineType::Continuous, 1);
}

void DxfWriter::dxf_solid(std::string_view layer) {
  entityStart("SOLID", layer);
  trace(kBlackOrWhite, kSolidForm.colourWidth, kSolidForm.zero,
        {vertices().at(1), vertices().at(2), vertices().at(3), vertices().at(4)});
  tags_.write_code(0, kSolidForm.end);
}

void DxfWriter::dxf_solid_farbig(std::string_view layer, int colour) {
  entityStart("SOLID", layer);
  trace(colour, kSolidForm.colourWidth, kSolidForm.zero,
        {vertices().at(1), vertices().at(2), vertices().at(3), vertices().at(4)});
  tags_.write_code(0, kSolidForm.end);
}

void DxfWriter::dxf_ellipse(std::string_view layer, int colour, const Ellipse& e) {
  entityStart("ELLIPSE", layer);
  tags_.write_int(62, colour, kEllipseForm.colourWidth);
  tags_.write_tag(100, "AcDbEllipse");
  point(10, {e.centreX, e.centreY}, kEllipseForm.zero);
  point(11, {e.majorX, e.majorY}, kEllipseForm.zero);
  tags_.write_tag(210, "0.00");
  tags_.write_tag(220, "0.00");
  tags_.write_tag(230, "1.0");
  number(40, e.ratio);
  number(41, e.startParameter);
  // The end parameter with fifteen decimals, cut rather than rounded.
  if (!numberFault_ && !isDrawableNumber(e.endParameter)) {
    numberFault_ = NumberFault{42, e.endParameter};
  }
  tags_.write_tag(42, endParameterText(e.endParameter));
  tags_.write_code(0, kEllipseForm.end);
}

void DxfWriter::dxf_kreis(std::string_view layer, double x, double y, double radius) {
  styledStart("CIRCLE", layer, "CONTINUOUS", kBlackOrWhite, kCircleForm.colourWidth,
              "AcDbCircle");
  point(10, {x, y}, kCircleForm.zero);
  number(40, radius);
  tags_.write_code(0, kCircleForm.end);
}

void DxfWriter::dxf_bogen(std::string_view layer, double x, double y, double radius,
                          double startAngle, double endAngle) {
  styledStart("ARC", layer, "CONTINUOUS", kBlackOrWhite, kArcForm.colourWidth, "AcDbCircle");
  point(10, {x, y}, kArcForm.zero);
  number(40, radius);
  tags_.write_tag(100, "AcDbArc");
  number(50, startAngle);
  number(51, endAngle);
  tags_.write_code(0, kArcForm.end);
}

// Only text values can hold characters beyond ASCII, and they are rare among
// the coordinates: ASCII runs are copied as they are and just the lines that
// need it go through the codec.
std::optional<std::string> DxfWriter::encodedText() const {
  const std::string& text = tags_.text();
  std::string encoded;
  encoded.reserve(text.size());
  const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  std::size_t done = 0;
  while (done < text.size()) {
    const auto wide = std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(done),
                                       text.end(), isAscii);
    if (wide == text.end()) break;
    const auto position = static_cast<std::size_t>(wide - text.begin());
    const std::size_t lineStart = text.rfind('\n', position) + 1;  // npos + 1 == 0
    std::size_t lineEnd = text.find('\r', position);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    encoded.append(text, done, lineStart - done);
    const auto line = utf8ToCp1252(std::string_view(text).substr(lineStart, lineEnd - lineStart));
    if (!line) return std::nullopt;
    encoded += *line;
    done = lineEnd;
  }
  encoded.append(text, done);
  return encoded;
}

std::string DxfWriter::takeText() { return tags_.takeText(); }

}  // namespace velda

#include "drawing/dxf_writer.h"

#include <algorithm>
#include <array>

#include "base/text_codec.h"
#include "drawing/dxf_number_format.h"

namespace velda {
namespace {

// The cover sheet shows these two texts in blue; every other text is drawn
// in colour 7 (black or white by the viewer's background).
constexpr std::string_view kBlueTextLayer = "DECKBLATT";
constexpr std::array<std::string_view, 2> kBlueTexts{"ZK 41", "ORVENDAL"};

std::string_view textColour(std::string_view layer, std::string_view text) {
  if (layer == kBlueTextLayer) {
    for (const auto blue : kBlueTexts) {
      if (text == blue) return "  5";
    }
  }
  return "  7";
}

// A colour number right-aligned in five characters ("    7", "  254").
std::string colourField(int colour) {
  std::string field = std::to_string(colour);
  if (field.size() < 5) field.insert(0, 5 - field.size(), ' ');
  return field;
}

// Room for a drawing of some 40,000 entities before the buffer has to move.
// The memory is only reserved: pages the writer never fills cost nothing, and
// a large drawing is spared copying megabytes every time the buffer grows.
constexpr std::size_t kInitialCapacity = std::size_t{8} << 20;

}  // namespace

DxfWriter::DxfWriter(std::uint32_t handleSeed) : handleCounter_(handleSeed) {
  buffer_.reserve(kInitialCapacity);
}

void DxfWriter::line(std::string_view value) {
  buffer_ += value;
  buffer_ += "\r\n";
}

void DxfWriter::numberLine(std::string_view groupCode, double value) {
  if (!numberFault_ && !isDrawableNumber(value)) {
    numberFault_ = NumberFault{std::string(groupCode), value};
  }
  line(groupCode);
  appendDxfNumber(buffer_, value);
  buffer_ += "\r\n";
}

void DxfWriter::entityStart(std::string_view type, std::string_view layer) {
  line(type);
  line("  5");
  appendDxfHandle(buffer_, handleCounter_++);
  buffer_ += "\r\n";
  line("100");
  line("AcDbEntity");
  line("  8");
  line(layer);
}

void DxfWriter::dxf_text(std::string_view layer, std::string_view text, double x, double y,
                         double height, double angle) {
  entityStart("TEXT", layer);
  line("  6");
  line("CONTINUOUS");
  line(" 62");
  line(textColour(layer, text));
  line("100");
  line("AcDbText");
  numberLine(" 10", x);
  numberLine(" 20", y);
  line(" 30");
  line("0.0");
  numberLine(" 40", height);
  line("  1");
  line(text);
  if (angle != 0.0) numberLine(" 50", angle);
  line("  7");
  line("ARIAL");
  line("100");
  line("AcDbText");
  line(" 0");
}

void DxfWriter::lineEntity(std::string_view layer, LineType lineType, std::string_view colour,
                           double x1, double y1, double x2, double y2) {
  entityStart("LINE", layer);
  line("  6");
  line(lineTypeName(lineType));
  line(" 62");
  line(colour);
  line("100");
  line("AcDbLine");
  numberLine(" 10", x1);
  numberLine(" 20", y1);
  line(" 30");
  line("0");
  numberLine(" 11", x2);
  numberLine(" 21", y2);
  line(" 31");
  line("0");
  line("0");
}

void DxfWriter::dxf_linie(std::string_view layer, LineType lineType, double x1, double y1,
                          double x2, double y2) {
  lineEntity(layer, lineType, "  7", x1, y1, x2, y2);
}

void DxfWriter::dxf_linie_rot(std::string_view layer, LineType lineType, double x1, double y1,
                              double x2, double y2) {
  lineEntity(layer, lineType, "  1", x1, y1, x2, y2);
}

void DxfWriter::dxf_rechteck(std::string_view layer, double x1, double y1, double x2,
                             double y2) {
  entityStart("LWPOLYLINE", layer);
  line("  6");
  line("CONTINUOUS");
  line(" 62");
  line("  7");
  line("100");
  line("AcDbPolyline");
  line(" 90");
  line("  4");
  line(" 70");
  line("  1");
  line(" 43");
  line("  0");
  // Clockwise from the corner at (x1, y2).
  const std::array<DrawingPoint, 4> corners{{{x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}}};
  for (const auto& corner : corners) {
    numberLine(" 10", corner.x);
    numberLine(" 20", corner.y);
  }
  line("  0");
}

void DxfWriter::dxf_rechteck_voll(std::string_view layer, int colour, double x1, double y1,
                                  double x2, double y2) {
  entityStart("SOLID", layer);
  line(" 62");
  line(colourField(colour));
  line("100");
  line("AcDbTrace");
  // Corners 3 and 4 are joined crosswise: (x1, y2) then (x2, y2) closes the
  // rectangle.
  numberLine(" 10", x1);
  numberLine(" 20", y1);
  line(" 30");
  line("0.0");
  numberLine(" 11", x2);
  numberLine(" 21", y1);
  line(" 31");
  line("0.0");
  numberLine(" 12", x1);
  numberLine(" 22", y2);
  line(" 32");
  line("0.0");
  numberLine(" 13", x2);
  numberLine(" 23", y2);
  line(" 33");
  line("0.0");
  line("0");
}

void DxfWriter::polylineEntity(std::string_view layer, LineType lineType,
                               std::string_view closedFlag) {
  const std::size_t count = vertices().count();
  // A polyline without vertices is no entity at all and takes no handle.
  if (count == 0) return;
  entityStart("LWPOLYLINE", layer);
  // The line type is always named, a dashed polyline as "VERDECKT2": a group
  // code 6 without its value line would shift every following pair.
  line("  6");
  line(lineTypeName(lineType));
  line(" 62");
  line("  7");
  line("100");
  line("AcDbPolyline");
  line(" 90");
  line(std::to_string(count));
  line(" 70");
  line(closedFlag);
  line(" 43");
  line("  0");
  for (std::size_t number = 1; number <= count; ++number) {
    const DrawingPoint point = vertices().at(number);
    numberLine(" 10", point.x);
    numberLine(" 20", point.y);
  }
  line("  0");
}

void DxfWriter::dxf_plinie(std::string_view layer, LineType lineType) {
  polylineEntity(layer, lineType, "  0");
}

void DxfWriter::dxf_plinie_geschl(std::string_view layer) {
  polylineEntity(layer, LineType::Continuous, "  1");
}

void DxfWriter::dxf_solid(std::string_view layer) {
  entityStart("SOLID", layer);
  line(" 62");
  line("     7");
  line("100");
  line("AcDbTrace");
  constexpr std::array<std::array<std::string_view, 3>, 4> kCornerCodes{{
      {" 10", " 20", " 30"},
      {" 11", " 21", " 31"},
      {" 12", " 22", " 32"},
      {" 13", " 23", " 33"},
  }};
  for (std::size_t corner = 0; corner < kCornerCodes.size(); ++corner) {
    const DrawingPoint point = vertices().at(corner + 1);
    numberLine(kCornerCodes[corner][0], point.x);
    numberLine(kCornerCodes[corner][1], point.y);
    line(kCornerCodes[corner][2]);
    line("0.0");
  }
  line("  0");
}

void DxfWriter::dxf_kreis(std::string_view layer, double x, double y, double radius) {
  entityStart("CIRCLE", layer);
  line("  6");
  line("CONTINUOUS");
  line(" 62");
  line("  7");
  line("100");
  line("AcDbCircle");
  numberLine(" 10", x);
  numberLine(" 20", y);
  line(" 30");
  line("0");
  numberLine(" 40", radius);
  line("0");
}

void DxfWriter::dxf_bogen(std::string_view layer, double x, double y, double radius,
                          double startAngle, double endAngle) {
  entityStart("ARC", layer);
  line("  6");
  line("CONTINUOUS");
  line(" 62");
  line("     7");
  line("100");
  line("AcDbCircle");
  numberLine(" 10", x);
  numberLine(" 20", y);
  line(" 30");
  line("0.0");
  numberLine(" 40", radius);
  line("100");
  line("AcDbArc");
  numberLine(" 50", startAngle);
  numberLine(" 51", endAngle);
  line("  0");
}

// Only text values can hold characters beyond ASCII, and they are rare among
// the coordinates: ASCII runs are copied as they are and just the lines that
// need it go through the codec.
std::optional<std::string> DxfWriter::encodedText() const {
  std::string encoded;
  encoded.reserve(buffer_.size());
  const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const auto wide = std::find_if_not(buffer_.begin() + static_cast<std::ptrdiff_t>(done),
                                       buffer_.end(), isAscii);
    if (wide == buffer_.end()) break;
    const auto position = static_cast<std::size_t>(wide - buffer_.begin());
    const std::size_t lineStart = buffer_.rfind('\n', position) + 1;  // npos + 1 == 0
    std::size_t lineEnd = buffer_.find('\r', position);
    if (lineEnd == std::string::npos) lineEnd = buffer_.size();
    encoded.append(buffer_, done, lineStart - done);
    const auto line = utf8ToCp1252(std::string_view(buffer_).substr(lineStart, lineEnd - lineStart));
    if (!line) return std::nullopt;
    encoded += *line;
    done = lineEnd;
  }
  encoded.append(buffer_, done);
  return encoded;
}

std::string DxfWriter::takeText() {
  std::string taken;
  taken.swap(buffer_);
  return taken;
}

}  // namespace velda

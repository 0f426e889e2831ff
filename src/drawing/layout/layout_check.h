#pragma once
// The layout check: measures every text of a drawing with the program's
// Arial metrics (capital height = the text's height, width factor and angle
// included) and reports what a reader of the sheet would trip over:
//   - a text over another text,
//   - a line through a text (a column or box line, a leader, a frame),
//   - a text over a filled bar or symbol (not the layer colour fill its
//     signature letters stand on),
//   - a text past the left, right or top edge of the drawing (the outline
//     of all its lines).
// It reads the calls of a recording canvas or a written DXF file, so the
// tests and a developer pointing the command at any drawing see the same.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/recording_canvas.h"
#include "drawing/vertex_buffer.h"

namespace velda {

struct LayoutText {
  std::string layer;
  std::string text;  // UTF-8
  double x = 0, y = 0, height = 0, angle = 0, widthFactor = 1.0;
};

struct LayoutSegment {
  std::string layer;
  DrawingPoint from, to;
};

// A filled area: a filled rectangle or solid, as its corners around the outline.
struct LayoutFill {
  std::string layer;
  std::vector<DrawingPoint> corners;
};

struct LayoutDrawing {
  std::vector<LayoutText> texts;
  std::vector<LayoutSegment> segments;
  std::vector<LayoutFill> fills;
};

enum class LayoutFault {
  TextOverText,
  LineThroughText,
  TextOverFill,
  TextPastEdge,
};

struct LayoutFinding {
  LayoutFault fault = LayoutFault::TextOverText;
  std::size_t text = 0;                 // index into LayoutDrawing::texts
  std::optional<std::size_t> other;     // the second text, segment or fill
  double depth = 0;                     // how far they run into each other, mm
};

// The corners of the area a text's capitals and descenders cover, counter-
// clockwise from the left end of the base line (descenders below it).
struct TextOutline {
  DrawingPoint corners[4];
};

// From the capitals' height down to the base line; `descenders` reaches below
// it by the depth of "g" and "p" when the text has such letters.
TextOutline textOutline(const LayoutText& text, bool descenders);

LayoutDrawing layoutDrawingOf(const std::vector<RecordedCall>& calls);

// The entities of a DXF file (TEXT, LINE, LWPOLYLINE, SOLID, CIRCLE, ARC)
// in its ENTITIES section; texts are read as Windows-1252. Empty with
// `error` set when the file is no DXF.
LayoutDrawing layoutDrawingOfDxf(std::string_view bytes, std::string* error = nullptr);

// The texts as a PDF page sets them: in whole font sizes (a narrowed text in
// the next smaller size that ends where the narrowed text ends), and an
// angled text turned about the top of its character cell, half a
// millimetre above its capitals.
void placeTextsAsOnPdfPages(LayoutDrawing& drawing);

struct LayoutCheckOptions {
  // Overlaps up to this depth (mm) are touching, not overprinting: a
  // text's box is its advance widths, whose glyphs keep side bearings of
  // about that much.
  double tolerance = 0.2;
};

std::vector<LayoutFinding> checkLayout(const LayoutDrawing& drawing,
                                       const LayoutCheckOptions& options = {});

// One line per finding, naming the texts (layer, text, position) and the
// other element, e.g.
// Text über Text: SCHICHTBESCHR "Ton" bei (12.00, -3.20) / ... 0.45 mm
std::string describeFinding(const LayoutDrawing& drawing, const LayoutFinding& finding);

}  // namespace velda

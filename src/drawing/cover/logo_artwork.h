#pragma once
// A logo as a list of drawing primitives relative to its anchor, read from
// a small text file beside the program, so a firm can put its own logo of
// the same extent in place of the artwork without a new program.
//
// One primitive per line, numbers with "." as decimal point, offsets in
// millimetres from the anchor; empty lines and lines starting with "#" are
// skipped:
//   flaeche LAYER COLOUR x1 y1 x2 y2 x3 y3 x4 y4   filled quadrilateral
//                                                  (corners 3 and 4 crosswise)
//   linie LAYER x1 y1 x2 y2                        line
//   umriss LAYER x1 y1 x2 y2 x3 y3 ...             closed outline
//   ellipse LAYER COLOUR cx cy ax ay RATIO START END
//                                                  part of an ellipse (radians)
//   text LAYER COLOUR HEIGHT x y TEXT...           text, the rest of the line
// Colour 7 writes black or white.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "drawing/drawing_canvas.h"

namespace velda {

struct LogoPrimitive {
  enum class Kind { Solid, Line, Outline, Ellipse, Text };
  Kind kind = Kind::Line;
  std::string layer;
  int colour = 7;
  std::vector<DrawingPoint> points;  // offsets from the anchor
  // Ellipse: major axis end, ratio, start, end; text: its height.
  std::vector<double> values;
  std::string text;
};

struct LogoArtwork {
  std::vector<LogoPrimitive> primitives;
};

// Reads the lines of a logo file; the first faulty line is reported with
// its number and nothing of the logo is kept.
Result<LogoArtwork> parseLogoArtwork(std::string_view text);

// The file read and parsed; a missing or faulty file is a failure naming it.
Result<LogoArtwork> readLogoFile(const std::filesystem::path& path);

// Draws every primitive in file order, offset by the anchor.
void drawLogoArtwork(DrawingCanvas& canvas, const LogoArtwork& logo, double x, double y);

}  // namespace velda

#pragma once
// The signature elements: the small figures a signature grid places in its
// 2 mm cells (grains, block symbols, letters, hatch lines), as data. Every
// figure is given relative to the cell's top-left corner (x right, y up), so
// a cell at (x, y) covers the square from (x, y) to (x + 2, y - 2).
#include <array>
#include <limits>
#include <span>
#include <string_view>

#include "drawing/vertex_buffer.h"

namespace velda {

// How an element meets the bottom of its layer.
enum class ElementCut {
  // Drawn as it is while its cell lies above the layer bottom; a cell that
  // reaches below it is drawn through the clipped drawing, cut at the box.
  AtLayerBottom,
  // A text: drawn while its cell lies above the layer bottom, else left out.
  TextLeftOut,
  // A filled or outlined rectangle: its lower edge is raised to the layer bottom.
  RectangleRaised,
  // Always drawn through the clipped drawing (lines through the whole box).
  Always,
};

enum class PartKind {
  Text,            // height 1.8 on the cell's bottom line
  Line,
  Polyline,        // open
  ClosedPolyline,
  Arc,             // counter-clockwise from startAngle to endAngle
  Circle,
  Grain,           // a circle around the cell centre, moved by a small random offset
  FilledSquare,    // colour 7
  Outline,         // rectangle outline
  FilledToBottom,  // colour 7, from the cell's top down to the layer bottom
};

inline constexpr double kEveryColumn = std::numeric_limits<double>::infinity();

struct ElementPart {
  PartKind kind = PartKind::Line;
  // Offsets from the cell's top-left corner: the line or polyline points,
  // the centre of an arc or circle, the corners of a rectangle.
  std::array<DrawingPoint, 4> points{};
  int pointCount = 0;
  double radius = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
  double width = 0.0;  // FilledToBottom
  std::string_view text;
  // Drawn only in cells whose x lies left of this.
  double onlyLeftOfX = kEveryColumn;
};

struct SignatureElement {
  int code = 0;
  ElementCut cut = ElementCut::AtLayerBottom;
  std::span<const ElementPart> parts;
};

// Elements 1 to 38 and the hatch lines 100 to 500, by code.
std::span<const SignatureElement> signatureElements();

// nullptr for a code that is no element (0, 39..99, 101, ...).
const SignatureElement* signatureElement(int code);

// The cell size of the grids, mm.
inline constexpr double kSignatureCellSize = 2.0;

}  // namespace velda

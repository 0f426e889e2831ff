/*
 * Checks a finished drawing for texts that collide. It reads either recorded canvas calls
 * (layoutDrawingOf) or DXF bytes (layoutDrawingOfDxf) into texts, straight segments and filled
 * outlines, and breaks circles and arcs into segments. checkLayout gives each text a turned
 * rectangle from its Arial width. It reports texts over texts, lines through texts, texts over
 * fills, and texts past the left, right or top of the figure, each with a depth in mm above the
 * tolerance. Depths come from a separating-axis test, and a hash grid of 8 mm cells limits the
 * pairs that are tested. placeTextsAsOnPdfPages can first set the texts as the PDF pages do;
 * describeFinding writes a finding as one German line.
 */
#include "drawing/layout/layout_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <unordered_map>

#include "base/text_codec.h"
#include "drawing/layout/arial_width.h"

namespace velda {
namespace {

// Below the base line, in capital heights: Arial's "g" and "p". A text
// without such letters ends at its base line, so a label sitting on its
// line touches it without being crossed.
constexpr double kDescenderShare = 0.29;
// ASCII only: single bytes of other characters would match other letters.
constexpr std::string_view kDescenders = "gjpqy";
// The layer colour fill is the background its signature letters stand on.
constexpr std::string_view kBackgroundFillLayer = "SIG_FARBE";
constexpr double kCellSize = 8.0;         // mm, the grid the texts are looked up in
// A 90° arc gets ceil(90/360 × 24) = 6 pieces.
constexpr int kArcPieces = 24;            // a full circle as this many straight pieces

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// ---- geometry: separating axes of convex outlines ---------------------------

struct Interval {
  // Starts inverted, so the first projected point sets both ends.
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();
};

// Projects every point onto the axis (ax, ay) by a dot product and keeps the lowest and highest
// value.
Interval project(const DrawingPoint* points, std::size_t count, double ax, double ay) {
  Interval interval;
  for (std::size_t i = 0; i < count; ++i) {
    const double p = points[i].x * ax + points[i].y * ay;
    interval.low = std::min(interval.low, p);
    interval.high = std::max(interval.high, p);
  }
  return interval;
}

// How far two convex outlines run into each other: the smallest shift along
// any edge normal of either that parts them (0 when they are apart). A
// segment is an outline of two points.
double penetration(const DrawingPoint* a, std::size_t countA, const DrawingPoint* b,
                   std::size_t countB) {
  // On each axis the overlap is the smaller of the two ways to slide the shapes apart, and the
  // result is the smallest overlap over all axes. Squares spanning x 0..2 and 1..3 at the same y
  // 0..2 overlap 1 along x and 2 along y, giving depth 1. Edges shorter than 1e-9 have no usable
  // normal and are skipped.
  double depth = std::numeric_limits<double>::max();
  const auto axesOf = [&](const DrawingPoint* points, std::size_t count) {
    const std::size_t edges = count == 2 ? 1 : count;
    for (std::size_t i = 0; i < edges; ++i) {
      const DrawingPoint& p = points[i];
      const DrawingPoint& q = points[(i + 1) % count];
      double ax = -(q.y - p.y);
      double ay = q.x - p.x;
      const double length = std::hypot(ax, ay);
      if (length < 1e-9) continue;
      ax /= length;
      ay /= length;
      const Interval ia = project(a, countA, ax, ay);
      const Interval ib = project(b, countB, ax, ay);
      depth = std::min(depth, std::min(ia.high - ib.low, ib.high - ia.low));
      // Once one axis separates the outlines the answer is 0, so the remaining axes are not
      // needed.
      if (depth <= 0) return;
    }
  };
  axesOf(a, countA);
  // b's normals are only tried when a's normals all found an overlap.
  if (depth > 0) axesOf(b, countB);
  return std::max(depth, 0.0);
}

struct Box {
  double left, bottom, right, top;
};

// Needs count ≥ 1, since it starts from points[0].
Box boxOf(const DrawingPoint* points, std::size_t count) {
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (std::size_t i = 1; i < count; ++i) {
    box.left = std::min(box.left, points[i].x);
    box.right = std::max(box.right, points[i].x);
    box.bottom = std::min(box.bottom, points[i].y);
    box.top = std::max(box.top, points[i].y);
  }
  return box;
}

// Texts by the grid cells their outlines touch.
class TextGrid {
 public:
  // Each text's index is listed under every cell its bounding box touches. seen_ holds, per text,
  // the stamp of the last query that visited it.
  explicit TextGrid(const std::vector<TextOutline>& outlines) : seen_(outlines.size(), 0) {
    for (std::size_t i = 0; i < outlines.size(); ++i) {
      forCells(boxOf(outlines[i].corners, 4), [&](long long key) { cells_[key].push_back(i); });
    }
  }

  // Every text whose cells meet the box, each once.
  template <typename Visit>
  void near(const Box& box, Visit visit) {
    // A new stamp marks every text as unvisited without clearing seen_, so a text found in several
    // cells is visited once per query.
    ++stamp_;
    forCells(box, [&](long long key) {
      const auto found = cells_.find(key);
      if (found == cells_.end()) return;
      for (const std::size_t i : found->second) {
        if (seen_[i] == stamp_) continue;
        seen_[i] = stamp_;
        visit(i);
      }
    });
  }

 private:
  template <typename Each>
  static void forCells(const Box& box, Each each) {
    // floor keeps negative coordinates in the right cell: x −0.5 falls in cell −1, not 0.
    const auto cell = [](double v) { return static_cast<long long>(std::floor(v / kCellSize)); };
    // A drawing far off the sheet would make the grid huge: such a text is
    // found by the edge check anyway.
    const long long x0 = cell(box.left), x1 = std::min(cell(box.right), x0 + 200);
    const long long y0 = cell(box.bottom), y1 = std::min(cell(box.top), y0 + 400);
    for (long long x = x0; x <= x1; ++x) {
      // The two cell numbers are combined into one map key.
      for (long long y = y0; y <= y1; ++y) each(x * 1000003LL + y);
    }
  }

  std::unordered_map<long long, std::vector<std::size_t>> cells_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
};

// ---- reading a recording ----------------------------------------------------

void addArc(LayoutDrawing& drawing, const std::string& layer, double cx, double cy, double r,
            double start, double end) {
  while (end <= start) end += 360.0;
  // end is moved past start by whole turns, so equal angles draw a full circle. 350° to 10°
  // becomes 350° to 370°, and ceil(20/360 × 24) = 2 pieces; there are never fewer than 2.
  const int pieces = std::max(2, static_cast<int>(std::ceil((end - start) / 360.0 * kArcPieces)));
  DrawingPoint previous{cx + r * std::cos(radians(start)), cy + r * std::sin(radians(start))};
  for (int i = 1; i <= pieces; ++i) {
    const double a = radians(start + (end - start) * i / pieces);
    const DrawingPoint next{cx + r * std::cos(a), cy + r * std::sin(a)};
    drawing.segments.push_back({layer, previous, next});
    previous = next;
  }
}

void addPath(LayoutDrawing& drawing, const std::string& layer,
             const std::vector<DrawingPoint>& points, bool closed) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    drawing.segments.push_back({layer, points[i], points[i + 1]});
  // A closing segment is added only beyond two points, so a closed two-point path is not drawn
  // twice.
  if (closed && points.size() > 2) drawing.segments.push_back({layer, points.back(), points[0]});
}

void addRectangle(LayoutDrawing& drawing, const std::string& layer, double x1, double y1,
                  double x2, double y2) {
  addPath(drawing, layer, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, true);
}

// A solid's corners 3 and 4 are joined crosswise: around its outline they
// come as 1, 2, 4, 3.
LayoutFill solidFill(const std::string& layer, const std::vector<DrawingPoint>& corners) {
  LayoutFill fill{layer, {}};
  // With fewer than 4 corners the fill has no corners, and checkLayout skips it.
  if (corners.size() < 4) return fill;
  fill.corners = {corners[0], corners[1], corners[3], corners[2]};
  return fill;
}

// ---- reading a DXF file -----------------------------------------------------

struct GroupPair {
  int code = 0;
  std::string_view value;
};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// A DXF is read as pairs of lines, a group code followed by its value. The values are views into
// bytes, so bytes must outlive the pairs. A code without a value, or a code line that is not a
// whole number, clears the result and sets the error.
std::vector<GroupPair> groupPairs(std::string_view bytes, std::string* error) {
  std::vector<GroupPair> pairs;
  std::size_t position = 0;
  const auto nextLine = [&](std::string_view& line) {
    if (position >= bytes.size()) return false;
    std::size_t end = bytes.find('\n', position);
    if (end == std::string_view::npos) end = bytes.size();
    line = bytes.substr(position, end - position);
    // Takes the carriage return off files with CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    position = end + 1;
    return true;
  };
  std::string_view codeLine, valueLine;
  while (nextLine(codeLine)) {
    if (!nextLine(valueLine)) {
      if (error) *error = "Gruppencode ohne Wert am Dateiende";
      return {};
    }
    const std::string code(trimmed(codeLine));
    char* end = nullptr;
    const long number = std::strtol(code.c_str(), &end, 10);
    if (code.empty() || *end != '\0') {
      if (error) *error = "kein Gruppencode: \"" + code + "\"";
      return {};
    }
    pairs.push_back({static_cast<int>(number), valueLine});
  }
  return pairs;
}

// Text that is no number reads as 0.
double numberOf(std::string_view value) {
  const std::string text(trimmed(value));
  return std::strtod(text.c_str(), nullptr);
}

// Reads one entity from its pairs, from first up to but not including last. Codes 10–13 and 20–23
// fill up to four points, 40 is the height of a TEXT or else a radius, and 50 is a TEXT angle or
// else a start angle. Entity types not handled below add nothing.
void addEntity(LayoutDrawing& drawing, std::string_view type, const GroupPair* first,
               const GroupPair* last) {
  std::string layer;
  std::string text;
  double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
  double height = 0, angle = 0, widthFactor = 1, radius = 0, start = 0, end = 360;
  int flags = 0;
  std::vector<DrawingPoint> vertices;
  for (const GroupPair* p = first; p != last; ++p) {
    switch (p->code) {
      case 8: layer = std::string(trimmed(p->value)); break;
      // DXF text values are taken as CP1252 and turned into UTF-8.
      case 1: text = cp1252ToUtf8(p->value); break;
      case 10: x[0] = numberOf(p->value); break;
      case 11: x[1] = numberOf(p->value); break;
      case 12: x[2] = numberOf(p->value); break;
      case 13: x[3] = numberOf(p->value); break;
      case 20:
        y[0] = numberOf(p->value);
        // Each polyline vertex is made when its y arrives, together with the latest x, so a
        // vertex's 10 must come before its 20.
        if (type == "LWPOLYLINE") vertices.push_back({x[0], y[0]});
        break;
      case 21: y[1] = numberOf(p->value); break;
      case 22: y[2] = numberOf(p->value); break;
      case 23: y[3] = numberOf(p->value); break;
      case 40: (type == "TEXT" ? height : radius) = numberOf(p->value); break;
      case 41: widthFactor = numberOf(p->value); break;
      case 50: (type == "TEXT" ? angle : start) = numberOf(p->value); break;
      case 51: end = numberOf(p->value); break;
      // Bit 1 of the flags closes the polyline.
      case 70: flags = static_cast<int>(numberOf(p->value)); break;
      default: break;
    }
  }
  if (type == "TEXT") {
    drawing.texts.push_back({layer, text, x[0], y[0], height, angle, widthFactor});
  } else if (type == "LINE") {
    drawing.segments.push_back({layer, {x[0], y[0]}, {x[1], y[1]}});
  } else if (type == "LWPOLYLINE") {
    addPath(drawing, layer, vertices, (flags & 1) != 0);
  } else if (type == "SOLID") {
    drawing.fills.push_back(
        solidFill(layer, {{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}}));
  } else if (type == "CIRCLE") {
    addArc(drawing, layer, x[0], y[0], radius, 0, 360);
  } else if (type == "ARC") {
    addArc(drawing, layer, x[0], y[0], radius, start, end);
  }
}

std::string formatted(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

std::string textName(const LayoutText& text) {
  return text.layer + " \"" + text.text + "\" bei (" + formatted(text.x) + ", " +
         formatted(text.y) + ")";
}

}  // namespace

// A rectangle from the base line up to the capital height, as wide as the Arial widths of the text
// without its trailing blanks, turned about (x, y) by the text's angle. With descenders, a text
// containing any of "gjpqy" reaches down 0.29 heights more: −0.522 at height 1.8.
TextOutline textOutline(const LayoutText& text, bool descenders) {
  // Blanks at the end cover nothing.
  std::string_view inked = text.text;
  while (!inked.empty() && inked.back() == ' ') inked.remove_suffix(1);
  const double width = arialTextWidth(inked, text.height, text.widthFactor);
  double bottom = 0.0;
  if (descenders && text.text.find_first_of(kDescenders) != std::string::npos)
    bottom = -kDescenderShare * text.height;
  const double c = std::cos(radians(text.angle));
  const double s = std::sin(radians(text.angle));
  const auto at = [&](double u, double v) {
    return DrawingPoint{text.x + u * c - v * s, text.y + u * s + v * c};
  };
  return {{at(0, bottom), at(width, bottom), at(width, text.height), at(0, text.height)}};
}

// Text carries x, y, height and angle in numbers[0..3]. Only Text takes its width factor;
// TextFarbig uses 1. RechteckVoll becomes an axis-aligned fill with corners (n0, n1) and (n2, n3).
LayoutDrawing layoutDrawingOf(const std::vector<RecordedCall>& calls) {
  LayoutDrawing drawing;
  for (const RecordedCall& call : calls) {
    const auto& n = call.numbers;
    switch (call.primitive) {
      case Primitive::Text:
      case Primitive::TextFarbig:
        drawing.texts.push_back({call.layer, call.text, n[0], n[1], n[2], n[3],
                                 call.primitive == Primitive::Text ? call.widthFactor : 1.0});
        break;
      case Primitive::Linie:
      case Primitive::LinieRot:
        drawing.segments.push_back({call.layer, {n[0], n[1]}, {n[2], n[3]}});
        break;
      case Primitive::Rechteck:
        addRectangle(drawing, call.layer, n[0], n[1], n[2], n[3]);
        break;
      case Primitive::RechteckVoll:
        // numbers: colour is separate; corners as given
        drawing.fills.push_back(
            {call.layer, {{n[0], n[1]}, {n[2], n[1]}, {n[2], n[3]}, {n[0], n[3]}}});
        break;
      case Primitive::Plinie:
        addPath(drawing, call.layer, call.points, false);
        break;
      case Primitive::PlinieGeschl:
        addPath(drawing, call.layer, call.points, true);
        break;
      case Primitive::Solid:
      case Primitive::SolidFarbig:
        drawing.fills.push_back(solidFill(call.layer, call.points));
        break;
      case Primitive::Kreis:
        addArc(drawing, call.layer, n[0], n[1], n[2], 0, 360);
        break;
      case Primitive::Bogen:
        addArc(drawing, call.layer, n[0], n[1], n[2], n[3], n[4]);
        break;
      case Primitive::Ellipse:
        break;  // only the logos draw them, and no text stands in a logo
    }
  }
  return drawing;
}

void placeTextsAsOnPdfPages(LayoutDrawing& drawing) {
  // The page's font size for a capital height, as the page canvas takes it.
  constexpr double kPointsPerMm = 4.1781;
  constexpr double kSizeOffset = 0.863;
  constexpr double kMmPerPoint = 25.4 / 72.0;
  constexpr double kCapitalsPerEm = 1467.0 / 2048.0;
  constexpr double kCellAboveCapitals = 0.5;
  for (LayoutText& text : drawing.texts) {
    // Height 1.8 gives 1.8 × 4.1781 − 0.863 ≈ 6.66, so size 7. A width factor of 0.8 then makes
    // floor(5.6) = 5, and the size never drops below 1.
    int size = static_cast<int>(std::nearbyint(text.height * kPointsPerMm - kSizeOffset));
    if (text.widthFactor < 1.0)
      size = std::max(1, static_cast<int>(std::floor(size * text.widthFactor)));
    // Uses the height before it is replaced below. At 90° and height 1.8, down is 2.3, so both x
    // and y grow by 2.3.
    if (text.angle != 0.0) {
      // Turned about the cell's top left corner: the base line lies the
      // cell's height below it, across the turned run.
      const double down = text.height + kCellAboveCapitals;
      const double top = text.y + down;
      text.x += down * std::sin(radians(text.angle));
      text.y = top - down * std::cos(radians(text.angle));
    }
    // Size 7 becomes 7 × 25.4/72 × 1467/2048 ≈ 1.77 mm of capital height. Since the width factor
    // is already in the size, it is reset to 1.
    text.height = size * kMmPerPoint * kCapitalsPerEm;
    text.widthFactor = 1.0;
  }
}

LayoutDrawing layoutDrawingOfDxf(std::string_view bytes, std::string* error) {
  LayoutDrawing drawing;
  const std::vector<GroupPair> pairs = groupPairs(bytes, error);
  // An error set while reading the pairs is kept. Only an empty file with no error gets "leere
  // Datei".
  if (pairs.empty()) {
    if (error && error->empty()) *error = "leere Datei";
    return drawing;
  }
  bool inEntities = false;
  bool sawEntities = false;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const GroupPair& pair = pairs[i];
    if (pair.code != 0) continue;
    const std::string_view type = trimmed(pair.value);
    // A SECTION's name is taken from the code-2 pair right after it, and only the ENTITIES section
    // is read.
    if (type == "SECTION" && i + 1 < pairs.size() && pairs[i + 1].code == 2) {
      inEntities = trimmed(pairs[i + 1].value) == "ENTITIES";
      sawEntities = sawEntities || inEntities;
      continue;
    }
    if (type == "ENDSEC") {
      inEntities = false;
      continue;
    }
    if (!inEntities) continue;
    std::size_t next = i + 1;
    while (next < pairs.size() && pairs[next].code != 0) ++next;
    addEntity(drawing, type, pairs.data() + i + 1, pairs.data() + next);
    // An entity runs up to the next code-0 pair, and i is set just before it so that the loop's
    // ++i lands on that pair.
    i = next - 1;
  }
  if (!sawEntities && error) *error = "kein Abschnitt ENTITIES";
  return drawing;
}

// Capital outlines, without descenders, are used for text against text and for the edge. Inked
// outlines, with descenders, are used against lines and fills, so a descender crossing a line is
// caught. Findings come in order: texts, lines, fills, edge.
std::vector<LayoutFinding> checkLayout(const LayoutDrawing& drawing,
                                       const LayoutCheckOptions& options) {
  std::vector<LayoutFinding> findings;
  const double tolerance = options.tolerance;
  std::vector<TextOutline> capitals, inked;
  capitals.reserve(drawing.texts.size());
  inked.reserve(drawing.texts.size());
  for (const LayoutText& text : drawing.texts) {
    capitals.push_back(textOutline(text, false));
    inked.push_back(textOutline(text, true));
  }
  // Blank texts cover nothing.
  const auto blank = [&](std::size_t i) {
    // A text that is empty or holds only blanks.
    return drawing.texts[i].text.find_first_not_of(' ') == std::string::npos;
  };

  TextGrid grid(capitals);
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    if (blank(i)) continue;
    grid.near(boxOf(capitals[i].corners, 4), [&](std::size_t j) {
      // Only pairs with j > i are tested, so each pair is reported once and no text is checked
      // against itself.
      if (j <= i || blank(j)) return;
      const double depth = penetration(capitals[i].corners, 4, capitals[j].corners, 4);
      if (depth > tolerance) findings.push_back({LayoutFault::TextOverText, i, j, depth});
    });
  }

  TextGrid inkGrid(inked);
  for (std::size_t k = 0; k < drawing.segments.size(); ++k) {
    const DrawingPoint ends[2] = {drawing.segments[k].from, drawing.segments[k].to};
    inkGrid.near(boxOf(ends, 2), [&](std::size_t i) {
      if (blank(i)) return;
      const double depth = penetration(inked[i].corners, 4, ends, 2);
      if (depth > tolerance) findings.push_back({LayoutFault::LineThroughText, i, k, depth});
    });
  }
  for (std::size_t k = 0; k < drawing.fills.size(); ++k) {
    const auto& corners = drawing.fills[k].corners;
    // Fills with fewer than 3 corners, and the background fill layer, are not checked.
    if (corners.size() < 3 || drawing.fills[k].layer == kBackgroundFillLayer) continue;
    inkGrid.near(boxOf(corners.data(), corners.size()), [&](std::size_t i) {
      if (blank(i)) return;
      const double depth = penetration(inked[i].corners, 4, corners.data(), corners.size());
      if (depth > tolerance) findings.push_back({LayoutFault::TextOverFill, i, k, depth});
    });
  }

  // The edge: left, right and top of the outline of every line and fill of
  // the drawing. The sheet is open below: the texts under the profile
  // stand below its last line.
  std::vector<DrawingPoint> figure;
  for (const auto& segment : drawing.segments) {
    figure.push_back(segment.from);
    figure.push_back(segment.to);
  }
  for (const auto& fill : drawing.fills)
    figure.insert(figure.end(), fill.corners.begin(), fill.corners.end());
  // Without any line or fill there is no edge, and no edge findings are made. Only the left, right
  // and top of the edge are tested.
  if (!figure.empty()) {
    const Box edge = boxOf(figure.data(), figure.size());
    for (std::size_t i = 0; i < capitals.size(); ++i) {
      if (blank(i)) continue;
      const Box box = boxOf(capitals[i].corners, 4);
      const double past =
          std::max({edge.left - box.left, box.right - edge.right, box.top - edge.top});
      if (past > tolerance) findings.push_back({LayoutFault::TextPastEdge, i, {}, past});
    }
  }
  return findings;
}

// For the first three faults, finding.other must be set, since it is dereferenced. The depth is
// printed in mm with two decimals.
std::string describeFinding(const LayoutDrawing& drawing, const LayoutFinding& finding) {
  const LayoutText& text = drawing.texts[finding.text];
  std::string line;
  switch (finding.fault) {
    case LayoutFault::TextOverText:
      line = "Text über Text: " + textName(text) + " / " +
             textName(drawing.texts[*finding.other]);
      break;
    case LayoutFault::LineThroughText: {
      const LayoutSegment& s = drawing.segments[*finding.other];
      line = "Linie durch Text: " + textName(text) + " / Linie " + s.layer + " (" +
             formatted(s.from.x) + ", " + formatted(s.from.y) + ") - (" + formatted(s.to.x) +
             ", " + formatted(s.to.y) + ")";
      break;
    }
    case LayoutFault::TextOverFill: {
      const LayoutFill& f = drawing.fills[*finding.other];
      const Box box = boxOf(f.corners.data(), f.corners.size());
      line = "Text über Füllung: " + textName(text) + " / Füllung " + f.layer + " (" +
             formatted(box.left) + ", " + formatted(box.bottom) + ") - (" +
             formatted(box.right) + ", " + formatted(box.top) + ")";
      break;
    }
    case LayoutFault::TextPastEdge:
      line = "Text über den Rand: " + textName(text);
      break;
  }
  return line + ": " + formatted(finding.depth) + " mm";
}

}  // namespace velda

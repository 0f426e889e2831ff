/*
 * Parses a logo description into primitives and draws them. Each line is cut into blank-separated
 * words; the keyword decides how many numbers must follow and how they split into anchor offsets
 * and extra values. parseLogoArtwork stops at the first faulty line and fails with its line
 * number. readLogoFile wraps that failure with the file name. drawLogoArtwork adds the anchor to
 * every offset and hands each primitive to the canvas.
 */
#include "drawing/cover/logo_artwork.h"

#include <charconv>
#include <optional>

#include "base/text_file.h"

namespace velda {
namespace {

// Texts in this colour go through the uncoloured text call in drawLogoArtwork.
constexpr int kBlackOrWhite = 7;

// Splits off the next word (up to a blank) of a line.
std::string_view nextWord(std::string_view& rest) {
  // A line holding only blanks empties rest and yields an empty word, which callers read as the
  // end of the line.
  const auto start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(start);
  const auto end = rest.find(' ');
  const std::string_view word = rest.substr(0, end);
  // Only the word is removed. The blank after it stays in rest and is skipped on the next call.
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
  return word;
}

std::optional<double> toNumber(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number: "1.5x" stops at "x" and is rejected. "1,5" fails the same
  // way, since from_chars takes only "." as the decimal point.
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Reads `count` numbers; nullopt when one is missing or no number.
std::optional<std::vector<double>> numbers(std::string_view& rest, std::size_t count) {
  std::vector<double> out;
  // Reads exactly count words; checking what follows them is left to the caller.
  for (std::size_t i = 0; i < count; ++i) {
    const auto value = toNumber(nextWord(rest));
    if (!value) return std::nullopt;
    out.push_back(*value);
  }
  return out;
}

std::vector<DrawingPoint> pointsOf(const std::vector<double>& values, std::size_t first,
                                   std::size_t count) {
  std::vector<DrawingPoint> points;
  for (std::size_t i = 0; i < count; ++i) {
    // Values are taken as x, y pairs starting at index first. With first 1 and count 1 on "2.5 10
    // 20", the point is (10, 20).
    points.push_back({values[first + 2 * i], values[first + 2 * i + 1]});
  }
  return points;
}

std::optional<int> colourOf(std::string_view word) {
  const auto value = toNumber(word);
  // Only whole numbers from 0 to 256 are colours; 3.5 or -1 make the line faulty.
  if (!value || *value < 0 || *value > 256 || *value != static_cast<int>(*value)) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

// One line as a primitive; nullopt when it is faulty.
std::optional<LogoPrimitive> parseLine(std::string_view line) {
  using Kind = LogoPrimitive::Kind;
  std::string_view rest = line;
  const std::string_view keyword = nextWord(rest);
  LogoPrimitive p;
  p.layer = std::string(nextWord(rest));
  // Every keyword needs a layer as its second word, so a lone keyword is faulty.
  if (p.layer.empty()) return std::nullopt;
  if (keyword == "linie" || keyword == "umriss") {
    p.kind = keyword == "linie" ? Kind::Line : Kind::Outline;
    std::vector<double> values;
    // Reads numbers until the line ends, so linie and umriss accept any count that passes the
    // check below.
    for (std::string_view word = nextWord(rest); !word.empty(); word = nextWord(rest)) {
      const auto value = toNumber(word);
      if (!value) return std::nullopt;
      values.push_back(*value);
    }
    const bool line2 = p.kind == Kind::Line && values.size() == 4;
    // linie needs exactly two points. umriss needs at least three: 6 values give a triangle, and 7
    // are faulty.
    const bool outline = p.kind == Kind::Outline && values.size() >= 6 && values.size() % 2 == 0;
    if (!line2 && !outline) return std::nullopt;
    p.points = pointsOf(values, 0, values.size() / 2);
    return p;
  }
  // The remaining keywords carry a colour as their third word. An unknown keyword still passes
  // here and fails at the end.
  const auto colour = colourOf(nextWord(rest));
  if (!colour) return std::nullopt;
  p.colour = *colour;
  if (keyword == "flaeche") {
    p.kind = Kind::Solid;
    const auto values = numbers(rest, 8);
    // Nothing may follow the eight numbers; a ninth word makes the line faulty.
    if (!values || !nextWord(rest).empty()) return std::nullopt;
    p.points = pointsOf(*values, 0, 4);
    return p;
  }
  if (keyword == "ellipse") {
    p.kind = Kind::Ellipse;
    const auto values = numbers(rest, 7);
    // Of the seven numbers cx cy ax ay ratio start end, index 4 is the ratio and must lie in (0,
    // 1].
    if (!values || !nextWord(rest).empty() || (*values)[4] <= 0 || (*values)[4] > 1) {
      return std::nullopt;
    }
    p.points = pointsOf(*values, 0, 1);
    // values keeps ax, ay, ratio, start and end in that order, while the centre goes into points.
    p.values.assign(values->begin() + 2, values->end());
    return p;
  }
  if (keyword == "text") {
    p.kind = Kind::Text;
    const auto values = numbers(rest, 3);
    // The height comes first and must be positive. The point follows from indices 1 and 2.
    if (!values || (*values)[0] <= 0) return std::nullopt;
    p.values = {(*values)[0]};
    p.points = pointsOf(*values, 1, 1);
    // The text is everything after the point, with inner blanks kept; a text line without any text
    // is faulty.
    const auto start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    p.text = std::string(rest.substr(start));
    return p;
  }
  return std::nullopt;
}

}  // namespace

Result<LogoArtwork> parseLogoArtwork(std::string_view text) {
  LogoArtwork logo;
  const std::vector<std::string> lines = splitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // A trailing carriage return is dropped, so lines ending in CR LF parse like the others.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // front() is reached only for lines that have a non-blank character.
    if (line.find_first_not_of(' ') == std::string_view::npos || line.front() == '#') continue;
    auto primitive = parseLine(line);
    if (!primitive) {
      // Line numbers count from 1 and include skipped lines, so they match the file.
      return Result<LogoArtwork>::failure("Zeile " + std::to_string(i + 1) +
                                          " ist fehlerhaft: \"" + std::string(line) + "\"");
    }
    logo.primitives.push_back(std::move(*primitive));
  }
  return logo;
}

Result<LogoArtwork> readLogoFile(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const auto bytes = readFileBytes(path);
  if (!bytes) {
    return Result<LogoArtwork>::failure("Die Logodatei \"" + name +
                                        "\" fehlt oder kann nicht gelesen werden; "
                                        "das Logo wurde nicht gezeichnet.");
  }
  auto logo = parseLogoArtwork(*bytes);
  // The parser's message, which already holds the line number, is wrapped in parentheses after the
  // file name.
  if (!logo) {
    return Result<LogoArtwork>::failure("Die Logodatei \"" + name + "\" ist beschädigt (" +
                                        logo.message() + "); das Logo wurde nicht gezeichnet.");
  }
  return logo;
}

void drawLogoArtwork(DrawingCanvas& canvas, const LogoArtwork& logo, double x, double y) {
  using Kind = LogoPrimitive::Kind;
  for (const LogoPrimitive& p : logo.primitives) {
    const auto& pts = p.points;
    switch (p.kind) {
      case Kind::Solid:
        // Vertices are set from index 1 on. A solid always has the four points parseLine demands.
        for (std::size_t i = 0; i < 4; ++i) canvas.vertices().set(i + 1, x + pts[i].x, y + pts[i].y);
        canvas.vertices().setCount(4);
        canvas.dxf_solid_farbig(p.layer, p.colour);
        break;
      case Kind::Line:
        canvas.dxf_linie(p.layer, LineType::Continuous, x + pts[0].x, y + pts[0].y, x + pts[1].x,
                         y + pts[1].y);
        break;
      case Kind::Outline:
        for (std::size_t i = 0; i < pts.size(); ++i) {
          canvas.vertices().set(i + 1, x + pts[i].x, y + pts[i].y);
        }
        canvas.vertices().setCount(pts.size());
        canvas.dxf_plinie_geschl(p.layer);
        break;
      case Kind::Ellipse:
        // Only the centre is offset by the anchor; the axis end, ratio and angles are passed as
        // read.
        canvas.dxf_ellipse(p.layer, p.colour,
                           {x + pts[0].x, y + pts[0].y, p.values[0], p.values[1], p.values[2],
                            p.values[3], p.values[4]});
        break;
      case Kind::Text:
        if (p.colour == kBlackOrWhite) {
          canvas.dxf_text(p.layer, p.text, x + pts[0].x, y + pts[0].y, p.values[0], 0.0);
        } else {
          canvas.dxf_text_farbig(p.layer, p.text, x + pts[0].x, y + pts[0].y, p.values[0], 0.0,
                                 p.colour);
        }
        break;
    }
  }
}

}  // namespace velda

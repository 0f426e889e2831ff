#include "drawing/text_metrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "base/cp1252_character.h"
#include "drawing/layout/arial_width.h"

namespace velda {
namespace {

#include "drawing/text_metrics.inc"

struct HeightCodeSize {
  int heightCode;
  int fontSize;
};

// Height code (tenths of a millimetre) to the font size it is measured at.
constexpr std::array<HeightCodeSize, 9> kHeightCodeSizes{{
    {18, 7},
    {20, 8},
    {25, 10},
    {35, 13},
    {50, 19},
    {60, 23},
    {70, 27},
    {80, 31},
    {100, 38},
}};
constexpr int kDefaultFontSize = 7;

// Sum of the advance widths in font units. A character Windows-1252 cannot
// hold never reaches a drawing file; it is measured like "?", which is what
// a conversion would leave in its place.
long advanceUnits(std::string_view utf8) {
  long units = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    const auto byte = cp1252ByteOfCharacter(utf8.substr(i, length))
                          .value_or(static_cast<unsigned char>('?'));
    units += kArialAdvanceWidths[byte];
    i += length;
  }
  return units;
}

// The calibration k and o: ten capital A measure 16.5 mm at size 7 and
// 90 mm at size 38, so width in mm = measured width * k + o.
std::pair<double, double> calibration() {
  constexpr std::string_view kTenA = "AAAAAAAAAA";
  const double w7 = measuredTextWidth(kTenA, 7);
  const double w38 = measuredTextWidth(kTenA, 38);
  const double k = 73.5 / (w38 - w7);
  return {k, 16.5 - w7 * k};
}

double measuredWidthOfUnits(long units, int fontSize) {
  return static_cast<double>(units) * fontSize / kArialUnitsPerEm;
}

// The width in mm of a text whose advance widths sum to `units`: widths add
// up in whole font units, so a line can be measured word by word.
double widthMmOfUnits(long units, int heightCode) {
  static const std::pair<double, double> kCalibration = calibration();
  return measuredWidthOfUnits(units, fontSizeForHeightCode(heightCode)) * kCalibration.first +
         kCalibration.second;
}

}  // namespace

int fontSizeForHeightCode(int heightCode) {
  for (const auto& entry : kHeightCodeSizes) {
    if (entry.heightCode == heightCode) return entry.fontSize;
  }
  return kDefaultFontSize;
}

long arialAdvanceUnits(std::string_view utf8) { return advanceUnits(utf8); }

double arialTextWidth(std::string_view utf8, double capitalHeight, double widthFactor) {
  // Arial's capitals stand 1467 of its 2048 units per em.
  constexpr double kCapitalUnits = 1467.0;
  return static_cast<double>(advanceUnits(utf8)) * capitalHeight / kCapitalUnits * widthFactor;
}

double measuredTextWidth(std::string_view utf8, int fontSize) {
  return measuredWidthOfUnits(advanceUnits(utf8), fontSize);
}

double textWidthMm(std::string_view utf8, int heightCode) {
  return widthMmOfUnits(advanceUnits(utf8), heightCode);
}

double textWidthAtHeightMm(std::string_view utf8, double heightMm) {
  constexpr int kSmallestCode = 18;
  const int code = static_cast<int>(std::lround(heightMm * 10));
  for (const auto& entry : kHeightCodeSizes) {
    if (entry.heightCode == code) return textWidthMm(utf8, code);
  }
  return textWidthMm(utf8, kSmallestCode) * heightMm / (kSmallestCode / 10.0);
}

double widthFactorToFit(std::string_view utf8, double heightMm, double x, double rightEdge) {
  const double width = textWidthAtHeightMm(utf8, heightMm);
  const double room = rightEdge - x;
  if (width <= room) return 1.0;
  if (room <= 0.0) return 0.01;
  // The tiny allowance keeps a quotient like 49.99999999 from losing a hundredth.
  return std::max(0.01, std::floor(room / width * 100.0 + 1e-9) / 100.0);
}

namespace {

// The next word: up to and including the first break character, or the rest.
std::string_view nextWord(std::string_view rest) {
  const std::size_t end = rest.find_first_of(" .-,;");
  return end == std::string_view::npos ? rest : rest.substr(0, end + 1);
}

void storeLine(WrappedText& wrapped, std::string line) {
  if (wrapped.count >= 1 && wrapped.count <= kWrapLines) {
    wrapped.lines[static_cast<std::size_t>(wrapped.count - 1)] = std::move(line);
  }
}

void splitAtBars(WrappedText& wrapped, std::string_view text) {
  wrapped.count = 0;
  while (true) {
    const std::size_t bar = text.find('|');
    ++wrapped.count;
    storeLine(wrapped, std::string(text.substr(0, bar)));
    if (bar == std::string_view::npos) return;
    text.remove_prefix(bar + 1);
  }
}

void wrapByWidth(WrappedText& wrapped, std::string_view text, int heightCode,
                 double maxWidthMm) {
  wrapped.count = 1;
  std::string current;
  long currentUnits = 0;
  while (!text.empty()) {
    const std::string_view word = nextWord(text);
    text.remove_prefix(word.size());
    // Words end at an ASCII break character, so in valid UTF-8 (every text
    // read from a file is) a line's units are the sum of its words' units.
    const long wordUnits = advanceUnits(word);
    // Blanks at a line's end take no room: a word fits when its letters do,
    // and a trailing blank never starts a line of its own.
    std::string_view letters = word;
    while (!letters.empty() && letters.back() == ' ') letters.remove_suffix(1);
    const long letterUnits = letters.size() == word.size() ? wordUnits : advanceUnits(letters);
    if (!letters.empty() &&
        widthMmOfUnits(currentUnits + letterUnits, heightCode) > maxWidthMm) {
      storeLine(wrapped, std::move(current));
      ++wrapped.count;
      current = std::string(word);
      currentUnits = wordUnits;
    } else {
      current += word;
      currentUnits += wordUnits;
    }
  }
  storeLine(wrapped, std::move(current));
  // The first word alone was too wide and left line 1 empty.
  if (wrapped.lines[0].empty()) {
    for (std::size_t i = 0; i + 1 < wrapped.lines.size(); ++i) {
      wrapped.lines[i] = std::move(wrapped.lines[i + 1]);
    }
    wrapped.lines.back().clear();
    --wrapped.count;
  }
}

// The lines must give back the text; with lost lines (count above ten) at
// least its beginning.
bool givesBackText(const WrappedText& wrapped, std::string_view text) {
  std::string joined;
  for (const auto& line : wrapped.lines) joined += line;
  if (wrapped.count > kWrapLines) return text.substr(0, joined.size()) == joined;
  return joined == text;
}

}  // namespace

const std::string& WrappedText::line(int n) const {
  static const std::string kEmpty;
  if (n < 1 || n > kWrapLines) return kEmpty;
  return lines[static_cast<std::size_t>(n - 1)];
}

WrappedText textumbruch(std::string_view text, int heightCode, double maxWidthMm) {
  WrappedText wrapped;
  if (text.find('|') != std::string_view::npos) {
    splitAtBars(wrapped, text);
    return wrapped;
  }
  wrapped.measuredWidth = textWidthMm(text, heightCode);
  if (wrapped.measuredWidth <= maxWidthMm) {
    wrapped.count = 1;
    wrapped.lines[0] = std::string(text);
    return wrapped;
  }
  wrapByWidth(wrapped, text, heightCode, maxWidthMm);
  if (!givesBackText(wrapped, text)) {
    // Draw the whole text on one line rather than a garbled one.
    wrapped = WrappedText{};
    wrapped.measuredWidth = textWidthMm(text, heightCode);
    wrapped.count = 1;
    wrapped.lines[0] = std::string(text);
    wrapped.wrapFault = true;
  }
  return wrapped;
}

}  // namespace velda

#include "drawing/layout/text_fit.h"

#include <algorithm>
#include <cmath>

#include "drawing/layout/arial_width.h"

namespace velda {
namespace {

// Smaller heights are tried in these steps until the text fits.
constexpr double kHeightStep = 0.1;
constexpr double kSmallestHeight = 0.5;

std::string_view withoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Words end after a break character; the last word takes the rest.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    std::size_t end = text.find_first_of(" .-,;");
    end = end == std::string_view::npos ? text.size() : end + 1;
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

// Greedy breaking into lines no wider than `width` (a word wider than that
// stands on a line of its own); trailing blanks of a line take no room and
// are dropped when the line is drawn.
std::vector<std::string> broken(std::string_view text, double height, double width) {
  std::vector<std::string> lines(1);
  for (const std::string_view word : wordsOf(text)) {
    const std::string candidate = lines.back() + std::string(word);
    if (!lines.back().empty() &&
        arialTextWidth(withoutTrailingBlanks(candidate), height) > width) {
      lines.emplace_back(word);
    } else {
      lines.back() = candidate;
    }
  }
  return lines;
}

}  // namespace

double narrowingFactor(std::string_view text, double height, double room) {
  // Blanks at the end cover nothing.
  const double width = arialTextWidth(withoutTrailingBlanks(text), height);
  if (width <= room) return 1.0;
  if (room <= 0.0) return 0.01;
  // The tiny allowance keeps a quotient like 0.6999999 from losing a hundredth.
  return std::max(0.01, std::floor(room / width * 100.0 + 1e-9) / 100.0);
}

FittedText fitLine(std::string_view text, double x, double y, double height, double right) {
  FittedText fitted{std::string(text), x, y, height, 1.0};
  const double room = right - x;
  fitted.widthFactor = narrowingFactor(text, height, room);
  if (fitted.widthFactor >= kNarrowestWidthFactor) return fitted;
  fitted.widthFactor = kNarrowestWidthFactor;
  while (fitted.height > kSmallestHeight &&
         arialTextWidth(withoutTrailingBlanks(text), fitted.height, kNarrowestWidthFactor) >
             room) {
    fitted.height = std::round((fitted.height - kHeightStep) * 10.0) / 10.0;
  }
  return fitted;
}

FittedText keptOrFitted(std::string_view text, double x, double y, double height,
                        double widthFactor, double right) {
  if (arialTextWidth(withoutTrailingBlanks(text), height, widthFactor) <= right - x)
    return {std::string(text), x, y, height, widthFactor};
  return fitLine(text, x, y, height, right);
}

std::vector<FittedText> fitLines(std::string_view text, double x, double y, double height,
                                 double right, int maxLines, double lineStep) {
  const double room = right - x;
  if (maxLines <= 1 || narrowingFactor(text, height, room) >= kNarrowestWidthFactor)
    return {fitLine(text, x, y, height, right)};
  // As few lines as hold the text at full width; failing that, as few as
  // hold it narrowed; failing that, every line the box has.
  std::vector<std::string> lines;
  for (const double width : {room, room / kNarrowestWidthFactor}) {
    lines = broken(text, height, width);
    if (static_cast<int>(lines.size()) <= maxLines) break;
  }
  if (static_cast<int>(lines.size()) > maxLines) {
    // Join the overflow onto the last line, which fitLine then makes smaller.
    std::string last;
    for (std::size_t i = static_cast<std::size_t>(maxLines) - 1; i < lines.size(); ++i)
      last += lines[i];
    lines.resize(static_cast<std::size_t>(maxLines));
    lines.back() = last;
  }
  std::vector<FittedText> fitted;
  for (std::size_t i = 0; i < lines.size(); ++i)
    fitted.push_back(fitLine(withoutTrailingBlanks(lines[i]), x,
                             y - lineStep * static_cast<double>(i), height, right));
  return fitted;
}

}  // namespace velda

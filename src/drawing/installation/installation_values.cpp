/*
 * Turns field texts into FieldNumber values that tell empty apart from no number, and rounds
 * halves to even for diameters and grids. Collects each drawing message once into DrawingNotes,
 * whose status joins them into one failure.
 */
#include "drawing/installation/installation_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velda {

FieldNumber readFieldNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // A text of only blanks, or no text at all, reads as empty rather than as no number.
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  FieldNumber number;
  number.empty = false;
  // from_chars accepts a leading "-" but not "+", so a "+" is stripped first.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  // Fixed format rejects exponents, so "1e3" is no number. Any trailing character, or an infinite
  // value, also leaves value unset.
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value))
    number.value = value;
  return number;
}

double nearestHalfEven(double value) {
  const double floor = std::floor(value);
  // 125 * 0.7 comes out a hair below 87.5 and still counts as a half.
  constexpr double kNoise = 1e-9;
  const double rest = value - floor;
  if (rest < 0.5 - kNoise) return floor;
  if (rest > 0.5 + kNoise) return floor + 1.0;
  // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3,
  // which is odd, so the result is -2.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

void DrawingNotes::add(std::string message) {
  // The linear search keeps the first occurrence and its order; a repeated message is dropped.
  if (std::find(messages_.begin(), messages_.end(), message) == messages_.end())
    messages_.push_back(std::move(message));
}

Status DrawingNotes::status() const {
  if (messages_.empty()) return {};
  std::string joined;
  for (const std::string& message : messages_) {
    if (!joined.empty()) joined += '\n';
    joined += message;
  }
  // The messages are joined in the order added, one per line.
  return Status::failure(joined);
}

std::string notANumberMessage(std::string_view what, std::string_view text,
                              std::string_view consequence) {
  return std::string(what) + " \"" + std::string(text) + "\" ist keine Zahl; " +
         std::string(consequence);
}

}  // namespace velda

#include "drawing/drawing_number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velda {

// Names a number in words where it is not finite; any finite value is written in its shortest
// exact form, e.g. 1e20 as "1e+20".
std::string drawingNumberText(double value) {
  if (std::isnan(value)) return "keine Zahl";
  if (std::isinf(value)) return value < 0 ? "minus unendlich" : "unendlich";
  std::array<char, 32> digits{};
  // Thirty-two characters hold the longest shortest form of a double, so the conversion cannot run
  // out of room here.
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return std::string(digits.data(), end);
}

}  // namespace velda

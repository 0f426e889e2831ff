#include "drawing/pdf/pdf_units.h"

#include <cmath>
#include <limits>

namespace velda {

std::int32_t roundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  if (value <= kLowest) return std::numeric_limits<std::int32_t>::min();
  if (value >= kHighest) return std::numeric_limits<std::int32_t>::max();
  // nearbyint rounds halves to even in the default rounding mode, which the
  // program never changes.
  return static_cast<std::int32_t>(std::nearbyint(value));
}

std::int32_t CalcInPixel(double millimetres) {
  return roundHalfEven(millimetres * kPdfUnitsPerInch / 25.4);
}

}  // namespace velda

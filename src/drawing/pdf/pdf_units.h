#pragma once
// The device units of a PDF page: 1/7200 inch, origin at the top-left
// corner, x to the right, y downwards. Drawing millimetres become whole
// device units here, rounded the way the page canvas always rounded them:
// to the nearest integer, halves to the even one.
#include <cstdint>

namespace velda {

inline constexpr int kPdfUnitsPerInch = 7200;

// The nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4). Values
// beyond the 32-bit range stop at its ends and NaN gives 0: a page never
// holds them, and the drawing refuses them before anything is written.
std::int32_t roundHalfEven(double value);

// `CalcInPixel`: a length in millimetres as whole device units,
// millimetres * 7200 / 25.4 rounded halves to even.
std::int32_t CalcInPixel(double millimetres);

}  // namespace velda

#pragma once
// How numbers and handles look in the DXF entities: coordinates with exactly
// two decimals and "." whatever the locale, handles in upper-case hex.
#include <cstdint>
#include <string>

namespace velda {

// Fixed point with two decimals, rounded half away from zero on the value's
// decimal form (12.345 -> "12.35", although the double lies just below it).
// A negative value keeps its minus sign even when it rounds to zero
// (-0.001 -> "-0.00"); zero itself, also a negative zero, is "0.00".
std::string formatDxfNumber(double value);
void appendDxfNumber(std::string& out, double value);

// The largest magnitude a drawing number may have: 10 km on the sheet is far
// beyond any sheet and any scale, so a larger coordinate, height or radius
// comes from a wrong number in the data, not from a drawing.
inline constexpr double kLargestDrawingNumber = 1e7;

// Whether a number can stand in a drawing: finite and within
// +-kLargestDrawingNumber.
bool isDrawableNumber(double value);

// A handle in upper-case hexadecimal without leading zeros (0 -> "0").
std::string dxf_handle(std::uint32_t handle);
void appendDxfHandle(std::string& out, std::uint32_t handle);

}  // namespace velda

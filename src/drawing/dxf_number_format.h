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

// A handle in upper-case hexadecimal without leading zeros (0 -> "0").
std::string dxf_handle(std::uint32_t handle);
void appendDxfHandle(std::string& out, std::uint32_t handle);

}  // namespace velda

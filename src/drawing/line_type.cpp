/*
 * One table pairs each line type with its short code and its DXF name. The three lookups scan that
 * table in order, so a code or type listed twice resolves to its first row.
 */
#include "drawing/line_type.h"

#include <array>

namespace velda {
namespace {

struct LineTypeEntry {
  LineType lineType;
  std::string_view code;
  std::string_view name;
};

// Both names must be defined in every head template.
constexpr std::array<LineTypeEntry, 2> kLineTypes{{
    {LineType::Continuous, "C", "CONTINUOUS"},
    {LineType::Verdeckt2, "VD2", "VERDECKT2"},
}};

const LineTypeEntry& entryOf(LineType lineType) {
  for (const auto& entry : kLineTypes) {
    if (entry.lineType == lineType) return entry;
  }
  // A type missing from the table reads as Continuous, giving "C" and "CONTINUOUS".
  return kLineTypes[0];
}

}  // namespace

std::string_view lineTypeCode(LineType lineType) { return entryOf(lineType).code; }

std::string_view lineTypeName(LineType lineType) { return entryOf(lineType).name; }

// Codes match exactly, case and blanks included, so "c" or "C " gives nullopt.
std::optional<LineType> lineTypeFromCode(std::string_view code) {
  for (const auto& entry : kLineTypes) {
    if (entry.code == code) return entry.lineType;
  }
  return std::nullopt;
}

}  // namespace velda

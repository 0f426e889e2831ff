#pragma once
// The thirteen colour groups of the signature fill: which soil codes each
// group holds, the word that names it in a colour scheme file and its
// built-in DXF colour.
#include <optional>
#include <span>
#include <string_view>

namespace velda {

inline constexpr int kColourGroupCount = 13;

struct ColourGroup {
  int number = 0;               // 1..13
  std::string_view schemeKey;   // "-ROT_"
  int defaultColour = 0;        // DXF colour number
  std::span<const std::string_view> codes;
};

// Groups 1..13 in order; scheme files are read testing the keys in this order.
std::span<const ColourGroup> colourGroups();

// The group (1..13) whose list holds the code as a whole entry; case counts.
// nullopt for an empty code or one of no group.
std::optional<int> colourGroupOf(std::string_view componentCode);

}  // namespace velda

#pragma once
// The entries a list field offers: texts and codes side by side (entry i is
// texts[i] with codes[i]), plus the hidden exposure-type table the drawing
// head reads to find the short form of an exposure type.
#include <string>
#include <string_view>
#include <vector>

namespace velda {

// Clears a field when chosen; text and code are one blank.
inline constexpr std::string_view kBlankEntry = " ";
// Not values: choosing one flips between loose-soil and rock lists.
inline constexpr std::string_view kSwitchToRock = "____Festgestein";
inline constexpr std::string_view kSwitchToLooseSoil = "____Lockergestein";

struct SelectionLists {
  std::vector<std::string> texts;
  std::vector<std::string> codes;
  // One line per exposure type: code "|" shown text "|" short form.
  std::vector<std::string> exposureTypeTable;

  void add(std::string_view text, std::string_view code) {
    texts.emplace_back(text);
    codes.emplace_back(code);
  }
};

}  // namespace velda

/*
 * Converts between the four colour slots and the single code and text pair a colour row stores.
 * Codes are always joined into four comma-separated groups, while texts are joined with ", " and
 * empty later texts are dropped. Reading back splits both strings at commas and fills the slots
 * position by position.
 */
#include "layer/colour_field_value.h"

#include <string_view>
#include <vector>

namespace velda {
namespace {

std::vector<std::string> splitAtComma(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      // The text after the last comma is always kept, so "a,,b" gives three parts and an empty
      // text gives one empty part.
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

}  // namespace

ColourFieldValue colourFieldValue(const ColourSlots& slots) {
  ColourFieldValue value;
  for (int i = 0; i < kColourSlots; ++i) {
    // Always three commas, one between each of the four groups, even when slots are empty.
    if (i > 0) value.code += ',';
    value.code += slots[i].code;
  }
  value.text = slots[0].text;
  for (int i = 1; i < kColourSlots; ++i)
    if (!slots[i].text.empty()) value.text += ", " + slots[i].text;
  return value;
}

ColourSlots colourSlotsOfField(const std::string& code, const std::string& text) {
  ColourSlots slots;
  // Without text every slot keeps its defaults, whatever the code holds.
  if (text.empty()) return slots;
  const auto codes = splitAtComma(code);
  const auto texts = splitAtComma(text);
  for (int i = 0; i < kColourSlots; ++i) {
    // An empty or missing group leaves the slot's default code, the twelve empty codes.
    if (i < static_cast<int>(codes.size()) && !codes[i].empty()) slots[i].code = codes[i];
    if (i < static_cast<int>(texts.size())) {
      std::string part = texts[i];
      // The blank after the comma belongs to the separator, not the colour.
      if (i > 0 && !part.empty() && part.front() == ' ') part.erase(0, 1);
      slots[i].text = part;
    }
  }
  return slots;
}

}  // namespace velda

#pragma once
// The value a colour row holds: the code strings of the four slots joined by
// "," and the slot texts joined by ", " (empty texts after the first left
// out), and the way back from such a value to the four slots.
#include <array>
#include <string>

#include "layer/colour_palette.h"

namespace velda {

inline constexpr int kColourSlots = 4;
using ColourSlots = std::array<ColourSlot, kColourSlots>;

struct ColourFieldValue {
  std::string code;
  std::string text;
};

ColourFieldValue colourFieldValue(const ColourSlots& slots);

// The slots a field value stands for. A value without text gives empty
// slots; missing code groups are empty code strings.
ColourSlots colourSlotsOfField(const std::string& code, const std::string& text);

}  // namespace velda

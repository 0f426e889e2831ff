#pragma once
// One line of the preset list and of a ".farbe" file: the colour text,
// 25 blanks, then the code string in square brackets.
#include <string>
#include <string_view>

#include "layer/colour_palette.h"

namespace velda {

std::string colourPresetLine(const ColourSlot& slot);

// Text: everything before "[" without trailing blanks; code string:
// everything after "[" without the closing character. A line without "["
// has no text and the whole line but its last character as code string.
ColourSlot colourSlotOfPresetLine(std::string_view line);

}  // namespace velda

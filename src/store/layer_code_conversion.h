#pragma once
// Layer files of earlier versions name soil components by the old German
// abbreviations; reading converts whole lines to the ISO 14688 ones.
#include <string_view>

namespace velda {

// The converted line when the whole line (code and text) is an old entry,
// otherwise the line unchanged.
std::string_view convertOldLayerCode(std::string_view line);

}  // namespace velda

#pragma once
// The two line types of the drawings. Callers and drawing tables name them by
// their short codes ("C", "VD2"); the DXF names them as the head templates
// define them ("CONTINUOUS", "VERDECKT2").
#include <optional>
#include <string_view>

namespace velda {

enum class LineType {
  Continuous,  // "C"
  Verdeckt2,   // "VD2", dashed
};

// "C" or "VD2".
std::string_view lineTypeCode(LineType lineType);

// "CONTINUOUS" or "VERDECKT2".
std::string_view lineTypeName(LineType lineType);

// The line type of a code as drawing tables hold it; nullopt for any other text.
std::optional<LineType> lineTypeFromCode(std::string_view code);

}  // namespace velda

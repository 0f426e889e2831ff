#pragma once
// Widths of drawing texts as a reader of the DXF or the PDF sees them:
// Arial's advance widths (built into the program, see text_metrics.h), with
// a text's height being the height of its capitals.
#include <string_view>

namespace velda {

// The sum of a text's Arial advance widths in font units (2048 per em).
long arialAdvanceUnits(std::string_view utf8);

// The width in mm a text covers on the sheet when its capitals are
// `capitalHeight` high, narrowed by the width factor.
double arialTextWidth(std::string_view utf8, double capitalHeight, double widthFactor = 1.0);

}  // namespace velda

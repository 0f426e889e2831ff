#pragma once
// The sample column right of the layer descriptions: its outline down to
// the end depth and, for every sample and test of the exposure, its mark at
// the label place the text layout gave it.
#include <string_view>

#include "base/outcome.h"
#include "compile/drawing_tables.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/profile/sample_symbols.h"

namespace velda {

// 155 mm on the portrait sheets, 85 mm further right on the landscape ones.
SampleColumnX sampleColumnXOf(const DrawingState& state);

// The number of samples the site shows ("ANZAHL PROBEN (Aufschl.)"): empty
// means none; anything else but a whole number is a failure that names it.
Result<int> sampleCountOf(std::string_view countText);

// Draws the outline and the first `count` rows of the sample table. A count
// that is not a number draws no sample and is returned as the failure; the
// outline is drawn all the same.
Status drawSampleColumn(DrawingCanvas& canvas, const TextTable& samples,
                        std::string_view sampleCount, const DrawingState& state);

}  // namespace velda

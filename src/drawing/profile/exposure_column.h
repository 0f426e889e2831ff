#pragma once
// The exposure column (layer "AUFSCHLUSS"): the narrow column at the left
// edge of the profile that shows, for every depth section of the exposure
// page, its lower boundary and depth, the drilling method and the
// diameters with a dimension line down to where they next change.
#include <string>
#include <string_view>
#include <vector>

#include "drawing/drawing_canvas.h"
#include "store/page_grid.h"

namespace velda {

inline constexpr std::string_view kExposureLayer = "AUFSCHLUSS";

struct ExposureColumnSettings {
  double endDepth = 0.0;      // metres ("ENDTIEFE AUFSCHL.")
  int scaleDenominator = 100;
  bool pdfMode = false;       // labels sit a little further right or left on PDF pages
  bool probing = false;       // the probing drawings: wider column, boundaries across the sheet
};

// Draws the column from the exposure page (up to 20 sections; codes and
// displayed texts as the page holds them). The exposure-type table gives
// the short forms of the drilling methods ("code|text|short form").
void drawExposureColumn(DrawingCanvas& canvas, const PageGrid& exposurePage,
                        const std::vector<std::string>& exposureTypeTable,
                        const ExposureColumnSettings& settings);

// ---- pieces the column is made of ----

// A stored number as the exposure page holds it, "." or "," as decimal
// point; anything that is not a number counts as 0.
double exposureNumber(std::string_view stored);

// The short form of a drilling method: "B" for "Bohrung", "KB" for
// "Kernbohrung", otherwise what follows the last "|" of the first table
// entry that contains the kind text; empty when the kind is empty or unknown.
std::string exposureKindAbbreviation(std::string_view kindText,
                                     const std::vector<std::string>& exposureTypeTable);

// The size of a pit from its two diameter codes (millimetres) in metres:
// "2.50x1.20m" for core 2500 and hole 1200.
std::string pitSizeText(std::string_view coreCode, std::string_view holeCode);

}  // namespace velda

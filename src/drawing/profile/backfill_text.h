#pragma once
// The block of text lines below the profile of a borehole drawing: the
// site's remark, the backfill sections, the building file number and, in
// drawings made by batch mode, the data notice. It stands at the sheet's
// x 0 and 23 whatever the x offset, starting 10 mm below the end depth;
// the position of its next line tells the sheet frame how far down the
// drawing reaches.
#include <string>
#include <string_view>
#include <vector>

#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "store/pages.h"
#include "store/record_store.h"

namespace velda {

inline constexpr std::string_view kBackfillTextLayer = "VERFUELLUNG_TEXT";
inline constexpr std::string_view kBuildingFileLayer = "AUFSCHLUSS";

// One backfill section as the text lists it; depths as stored.
struct BackfillSectionText {
  std::string depthFrom;
  std::string depthTo;
  std::string material;  // the text part of "Verfüllmaterial"
  std::string details;   // "Zusatzangaben"; may be empty
};

struct BackfillTextInputs {
  std::string remark;                         // the site's "Anmerkung"
  std::vector<BackfillSectionText> sections;  // store order
  std::string buildingFileNumber;             // the project's "Bauaktnummer"; may be empty
  bool batchMode = false;                     // adds the data notice
  double endDepth = 0.0;                      // metres
  int scaleDenominator = 100;
};

// The sections of the backfill store whose top depth is filled, in store order.
std::vector<BackfillSectionText> backfillSectionTexts(const RecordStore& backfill);

// What the block shows, read from the site and project pages and the
// backfill store (none: no sections).
BackfillTextInputs backfillTextInputs(const Pages& pages, const RecordStore* backfill,
                                      bool batchMode, const DrawingState& state);

// Writes the block; returns the next-line position below it (mm).
double drawBackfillText(DrawingCanvas& canvas, const BackfillTextInputs& inputs);

}  // namespace velda

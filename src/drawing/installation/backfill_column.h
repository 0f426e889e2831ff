#pragma once
// The backfill column (`zeichne_verfuellung`): the depth table of the
// backfill sections on the left of the sheet, and each section's signature
// in the annulus beside the pipes.
#include <string>
#include <vector>

#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/installation/backfill_regions.h"
#include "drawing/installation/installation_values.h"
#include "store/record_store.h"

namespace velda {

inline constexpr std::string_view kBackfillTableLayer = "AUSBAU_VERF_TEXT";

struct BackfillSection {
  double top = 0.0;
  double bottom = 0.0;
  std::string topText, bottomText;  // as stored
  std::string materialCode, materialText;
  std::string details;  // "Zusatzangaben"
};

// The sections in store order; one whose depths are no number is left out
// and noted.
std::vector<BackfillSection> readBackfillSections(const RecordStore& backfill, DrawingNotes& notes);

// The label of a section: the material, the additional text in place of
// "Sonstige", both on one line joined by "," or, beyond 29 characters, on two.
std::vector<std::string> backfillLabel(const BackfillSection& section);

void drawBackfillColumn(DrawingCanvas& canvas, const std::vector<BackfillSection>& sections,
                        const AnnulusGeometry& geometry, const DrawingState& state);

}  // namespace velda

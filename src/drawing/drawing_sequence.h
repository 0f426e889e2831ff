#pragma once
// What one drawing run draws, in which order and at which x offset: the
// profile, the installation drawing, the side-head formats and the cover
// sheet each call the drawing routines in their own sequence. Routines of
// drawings that are not built yet keep their place in the sequence as the
// steps below name them.
#include <string>
#include <vector>

#include "base/outcome.h"
#include "base/working_state.h"
#include "compile/drawing_tables.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_settings.h"
#include "drawing/profile/profile_head.h"
#include "store/pages.h"
#include "store/plan_file.h"
#include "store/record_store_set.h"

namespace velda {

struct DrawingSequenceInputs {
  Pages& pages;  // the head writes the cleaned working period back
  const WorkingState& working;
  const std::vector<std::string>& exposureTypeTable;
  const DrawingTables& tables;  // laid out by the text layout
  ProfileHeadInputs head;
  bool coverSheet = false;  // "dxf File des Deckblattes"
  // The record stores of the open exposure: the backfill sections below the
  // profile, and installations, partial pipes, backfill and water samples of
  // the installation drawing; without them the installation drawing shows the
  // casing only and says so, and the profile lists no backfill sections.
  const RecordStores* stores = nullptr;
  // Drawn-by, checked-by and the change index of the title block; without
  // them the block shows the head's plan number alone.
  const PlanData* plan = nullptr;
  // A drawing for outside receivers: the title block names no firm and no person.
  bool external = false;
  // The date the title block shows; empty: today's.
  std::string today{};
};

// The steps a run takes, in order; the offset steps set the x offset.
enum class DrawingStep {
  OffsetZero,
  OffsetSideHead,  // 300 mm for the 27 cm format, else 195 mm
  HeadTexts,
  LayerColumn,
  SampleSymbols,
  BackfillText,
  Groundwater,
  ExposureColumn,
  Casing,
  InstallationDetails,
  PipeColumn,
  InstallationSecurity,
  BackfillColumn,
  Frame,
  CoverSheet,
};

std::vector<DrawingStep> drawingSteps(const DrawingState& state, bool coverSheet);

// Runs the steps on the canvas; the x offset is left as the last step set it.
// Data a step could not draw (a sample count, a depth or a diameter that is
// no number) and a logo file that is missing or damaged come back as one
// failure listing every message; everything else is drawn all the same.
Status drawDrawingSequence(DrawingCanvas& canvas, DrawingState& state,
                           const DrawingSequenceInputs& inputs);

}  // namespace velda

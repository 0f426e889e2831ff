/*
 * Picks the list of steps from the option code and the cover-sheet flag, then runs them in order
 * through one switch that hands each step to the head texts, the profile columns, the installation
 * drawing, the sheet frame or the title block. The ProfileColumns and InstallationDrawing objects
 * live for the whole loop, so what the Casing step builds (the installation list) is still there
 * when the CoverSheet step reads it for the plan contents. The x offset is shared state: offset
 * steps set it and every later step draws at it. Only the sample column, the installation drawing
 * and the title block report failures, which are joined at the end.
 */
#include "drawing/drawing_sequence.h"

#include "base/status_join.h"
#include "dictionary/field_rows.h"
#include "drawing/cover/logo_files.h"
#include "drawing/cover/sheet_frame.h"
#include "drawing/cover/title_block.h"
#include "drawing/cover/today.h"
#include "drawing/profile/backfill_text.h"
#include "drawing/installation/installation_drawing.h"
#include "drawing/profile/exposure_column.h"
#include "drawing/profile/profile_columns.h"

namespace velda {

namespace {

using enum DrawingStep;

// The side-head formats draw the profile beside the head and, for the
// installation kind, the installation beside the profile at the same offset.
std::vector<DrawingStep> sideHeadSteps(bool installation) {
  // Head texts are drawn at offset 0, then OffsetSideHead moves everything after it beside the
  // head.
  std::vector<DrawingStep> steps{OffsetZero,     HeadTexts,   OffsetSideHead, LayerColumn,
                                 Groundwater,    SampleSymbols, ExposureColumn, BackfillText};
  // The installation steps keep the side-head offset; without them the offset returns to 0, so the
  // frame and title block are drawn at 0 only in that case.
  if (installation) {
    steps.insert(steps.end(),
                 {Casing, InstallationDetails, PipeColumn, InstallationSecurity, BackfillColumn});
  } else {
    steps.push_back(OffsetZero);
  }
  // Frame must precede CoverSheet: the title block stands on the sheet edge and lowest content
  // that the frame step records in the state.
  steps.insert(steps.end(), {Frame, CoverSheet});
  return steps;
}

// Both messages, one per line, when both steps failed.
// The installations the plan contents name: those of the installation
// drawing beside the profile.
std::vector<PlanContentEntry> planContents(const DrawingState& state,
                                           const InstallationDrawing& installation) {
  std::vector<PlanContentEntry> entries;
  // Only the installation kind lists entries; they come from the list the Casing step built with
  // buildList, which the side-head installation sequence runs before CoverSheet.
  if (!state.isInstallation()) return entries;
  for (const InstallationEntry& entry : installation.list().entries) {
    entries.push_back({entry.name, entry.usage});
  }
  return entries;
}

Status drawCoverSheet(DrawingCanvas& canvas, const DrawingState& state,
                      const DrawingSequenceInputs& inputs,
                      const InstallationDrawing& installation) {
  // The plan data is copied so that setting the plan number never changes the caller's PlanData;
  // without plan data a default PlanData carries the number alone.
  PlanData plan;
  if (inputs.plan) plan = *inputs.plan;
  plan.planNumber = inputs.head.planNumber;
  TitleBlockInputs block{inputs.pages, plan, planContents(state, installation),
                         inputs.today.empty() ? todayShortDate() : inputs.today};
  block.draft = inputs.head.draft;
  block.coverSheetOnly = inputs.coverSheet;
  block.external = inputs.external;
  block.logo = logoFilesIn(inputs.working.programFolder);
  return drawTitleBlock(canvas, state, block);
}

}  // namespace

std::vector<DrawingStep> drawingSteps(const DrawingState& state, bool coverSheet) {
  // Drawn alone, the cover sheet gets no frame, so sheetRightEdge and lowestContent stay at the 0
  // set below.
  if (coverSheet) return {OffsetZero, CoverSheet};
  if (!state.headOnTop()) return sideHeadSteps(state.isInstallation());
  // Head-on-top formats draw neither frame nor title block; their installation kind draws no
  // profile columns at all.
  if (state.isInstallation()) {
    return {OffsetZero, HeadTexts,           Casing,        InstallationDetails,
            PipeColumn, InstallationSecurity, BackfillColumn};
  }
  return {OffsetZero, HeadTexts,    LayerColumn,   SampleSymbols,
          BackfillText, Groundwater, ExposureColumn};
}

Status drawDrawingSequence(DrawingCanvas& canvas, DrawingState& state,
                           const DrawingSequenceInputs& inputs) {
  ProfileColumns columns(inputs.tables, inputs.pages[Page::Site], state);
  InstallationDrawing installation(inputs.pages, inputs.stores, state);
  // The sheet belongs to the drawing it is drawn for: only this run's frame
  // step places it. The cover sheet alone has no frame and stands at the
  // start values, never where an earlier side-head drawing left its sheet.
  state.sheetRightEdge = 0;
  state.lowestContent = 0;
  Status drawn;
  Status cover;
  // Each step appears at most once in any list, so `drawn` and `cover` each hold the result of
  // their single step.
  for (const DrawingStep step : drawingSteps(state, inputs.coverSheet)) {
    switch (step) {
      case OffsetZero:
        state.xOffset = 0;
        break;
      case OffsetSideHead:
        // Format family '3' (A4 landscape, 27 cm) gives 300 mm; every other family gives 195 mm.
        state.xOffset = state.landscapeFamily() ? 300 : 195;
        break;
      case HeadTexts:
        drawProfileHeadTexts(canvas, inputs.pages, state, inputs.working, inputs.head);
        break;
      case ExposureColumn:
        drawExposureColumn(canvas, inputs.pages[Page::Exposure], inputs.exposureTypeTable,
                           {state.endDepth, state.scaleDenominator, state.pdfMode, false});
        break;
      case LayerColumn:
        columns.drawLayerColumn(canvas);
        break;
      case SampleSymbols:
        drawn = columns.drawSampleColumn(canvas);
        break;
      case Groundwater:
        columns.drawGroundwaterColumn(canvas);
        break;
      case BackfillText: {
        // Without record stores the backfill text gets no backfill store.
        const RecordStore* backfill = inputs.stores ? &inputs.stores->backfill : nullptr;
        // Kept in the state because the sheet frame reaches down to this line.
        state.nextLineBelowProfile = drawBackfillText(
            canvas, backfillTextInputs(inputs.pages, backfill, inputs.working.batchMode, state));
        break;
      }
      case Casing:
        installation.drawCasing(canvas, inputs.pages[Page::Site].text(row::site::ExposureName));
        installation.buildList(canvas);
        break;
      case InstallationDetails:
        installation.drawDetails(canvas);
        break;
      case PipeColumn:
        installation.drawPipeColumn(canvas);
        break;
      case InstallationSecurity:
        installation.drawSecurity(canvas);
        break;
      case BackfillColumn:
        installation.drawBackfillColumn(canvas);
        break;
      case Frame:
        drawSheetFrame(canvas, state);
        break;
      case CoverSheet:
        cover = drawCoverSheet(canvas, state, inputs, installation);
        break;
    }
  }
  // Messages come in the order sample column, installation drawing, title block.
  return joined(joined(drawn, installation.status()), cover);
}

}  // namespace velda

/*
 * Builds the refusal message for incomplete data and runs the checks before a drawing. The drawing
 * sections are appended first, so the tables are current. Batch mode then draws at once. Otherwise
 * a drawing is refused when data are incomplete and no preliminary drawing was asked for, or when
 * a plan field is empty. The request's boxes are reset only after an interactive drawing.
 */
#include "compile/drawing_checks.h"

#include "compile/compilation.h"
#include "dictionary/field_rows.h"

namespace velda {

std::string incompleteDataMessage(const std::vector<std::string>& missingFields) {
  if (missingFields.empty()) return std::string(kIncompleteDataMessage);
  std::string named;
  for (const auto& field : missingFields) named += (named.empty() ? "" : ", ") + field;
  const std::string_view first = "Wichtige Datenfelder wurden nicht ausgefüllt";
  // The named fields go between the first sentence and the rest: with "Bohrstelle: PLZ" the text
  // reads "...nicht ausgefüllt (Bohrstelle: PLZ). Es kann...". This relies on
  // kIncompleteDataMessage beginning with first.
  return std::string(first) + " (" + named + ")" +
         std::string(kIncompleteDataMessage.substr(first.size()));
}

DrawingCheckOutcome checkAndDraw(const Pages& pages, const RecordStores& stores,
                                 const CompilationSettings& settings, CompilationResult& result,
                                 const PlanFields& plan, DrawingRequest& request,
                                 UserDialogs& dialogs, const DrawingRun& draw) {
  appendDrawingSections(pages, stores, settings, result);
  const std::string& endDepth = pages[Page::Site].text(row::site::ExposureEndDepth);
  if (settings.batchMode) {
    // Batch drawings are made without either check.
    if (draw) draw(endDepth);
    return DrawingCheckOutcome::Drawn;
  }
  if (!request.preliminary && !result.dataComplete) {
    dialogs.showMessage(MessageIcon::Error, incompleteDataMessage(result.missingFields));
    return DrawingCheckOutcome::RefusedIncomplete;
  }
  if (plan.planNumber.empty() || plan.drawnBy.empty() || plan.checkedBy.empty()) {
    dialogs.showMessage(MessageIcon::Error, std::string(kPlanFieldsMessage));
    return DrawingCheckOutcome::RefusedPlanFields;
  }
  if (draw) draw(endDepth);
  request.despiteMissing = false;
  request.preliminary = false;
  request.pipeDiameterFactor = 1.0;
  return DrawingCheckOutcome::Drawn;
}

}  // namespace velda

#include "compile/drawing_checks.h"

#include "compile/compilation.h"
#include "dictionary/field_rows.h"

namespace velda {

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
    dialogs.showMessage(MessageIcon::Error, std::string(kIncompleteDataMessage));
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

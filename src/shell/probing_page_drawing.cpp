/*
 * Leaves the probing page first, which writes the pending probing file. If that succeeds, it draws
 * with the page's scale, adriatic and pdf settings through runProbingDrawing.
 */
#include "shell/probing_page_drawing.h"

#include "entry/probing_page.h"

namespace velda {

DxfRunResult drawFromProbingPage(const ProbingRunContext& context, ProbingDrawing drawing) {
  // A failed leave returns a default result and draws nothing.
  if (!leaveProbingPage(context.session)) return {};
  const ProbingDrawingSettings& settings = context.session.probingPage.settings;
  ProbingRunRequest request;
  request.drawing = drawing;
  request.scaleDenominator = settings.scaleDenominator;
  request.adriatic = settings.adriatic;
  request.pdf = settings.pdf;
  return runProbingDrawing(context, request);
}

}  // namespace velda

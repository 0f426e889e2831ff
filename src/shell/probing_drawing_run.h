#pragma once
// The buttons "dxf File Diagramm" and "dxf File Tabelle": the probing grid
// of the open exposure read from its probing file, then the probing diagram
// or table written as DXF through its head template, or as a one-page PDF.
// Every failure is told through the dialogs; data the drawing could not show
// is reported as data not read, once per run.
#include "base/user_dialogs.h"
#include "base/working_state.h"
#include "drawing/drawing_run.h"
#include "entry/entry_session.h"
#include "shell/drawing_run_dialogs.h"
#include "store/pages.h"

namespace velda {

struct ProbingRunContext {
  Pages& pages;
  EntrySession& session;
  const WorkingState& working;
  UserDialogs& dialogs;
};

// The probing page's drawing settings.
struct ProbingRunRequest {
  ProbingDrawing drawing = ProbingDrawing::Diagram;
  int scaleDenominator = 100;  // "M 1:100" (default), "M 1:50", "M 1:25"
  bool adriatic = false;       // "müA" instead of "m TN"
  bool pdf = false;            // check box "pdf"
};

DxfRunResult runProbingDrawing(const ProbingRunContext& context, const ProbingRunRequest& request);

}  // namespace velda

#pragma once
// The buttons "dxf File Diagramm" and "dxf File Tabelle" of the page
// "Rammsondierung": what the page holds is written to the probing file
// first (the drawing reads the file), then the drawing is made with the
// page's scale, height datum and "pdf".
#include "shell/probing_drawing_run.h"

namespace velda {

// Nothing is drawn when the pending probing file could not be written; its
// message has been shown.
DxfRunResult drawFromProbingPage(const ProbingRunContext& context, ProbingDrawing drawing);

}  // namespace velda

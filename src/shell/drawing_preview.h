#pragma once
// The drawing of the open exposure as the drawing page would make it, drawn
// onto any canvas without writing a file: the preview window paints it. The
// run works on copies of the pages, the drawing state and the drawing
// tables, so no stored value, no setting of the drawing page and no
// compilation on show changes, and a routine that fails gives its message
// back instead of opening a dialog.
#include <string>
#include <vector>

#include "base/outcome.h"
#include "base/working_state.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_run.h"
#include "entry/entry_session.h"
#include "shell/drawing_page.h"
#include "store/pages.h"

namespace velda {

// Which drawing the preview shows: the profile or installation drawing as
// chosen on the drawing page, or one of the probing page's drawings.
enum class PreviewDrawing { Sheet, ProbingDiagram, ProbingTable };

struct DrawingPreviewSources {
  const Pages& pages;
  const EntrySession& session;
  const WorkingState& working;
  const DrawingPage& drawingPage;
};

struct DrawingPreviewOutcome {
  // Nothing could be drawn (no open exposure, an unreadable probing file),
  // or data a step could not draw; the message says which.
  Status drawn;
  // What a drawing run would tell besides: missing room for layer texts,
  // data not complete enough for anything but a draft.
  std::vector<std::string> notes;
  // Whether the head frame stands in for the head template.
  bool headFrameDrawn = false;
};

// The head frame the DXF takes from its template, for a profile or
// installation drawing with the head on top or at the side (a PDF draws it
// the same way).
void drawPreviewHeadFrame(DrawingCanvas& canvas, const DrawingState& state);

// The frame and labels of a probing drawing, which the DXF takes from the
// probing templates (a PDF draws them the same way).
void drawPreviewProbingFrame(DrawingCanvas& canvas, ProbingDrawing drawing);

// The drawing's content, primitive for primitive what the DXF run of the
// drawing page (or the probing page's buttons) hands its writer.
DrawingPreviewOutcome drawDrawingContent(DrawingCanvas& canvas,
                                         const DrawingPreviewSources& sources,
                                         PreviewDrawing drawing);

// The whole preview: the frame the template would give, then the content.
// In PDF mode the head stands on top, as on the PDF's first page.
DrawingPreviewOutcome drawDrawingPreview(DrawingCanvas& canvas,
                                         const DrawingPreviewSources& sources,
                                         PreviewDrawing drawing);

}  // namespace velda

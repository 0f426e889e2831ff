#pragma once
// Everything a probing diagram or probing table draws below the head
// template: the head texts, the probe's header values, the remark and the
// diagram or table itself. On a PDF page it draws the head frame and the
// fixed parts too, which the DXF takes from its template.
#include <string>
#include <vector>

#include "base/height_datum.h"
#include "base/outcome.h"
#include "base/working_state.h"
#include "drawing/drawing_canvas.h"
#include "drawing/drawing_run.h"
#include "drawing/profile/profile_head.h"
#include "store/pages.h"
#include "store/probing_file.h"

namespace velda {

struct ProbingDrawingInputs {
  Pages& pages;  // the head writes the cleaned working period back
  const WorkingState& working;
  const std::vector<std::string>& exposureTypeTable;
  ProbingSheet& sheet;             // the plotted values are filled in
  ProbingDrawing drawing = ProbingDrawing::Diagram;
  int scaleDenominator = 100;      // "M 1:100", "M 1:50", "M 1:25" of the probing page
  bool adriatic = false;           // "müA" instead of "m TN"
  bool pdfMode = false;
  std::string siteDesignation;     // the exposure designation of the head
  std::string edvNumber;
  HeightDatum heightDatum = HeightDatum::Adriatic;  // the project's absolute datum
};

// Draws the drawing; a PDF page is always drawn at 1:100. Steps or values
// that are no number are left out and come back as one failure listing every
// message; everything else is drawn all the same.
Status drawProbingDrawing(DrawingCanvas& canvas, const ProbingDrawingInputs& inputs);

}  // namespace velda

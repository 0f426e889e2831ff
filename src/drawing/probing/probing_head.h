#pragma once
// The sheet head of the dynamic probing drawings: the frame with its fixed
// labels, and the fixed parts of the diagram and of the table below it. The
// probing templates carry them pre-drawn; a PDF page draws them itself.
#include "drawing/drawing_canvas.h"

namespace velda {

// Frame (layer "KOPF_TEXT") and labels (layer "KOPF") shared by both drawings.
void drawProbingHead(DrawingCanvas& canvas);

// The diagram's column lines and headings and the blow-count scale 10..100.
void drawProbingDiagramHead(DrawingCanvas& canvas);

// The table's title "Tabelle der Schlagzahlen N10".
void drawProbingTableHead(DrawingCanvas& canvas);

}  // namespace velda

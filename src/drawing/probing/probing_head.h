#pragma once
// The sheet head of the dynamic probing drawings: the frame with its fixed
// labels, and the fixed parts of the diagram and of the table below it. The
// probing templates carry them pre-drawn; a PDF page draws them itself.
#include "base/height_datum.h"
#include "drawing/drawing_canvas.h"

namespace velda {

// Frame (layer "KOPF_TEXT") and labels (layer "KOPF") shared by both
// drawings; "GOK [müA]:" names the project's datum.
void drawProbingHead(DrawingCanvas& canvas, HeightDatum datum = HeightDatum::Adriatic);

// The diagram's column lines and headings and the blow-count scale 10..100.
void drawProbingDiagramHead(DrawingCanvas& canvas);

// The table's title "Tabelle der Schlagzahlen N10".
void drawProbingTableHead(DrawingCanvas& canvas);

}  // namespace velda

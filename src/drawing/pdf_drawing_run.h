#pragma once
// A profile or installation drawing as a PDF: the drawing sequence runs once
// for every page of the page sequence, on a canvas that shows only that
// page's stretch of the drawing. The first page also gets the head frame,
// which the DXF takes from its template.
#include <filesystem>

#include "base/outcome.h"
#include "drawing/drawing_sequence.h"
#include "drawing/drawing_settings.h"
#include "drawing/pdf/pdf_page_sequence.h"

namespace velda {

// What the page count reads besides the drawing state.
struct PdfRunInputs {
  bool batchMode = false;   // 5 m below the end depth instead of 1 m
  int backfillColumns = 0;  // columns of the backfill store
};

// The pages of the drawing the state describes (kind, format, scale, end
// depth and PDF depth limit).
PdfPageInputs pdfPageInputsOf(const DrawingState& state, const PdfRunInputs& run);

struct PdfDrawingOutcome {
  Status written;  // the file is complete, or why not (names the file)
  Status drawn;    // data some page could not show, told once
};

// Writes the PDF, replacing a file of that name. Every PDF has the head on
// top of its first page, whatever the head position of the code; the code
// is the same afterwards as before, so the next DXF keeps the format that
// is chosen. The cover sheet is no PDF drawing: the pages show the profile
// or installation drawing of the code.
PdfDrawingOutcome writeSequencePdf(const std::filesystem::path& file, DrawingState& state,
                                   const DrawingSequenceInputs& inputs, const PdfRunInputs& run);

}  // namespace velda

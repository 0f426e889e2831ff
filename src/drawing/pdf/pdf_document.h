#pragma once
// A PDF drawing from its pages: every drawing routine runs once per page on
// the PDF canvas, which shows only that page's stretch of the drawing. This
// is the entry point a drawing run in PDF mode calls once it has its file
// name and its pages (pdfPageSequence, or probingPdfPage for the probing
// drawings).
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "base/outcome.h"
#include "drawing/drawing_canvas.h"
#include "drawing/pdf/pdf_device.h"
#include "drawing/pdf/pdf_page_sequence.h"

namespace velda {

// Draws one page: the canvas shows the page's window; the page's number
// tells whether the head belongs on it (page.drawsHead()). A profile or
// installation routine sets the x offset to 0 first, then draws the head
// frame and head texts on the first page, then the content.
using PdfPageRoutine = std::function<void(DrawingCanvas& canvas, const PdfPage& page)>;

// Runs the routine for every page on a PDF canvas over the device. The
// first number of the drawing that no sheet can hold, or nullopt.
std::optional<double> drawPdfPages(PdfDevice& device, const std::vector<PdfPage>& pages,
                                   const PdfPageRoutine& draw);

// Draws the pages into a PDF file, replacing a file of that name without a
// question. The file is written whole through a temporary file in the same
// folder and renamed, so a failure leaves no new file and an old one as it
// was; the failure's German message names the file and the reason.
Status writeDrawingPdf(const std::filesystem::path& file, const std::vector<PdfPage>& pages,
                       const PdfPageRoutine& draw);

}  // namespace velda

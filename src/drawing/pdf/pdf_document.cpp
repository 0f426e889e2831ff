/*
 * Turns a list of pages and a per-page drawing routine into a PDF file. drawPdfPages puts a
 * PdfMirror over the device and one PdfCanvas over the mirror. For each page it opens the page,
 * sets the canvas window, runs the routine and closes the page, then returns the first undrawable
 * number. writeDrawingPdf opens the module device and draws all pages. It refuses to write if a
 * number fault appeared; otherwise it writes the finished bytes in one atomic replace.
 */
#include "drawing/pdf/pdf_document.h"

#include <string>

#include "base/text_file.h"
#include "drawing/drawing_number_text.h"
#include "drawing/dxf_number_format.h"
#include "drawing/pdf/module_pdf_device.h"
#include "drawing/pdf/pdf_canvas.h"
#include "store/project_folder.h"

namespace velda {
namespace {

std::string notWritten(const std::filesystem::path& file, const std::string& reason) {
  return "Die PDF-Datei " + utf8FromPath(file) + " kann nicht geschrieben werden: " + reason;
}

}  // namespace

std::optional<double> drawPdfPages(PdfDevice& device, const std::vector<PdfPage>& pages,
                                   const PdfPageRoutine& draw) {
  PdfMirror mirror(device);
  // One canvas serves every page, so a number fault found on any page is still reported at the
  // end.
  PdfCanvas canvas(mirror);
  for (const PdfPage& page : pages) {
    // Page size is given in millimetres; the mirror converts it to device units.
    mirror.pdf_neue_seite(page.widthMm, page.heightMm);
    canvas.setPageWindow({page.windowTop, page.windowBottom});
    // An empty routine still produces blank pages of the given sizes.
    if (draw) draw(canvas, page);
    mirror.pdf_ende_seite();
  }
  return canvas.numberFault();
}

Status writeDrawingPdf(const std::filesystem::path& file, const std::vector<PdfPage>& pages,
                       const PdfPageRoutine& draw) {
  if (pages.empty()) return Status::failure(notWritten(file, "die Zeichnung hat keine Seite"));
  auto device = ModulePdfDevice::open();
  if (!device) return Status::failure(notWritten(file, device.message()));
  // The fault is checked only after every page is drawn. On a fault, finish is never called and no
  // file is touched.
  if (const auto fault = drawPdfPages(**device, pages, draw)) {
    return Status::failure(
        "Die Zeichnung enthält den unbrauchbaren Wert " + drawingNumberText(*fault) +
        " (eine Zeichnung fasst nur endliche Zahlen bis " +
        std::to_string(static_cast<long>(kLargestDrawingNumber)) +
        " mm). Vermutlich ist eine Tiefe oder Höhe in den Daten falsch. Die PDF-Datei " +
        utf8FromPath(file) + " wurde nicht geschrieben.");
  }
  // Only a fault-free drawing reaches finish, so the bytes are either a complete PDF or a reason.
  auto bytes = (*device)->finish();
  if (!bytes) return Status::failure(notWritten(file, bytes.message()));
  // A drawing is made again from the data at any time: it need not wait
  // for the disk, only appear whole or not at all.
  if (const auto error = writeFileAtomic(file, *bytes, Durability::Replaceable); !error.empty())
    return Status::failure(notWritten(file, error));
  return Status::success();
}

}  // namespace velda

/*
 * Makes the probing diagram or table of the open exposure. It checks that an exposure is open,
 * loads the probing sheet with the site page's end depth, reports the sheet's unread data, and
 * gathers the inputs for drawProbingDrawing. The drawing then goes either into a one-page PDF,
 * after the templates are checked, or through runDxfDrawing. Each failure is shown as an error and
 * returns at once. A drawing that could not show some values still counts as written.
 */
#include "shell/probing_drawing_run.h"

#include <string>

#include "dictionary/field_rows.h"
#include "drawing/pdf/pdf_document.h"
#include "drawing/probing/probing_drawing.h"
#include "drawing/probing/probing_sheet_load.h"
#include "drawing/probing/probing_values.h"
#include "entry/open_data_writer.h"
#include "shell/drawing_page.h"
#include "store/folder_safe_name.h"

namespace velda {
namespace {

// The PDF takes nothing from the templates, but a damaged installation is
// found whichever output is asked for.
Status templatesUsable(const DrawingFiles& files) {
  // The usability check runs only when every template exists, and its status is the one returned.
  Status usable = checkDrawingTemplatesExist(files);
  if (usable) usable = checkDrawingTemplatesUsable(files);
  return usable;
}

}  // namespace

DxfRunResult runProbingDrawing(const ProbingRunContext& context, const ProbingRunRequest& request) {
  DxfRunResult result;
  const auto& open = context.session.open;
  // All three of folder, project and exposure name must be set before anything is read.
  if (open.dataFolder.empty() || open.projectName.empty() || open.exposureName.empty()) {
    context.dialogs.showMessage(MessageIcon::Error, std::string(kNoOpenExposureMessage));
    return result;
  }
  const PageGrid& site = context.pages[Page::Site];
  // An end depth that is blank or not a number becomes 0.
  const double endDepth = probingNumber(site.text(row::site::ExposureEndDepth)).value_or(0.0);
  auto loaded = loadProbingSheet(openProjectFolderOf(context.session), open.exposureName,
                                 context.pages[Page::Exposure], endDepth);
  if (!loaded) {
    context.dialogs.showMessage(MessageIcon::Error, loaded.message());
    return result;
  }
  // Leftovers of the sheet are reported one message at a time, before anything is drawn.
  for (const std::string& message : loaded->unread.messages) {
    context.dialogs.reportUnreadData(message);
  }

  DrawingFiles files =
      probingFileNames(request.drawing, context.working.programFolder,
                       openExposureFolderOf(context.session), folderSafeName(open.exposureName));
  // In batch mode the designation is project/exposure from the batch settings; otherwise it is the
  // exposure name on the site page.
  const std::string designation = context.working.batchMode
                                      ? context.working.batch.project + "/" + context.working.batch.exposure
                                      : site.text(row::site::ExposureName);
  const ProbingDrawingInputs inputs{context.pages,
                                    context.working,
                                    context.session.lists.exposureTypeTable,
                                    loaded->sheet,
                                    request.drawing,
                                    request.scaleDenominator,
                                    request.adriatic,
                                    request.pdf,
                                    designation,
                                    open.edvNumber,
                                    open.reference.heightDatum};
  // The height datum goes both into the drawing inputs and onto the file names.
  files.heightDatum = open.reference.heightDatum;
  Status drawn;
  if (request.pdf) {
    // Only the PDF branch checks the templates here.
    if (const Status usable = templatesUsable(files); !usable) {
      context.dialogs.showMessage(MessageIcon::Error, usable.message());
      return result;
    }
    const Status written = writeDrawingPdf(files.outputPdf, {probingPdfPage()},
                                           [&](DrawingCanvas& canvas, const PdfPage&) {
                                             // drawn is set from inside the callback, so it holds
                                             // the drawing's status only once writeDrawingPdf has
                                             // called it.
                                             drawn = drawProbingDrawing(canvas, inputs);
                                           });
    if (!written) {
      context.dialogs.showMessage(MessageIcon::Error, written.message());
      return result;
    }
    result.written = true;
    result.output = files.outputPdf;
  } else {
    const DxfRunOptions options{context.working.batchMode, OverwriteRefused::Stop};
    // result is replaced by what runDxfDrawing returns, so written and output come from there.
    result = runDxfDrawing(files, options, context.dialogs, [&](DrawingCanvas& canvas) {
      drawn = drawProbingDrawing(canvas, inputs);
    });
  }
  // Steps or values that are no number: told once, the drawing is there.
  if (result.written && !drawn) context.dialogs.reportUnreadData(drawn.message());
  return result;
}

}  // namespace velda

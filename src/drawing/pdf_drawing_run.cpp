#include "drawing/pdf_drawing_run.h"

#include <string>

#include "drawing/pdf/pdf_document.h"
#include "drawing/profile/head_frame.h"

namespace velda {

PdfPageInputs pdfPageInputsOf(const DrawingState& state, const PdfRunInputs& run) {
  PdfPageInputs inputs;
  inputs.kind = state.at(CodePosition::Kind);
  inputs.format = state.at(CodePosition::Format);
  inputs.scaleDenominator = state.scaleDenominator;
  inputs.endDepth = state.endDepth;
  inputs.batchMode = run.batchMode;
  inputs.backfillColumns = run.backfillColumns;
  inputs.depthLimit = state.pdfDepthLimit;
  return inputs;
}

PdfDrawingOutcome writeSequencePdf(const std::filesystem::path& file, DrawingState& state,
                                   const DrawingSequenceInputs& inputs, const PdfRunInputs& run) {
  const std::string chosenCode = state.optionCode;
  state.set(CodePosition::Head, 'm');
  DrawingSequenceInputs pageInputs = inputs;
  pageInputs.coverSheet = false;

  const PdfPageInputs pageCount = pdfPageInputsOf(state, run);
  const HeadFrameKind frame = pdfPageLayout(pageCount.kind, pageCount.format).headFrame;
  PdfDrawingOutcome outcome;
  bool told = false;
  outcome.written = writeDrawingPdf(
      file, pdfPageSequence(pageCount), [&](DrawingCanvas& canvas, const PdfPage& page) {
        state.xOffset = 0;
        // The frame first: its boxes are filled white and would hide the
        // head texts drawn before them.
        if (page.drawsHead()) drawHeadFrame(canvas, frame, state.heightDatum);
        // The sequence draws the head texts on every page; below the first
        // page they lie above the page window, and the canvas leaves them out.
        const Status drawn = drawDrawingSequence(canvas, state, pageInputs);
        if (!drawn && !told) {
          outcome.drawn = drawn;
          told = true;
        }
      });
  state.optionCode = chosenCode;
  return outcome;
}

}  // namespace velda

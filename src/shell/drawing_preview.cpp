/*
 * Draws the open exposure's profile, installation or probing drawing onto a caller's canvas, as a
 * drawing run of the drawing page or probing page would, but without writing a file.
 * drawDrawingPreview draws the frame first and then asks drawDrawingContent for the content.
 * drawDrawingContent checks that an exposure is open and then hands off to one of two helpers:
 * drawSheet compiles the drawing sections and lays out the text tables, and drawProbing loads the
 * probing sheet. Both helpers work on copied pages and a copied drawing state, and they return
 * failures and messages in the outcome.
 */
#include "shell/drawing_preview.h"

#include "base/status_join.h"
#include "compile/compilation.h"
#include "compile/drawing_checks.h"
#include "dictionary/field_rows.h"
#include "drawing/drawing_sequence.h"
#include "drawing/pdf/pdf_page_sequence.h"
#include "drawing/probing/probing_drawing.h"
#include "drawing/probing/probing_head.h"
#include "drawing/probing/probing_sheet_load.h"
#include "drawing/probing/probing_values.h"
#include "drawing/profile/head_frame.h"
#include "drawing/profile/text_layout.h"
#include "entry/open_data_writer.h"

namespace velda {
namespace {

// An exposure counts as open only when the data folder, project name and exposure name are all
// non-empty; if any one is empty, nothing is drawn.
bool exposureOpen(const EntrySession& session) {
  const auto& open = session.open;
  return !open.dataFolder.empty() && !open.projectName.empty() && !open.exposureName.empty();
}

// The drawing state a run draws with: the page's own, with the head on top
// in PDF mode as every PDF has it.
DrawingState runState(const DrawingPage& page) {
  DrawingState state = page.state();
  // Only the copy gets this head position, so the drawing page's own option code keeps what the
  // user set.
  if (state.pdfMode) state.set(CodePosition::Head, 'm');
  return state;
}

DrawingPreviewOutcome drawSheet(DrawingCanvas& canvas, const DrawingPreviewSources& sources,
                                DrawingState& state) {
  DrawingPreviewOutcome outcome;
  const DrawingPage& page = sources.drawingPage;
  // The head writes the cleaned working period back into the site page: a
  // copy takes it, so the preview leaves the data as they are.
  Pages pages = sources.pages;
  // A fresh compilation fills its own tables, so the compilation in the context is not touched.
  CompilationResult compilation;
  appendDrawingSections(pages, sources.session.stores, page.drawingCompilationSettings(),
                        compilation);
  // The incomplete-data note is added only outside batch mode and only when no draft is requested.
  if (!sources.working.batchMode && !page.request().preliminary && !compilation.dataComplete)
    outcome.notes.emplace_back(incompleteDataMessage(compilation.missingFields));

  // Set before the layout because layoutDrawingTables reads it from the state.
  state.endDepth = tableNumber(pages[Page::Site].text(row::site::ExposureEndDepth));
  const TextLayoutResult layout = layoutDrawingTables(
      compilation.tables, state, sources.working.batchMode, page.settings().lineLength());
  // Layout messages come after the incomplete-data note, in that order.
  outcome.notes.insert(outcome.notes.end(), layout.messages.begin(), layout.messages.end());

  // The cover sheet is asked for only when it is selected and PDF mode is off; in PDF mode the
  // profile is drawn in its place.
  const DrawingSequenceInputs inputs{pages,
                                     sources.working,
                                     sources.session.lists.exposureTypeTable,
                                     compilation.tables,
                                     page.headInputs(),
                                     page.settings().coverSheetSelected() && !state.pdfMode,
                                     &sources.session.stores,
                                     &page.plan(),
                                     page.external()};
  // The sequence's status, success or a failing step's message, becomes the outcome's status; the
  // notes gathered above stay even on failure.
  outcome.drawn = drawDrawingSequence(canvas, state, inputs);
  return outcome;
}

DrawingPreviewOutcome drawProbing(DrawingCanvas& canvas, const DrawingPreviewSources& sources,
                                  ProbingDrawing drawing) {
  DrawingPreviewOutcome outcome;
  const EntrySession& session = sources.session;
  Pages pages = sources.pages;
  const PageGrid& site = pages[Page::Site];
  // An end depth that probingNumber cannot read counts as 0.0 rather than stopping the drawing.
  const double endDepth = probingNumber(site.text(row::site::ExposureEndDepth)).value_or(0.0);
  // The drawing reads the probing file as the page last wrote it.
  auto loaded = loadProbingSheet(openProjectFolderOf(session), session.open.exposureName,
                                 pages[Page::Exposure], endDepth);
  // An unreadable probing sheet ends the preview with its status and no notes.
  if (!loaded) {
    outcome.drawn = loaded.status();
    return outcome;
  }
  outcome.notes = loaded->unread.messages;
  const ProbingDrawingSettings& settings = session.probingPage.settings;
  // For example, batch project "P1" and exposure "B3" give "P1/B3"; outside batch mode the site
  // page's exposure name is shown.
  const std::string designation =
      sources.working.batchMode
          ? sources.working.batch.project + "/" + sources.working.batch.exposure
          : site.text(row::site::ExposureName);
  const ProbingDrawingInputs inputs{pages,
                                    sources.working,
                                    session.lists.exposureTypeTable,
                                    loaded->sheet,
                                    drawing,
                                    settings.scaleDenominator,
                                    settings.adriatic,
                                    settings.pdf,
                                    designation,
                                    session.open.edvNumber};
  outcome.drawn = drawProbingDrawing(canvas, inputs);
  return outcome;
}

}  // namespace

void drawPreviewHeadFrame(DrawingCanvas& canvas, const DrawingState& state) {
  // A head at the side is the profile's head of the format's family, for the
  // installation too: its template is the same whatever the kind.
  const char kind = state.headOnTop() ? state.at(CodePosition::Kind) : 'p';
  drawHeadFrame(canvas, pdfPageLayout(kind, state.at(CodePosition::Format)).headFrame,
                state.heightDatum);
}

DrawingPreviewOutcome drawDrawingContent(DrawingCanvas& canvas,
                                         const DrawingPreviewSources& sources,
                                         PreviewDrawing drawing) {
  // Checked here as well, because drawDrawingContent can be called without drawDrawingPreview.
  if (!exposureOpen(sources.session)) {
    DrawingPreviewOutcome outcome;
    outcome.drawn = Status::failure("Es ist kein Aufschluss geöffnet: es gibt keine Zeichnung.");
    return outcome;
  }
  // The probing drawings return at once; only the sheet falls through to the profile or
  // installation run below.
  switch (drawing) {
    case PreviewDrawing::ProbingDiagram:
      return drawProbing(canvas, sources, ProbingDrawing::Diagram);
    case PreviewDrawing::ProbingTable:
      return drawProbing(canvas, sources, ProbingDrawing::Table);
    case PreviewDrawing::Sheet:
      break;
  }
  DrawingState state = runState(sources.drawingPage);
  // The sheet is drawn against the open exposure's height datum, not a value held by the drawing
  // page.
  state.heightDatum = sources.session.open.reference.heightDatum;
  return drawSheet(canvas, sources, state);
}

void drawPreviewProbingFrame(DrawingCanvas& canvas, ProbingDrawing drawing) {
  drawProbingHead(canvas);
  // The common probing head comes first, then the table head or the diagram head.
  if (drawing == ProbingDrawing::Table) {
    drawProbingTableHead(canvas);
  } else {
    drawProbingDiagramHead(canvas);
  }
}

DrawingPreviewOutcome drawDrawingPreview(DrawingCanvas& canvas,
                                         const DrawingPreviewSources& sources,
                                         PreviewDrawing drawing) {
  const DrawingPage& page = sources.drawingPage;
  // With no exposure open, no frame is drawn and headFrameDrawn stays false.
  bool frame = exposureOpen(sources.session);
  // The frame first: its boxes are filled white and would hide the head
  // texts drawn before them.
  if (frame) {
    switch (drawing) {
      case PreviewDrawing::Sheet:
        // The cover sheet has no head; a PDF draws the profile instead of it.
        frame = page.state().pdfMode || !page.settings().coverSheetSelected();
        if (frame) drawPreviewHeadFrame(canvas, runState(page));
        break;
      case PreviewDrawing::ProbingDiagram:
        drawPreviewProbingFrame(canvas, ProbingDrawing::Diagram);
        break;
      case PreviewDrawing::ProbingTable:
        drawPreviewProbingFrame(canvas, ProbingDrawing::Table);
        break;
    }
  }
  // The content is drawn even when no frame was; only headFrameDrawn is set on its outcome here.
  DrawingPreviewOutcome outcome = drawDrawingContent(canvas, sources, drawing);
  outcome.headFrameDrawn = frame;
  return outcome;
}

}  // namespace velda

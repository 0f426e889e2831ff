/*
 * Carries out the page "dxf File erstellen". The plan sub-page reads and edits the revisions of a
 * plan file whose path follows from the open project folder, the exposure name and the option
 * code. The draw button passes drawOnce to checkAndDraw, which calls it with the end depth.
 * drawOnce lays out the compilation tables, builds the file names and writes a PDF or a DXF, and
 * every path through it after the layout ends with finishDrawingRun. enterPlanSubPage should run
 * before drawing, since the head takes the plan number and names from plan_.
 */
#include "shell/drawing_page.h"

#include <ctime>
#include <utility>

#include "compile/compilation.h"
#include "dictionary/field_rows.h"
#include "drawing/drawing_sequence.h"
#include "drawing/pdf_drawing_run.h"
#include "drawing/profile/text_layout.h"
#include "entry/open_data_writer.h"
#include "store/folder_safe_name.h"
#include "store/project_folder.h"

namespace velda {

DrawingPage::DrawingPage(DrawingPageContext context) : context_(std::move(context)) {
  // A default clock lets leaveDescription call context_.now() without a check; a caller can pass a
  // fixed time instead.
  if (!context_.now) context_.now = [] { return std::chrono::system_clock::now(); };
}

std::filesystem::path DrawingPage::planPath() const {
  // The option code is part of the path, so each drawing kind has its own plan file.
  return planFilePath(openProjectFolderOf(context_.session), context_.session.open.exposureName,
                      state_.optionCode);
}

void DrawingPage::enterPlanSubPage() {
  // Each entry starts with no revision selected and the description disabled.
  edited_ = kNoRevision;
  description_.clear();
  descriptionEnabled_ = false;
  if (context_.session.open.exposureName.empty()) return;
  const auto path = planPath();
  // plan_ is reset only when the path differs from the last one read; for the same path the file
  // is read into the data already held.
  if (path != planReadFrom_) plan_ = PlanData{};
  planReadFrom_ = path;
  const std::string& drawnAndChecked =
      context_.pages[Page::Project].text(row::project::DrawnChecked);
  const std::string error = readPlanFile(path, drawnAndChecked, plan_).message();
  // In batch mode this marks the data incomplete, which gives exit status 3.
  if (!error.empty()) context_.dialogs.reportUnreadData(error);
}

void DrawingPage::writePlan() {
  // Without an exposure there is no folder the plan file could belong to.
  if (context_.session.open.exposureName.empty()) return;
  const std::string error = writePlanFile(planPath(), plan_).message();
  if (!error.empty()) context_.dialogs.showMessage(MessageIcon::Error, error);
}

void DrawingPage::newIndex() {
  const std::size_t added = addRevision(plan_);
  // kNoRevision means no revision was added; the edit state stays as it was.
  if (added == kNoRevision) return;
  edited_ = added;
  description_.clear();
  descriptionEnabled_ = true;
}

void DrawingPage::deleteLastRow() {
  if (!deleteEnabled_ || !deleteLastRevision(plan_)) return;
  // With 3 revisions and index 2 being edited, deleting the last leaves 2, and 2 >= 2 clears the
  // edit.
  if (edited_ != kNoRevision && edited_ >= plan_.revisions.size()) {
    edited_ = kNoRevision;
    description_.clear();
    descriptionEnabled_ = false;
  }
}

void DrawingPage::selectRevision(std::size_t index) {
  if (index >= plan_.revisions.size()) return;
  edited_ = index;
  description_ = plan_.revisions[index].description;
  descriptionEnabled_ = true;
}

void DrawingPage::leaveDescription() {
  // This guards against an index left over from a deleted revision.
  if (edited_ == kNoRevision || edited_ >= plan_.revisions.size()) return;
  const std::time_t now = std::chrono::system_clock::to_time_t(context_.now());
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, so both are shifted before the date is stored.
  localtime_r(&now, &local);
  setRevisionDescription(plan_, edited_, description_, local.tm_year + 1900, local.tm_mon + 1,
                         local.tm_mday);
}

void DrawingPage::leaveDepthField() {
  const Status depth = settings_.leaveDepthField();
  if (!depth) context_.dialogs.showMessage(MessageIcon::Warning, depth.message());
}

std::string DrawingPage::siteDesignation() const {
  // Batch drawing sets this to "project/exposure".
  if (!designationOverride_.empty()) return designationOverride_;
  return context_.pages[Page::Site].text(row::site::ExposureName);
}

CompilationSettings DrawingPage::drawingCompilationSettings() const {
  CompilationSettings settings = compilationSettings(context_.working, settings_.shortText());
  // The stratigraphy goes into the compilation only for the kind "profile with stratigraphy".
  settings.withStratigraphy = settings_.kind() == DrawingKindChoice::ProfileWithStratigraphy;
  settings.batchShortTextCut = batchShortTextCut_;
  return settings;
}

ProfileHeadInputs DrawingPage::headInputs() const {
  ProfileHeadInputs head;
  head.siteDesignation = siteDesignation();
  head.edvNumber = context_.session.open.edvNumber;
  head.planNumber = plan_.planNumber;
  head.draft = request_.preliminary;
  head.ignoreMissingInputs = request_.despiteMissing;
  return head;
}

DrawingPressResult DrawingPage::pressDrawButton() {
  DrawingPressResult result;
  const CompilationSettings settings = drawingCompilationSettings();
  // These are the plan values as last read or edited here.
  const PlanFields fields{plan_.planNumber, plan_.drawnBy, plan_.checkedBy};
  // The lambda fills the same result that is returned, so attempted and run come from drawOnce and
  // check comes from checkAndDraw.
  result.check = checkAndDraw(context_.pages, context_.session.stores, settings,
                              context_.compilation, fields, request_, context_.dialogs,
                              [&](const std::string& endDepth) { drawOnce(endDepth, result); });
  return result;
}

void DrawingPage::drawPdf(const DrawingFiles& files, const DrawingSequenceInputs& inputs,
                          DrawingPressResult& result) {
  // The templates are checked as for a DXF, so a damaged installation is
  // found whichever output is asked for; the old DXF is not touched, so
  // nobody is asked about it.
  Status usable = checkDrawingTemplatesExist(files);
  // The usability check runs only when the templates exist, so the first failure is the one
  // reported.
  if (usable) usable = checkDrawingTemplatesUsable(files);
  if (!usable) {
    context_.dialogs.showMessage(MessageIcon::Error, usable.message());
    return;
  }
  const PdfRunInputs run{context_.working.batchMode,
                         context_.session.stores.backfill.columnCount()};
  const PdfDrawingOutcome outcome = writeSequencePdf(files.outputPdf, state_, inputs, run);
  if (!outcome.written) {
    context_.dialogs.showMessage(MessageIcon::Error, outcome.written.message());
    return;
  }
  // A PDF counts as written only after writeSequencePdf has succeeded.
  result.run.written = true;
  result.run.output = files.outputPdf;
  // Data the drawing could not show (a sample count that is no number).
  if (!outcome.drawn) context_.dialogs.reportUnreadData(outcome.drawn.message());
}

void DrawingPage::drawOnce(const std::string& endDepthText, DrawingPressResult& result) {
  // This is set first, so the caller knows drawOnce ran even when it stops below.
  result.attempted = true;
  state_.endDepth = tableNumber(endDepthText);
  state_.heightDatum = context_.session.open.reference.heightDatum;
  // The layout and its messages come before the exposure check, so even a refused drawing reports
  // texts that did not fit.
  const TextLayoutResult layout = layoutDrawingTables(
      context_.compilation.tables, state_, context_.working.batchMode, settings_.lineLength());
  // Layer texts that do not fit are left out of the drawing.
  for (const std::string& message : layout.messages) {
    // Each left-out text counts as unread data.
    context_.dialogs.reportUnreadData(message);
  }

  const auto& open = context_.session.open;
  // Every drawing belongs to an exposure folder; without an open exposure its
  // name would be empty and the drawing "_schicht.dxf" land in some parent.
  if (open.dataFolder.empty() || open.projectName.empty() || open.exposureName.empty()) {
    context_.dialogs.showMessage(MessageIcon::Error, std::string(kNoOpenExposureMessage));
    settings_.finishDrawingRun();
    return;
  }
  const DrawingTarget target{state_.optionCode, settings_.shortText(),
                             settings_.coverSheetSelected()};
  const DrawingFolders folders{context_.working.programFolder, openProjectFolderOf(context_.session),
                               openExposureFolderOf(context_.session),
                               folderSafeName(open.exposureName)};
  // The height datum is copied into the file set after the names are built.
  DrawingFiles files = drawingFileNames(target, folders);
  files.heightDatum = state_.heightDatum;

  const DrawingSequenceInputs inputs{context_.pages, context_.working,
                                     context_.session.lists.exposureTypeTable,
                                     context_.compilation.tables, headInputs(),
                                     settings_.coverSheetSelected(), &context_.session.stores,
                                     &plan_, external_};
  // A cover sheet is drawn only as DXF; this refusal comes before any file is touched.
  if (state_.pdfMode && settings_.coverSheetSelected()) {
    context_.dialogs.showMessage(MessageIcon::Error, std::string(kCoverSheetNoPdfMessage));
    settings_.finishDrawingRun();
    return;
  }
  if (state_.pdfMode) {
    drawPdf(files, inputs, result);
    settings_.finishDrawingRun();
    return;
  }
  const DxfRunOptions options{context_.working.batchMode, OverwriteRefused::AskForName};
  Status drawn;
  // The drawing runs inside runDxfDrawing's callback; its status is kept in drawn, and drawn is
  // only reported when the file was written.
  result.run = runDxfDrawing(files, options, context_.dialogs, [&](DrawingCanvas& canvas) {
    drawn = drawDrawingSequence(canvas, state_, inputs);
  });
  // Data the drawing could not show (a sample count that is no number).
  if (result.run.written && !drawn) context_.dialogs.reportUnreadData(drawn.message());
  // This also ends the DXF path, whether the write succeeded or not.
  settings_.finishDrawingRun();
}

}  // namespace velda

#include "shell/batch_drawing.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "dictionary/field_rows.h"
#include "entry/window_state.h"
#include "shell/application.h"
#include "shell/batch_dialogs.h"
#include "shell/batch_open_check.h"
#include "shell/probing_drawing_run.h"
#include "store/folder_safe_name.h"
#include "store/project_folder.h"

namespace velda {

namespace {

// Character `position` (from 1) of the option parameter; 0 where it is short.
char optionAt(std::string_view options, std::size_t position) {
  return position <= options.size() ? options[position - 1] : '\0';
}

// The rows an external drawing leaves empty: the people and firms of the
// project page and of the site page.
constexpr std::array<int, 5> kExternalProjectRows{row::project::Title, row::project::Contractor,
                                                  row::project::Client, row::project::Orderer,
                                                  row::project::BuildingFileNumber};
constexpr std::array<int, 3> kExternalSiteRows{row::site::DrillMaster, row::site::Geologist,
                                               row::site::CheckMark};

}  // namespace

BatchDrawingKind batchDrawingKind(std::string_view options) {
  switch (optionAt(options, 1)) {
    case 'P': return BatchDrawingKind::Profile;
    case 'A': return BatchDrawingKind::Installation;
    case 'D': return BatchDrawingKind::ProbingDiagram;
    case 'T': return BatchDrawingKind::ProbingTable;
    default: return BatchDrawingKind::None;
  }
}

std::vector<BatchOutput> batchOutputs(std::string_view options) {
  switch (optionAt(options, 9)) {
    case 'D': return {BatchOutput::Dxf};
    case 'P': return {BatchOutput::Pdf};
    case '2': return {BatchOutput::Dxf, BatchOutput::Pdf};
    default: return {};
  }
}

std::optional<std::string> batchDepthFieldText(std::string_view options) {
  if (options.size() < 12) return std::nullopt;
  const std::string_view depth = options.substr(9, 3);
  if (depth == "000" || depth == "   ") return std::nullopt;
  if (std::all_of(depth.begin(), depth.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    return std::to_string(std::stoi(std::string(depth)));
  }
  // Not a number: the field's own check refuses it with its message.
  return std::string(depth);
}

bool batchDrawingRequested(std::string_view options) {
  return batchDrawingKind(options) != BatchDrawingKind::None && !batchOutputs(options).empty();
}

int BatchDrawing::exitStatus() const {
  if (failed_) return static_cast<int>(BatchExit::DrawingMissing);
  if (log_.dataIncomplete()) return static_cast<int>(BatchExit::DataIncomplete);
  return static_cast<int>(BatchExit::Complete);
}

void BatchDrawing::runBatch() {
  if (started_) return;
  started_ = true;
  if (!app_.hasEngine()) return;
  const BatchParameters& batch = app_.state().batch;
  if (!openData()) return;
  app_.drawingPage().setDesignationOverride(batch.project + "/" + batch.exposure);

  showWholeSiteCompilation();

  app_.drawingPage().state().optionCode = std::string(kBatchOptionCode);
  applyOptionPositions(batch.options);
  auto& settings = app_.drawingPage().settings();
  // Positions 10-12 missing, "000" or blanks: no PDF depth was asked for,
  // which is nothing to warn about.
  if (const auto depth = batchDepthFieldText(batch.options)) {
    settings.setDepthFieldText(*depth);
    app_.drawingPage().leaveDepthField();
  } else {
    settings.emptyDepthField();
  }

  drawRequested(batch.options);
}

void BatchDrawing::refuse(const std::string& logLine) {
  app_.dialogs().showMessage(MessageIcon::Error, logLine);
}

bool BatchDrawing::openData() {
  const BatchParameters& batch = app_.state().batch;
  // Without an accepted data folder every name would be looked up in the
  // working folder: the run ends before anything is read or written.
  if (const auto problem = batchDataFolderProblem(batch.folder); !problem.empty()) {
    refuse(problem);
    failed_ = true;
    return false;
  }
  const std::filesystem::path dataFolder = pathFromUtf8(batch.folder);
  app_.engine().changePage(Page::Folder);
  if (const auto choice = app_.engine().takeDataFolder(dataFolder); !choice.accepted) {
    refuse("Datenordner abgelehnt: " + choice.statusLabel);
    failed_ = true;
    return false;
  }
  // A drawing needs an open exposure; a name that is not there is not
  // chosen, since choosing it would start a new one.
  if (const auto problem = batchExposureProblem(dataFolder, batch.project, batch.exposure);
      !problem.empty()) {
    refuse(problem);
    if (batchDrawingRequested(batch.options)) failed_ = true;
    return false;
  }
  openProjectAndExposure();
  if (app_.session().open.exposureName.empty()) {
    refuse("Aufschluss \"" + batch.exposure + "\" im Projekt \"" + batch.project +
           "\" konnte nicht geöffnet werden.");
    if (batchDrawingRequested(batch.options)) failed_ = true;
    return false;
  }
  return true;
}

void BatchDrawing::showWholeSiteCompilation() {
  app_.engine().changePage(Page::Compilations);
  app_.showCompilation(CompilationKind::WholeSite);
  app_.engine().changePage(Page::Drawing);
}

void BatchDrawing::chooseFromList(int row, const std::string& name) {
  EntryEngine& engine = app_.engine();
  engine.selectRow(row);
  engine.mouseReleaseOnGrid();
  // The name is chosen whether or not the folder holds it; opening a name
  // that does not exist gives what choosing it by hand gives.
  SelectionLists& lists = app_.session().lists;
  lists.add(name, name);
  engine.highlightEntry(static_cast<int>(lists.texts.size()) - 1);
  engine.pressListKey(ListKey::Enter);
}

void BatchDrawing::openProjectAndExposure() {
  const BatchParameters& batch = app_.state().batch;
  app_.engine().changePage(Page::Project);
  chooseFromList(row::project::SelectProject, batch.project);
  chooseFromList(row::project::SelectExposure, batch.exposure);
}

void BatchDrawing::applyOptionPositions(std::string_view options) {
  DrawingSettingsPage& settings = app_.drawingPage().settings();
  DrawingState& state = app_.drawingPage().state();

  // Position 2: height datum (the probing page's datum buttons follow it
  // once the probing drawings are built).
  switch (optionAt(options, 2)) {
    case 'A': settings.chooseDatum(DatumChoice::Adriatic); break;
    case 'W': settings.chooseDatum(DatumChoice::TarnerNull); break;
    default: break;
  }
  // Position 3: scale.
  switch (optionAt(options, 3)) {
    case '1': settings.chooseScale(ScaleChoice::M100); break;
    case '5': settings.chooseScale(ScaleChoice::M50); break;
    case '2': settings.chooseScale(ScaleChoice::M25); break;
    default: break;
  }
  // Position 5: sheet format.
  switch (optionAt(options, 5)) {
    case '1': settings.chooseFormat(SheetFormatChoice::Width18cm); break;
    case '2': settings.chooseFormat(SheetFormatChoice::A4Portrait); break;
    case '3': settings.chooseFormat(SheetFormatChoice::Width27cm); break;
    case '4': settings.chooseFormat(SheetFormatChoice::A4Landscape); break;
    default: break;
  }
  // Position 6: fill. The code is set as well, since choosing the button
  // that is already chosen changes nothing.
  switch (optionAt(options, 6)) {
    case 'F':
      settings.chooseFill(FillChoice::SignatureWithColour);
      state.set(CodePosition::Fill, 'f');
      break;
    case 'S':
      settings.chooseFill(FillChoice::SignatureOnly);
      state.set(CodePosition::Fill, 's');
      break;
    default: break;
  }
  // Position 4: short text; the check box rebuilds the compilation only
  // when it changes, and the text form is chosen after it.
  const char text = optionAt(options, 4);
  if (text == 'M' || text == 'O' || text == 'K' || text == 'H') {
    const bool shortText = text == 'K' || text == 'H';
    if (settings.shortText() != shortText) app_.setShortTextOption(shortText);
    if (shortText) app_.drawingPage().setBatchShortTextCut(text == 'H');
  }
  // Position 7: an external drawing names no people or firms.
  if (optionAt(options, 7) == 'E') {
    emptyExternalFields();
    app_.drawingPage().setExternal(true);
  }
}

void BatchDrawing::emptyExternalFields() {
  Pages& pages = app_.pages();
  for (const int r : kExternalProjectRows) {
    pages[Page::Project].setCode(r, {});
    pages[Page::Project].setText(r, {});
  }
  for (const int r : kExternalSiteRows) {
    pages[Page::Site].setCode(r, {});
    pages[Page::Site].setText(r, {});
  }
}

void BatchDrawing::drawRequested(std::string_view options) {
  const std::vector<BatchOutput> outputs = batchOutputs(options);
  const BatchDrawingKind kind = batchDrawingKind(options);
  if (outputs.empty() || kind == BatchDrawingKind::None) return;
  DrawingSettingsPage& settings = app_.drawingPage().settings();

  switch (kind) {
    case BatchDrawingKind::Profile:
    case BatchDrawingKind::Installation:
      settings.chooseKind(optionAt(options, 4) == 'M' ? DrawingKindChoice::ProfileWithStratigraphy
                                                       : DrawingKindChoice::ProfileOnly);
      showWholeSiteCompilation();
      if (kind == BatchDrawingKind::Installation) {
        settings.chooseKind(DrawingKindChoice::BackfillWithInstallation);
      }
      pressDrawButtonFor(outputs);
      break;
    case BatchDrawingKind::ProbingDiagram:
    case BatchDrawingKind::ProbingTable:
      drawProbingFor(kind, options, outputs);
      break;
    case BatchDrawingKind::None:
      break;
  }
}

void BatchDrawing::drawProbingFor(BatchDrawingKind kind, std::string_view options,
                                  const std::vector<BatchOutput>& outputs) {
  // The probing page's own settings: height datum (position 2) and scale
  // (position 3); anything else leaves "m TN" and "M 1:100".
  ProbingRunRequest request;
  request.drawing =
      kind == BatchDrawingKind::ProbingTable ? ProbingDrawing::Table : ProbingDrawing::Diagram;
  request.adriatic = optionAt(options, 2) == 'A';
  switch (optionAt(options, 3)) {
    case '5': request.scaleDenominator = 50; break;
    case '2': request.scaleDenominator = 25; break;
    default: break;
  }
  const ProbingRunContext context{app_.pages(), app_.session(), app_.state(), app_.dialogs()};
  for (const BatchOutput output : outputs) {
    request.pdf = output == BatchOutput::Pdf;
    if (!runProbingDrawing(context, request).written) failed_ = true;
  }
}

void BatchDrawing::pressDrawButtonFor(const std::vector<BatchOutput>& outputs) {
  DrawingPage& page = app_.drawingPage();
  // The plan number and its names come from the plan file of the kind about
  // to be drawn, as when the user opens the plan sub-page before drawing.
  page.enterPlanSubPage();
  for (const BatchOutput output : outputs) {
    page.settings().setPdf(output == BatchOutput::Pdf);
    const DrawingPressResult result = page.pressDrawButton();
    if (!result.run.written) failed_ = true;
  }
}

}  // namespace velda

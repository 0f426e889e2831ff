/*
 * runCommandRow finds a command row by page and label in a static table and runs its action only
 * when the row's guard allows, usually when a key row of the page has a code. The actions store or
 * step between records in the session's stores, write open data files and check sequences, then
 * refreshPage lays out the page and applies its field states. The button functions at the end
 * repeat some of these steps with their own guards and captions.
 */
#include "entry/command_rows.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "dictionary/field_rows.h"
#include "entry/building_block_actions.h"
#include "entry/field_states.h"
#include "entry/open_data_writer.h"
#include "entry/row_selection.h"
#include "entry/window_captions.h"
#include "store/backfill_check.h"
#include "store/groundwater_store.h"
#include "store/layer_check.h"
#include "store/layer_store.h"
#include "store/pipe_check.h"
#include "store/record_store_transfer.h"
#include "store/sample_store.h"
#include "store/store_cell.h"
#include "store/water_sample_check.h"

namespace velda {
namespace {

using Command = std::function<void(EntrySession&)>;

// A row counts as filled when its code, not its text, is non-empty.
bool hasCode(const EntrySession& s, Page page, int row) { return !s.pages[page].code(row).empty(); }

// A non-empty error string is shown, and the calling command still goes on.
void writeOrTell(EntrySession& s, FileKind kind) {
  OpenDataWriter writer(s);
  const std::string error = writer.writeFile(kind);
  if (!error.empty()) s.dialogs.showMessage(MessageIcon::Error, error);
}

void show(EntrySession& s, StoreKind kind, int n) {
  const std::string description = showRecord(kind, n, s.stores, s.pages);
  // Only the layer store's description is kept, as the one shown for the layer page.
  if (kind == StoreKind::Layer) s.layerDescription = description;
}

// Stepping back never goes below record 1: previousNumber(1) is 1, previousNumber(4) is 3.
int previousNumber(int n) { return std::max(1, n - 1); }

void clearMarker(EntrySession& s, Page page) {
  s.pages[page].setCell(selectedRowOf(s, page), Col::Marker, {});
}

// ---- layers ----

void nextLayerOperation(EntrySession& s) {
  // nextLayer gets the shown description and the deepest exposure depth; the description it
  // returns replaces the session's.
  const auto result = nextLayer(s.stores, s.pages, s.layerDescription,
                                s.state.deepestExposureDepth);
  s.layerDescription = result.description;
  refreshPage(s, Page::Layer);
}

void previousLayer(EntrySession& s) {
  // The shown layer is stored before stepping back, so edits to it are kept.
  storeLayer(s.stores, s.pages, s.layerDescription);
  show(s, StoreKind::Layer, previousNumber(s.stores.current.layer));
  refreshPage(s, Page::Layer);
}

void fillHole(EntrySession& s) {
  // rfind at position 0 is a prefix test: the command runs only while the layer status line starts
  // with kLayerHoleText.
  if (s.status.layers.rfind(std::string(kLayerHoleText), 0) != 0) return;
  // The flag is set on the stores before nextLayerOperation runs, so that step sees it.
  s.stores.holeFilling = true;
  clearMarker(s, Page::Layer);
  s.topRow = 3;
  nextLayerOperation(s);
}

void freeLayerDepths(EntrySession& s) {
  s.topRow = 1;
  moveMarker(s, Page::Layer, row::layer::DepthFrom);
  s.editor.fixedRows[Page::Layer] = 1;
  showSelectedField(s, Page::Layer);
}

// The row's list is closed again and the box "Schichtbausteine:" shown
// beside the grid.
void openBuildingBlocks(EntrySession& s) {
  s.editor.open = OpenEditor::None;
  s.editor.listEnabled = false;
  openBuildingBlockBox(s);
}

// ---- groundwater, samples, water samples ----

void moveRecord(EntrySession& s, StoreKind kind, int n) {
  s.topRow = 1;
  show(s, kind, n);
  refreshPage(s, storeLayout(kind).page);
}

void nextGroundwater(EntrySession& s) {
  storeRecord(StoreKind::Groundwater, s.stores, s.pages);
  // The store is ordered after storing and before moving, so the next number counts in sorted
  // order.
  orderGroundwater(s.stores);
  moveRecord(s, StoreKind::Groundwater, s.stores.current.groundwater + 1);
}

void nextSample(EntrySession& s) {
  storeRecord(StoreKind::Sample, s.stores, s.pages);
  orderSamples(s.stores);
  moveRecord(s, StoreKind::Sample, s.stores.current.sample + 1);
}

void nextWaterSample(EntrySession& s) {
  storeRecord(StoreKind::WaterSample, s.stores, s.pages);
  orderWaterSamples(s.stores);
  // Water samples also write their file before moving on, unlike groundwater and samples.
  writeOrTell(s, FileKind::WaterSamples);
  moveRecord(s, StoreKind::WaterSample, s.stores.current.waterSample + 1);
}

// ---- installations ----

void numberNewInstallation(EntrySession& s) {
  PageGrid& inst = s.pages[Page::Installation];
  // A number already in the row is kept; a new installation gets the current installation number
  // as code and text.
  if (!inst.code(row::installation::Number).empty()) return;
  const std::string number = std::to_string(s.stores.current.installation);
  inst.setCode(row::installation::Number, number);
  inst.setText(row::installation::Number, number);
}

void nextInstallationCommand(EntrySession& s) {
  s.topRow = 1;
  // Capped at kMaxInstallations, so at the last installation the command shows that one again.
  show(s, StoreKind::Installation, std::min(kMaxInstallations, s.stores.current.installation + 1));
  // An empty number row marks a new installation: only then does the caption change and the number
  // get filled.
  if (s.pages[Page::Installation].code(row::installation::Number).empty()) {
    s.window.caption = installationCaption(s, InstallationCaption::NextCommand);
    numberNewInstallation(s);
  }
  refreshPage(s, Page::Installation);
}

void previousInstallationCommand(EntrySession& s) {
  s.topRow = 1;
  show(s, StoreKind::Installation, previousNumber(s.stores.current.installation));
  s.window.caption = installationCaption(s, InstallationCaption::PreviousCommand);
  refreshPage(s, Page::Installation);
}

// ---- partial pipes ----

// Row 3 shows the length of the pipe, when both depths are known.
void showPipeLength(EntrySession& s) {
  PageGrid& pipe = s.pages[Page::Pipe];
  std::string length;
  // Depth-to minus depth-from with two decimals, e.g. 1.5 to 4.25 gives 2.75; with either depth
  // missing the row is emptied.
  if (hasCode(s, Page::Pipe, row::pipe::DepthFrom) && hasCode(s, Page::Pipe, row::pipe::DepthTo))
    length = formatTwoDecimals(leadingNumber(pipe.code(row::pipe::DepthTo)) -
                               leadingNumber(pipe.code(row::pipe::DepthFrom)));
  pipe.setCode(row::pipe::Length, length);
  pipe.setText(row::pipe::Length, length);
}

void nextPipe(EntrySession& s) {
  const PageGrid& inst = s.pages[Page::Installation];
  const PageGrid& pipe = s.pages[Page::Pipe];
  // A further pipe follows only while the installation's pipe bottom is deeper than this pipe's
  // depth-to.
  if (!(leadingNumber(inst.code(row::installation::PipeBottom)) >
        leadingNumber(pipe.code(row::pipe::DepthTo))))
    return;
  const auto check = checkPipeString(s.stores);
  if (check.statusLine) s.status.pipes = *check.statusLine;
  writeOrTell(s, FileKind::Pipes);
  s.topRow = 1;
  show(s, StoreKind::Pipe, s.stores.current.pipe + 1);
  showPipeLength(s);
  PageGrid& shown = s.pages[Page::Pipe];
  // The new pipe record carries the installation's designation as code and text.
  shown.setCode(row::pipe::InstallationName, inst.code(row::installation::Designation));
  shown.setText(row::pipe::InstallationName, inst.text(row::installation::Designation));
  refreshPage(s, Page::Pipe);
}

void previousPipe(EntrySession& s) {
  writeOrTell(s, FileKind::Pipes);
  s.topRow = 1;
  show(s, StoreKind::Pipe, previousNumber(s.stores.current.pipe));
  showPipeLength(s);
  refreshPage(s, Page::Pipe);
}

// ---- backfill ----

void nextBackfill(EntrySession& s) {
  const auto check = checkBackfillSequence(s.stores);
  if (check.statusLine) s.status.backfill = *check.statusLine;
  writeOrTell(s, FileKind::Backfill);
  s.topRow = 1;
  const PageGrid& fill = s.pages[Page::Backfill];
  // Read before show replaces the page, since this depth becomes the next backfill's depth-from.
  const std::string bottom = fill.code(row::backfill::DepthTo);
  const std::string bottomText = fill.text(row::backfill::DepthTo);
  // The backfill that reaches the bottom of the exposure is the last one.
  if (std::fabs(leadingNumber(bottom) - s.state.deepestExposureDepth) < 0.005) return;
  show(s, StoreKind::Backfill, s.stores.current.backfill + 1);
  PageGrid& next = s.pages[Page::Backfill];
  if (next.code(row::backfill::DepthFrom).empty()) {
    next.setCode(row::backfill::DepthFrom, bottom);
    next.setText(row::backfill::DepthFrom, bottomText);
  }
  refreshPage(s, Page::Backfill);
}

// One row of the command table: the page and label that select it, a guard and the action.
struct CommandRow {
  Page page;
  std::string label;
  std::function<bool(const EntrySession&)> allowed;
  Command run;
};

bool always(const EntrySession&) { return true; }
std::function<bool(const EntrySession&)> rowHasCode(Page page, int row) {
  return [page, row](const EntrySession& s) { return hasCode(s, page, row); };
}

// Built once on first use; each guard is either always or a rowHasCode check on the row a NÄCHST
// command needs filled.
const std::vector<CommandRow>& commandRows() {
  // clang-format off
  static const std::vector<CommandRow> kRows = {
    {Page::Layer, "LOCH FÜLLEN", always, fillHole},
    {Page::Layer, "NÄCHSTE SCHICHT", rowHasCode(Page::Layer, row::layer::DepthTo),
        [](EntrySession& s) { clearMarker(s, Page::Layer); s.topRow = 3; nextLayerOperation(s); }},
    {Page::Layer, "VORIGE SCHICHT", always,
        [](EntrySession& s) { clearMarker(s, Page::Layer); s.topRow = 3; previousLayer(s); }},
    {Page::Layer, "TEUFE VON/BIS ÄNDERN", always, freeLayerDepths},
    {Page::Layer, "SCHICHTBAUSTEINE", always, openBuildingBlocks},
    {Page::Groundwater, "NÄCHSTES GW",
        rowHasCode(Page::Groundwater, row::groundwater::EncounteredDepth), nextGroundwater},
    {Page::Groundwater, "VORIGES GW", always,
        [](EntrySession& s) { moveRecord(s, StoreKind::Groundwater, previousNumber(s.stores.current.groundwater)); }},
    {Page::Sample, "NÄCHSTE PROBE", rowHasCode(Page::Sample, row::sample::DepthFrom), nextSample},
    {Page::Sample, "VORIGE PROBE", always,
        [](EntrySession& s) { moveRecord(s, StoreKind::Sample, previousNumber(s.stores.current.sample)); }},
    {Page::Installation, "NÄCHSTER AUSBAU",
        rowHasCode(Page::Installation, row::installation::Designation), nextInstallationCommand},
    {Page::Installation, "VORIGER AUSBAU", always, previousInstallationCommand},
    {Page::Pipe, "NÄCHSTES TEILROHR", rowHasCode(Page::Pipe, row::pipe::DepthFrom), nextPipe},
    {Page::Pipe, "VORIGES TEILROHR", always, previousPipe},
    {Page::Backfill, "NÄCHSTE VERFÜLLUNG",
        rowHasCode(Page::Backfill, row::backfill::DepthFrom), nextBackfill},
    {Page::Backfill, "VORIGE VERFÜLLUNG", always,
        [](EntrySession& s) { moveRecord(s, StoreKind::Backfill, previousNumber(s.stores.current.backfill)); }},
    {Page::WaterSample, "NÄCHSTE WP-PROBE",
        rowHasCode(Page::WaterSample, row::water_sample::DepthFrom), nextWaterSample},
    {Page::WaterSample, "VORIGE WP-PROBE", always,
        [](EntrySession& s) { moveRecord(s, StoreKind::WaterSample, previousNumber(s.stores.current.waterSample)); }},
  };
  // clang-format on
  return kRows;
}

}  // namespace

void refreshPage(EntrySession& session, Page page) {
  layOutPage(session, page);
  applyFieldStates(session, page);
}

bool runCommandRow(EntrySession& session, Page page, const std::string& label) {
  for (const auto& command : commandRows()) {
    // The first row matching page and label wins; a matched row whose guard fails still returns
    // true, so the label counts as handled.
    if (command.page != page || command.label != label) continue;
    if (command.allowed(session)) command.run(session);
    return true;
  }
  return false;
}

void previousLayerButton(EntrySession& s) {
  // Unlike the VORIGE SCHICHT row, the button does nothing on layer 1 and leaves the marker and
  // top row alone.
  if (s.stores.current.layer < 2) return;
  previousLayer(s);
}

void nextLayerButton(EntrySession& s) {
  if (!hasCode(s, Page::Layer, row::layer::DepthTo)) return;
  nextLayerOperation(s);
}

void nextInstallationButton(EntrySession& s) {
  if (!hasCode(s, Page::Installation, row::installation::Designation)) return;
  s.topRow = 1;
  show(s, StoreKind::Installation, std::min(kMaxInstallations, s.stores.current.installation + 1));
  s.window.caption = installationCaption(s, InstallationCaption::RecordButton);
  // Moving to another installation resets the current pipe to 1, which the command rows do not.
  s.stores.current.pipe = 1;
  numberNewInstallation(s);
  refreshPage(s, Page::Installation);
}

void previousInstallationButton(EntrySession& s) {
  // Unlike the command row, this leaves topRow as it is.
  show(s, StoreKind::Installation, previousNumber(s.stores.current.installation));
  s.stores.current.pipe = 1;
  s.window.caption = installationCaption(s, InstallationCaption::RecordButton);
  refreshPage(s, Page::Installation);
}

}  // namespace velda

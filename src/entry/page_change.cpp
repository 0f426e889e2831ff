/*
 * Switches the active tab and prepares the page being entered. changePage clears the editors,
 * leaves the probing page when needed, and refuses to leave the exposure page while a section
 * lacks a borehole diameter. It then looks up the page's preparation, which may refuse the change
 * when no exposure is chosen. Most preparations start with commonPreparation, set the delete menu
 * for their record page, load record 1 and fill defaults into empty rows. Afterwards the page is
 * laid out, its field states are applied and any pending save is written for pages up to the pipe
 * page.
 */
#include "entry/page_change.h"

#include <functional>
#include <map>

#include "dictionary/field_rows.h"
#include "entry/field_states.h"
#include "entry/open_data_writer.h"
#include "entry/probing_page.h"
#include "entry/project_switch.h"
#include "entry/row_selection.h"
#include "entry/window_captions.h"
#include "store/groundwater_store.h"
#include "store/pipe_store.h"
#include "store/project_file.h"
#include "store/record_store_transfer.h"
#include "store/sample_store.h"
#include "store/store_cell.h"

namespace velda {
namespace {

void showTab(EntrySession& s, Page page, bool shown = true) { s.window.tabVisible[page] = shown; }
void hideTab(EntrySession& s, Page page) { showTab(s, page, false); }
bool hasCode(const EntrySession& s, Page page, int row) { return !s.pages[page].code(row).empty(); }

// The pages with records offer deleting the record shown.
void setDeleteMenu(EntrySession& s, const char* caption, const char* entry) {
  // changePage clears deleteEnabled before the preparation runs, so the delete entry stays enabled
  // only on pages whose preparation calls this.
  s.menu.deleteEnabled = true;
  s.menu.deleteCaption = caption;
  s.menu.deleteEntryCaption = entry;
}

// Every page of the chain starts without a compilation and without the drawing tab.
void commonPreparation(EntrySession& s) {
  s.compilationText.clear();
  hideTab(s, Page::Drawing);
}

// Scans one row across every column of the store; true as soon as any column holds a value there.
bool anyColumnHolds(const RecordStore& store, int row) {
  for (int c = 0; c < store.columnCount(); ++c)
    if (holdsValue(store.cell(c, row))) return true;
  return false;
}

// Checks the lower-depth row of each installation's block in the pipe store, installations 1 to
// kMaxInstallations.
bool anyPipeHasBottom(const RecordStore& pipes) {
  for (int i = 1; i <= kMaxInstallations; ++i)
    if (anyColumnHolds(pipes, pipeStoreRow(i, kPipeLowerDepthOffset))) return true;
  return false;
}

// A section with a depth but no borehole diameter cannot be drawn.
bool diameterMissing(const EntrySession& s) {
  using namespace row::exposure;
  // Runs only when leaving the exposure page. A section without a depth to is not checked.
  for (int section = 1; section <= Sections; ++section)
    if (hasCode(s, Page::Exposure, inSection(section, DepthTo)) &&
        !hasCode(s, Page::Exposure, inSection(section, BoreholeDiameter)))
      return true;
  return false;
}

// The same string goes into both the code and the shown text, as for default numbers such as
// "0.00".
void setCodeAndText(PageGrid& grid, int row, const std::string& value) {
  grid.setCode(row, value);
  grid.setText(row, value);
}

// Shows record n of the store on its page; only the layer store's description is kept in the
// session.
void load(EntrySession& s, StoreKind kind, int n) {
  const std::string description = showRecord(kind, n, s.stores, s.pages);
  if (kind == StoreKind::Layer) s.layerDescription = description;
}

// With an exposure selected, only the site tab is shown and the others keep their state. Without
// one, every tab from site to the external backup is hidden, along with compilations and probing.
void prepareProject(EntrySession& s) {
  commonPreparation(s);
  if (hasCode(s, Page::Project, row::project::SelectExposure)) {
    showTab(s, Page::Site);
    return;
  }
  for (Page page : pagesFromTo(Page::Site, Page::ExternalBackup)) hideTab(s, page);
  hideTab(s, Page::Compilations);
  hideTab(s, Page::Probing);
}

// The tabs that the loaded data justifies.
void prepareSite(EntrySession& s) {
  commonPreparation(s);
  // Without an exposure name on the site page, all other tabs keep whatever state they had.
  if (!hasCode(s, Page::Site, row::site::ExposureName)) return;
  const RecordStores& st = s.stores;
  for (Page page : {Page::Exposure, Page::ExternalBackup, Page::Compilations})
    showTab(s, page);
  if (hasCode(s, Page::Layer, row::layer::DepthTo)) showTab(s, Page::Layer);
  // Groundwater records bring both the groundwater and installation tabs. Without any,
  // installation is hidden, though the designation check below can show it again.
  if (st.groundwater.recordCount() > 0) {
    showTab(s, Page::Groundwater);
    showTab(s, Page::Installation);
  } else {
    hideTab(s, Page::Installation);
  }
  if (anyColumnHolds(st.samples, row::sample::Kind)) showTab(s, Page::Sample);
  if (anyColumnHolds(st.installations, row::installation::Designation)) {
    for (Page page : {Page::Installation, Page::Security, Page::WaterSample})
      showTab(s, page);
  }
  if (anyPipeHasBottom(st.pipes)) showTab(s, Page::Pipe);
  // Backfill is shown for every named exposure, whatever data exists.
  showTab(s, Page::Backfill);
  if (hasCode(s, Page::Security, row::security::ShaftDiameter)) showTab(s, Page::Security);
  if (anyColumnHolds(st.waterSamples, row::water_sample::DepthFrom)) showTab(s, Page::WaterSample);
}

void prepareExposure(EntrySession& s) {
  commonPreparation(s);
  PageGrid& exposure = s.pages[Page::Exposure];
  if (hasCode(s, Page::Exposure, row::exposure::BoreholeDiameter)) showTab(s, Page::Layer);
  if (exposure.code(row::exposure::DepthFrom).empty()) {
    // A new exposure: the field states open the sections one by one.
    setCodeAndText(exposure, row::exposure::DepthFrom, "0.00");
    // Every row from Kind to the last loses its type, leaving the field states to set them.
    for (int r = row::exposure::Kind; r < exposure.rowCount(); ++r) exposure.setType(r, {});
  }
}

void prepareLayers(EntrySession& s) {
  commonPreparation(s);
  setDeleteMenu(s, "akt. Schicht löschen", "akt. Schicht wirklich löschen");
  s.window.caption = layerCaption(s);
  s.menu.layerBlocksEnabled = true;
  // Only for an exposure without layers: layer record 1 is loaded, its depth from is set to 0.00,
  // the current groundwater record becomes 1 and the groundwater encountered depth is emptied.
  if (!hasCode(s, Page::Layer, row::layer::DepthFrom) && s.stores.layers.recordCount() == 0) {
    load(s, StoreKind::Layer, 1);
    setCodeAndText(s.pages[Page::Layer], row::layer::DepthFrom, "0.00");
    s.stores.current.groundwater = 1;
    setCodeAndText(s.pages[Page::Groundwater], row::groundwater::EncounteredDepth, "");
  }
}

void prepareGroundwater(EntrySession& s) {
  commonPreparation(s);
  setDeleteMenu(s, "akt. GW löschen", "akt. GW wirklich löschen");
}

void prepareSamples(EntrySession& s) {
  // Overrides the exposure caption that changePage set; the pending save goes in as its numeric
  // value.
  s.window.caption =
      sampleWindowCaption(s.pages[Page::Site], s.stores.samples.recordCount(),
                          static_cast<int>(s.state.pendingSave));
  commonPreparation(s);
  setDeleteMenu(s, "akt. Probe löschen", "akt. Probe wirklich löschen");
  load(s, StoreKind::Sample, 1);
}

void prepareInstallation(EntrySession& s) {
  commonPreparation(s);
  setDeleteMenu(s, "akt. Ausbau löschen", "akt. Ausbau wirklich löschen");
  load(s, StoreKind::Installation, 1);
  s.window.caption = installationCaption(s, InstallationCaption::PageChange);
  PageGrid& inst = s.pages[Page::Installation];
  // A new installation starts as number 1.
  if (inst.code(row::installation::Number).empty())
    setCodeAndText(inst, row::installation::Number, "1");
}

// The first pipe of a new installation reaches from the pipe top down to
// where a whole number of metres above the bottom ends.
std::string defaultFirstPipeBottom(double top, double bottom) {
  // Steps down from the bottom by whole metres until it lies within 1 m of the top, then adds 1
  // back. For top 0.50 and bottom 4.20: 4.20, 3.20, 2.20, then 1.20 stops, giving 2.20. A bottom
  // no more than 1 m below the top yields bottom + 1.
  double b = bottom;
  while (b > top + 1.0 + 1e-9) b -= 1.0;
  return formatTwoDecimals(b + 1.0);
}

void preparePipes(EntrySession& s) {
  // The site's installation count is refreshed from the installation store each time the pipe page
  // is entered.
  const std::string count =
      std::to_string(s.stores.installations.recordCount());
  setCodeAndText(s.pages[Page::Site], row::site::InstallationCount, count);
  commonPreparation(s);
  setDeleteMenu(s, "akt. Teilrohr löschen", "akt. Teilrohr wirklich löschen");
  PageGrid& pipe = s.pages[Page::Pipe];
  pipe.setType(row::pipe::DepthFrom, "N");
  pipe.setType(row::pipe::Length, "N");
  s.window.caption = pipeCaption(s);
  load(s, StoreKind::Pipe, 1);
  std::string length;
  // Length is derived only when both depths are present: 1.00 to 3.50 gives 2.50. Otherwise it is
  // emptied.
  if (hasCode(s, Page::Pipe, row::pipe::DepthFrom) && hasCode(s, Page::Pipe, row::pipe::DepthTo))
    length = formatTwoDecimals(leadingNumber(pipe.code(row::pipe::DepthTo)) -
                               leadingNumber(pipe.code(row::pipe::DepthFrom)));
  setCodeAndText(pipe, row::pipe::Length, length);
  const PageGrid& inst = s.pages[Page::Installation];
  // The designation's code and text are copied separately, so they may differ, unlike with
  // setCodeAndText.
  pipe.setCode(row::pipe::InstallationName, inst.code(row::installation::Designation));
  pipe.setText(row::pipe::InstallationName, inst.text(row::installation::Designation));
  // An empty pipe record starts at the installation's pipe top, with its bottom from
  // defaultFirstPipeBottom.
  if (pipe.code(row::pipe::DepthFrom).empty()) {
    pipe.setCode(row::pipe::DepthFrom, inst.code(row::installation::PipeTop));
    pipe.setText(row::pipe::DepthFrom, inst.text(row::installation::PipeTop));
    setCodeAndText(pipe, row::pipe::DepthTo,
                   defaultFirstPipeBottom(leadingNumber(inst.code(row::installation::PipeTop)),
                                          leadingNumber(inst.code(row::installation::PipeBottom))));
  }
}

void prepareBackfill(EntrySession& s) {
  commonPreparation(s);
  setDeleteMenu(s, "akt. Verfüllung löschen", "akt. Verfüllung wirklich löschen");
  s.window.caption = backfillCaption(s);
  PageGrid& fill = s.pages[Page::Backfill];
  fill.setType(row::backfill::DepthFrom, "N");
  fill.setType(row::backfill::DepthTo, "N");
  load(s, StoreKind::Backfill, 1);
  // A new backfill starts at 0.00.
  if (fill.code(row::backfill::DepthFrom).empty())
    setCodeAndText(fill, row::backfill::DepthFrom, "0.00");
}

void prepareWaterSamples(EntrySession& s) {
  commonPreparation(s);
  setDeleteMenu(s, "akt. Wasserprobe löschen", "akt. Wasserprobe wirklich löschen");
  load(s, StoreKind::WaterSample, 1);
}

struct Preparation {
  // Pages that need an exposure refuse entry until the exposure selection on the project page
  // holds text.
  bool needsExposure;
  std::function<void(EntrySession&)> prepare;
};

// Pages missing from this map get no preparation, only the common steps of changePage.
const std::map<Page, Preparation>& preparations() {
  // clang-format off
  static const std::map<Page, Preparation> kPreparations = {
    {Page::Folder,       {false, [](EntrySession&) {}}},
    {Page::Project,      {false, prepareProject}},
    {Page::Site,         {true,  prepareSite}},
    {Page::Exposure,     {true,  prepareExposure}},
    {Page::Layer,        {true,  prepareLayers}},
    {Page::Groundwater,  {true,  prepareGroundwater}},
    {Page::Sample,       {true,  prepareSamples}},
    {Page::Installation, {true,  prepareInstallation}},
    {Page::Pipe,         {true,  preparePipes}},
    {Page::Backfill,     {true,  prepareBackfill}},
    {Page::Security,     {true,  commonPreparation}},
    {Page::WaterSample,  {true,  prepareWaterSamples}},
    {Page::Compilations, {true,  [](EntrySession&) {}}},
    {Page::Probing,      {true,  showProbingPage}},
  };
  // clang-format on
  return kPreparations;
}

bool exposureChosen(const EntrySession& s) {
  // Reads the shown text of the selection row, whereas prepareProject tests its code.
  return !s.pages[Page::Project].text(row::project::SelectExposure).empty();
}

// Runs on every tab request that passes isTab, even when the change is then refused.
void resetEditors(EntrySession& s) {
  s.editor.inspectionVisible = false;
  s.menu.addressBlocksEnabled = false;
  s.lists.texts.clear();
  s.lists.codes.clear();
  s.editor.highlightedEntry = -1;
  s.picker.visible = false;
  s.editor.open = OpenEditor::None;
}

}  // namespace

void changePage(EntrySession& s, Page newPage) {
  // A request for a page that is not a tab is ignored before any state changes.
  if (!isTab(newPage)) return;
  resetEditors(s);
  if (s.state.activePage == Page::Probing && newPage != Page::Probing) leaveProbingPage(s);
  // A refused change keeps activePage on the exposure page; only the editors have been reset.
  if (s.state.activePage == Page::Exposure && diameterMissing(s)) {
    s.dialogs.showMessage(MessageIcon::Error, kDiameterMissingMessage);
    return;
  }
  // activePage is set before the preparation runs. The layer-block and delete menus are switched
  // off here and turned back on by the preparations that use them.
  s.state.activePage = newPage;
  s.window.caption = exposureCaption(s);
  s.menu.layerBlocksEnabled = false;
  s.menu.deleteEnabled = false;

  const auto found = preparations().find(newPage);
  if (found != preparations().end()) {
    if (found->second.needsExposure && !exposureChosen(s)) {
      s.dialogs.showMessage(MessageIcon::Error, newPage == Page::Site ? kNoSiteExposureMessage
                                                                         : kNoExposureMessage);
      // On refusal, activePage falls back to the page just before the requested one in page order,
      // not to the page the user came from, and no layout happens.
      s.state.activePage = pageAt(pageIndex(newPage) - 1);
      return;
    }
    found->second.prepare(s);
  }
  // Pages from the first data page through the external backup get the marker on their first shown
  // row.
  if (newPage >= kFirstDataPage && newPage <= Page::ExternalBackup)
    moveMarker(s, newPage, firstShownRow(s, newPage));
  // The reference tables page is not laid out and does not become the editing page.
  if (newPage != Page::ReferenceTables) {
    layOutPage(s, newPage);
    s.state.editingPage = newPage;
    if (isDataPage(newPage)) applyFieldStates(s, newPage);
  }
  // Pending saves are written only when entering a page at or before the pipe page in Page order.
  if (newPage <= Page::Pipe) writePendingOnEnter(s);
}

void goToNextTab(EntrySession& s) {
  // Moves to the nearest visible tab after the active one; at the last visible tab nothing
  // happens.
  for (int index = pageIndex(s.state.activePage) + 1; index < kNumberOfPages; ++index)
    if (s.window.tabVisible[pageAt(index)]) return changePage(s, pageAt(index));
}

void goToPreviousTab(EntrySession& s) {
  // Moves to the nearest visible tab before the active one, or does nothing.
  for (int index = pageIndex(s.state.activePage) - 1; index >= 0; --index)
    if (s.window.tabVisible[pageAt(index)]) return changePage(s, pageAt(index));
}

void writePendingOnEnter(EntrySession& s) {
  PendingSave& pending = s.state.pendingSave;
  // The probing page writes its own file when it is left.
  if (pending == PendingSave::None || pending == PendingSave::Probing) return;
  OpenDataWriter writer(s);
  std::vector<FileKind> files = filesForPendingSave(pending);
  // For a groundwater save the file list becomes the groundwater file alone. When the
  // encountered-depth row is selected, the shown record is first stored and the store reordered,
  // and the site file is written as well.
  if (pending == PendingSave::Groundwater) {
    files = {FileKind::Groundwater};
    if (selectedRowOf(s, Page::Groundwater) == row::groundwater::EncounteredDepth) {
      storeRecord(StoreKind::Groundwater, s.stores, s.pages);
      orderGroundwater(s.stores);
      files.push_back(FileKind::Site);
    }
  }
  // Files are written in list order, and the first failure stops the loop before the later files.
  for (FileKind kind : files) {
    const std::string error = writer.writeFile(kind);
    if (!error.empty()) {
      // The pending value stays, so the next chance writes it again.
      s.dialogs.showMessage(MessageIcon::Error, error);
      return;
    }
  }
  pending = PendingSave::None;
}

void toggleCodeColumn(EntrySession& s) {
  // The menu caption names what the next toggle will do. The list is enabled either way, and the
  // active page is laid out again.
  s.state.codeColumnOn = !s.state.codeColumnOn;
  s.window.codeColumnMenuCaption = s.state.codeColumnOn ? "Codespalte aus" : "Codespalte ein";
  s.editor.codeListInUse = s.state.codeColumnOn;
  s.editor.listEnabled = true;
  layOutPage(s, s.state.activePage);
}

DataFolderChoice takeDataFolder(EntrySession& s, const std::filesystem::path& directory) {
  DataFolderChoice choice = testDataFolder(directory);
  // A rejected folder returns at once, and the session is left unchanged.
  if (!choice.accepted) return choice;
  // The project of the previous folder is written and forgotten first.
  const bool projectOpen = !s.open.projectName.empty() ||
                           !s.pages[Page::Project].code(row::project::SelectProject).empty();
  if (projectOpen) leaveOpenProject(s);
  s.open.dataFolder = directory;
  showTab(s, Page::Project);
  clearProjectPage(s.pages[Page::Project]);
  changePage(s, Page::Project);
  return choice;
}

}  // namespace velda

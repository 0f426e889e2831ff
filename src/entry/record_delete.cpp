/*
 * Deletes the current record of a data page by working on copies. The stores and pages are copied
 * into a Candidate, the record is removed from the copy and the store checks run on it, and every
 * file the kind touches is written from the copy. Only when all of those writes succeed does the
 * session take the copy over. kDeleteEntries maps each page to its store and key row, and
 * filesChangedBy lists the files in writing order. If a write fails, the files written before it
 * are rewritten from the session's untouched stores and pages, and the session is left as it was.
 */
#include "entry/record_delete.h"

#include <optional>
#include <vector>

#include "dictionary/field_rows.h"
#include "entry/commit_effects_files.h"
#include "entry/field_states.h"
#include "entry/report_to_user.h"
#include "store/folder_safe_name.h"
#include "store/layer_check.h"
#include "store/layer_store.h"
#include "store/pipe_check.h"
#include "store/pipe_file.h"
#include "store/record_store_delete.h"
#include "store/record_store_transfer.h"
#include "store/sample_store.h"
#include "store/site_file.h"
#include "store/store_cell.h"
#include "store/store_file.h"

namespace velda {
namespace {

// clang-format off
constexpr DeleteEntry kDeleteEntries[] = {
  {Page::Layer,        StoreKind::Layer,        row::layer::MainComponent1,
   "Wollen Sie die aktuelle Schicht wirklich löschen"},
  {Page::Groundwater,  StoreKind::Groundwater,  row::groundwater::EncounteredDepth,
   "Wollen Sie das aktuelle GW wirklich löschen"},
  {Page::Sample,       StoreKind::Sample,       row::sample::DepthFrom,
   "Wollen Sie die aktuelle Probe wirklich löschen"},
  {Page::Installation, StoreKind::Installation, row::installation::Designation,
   "Wollen Sie die aktuellen Ausbau und eventuelle Rohrdaten wirklich löschen"},
  {Page::Pipe,         StoreKind::Pipe,         row::pipe::DepthFrom,
   "Wollen Sie das aktuelle Teilrohr wirklich löschen"},
  {Page::Backfill,     StoreKind::Backfill,     row::backfill::DepthFrom,
   "Wollen Sie die aktuelle Verfüllung wirklich löschen"},
  {Page::WaterSample,  StoreKind::WaterSample,  row::water_sample::Installation,
   "Wollen Sie die aktuelle Wasserprobe wirklich löschen"},
};
// clang-format on

// The stores and pages as they will be after the delete.
struct Candidate {
  RecordStores stores;
  Pages pages;
  std::optional<std::string> layerStatus;  // the checks' findings, shown once written
  std::optional<std::string> pipeStatus;
};

// Which file writeOne writes; kind is read only for DeleteFile::Store.
enum class DeleteFile { Site, Pipes, Store };
struct FileToWrite {
  DeleteFile file;
  StoreKind kind = StoreKind::Layer;  // for DeleteFile::Store
};

// The files that hold what the delete changes, the site file (counts and
// layer end depth) last.
std::vector<FileToWrite> filesChangedBy(StoreKind kind) {
  switch (kind) {
    case StoreKind::Pipe:
      // Pipe and backfill deletes leave the site file unwritten.
      return {{DeleteFile::Pipes}};
    case StoreKind::Backfill:
      return {{DeleteFile::Store, StoreKind::Backfill}};
    case StoreKind::Installation:
      // An installation delete rewrites its own file, the pipe and water-sample files, and the
      // site file last.
      return {{DeleteFile::Store, StoreKind::Installation},
              {DeleteFile::Pipes},
              {DeleteFile::Store, StoreKind::WaterSample},
              {DeleteFile::Site}};
    // Layer, groundwater, sample and water-sample deletes: their own store file, then the site
    // file.
    default:
      return {{DeleteFile::Store, kind}, {DeleteFile::Site}};
  }
}

Status writeOne(const EntrySession& s, const FileToWrite& f, RecordStores& stores, Pages& pages) {
  // Store files sit in the exposure folder and are named from the folder-safe exposure name; the
  // site file goes to the project folder instead.
  const auto folder = commit_effects::openExposureFolder(s);
  const std::string base = folderSafeName(s.open.exposureName);
  switch (f.file) {
    case DeleteFile::Site:
      return writeSiteFile(pages[Page::Site], commit_effects::openProjectFolder(s),
                           s.open.exposureName, s.state.batchMode);
    case DeleteFile::Pipes:
      return writePipeFile(stores.pipes, storeFilePath(folder, base, StoreKind::Pipe));
    case DeleteFile::Store:
      // Only the status of writeStoreFile's result is kept here.
      return writeStoreFile(f.kind, stores, pages, storeFilePath(folder, base, f.kind)).status();
  }
  return {};
}

// The water-sample count follows the records; the other counts follow the
// writing of their files.
void showWaterSampleCount(Candidate& next) {
  const int count = next.stores.waterSamples.recordCount();
  // A count of zero is shown as an empty cell: 0 records give "", 3 give "3".
  const std::string text = count > 0 ? std::to_string(count) : std::string();
  next.pages[Page::Site].setCode(row::site::WaterSampleCount, text);
  next.pages[Page::Site].setText(row::site::WaterSampleCount, text);
}

// Writes every file of the candidate; after a failure the files already
// written get their old contents back.
bool writeCandidate(EntrySession& s, StoreKind kind, Candidate& next) {
  const auto files = filesChangedBy(kind);
  for (std::size_t i = 0; i < files.size(); ++i) {
    // The count is set on the candidate's site page right before that page is written, so the site
    // file carries the new count.
    if (files[i].file == DeleteFile::Site) showWaterSampleCount(next);
    Status written = writeOne(s, files[i], next.stores, next.pages);
    if (written) continue;
    // Rollback: each file written before index i is rewritten from the session's stores and pages,
    // which the delete has not changed yet. Failures during the rollback are ignored; only the
    // first failure is reported.
    RecordStores oldStores = s.stores;
    Pages oldPages = s.pages;
    for (std::size_t j = 0; j < i; ++j) (void)writeOne(s, files[j], oldStores, oldPages);
    return tellFailure(s.dialogs, written);
  }
  return true;
}

// The store checks that follow a delete; their findings go to the status lines.
void checkCandidate(StoreKind kind, Candidate& next) {
  if (kind == StoreKind::Layer) {
    // The findings are kept on the candidate and reach the status lines only after every file is
    // written.
    next.layerStatus = checkLayerTable(next.stores, next.pages).statusLine;
    // After a layer, pipe or sample delete the page shows record 1, so the current index is reset
    // after the check or the reordering.
    next.stores.current.layer = 1;
  } else if (kind == StoreKind::Pipe) {
    next.pipeStatus = checkPipeString(next.stores).statusLine;
    next.stores.current.pipe = 1;
  } else if (kind == StoreKind::Sample) {
    orderSamples(next.stores);
    next.stores.current.sample = 1;
  }
}

void setCodeAndText(PageGrid& page, int row, const std::string& value) {
  page.setCode(row, value);
  page.setText(row, value);
}

// The pipe page shows the length of the pipe it shows.
void showPipeLength(PageGrid& pipe) {
  std::string length;
  // The length is DepthTo minus DepthFrom with two decimals: depths 2.50 and 6.00 give "3.50".
  // When either depth is empty, the length cell is cleared.
  if (!pipe.code(row::pipe::DepthFrom).empty() && !pipe.code(row::pipe::DepthTo).empty())
    length = formatTwoDecimals(leadingNumber(pipe.code(row::pipe::DepthTo)) -
                               leadingNumber(pipe.code(row::pipe::DepthFrom)));
  setCodeAndText(pipe, row::pipe::Length, length);
}

PendingSave pendingAfterDelete(StoreKind kind) {
  // The water-sample file is written at once and leaves nothing pending.
  if (kind == StoreKind::WaterSample) return PendingSave::None;
  // Any other kind leaves its page's own save pending.
  return pendingSaveOf(storeLayout(kind).page);
}

// Record 1 shown on the page, with what each page shows beside it.
void showFirstRecord(EntrySession& s, StoreKind kind) {
  const std::string description = showRecord(kind, 1, s.stores, s.pages);
  PageGrid& page = s.pages[storeLayout(kind).page];
  if (kind == StoreKind::Layer) {
    s.layerDescription = description;
    // A first layer without a start depth is shown as starting at 0.00.
    if (page.code(row::layer::DepthFrom).empty()) setCodeAndText(page, row::layer::DepthFrom, "0.00");
  }
  if (kind == StoreKind::Pipe) showPipeLength(page);
  // Set before the sample caption below, which shows this pending code.
  s.state.pendingSave = pendingAfterDelete(kind);
  if (kind == StoreKind::Sample)
    s.window.caption = sampleWindowCaption(s.pages[Page::Site], s.stores.samples.recordCount(),
                                           static_cast<int>(s.state.pendingSave));
  applyFieldStates(s, storeLayout(kind).page);
}

}  // namespace

const DeleteEntry* deleteEntryOf(Page page) {
  for (const auto& entry : kDeleteEntries)
    if (entry.page == page) return &entry;
  return nullptr;
}

DeleteOutcome deleteCurrentRecord(EntrySession& s) {
  const DeleteEntry* entry = deleteEntryOf(s.state.activePage);
  // Nothing happens unless the active page has an entry and its key row holds a code.
  if (entry == nullptr || s.pages[entry->page].code(entry->keyRow).empty())
    return DeleteOutcome::NothingToDelete;
  // No is the default answer, and anything but Yes declines.
  if (s.dialogs.ask(MessageIcon::Error, entry->question, Answer::No) != Answer::Yes)
    return DeleteOutcome::Declined;
  // The candidate starts as full copies of the session's stores and pages.
  Candidate next{s.stores, s.pages, std::nullopt, std::nullopt};
  removeCurrentRecord(entry->kind, next.stores);
  checkCandidate(entry->kind, next);
  if (!writeCandidate(s, entry->kind, next)) return DeleteOutcome::Failed;
  s.stores = std::move(next.stores);
  // Only the site page is taken from the candidate; showFirstRecord fills the record's own page
  // from the new stores.
  s.pages[Page::Site] = next.pages[Page::Site];
  if (next.layerStatus) s.status.layers = *next.layerStatus;
  if (next.pipeStatus) s.status.pipes = *next.pipeStatus;
  showFirstRecord(s, entry->kind);
  return DeleteOutcome::Deleted;
}

}  // namespace velda

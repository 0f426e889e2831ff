/*
 * Folds every input the preview drawing depends on into one 64-bit value: page grids, record store
 * cells, the open exposure's identity, the probing settings, two working flags, and the drawing
 * page's state, settings and plan fields. drawingInputsFingerprint adds these through one
 * Fingerprint in a fixed order, so the same inputs give the same value within a process, and
 * changing any added value is very likely to change the result.
 */
#include "shell/drawing_preview_fingerprint.h"

#include <bit>
#include <functional>
#include <string_view>

#include "drawing/profile/colour_groups.h"

namespace velda {
namespace {

// Each value hashed on its own and folded into the running value in order,
// so that "ab","c" and "a","bc" differ; a multiply and a rotation a value
// keep the fold cheap for the thousands of cells of a deep exposure.
class Fingerprint {
 public:
  // Mixing in the length keeps strings whose hashes happen to be equal apart when their lengths
  // differ.
  void add(std::string_view text) { fold(std::hash<std::string_view>{}(text) ^ text.size()); }
  void add(std::uint64_t value) { fold(value); }
  // The bits are taken as they are, so 0.0 and -0.0 give different fingerprints although they
  // compare equal.
  void add(double value) { fold(std::bit_cast<std::uint64_t>(value)); }
  // Sign-extended first, so -1 folds as a 64-bit all-ones value.
  void add(int value) { fold(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
  void add(bool value) { fold(value ? 1 : 2); }
  std::uint64_t value() const { return hash_; }

 private:
  void fold(std::uint64_t value) {
    hash_ = std::rotl(hash_ ^ value, 23) * 0x9E3779B97F4A7C15ULL + 1;
  }
  std::uint64_t hash_ = 14695981039346656037ULL;
};

void addPages(const Pages& pages, Fingerprint& print) {
  // Pages that Pages::has reports as absent are skipped; each grid's row count goes in before its
  // rows, which marks where one grid ends and the next begins.
  for (const Page page : kAllPages) {
    if (!Pages::has(page)) continue;
    const PageGrid& grid = pages[page];
    print.add(grid.rowCount());
    for (int row = 0; row < grid.rowCount(); ++row) {
      print.add(grid.code(row));
      print.add(grid.text(row));
      print.add(grid.type(row));
    }
  }
}

void addStores(const RecordStores& stores, Fingerprint& print) {
  // The seven stores go in this fixed order, and each store's column count comes before its cells.
  for (const RecordStore* store : {&stores.layers, &stores.groundwater, &stores.samples,
                                   &stores.installations, &stores.pipes, &stores.backfill,
                                   &stores.waterSamples}) {
    print.add(store->columnCount());
    // The rows run column by column from 0 through lastRow inclusive; a store whose lastRow is
    // below 0 adds only its column count.
    for (int column = 0; column < store->columnCount(); ++column)
      for (int row = 0; row <= store->lastRow(); ++row) print.add(store->cell(column, row));
  }
}

void addDrawingPage(const DrawingPage& page, Fingerprint& print) {
  const DrawingState& state = page.state();
  print.add(state.optionCode);
  print.add(state.pdfMode);
  print.add(state.pdfDepthLimit);
  print.add(state.sheetBorder);
  print.add(state.installationVariant);
  print.add(state.diameterFactor);
  print.add(state.maxTextLineLength);
  // The colour groups are numbered from 1 to kColourGroupCount inclusive.
  for (int group = 1; group <= kColourGroupCount; ++group)
    print.add(state.groupColours.colour(group));
  const DrawingSettingsPage& settings = page.settings();
  print.add(static_cast<int>(settings.kind()));
  print.add(settings.shortText());
  print.add(settings.lineLength());
  const PlanData& plan = page.plan();
  print.add(plan.planNumber);
  print.add(plan.drawnBy);
  print.add(plan.checkedBy);
  // The count marks where the revision list ends, as the row count does for grids, so revision
  // fields cannot shift into the request flags unnoticed.
  print.add(static_cast<int>(plan.revisions.size()));
  for (const PlanRevision& revision : plan.revisions) {
    print.add(revision.letter);
    print.add(revision.description);
    print.add(revision.date);
  }
  print.add(page.request().preliminary);
  print.add(page.request().despiteMissing);
  print.add(page.external());
}

}  // namespace

std::uint64_t drawingInputsFingerprint(const DrawingPreviewSources& sources) {
  Fingerprint print;
  addPages(sources.pages, print);
  addStores(sources.session.stores, print);
  const auto& open = sources.session.open;
  // The folder and names identify the exposure, so opening another exposure with equal data still
  // changes the value.
  print.add(open.dataFolder.string());
  print.add(open.projectName);
  print.add(open.exposureName);
  print.add(open.edvNumber);
  const ProbingDrawingSettings& probing = sources.session.probingPage.settings;
  print.add(probing.scaleDenominator);
  print.add(probing.adriatic);
  print.add(probing.pdf);
  print.add(sources.working.codeColumnOn);
  print.add(sources.working.bgkMode);
  addDrawingPage(sources.drawingPage, print);
  return print.value();
}

}  // namespace velda

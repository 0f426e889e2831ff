// Opening an exposure reads every record file, and every commit on a record
// page stores the record and writes its file; both must stay far below what a
// user notices (opening well under 20 ms, a commit's write-through under 2 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "base/outcome.h"
#include "dictionary/field_rows.h"
#include "store/pipe_file.h"
#include "store/pipe_store.h"
#include "store/record_store_open.h"
#include "store/record_store_transfer.h"
#include "store/store_file.h"

namespace velda {
namespace {

constexpr int kLayers = 300;
constexpr int kSamples = 20;
constexpr int kInstallations = 5;
// Five installations of ten pipes each. All installations share the ten pipe store columns, and
// each one has its own rows, chosen by pipeStoreRow.
constexpr int kPipesPerInstallation = 10;
// Stands between the two parts of a stored cell, as in "Sa" + kSep + "Sand"; a cell holding kSep
// alone has both parts empty.
const std::string kSep = "\xC2\xA7";

// Row counts are set in slot order for every page with a grid. The loop reads kPagesWithGrid
// entries, so the 13-entry array must be at least that long.
Pages benchPages() {
  Pages pages;
  const int rows[] = {0, 16, 31, 121, 122, 14, 14, 34, 16, 8, 12, 11, 0};
  for (int slot = 0; slot < kPagesWithGrid; ++slot) pages[pageAt(slot)].setRowCount(rows[slot]);
  return pages;
}

// Turns centimetres into metres text with two decimals: 50 gives "0.50", 100 gives "1.00" and 1505
// gives "15.05".
std::string depth(int centimetres) {
  return std::to_string(centimetres / 100) + "." + (centimetres % 100 < 10 ? "0" : "") +
         std::to_string(centimetres % 100);
}

// An exposure folder written by the program's own writers.
class ExposureFolder : public benchmark::Fixture {
 public:
  // Before each benchmark, builds a new random folder and writes every record file into it with
  // the program's writers; each failed write adds to problems.
  void SetUp(const benchmark::State&) override {
    std::random_device rd;
    folder = std::filesystem::temp_directory_path() / ("velda-store-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    RecordStores stores;
    Pages pages = benchPages();
    fillLayers(stores.layers);
    fillSimple(stores.samples, kSamples, 13);
    fillSimple(stores.groundwater, 2, 13);
    fillSimple(stores.installations, kInstallations, 33);
    fillSimple(stores.backfill, 6, 7);
    fillSimple(stores.waterSamples, 4, 10);
    fillPipes(stores.pipes);
    // Every store layout except the pipe one goes through writeStoreFile; the pipes use their own
    // writer below.
    for (const auto& layout : kStoreLayouts)
      if (layout.kind != StoreKind::Pipe)
        count(writeStoreFile(layout.kind, stores, pages, path(layout.kind)).status());
    count(writePipeFile(stores.pipes, path(StoreKind::Pipe)));
  }
  void TearDown(const benchmark::State&) override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path path(StoreKind kind) const { return storeFilePath(folder, "B_1", kind); }

  // Every message about an unread file adds one to problems.
  void openExposure(RecordStores& stores, Pages& pages) {
    problems += openExposureRecords(folder, "B_1", stores, pages).unread.messages.size();
  }
  void count(const Status& status) {
    if (!status) ++problems;
  }

  std::filesystem::path folder;
  // Files that could not be read or written.
  std::size_t problems = 0;

 private:
  // Every row from 1 to 121 of each layer first gets an empty pair, and then a few rows are
  // overwritten. Layer k runs from k · 0.5 to k · 0.5 + 0.5 m; for example, layer 2 covers 1.00 to
  // 1.50.
  static void fillLayers(RecordStore& layers) {
    layers.setColumnCount(kLayers);
    for (int k = 0; k < kLayers; ++k) {
      for (int row = 1; row <= 121; ++row) layers.setCell(k, row, kSep);
      layers.setCell(k, 1, depth(k * 50) + kSep);
      layers.setCell(k, 2, depth(k * 50 + 50) + kSep);
      layers.setCell(k, 4, "Sa" + kSep + "Sand");
      layers.setCell(k, 10, "2" + kSep + "schwach");
      layers.setCell(k, 11, "si" + kSep + "schluffig");
      layers.setCell(k, 22, "mit Gerölllagen, Größtkorn 60 mm" + kSep);
      layers.setCell(k, 24, "graubraun bis ocker" + kSep);
    }
  }
  // Gives each record empty pairs in rows 1 to `rows`, then depths k and k + 0.5 m in rows 1 and 3
  // and a numbered name in row 2.
  static void fillSimple(RecordStore& store, int records, int rows) {
    store.setColumnCount(records);
    for (int k = 0; k < records; ++k) {
      for (int row = 1; row <= rows; ++row) store.setCell(k, row, kSep);
      store.setCell(k, 1, depth(k * 100) + kSep);
      store.setCell(k, 2, "GWM " + std::to_string(k + 1) + kSep);
      store.setCell(k, 3, depth(k * 100 + 50) + kSep);
    }
  }
  // For each installation, offsets 1 to 14 are blanked first; then the name is written, and pipe m
  // runs from m to m + 1 m.
  static void fillPipes(RecordStore& pipes) {
    pipes.setColumnCount(kPipesPerInstallation);
    for (int i = 1; i <= kInstallations; ++i)
      for (int m = 0; m < kPipesPerInstallation; ++m) {
        for (int offset = 1; offset <= 14; ++offset) pipes.setCell(m, pipeStoreRow(i, offset), kSep);
        pipes.setCell(m, pipeStoreRow(i, 1), "GWM " + std::to_string(i) + kSep);
        pipes.setCell(m, pipeStoreRow(i, 2), depth(m * 100) + kSep);
        pipes.setCell(m, pipeStoreRow(i, 3), depth(m * 100 + 100) + kSep);
        pipes.setCell(m, pipeStoreRow(i, 5), "1" + kSep + "PVC");
      }
  }
};

// Stores and pages are rebuilt every round, so each open reads into empty stores. Problems from
// SetUp's writes and from every open are reported once, after timing.
BENCHMARK_DEFINE_F(ExposureFolder, OpenExposure)(benchmark::State& state) {
  for (auto _ : state) {
    RecordStores stores;
    Pages pages = benchPages();
    openExposure(stores, pages);
    benchmark::DoNotOptimize(stores);
  }
  if (problems != 0) state.SkipWithError("a file could not be read or written");
}
BENCHMARK_REGISTER_F(ExposureFolder, OpenExposure)->Unit(benchmark::kMillisecond);

// The exposure is opened once and layer 150 is shown; each round then changes the supplement,
// stores the record and writes the layer file.
BENCHMARK_DEFINE_F(ExposureFolder, StoreAndWriteOneLayer)(benchmark::State& state) {
  RecordStores stores;
  Pages pages = benchPages();
  openExposure(stores, pages);
  showRecord(StoreKind::Layer, 150, stores, pages);
  int round = 0;
  for (auto _ : state) {
    // The note carries the round number, so every round stores a different value.
    const auto note = "Ergänzung " + std::to_string(++round);
    pages[Page::Layer].setCode(row::layer::LayerSupplement, note);
    pages[Page::Layer].setText(row::layer::LayerSupplement, note);
    storeRecord(StoreKind::Layer, stores, pages, "Sand, schwach schluffig");
    const auto written = writeStoreFile(StoreKind::Layer, stores, pages, path(StoreKind::Layer));
    // A failed write and an outcome other than Written both end the run with an error.
    if (!written || *written != StoreWriteOutcome::Written) {
      state.SkipWithError("layer file not written");
      break;
    }
  }
}
BENCHMARK_REGISTER_F(ExposureFolder, StoreAndWriteOneLayer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velda

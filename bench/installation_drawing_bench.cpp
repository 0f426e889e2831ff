// The installation drawing of a large exposure: five installations of ten
// partial pipes each (filters among them), a shaft, and twenty backfill
// sections with grain and hatch signatures, drawn from the first primitive
// to the written file. It should stay well under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/working_state.h"
#include "compile/drawing_tables.h"
#include "dictionary/field_rows.h"
#include "drawing/drawing_run.h"
#include "drawing/drawing_sequence.h"
#include "store/pipe_store.h"
#include "store/store_cell.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

// Depth in metres, formatted with two decimals by formatTwoDecimals.
std::string depth(double metres) { return formatTwoDecimals(metres); }

// Sets a row's code and its text to the same value.
void put(PageGrid& page, int row, const std::string& value) {
  page.setCode(row, value);
  page.setText(row, value);
}

// The pages and record stores of one exposure, built once and only read by the benchmark rounds:
// the site, three casing sections, the shaft, five installations with their pipes and twenty
// backfill sections.
struct LargeExposure {
  LargeExposure() {
    // Each page is sized so its highest written row exists: the site page to CheckMark + 1 and the
    // exposure page to all sections' rows plus two.
    pages[Page::Site] = PageGrid(row::site::CheckMark + 1);
    pages[Page::Exposure] = PageGrid(row::exposure::Sections * row::exposure::RowsPerSection + 2);
    pages[Page::Security] = PageGrid(13);
    pages[Page::Project] = PageGrid(row::project::SelectExposure + 1);
    put(pages[Page::Site], row::site::ExposureName, "B 1");
    put(pages[Page::Site], row::site::GroundLevelTarner, "312.45");
    put(pages[Page::Site], row::site::GroundLevelAdriatic, "469.13");
    put(pages[Page::Site], row::site::InstallationCount, "5");
    namespace ex = row::exposure;
    // Three sections as from, to and borehole diameter: 0 to 6 m at 600, 6 to 14 m at 400 and 14
    // to 20 m at 300, reaching the 20 m end depth set on the drawing state.
    const double casing[][3] = {{0, 6, 600}, {6, 14, 400}, {14, 20, 300}};
    for (int k = 1; k <= 3; ++k) {
      put(pages[Page::Exposure], ex::inSection(k, ex::DepthFrom), depth(casing[k - 1][0]));
      put(pages[Page::Exposure], ex::inSection(k, ex::DepthTo), depth(casing[k - 1][1]));
      put(pages[Page::Exposure], ex::inSection(k, ex::Kind), "1");
      // The diameter is written as integer text, so 600.0 becomes "600".
      put(pages[Page::Exposure], ex::inSection(k, ex::BoreholeDiameter),
          std::to_string(static_cast<int>(casing[k - 1][2])));
    }
    namespace sec = row::security;
    put(pages[Page::Security], sec::ShaftDiameter, "1.0");
    put(pages[Page::Security], sec::ShaftHeight, "-0.10");
    put(pages[Page::Security], sec::ShaftDepth, "0.80");
    put(pages[Page::Security], sec::CoverDiameter, "800");
    put(pages[Page::Security], sec::CoverWidth, "800");
    put(pages[Page::Security], sec::CoverLoad, "125");
    installations();
    backfill();
  }

  // Five installations take one store column each. The pipe store has ten columns, one per partial
  // pipe, and every installation's pipes sit in their own rows, chosen by pipeStoreRow.
  void installations() {
    namespace in = row::installation;
    stores.installations.setColumnCount(5);
    stores.pipes.setColumnCount(10);
    for (int i = 1; i <= 5; ++i) {
      const std::string name = "Pegel " + std::to_string(i);
      // Each installation ends 2 m higher than the one before: 18, 16, 14, 12 and 10 m.
      const double bottom = 20.0 - 2.0 * i;
      // Writes a value as both code and text into column i - 1 of the installation store.
      const auto set = [&](int row, const std::string& v) {
        stores.installations.setCell(i - 1, row, makeStoreCell(v, v));
      };
      set(in::Number, std::to_string(i));
      set(in::Designation, name);
      set(in::TopClosure, i % 2 ? "1" : "32");
      set(in::TopClosureDiameter, "168");
      set(in::Point1Tarner, "312.25");
      set(in::PipeTop, "0.20");
      set(in::PipeBottom, depth(bottom));
      set(in::Use, "1");
      set(in::RestWaterLevel, depth(2.0 + i));
      set(in::RestWaterLevelAt, "12.03.2026 08:00");
      set(in::Tests, "1");
      set(in::TestRate, "0.80");
      for (int m = 0; m < 10; ++m) {
        // Ten pipes divide the installation evenly, but the first starts at 0.2 m instead of 0.
        // For a bottom of 18 m, pipe 0 runs 0.20 to 1.80 and pipe 9 runs 16.20 to 18.00.
        const double from = m == 0 ? 0.2 : bottom * m / 10.0;
        const double to = bottom * (m + 1) / 10.0;
        // Only the seventh and eighth pipes (m = 6 and 7) are filters; only they get a slot width,
        // and the others leave it empty.
        const bool filter = m == 6 || m == 7;
        const auto pipe = [&](int pageRow, const std::string& v) {
          // Page rows 1 and 2 keep their number as the store offset, and higher rows are stored
          // one lower; for example, page row 5 goes to offset 4.
          const int offset = pageRow <= 2 ? pageRow : pageRow - 1;
          stores.pipes.setCell(m, pipeStoreRow(i, offset), makeStoreCell(v, v));
        };
        pipe(row::pipe::InstallationName, name);
        pipe(row::pipe::DepthFrom, depth(from));
        pipe(row::pipe::DepthTo, depth(to));
        pipe(row::pipe::Diameter, "50");
        pipe(row::pipe::Material, "pv");
        pipe(row::pipe::Kind, filter ? "fu" : "v");
        pipe(row::pipe::SlotWidth, filter ? "0.50" : "");
      }
    }
  }

  // Twenty 1 m sections from 0 to 20 m, one store column each. Material codes cycle with s % 10,
  // so each code is used twice.
  void backfill() {
    namespace bf = row::backfill;
    const char* materials[] = {"66", "67", "7", "62", "8", "4", "1", "14", "6", "9"};
    stores.backfill.setColumnCount(21);
    for (int s = 0; s < 20; ++s) {
      const auto set = [&](int row, const std::string& v) {
        stores.backfill.setCell(s, row, makeStoreCell(v, v));
      };
      set(bf::DepthFrom, depth(s));
      set(bf::DepthTo, depth(s + 1));
      set(bf::Material, materials[s % 10]);
      set(bf::Details, "Abschnitt " + std::to_string(s + 1));
    }
  }

  Pages pages;
  RecordStores stores;
};

void BM_InstallationDrawingOfFiveStrings(benchmark::State& benchState) {
  // The exposure, tables and working state are built once outside the timed loop.
  const LargeExposure exposure;
  const WorkingState working;
  const std::vector<std::string> exposureTypes;
  const DrawingTables tables;
  const fs::path program = VELDA_PROGRAM_DIR;
  const fs::path output = fs::temp_directory_path() / "velda_installation_bench.dxf";
  const DrawingFiles files{program / "4ma_kv.dxf", program / "es.dxf", output, {}};
  // A mutable copy of the exposure's pages is made once before timing and passed to the sequence
  // in every round.
  Pages pages = exposure.pages;
  std::size_t bytes = 0;
  for (auto _ : benchState) {
    // A new DrawingState is built inside each round, so every round starts from the same option
    // code, scale and end depth.
    DrawingState state;
    state.optionCode = "4maw100wf";
    state.scaleDenominator = 100;
    // The 20 m end depth matches the deepest casing section and the end of the backfill.
    state.endDepth = 20.0;
    // The inputs are, in order: pages, working state, the empty exposure types, tables, default
    // head inputs, false, and the record stores.
    const DrawingSequenceInputs inputs{pages, working, exposureTypes,   tables,
                                       {},    false,   &exposure.stores};
    const auto written = writeDxfDrawing(files, output, [&](DrawingCanvas& canvas) {
      benchmark::DoNotOptimize(drawDrawingSequence(canvas, state, inputs));
    });
    if (!written) benchState.SkipWithError(written.message().c_str());
    // The size is read after every round, so the counter reports the last file written.
    bytes = fs::file_size(output);
  }
  benchState.counters["bytes"] = static_cast<double>(bytes);
  // The output file is removed only after all rounds.
  fs::remove(output);
}
BENCHMARK(BM_InstallationDrawingOfFiveStrings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velda

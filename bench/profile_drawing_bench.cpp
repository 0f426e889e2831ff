// The whole borehole profile of a deep exposure, from its first primitive to
// the written file: 300 layers with signatures and colour strips, 30
// samples, groundwater records (the drawing table holds eight, each with its
// three events), the backfill text and the exposure column, assembled with
// the A4 portrait template. It should stay under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "compile/drawing_tables.h"
#include "dictionary/field_rows.h"
#include "drawing/drawing_run.h"
#include "drawing/drawing_sequence.h"
#include "drawing/profile/text_layout.h"
#include "store/store_cell.h"

namespace velda {
namespace {

// 300 layers of 0.5 m give the 150 m end depth set in the constructor and match the 150.00 section
// depth.
constexpr int kLayers = 300;
// The same count is stored as the site's sample count.
constexpr int kSamples = 30;
constexpr double kLayerThickness = 0.5;  // metres: 150 m deep

// One layer's component codes, which fillLayers copies into MainComponent1 and 2 and
// SecondaryComponent1 and 2; an empty string leaves that slot empty.
struct Components {
  const char* ha1;
  const char* ha2;
  const char* na1;
  const char* na2;
};
// A mix of ordinary and special soils, so every kind of signature is drawn.
constexpr Components kSoils[] = {
    {"Sa", "", "gr", ""}, {"Gr", "", "co", ""}, {"Si", "Cl", "sa", ""}, {"Gr", "Sa", "", ""},
    {"Cl", "", "", ""},   {"Kst", "", "", ""},  {"Mu", "", "", ""},     {"Sa", "", "si", "gr"},
};

// Writes rows 1 to 300 of the layer table, one per layer. The soil is kSoils[i % 8], so layer 1
// takes the second entry and layer 8 the first.
void fillLayers(TextTable& layers) {
  namespace col = layer_col;
  for (int i = 1; i <= kLayers; ++i) {
    const Components& soil = kSoils[i % std::size(kSoils)];
    layers.setCell(col::Number, i, std::to_string(i));
    // Layer i runs from (i - 1) · 0.5 to i · 0.5 m; for example, layer 3 covers 1.00 to 1.50.
    layers.setCell(col::DepthFrom, i, formatTwoDecimals((i - 1) * kLayerThickness));
    layers.setCell(col::DepthTo, i, formatTwoDecimals(i * kLayerThickness));
    layers.setCell(col::Text, i,
                   "Kies, stark sandig, schwach schluffig, mitteldicht gelagert, erdfeucht, "
                   "graubraun, Schicht " + std::to_string(i));
    layers.setCell(col::MainComponent1, i, soil.ha1);
    layers.setCell(col::MainComponent2, i, soil.ha2);
    layers.setCell(col::SecondaryComponent1, i, soil.na1);
    layers.setCell(col::SecondaryComponent2, i, soil.na2);
    // Every third layer gets the other consistency code, and the state code alternates between
    // even and odd layers.
    layers.setCell(col::Consistency, i, i % 3 == 0 ? "ld2" : "vw1");
    layers.setCell(col::State, i, i % 2 == 0 ? "stf" : "br");
  }
}

// Sample s starts at s · 4.7 m and is 0.3 m long. Sample 1 covers 4.70 to 5.00 and sample 30
// covers 141.00 to 141.30, so all samples lie above the 150 m end depth.
void fillSamples(TextTable& samples) {
  constexpr const char* kKinds[] = {"1", "2", "11", "12", "13", "15"};
  for (int s = 1; s <= kSamples; ++s) {
    const double from = s * 4.7;
    samples.setCell(sample_col::Number, s, std::to_string(s));
    samples.setCell(sample_col::DepthFrom, s, formatTwoDecimals(from));
    samples.setCell(sample_col::DepthTo, s, formatTwoDecimals(from + 0.3));
    // The kind index is s % 6, so sample 1 takes "2" and sample 6 takes "1".
    samples.setCell(sample_col::Kind, s, kKinds[s % std::size(kKinds)]);
    samples.setCell(sample_col::InvestigationMark, s, "[BT]");
  }
}

// Fills all MaxRecords records, each with three events. For each event, depth, date and time go at
// fixed offsets from the event's row, in that record's value column, and the identifier goes in
// its identifier column.
void fillGroundwater(TextTable& groundwater) {
  using namespace groundwater_table;
  for (int record = 0; record < MaxRecords; ++record) {
    for (int event = 1; event <= 3; ++event) {
      const int row = eventRow(event);
      // Depth is 2 + 15 · record + 1.5 · event. Record 0 gets events at 3.50, 5.00 and 6.50 m, and
      // record 1 starts at 18.50 m.
      const double depth = 2.0 + record * 15.0 + event * 1.5;
      groundwater.setCell(valueColumn(record), row + DepthOffset, formatTwoDecimals(depth));
      // The record number followed by the event number; the first event gets an extra "1", so
      // record 0 yields "111", "12" and "13".
      std::string identifier = std::to_string(record + 1) + std::to_string(event);
      if (event == 1) identifier += "1";
      groundwater.setCell(identifierColumn(record), row + DepthOffset, identifier);
      groundwater.setCell(valueColumn(record), row + DateOffset, "12.03.2025");
      groundwater.setCell(valueColumn(record), row + TimeOffset, "14:30h");
    }
  }
}

// Everything the drawing sequence reads for the deep exposure. The constructor fills pages,
// stores, tables and state first and calls layoutDrawingTables last, after all tables are filled.
struct DeepExposure {
  DeepExposure() {
    pages[Page::Project].setRowCount(16);
    pages[Page::Site].setRowCount(32);
    pages[Page::Exposure].setRowCount(121);
    pages[Page::Project].setText(row::project::Title, "Ortsumfahrung, Brücke über den Mühlbach");
    pages[Page::Project].setText(row::project::Client, "Land Tarnau, Straßenbauamt Reinsfeld");
    pages[Page::Project].setCode(row::project::BuildingFileNumber, "BA-2026-0412");
    pages[Page::Project].setText(row::project::BuildingFileNumber, "BA-2026-0412");
    PageGrid& site = pages[Page::Site];
    site.setText(row::site::GroundLevelTarner, "256.40");
    site.setCode(row::site::GroundLevelTarner, "256.40");
    site.setText(row::site::Inclination, "5");
    site.setCode(row::site::SampleCount, std::to_string(kSamples));
    // The remark holds two parts separated by a vertical bar.
    site.setText(row::site::Remark, "Pegel im Schacht|Zufahrt über Mühlbachweg");
    namespace section = row::exposure;
    PageGrid& sections = pages[Page::Exposure];
    sections.setText(section::inSection(1, section::DepthFrom), "0.00");
    sections.setText(section::inSection(1, section::DepthTo), "150.00");
    sections.setCode(section::inSection(1, section::DepthTo), "150.00");
    sections.setText(section::inSection(1, section::Kind), "Kernbohrung");
    // Twenty backfill sections of 7.5 m each cover 0 to 150 m. The column count is raised to i + 1
    // before column i is written.
    for (int i = 0; i < 20; ++i) {
      stores.backfill.setColumnCount(i + 1);
      stores.backfill.setCell(i, row::backfill::DepthFrom, formatTwoDecimals(i * 7.5) + "§");
      stores.backfill.setCell(i, row::backfill::DepthTo, formatTwoDecimals(i * 7.5 + 7.5) + "§");
      stores.backfill.setCell(i, row::backfill::Material, "67§Tonkugeln");
    }
    fillLayers(tables.layers);
    fillSamples(tables.samples);
    fillGroundwater(tables.groundwater1);
    state.optionCode = "4mpm100wf";
    // 300 · 0.5 gives an end depth of 150 m.
    state.endDepth = kLayers * kLayerThickness;
    // The tables are laid out once here, so the timed rounds only draw and write the file.
    layoutDrawingTables(tables, state, true, 83);
  }

  Pages pages;
  RecordStores stores;
  DrawingTables tables;
  DrawingState state;
  WorkingState working;
  // The single entry begins with the same text as section 1's kind, "Kernbohrung".
  std::vector<std::string> exposureTypes{"Kernbohrung|KB"};
};

void BM_DeepProfileToFile(benchmark::State& benchState) {
  namespace fs = std::filesystem;
  DeepExposure exposure;
  // A randomly numbered folder below the temp directory receives the drawing files.
  const fs::path folder =
      fs::temp_directory_path() / ("velda-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  const fs::path program = VELDA_PROGRAM_DIR;
  const DrawingFiles files{program / "4mp_kv.dxf", program / "es.dxf", folder / "T1_schicht.dxf",
                           folder / "T1_schicht.pdf"};
  // The inputs are built once before timing; the head's site designation is set on them
  // afterwards.
  DrawingSequenceInputs inputs{exposure.pages, exposure.working, exposure.exposureTypes,
                               exposure.tables, ProfileHeadInputs{}, false, &exposure.stores};
  inputs.head.siteDesignation = "T 1";
  for (auto _ : benchState) {
    // Every round draws and writes the whole profile, and the same exposure.state serves all
    // rounds.
    const auto result = writeDxfDrawing(files, files.outputDxf, [&](DrawingCanvas& canvas) {
      benchmark::DoNotOptimize(drawDrawingSequence(canvas, exposure.state, inputs));
    });
    if (!result) benchState.SkipWithError(result.message().c_str());
  }
  // The counter reports the size of the file written by the last round.
  benchState.counters["bytes"] = static_cast<double>(fs::file_size(files.outputDxf));
  fs::remove_all(folder);
}
BENCHMARK(BM_DeepProfileToFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velda

// Writing the entities of a large drawing: 20,000 primitives of every kind
// into the writer's buffer, and the same with the buffer encoded for the
// drawing file. A whole drawing should stay far below what a user notices.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <random>
#include <string>

#include "drawing/drawing_run.h"
#include "drawing/dxf_writer.h"

namespace velda {
namespace {

constexpr int kEntities = 20000;

// One round of ten primitives, moved down the sheet by `step` so that the
// numbers vary as in a real layer column.
void drawRound(DrawingCanvas& writer, int step) {
  const double y = -0.37 * step;
  writer.dxf_text("SCHICHTBESCHR", "Schluff, tonig, mit Kalksteinstücken", 42.125, y, 2.5, 0);
  writer.dxf_text("REL_HOEHE", "-12.35", 20.0, y, 1.8, 90);
  writer.dxf_linie("SIG_SCHICHT", LineType::Continuous, 0.0, y, 20.0, y - 0.5);
  writer.dxf_linie_rot("RAMMDIAGRAMM", LineType::Verdeckt2, 3.333, y, 7.777, y - 1.25);
  writer.dxf_rechteck("KOPF", 0.0, y, 180.0, y - 12.5);
  writer.dxf_rechteck_voll("SIG_FARBE", 254, 0.0, y, 20.0, y - 3.75);
  writer.vertices().setCount(5);
  for (std::size_t i = 1; i <= 5; ++i) {
    writer.vertices().set(i, 1.5 * static_cast<double>(i), y - 0.3 * static_cast<double>(i));
  }
  writer.dxf_plinie("ROHRKOLONNE", LineType::Continuous);
  writer.dxf_solid("SIG_L_V");
  writer.dxf_kreis("PROBEN", 30.0, y - 0.45, 0.75);
  writer.dxf_bogen("AUSBAU_SICHERUNG", 40.0, y, 2.0, 180.0, 360.0);
}

void BM_WriteTwentyThousandEntities(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    DxfWriter writer(0x2A0);
    for (int round = 0; round < kEntities / 10; ++round) drawRound(writer, round);
    bytes = writer.text().size();
    benchmark::DoNotOptimize(writer.text().data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["entities"] = kEntities;
}
BENCHMARK(BM_WriteTwentyThousandEntities)->Unit(benchmark::kMillisecond);

void BM_WriteAndEncodeTwentyThousandEntities(benchmark::State& state) {
  for (auto _ : state) {
    DxfWriter writer(0x2A0);
    for (int round = 0; round < kEntities / 10; ++round) drawRound(writer, round);
    auto encoded = writer.encodedText();
    benchmark::DoNotOptimize(encoded);
  }
}
BENCHMARK(BM_WriteAndEncodeTwentyThousandEntities)->Unit(benchmark::kMillisecond);

// The whole run of a drawing: head template checked and its seed read, the
// 20,000 primitives drawn, head, entities and end written to the output
// beside the exposure's files and renamed into place.
void BM_DrawingRunTwentyThousandEntitiesToFile(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("velda-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  const fs::path program = VELDA_PROGRAM_DIR;
  const DrawingFiles files{program / "4mp_kv.dxf", program / "es.dxf", folder / "B1_schicht.dxf",
                           folder / "B1_schicht.pdf"};
  for (auto _ : state) {
    const auto result = writeDxfDrawing(files, files.outputDxf, [](DrawingCanvas& canvas) {
      for (int round = 0; round < kEntities / 10; ++round) drawRound(canvas, round);
    });
    if (!result) state.SkipWithError(result.message().c_str());
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(files.outputDxf));
  fs::remove_all(folder);
}
BENCHMARK(BM_DrawingRunTwentyThousandEntitiesToFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velda

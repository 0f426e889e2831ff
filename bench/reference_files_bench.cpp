// Reading the reference files is part of every start-up; it should stay far
// below what a user notices.
#include <benchmark/benchmark.h>

#include "dictionary/list_preparation.h"
#include "dictionary/reference_files.h"
#include "dictionary/reference_tables.h"

namespace velda {
namespace {

// The program folder comes from the build definition VELDA_PROGRAM_DIR and is shared by both
// benchmarks.
const std::filesystem::path kProgramFolder = VELDA_PROGRAM_DIR;

void BM_ReadReferenceFiles(benchmark::State& state) {
  for (auto _ : state) {
    // New tables each round, so every read fills empty tables.
    ReferenceTables tables;
    // With &&, the code lists are skipped once the layer conditions fail, and either failure stops
    // the run with an error.
    const bool read = readLayerConditions(kProgramFolder, tables.matrix) &&
                      readCodeLists(kProgramFolder, tables.lists);
    if (!read) {
      state.SkipWithError("reference files missing in the program folder");
      break;
    }
    // The result of reading the drill masters is not checked.
    readDrillMasters(kProgramFolder, tables.lists);
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(BM_ReadReferenceFiles)->Unit(benchmark::kMicrosecond);

void BM_PrepareMainComponentList(benchmark::State& state) {
  // The layer conditions are read once before timing, and their result is ignored; only
  // prepareList for list "50" at selected layer row 4 is timed.
  ReferenceTables tables;
  readLayerConditions(kProgramFolder, tables.matrix);
  PageGrid layerPage(121);
  SelectionLists lists;
  const ListContext context{.layerSelectedRow = 4};
  for (auto _ : state) {
    prepareList("50", tables, context, layerPage, lists);
    benchmark::DoNotOptimize(lists);
  }
}
BENCHMARK(BM_PrepareMainComponentList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velda

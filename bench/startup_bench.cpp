// Start-up cost of the reference data: reading both reference files and
// building and installing the field dictionary, as the program does before
// its window appears.
#include <benchmark/benchmark.h>

#include "dictionary/field_dictionary.h"
#include "dictionary/reference_files.h"
#include "dictionary/reference_tables.h"
#include "store/pages.h"

namespace {

void BM_ReadReferenceFilesAndInstallDictionary(benchmark::State& state) {
  const std::filesystem::path programFolder = VELDA_PROGRAM_DIR;
  for (auto _ : state) {
    velda::ReferenceTables tables;
    velda::Pages pages;
    bool ok = velda::readLayerConditions(programFolder, tables.matrix);
    ok = velda::readCodeLists(programFolder, tables.lists) && ok;
    velda::readDrillMasters(programFolder, tables.lists);
    const auto dictionary = velda::buildFieldDictionary(false, false);
    velda::installFieldDictionary(dictionary, pages);
    if (!ok) state.SkipWithError("reference files missing in the program folder");
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(BM_ReadReferenceFilesAndInstallDictionary)->Unit(benchmark::kMicrosecond);

void BM_BuildAndInstallDictionary(benchmark::State& state) {
  for (auto _ : state) {
    velda::Pages pages;
    velda::installFieldDictionary(velda::buildFieldDictionary(true, true), pages);
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(BM_BuildAndInstallDictionary)->Unit(benchmark::kMicrosecond);

}  // namespace

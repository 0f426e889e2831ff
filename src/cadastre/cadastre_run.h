#pragma once
// One run of the cadastre export: every exposure of a data folder compared
// by its fingerprint with what the target holds, then added, replaced,
// removed or left as it is. The data folder is only read.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velda {

struct CadastreRunOptions {
  std::filesystem::path dataFolder;
  std::string target;                  // a GeoPackage file or "PG:..."
  std::optional<std::string> crs;      // --crs
  bool rebuild = false;                // --alles
  std::filesystem::path programFolder; // where the reference files lie
  int readers = 0;                     // reading threads, 0: one per core
};

struct CadastreRunReport {
  int added = 0;
  int changed = 0;
  int removed = 0;
  int unchanged = 0;
  int refused = 0;
  std::vector<std::string> partlyRead;          // "KEY: what could not be read"
  std::vector<std::string> withoutCoordinates;  // keys
  std::vector<std::string> refusals;            // "KEY: why"
  std::string failure;                          // the run changed nothing
  int epsg = 0;

  // As the drawing runner: 0 complete, 3 exported but some from data read
  // only in part, 1 something was not exported.
  int exitStatus() const;
  // The summary lines, German.
  std::vector<std::string> summary() const;
};

// `progress(done, total)` is called as exposures are handled.
CadastreRunReport runCadastreExport(const CadastreRunOptions& options,
                                    const std::function<void(int, int)>& progress = {});

}  // namespace velda

#pragma once
// One exposure of a data folder as the rows of the cadastre's tables, read
// through the program's own readers; nothing in the data folder is written.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cadastre/cadastre_schema.h"
#include "cadastre/code_texts.h"
#include "dictionary/reference_tables.h"
#include "store/page_grid.h"
#include "store/pages.h"

namespace velda {

// A project and an exposure by their folder names.
struct CadastreEntry {
  std::string project;
  std::string exposure;
  // "PROJEKT/AUFSCHLUSS": unique in a data folder, since folder names hold no "/".
  std::string key() const { return project + "/" + exposure; }
};

// Every exposure of the data folder: the projects with a project file, in
// each the exposures with a site file, both in name order.
std::vector<CadastreEntry> listCadastreEntries(const std::filesystem::path& dataFolder);

using CadastreValue = std::variant<std::monostate, std::string, double, std::int64_t>;

struct CadastrePoint {
  double x = 0;
  double y = 0;
  double z = 0;
};

struct CadastreFeature {
  std::vector<CadastreValue> values;    // one per column of its table
  std::vector<CadastrePoint> geometry;  // empty: no geometry
};

struct CadastreExposure {
  CadastreEntry entry;
  std::string fingerprint;
  std::array<std::vector<CadastreFeature>, kCadastreTableCount> tables;
  std::vector<std::string> unread;  // what could not be read, worded for the user
  bool withoutCoordinates = false;
  // Set when there was nothing to export: the exposure is left as it is.
  std::optional<std::string> refusal;
};

class CadastreReader {
 public:
  // `settings` goes into every fingerprint (the coordinate system), so a
  // change of it replaces every exposure.
  CadastreReader(std::filesystem::path dataFolder, const ReferenceTables& references,
                 std::string settings);

  const CadastreSchema& schema() const { return schema_; }

  // A digest of everything an export of the exposure depends on: its files,
  // its project file, the names of its drawings, the reference data and the
  // settings. Reads bytes only, so an unchanged exposure costs no parsing.
  std::string fingerprint(const CadastreEntry& entry) const;

  // Safe to call from several threads at once.
  CadastreExposure read(const CadastreEntry& entry) const;

 private:
  struct ProjectRead {
    bool ok = false;
    std::string failure;
    PageGrid page;
    std::filesystem::path folder;
    std::vector<std::string> unread;
    std::uint64_t digest = 0;
  };
  const ProjectRead& project(const std::string& name) const;

  std::filesystem::path dataFolder_;
  CodeTexts codeTexts_;
  Pages dictionaryPages_;
  CadastreSchema schema_;
  std::uint64_t baseDigest_ = 0;
  // Filled by the constructor for every listed project; read-only afterwards.
  std::map<std::string, ProjectRead> projects_;
};

}  // namespace velda

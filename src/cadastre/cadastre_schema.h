#pragma once
// The tables a cadastre export fills: the exposures as points, a line per
// exposure from ground level to its end depth, and one related table per
// kind of record. Every table starts with the exposure's key, so a GIS
// joins them to the point and an export replaces one exposure by its key.
// The columns of the data fields carry the labels of the program's pages.
#include <array>
#include <string>
#include <vector>

#include "base/page.h"

namespace velda {

struct Pages;

enum class CadastreColumnType { Text, Real, Integer };

struct CadastreColumn {
  std::string name;
  CadastreColumnType type = CadastreColumnType::Text;
};

enum class CadastreGeometry { None, PointZ, LineStringZ };

enum class CadastreTableId : int {
  Exposures,
  ExposureLines,
  Sections,
  Layers,
  Groundwater,
  Samples,
  Installations,
  Pipes,
  Backfill,
  WaterSamples,
  Security,
  ProbingSteps,
  Drawings,
};
inline constexpr int kCadastreTableCount = 13;
constexpr int tableIndex(CadastreTableId id) { return static_cast<int>(id); }

// A field row of a page as columns: its value and, for a list field, the
// text the reference data gives its code.
struct FieldColumns {
  int row = 0;
  // List number of a coded field; kShownText for a field whose display text
  // says in words what its code says in signs (the colours); 0 otherwise.
  int list = 0;
  static constexpr int kShownText = -1;
};

struct CadastreTable {
  std::string name;
  CadastreGeometry geometry = CadastreGeometry::None;
  std::vector<CadastreColumn> columns;  // column 0 is the exposure key
};

inline constexpr const char* kKeyColumn = "Schlüssel";
inline constexpr const char* kFingerprintColumn = "Fingerabdruck";
inline constexpr const char* kCodeTextSuffix = " (Text)";

// The whole layout of a cadastre, built once from the field dictionary.
struct CadastreSchema {
  std::array<CadastreTable, kCadastreTableCount> tables;
  // The data fields of each page, in row order, as the tables list them.
  PerPage<std::vector<FieldColumns>, kNumberOfPages> fields;

  const CadastreTable& table(CadastreTableId id) const {
    return tables[static_cast<std::size_t>(tableIndex(id))];
  }
  int columnIndex(CadastreTableId id, const std::string& name) const;
};

// Pages with the field dictionary installed give the labels, types and
// widths the columns are made from.
CadastreSchema buildCadastreSchema(const Pages& dictionaryPages);

// The list number of a field row that holds codes of a reference list, or 0.
int codeListOf(const Pages& dictionaryPages, Page page, int row);

}  // namespace velda

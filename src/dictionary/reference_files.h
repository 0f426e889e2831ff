#pragma once
// Reading the three reference files that lie in the program folder.
// listen.dat and schichten.dat are scrambled line by line, bohrmeister.dat is
// plain; all three are Windows-1252 and become UTF-8 here.
#include <filesystem>
#include <string_view>

#include "dictionary/component_matrix.h"
#include "dictionary/list_table.h"

namespace velda {

inline constexpr char kLayerConditionsFile[] = "schichten.dat";
inline constexpr char kCodeListsFile[] = "listen.dat";
inline constexpr char kDrillMastersFile[] = "bohrmeister.dat";

inline constexpr int kDrillMasterList = 49;
inline constexpr std::string_view kDrillMasterTitle = "Bohrmeister";

// Replaces the matrix with schichten.dat. False, matrix untouched, when the
// file is missing or cannot be read.
bool readLayerConditions(const std::filesystem::path& programFolder, ComponentMatrix& matrix);

// Replaces the list table with listen.dat. False, table untouched, when the
// file is missing or cannot be read. Lines before the first list header
// belong to no list and are skipped.
bool readCodeLists(const std::filesystem::path& programFolder, ListTable& lists);

// Appends list 49 "Bohrmeister" from bohrmeister.dat, every line both code and
// text; since the rightmost list of a number counts, it replaces any list 49
// of listen.dat. A missing file adds nothing.
void readDrillMasters(const std::filesystem::path& programFolder, ListTable& lists);

}  // namespace velda

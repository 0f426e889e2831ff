#pragma once
// Installation records: the number row, the label of the rest water level
// row that follows the first measuring point, and the installation list 997.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/field_rows.h"
#include "dictionary/selection_lists.h"
#include "store/page_grid.h"
#include "store/record_store.h"

namespace velda {

// Row 1 of an installation is stored as code "§" code (the record number).
void storeInstallationNumber(RecordStore& store, int column, const PageGrid& page);

// After showing installation n: its number in row 1 and the label of row 26
// that names the first measuring point.
void showInstallationExtras(int n, PageGrid& page);

// Label of the rest water level row for the code of the first measuring
// point; nullopt leaves it unchanged.
std::optional<std::string_view> restWaterLevelLabel(std::string_view measuringPointCode);

// A new designation for installation i: its pipes (those whose designation
// cell is filled) and the water samples taken from it under the old name
// follow.
void renameInstallation(RecordStore& pipes, RecordStore& waterSamples, int installation,
                        const std::string& oldName, const std::string& newName);

// List 997: the names of the installations in store order, up to the first
// installation without a name; texts and codes are the same entries.
void fillInstallationList(const RecordStore& installations, std::vector<std::string>& texts,
                          std::vector<std::string>& codes);
// The same into the list editor's entries (the exposure-type table is untouched).
inline void fillInstallationList(const RecordStore& installations, SelectionLists& lists) {
  fillInstallationList(installations, lists.texts, lists.codes);
}

}  // namespace velda

/*
 * Builds the per-run table of field definition strings and grid row counts for the dictionary
 * pages, then copies it into the page grids. buildFieldDictionary writes in a fixed order: normal
 * row counts and rows, then exposure sections, then mode variants, then the batch site row count.
 * Later writes win, so this order decides each row's final definition. installFieldDictionary
 * sizes each grid and splits every non-empty definition into type, width, range and label cells.
 */
#include "dictionary/field_dictionary.h"

#include "dictionary/field_definition.h"
#include "store/pages.h"

namespace velda {
namespace {

// Shared empty result so that definition() can return a reference for out-of-range lookups.
const std::string kNoDefinition;

// The site page gains row 31 ("Prüfzeichen") in batch mode and needs the grid
// row for it.
constexpr int kSiteRowsInBatchMode = 32;

}  // namespace

const std::string& FieldDictionary::definition(Page page, int row) const {
  // Rows are 1-based (row 0 is the grid header and is never stored), so row 1 maps to index 0.
  if (!validSlot(page) || row < 1 || row > kDictionaryRowsPerPage) return kNoDefinition;
  return definitions_[slot(page)][row - 1];
}

int FieldDictionary::rowCount(Page page) const {
  return validSlot(page) ? rowCounts_[slot(page)] : 0;
}

void FieldDictionary::setDefinition(Page page, int row, std::string_view definition) {
  if (!validSlot(page) || row < 1 || row > kDictionaryRowsPerPage) return;
  definitions_[slot(page)][row - 1] = std::string(definition);
}

void FieldDictionary::setRowCount(Page page, int rowCount) {
  // The count is not checked against kDictionaryRowsPerPage; installFieldDictionary bounds its
  // loop by both.
  if (validSlot(page)) rowCounts_[slot(page)] = rowCount;
}

FieldDictionary buildFieldDictionary(bool bgkMode, bool batchMode) {
  FieldDictionary dictionary;
  for (Page page : kDictionaryPages) {
    dictionary.setRowCount(page, field_definitions::normalRowCount(page));
    for (const DefinitionRow& entry : field_definitions::pageRows(page))
      dictionary.setDefinition(page, entry.row, entry.definition);
  }
  field_definitions::addExposureSections(dictionary, bgkMode);

  for (const ModeVariant& variant : field_definitions::modeVariants()) {
    // A variant applies for one flag only; with both flags set, every variant is written.
    const bool applies = variant.mode == DictionaryMode::Bgk ? bgkMode : batchMode;
    if (applies) dictionary.setDefinition(variant.page, variant.row, variant.definition);
  }
  // Runs after the loop to override the normal site count, so the site grid gets rows 0..31 and
  // row 31 is installed.
  if (batchMode) dictionary.setRowCount(Page::Site, kSiteRowsInBatchMode);
  return dictionary;
}

void installFieldDictionary(const FieldDictionary& dictionary, Pages& pages) {
  for (Page page : kDictionaryPages) {
    PageGrid& grid = pages[page];
    grid.setRowCount(dictionary.rowCount(page));
    grid.setCell(0, Col::Label, "Feldname");
    grid.setCell(0, Col::Code, "Code");
    grid.setCell(0, Col::Text, "Auswahl");
    // With the batch site count of 32, rows 1..31 are installed; a count above 151 still stops at
    // row 150.
    for (int row = 1; row < grid.rowCount() && row <= kDictionaryRowsPerPage; ++row) {
      const std::string& definition = dictionary.definition(page, row);
      // Blank rows leave whatever the grid cells already hold.
      if (definition.empty()) continue;
      FieldDefinition parts = splitDefinition(definition);
      grid.setCell(row, Col::Type, std::move(parts.type));
      grid.setCell(row, Col::Width, std::move(parts.width));
      grid.setCell(row, Col::Range, std::move(parts.range));
      grid.setCell(row, Col::Label, std::move(parts.label));
    }
  }
}

}  // namespace velda

#pragma once
// The built-in field dictionary: for every data page the definition string of
// each field row ("N;3,2;0/500;Tiefe von[m]") and the page grid's row count.
// It is built once per run for the start-up modes and installed into the page
// grids once; from then on the grids are the live definitions.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/page.h"

namespace velda {

struct Pages;

inline constexpr int kDictionaryPageSlots = 12;   // project to external backup page
// The pages the dictionary defines, the external backup page without fields.
inline constexpr std::span<const Page> kDictionaryPages =
    pagesFromTo(Page::Project, Page::ExternalBackup);
constexpr bool isDictionaryPage(Page page) {
  return page >= Page::Project && page <= Page::ExternalBackup;
}
inline constexpr int kDictionaryRowsPerPage = 150;  // rows 1..150
inline constexpr std::size_t kMaxDefinitionLength = 70;  // characters

class FieldDictionary {
 public:
  // Empty for a page or row outside the table and for a blank row.
  const std::string& definition(Page page, int row) const;
  // The grid's row count including header row 0; 0 outside the dictionary's
  // pages.
  int rowCount(Page page) const;

  // Used while building; writes outside the table are ignored.
  void setDefinition(Page page, int row, std::string_view definition);
  void setRowCount(Page page, int rowCount);

 private:
  static bool validSlot(Page page) { return isDictionaryPage(page); }
  static std::size_t slot(Page page) { return static_cast<std::size_t>(pageIndex(page) - 1); }
  std::array<std::array<std::string, kDictionaryRowsPerPage>, kDictionaryPageSlots> definitions_{};
  std::array<int, kDictionaryPageSlots> rowCounts_{};
};

FieldDictionary buildFieldDictionary(bool bgkMode, bool batchMode);

// Writes the header texts into row 0 and type, width, range and label of every
// defined row into columns 1 to 4 of the page grids 1..12; code and display
// text are left as they are.
void installFieldDictionary(const FieldDictionary& dictionary, Pages& pages);

// ---- the definition tables (field_definitions_*.cpp) -------------------------

// One defined row of a page; rows not listed are blank.
struct DefinitionRow {
  int row;
  std::string_view definition;
};

// The rows that differ by start-up mode replace the normal ones.
enum class DictionaryMode { Bgk, Batch };
struct ModeVariant {
  Page page;
  int row;
  DictionaryMode mode;
  std::string_view definition;
};

namespace field_definitions {
// Normal-mode rows of the project, site, layer and record pages; empty for
// other pages.
std::span<const DefinitionRow> pageRows(Page page);
// The tables behind pageRows, one file each.
std::span<const DefinitionRow> projectPageRows();         // project page
std::span<const DefinitionRow> sitePageRows();            // site page
std::span<const DefinitionRow> layerPageRows();           // layer page
std::span<const DefinitionRow> recordPageRows(Page page);  // groundwater to water samples
// Rows that differ in BGK or batch mode (all pages but the exposure page).
std::span<const ModeVariant> modeVariants();
// Grid row counts of the dictionary's pages, header row included, in normal
// mode.
int normalRowCount(Page page);
// The exposure page: 20 depth sections of five rows, built by rule.
void addExposureSections(FieldDictionary& dictionary, bool bgkMode);
}  // namespace field_definitions

}  // namespace velda

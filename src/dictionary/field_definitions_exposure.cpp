// The exposure page: up to 20 depth sections of six rows each, the five
// definitions repeating, the sixth row of every section and row 120 blank.
#include <array>

#include "dictionary/field_dictionary.h"
#include "dictionary/field_rows.h"

namespace velda::field_definitions {
namespace {

constexpr std::array<std::string_view, 5> kSectionRows{
    "N;3,2;0/500;Tiefe von[m]",
    "N;3,2;0/500;Tiefe bis[m]",
    "L;4;;Aufschlussart",
    "N;4,0;10/5000;Kerndurchm. [mm]",
    "N;4,0;10/5000;Bohrlochdurchm. [mm]",
};
constexpr std::string_view kExposureTypeBgk = "L;3;;Aufschlussart";

// Sections 1 and 11 start with the core diameter hidden; the field-state rules
// set the types of every section before the page is shown anyway.
constexpr std::string_view kCoreDiameterHidden = ";4,0;10/5000;Kerndurchm. [mm]";
constexpr bool coreDiameterStartsHidden(int section) { return section == 1 || section == 11; }

}  // namespace

void addExposureSections(FieldDictionary& dictionary, bool bgkMode) {
  for (int section = 1; section <= row::exposure::Sections; ++section) {
    const int firstRow = row::exposure::RowsPerSection * (section - 1) + 1;
    for (int i = 0; i < static_cast<int>(kSectionRows.size()); ++i) {
      const int rowInSection = i + 1;
      std::string_view definition = kSectionRows[i];
      if (rowInSection == row::exposure::Kind && bgkMode) definition = kExposureTypeBgk;
      if (rowInSection == row::exposure::CoreDiameter && coreDiameterStartsHidden(section))
        definition = kCoreDiameterHidden;
      dictionary.setDefinition(Page::Exposure, firstRow + i, definition);
    }
  }
}

}  // namespace velda::field_definitions

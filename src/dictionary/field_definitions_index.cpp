// Which table holds which page, the grid row counts and the rows that differ
// by start-up mode.
#include <array>

#include "dictionary/field_dictionary.h"

namespace velda::field_definitions {
namespace {

// Header row included; slot 12 exists but has no fields, only its header.
constexpr std::array<int, kDictionaryPageSlots> kRowCounts{
    16,   // 1 Projekt
    31,   // 2 Bohrstelle (32 in batch mode)
    121,  // 3 Aufschluss
    122,  // 4 Schichten
    14,   // 5 Grundwasser
    14,   // 6 Boden/Wasserproben Aufschluss
    34,   // 7 Ausbau-Detail
    16,   // 8 Pegel/Brunnen
    8,    // 9 Verfüllung
    12,   // 10 Ausbau-Sicherung
    11,   // 11 Wasserproben Ausbau
    1,    // 12 (no fields)
};

// The exposure page's variant (list 3 instead of list 4 for every section's
// exposure type in BGK mode) is part of its section rule.
constexpr std::array<ModeVariant, 5> kModeVariants{{
    {Page::Site, 1, DictionaryMode::Bgk, ".;4;BGK NR"},
    {Page::Site, 16, DictionaryMode::Bgk, "L;1;;Aufschlussart (gesamt)"},
    {Page::Site, 31, DictionaryMode::Batch, "C;10;;Prüfzeichen"},
    {Page::Layer, 3, DictionaryMode::Bgk, "L;20;;Stratigraphie"},
    {Page::Layer, 36, DictionaryMode::Bgk, "C;100;;Ergänz. Gefügem. (Schicht)"},
}};

}  // namespace

std::span<const DefinitionRow> pageRows(Page page) {
  switch (page) {
    case Page::Project: return projectPageRows();
    case Page::Site: return sitePageRows();
    case Page::Layer: return layerPageRows();
    default: return recordPageRows(page);
  }
}

std::span<const ModeVariant> modeVariants() { return kModeVariants; }

int normalRowCount(Page page) {
  if (!isDictionaryPage(page)) return 0;
  return kRowCounts[static_cast<std::size_t>(pageIndex(page) - 1)];
}

}  // namespace velda::field_definitions

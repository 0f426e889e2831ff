// Definitions of the project page and the borehole site page.
#include <array>

#include "dictionary/field_dictionary.h"

namespace velda::field_definitions {
namespace {

// Rows 2 to 12 and 15 start hidden; the field-state rules give them the type
// their width belongs to (row 4 becomes list 6, row 2 a text of 20 characters).
constexpr std::array<DefinitionRow, 15> kProjectDefinitions{{
    {1, "L;998;;Projekt auswählen"},
    {2, ";20;;Projekt-Kurzzeichen"},
    {3, ";100;;Projekt-Titel"},
    {4, ";6;;Ausführende Firma"},
    {5, ";100;;Ausführende Firma"},
    {6, ";100;;Auftraggeber"},
    {7, ";100;;Besteller"},
    {8, ";9;;Vermessungsbüro"},
    {9, ";16;;Bodenphysik.-Labor"},
    {10, ";17;;Wasserpr.(Beton)-Labor"},
    {11, ";18;;Boden/Wasser Chem.-Labor"},
    {12, ";100;;Bauaktnummer"},
    {13, "C;100;;gezeichnet / geprüft"},
    {14, ".;;;EINGEGEBENE AUFSCHLÜSSE:"},
    {15, ";999;;Aufschluss auswählen"},
}};

// Normal mode; BGK and batch mode change rows 1, 16 and 31.
constexpr std::array<DefinitionRow, 30> kSiteDefinitions{{
    {1, ";4;BGK NR"},
    {2, "C;20;Aufschlussbezeichnung"},
    {3, "N;5;;PLZ"},  // Austrian postcodes have 4 digits, German ones 5
    {4, "C;50;;Ort"},
    {5, "C;100;;Strasse+Onr."},
    {6, "N;8,2;-25000/25000;Y-Koord. (GK)rechts"},  // 8 digits: any metric system
    {7, "N;8,2;320000/365000;X-Koord. (GK)hoch"},
    {8, "L;8;;Ermittlungsart XY"},
    {9, "L;9;;Vermesser (X,Y)"},
    {10, "D;;;Datum der Vermessung"},
    {11, "N;4,2;0/2500;GOK [müA]"},
    {12, "N;3,2;-50/500;GOK [mTN]"},
    {13, "L;8;;Ermittlungsart GOK"},
    {14, "L;9;;Vermesser (GOK)"},
    {15, "D;;;Datum der Vermessung"},
    {16, "L;2;;Aufschlussart (gesamt)"},
    {17, "L;5;;Aufschlusszweck"},
    {18, "N;2;;Winkel zur Lotrechten"},
    {19, ";49;;Bohrmeister"},
    {20, "D;;;Arbeitszeitraum von"},
    {21, "D;;;Arbeitszeitraum bis"},
    {22, ";49;;Geot. Bearbeiter"},
    {23, "D;;;begutachtet am"},
    {24, ".;;;ENDTIEFE AUFSCHL."},
    {25, ".;;;ENDTIEFE SCHICHTEN"},
    {26, ".;;;ANZAHL GW"},
    {27, ".;;;ANZAHL PROBEN (Aufschl.)"},
    {28, ".;;;ANZAHL AUSBAUTEN"},
    {29, ".;;;ANZAHL WP (Ausbau)"},
    {30, "C;250;;Anmerkung"},
}};

}  // namespace

std::span<const DefinitionRow> projectPageRows() { return kProjectDefinitions; }
std::span<const DefinitionRow> sitePageRows() { return kSiteDefinitions; }

}  // namespace velda::field_definitions

// Definitions of the record pages, groundwater to water samples. Many rows
// start hidden (empty type) and are opened by the field-state rules as values
// are entered.
#include <array>

#include "dictionary/field_dictionary.h"

namespace velda::field_definitions {
namespace {

// Grundwasser: one groundwater observation; rows 9 to 11 stay blank.
constexpr std::array<DefinitionRow, 10> kGroundwaterDefinitions{{
    {1, "N;4,2;-20/999;GW angetroffen [m]"},
    {2, ";12;;Art des GW"},
    {3, ";;;Datum+Zeit angtroffenen GW"},
    {4, ";4,2;-20/999;Auf-Abstieg auf [m]"},
    {5, ";;;Datum+Zeit GW Auf-/Abstieg"},
    {6, ";4,2;-20/999;RWSP im Ausbau ab GOK [m]"},
    {7, ";;;Datum+Zeit RWSP im Ausbau"},
    {8, ";1;j/n;Sandauftrieb"},
    {12, ".;;;VORIGES GW"},
    {13, ".;;;NÄCHSTES GW"},
}};

// Boden/Wasserproben Aufschluss: one soil or water sample of the exposure.
constexpr std::array<DefinitionRow, 11> kSampleDefinitions{{
    {1, "N;3,2;0/999;Teufe von [m]"},
    {2, ";22;;Probenart"},
    {3, ";3,2;0/999;Teufe bis [m]"},
    {4, ";23;;Entnahmeart"},
    {5, ";;;Entnahmedatum"},
    {6, ";24;;Untersuchungsziel"},
    {7, ";100;;Untersuchungslabor"},
    {8, ";100;;Bezeichnung der Probe"},
    {9, ";100;;Untersuchungsergebnis"},
    {12, ".;;;VORIGE PROBE"},
    {13, ".;;;NÄCHSTE PROBE"},
}};

// Ausbau-Detail: one installation.
constexpr std::array<DefinitionRow, 33> kInstallationDefinitions{{
    {1, ".;;;LFD.AUSBAU-NUMMER"},
    {2, "C;20;;Ausbaubezeichnung"},
    {3, "L;31;;Oberer Abschluss"},
    {4, "N;3,0;10/500;Ob. Abschluss Durchm. [mm]"},
    {5, ".;;;LAGE/HÖHE DES AUSBAUES"},
    {6, "L;10;;1.Messpunkt Art"},
    {7, "L;8;;Ermittlungsart Lage"},
    {8, "L;9;;Vermesser Lage"},
    {9, "D;;;Datum Vermessung Lage"},
    {10, "N;5,2;-25000/25000;Lage Y (GK)rechts"},
    {11, "N;6,2;320000/365000;Lage X (GK)hoch"},
    {12, "L;8;;Ermittlungsart Höhe"},
    {13, "L;9;;Vermesser Höhe"},
    {14, "D;;;Datum Vermessung Höhe"},
    {15, "N;4,2;0/2000;1.Höhe [müA]"},
    {16, "N;4,2;-50/500;1.Höhe [mTN]"},
    {17, "L;10;;2.Messpunkt Art"},
    {18, "N;4,2;0/2000;2.Höhe [müA]"},
    {19, "N;4,2;-50/500;2.Höhe [mTN]"},
    {20, "N;3,2;-10/10;Ausbau Rohr OK (ab GOK)"},
    {21, "N;3,2;0/999;Ausbau ges.Rohrlänge [m]"},
    {22, "N;3,2;0/999;Ausbau Rohr UK (ab GOK)"},
    {23, "L;29;;Nutzungsart"},
    {24, "L;19;;GW-Typ"},
    {25, "N;3,2;0/100;Schüttmenge [l/s]"},
    {26, "N;4,2;0/999;Ruhespiegel ab 1.MP"},
    {27, "T;;;Datum des Ruhespiegels"},
    {28, ".;;;VERSUCHE:"},
    {29, "L;30;;durchgeführte Versuche"},
    {30, "H;;;Dauer des Versuches"},
    {31, "N;3,2;0/100;Förder-/Füllmenge [l/s]"},
    {32, ".;;;NÄCHSTER AUSBAU"},
    {33, ".;;;VORIGER AUSBAU"},
}};

// Pegel/Brunnen: one partial pipe of the current installation.
constexpr std::array<DefinitionRow, 13> kPipeDefinitions{{
    {1, ".;;;AUSBAUBEZEICHNUNG"},
    {2, ";3,2;-10/999;Teufe von [m]"},
    {3, ";3,2;0/999;Teilrohrlänge[m]"},
    {4, ";3,2;-10/999;Teufe bis [m]"},
    {5, ";4,0;10/2000;Rohrdurchmesser [mm]"},
    {6, ";11;Rohrmaterial"},
    {7, ";15;;Rohrart"},
    {8, ";100;;Anmerkung"},
    {9, ";3,2;0/50;Schlitzweite [mm]"},
    {10, ";3,2;0/999;effekt.Filter von [m]"},
    {11, ";3,2;0/999;effekt.Filter bis [m]"},
    {14, ".;;;VORIGES TEILROHR"},
    {15, ".;;;NÄCHSTES TEILROHR"},
}};

// Verfüllung: one backfill section.
constexpr std::array<DefinitionRow, 6> kBackfillDefinitions{{
    {1, ";3,2;-10/999;Verfüllung Teufe von:"},
    {2, ";3,2;-10/999;Verfüllung Teufe bis:"},
    {3, ";14;;Verfüllmaterial"},
    {4, ";100;;Zusatzangaben"},
    {6, ".;;;VORIGE VERFÜLLUNG"},
    {7, ".;;;NÄCHSTE VERFÜLLUNG"},
}};

// Ausbau-Sicherung: shaft, cover and barrier of the site.
constexpr std::array<DefinitionRow, 11> kSecurityDefinitions{{
    {1, ".;;;SCHACHT:"},
    {2, "N;2,2;0/5;Durchm.[m]"},
    {3, ";2,2;-2/0;Höhe ab GOK [m]"},
    {4, ";2,2;0/5;Tiefe ab GOK[m]"},
    {5, ".;;;DECKEL:"},
    {6, "N;3,0;50/1000;Durchm./Länge [mm]"},
    {7, ";3,0;50/1000;Breite [mm]"},
    {8, ";3,0;0/500;Bauhöhe [mm]"},
    {9, ";5,0;0/10000;Traglast [kN]"},
    {10, ".;;;ABSCHRANK./HINWEIST.:"},
    {11, "C;1;;Abschrank.-A(J)/Hinw.-H"},
}};

// Wasserproben Ausbau: one water sample taken from an installation.
constexpr std::array<DefinitionRow, 10> kWaterSampleDefinitions{{
    {1, "L;997;;WP in AUSBAU:"},
    {2, ";3,2;-10/999;Teufe von [m] ab 1.MP."},
    {3, ";24;;Entnahmeart"},
    {4, ";;;Entnahmedatum"},
    {5, ";27;;Untersuchungsziel"},
    {6, ";18;;Untersuchungslabor"},
    {7, ";100;;Untersuchungsergebnis"},
    {8, ";100;;Bezeichnung der Probe"},
    {9, ".;;;VORIGE WP-PROBE"},
    {10, ".;;;NÄCHSTE WP-PROBE"},
}};

}  // namespace

// Returns the definition rows of a record page. Blank rows are left out of these arrays, so a
// span's size is not the page's row count; `normalRowCount` gives that count.
std::span<const DefinitionRow> recordPageRows(Page page) {
  switch (page) {
    // Ten definitions cover rows 1 to 8, 12 and 13. Rows 9 to 11 are blank, and the page has 14
    // rows with its header.
    case Page::Groundwater: return kGroundwaterDefinitions;
    // Rows 1 to 9, 12 and 13 are defined, with 10 and 11 left blank. That is 11 entries for a page
    // of 14 rows.
    case Page::Sample: return kSampleDefinitions;
    // This page has 33 rows with no gaps; with the header it counts 34.
    case Page::Installation: return kInstallationDefinitions;
    // Rows 12 and 13 are blank out of 16. Row 6 is written with three fields only, so
    // `splitDefinition` leaves its range empty and takes "Rohrmaterial" as the label.
    case Page::Pipe: return kPipeDefinitions;
    // Only row 5 is blank; six definitions fill a page of 8 rows.
    case Page::Backfill: return kBackfillDefinitions;
    // Rows 1 to 11 are all defined; the page has 12 rows with its header.
    case Page::Security: return kSecurityDefinitions;
    // Rows 1 to 10 are all defined, matching the 11 rows the index gives with the header.
    case Page::WaterSample: return kWaterSampleDefinitions;
    // Any page not listed here gets an empty span, so no definitions are set from this table for
    // it.
    default: return {};
  }
}

}  // namespace velda::field_definitions

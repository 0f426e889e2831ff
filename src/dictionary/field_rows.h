#pragma once
// The field rows by name, so that code reads
// pages[Page::Layer].code(row::layer::DepthTo) rather than bare numbers.
// Every row here has its place fixed by the field dictionary; the labels the
// user sees are in the comments.
#include "base/page.h"

namespace velda {

namespace row {

namespace project {
inline constexpr int SelectProject = 1;        // "Projekt auswählen"
inline constexpr int ShortName = 2;            // "Projekt-Kurzzeichen"
inline constexpr int Title = 3;                // "Projekt-Titel"
inline constexpr int Contractor = 4;           // "Ausführende Firma" (list 6)
inline constexpr int ContractorText = 5;       // "Ausführende Firma" (text, stays hidden)
inline constexpr int Client = 6;               // "Auftraggeber"
inline constexpr int Orderer = 7;              // "Besteller"
inline constexpr int SurveyingOffice = 8;      // "Vermessungsbüro"
inline constexpr int SoilLab = 9;              // "Bodenphysik.-Labor"
inline constexpr int ConcreteLab = 10;         // "Wasserpr.(Beton)-Labor"
inline constexpr int ChemistryLab = 11;        // "Boden/Wasser Chem.-Labor"
inline constexpr int BuildingFileNumber = 12;  // "Bauaktnummer"
inline constexpr int DrawnChecked = 13;        // "gezeichnet / geprüft"
inline constexpr int ExposureCount = 14;       // "EINGEGEBENE AUFSCHLÜSSE:"
inline constexpr int SelectExposure = 15;      // "Aufschluss auswählen"
}  // namespace project

namespace site {
inline constexpr int BgkNumber = 1;             // "BGK NR"
inline constexpr int ExposureName = 2;          // "Aufschlussbezeichnung"
inline constexpr int Postcode = 3;              // "PLZ"
inline constexpr int Town = 4;                  // "Ort"
inline constexpr int Street = 5;                // "Strasse+Onr."
inline constexpr int Easting = 6;               // "Y-Koord. (GK)rechts"
inline constexpr int Northing = 7;              // "X-Koord. (GK)hoch"
inline constexpr int PositionMethod = 8;        // "Ermittlungsart XY"
inline constexpr int PositionSurveyor = 9;      // "Vermesser (X,Y)"
inline constexpr int PositionSurveyDate = 10;   // "Datum der Vermessung"
inline constexpr int GroundLevelAdriatic = 11;  // "GOK [müA]"
inline constexpr int GroundLevelTarner = 12;    // "GOK [mTN]"
inline constexpr int HeightMethod = 13;         // "Ermittlungsart GOK"
inline constexpr int HeightSurveyor = 14;       // "Vermesser (GOK)"
inline constexpr int HeightSurveyDate = 15;     // "Datum der Vermessung"
inline constexpr int ExposureKind = 16;         // "Aufschlussart (gesamt)"
inline constexpr int ExposurePurpose = 17;      // "Aufschlusszweck"
inline constexpr int Inclination = 18;          // "Winkel zur Lotrechten"
inline constexpr int DrillMaster = 19;          // "Bohrmeister"
inline constexpr int WorkFrom = 20;             // "Arbeitszeitraum von"
inline constexpr int WorkTo = 21;               // "Arbeitszeitraum bis"
inline constexpr int Geologist = 22;            // "Geot. Bearbeiter"
inline constexpr int AssessedOn = 23;           // "begutachtet am"
inline constexpr int ExposureEndDepth = 24;     // "ENDTIEFE AUFSCHL."
inline constexpr int LayerEndDepth = 25;        // "ENDTIEFE SCHICHTEN"
inline constexpr int GroundwaterCount = 26;     // "ANZAHL GW"
inline constexpr int SampleCount = 27;          // "ANZAHL PROBEN (Aufschl.)"
inline constexpr int InstallationCount = 28;    // "ANZAHL AUSBAUTEN"
inline constexpr int WaterSampleCount = 29;     // "ANZAHL WP (Ausbau)"
inline constexpr int Remark = 30;               // "Anmerkung"
inline constexpr int CheckMark = 31;            // "Prüfzeichen", batch mode only
}  // namespace site

// The exposure page repeats five rows per depth section of six rows.
namespace exposure {
inline constexpr int Sections = 20;
inline constexpr int RowsPerSection = 6;
inline constexpr int DepthFrom = 1;         // "Tiefe von[m]"
inline constexpr int DepthTo = 2;           // "Tiefe bis[m]"
inline constexpr int Kind = 3;              // "Aufschlussart"
inline constexpr int CoreDiameter = 4;      // "Kerndurchm. [mm]"
inline constexpr int BoreholeDiameter = 5;  // "Bohrlochdurchm. [mm]"
// Row of `field` (one of the five above) in section 1..20.
constexpr int inSection(int section, int field) { return RowsPerSection * (section - 1) + field; }
}  // namespace exposure

// The layer page: the layer (rows 1 to 40), its building blocks and two
// embedded layers laid out alike (layer_layout.h), then the commands.
namespace layer {
inline constexpr int DepthFrom = 1;                // "Teufe_von"
inline constexpr int DepthTo = 2;                  // "Teufe_bis"
inline constexpr int Stratigraphy = 3;             // "Stratigraphie"
inline constexpr int MainComponent1 = 4;           // "1.Hauptanteil"
inline constexpr int MainComponent2 = 7;           // "2.Hauptanteil"
inline constexpr int SecondaryAttribute1 = 10;     // "Attribut 1.NA"
inline constexpr int SecondaryComponent1 = 11;     // " 1.Nebenanteil"
inline constexpr int SecondaryAttribute2 = 14;     // "Attribut 2.NA"
inline constexpr int SecondaryComponent2 = 15;     // " 2.Nebenanteil"
inline constexpr int SecondaryAttribute3 = 18;     // "Attribut 3.NA"
inline constexpr int SecondaryComponent3 = 19;     // " 3.Nebenanteil"
inline constexpr int LayerSupplement = 22;         // "Ergänzung Schicht"
inline constexpr int LocalName = 23;               // "ortsübl. geol. Bez."
inline constexpr int LayerColours = 24;            // "Farben Schicht"
inline constexpr int Form1 = 25;                   // "1.Form (Schicht)"
inline constexpr int Form2 = 26;                   // "2.Form (Schicht)"
inline constexpr int Form3 = 27;                   // "3.Form (Schicht)"
inline constexpr int Property1 = 28;               // "1.Eigenschaft (Schicht)"
inline constexpr int Property2 = 29;               // "2.Eigenschaft (Schicht)"
inline constexpr int Property3 = 30;               // "3.Eigenschaft (Schicht)"
inline constexpr int StructureFeature1 = 31;       // "1.Gefügemerkmal (Schicht)"
inline constexpr int StructureFeature2 = 32;       // "2.Gefügemerkmal (Schicht)"
inline constexpr int StructureFeature3 = 33;       // "3.Gefügemerkmal (Schicht)"
inline constexpr int StructureFeature4 = 34;       // "4.Gefügemerkmal (Schicht)"
inline constexpr int StructureFeature5 = 35;       // "5.Gefügemerkmal (Schicht)"
inline constexpr int StructureSupplement = 36;     // "Ergänz. Gefügem. (Schicht)"
inline constexpr int Angle = 37;                   // "Winkel (Schicht)"
inline constexpr int AdditionalInfo = 38;          // "zusätzliche Angabe"
inline constexpr int NextLayer = 39;               // "NÄCHSTE SCHICHT"
inline constexpr int PreviousLayer = 40;           // "VORIGE SCHICHT"
inline constexpr int BuildingBlocks = 42;          // "SCHICHTBAUSTEINE"
inline constexpr int Embedded1Attribute = 44;      // "Attribut (1.Einlagerung)"
inline constexpr int Embedded1MainComponent = 45;  // " 1.HA Einl.1"
inline constexpr int Embedded1Supplement = 63;     // "Ergänzung Einl.1"
inline constexpr int Embedded1Colours = 64;        // "Farben Einl.1"
inline constexpr int Embedded1Thickness = 77;      // "Stärke [mm] (Einl.1)"
inline constexpr int Embedded2Attribute = 81;      // "Attribut (2.Einlagerung)"
inline constexpr int Embedded2MainComponent = 82;  // " 1.HA Einl.2"
inline constexpr int Embedded2Supplement = 100;    // "Ergänzung Einl.2"
inline constexpr int Embedded2Colours = 101;       // "Farben Einl.2"
inline constexpr int Embedded2Thickness = 114;     // "Stärke [mm](Einl.2)"
inline constexpr int PreviousLayerBelow = 116;     // "VORIGE SCHICHT"
inline constexpr int NextLayerBelow = 117;         // "NÄCHSTE SCHICHT"
inline constexpr int FillHole = 118;               // "LOCH FÜLLEN"
inline constexpr int ChangeDepths = 119;           // "TEUFE VON/BIS ÄNDERN"
inline constexpr int GoToLayer = 120;              // "GEHE ZU SCHICHT(Teufe von)"
}  // namespace layer

namespace groundwater {
inline constexpr int EncounteredDepth = 1;  // "GW angetroffen [m]"
inline constexpr int Kind = 2;              // "Art des GW"
inline constexpr int EncounteredAt = 3;     // "Datum+Zeit angtroffenen GW"
inline constexpr int RiseDepth = 4;         // "Auf-Abstieg auf [m]"
inline constexpr int RiseAt = 5;            // "Datum+Zeit GW Auf-/Abstieg"
inline constexpr int RestLevel = 6;         // "RWSP im Ausbau ab GOK [m]"
inline constexpr int RestLevelAt = 7;       // "Datum+Zeit RWSP im Ausbau"
inline constexpr int SandRise = 8;          // "Sandauftrieb"
inline constexpr int Previous = 12;         // "VORIGES GW"
inline constexpr int Next = 13;             // "NÄCHSTES GW"
}  // namespace groundwater

namespace sample {
inline constexpr int DepthFrom = 1;    // "Teufe von [m]"
inline constexpr int Kind = 2;         // "Probenart"
inline constexpr int DepthTo = 3;      // "Teufe bis [m]"
inline constexpr int Method = 4;       // "Entnahmeart"
inline constexpr int Date = 5;         // "Entnahmedatum"
inline constexpr int Purpose = 6;      // "Untersuchungsziel"
inline constexpr int Lab = 7;          // "Untersuchungslabor"
inline constexpr int Designation = 8;  // "Bezeichnung der Probe"
inline constexpr int Result = 9;       // "Untersuchungsergebnis"
inline constexpr int Previous = 12;    // "VORIGE PROBE"
inline constexpr int Next = 13;        // "NÄCHSTE PROBE"
}  // namespace sample

namespace installation {
inline constexpr int Number = 1;              // "LFD.AUSBAU-NUMMER"
inline constexpr int Designation = 2;         // "Ausbaubezeichnung"
inline constexpr int TopClosure = 3;          // "Oberer Abschluss"
inline constexpr int TopClosureDiameter = 4;  // "Ob. Abschluss Durchm. [mm]"
inline constexpr int Point1Kind = 6;          // "1.Messpunkt Art"
inline constexpr int PositionMethod = 7;      // "Ermittlungsart Lage"
inline constexpr int PositionSurveyor = 8;    // "Vermesser Lage"
inline constexpr int PositionSurveyDate = 9;  // "Datum Vermessung Lage"
inline constexpr int Easting = 10;            // "Lage Y (GK)rechts"
inline constexpr int Northing = 11;           // "Lage X (GK)hoch"
inline constexpr int HeightMethod = 12;       // "Ermittlungsart Höhe"
inline constexpr int HeightSurveyor = 13;     // "Vermesser Höhe"
inline constexpr int HeightSurveyDate = 14;   // "Datum Vermessung Höhe"
inline constexpr int Point1Adriatic = 15;     // "1.Höhe [müA]"
inline constexpr int Point1Tarner = 16;       // "1.Höhe [mTN]"
inline constexpr int Point2Kind = 17;         // "2.Messpunkt Art"
inline constexpr int Point2Adriatic = 18;     // "2.Höhe [müA]"
inline constexpr int Point2Tarner = 19;       // "2.Höhe [mTN]"
inline constexpr int PipeTop = 20;            // "Ausbau Rohr OK (ab GOK)"
inline constexpr int PipeLength = 21;         // "Ausbau ges.Rohrlänge [m]"
inline constexpr int PipeBottom = 22;         // "Ausbau Rohr UK (ab GOK)"
inline constexpr int Use = 23;                // "Nutzungsart"
inline constexpr int GroundwaterType = 24;    // "GW-Typ"
inline constexpr int Yield = 25;              // "Schüttmenge [l/s]"
inline constexpr int RestWaterLevel = 26;     // "Ruhespiegel ab 1.MP"
inline constexpr int RestWaterLevelAt = 27;   // "Datum des Ruhespiegels"
inline constexpr int Tests = 29;              // "durchgeführte Versuche"
inline constexpr int TestDuration = 30;       // "Dauer des Versuches"
inline constexpr int TestRate = 31;           // "Förder-/Füllmenge [l/s]"
inline constexpr int Next = 32;               // "NÄCHSTER AUSBAU"
inline constexpr int Previous = 33;           // "VORIGER AUSBAU"
}  // namespace installation

namespace pipe {
inline constexpr int InstallationName = 1;  // "AUSBAUBEZEICHNUNG"
inline constexpr int DepthFrom = 2;         // "Teufe von [m]"
inline constexpr int Length = 3;            // "Teilrohrlänge[m]"
inline constexpr int DepthTo = 4;           // "Teufe bis [m]"
inline constexpr int Diameter = 5;          // "Rohrdurchmesser [mm]"
inline constexpr int Material = 6;          // "Rohrmaterial"
inline constexpr int Kind = 7;              // "Rohrart"
inline constexpr int Remark = 8;            // "Anmerkung"
inline constexpr int SlotWidth = 9;         // "Schlitzweite [mm]"
inline constexpr int FilterFrom = 10;       // "effekt.Filter von [m]"
inline constexpr int FilterTo = 11;         // "effekt.Filter bis [m]"
inline constexpr int Previous = 14;         // "VORIGES TEILROHR"
inline constexpr int Next = 15;             // "NÄCHSTES TEILROHR"
}  // namespace pipe

namespace backfill {
inline constexpr int DepthFrom = 1;  // "Verfüllung Teufe von:"
inline constexpr int DepthTo = 2;    // "Verfüllung Teufe bis:"
inline constexpr int Material = 3;   // "Verfüllmaterial"
inline constexpr int Details = 4;    // "Zusatzangaben"
inline constexpr int Previous = 6;   // "VORIGE VERFÜLLUNG"
inline constexpr int Next = 7;       // "NÄCHSTE VERFÜLLUNG"
}  // namespace backfill

namespace security {
inline constexpr int ShaftDiameter = 2;  // "Durchm.[m]"
inline constexpr int ShaftHeight = 3;    // "Höhe ab GOK [m]"
inline constexpr int ShaftDepth = 4;     // "Tiefe ab GOK[m]"
inline constexpr int CoverDiameter = 6;  // "Durchm./Länge [mm]"
inline constexpr int CoverWidth = 7;     // "Breite [mm]"
inline constexpr int CoverHeight = 8;    // "Bauhöhe [mm]"
inline constexpr int CoverLoad = 9;      // "Traglast [kN]"
inline constexpr int BarrierNote = 11;   // "Abschrank.-A(J)/Hinw.-H"
}  // namespace security

namespace water_sample {
inline constexpr int Installation = 1;  // "WP in AUSBAU:"
inline constexpr int DepthFrom = 2;     // "Teufe von [m] ab 1.MP."
inline constexpr int Method = 3;        // "Entnahmeart"
inline constexpr int Date = 4;          // "Entnahmedatum"
inline constexpr int Purpose = 5;       // "Untersuchungsziel"
inline constexpr int Lab = 6;           // "Untersuchungslabor"
inline constexpr int Result = 7;        // "Untersuchungsergebnis"
inline constexpr int Designation = 8;   // "Bezeichnung der Probe"
inline constexpr int Previous = 9;      // "VORIGE WP-PROBE"
inline constexpr int Next = 10;         // "NÄCHSTE WP-PROBE"
}  // namespace water_sample

}  // namespace row
}  // namespace velda

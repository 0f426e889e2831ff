#pragma once
// The rows that rules, files and drawings name most often, so that code
// reads pages[Page::Layer].code(row::layer::TeufeBis) rather than bare
// numbers. Only rows whose place is fixed by the field dictionary.
#include "base/page.h"

namespace velda {

namespace row {

namespace project {
inline constexpr int SelectProject = 1;
inline constexpr int ShortName = 2;
inline constexpr int Title = 3;
inline constexpr int SelectExposure = 15;
}  // namespace project

namespace site {
inline constexpr int BgkNumber = 1;
inline constexpr int ExposureName = 2;
inline constexpr int GokMueA = 11;
inline constexpr int GokMtn = 12;
inline constexpr int ExposureKind = 16;
inline constexpr int ExposureEndDepth = 24;
inline constexpr int LayerEndDepth = 25;
inline constexpr int GroundwaterCount = 26;
inline constexpr int SampleCount = 27;
inline constexpr int InstallationCount = 28;
inline constexpr int WaterSampleCount = 29;
inline constexpr int Remark = 30;
inline constexpr int CheckMark = 31;  // batch mode only
}  // namespace site

// The exposure page repeats five rows per depth section of six rows.
namespace exposure {
inline constexpr int Sections = 20;
inline constexpr int RowsPerSection = 6;
inline constexpr int TiefeVon = 1;
inline constexpr int TiefeBis = 2;
inline constexpr int Aufschlussart = 3;
inline constexpr int Kerndurchmesser = 4;
inline constexpr int Bohrlochdurchmesser = 5;
// Row of `field` (one of the five above) in section 1..20.
constexpr int inSection(int section, int field) { return RowsPerSection * (section - 1) + field; }
}  // namespace exposure

namespace layer {
inline constexpr int TeufeVon = 1;
inline constexpr int TeufeBis = 2;
inline constexpr int Stratigraphie = 3;
inline constexpr int Hauptanteil1 = 4;
inline constexpr int Hauptanteil2 = 7;
inline constexpr int ErgaenzungSchicht = 22;
inline constexpr int FarbenSchicht = 24;
inline constexpr int Schichtbausteine = 42;
inline constexpr int AttributEinlagerung1 = 44;
inline constexpr int FarbenEinlagerung1 = 64;
inline constexpr int AttributEinlagerung2 = 81;
inline constexpr int FarbenEinlagerung2 = 101;
inline constexpr int GeheZuSchicht = 120;
}  // namespace layer

namespace groundwater {
inline constexpr int Angetroffen = 1;
inline constexpr int Art = 2;
inline constexpr int Sandauftrieb = 8;
}  // namespace groundwater

namespace sample {
inline constexpr int TeufeVon = 1;
inline constexpr int Probenart = 2;
inline constexpr int TeufeBis = 3;
}  // namespace sample

namespace installation {
inline constexpr int Nummer = 1;
inline constexpr int Bezeichnung = 2;
inline constexpr int RohrOk = 20;
inline constexpr int Rohrlaenge = 21;
inline constexpr int RohrUk = 22;
inline constexpr int Nutzungsart = 23;
}  // namespace installation

namespace pipe {
inline constexpr int Ausbaubezeichnung = 1;
inline constexpr int TeufeVon = 2;
inline constexpr int Teilrohrlaenge = 3;
inline constexpr int TeufeBis = 4;
}  // namespace pipe

namespace backfill {
inline constexpr int TeufeVon = 1;
inline constexpr int TeufeBis = 2;
inline constexpr int Material = 3;
}  // namespace backfill

namespace security {
inline constexpr int SchachtDurchmesser = 2;
}  // namespace security

namespace water_sample {
inline constexpr int Ausbau = 1;
inline constexpr int TeufeVon = 2;
}  // namespace water_sample

}  // namespace row
}  // namespace velda

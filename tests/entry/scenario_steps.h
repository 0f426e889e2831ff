#pragma once
// The first steps the scenarios share: a fresh data folder, a new project
// "MB 7", a new exposure "B 3" with its site and its two depth sections.
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "entry/scenario_support.h"

namespace velda::testing {

// A fresh data folder, a new project "MB 7" and a new exposure "B 3" with
// its site: the first steps every scenario shares.
inline void createProjectAndSite(ScenarioFixture& f) {
  auto& s = f.session();
  auto& e = f.engine();
  ASSERT_TRUE(e.takeDataFolder(f.dataFolder()).accepted);
  ASSERT_EQ(s.state.activePage, Page::Project);

  // A new project shows only its short name until it is typed; then the
  // project rows open and the client gets its default.
  ASSERT_TRUE(f.chooseCode(row::project::SelectProject, "neues Projekt"));
  EXPECT_EQ(f.page(Page::Project).type(row::project::Title), "");
  ASSERT_TRUE(f.typeInto(row::project::ShortName, "MB 7"));
  EXPECT_EQ(s.open.projectName, "MB 7");
  EXPECT_EQ(f.page(Page::Project).type(row::project::Title), "C");
  EXPECT_EQ(f.page(Page::Project).code(row::project::Client), "ZK 41 Orvendal");
  ASSERT_TRUE(f.typeInto(row::project::Title, "Neubau Brücke über den Mühlbach"));
  // Ausführende Firma: Geobohr Wendlach GmbH
  ASSERT_TRUE(f.chooseCode(row::project::Contractor, "3"));
  ASSERT_TRUE(f.typeInto(row::project::Orderer, "Land Tarnau, Straßenbauabteilung"));
  // Vermessungsbüro Talhammer & Partner
  ASSERT_TRUE(f.chooseCode(row::project::SurveyingOffice, "1"));
  // Bodenphysik: Geotechnisches Prüflabor Sellnitz
  ASSERT_TRUE(f.chooseCode(row::project::SoilLab, "2"));
  ASSERT_TRUE(f.chooseCode(row::project::ChemistryLab, "3"));  // Chemie: Analysenzentrum Wendlach
  ASSERT_TRUE(f.typeInto(row::project::BuildingFileNumber, "BA-2026/114"));
  ASSERT_TRUE(f.typeInto(row::project::DrawnChecked, "Hof / Lind"));

  // A new exposure: the site page comes next.
  ASSERT_TRUE(f.chooseCode(row::project::SelectExposure, "neuer Aufschluss"));
  ASSERT_EQ(s.state.activePage, Page::Site);
  EXPECT_EQ(f.page(Page::Site).code(row::site::BgkNumber), "MB 7");
  ASSERT_TRUE(f.typeInto(row::site::ExposureName, "B 3"));
  EXPECT_EQ(s.open.exposureName, "B 3");
  // The surveyor of the project is taken over for position and height.
  EXPECT_EQ(f.page(Page::Site).code(row::site::PositionSurveyor), "1");
  EXPECT_EQ(f.page(Page::Site).code(row::site::PositionMethod), "1");
  EXPECT_EQ(f.page(Page::Site).text(row::site::PositionMethod), "Vermessung");
  EXPECT_EQ(f.page(Page::Project).code(row::project::ExposureCount), "1");
  ASSERT_TRUE(f.typeInto(row::site::Postcode, "6020"));
  ASSERT_TRUE(f.typeInto(row::site::Town, "Mühlbach"));
  ASSERT_TRUE(f.typeInto(row::site::Street, "Talweg 12"));
  ASSERT_TRUE(f.typeInto(row::site::Easting, "-1234.5"));
  ASSERT_TRUE(f.typeInto(row::site::Northing, "345678.9"));
  ASSERT_TRUE(f.typeInto(row::site::GroundLevelAdriatic, "170"));
  EXPECT_EQ(f.page(Page::Site).code(row::site::GroundLevelTarner), "13.32");
  ASSERT_TRUE(f.chooseCode(row::site::ExposureKind, "8"));  // Bohrung mit Ausbau zur Messstelle
  ASSERT_TRUE(f.chooseCode(row::site::ExposurePurpose, "6"));  // Grundwassermessstelle
  EXPECT_EQ(f.page(Page::Site).code(row::site::Inclination), "0");
  ASSERT_TRUE(f.chooseText(row::site::DrillMaster, "Kurt Feldhofer"));
  f.pickDate(row::site::WorkFrom, 2026, 3, 9);  // Arbeitszeitraum von
  ASSERT_TRUE(f.typeInto(row::site::Remark, "Zufahrt über Feldweg"));
}

// Two depth sections: a core boring to 4 m, then a narrower one to 12 m.
inline void enterSections(ScenarioFixture& f) {
  auto& s = f.session();
  f.engine().changePage(Page::Exposure);
  ASSERT_EQ(s.state.activePage, Page::Exposure);
  using row::exposure::inSection;
  namespace x = row::exposure;
  EXPECT_EQ(f.page(Page::Exposure).code(inSection(1, x::DepthFrom)), "0.00");
  ASSERT_TRUE(f.typeInto(inSection(1, x::DepthTo), "4"));
  ASSERT_TRUE(f.chooseCode(inSection(1, x::Kind), "4"));  // Kernbohrung
  EXPECT_EQ(f.page(Page::Exposure).label(inSection(1, x::CoreDiameter)), "Kerndurchm. [mm]");
  ASSERT_TRUE(f.typeInto(inSection(1, x::CoreDiameter), "146"));
  ASSERT_TRUE(f.typeInto(inSection(1, x::BoreholeDiameter), "178"));
  EXPECT_TRUE(s.window.tabVisible[Page::Layer]);
  // The borehole diameter opens section 2, starting where section 1 ends.
  EXPECT_EQ(f.page(Page::Exposure).type(inSection(2, x::DepthFrom)), ".");
  EXPECT_EQ(f.page(Page::Exposure).code(inSection(2, x::DepthFrom)), "4.00");
  ASSERT_TRUE(f.typeInto(inSection(2, x::DepthTo), "12"));
  ASSERT_TRUE(f.chooseCode(inSection(2, x::Kind), "4"));
  ASSERT_TRUE(f.typeInto(inSection(2, x::CoreDiameter), "101"));
  // A wider borehole below a narrower one cannot be: refused and cleared.
  f.typeInto(inSection(2, x::BoreholeDiameter), "200");
  EXPECT_EQ(f.lastMessage(), "Durchmesser muss kleiner werden!");
  EXPECT_EQ(f.page(Page::Exposure).code(inSection(2, x::BoreholeDiameter)), "");
  // Narrower than the core cannot be either.
  f.typeInto(inSection(2, x::BoreholeDiameter), "90");
  EXPECT_EQ(f.lastMessage(),
            "Bohrlochdurchm. (Schacht-Schlitzlänge) muss größer als Kerndurchm. "
            "(Schacht-Schlitzbreite) sein!");
  EXPECT_EQ(f.page(Page::Exposure).code(inSection(2, x::BoreholeDiameter)), "");
  ASSERT_TRUE(f.typeInto(inSection(2, x::BoreholeDiameter), "146"));
  EXPECT_EQ(f.page(Page::Site).code(row::site::ExposureEndDepth), "12.00");
}

inline std::filesystem::path exposureFolder(const ScenarioFixture& f) {
  return f.dataFolder() / "MB_7" / "B_3";
}

// One core-boring section from 0 to 12 m: the core diameter row is hidden
// in BGK mode, so only the borehole diameter is entered.
inline void enterOneSection(ScenarioFixture& f) {
  using row::exposure::inSection;
  namespace x = row::exposure;
  f.engine().changePage(Page::Exposure);
  ASSERT_EQ(f.session().state.activePage, Page::Exposure);
  ASSERT_TRUE(f.typeInto(inSection(1, x::DepthTo), "12"));
  ASSERT_TRUE(f.chooseCode(inSection(1, x::Kind), "4"));  // Kernbohrung
  ASSERT_TRUE(f.typeInto(inSection(1, x::BoreholeDiameter), "178"));
}

// One layer over the whole exposure, so that the record pages open.
inline void enterOneLayer(ScenarioFixture& f) {
  f.engine().changePage(Page::Layer);
  ASSERT_EQ(f.session().state.activePage, Page::Layer);
  ASSERT_TRUE(f.typeInto(row::layer::DepthTo, "12"));
  ASSERT_TRUE(f.chooseText(row::layer::MainComponent1, "Kies"));
  ASSERT_TRUE(f.chooseText(row::layer::SecondaryComponent1, "sandig"));
}

}  // namespace velda::testing

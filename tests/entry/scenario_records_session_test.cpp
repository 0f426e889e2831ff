// Whole sessions over the record pages after the layers, each ending by the
// window's close button, with the files compared byte for byte against the
// reviewed copies in tests/fixtures/scenario (see the README there).
#include <gtest/gtest.h>

#include "dictionary/field_rows.h"
#include "entry/scenario_steps.h"
#include "entry/scenario_support.h"

namespace velda {
namespace {

using testing::Mode;
using testing::ScenarioFixture;
using testing::expectFilesAsReviewed;
using testing::exposureFolder;
using testing::reviewedFolder;

// BGK mode, because only there the sample page offers its results list.
TEST(ScenarioRecordsSessionTest, GroundwaterAndSamplesEndingByTheCloseButton) {
  ScenarioFixture f(Mode::Bgk);
  auto& s = f.session();
  auto& e = f.engine();
  ASSERT_NO_FATAL_FAILURE(testing::createProjectAndSite(f));
  ASSERT_NO_FATAL_FAILURE(testing::enterOneSection(f));
  ASSERT_NO_FATAL_FAILURE(testing::enterOneLayer(f));

  // Groundwater 1: met at 3.40 m, rose to 2.80 m, at rest at 2.50 m.
  e.changePage(Page::Groundwater);
  ASSERT_EQ(s.state.activePage, Page::Groundwater);
  ASSERT_TRUE(f.typeInto(row::groundwater::EncounteredDepth, "3.4"));
  ASSERT_TRUE(f.chooseCode(row::groundwater::Kind, "1"));  // Grundwasser angetroffen
  f.pickDateAndTime(row::groundwater::EncounteredAt, 2026, 3, 10, 9, 30);
  ASSERT_TRUE(f.typeInto(row::groundwater::RiseDepth, "2.8"));
  f.pickDateAndTime(row::groundwater::RiseAt, 2026, 3, 10, 11, 0);
  ASSERT_TRUE(f.typeInto(row::groundwater::RestLevel, "2.5"));
  f.pickDateAndTime(row::groundwater::RestLevelAt, 2026, 3, 11, 8, 0);
  EXPECT_EQ(f.page(Page::Site).code(row::site::GroundwaterCount), "1");

  // Groundwater 2: surface water needs a depth above ground; with 1.50 m
  // the kind is refused and cleared, with -0.30 m it is taken.
  f.choose(row::groundwater::Next);  // NÄCHSTES GW
  EXPECT_EQ(f.page(Page::Groundwater).code(row::groundwater::EncounteredDepth), "");
  ASSERT_TRUE(f.typeInto(row::groundwater::EncounteredDepth, "1.5"));
  f.chooseCode(row::groundwater::Kind, "10");
  EXPECT_EQ(f.lastMessage(), "Bei Oberflächengewässer muss \"GW angtroffen\" negativ sein!");
  EXPECT_EQ(f.page(Page::Groundwater).code(row::groundwater::Kind), "");
  EXPECT_EQ(f.page(Page::Groundwater).type(row::groundwater::EncounteredAt), "");
  ASSERT_TRUE(f.typeInto(row::groundwater::EncounteredDepth, "-0.3"));
  ASSERT_TRUE(f.chooseCode(row::groundwater::Kind, "10"));
  f.pickDateAndTime(row::groundwater::EncounteredAt, 2026, 3, 12, 14, 15);
  EXPECT_EQ(f.page(Page::Groundwater).type(row::groundwater::RiseDepth), "");
  EXPECT_EQ(f.page(Page::Site).code(row::site::GroundwaterCount), "2");

  // Sample 1: a disturbed sample with three results, the last one replaced.
  e.changePage(Page::Sample);
  ASSERT_EQ(s.state.activePage, Page::Sample);
  ASSERT_TRUE(f.typeInto(row::sample::DepthFrom, "0.5"));
  ASSERT_TRUE(f.chooseCode(row::sample::Kind, "11"));  // Gestörte Probe im Glas (Kategorie B)
  ASSERT_TRUE(f.typeInto(row::sample::DepthTo, "1"));
  f.pickDateAndTime(row::sample::Date, 2026, 3, 10, 10, 0);
  ASSERT_TRUE(f.chooseCode(row::sample::Purpose, "2"));  // Bodenphysikalische Untersuchung
  // The soil lab of the project is proposed.
  EXPECT_EQ(f.page(Page::Sample).code(row::sample::Lab), "2");
  ASSERT_TRUE(f.typeInto(row::sample::Designation, "P 1"));
  ASSERT_TRUE(f.chooseCode(row::sample::Result, "KVS"));
  ASSERT_TRUE(f.chooseCode(row::sample::Result, "WG"));
  ASSERT_TRUE(f.chooseCode(row::sample::Result, "ZG"));
  EXPECT_EQ(f.page(Page::Sample).code(row::sample::Result), "KVS, WG, ZG");
  ASSERT_TRUE(f.chooseCode(row::sample::Result, "(letzten Versuch löschen)"));
  EXPECT_EQ(f.page(Page::Sample).code(row::sample::Result), "KVS, WG");
  ASSERT_TRUE(f.chooseCode(row::sample::Result, "KD"));
  EXPECT_EQ(f.page(Page::Sample).code(row::sample::Result), "KVS, WG, KD");

  // Sample 2: a mixed sample for the chemistry lab with a typed result.
  f.choose(row::sample::Next);  // NÄCHSTE PROBE
  ASSERT_TRUE(f.typeInto(row::sample::DepthFrom, "2"));
  ASSERT_TRUE(f.chooseCode(row::sample::Kind, "14"));  // Mischprobe für chemische Analyse
  ASSERT_TRUE(f.typeInto(row::sample::DepthTo, "3"));
  f.pickDateAndTime(row::sample::Date, 2026, 3, 10, 13, 45);
  ASSERT_TRUE(f.chooseCode(row::sample::Purpose, "9"));  // Chemische Analyse
  EXPECT_EQ(f.page(Page::Sample).code(row::sample::Lab), "3");
  ASSERT_TRUE(f.typeInto(row::sample::Designation, "MP 2"));
  ASSERT_TRUE(f.chooseCode(row::sample::Result, "(Textzeile)"));
  EXPECT_EQ(f.page(Page::Sample).type(row::sample::Result), "C");
  ASSERT_TRUE(f.typeInto(row::sample::Result, "PAK, KW-Index"));
  EXPECT_EQ(f.page(Page::Site).code(row::site::SampleCount), "2");

  EXPECT_EQ(e.closeWindow(), "");
  EXPECT_EQ(s.state.pendingSave, PendingSave::None);
  expectFilesAsReviewed(exposureFolder(f), reviewedFolder("groundwater_samples"),
                        {"B_3.gwf", "B_3.paf", "B_3.bst"});
}

// Two installations with their pipes and filters, a changed pipe top,
// backfill, the installation security and water samples.
TEST(ScenarioRecordsSessionTest, InstallationsBackfillSecurityAndWaterSamples) {
  ScenarioFixture f;
  auto& s = f.session();
  auto& e = f.engine();
  ASSERT_NO_FATAL_FAILURE(testing::createProjectAndSite(f));
  ASSERT_NO_FATAL_FAILURE(testing::enterSections(f));
  ASSERT_NO_FATAL_FAILURE(testing::enterOneLayer(f));
  namespace in = row::installation;
  namespace p = row::pipe;

  // Installation 1: a gauge standing 0.80 m above ground, 12.80 m of pipe.
  e.changePage(Page::Installation);
  ASSERT_EQ(s.state.activePage, Page::Installation);
  EXPECT_EQ(f.page(Page::Installation).code(in::Number), "1");
  e.selectRow(in::Designation);
  e.mouseReleaseOnGrid();
  EXPECT_EQ(s.editor.editText, "B 3 - ");
  e.typeKeys("P1");
  ASSERT_TRUE(e.leaveEditField());
  // A new installation starts from the site's position and heights.
  EXPECT_EQ(f.page(Page::Installation).code(in::Easting), "-1234.50");
  EXPECT_EQ(f.page(Page::Installation).code(in::Point1Adriatic), "170.00");
  // Sicherheitsverschluss mit Deckel
  ASSERT_TRUE(f.chooseCode(in::TopClosure, "1"));
  ASSERT_TRUE(f.typeInto(in::TopClosureDiameter, "150"));
  ASSERT_TRUE(f.chooseCode(in::Point1Kind, "1"));  // Rohroberkante (ROK)
  ASSERT_TRUE(f.typeInto(in::PipeTop, "-0.8"));
  EXPECT_EQ(f.page(Page::Installation).code(in::Point1Adriatic), "170.80");
  EXPECT_EQ(f.page(Page::Installation).code(in::Point1Tarner), "14.12");
  ASSERT_TRUE(f.typeInto(in::PipeBottom, "12"));
  EXPECT_EQ(f.page(Page::Installation).code(in::PipeLength), "12.80");
  ASSERT_TRUE(f.chooseCode(in::Use, "1"));  // Pegel
  EXPECT_EQ(f.page(Page::Installation).label(in::RestWaterLevel), "RWSP ab ROK");
  EXPECT_TRUE(s.window.tabVisible[Page::Pipe]);

  // Its pipes: solid pipe to 4.20 m, filter to 9.20 m, sump to the bottom.
  e.changePage(Page::Pipe);
  ASSERT_EQ(s.state.activePage, Page::Pipe);
  EXPECT_EQ(f.page(Page::Pipe).code(p::DepthFrom), "-0.80");
  ASSERT_TRUE(f.typeInto(p::Length, "5"));
  EXPECT_EQ(f.page(Page::Pipe).code(p::DepthTo), "4.20");
  ASSERT_TRUE(f.typeInto(p::Diameter, "50"));
  ASSERT_TRUE(f.chooseCode(p::Material, "pv"));
  ASSERT_TRUE(f.chooseCode(p::Kind, "v"));
  f.choose(p::Next);  // NÄCHSTES TEILROHR
  EXPECT_EQ(f.page(Page::Pipe).code(p::DepthFrom), "4.20");
  EXPECT_EQ(f.page(Page::Pipe).code(p::DepthTo), "9.20");
  EXPECT_EQ(f.page(Page::Pipe).code(p::Kind), "v");
  ASSERT_TRUE(f.chooseCode(p::Kind, "fu"));
  ASSERT_TRUE(f.typeInto(p::SlotWidth, "1"));
  ASSERT_TRUE(f.typeInto(p::FilterFrom, "4.5"));
  ASSERT_TRUE(f.typeInto(p::FilterTo, "9"));
  f.choose(p::Next);
  EXPECT_EQ(f.page(Page::Pipe).code(p::DepthFrom), "9.20");
  EXPECT_EQ(f.page(Page::Pipe).code(p::DepthTo), "12.00");
  ASSERT_TRUE(f.chooseCode(p::Kind, "su"));
  EXPECT_EQ(f.page(Page::Pipe).code(p::SlotWidth), "");

  // Installation 2: a name already taken is refused.
  e.changePage(Page::Installation);
  f.choose(in::Next);  // NÄCHSTER AUSBAU
  EXPECT_EQ(f.page(Page::Installation).code(in::Number), "2");
  f.typeInto(in::Designation, "B 3 - P1");
  EXPECT_EQ(f.lastMessage(), "Aufschlussbezeichnung ist schon vorhanden!");
  EXPECT_EQ(f.page(Page::Installation).code(in::Designation), "");
  ASSERT_TRUE(f.typeInto(in::Designation, "B 3 - P2"));
  ASSERT_TRUE(f.chooseCode(in::Point1Kind, "1"));
  ASSERT_TRUE(f.typeInto(in::PipeTop, "-0.6"));
  ASSERT_TRUE(f.typeInto(in::PipeLength, "6"));
  EXPECT_EQ(f.page(Page::Installation).code(in::PipeBottom), "5.40");
  ASSERT_TRUE(f.chooseCode(in::Use, "1"));
  e.changePage(Page::Pipe);
  EXPECT_EQ(f.page(Page::Pipe).code(p::InstallationName), "B 3 - P2");
  EXPECT_EQ(f.page(Page::Pipe).code(p::DepthFrom), "-0.60");
  ASSERT_TRUE(f.typeInto(p::DepthTo, "2.4"));
  ASSERT_TRUE(f.typeInto(p::Diameter, "32"));
  ASSERT_TRUE(f.chooseCode(p::Material, "pe"));
  ASSERT_TRUE(f.chooseCode(p::Kind, "v"));
  f.choose(p::Next);
  EXPECT_EQ(f.page(Page::Pipe).code(p::DepthTo), "5.40");
  ASSERT_TRUE(f.chooseCode(p::Kind, "fs"));
  ASSERT_TRUE(f.typeInto(p::FilterFrom, "2.5"));
  ASSERT_TRUE(f.typeInto(p::FilterTo, "5.3"));

  // The pipe top of installation 2 is lowered to 0.40 m above ground; all
  // pipes, filters and the bottom move with it (second answer No).
  // Entering the page shows installation 1 again.
  e.changePage(Page::Installation);
  EXPECT_EQ(f.page(Page::Installation).code(in::Number), "1");
  f.choose(in::Next);
  EXPECT_EQ(f.page(Page::Installation).code(in::Number), "2");
  f.dialogs.expectQuestion(Answer::Yes);
  f.dialogs.expectQuestion(Answer::No);
  EXPECT_TRUE(f.typeInto(in::PipeTop, "-0.4"));
  ASSERT_EQ(f.dialogs.questions.size(), 2u);
  EXPECT_EQ(f.dialogs.questions[0].text, "Soll neue Höhe für ROK übernommen werden");
  EXPECT_EQ(f.dialogs.questions[1].text,
            "[Ja]-nur ROK des 1.Teilrohres ändern / [Nein]- alle Muffen, FilterOK/UK, ROK,RUK ändern");
  EXPECT_EQ(f.page(Page::Installation).code(in::PipeTop), "-0.40");
  EXPECT_EQ(f.page(Page::Installation).code(in::PipeBottom), "5.60");

  // Backfill: clay seal, filter gravel, cuttings down to the bottom.
  e.changePage(Page::Backfill);
  ASSERT_EQ(s.state.activePage, Page::Backfill);
  EXPECT_EQ(f.page(Page::Backfill).code(row::backfill::DepthFrom), "0.00");
  ASSERT_TRUE(f.typeInto(row::backfill::DepthTo, "1"));
  ASSERT_TRUE(f.chooseCode(row::backfill::Material, "1"));
  f.choose(row::backfill::Next);  // NÄCHSTE VERFÜLLUNG
  EXPECT_EQ(f.page(Page::Backfill).code(row::backfill::DepthFrom), "1.00");
  ASSERT_TRUE(f.typeInto(row::backfill::DepthTo, "10"));
  ASSERT_TRUE(f.chooseCode(row::backfill::Material, "7"));
  ASSERT_TRUE(f.typeInto(row::backfill::Details, "Körnung 2-3,15 mm"));
  f.choose(row::backfill::Next);
  EXPECT_EQ(f.page(Page::Backfill).code(row::backfill::DepthFrom), "10.00");
  ASSERT_TRUE(f.typeInto(row::backfill::DepthTo, "12"));
  ASSERT_TRUE(f.chooseCode(row::backfill::Material, "6"));

  // Installation security: a shaft with its cover and a barrier.
  e.changePage(Page::Security);
  ASSERT_EQ(s.state.activePage, Page::Security);
  ASSERT_TRUE(f.typeInto(row::security::ShaftDiameter, "1"));
  EXPECT_EQ(f.page(Page::Security).code(row::security::ShaftHeight), "0.00");
  ASSERT_TRUE(f.typeInto(row::security::ShaftDepth, "1.2"));
  ASSERT_TRUE(f.typeInto(row::security::CoverDiameter, "600"));
  ASSERT_TRUE(f.typeInto(row::security::CoverWidth, "400"));
  ASSERT_TRUE(f.typeInto(row::security::CoverLoad, "125"));
  ASSERT_TRUE(f.typeInto(row::security::BarrierNote, "J"));

  // Water samples from both installations.
  e.changePage(Page::WaterSample);
  ASSERT_EQ(s.state.activePage, Page::WaterSample);
  ASSERT_TRUE(f.chooseText(row::water_sample::Installation, "B 3 - P1"));
  EXPECT_EQ(f.page(Page::WaterSample).label(row::water_sample::DepthFrom), "Teufe ab ROK");
  ASSERT_TRUE(f.typeInto(row::water_sample::DepthFrom, "8"));
  f.pickDateAndTime(row::water_sample::Date, 2026, 3, 20, 10, 0);
  // The lab is the project's chemistry lab.
  EXPECT_EQ(f.page(Page::WaterSample).code(row::water_sample::Lab), "3");
  f.choose(row::water_sample::Next);  // NÄCHSTE WP-PROBE
  ASSERT_TRUE(f.chooseText(row::water_sample::Installation, "B 3 - P2"));
  ASSERT_TRUE(f.typeInto(row::water_sample::DepthFrom, "4"));

  // Renaming installation 1 follows into its pipes and water samples.
  e.changePage(Page::Installation);
  EXPECT_EQ(f.page(Page::Installation).code(in::Number), "1");
  f.dialogs.expectQuestion(Answer::Yes);
  ASSERT_TRUE(f.typeInto(in::Designation, "B 3 - P1a"));
  EXPECT_EQ(f.dialogs.questions.back().text,
            "Wollen Sie die \"Ausbaubezeichnung\" wirklich ändern?");

  EXPECT_EQ(e.closeWindow(), "");
  EXPECT_EQ(s.state.pendingSave, PendingSave::None);
  expectFilesAsReviewed(exposureFolder(f), reviewedFolder("installations"),
                        {"B_3.abd", "B_3.peg", "B_3.vef", "B_3.abs", "B_3.pab", "B_3.bst"});
}

}  // namespace
}  // namespace velda

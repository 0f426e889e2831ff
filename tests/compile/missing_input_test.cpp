// Every missing-input marker of the compilations, in normal and BGK mode:
// the line it gives and whether it clears the data-complete flag. Each case
// empties one field of the complete example exposure.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compilation.h"
#include "compile_fixture.h"
#include "dictionary/field_rows.h"

namespace velda {
namespace {

using Mutation = std::function<void(testing::OpenedExposure&)>;

// MarkerLineAndFlag runs each case once. mutate empties fields of the opened example, and kind
// picks the compilation. bgkMode is used both to open the example and in the settings, while
// batchMode goes only into the settings. expectedLine is checked only when non-empty and must
// equal one whole line. absentLine is checked only when non-empty and may not occur inside any
// line. complete is compared with the resulting dataComplete flag.
struct MarkerCase {
  const char* name;
  Mutation mutate;
  CompilationKind kind;
  bool bgkMode;
  bool batchMode;
  std::string expectedLine;  // empty: the line must not be there
  std::string absentLine;    // a line that must not be there
  bool complete;
};

// Empties both the code and the text of one page row. The page and row are captured by value, so
// the mutation can sit in the case table.
Mutation clearPage(Page page, int row) {
  return [=](testing::OpenedExposure& e) {
    e.pages[page].setCode(row, {});
    e.pages[page].setText(row, {});
  };
}
// Writes one raw store cell. Cells take the form code§text, as the water-sample setup in the test
// shows, so a lone "§" leaves neither code nor text. Columns 0 and 1 of the water samples give the
// two lines for Pegel 3 oben and unten.
Mutation setCell(StoreKind kind, int column, int row, std::string cell) {
  return [=](testing::OpenedExposure& e) { e.stores.store(kind).setCell(column, row, cell); };
}
// Runs a and then b on the same exposure. This is for cases that depend on two fields being empty
// together, as gwDateWithoutDepth and noShaft do.
Mutation both(Mutation a, Mutation b) {
  return [=](testing::OpenedExposure& e) { a(e); b(e); };
}

// The spaced-out marker used by most fields. The layer, shaft and per-field sample markers have
// their own spellings, so those cases write them out in full.
const std::string kMarker = "E I N G A B E   F E H L T ! ! ! !";
// Leading indents of 5, 10 and 15 blanks. Expected lines must carry the exact indent, because
// has() compares whole lines.
const std::string L1 = "     ";
const std::string L2 = "          ";
const std::string L3 = "               ";

std::vector<MarkerCase> cases() {
  using K = CompilationKind;
  using S = StoreKind;
  namespace project = row::project;
  namespace site = row::site;
  namespace security = row::security;
  // Where the mode matters, the same emptied field is checked in normal and BGK mode. A BGK case
  // may still show its line without a marker, as titleBgk does with the bare L2 line, and keep the
  // flag true. Some markers are listed yet keep the flag: mainComponent, sampleTargetKeepsFlag,
  // waterTarget and shaftDepth. So listing a marker and clearing the flag are decided separately.
  // In batch mode, sampleKindBatch prints 0 in place of the marker but still clears the flag.
  return {
      // project head
      {"titleNormal", clearPage(Page::Project, project::Title), K::Backfill, false, false, kMarker, "", false},
      {"titleBgk", clearPage(Page::Project, project::Title), K::Backfill, true, false, L2, kMarker, true},
      {"clientNormal", clearPage(Page::Project, project::Client), K::Backfill, false, false, L2 + "Auftraggeber: " + kMarker, "", false},
      {"clientBgk", clearPage(Page::Project, project::Client), K::Backfill, true, false, L2 + "Auftraggeber: ", "", true},
      {"ordererNormal", clearPage(Page::Project, project::Orderer), K::Backfill, false, false, L2 + "Besteller: " + kMarker, "", false},
      {"firmNormal", clearPage(Page::Project, project::Contractor), K::Backfill, false, false, L2 + kMarker, "", false},
      {"firmBgk", clearPage(Page::Project, project::Contractor), K::Backfill, true, false, "", L2 + kMarker, true},
      // site: rows 3, 4, 6, 7, 8, 11, 13, 16 always, 20 and 21 outside BGK mode
      {"siteRow3", clearPage(Page::Site, site::Postcode), K::SiteAndCasing, false, false, L2 + "PLZ: " + kMarker, "", false},
      {"siteRow16Bgk", clearPage(Page::Site, site::ExposureKind), K::SiteAndCasing, true, false, L2 + "Aufschlussart (gesamt): " + kMarker, "", false},
      {"siteRow20Normal", clearPage(Page::Site, site::WorkFrom), K::SiteAndCasing, false, false, L2 + "Arbeitszeitraum von: " + kMarker, "", false},
      {"siteRow20Bgk", clearPage(Page::Site, site::WorkFrom), K::SiteAndCasing, true, false, "", kMarker, true},
      {"siteRow5Optional", clearPage(Page::Site, site::Street), K::SiteAndCasing, false, false, "", kMarker, true},
      // layers: listed, but the flag stays
      {"mainComponent", setCell(S::Layer, 2, 4, "§"), K::LayersAndGroundwater, false, false,
       "HAUPTANTEIL   F E H L T !!!", "", true},
      // groundwater: an event depth without its date
      {"gwDateNormal", setCell(S::Groundwater, 0, 3, "§"), K::LayersAndGroundwater, false, false,
       L2 + "6.10 Grundwasser angetroffen am: " + kMarker + " / Auf-Ab auf  4.85 am: 10.03.2026 11:15"
            " / zuletzt gem.  4.62 am: 12.03.2026 08:00 n     ",
       "", false},
      {"gwDateBgk", setCell(S::Groundwater, 0, 5, "§"), K::LayersAndGroundwater, true, false, "", kMarker, true},
      {"gwDateWithoutDepth", both(setCell(S::Groundwater, 0, 4, "§"), setCell(S::Groundwater, 0, 5, "§")),
       K::LayersAndGroundwater, false, false, "", kMarker, true},
      // samples
      {"sampleKind", setCell(S::Sample, 0, 2, "§"), K::Samples, false, false,
       L1 + "0.50-1.50/PROBENART   F E H L T ! ! ! !, 09.03.2026, Chemische Analyse, "
            "Umweltanalytik Reinsfeld GmbH, KB3-MP1, Einstufung Z 1.1",
       "", false},
      {"sampleKindBgk", setCell(S::Sample, 0, 2, "§"), K::Samples, true, false,
       L1 + "0.50-1.50/PROBENART   F E H L T ! ! ! !, 09.03.2026, Chemische Analyse, "
            "Umweltanalytik Reinsfeld GmbH, KB3-MP1, Einstufung Z 1.1",
       "", false},
      {"sampleKindBatch", setCell(S::Sample, 0, 2, "§"), K::Samples, false, true,
       L1 + "0.50-1.50/0, 09.03.2026, Chemische Analyse, Umweltanalytik Reinsfeld GmbH, KB3-MP1, "
            "Einstufung Z 1.1",
       "", false},
      {"sampleMethodNormal", setCell(S::Sample, 4, 4, "§"), K::Samples, false, false,
       L1 + "6.10/Wasserprobe für chemische Analyse, ENTNAHMEART   F E H L T ! ! ! !, 10.03.2026, "
            "Betonaggressivität, Betonprüfstelle Tarnau GmbH, KB3-WP1",
       "", false},
      {"sampleMethodBgk", setCell(S::Sample, 4, 4, "§"), K::Samples, true, false, "", "ENTNAHMEART", true},
      {"sampleMethodOtherKind", setCell(S::Sample, 0, 4, "§"), K::Samples, false, false, "", "ENTNAHMEART", true},
      {"sampleDateNormal", setCell(S::Sample, 1, 5, "§"), K::Samples, false, false,
       L1 + "2.00-2.50/Gestörte Probe im Glas (Kategorie B), ENTNAHMEDATUM   F E H L T ! ! ! !, "
            "Bodenphysikalische Untersuchung, Versuchsanstalt für Erd- und Grundbau Orvendal, KB3-GP2, "
            "w = 21,4 %, wL = 34 %, wP = 19 %",
       "", false},
      {"sampleDateBgk", setCell(S::Sample, 1, 5, "§"), K::Samples, true, false, "", "ENTNAHMEDATUM", true},
      {"sampleTargetKeepsFlag", setCell(S::Sample, 1, 6, "§"), K::Samples, false, false,
       L1 + "2.00-2.50/Gestörte Probe im Glas (Kategorie B), 09.03.2026, UNTERSUCHUNGSZIEL   F E H L T ! ! ! !, "
            "Versuchsanstalt für Erd- und Grundbau Orvendal, KB3-GP2, w = 21,4 %, wL = 34 %, wP = 19 %",
       "", true},
      {"penetrationTestNeedsNoDate", both(setCell(S::Sample, 3, 5, "§"), setCell(S::Sample, 3, 6, "§")),
       K::Samples, false, false, L1 + "5.00/Standard-Penetrationstest (SPT), Schlagzahl n30 (n30=17), SPT 1",
       "F E H L T", true},
      // water samples from the installations
      {"waterMethod", setCell(S::WaterSample, 0, 3, "§"), K::Samples, false, false,
       L2 + "7.00m ab Rohroberkante (ROK)/WP aus: Pegel 3 oben, ENTNAHMEART   F E H L T ! ! ! !, "
            "13.03.2026, Betonaggressivität und chemische Analyse, Hydrochemie Orvendal GmbH, "
            "Sulfat 310 mg/l, Expositionsklasse XA1, WP 3o-1",
       "", false},
      {"waterDate", setCell(S::WaterSample, 1, 4, "§"), K::Samples, false, false,
       L2 + "12.50m ab Rohroberkante (ROK)/WP aus: Pegel 3 unten, Schöpfrohr (Bailer), "
            "ENTNAHMEDATUM   F E H L T ! ! ! !, Chemische Analyse, Umweltanalytik Reinsfeld GmbH, WP 3u-1",
       "", false},
      {"waterTarget", setCell(S::WaterSample, 0, 5, "§"), K::Samples, false, false,
       L2 + "7.00m ab Rohroberkante (ROK)/WP aus: Pegel 3 oben, Schöpfrohr (Bailer), 13.03.2026, "
            "UNTERSUCHUNGSZIEL   F E H L T ! ! ! !, Hydrochemie Orvendal GmbH, Sulfat 310 mg/l, "
            "Expositionsklasse XA1, WP 3o-1",
       "", true},
      {"waterDateBgk", setCell(S::WaterSample, 1, 4, "§"), K::Samples, true, false, "", "F E H L T", true},
      // installations: rows 6, 7, 10, 11, 12, also in BGK mode
      {"installationRow6", setCell(S::Installation, 0, 6, "§"), K::Installations, false, false,
       L3 + "1.Messpunkt Art:" + kMarker, "", false},
      {"installationRow12Bgk", setCell(S::Installation, 1, 12, "§"), K::Installations, true, false,
       L3 + "Ermittlungsart Höhe:" + kMarker, "", false},
      {"installationRow13Optional", setCell(S::Installation, 1, 13, "§"), K::Installations, false, false,
       L3 + "Vermesser Höhe:", kMarker, true},
      // the shaft without depth is listed, the flag stays
      {"shaftDepth", clearPage(Page::Security, security::ShaftDepth), K::Installations, false, false,
       L2 + "Tiefe[m]: SCHACHTTIEFE  F E H L T !!!", "", true},
      {"noShaft",
       both(clearPage(Page::Security, security::ShaftDepth),
            clearPage(Page::Security, security::ShaftDiameter)),
       K::Installations, false, false, "", "SCHACHTTIEFE", true},
  };
}

// The fixture keeps no state of its own; each case builds everything it uses.
class MissingInputTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MissingInputTest, MarkerLineAndFlag) {
  const auto& c = GetParam();
  // A fresh exposure per case, so one case's mutation never reaches another.
  testing::OpenedExposure exposure;
  // The example is opened in the same mode the compilation runs in, since bgkMode feeds both this
  // call and the settings below.
  testing::openExample(exposure, c.bgkMode);
  // The example's water samples lack their sampling method; complete them first.
  for (int column = 0; column < 2; ++column)
    exposure.stores.waterSamples.setCell(column, 3, "3§Schöpfrohr (Bailer)");
  // The mutation runs after the water samples are completed, so waterMethod's emptied row 3 of
  // column 0 is not overwritten by the text written above. That "Schöpfrohr (Bailer)" text is also
  // what the waterDate and waterTarget lines expect.
  c.mutate(exposure);
  CompilationSettings settings;
  settings.bgkMode = c.bgkMode;
  settings.batchMode = c.batchMode;
  CompilationResult result;
  // A case expecting complete == true can only pass if showCompilation sets the flag itself.
  // Starting from false also catches a compilation that never writes it.
  result.dataComplete = false;  // every compilation starts complete
  showCompilation(c.kind, exposure.pages, exposure.stores, settings, result);
  const auto lines = result.view.texts();
  // Matches whole lines only, so an expected line needs its full indent and every trailing blank,
  // as the groundwater line ending in "n" and five blanks shows.
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  if (!c.expectedLine.empty()) {
    EXPECT_TRUE(has(c.expectedLine)) << "missing line: " << c.expectedLine;
  }
  // Checked by substring against every line. "F E H L T" therefore rules out both the spaced
  // marker and the shorter "!!!" forms, and "SCHACHTTIEFE" rules out the whole shaft marker.
  if (!c.absentLine.empty()) {
    for (const auto& line : lines) {
      EXPECT_EQ(line.find(c.absentLine), std::string::npos) << line;
    }
  }
  EXPECT_EQ(result.dataComplete, c.complete);
}

// Each case's name becomes its test name, so names must stay unique and made of letters and digits
// for gtest to accept them.
INSTANTIATE_TEST_SUITE_P(Markers, MissingInputTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velda

// Records whose key field is empty (a groundwater observation without
// depth, a sample without depth, an installation without designation, a
// pipe or backfill section without upper depth, a water sample without
// installation) are kept by their files and stores and counted on the site
// page, so the compilations list them too, with the general marker as key.
// The fixture holds one complete and one such record of every kind.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compilation.h"
#include "dictionary/field_dictionary.h"
#include "store/pipe_store.h"
#include "store/record_store_open.h"

namespace velda {
namespace {

const std::string kMarker = "E I N G A B E   F E H L T ! ! ! !";
const std::string L1 = "     ";
const std::string L2 = "          ";
const std::string L3 = "               ";
const std::string kTenBlanks(10, ' ');

struct KeylessExposure {
  Pages pages;
  RecordStores stores;
};

void openKeyless(KeylessExposure& e, bool bgkMode = false) {
  installFieldDictionary(buildFieldDictionary(bgkMode, false), e.pages);
  const auto folder = std::filesystem::path(VELDA_FIXTURES_DIR) / "compile_keyless";
  const auto opened = openExposureRecords(folder, "K1", e.stores, e.pages);
  ASSERT_TRUE(opened.allRead()) << opened.unread.messages.front();
}

std::vector<std::string> compile(const KeylessExposure& e, CompilationKind kind, bool bgkMode,
                                 bool& complete) {
  CompilationSettings settings;
  settings.bgkMode = bgkMode;
  CompilationResult result;
  showCompilation(kind, e.pages, e.stores, settings, result);
  complete = result.dataComplete;
  return result.view.texts();
}

int countRow(const KeylessExposure& e, int row) {
  const std::string& count = e.pages[Page::Site].code(row);
  return count.empty() ? 0 : std::stoi(count);
}

int pipesOfInstallation1(const KeylessExposure& e) {
  const auto& pipes = e.stores.pipes;
  int count = 0;
  for (int column = 0; column < pipes.columnCount(); ++column)
    if (pipes.filled(column, pipeStoreRow(1, kPipeUpperDepthOffset))) ++count;
  return count;
}

struct KeylessCase {
  const char* name;
  CompilationKind kind;
  std::function<int(const KeylessExposure&)> storedCount;
  // One line per stored record, the record with the empty key included.
  std::vector<std::string> recordLines;
  // Gives the empty key a value: the marker goes and the data are complete.
  std::function<void(KeylessExposure&)> fillKey;
};

void PrintTo(const KeylessCase& c, std::ostream* os) { *os << c.name; }

std::function<void(KeylessExposure&)> setKey(StoreKind kind, int row, std::string cell) {
  return [=](KeylessExposure& e) {
    auto& store = e.stores.store(kind);
    for (int column = 0; column < store.columnCount(); ++column)
      if (store.cell(column, row) == "§") store.setCell(column, row, cell);
  };
}

std::vector<KeylessCase> cases() {
  using K = CompilationKind;
  using S = StoreKind;
  return {
      {"groundwater", K::LayersAndGroundwater, [](const auto& e) { return countRow(e, 26); },
       {L2 + "3.20 Grundwasser angetroffen am: 05.05.2026 10:15" + kTenBlanks,
        L2 + kMarker + " Schichtwasser am: " + kMarker + kTenBlanks},
       // Depth and date of encounter belong together.
       [](KeylessExposure& e) {
         setKey(S::Groundwater, 1, "4.10§")(e);
         e.stores.groundwater.setCell(1, 3, "06.05.2026 09:00§");
       }},
      {"samples", K::Samples, [](const auto& e) { return countRow(e, 27); },
       {L1 + "1.00-1.50/Gestörte Probe, 06.05.2026, Chemische Analyse",
        L1 + kMarker + "/Gestörte Probe, 06.05.2026, Chemische Analyse"},
       setKey(S::Sample, 1, "2.00§")},
      {"waterSamples", K::Samples, [](const auto& e) { return countRow(e, 29); },
       {L2 + "3.00m ab Rohroberkante (ROK)/WP aus: P1, Schöpfrohr (Bailer), 07.05.2026, "
             "Chemische Analyse",
        L2 + "4.00m ab /WP aus: " + kMarker + ", Schöpfrohr (Bailer), 07.05.2026, Chemische Analyse"},
       setKey(S::WaterSample, 1, "P1§")},
      {"installations", K::Installations, [](const auto& e) { return countRow(e, 28); },
       {L3 + "Ausbaubezeichnung:P1", L3 + "Ausbaubezeichnung:" + kMarker}, setKey(S::Installation, 2, "P2§")},
      {"pipes", K::Installations, pipesOfInstallation1,
       {L2 + "Teufe von [m]:0.20", L2 + "Teufe von [m]:" + kMarker},
       [](KeylessExposure& e) {
         e.stores.pipes.setCell(1, pipeStoreRow(1, kPipeUpperDepthOffset), "3.00§");
       }},
      {"backfill", K::Backfill, [](const auto& e) { return e.stores.backfill.recordCount(); },
       {L2 + "0.00-1.00/ Beton", L2 + kMarker + "-2.00/ Tonkugeln"}, setKey(S::Backfill, 1, "1.00§")},
  };
}

class KeylessRecordsTest : public ::testing::TestWithParam<KeylessCase> {};

TEST_P(KeylessRecordsTest, EveryStoredRecordIsListedWithItsMarker) {
  const auto& c = GetParam();
  KeylessExposure exposure;
  openKeyless(exposure);
  ASSERT_EQ(c.storedCount(exposure), static_cast<int>(c.recordLines.size()));
  bool complete = true;
  const auto lines = compile(exposure, c.kind, false, complete);
  for (const auto& expected : c.recordLines)
    EXPECT_EQ(std::count(lines.begin(), lines.end(), expected), 1) << "line: " << expected;
  EXPECT_FALSE(complete);
}

// In BGK mode the head asks for nothing, and the other empty keys get a
// value first, so the flag shows what this empty key alone does: it clears
// the flag, and giving the key a value sets it.
TEST_P(KeylessRecordsTest, EmptyKeyAloneClearsTheFlag) {
  const auto& c = GetParam();
  KeylessExposure exposure;
  openKeyless(exposure, true);
  for (const auto& other : cases())
    if (std::string_view(other.name) != c.name) other.fillKey(exposure);
  bool complete = true;
  auto lines = compile(exposure, c.kind, true, complete);
  EXPECT_FALSE(complete);
  EXPECT_TRUE(std::ranges::any_of(lines, [](const auto& l) { return l.find(kMarker) != l.npos; }));

  c.fillKey(exposure);
  lines = compile(exposure, c.kind, true, complete);
  EXPECT_TRUE(complete);
  for (const auto& line : lines) EXPECT_EQ(line.find(kMarker), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeylessRecordsTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The layer list keeps its own rule: a layer without first main component
// is listed with its marker and the data stay complete.
TEST(KeylessLayerTest, LayerWithoutMainComponentKeepsItsMarker) {
  KeylessExposure exposure;
  openKeyless(exposure, true);
  exposure.stores.groundwater.setCell(1, 1, "4.10§");  // only the layer is left incomplete
  bool complete = false;
  const auto lines = compile(exposure, CompilationKind::LayersAndGroundwater, true, complete);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "HAUPTANTEIL   F E H L T !!!"), 1);
  EXPECT_TRUE(complete);
}

// The drawing tables get what is stored, never the marker: the sample
// without depth has an empty depth, the observation without depth no event.
TEST(KeylessTablesTest, TablesHoldTheStoredValues) {
  KeylessExposure exposure;
  openKeyless(exposure);
  CompilationResult result;
  showCompilation(CompilationKind::WholeSite, exposure.pages, exposure.stores, {}, result);
  const auto& samples = result.tables.samples;
  ASSERT_EQ(samples.rowCount(), 3);
  EXPECT_EQ(samples.cell(sample_col::DepthFrom, 1), "");
  EXPECT_EQ(samples.cell(sample_col::Kind, 1), "12");
  EXPECT_EQ(samples.cell(sample_col::DepthFrom, 2), "1.00");
  const auto& gw = result.tables.groundwater1;
  EXPECT_EQ(gw.cell(groundwater_table::valueColumn(1), 1), "");
  EXPECT_EQ(gw.cell(groundwater_table::identifierColumn(1), 1), "212");
  EXPECT_EQ(gw.cell(groundwater_table::valueColumn(0), 1), "3.20");
}

}  // namespace
}  // namespace velda

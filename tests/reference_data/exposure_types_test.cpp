// The exposure types of a depth section (list 4, list 3 in BGK mode) as the
// exposure column of the profile uses them: "Bohrung" and "Kernbohrung" by
// their text, every other type by the short form behind "|", found as the
// first exposure-type table line that contains the type's text; and the
// dynamic probings named after the probe that their code sets up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shipped_reference.h"

namespace velda {
namespace {

struct TableLine {
  std::string code, shown, shortForm;
};

std::vector<TableLine> exposureTable(const char* list) {
  const SelectionLists prepared = testing::prepare(list);
  std::vector<TableLine> lines;
  for (const auto& line : prepared.exposureTypeTable) {
    const auto first = line.find('|');
    const auto second = line.find('|', first + 1);
    EXPECT_NE(second, std::string::npos) << line;
    lines.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                     line.substr(second + 1)});
  }
  return lines;
}

class ExposureTypes : public ::testing::TestWithParam<const char*> {};

TEST_P(ExposureTypes, DrillingAndCoreDrillingAreNamedExactly) {
  int drilling = 0, coreDrilling = 0;
  for (const auto& line : exposureTable(GetParam())) {
    drilling += line.shown == "Bohrung";
    coreDrilling += line.shown == "Kernbohrung";
  }
  EXPECT_EQ(drilling, 1);
  EXPECT_EQ(coreDrilling, 1);
}

TEST_P(ExposureTypes, EveryOtherTypeHasAShortForm) {
  const auto table = exposureTable(GetParam());
  ASSERT_GT(table.size(), 10u);
  for (const auto& line : table) {
    if (line.shown == "Bohrung" || line.shown == "Kernbohrung") continue;
    EXPECT_FALSE(line.shortForm.empty()) << line.code << " " << line.shown;
    EXPECT_EQ(line.shortForm.find('|'), std::string::npos) << line.shortForm;
    // The exposure column is 8 mm wide.
    EXPECT_LE(line.shortForm.size(), 7u) << line.shortForm;
  }
}

TEST_P(ExposureTypes, TheHeadFindsEachTypesOwnShortForm) {
  const SelectionLists prepared = testing::prepare(GetParam());
  const auto& table = prepared.exposureTypeTable;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string& shown = prepared.texts[i + 1];  // entry 0 is the blank entry
    std::size_t found = 0;
    while (found < table.size() && table[found].find(shown) == std::string::npos) ++found;
    EXPECT_EQ(found, i) << "\"" << shown << "\" is first found in " << table[found];
  }
}

// Point area [cm²], hammer mass [kg] and drop height [cm] that choosing the
// type sets up for the probing page.
struct Probe {
  const char* code;
  const char* area;
  const char* mass;
  const char* drop;
};

TEST_P(ExposureTypes, DynamicProbingsNameTheirProbe) {
  const std::vector<Probe> probes = {{"51", "5", "10", "50"},  {"52", "10", "10", "50"},
                                     {"53", "10", "20", "50"}, {"54", "10", "50", "50"},
                                     {"55", "15", "50", "50"}, {"56", "15", "200", "50"},
                                     {"57", "20", "200", "50"}};
  const auto table = exposureTable(GetParam());
  for (const auto& probe : probes) {
    const TableLine* line = nullptr;
    for (const auto& l : table)
      if (l.code == probe.code) line = &l;
    ASSERT_NE(line, nullptr) << probe.code;
    const std::string expected = std::string("(") + probe.area + " cm², " + probe.mass + " kg, " +
                                 probe.drop + " cm)";
    EXPECT_NE(line->shown.find(expected), std::string::npos) << line->shown;
    EXPECT_EQ(line->shortForm.rfind("DP", 0), 0u) << line->shortForm;
    EXPECT_NE(line->shown.find("Rammsondierung"), std::string::npos) << line->shown;
  }
}

TEST_P(ExposureTypes, PitsAndSlotsAreNamedAsSuch) {
  for (const auto& line : exposureTable(GetParam())) {
    if (line.code == "1" || line.code == "24") {
      EXPECT_NE(line.shown.find("churf"), std::string::npos) << line.shown;
    } else if (line.code == "13") {
      EXPECT_EQ(line.shown, "Schlitz");
    } else if (line.code == "4") {
      EXPECT_EQ(line.shown, "Kernbohrung");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ReferenceLists, ExposureTypes, ::testing::Values("3", "4"),
                         [](const auto& info) { return std::string("List") + info.param; });

}  // namespace
}  // namespace velda

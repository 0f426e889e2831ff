// Every list number the field dictionary gives a list field, or gives a
// hidden row that the field-state rules later turn into a list field, finds
// entries in the shipped reference files.
#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>

#include "dictionary/field_definition.h"
#include "dictionary/field_dictionary.h"
#include "dictionary/field_rows.h"
#include "shipped_reference.h"

namespace velda {
namespace {

// Hidden rows whose width is the list they get when a rule shows them.
struct PageRow {
  Page page;
  int row;
};
constexpr PageRow kRowsThatBecomeLists[] = {
    {Page::Project, row::project::Contractor},
    {Page::Project, row::project::SurveyingOffice},
    {Page::Project, row::project::SoilLab},
    {Page::Project, row::project::ConcreteLab},
    {Page::Project, row::project::ChemistryLab},
    {Page::Site, row::site::DrillMaster},
    {Page::Site, row::site::Geologist},
    {Page::Layer, row::layer::Stratigraphy},
    {Page::Layer, row::layer::Embedded1MainComponent},
    {Page::Layer, row::layer::Embedded2MainComponent},
    {Page::Groundwater, row::groundwater::Kind},
    {Page::Sample, row::sample::Kind},
    {Page::Sample, row::sample::Method},
    {Page::Sample, row::sample::Purpose},
    {Page::Pipe, row::pipe::Material},
    {Page::Pipe, row::pipe::Kind},
    {Page::Backfill, row::backfill::Material},
    {Page::WaterSample, row::water_sample::Method},
    {Page::WaterSample, row::water_sample::Purpose},
    {Page::WaterSample, row::water_sample::Lab},
};
// Lists the sample page's rules switch rows to (results, targets, method).
constexpr int kListsSetByRules[] = {13, 23, 25, 26, 27, 28};

// Lists that are not built from the reference files.
bool builtElsewhere(int number) { return number == 100 || number >= 997; }

int parseNumber(const std::string& text) {
  int number = -1;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

std::set<int> dictionaryListNumbers(bool bgkMode) {
  std::set<int> numbers(std::begin(kListsSetByRules), std::end(kListsSetByRules));
  const FieldDictionary dictionary = buildFieldDictionary(bgkMode, false);
  for (Page page : pagesFromTo(Page::Project, Page::WaterSample))
    for (int row = 1; row <= kDictionaryRowsPerPage; ++row) {
      const FieldDefinition def = splitDefinition(dictionary.definition(page, row));
      if (def.type == "L") numbers.insert(parseNumber(def.width));
    }
  for (const auto& [page, row] : kRowsThatBecomeLists) {
    const FieldDefinition def = splitDefinition(dictionary.definition(page, row));
    EXPECT_TRUE(def.type.empty() || def.type == "L")
        << "page " << pageIndex(page) << " row " << row;
    numbers.insert(parseNumber(def.width));
  }
  return numbers;
}

// A layer page whose component rows hold the given main component, with the
// row that opens the list selected.
SelectionLists prepareLayerList(int number, const char* mainComponent, int selectedRow,
                                bool soilLists, bool bgkMode) {
  PageGrid layer = testing::emptyLayerPage();
  layer.setText(row::layer::MainComponent1, mainComponent);
  ListContext context;
  context.bgkMode = bgkMode;
  context.soilLists = soilLists;
  context.layerSelectedRow = selectedRow;
  return testing::prepare(std::to_string(number), context, layer);
}

class DictionaryLists : public ::testing::TestWithParam<bool> {};

TEST_P(DictionaryLists, EveryListNumberHasEntries) {
  const bool bgk = GetParam();
  const std::set<int> numbers = dictionaryListNumbers(bgk);
  // The dictionary names these lists at least; a change there shows up here.
  for (int expected : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                       24, 27, 29, 30, 31, 40, 49, 50, 51, 52, 54, 55, 56, 57}) {
    if ((expected == 1 || expected == 3) && !bgk) continue;
    if ((expected == 2 || expected == 4) && bgk) continue;
    EXPECT_TRUE(numbers.count(expected)) << "list " << expected << " not in the dictionary";
  }
  for (int number : numbers) {
    ASSERT_GE(number, 0);
    if (builtElsewhere(number)) continue;
    if (number < 50) {
      EXPECT_FALSE(testing::listEntries(number).empty()) << "list " << number << " is empty";
      // The list as offered: the blank entry and at least one value.
      EXPECT_GT(testing::prepare(std::to_string(number)).codes.size(), 1u) << "list " << number;
      continue;
    }
    // Lists derived from the component matrix, for a component that has them:
    // blank entry + values (+ switch entry for the component lists).
    switch (number) {
      case 50:
        EXPECT_GT(prepareLayerList(50, "", 4, true, bgk).codes.size(), 2u);
        EXPECT_GT(prepareLayerList(50, "", 4, false, bgk).codes.size(), 2u);
        EXPECT_GT(prepareLayerList(50, "", 7, true, bgk).codes.size(), 2u);
        break;
      case 51:
        EXPECT_GT(prepareLayerList(51, "", 11, true, bgk).codes.size(), 2u);
        EXPECT_GT(prepareLayerList(51, "", 11, false, bgk).codes.size(), 2u);
        break;
      case 52: EXPECT_GT(prepareLayerList(52, "Kies", 5, true, bgk).codes.size(), 1u); break;
      case 54: EXPECT_GT(prepareLayerList(54, "Schluff", 23, true, bgk).codes.size(), 1u); break;
      case 55: EXPECT_GT(prepareLayerList(55, "Kies", 25, true, bgk).codes.size(), 1u); break;
      case 56: EXPECT_GT(prepareLayerList(56, "Ton", 28, true, bgk).codes.size(), 1u); break;
      case 57: EXPECT_GT(prepareLayerList(57, "Kalkstein", 31, false, bgk).codes.size(), 1u); break;
      default: ADD_FAILURE() << "list " << number << " has no source";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ReferenceLists, DictionaryLists, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Bgk" : "Normal"; });

}  // namespace
}  // namespace velda

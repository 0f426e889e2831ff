/*
 * Checks prepareList, which fills lists.texts and lists.codes for a list number. It draws on the
 * code lists and component matrix read from the fixture files, on the list context and on the
 * layer page grid. Each test reads both tables once in SetUp, and every prepare call overwrites
 * both vectors. Some cases also check effects beyond the shown list: the exposure-type table kept
 * across calls, and the grain-size range written into the page. switchSoilLists is checked for
 * toggling between soil and rock lists and rebuilding the shown list.
 */
#include "dictionary/field_rows.h"
#include "dictionary/list_preparation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/reference_files.h"
#include "reference_fixture.h"

namespace velda {
namespace {

using Texts = std::vector<std::string>;

// Fixture matrix (tests/fixtures/reference/schichten.txt): outside BGK mode
// the loose-soil main components are Sand (also second main component) and
// Kies; Torf only in BGK mode. Secondary: sandig; humos only in BGK mode;
// kiesig never. Rock: Sandstein, secondary tonig.
class ListPreparation : public ::testing::Test {
 protected:
  // A failed read of listen.dat or schichten.dat stops the test before its body runs, so no case
  // runs against empty tables.
  void SetUp() override {
    testing::ProgramFolder folder;
    folder.writeFixtureFiles();
    ASSERT_TRUE(readCodeLists(folder.path(), tables.lists));
    ASSERT_TRUE(readLayerConditions(folder.path(), tables.matrix));
  }

  // Every call shares the fixture's tables, context, page and lists. State such as
  // lists.exposureTypeTable therefore carries from one call to the next within a test.
  void prepare(std::string_view number) {
    prepareList(number, tables, context, layerPage, lists);
  }

  ReferenceTables tables;
  ListContext context;
  PageGrid layerPage{121};
  SelectionLists lists;
};

// Both vectors open with a blank " " entry and stop at the first entry with an empty code. The
// fixture has two lists 8, and the later one is used.
TEST_F(ListPreparation, CodeListStartsWithTheBlankAndEndsAtTheFirstEmptyCode) {
  prepare("8");  // the later of the two lists 8
  EXPECT_EQ(lists.texts, (Texts{" ", "gelb", "grün"}));
  EXPECT_EQ(lists.codes, (Texts{" ", "7", "8"}));
  prepare("9");
  EXPECT_EQ(lists.texts, (Texts{" ", "weich", "steif"}));
  EXPECT_EQ(lists.codes, (Texts{" ", "1", "2"}));
}

// Coming after list 8, an unknown number must clear both vectors rather than leave list 8's
// entries in place.
TEST_F(ListPreparation, UnknownCodeListGivesEmptyLists) {
  prepare("8");
  prepare("5");
  EXPECT_TRUE(lists.texts.empty());
  EXPECT_TRUE(lists.codes.empty());
}

// With the default context, the entry coded "ar" is offered. Once currentPipeNumber is 2, it is
// left out and the other entries stay.
TEST_F(ListPreparation, PipeOnlyEntryIsOfferedOnTheFirstPartialPipeOnly) {
  prepare("12");
  EXPECT_EQ(lists.texts, (Texts{" ", "Aufsatzrohr", "Vollrohr"}));
  EXPECT_EQ(lists.codes, (Texts{" ", "ar", "1"}));
  context.currentPipeNumber = 2;
  prepare("12");
  EXPECT_EQ(lists.texts, (Texts{" ", "Vollrohr"}));
  EXPECT_EQ(lists.codes, (Texts{" ", "1"}));
}

// Shown texts are cut at the first "|", so "51|Bohrung|B" displays as "Bohrung". The table keeps
// code and full text joined by bars, trailing empty part included, and has no row for "ar".
TEST_F(ListPreparation, ExposureTypesShowTheTextBeforeTheBarAndFillTheTypeTable) {
  prepare("4");
  EXPECT_EQ(lists.texts, (Texts{" ", "Bohrung", "Schurf", "Ausbaurohr", "Kleinbohrung"}));
  EXPECT_EQ(lists.codes, (Texts{" ", "51", "52", "ar", "53"}));
  EXPECT_EQ(lists.exposureTypeTable,
            (Texts{"51|Bohrung|B", "52|Schurf|", "53|Kleinbohrung|KB|alt"}));

  // Other lists keep the table; the next exposure-type list replaces it.
  prepare("8");
  EXPECT_EQ(lists.exposureTypeTable.size(), 3u);
  // List 3 also rebuilds the exposure-type table: its single entry replaces the three from list 4.
  context.currentPipeNumber = 3;
  prepare("3");
  EXPECT_EQ(lists.texts, (Texts{" ", "Rammsondierung"}));
  EXPECT_EQ(lists.exposureTypeTable, (Texts{"55|Rammsondierung|DPH"}));
}

// Row 4 offers the entries allowed as first main component and row 7 those allowed as second, so
// Kies drops out at row 7. The last entry is the switch entry to the other group, with the same
// string as text and code.
TEST_F(ListPreparation, MainComponentsByRowModeAndSoilLists) {
  const struct {
    int selectedRow;
    bool bgk;
    bool soil;
    Texts texts;
    Texts codes;
  } cases[] = {
      {4, false, true, {" ", "Sand", "Kies", "____Festgestein"}, {" ", "S", "G", "____Festgestein"}},
      {7, false, true, {" ", "Sand", "____Festgestein"}, {" ", "S", "____Festgestein"}},
      {4, true, true, {" ", "Sand", "Kies", "Torf", "____Festgestein"},
       {" ", "S", "G", "H", "____Festgestein"}},
      {7, true, true, {" ", "Sand", "Torf", "____Festgestein"}, {" ", "S", "H", "____Festgestein"}},
      {4, false, false, {" ", "Sandstein", "____Lockergestein"}, {" ", "Sst", "____Lockergestein"}},
      {7, false, false, {" ", "Sandstein", "____Lockergestein"}, {" ", "Sst", "____Lockergestein"}},
  };
  for (const auto& c : cases) {
    // Designated initialisation resets every other field, such as currentPipeNumber, to its
    // default for each case.
    context = {.bgkMode = c.bgk, .soilLists = c.soil, .layerSelectedRow = c.selectedRow};
    prepare("50");
    EXPECT_EQ(lists.texts, c.texts) << "row " << c.selectedRow << " bgk " << c.bgk;
    EXPECT_EQ(lists.codes, c.codes) << "row " << c.selectedRow << " bgk " << c.bgk;
  }
}

TEST_F(ListPreparation, SecondaryComponentsByModeAndSoilLists) {
  const struct {
    bool bgk;
    bool soil;
    Texts texts;
  } cases[] = {
      {false, true, {" ", "sandig", "____Festgestein"}},
      {true, true, {" ", "sandig", "humos", "____Festgestein"}},
      {false, false, {" ", "tonig", "____Lockergestein"}},
  };
  for (const auto& c : cases) {
    context = {.bgkMode = c.bgk, .soilLists = c.soil, .layerSelectedRow = 10};
    prepare("51");
    EXPECT_EQ(lists.texts, c.texts) << "bgk " << c.bgk << " soil " << c.soil;
  }
  // Only the last case, the rock list, has its codes checked here.
  EXPECT_EQ(lists.codes, (Texts{" ", "t", "____Lockergestein"}));
}

// Rows 4, 10 and 25 hold list numbers 50, 51 and 55 in the Width column. The results below follow
// the number stored for the selected row: 50 and 51 rebuild their list, 55 leaves it.
TEST_F(ListPreparation, SwitchEntryFlipsSoilListsAndRebuildsTheComponentList) {
  layerPage.setCell(4, Col::Width, "50");
  layerPage.setCell(10, Col::Width, "51");
  layerPage.setCell(25, Col::Width, "55");
  bool soilLists = true;
  context.layerSelectedRow = 4;
  prepare("50");

  // switchSoilLists flips its soilLists argument, not context.soilLists. The test therefore copies
  // the new value into the context before the next switch.
  EXPECT_TRUE(switchSoilLists("____Festgestein", soilLists, tables, context, layerPage, lists));
  EXPECT_FALSE(soilLists);
  EXPECT_EQ(lists.texts, (Texts{" ", "Sandstein", "____Lockergestein"}));

  context.soilLists = soilLists;
  EXPECT_TRUE(switchSoilLists("____Lockergestein", soilLists, tables, context, layerPage, lists));
  EXPECT_TRUE(soilLists);
  EXPECT_EQ(lists.texts, (Texts{" ", "Sand", "Kies", "____Festgestein"}));

  // At row 10, list 51, switching to rock rebuilds the secondary-component list with the rock
  // entry "tonig".
  context = {.soilLists = true, .layerSelectedRow = 10};
  EXPECT_TRUE(switchSoilLists("____Festgestein", soilLists, tables, context, layerPage, lists));
  EXPECT_EQ(lists.texts, (Texts{" ", "tonig", "____Lockergestein"}));

  // Not on a component row: the state flips, the shown list stays.
  context = {.soilLists = false, .layerSelectedRow = 25};
  EXPECT_TRUE(switchSoilLists("____Lockergestein", soilLists, tables, context, layerPage, lists));
  EXPECT_TRUE(soilLists);
  EXPECT_EQ(lists.texts, (Texts{" ", "tonig", "____Lockergestein"}));

  // Anything else is no switch entry.
  EXPECT_FALSE(switchSoilLists("Sand", soilLists, tables, context, layerPage, lists));
  EXPECT_TRUE(soilLists);
}

// List 52 takes its entries from the first main component in the page and writes that component's
// grain-size range into row 6. With Sand, row 6 changes from "0/99" to "0.063/2". A component
// missing from the matrix, or an empty one, yields only the blank and leaves the range alone.
TEST_F(ListPreparation, SizeAttributesFollowTheComponentAboveAndSetTheSizeRange) {
  const struct {
    std::string component;
    bool bgk;
    Texts texts;
    std::string range;  // of the grain-size row below, preset "0/99"
  } cases[] = {
      {"Sand", false, {" ", "fein", "mittel"}, "0.063/2"},
      {"Sand", true, {" ", "fein", "sehr grob", "mittel"}, "0.063/2"},
      {"Kies", false, {" ", "fein"}, "2/63"},
      {"Lehm", false, {" "}, "0/99"},  // not in the matrix
      {"", false, {" "}, "0/99"},
  };
  for (const auto& c : cases) {
    layerPage.setText(row::layer::MainComponent1, c.component);
    // Both rows are reset before each case, so a stale range from the previous case cannot mask a
    // case that must not write. Row 5, the selected row, must keep its "-".
    layerPage.setCell(6, Col::Range, "0/99");
    layerPage.setCell(5, Col::Range, "-");
    context = {.bgkMode = c.bgk, .layerSelectedRow = 5};
    prepare("52");
    EXPECT_EQ(lists.texts, c.texts) << c.component;
    EXPECT_EQ(layerPage.range(6), c.range) << c.component;
    EXPECT_EQ(layerPage.range(5), "-");
  }
  // This reuses the last case's context, not BGK and row 5, so the codes belong to the two-entry
  // Sand list.
  layerPage.setText(row::layer::MainComponent1, "Sand");
  prepare("52");
  EXPECT_EQ(lists.codes, (Texts{" ", "f", "m"}));
}

// List 54 follows the first main component: Sand has the local name "Flinz", while Kies has none
// and gets only the blank.
TEST_F(ListPreparation, LocalNamesFollowTheFirstMainComponent) {
  context.layerSelectedRow = 40;
  layerPage.setText(row::layer::MainComponent1, "Sand");
  prepare("54");
  EXPECT_EQ(lists.texts, (Texts{" ", "Flinz"}));
  EXPECT_EQ(lists.codes, (Texts{" ", "Fl"}));
  layerPage.setText(row::layer::MainComponent1, "Kies");
  prepare("54");
  EXPECT_EQ(lists.texts, (Texts{" "}));
}

// The block of rows holding the selected row decides which of the three components lists 55 to 57
// read. Row 50 lies in no block and gets only the blank; row 112 reaches the matrix's last line.
TEST_F(ListPreparation, AttributeListsTakeTheComponentOfTheSelectedRowsBlock) {
  layerPage.setText(row::layer::MainComponent1, "Sand");
  layerPage.setText(row::layer::Embedded1MainComponent, "Kies");
  layerPage.setText(row::layer::Embedded2MainComponent, "Sandstein");
  const struct {
    std::string number;
    int selectedRow;
    bool bgk;
    Texts texts;
  } cases[] = {
      {"55", 25, false, {" ", "kantig"}},
      {"55", 66, false, {" ", "gerundet"}},
      {"55", 104, false, {" ", "kantig"}},
      {"56", 28, false, {" ", "fest"}},
      {"56", 30, true, {" ", "fest", "locker"}},
      {"56", 70, true, {" "}},
      {"57", 35, false, {" "}},
      {"57", 71, false, {" ", "geschichtet"}},
      {"57", 75, true, {" ", "geschichtet", "gebankt"}},
      {"57", 112, false, {" ", "klüftig"}},  // the matrix's last line
      {"55", 50, false, {" "}},              // outside every block
  };
  for (const auto& c : cases) {
    context = {.bgkMode = c.bgk, .layerSelectedRow = c.selectedRow};
    prepare(c.number);
    EXPECT_EQ(lists.texts, c.texts) << c.number << " row " << c.selectedRow;
  }
  // Resetting the context also turns BGK mode off. Row 66 then gives the code "gr" for "gerundet".
  context = {.layerSelectedRow = 66};
  prepare("55");
  EXPECT_EQ(lists.codes, (Texts{" ", "gr"}));
}

// Numbers without a rule, and strings that are not plain integers, empty both vectors even right
// after list 8 filled them.
TEST_F(ListPreparation, NumbersWithoutRulesLeaveBothListsEmpty) {
  for (const char* number : {"100", "997", "998", "999", "53", "58", "", "abc", "3,2", "-4", "4x"}) {
    prepare("8");
    prepare(number);
    EXPECT_TRUE(lists.texts.empty()) << number;
    EXPECT_TRUE(lists.codes.empty()) << number;
  }
}

}  // namespace
}  // namespace velda

// The drawing tables the compilation fills: the layer table with its text
// columns, material groups, organic rule and prefixes; groundwater table 1;
// the sample table with its investigation marks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compilation.h"
#include "compile_fixture.h"
#include "store/store_cell.h"

namespace velda {
namespace {

// One field of a layer record: its row in the store, its code and its text.
struct Field {
  int row;
  std::string code;
  std::string text;
};

// Each layer is one store column. Rows 1 to 121 are emptied first so that no earlier value
// remains, then the given fields are set; the column count grows as needed.
void putLayer(RecordStore& layers, int column, const std::vector<Field>& fields) {
  if (layers.columnCount() <= column) layers.setColumnCount(column + 1);
  for (int row = 1; row <= 121; ++row) layers.setCell(column, row, makeStoreCell("", ""));
  for (const auto& f : fields) layers.setCell(column, f.row, makeStoreCell(f.code, f.text));
}

struct LayerRowExpectation {
  std::vector<std::string> columns;  // columns 16 to 21
};

// Four layers with empty pages and no dictionary, each built to exercise one rule of the table
// columns.
class LayerTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& layers = stores.layers;
    // Organic first secondary component gives way to the second.
    putLayer(layers, 0, {{1, "0.00", "0.00"}, {2, "1.20", "1.20"}, {3, "qh", "Holozän"},
                         {4, "FGr", "Feinkies"}, {7, "Sa", "Sand"}, {11, "mu", "mit Mutterboden"},
                         {15, "fsi", "feinschluffig"}, {28, "erf", "erdfeucht"},
                         {29, "ld12", "sehr locker bis locker"}, {33, "zl34", "stark zerklüftet"}});
    // Three components besides the first main one: the last gives way.
    putLayer(layers, 1, {{1, "1.20", "1.20"}, {2, "4.00", "4.00"}, {4, "Cl", "Ton"},
                         {7, "FSi", "Feinschluff"}, {11, "fgr", "feinkiesig"}, {15, "sa", "sandig"},
                         {28, "vw2", "mäßig verwittert"}, {29, "stfwh", "steif bis weich"},
                         {31, "zl1", "zerklüftet"}});
    // Organic admixture without a second secondary component; "ld" over "vw".
    putLayer(layers, 2, {{1, "4.00", "4.00"}, {2, "5.50", "5.50"}, {4, "quG", "Quarzkies"},
                         {11, "h", "humos"}, {28, "vw1", "schwach verwittert"}, {30, "ld3", "dicht"},
                         {31, "z", "z"}, {32, "zl", "zl"}});
    // A layer without main component gets no table row.
    putLayer(layers, 3, {{1, "5.50", "5.50"}, {2, "6.00", "6.00"}});
  }

  // Compiles layers and groundwater with the given settings and returns the result by value.
  CompilationResult compile(CompilationSettings settings = {}) {
    CompilationResult result;
    showCompilation(CompilationKind::LayersAndGroundwater, pages, stores, settings, result);
    return result;
  }

  Pages pages;
  RecordStores stores;
};

TEST_F(LayerTableTest, ComponentConsistencyAndStateColumns) {
  // Layer 1: FGr becomes "Gr", and because the organic "mu" gives way, "fsi" fills column 18 as
  // "si". Layer 2: "sa" gives way, leaving "gr". Layer 3 takes "ld3" over "vw1" and "zl" over "z".
  const auto table = compile().tables.layers;
  const std::vector<std::vector<std::string>> expected = {
      // 16   17    18    19    20      21
      {"Gr", "Sa", "si", "", "ld12", "zl34"},
      {"Cl", "Si", "gr", "", "vw2", "stfwh"},
      {"Gr", "", "", "", "ld3", "zl"},
  };
  for (int n = 1; n <= 3; ++n)
    for (int col = 16; col <= 21; ++col)
      EXPECT_EQ(table.cell(col, n), expected[n - 1][col - 16]) << "layer " << n << " column " << col;
  EXPECT_EQ(table.rowCount(), 4);  // header and three layers
}

TEST_F(LayerTableTest, DepthAndTextColumnsWithAndWithoutStratigraphy) {
  auto table = compile().tables.layers;
  // Column 0 numbers the layer, columns 1 and 2 hold the depths and column 6 the text. The text is
  // made of groups separated by "; ", ends with a trailing "; " and starts with the main
  // components.
  EXPECT_EQ(table.cell(0, 1), "1");
  EXPECT_EQ(table.cell(1, 1), "0.00");
  EXPECT_EQ(table.cell(2, 1), "1.20");
  EXPECT_EQ(table.cell(6, 1),
            "Feinkies, Sand; mit Mutterboden, feinschluffig; erdfeucht, sehr locker bis locker; "
            "stark zerklüftet; ");
  EXPECT_EQ(table.cell(6, 2), "Ton, Feinschluff; feinkiesig, sandig; mäßig verwittert, steif bis weich; "
                              "zerklüftet; ");
  // With stratigraphy, the text is led by the stratigraphy in brackets followed by ';'.
  CompilationSettings settings;
  settings.withStratigraphy = true;
  table = compile(settings).tables.layers;
  EXPECT_TRUE(table.cell(6, 1).starts_with("[Holozän];Feinkies, Sand;")) << table.cell(6, 1);
}

TEST_F(LayerTableTest, CodeFormAndShortTextOption) {
  CompilationSettings settings;
  settings.codeForm = true;
  auto result = compile(settings);
  // Code form uses codes in both the table and the listing; the listing line is prefixed with the
  // depths and the bracketed stratigraphy code.
  EXPECT_EQ(result.tables.layers.cell(6, 1), "FGr, Sa; mu, fsi; erf, ld12; zl34; ");
  EXPECT_EQ(result.view.texts()[17], "0.00-1.20/[qh];FGr, Sa; mu, fsi; erf, ld12; zl34; ");

  settings.codeForm = false;
  // In an interactive run, the short-text option keeps the first two groups and ends with "|".
  settings.shortTextOption = true;
  result = compile(settings);
  EXPECT_EQ(result.tables.layers.cell(6, 1), "FGr, Sa; mu, fsi; |");

  // In batch mode the drawing option chooses between the whole short text and the cut.
  settings.batchMode = true;
  EXPECT_EQ(compile(settings).tables.layers.cell(6, 1), "FGr, Sa; mu, fsi; erf, ld12; zl34; ");
  settings.batchShortTextCut = true;
  EXPECT_EQ(compile(settings).tables.layers.cell(6, 1), "FGr, Sa; mu, fsi; ");
}

// Observations lie in rows 6 apart (1, 7, 13), with the date one row and the time two rows below
// the value. Columns 3 and 4 hold the second observation, and an empty column 5 means there is no
// third.
TEST(ExampleTablesTest, GroundwaterTableOneAndSampleTable) {
  testing::OpenedExposure kb3;
  testing::openExample(kb3);
  CompilationResult result;
  showCompilation(CompilationKind::WholeSite, kb3.pages, kb3.stores, {}, result);
  const auto& gw = result.tables.groundwater1;
  const std::vector<std::tuple<int, int, std::string>> gwCells = {
      {1, 1, "6.10"},   {2, 1, "111"},  {1, 2, "10.03.2026"}, {1, 3, "09:40h"},
      {1, 7, "4.85"},   {2, 7, "12"},   {1, 8, "10.03.2026"}, {1, 9, "11:15h"},
      {1, 13, "4.62"},  {2, 13, "13"},  {1, 14, "12.03.2026"}, {1, 15, "08:00h"},
      {3, 1, "11.20"},  {4, 1, "2117"}, {3, 7, "8.90"},        {4, 13, "23"},
      {5, 1, ""},
  };
  for (const auto& [col, row, value] : gwCells) EXPECT_EQ(gw.cell(col, row), value) << col << "/" << row;

  const auto& samples = result.tables.samples;
  // Columns 0 to 3 hold number, depths and kind; column 11 holds the investigation mark.
  const std::vector<std::vector<std::string>> sampleRows = {
      // number, from, to, kind, mark
      {"1", "0.50", "1.50", "24", "[A]"},  {"2", "2.00", "2.50", "11", "[B]"},
      {"3", "3.50", "3.80", "2", "[BT]"},  {"4", "5.00", "17.00", "15", ""},
      {"5", "6.10", "", "17", "[T]"},      {"6", "10.20", "10.50", "3", ""},
  };
  for (int i = 0; i < 6; ++i) {
    const auto& e = sampleRows[static_cast<std::size_t>(i)];
    for (int k = 0; k < 4; ++k) EXPECT_EQ(samples.cell(k, i + 1), e[k]) << "sample " << i + 1;
    EXPECT_EQ(samples.cell(11, i + 1), e[4]) << "sample " << i + 1;
  }
}

// Kinds "3" and "4" share the symbol of kind "6"; seconds are dropped.
TEST(GroundwaterTableTest, KindForSymbolAndTimeWithSeconds) {
  Pages pages;
  RecordStores stores;
  auto& gw = stores.groundwater;
  // One column per observation: kind 4 in the first, kind 3 in the second.
  gw.setColumnCount(2);
  gw.setCell(0, 1, "2.40§");
  gw.setCell(0, 2, "4§Schichtwasser");
  gw.setCell(0, 3, "01.04.2026 14:05:09§");
  gw.setCell(1, 1, "3.10§");
  gw.setCell(1, 2, "3§gespannt");
  CompilationResult result;
  showCompilation(CompilationKind::LayersAndGroundwater, pages, stores, {}, result);
  EXPECT_EQ(result.tables.groundwater1.cell(2, 1), "116");
  EXPECT_EQ(result.tables.groundwater1.cell(1, 3), "14:05h");
  EXPECT_EQ(result.tables.groundwater1.cell(4, 1), "216");
}

// The time column of every event is the time of day and "h"; without a time
// it is "h" alone, which tells the drawing to leave the time out.
TEST(GroundwaterTableTest, TimeColumnOfEveryEvent) {
  struct Case {
    std::string dateCell;
    std::string date;
    std::string time;
  };
  // The date cell as stored: the separator alone, empty, date only, and date with time.
  const std::vector<Case> cases = {
      {"§", "", "h"},
      {"", "", "h"},
      {"01.04.2026§", "01.04.2026", "h"},
      {"01.04.2026 14:05:09§", "01.04.2026", "14:05h"},
  };
  for (const auto& c : cases) {
    Pages pages;
    RecordStores stores;
    auto& gw = stores.groundwater;
    gw.setCell(0, 1, "2.40§");
    gw.setCell(0, 2, "1§Grundwasser angetroffen");
    // The same date cell goes into rows 3, 5 and 7, and rows 8 to 13 hold only the separator, so
    // all three events are checked against the same input.
    for (int row : {3, 5, 7}) gw.setCell(0, row, c.dateCell);
    for (int row = 8; row <= 13; ++row) gw.setCell(0, row, "§");
    CompilationResult result;
    showCompilation(CompilationKind::LayersAndGroundwater, pages, stores, {}, result);
    const auto& table = result.tables.groundwater1;
    for (int event = 1; event <= 3; ++event) {
      // eventRow gives the first row of an event; its date and time lie at fixed offsets below it.
      const int row = groundwater_table::eventRow(event);
      EXPECT_EQ(table.cell(1, row + groundwater_table::DateOffset), c.date) << c.dateCell << " event " << event;
      EXPECT_EQ(table.cell(1, row + groundwater_table::TimeOffset), c.time) << c.dateCell << " event " << event;
    }
  }
}

}  // namespace
}  // namespace velda

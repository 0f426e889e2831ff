// The attribute rows of the component matrix: size attributes, local names,
// forms, properties and structure features, the codes the layer table and the
// consistency and state columns of the profile read, and which components
// each attribute is offered with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dictionary/field_rows.h"
#include "shipped_reference.h"

namespace velda {
namespace {

using testing::shippedMatrix;

// Attribute groups by the list they are offered in (the BGK variant joins it).
const std::map<std::string, std::string> kListOfGroup = {
    {"gat", "52"}, {"gatbgk", "52"}, {"ogb", "54"},    {"for", "55"},
    {"eig", "56"}, {"eigbgk", "56"}, {"gef", "57"},    {"gefbgk", "57"}};

// A row is an attribute row when its group-key cell is one of the keys of kListOfGroup. Component
// rows and blank rows fall outside.
bool isAttributeRow(int row) {
  return kListOfGroup.count(shippedMatrix().cell(row, matrix_col::kGroupKey)) > 0;
}

// Every matrix row is scanned in order, and the attribute code of each row with exactly this group
// key is collected. Duplicates are kept, and an unknown group yields an empty list.
std::vector<std::string> codesOfGroup(const std::string& group) {
  std::vector<std::string> codes;
  for (int row = 0; row < shippedMatrix().rowCount(); ++row)
    if (shippedMatrix().cell(row, matrix_col::kGroupKey) == group)
      codes.push_back(shippedMatrix().cell(row, matrix_col::kAttributeCode));
  return codes;
}

// Codes and texts are collected per list, not per group. "gat" and "gatbgk", for example, share
// one set for list 52, so a code present in both groups fails, because BGK mode offers them
// together.
TEST(ComponentAttributes, RowsAreCompleteAndUniqueInTheirList) {
  const ComponentMatrix& m = shippedMatrix();
  std::map<std::string, std::set<std::string>> codesByList, textsByList;
  int attributeRows = 0;
  for (int row = 0; row < m.rowCount(); ++row) {
    const std::string& key = m.cell(row, matrix_col::kGroupKey);
    if (!isAttributeRow(row)) {
      // Outside the attribute groups, only the kText row may carry a value in the group-key
      // column.
      EXPECT_TRUE(key.empty() || row == matrix_row::kText) << "unknown group key " << key;
      continue;
    }
    ++attributeRows;
    // The first rows describe the components; attributes come below them.
    EXPECT_GT(row, matrix_row::kGrainSizeRange);
    const std::string& code = m.cell(row, matrix_col::kAttributeCode);
    const std::string& text = m.cell(row, matrix_col::kAttributeText);
    EXPECT_FALSE(code.empty()) << "row " << row;
    EXPECT_FALSE(text.empty()) << "row " << row;
    // Cells to the right of the code hold "X" as a component mark, so an attribute coded "X" could
    // be mistaken for one.
    EXPECT_NE(code, "X") << "row " << row << ": the code would read as a mark";
    const std::string& list = kListOfGroup.at(key);
    EXPECT_TRUE(codesByList[list].insert(code).second) << "list " << list << " code " << code;
    EXPECT_TRUE(textsByList[list].insert(text).second) << "list " << list << " text " << text;
    int marks = 0;
    // Each column after kAttributeCode stands for a component. Every cell there must be empty or
    // "X", and at least one "X" is needed, or the attribute is offered with nothing.
    for (int col = matrix_col::kAttributeCode + 1; col < m.columnCount(); ++col) {
      const std::string& cell = m.cell(row, col);
      EXPECT_TRUE(cell.empty() || cell == "X") << "row " << row << " column " << col;
      marks += cell == "X";
    }
    EXPECT_GT(marks, 0) << code << " goes with no component";
  }
  // Requiring more than 100 attribute rows makes an empty or truncated matrix fail here, instead
  // of passing the per-row checks with nothing to check.
  EXPECT_GT(attributeRows, 100);
  // Each group listed in kListOfGroup, the BGK variants included, must own at least one row.
  for (const auto& [group, list] : kListOfGroup)
    EXPECT_FALSE(codesOfGroup(group).empty()) << "no attributes of group " << group;
}

// Only the base groups "eig", "gef" and "gat" are searched here; the BGK variants are not.
TEST(ComponentAttributes, CodesTheProfileDrawsArePresent) {
  const auto properties = codesOfGroup("eig");
  const auto structure = codesOfGroup("gef");
  const auto sizes = codesOfGroup("gat");
  const auto has = [](const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  };
  for (const char* code : {"ld1", "ld12", "ld13", "ld2", "ld23", "ld3", "ld33", "vw1", "vw2", "vw3",
                           "br", "br1", "br2", "br3", "wh", "wh1", "wh2", "wh3", "whstf", "stfwh",
                           "stf", "stf1", "stf2", "stf3", "stfh", "sthf", "sth", "fe", "fe1", "fe2",
                           "fe3"})
    EXPECT_TRUE(has(properties, code)) << code;
  for (const char* code : {"zl", "zl1", "zl2", "zl3", "zl34", "zl4"})
    EXPECT_TRUE(has(structure, code)) << code;
  // The grain-size field opens for these two.
  EXPECT_TRUE(has(sizes, "<"));
  EXPECT_TRUE(has(sizes, ">"));
}

TEST(ComponentAttributes, OnlyDrawnCodesCarryTheLayerTablePrefixes) {
  // The layer table picks its consistency and state codes by their first
  // letters; any other code starting like them would be drawn wrongly.
  const std::set<std::string> drawn = {
      "ld1", "ld12", "ld13", "ld2", "ld23", "ld3", "ld33", "vw1", "vw2", "vw3", "br", "br1",
      "br2", "br3", "wh", "wh1", "wh2", "wh3", "whstf", "stfwh", "stf", "stf1", "stf2", "stf3",
      "stfh", "sthf", "sth", "fe", "fe1", "fe2", "fe3", "zl", "zl1", "zl2", "zl3", "zl34", "zl4"};
  // A code matches when it begins with any of the prefixes, tested with rfind(prefix, 0) == 0. For
  // example, "stfwh" begins with "stf", so it must appear in drawn, and it does.
  const auto startsWithAny = [](const std::string& code, std::initializer_list<const char*> p) {
    return std::any_of(p.begin(), p.end(),
                       [&](const char* prefix) { return code.rfind(prefix, 0) == 0; });
  };
  // The BGK groups are checked as well, since BGK mode offers them in the same lists.
  for (const char* group : {"eig", "eigbgk"})
    for (const auto& code : codesOfGroup(group))
      if (startsWithAny(code, {"ld", "vw", "br", "wh", "stf", "sth", "fe"})) {
        EXPECT_TRUE(drawn.count(code)) << group << " " << code;
      }
  for (const char* group : {"gef", "gefbgk"})
    for (const auto& code : codesOfGroup(group))
      if (startsWithAny(code, {"zl"})) {
        EXPECT_TRUE(drawn.count(code)) << group << " " << code;
      }
}

// ---- what the layer page offers for a component -----------------------------

struct Offer {
  const char* name;
  const char* list;
  // This value goes into layerSelectedRow, the layer row the list is prepared for.
  int selectedRow;
  int componentRow;  // the layer row holding the component's text
  const char* component;
  // This value goes into ListContext::soilLists; the rock cases set it to false.
  bool soilLists;
  bool bgkMode;
  std::vector<std::string> offered;
  // Codes that must be missing from the prepared list. An empty vector skips the absence check.
  std::vector<std::string> notOffered;
};

class AttributeOffers : public ::testing::TestWithParam<Offer> {};

// A blank layer page gets only the component text at componentRow. The list is then prepared for
// the selected row, and each offered code must be present and each not-offered code absent.
TEST_P(AttributeOffers, FitTheComponent) {
  const Offer& o = GetParam();
  PageGrid layer = testing::emptyLayerPage();
  layer.setText(o.componentRow, o.component);
  ListContext context;
  context.soilLists = o.soilLists;
  context.bgkMode = o.bgkMode;
  context.layerSelectedRow = o.selectedRow;
  const SelectionLists lists = testing::prepare(o.list, context, layer);
  for (const auto& code : o.offered) EXPECT_TRUE(testing::offersCode(lists, code)) << code;
  for (const auto& code : o.notOffered) EXPECT_FALSE(testing::offersCode(lists, code)) << code;
}

// Take "EmbeddedLayer1": with row 68 selected and "Ton" at row 45, "stf" is offered and "ld2" is
// not. The offers therefore follow the embedded layer's own component at row 45, not the main
// component at row 4.
INSTANTIATE_TEST_SUITE_P(
    Layer, AttributeOffers,
    ::testing::Values(
        // density for coarse soils, consistency for fine soils
        Offer{"GravelDensity", "56", 28, 4, "Kies", true, false, {"ld1", "ld2", "ld33", "nas"},
              {"stf", "br", "vw1"}},
        Offer{"SandDensity", "56", 29, 4, "Mittelsand", true, false, {"ld13", "ld23"}, {"wh"}},
        Offer{"SiltConsistency", "56", 28, 4, "Schluff", true, false,
              {"br", "wh2", "whstf", "stfwh", "stf", "stfh", "sthf", "sth", "fe3"}, {"ld2"}},
        Offer{"ClayConsistency", "56", 30, 4, "Ton", true, false, {"stf1", "fe"}, {"ld3"}},
        Offer{"RockWeathering", "56", 28, 4, "Kalkstein", false, false, {"vw1", "vw2", "vw3"},
              {"ld1", "stf"}},
        Offer{"RockJoints", "57", 31, 4, "Sandstein", false, false,
              {"zl", "zl1", "zl2", "zl3", "zl34", "zl4"}, {}},
        Offer{"NoJointsInSand", "57", 33, 4, "Sand", true, false, {"ges"}, {"zl1"}},
        Offer{"FillDensity", "56", 28, 4, "Auffüllung", true, false, {"ld2", "stf"}, {}},
        // BGK-only groups join in BGK mode only
        Offer{"BgkPropertiesOff", "56", 28, 4, "Kies", true, false, {"ld1"}, {"kf1"}},
        Offer{"BgkPropertiesOn", "56", 28, 4, "Kies", true, true, {"ld1", "kf1"}, {}},
        Offer{"BgkSizesOn", "52", 5, 4, "Kies", true, true, {"<", "gmk"}, {}},
        Offer{"BgkStructureOn", "57", 31, 4, "Sand", true, true, {"fsc"}, {}},
        // the embedded layers take their own main component
        Offer{"EmbeddedLayer1", "56", 68, 45, "Ton", true, false, {"stf"}, {"ld2"}},
        Offer{"EmbeddedLayer2", "55", 102, 82, "Kies", true, false, {"kan", "ger"}, {}},
        // size attributes with a grain size, for main and secondary components
        Offer{"GravelSize", "52", 5, 4, "Kies", true, false, {"<", ">", "wg"}, {"gmk"}},
        Offer{"CobbleSize", "52", 8, 7, "Steine", true, false, {"<", ">", "kg"}, {}},
        Offer{"SecondarySize", "52", 12, 11, "steinig", true, false, {"<", ">"}, {}},
        Offer{"NoSizeForClay", "52", 5, 4, "Ton", true, false, {}, {"<", ">"}},
        // local geological names by the first main component
        Offer{"LoessIsSilt", "54", 23, 4, "Schluff", true, false, {"Lö"}, {"Ts"}},
        Offer{"GravelTerrace", "54", 23, 4, "Kies", true, false, {"Ts"}, {"Lö"}},
        Offer{"PeatBog", "54", 23, 4, "Torf", true, false, {"Nmt", "Hmt"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Preparing list 52 is called only for its side effect on the page; the returned lists are
// discarded.
TEST(ComponentAttributes, SizeAttributeSetsTheComponentsGrainSizeRange) {
  struct Case {
    int componentRow;
    const char* component;
    const char* range;
  };
  for (const Case& c : {Case{row::layer::MainComponent1, "Kies", "2/63"},
                        Case{row::layer::MainComponent2, "Blöcke", "200/630"},
                        Case{row::layer::SecondaryComponent1, "kiesig", "2/63"},
                        Case{row::layer::SecondaryComponent2, "steinig", "63/200"}}) {
    PageGrid layer = testing::emptyLayerPage();
    layer.setText(c.componentRow, c.component);
    ListContext context;
    // The selected row is the one just below the component, and the grain-size range is expected
    // two rows below it. Kies at MainComponent1, for example, must give "2/63" in MainComponent1 +
    // 2.
    context.layerSelectedRow = c.componentRow + 1;
    testing::prepare("52", context, layer);
    EXPECT_EQ(layer.range(c.componentRow + 2), c.range) << c.component;
  }
}

}  // namespace
}  // namespace velda

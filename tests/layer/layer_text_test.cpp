// The layer description composed from the layer page and from a column of
// the layer store: separators, embedded layers, the tail, the cleaning steps,
// both forms and the short-text cut.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "layer/layer_text.h"
#include "store/store_cell.h"

namespace velda {
namespace {

struct Field {
  int row;
  std::string code;
  std::string text;
};
using Layer = std::vector<Field>;

PageGrid pageOf(const Layer& layer) {
  PageGrid page(123);
  for (const auto& f : layer) {
    page.setCode(f.row, f.code);
    page.setText(f.row, f.text);
  }
  return page;
}

// The store keeps every row of a stored layer, empty ones as "§".
RecordStore storeOf(const Layer& layer) {
  RecordStore store(122);
  for (int row = 1; row <= 121; ++row) store.setCell(0, row, makeStoreCell("", ""));
  for (const auto& f : layer) store.setCell(0, f.row, makeStoreCell(f.code, f.text));
  return store;
}

Layer gravelLayer() {
  return {{1, "0.00", "0.00"}, {2, "2.00", "2.00"}, {4, "Gr", "Kies"},
          {10, "sw", "schwach"}, {11, "sa", "sandig"}, {24, "bn", "braun"},
          {28, "ld1", "locker"}};
}

Layer withEmbedded1(Layer layer) {
  layer.push_back({44, "mit", "mit"});
  layer.push_back({45, "Sa", "Sand"});
  return layer;
}

Layer withEmbedded2(Layer layer) {
  layer.push_back({81, "mit", "mit"});
  layer.push_back({82, "Si", "Schluff"});
  return layer;
}

Layer plus(Layer layer, std::vector<Field> more) {
  for (auto& f : more) layer.push_back(std::move(f));
  return layer;
}

struct TextCase {
  const char* name;
  Layer layer;
  std::string longText;
  std::string shortText;
};

class LayerTextTest : public ::testing::TestWithParam<TextCase> {};

// Rows that are the same on the page and in the store give the same texts.
TEST_P(LayerTextTest, LongAndShortTextFromPageAndStore) {
  const auto& c = GetParam();
  const auto fromPage = composeLayerTexts(pageOf(c.layer));
  EXPECT_EQ(fromPage.longText, c.longText);
  EXPECT_EQ(fromPage.shortText, c.shortText);
  const auto fromStore = composeLayerTexts(storeOf(c.layer), 0);
  EXPECT_EQ(fromStore.longText, c.longText);
  EXPECT_EQ(fromStore.shortText, c.shortText);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayerTextTest,
    ::testing::Values(
        TextCase{"simple", gravelLayer(), "0.00-2.00/Kies; schwach sandig; braun; locker; ",
                 "0.00-2.00/Gr; sw sa; bn; ld1; "},
        // The blank before ")" goes only after the ";)" step has run.
        TextCase{"embedded1", withEmbedded1(gravelLayer()),
                 "0.00-2.00/Kies; schwach sandig; (mit Sand;); braun; locker; ",
                 "0.00-2.00/Gr; sw sa; (mit Sa; ); bn; ld1; "},
        TextCase{"bothEmbedded", withEmbedded2(withEmbedded1(gravelLayer())),
                 "0.00-2.00/Kies; schwach sandig; (mit Sand;);(mit Schluff;); braun; locker; ",
                 "0.00-2.00/Gr; sw sa; (mit Sa; );(mit Si; ); bn; ld1; "},
        // Without embedded layer 1 the tail is not opened with "); ", and the
        // ";)" that removing the blank leaves stays.
        TextCase{"embedded2Only", withEmbedded2(gravelLayer()),
                 "0.00-2.00/Kies; schwach sandig;);(mit Schluff; braun; locker; ",
                 "0.00-2.00/Gr; sw sa; );(mit Si; bn; ld1; "},
        // Size attribute and size of a main component join without separator.
        TextCase{"mainSizes",
                 {{1, "2.00", "2.00"}, {2, "3.50", "3.50"}, {3, "q", "Quartär"},
                  {4, "Gr", "Kies"}, {5, "g", "grob"}, {6, "60", "60"}, {7, "Sa", "Sand"},
                  {23, "Ts", "Terrassenschotter"}},
                 "2.00-3.50/[Quartär];Kies grob60, Sand; [Terrassenschotter]; ",
                 "2.00-3.50/[q];Gr g60, Sa; [Ts]; "},
        // Secondary components, their sizes, the supplement, forms, structure,
        // angle and the further information.
        TextCase{"secondaries",
                 {{1, "0.00", "0.00"}, {2, "1.00", "1.00"}, {4, "Cl", "Ton"},
                  {10, "sw", "schwach"}, {11, "si", "schluffig"}, {12, "g", "grob"},
                  {13, "5", "5"}, {14, "sw", "schwach"}, {15, "fsa", "feinsandig"},
                  {18, "st", "stark"}, {19, "gr", "kiesig"}, {22, "Auffüllung?", "Auffüllung?"},
                  {25, "ek", "eckig"}, {26, "kt", "kantig"}, {31, "zl1", "zerklüftet"},
                  {33, "gb", "gebankt"}, {37, "30", "30"}, {38, "k", "keine"}},
                 "0.00-1.00/Ton; schwach schluffig grob5, schwach feinsandig, stark kiesig; "
                 "Auffüllung?; eckig, kantig; zerklüftet; gebankt; W[30]; keine",
                 "0.00-1.00/Cl; sw si g5, sw fsa, st gr; Auffüllung?; ek, kt; zl1; gb; W[30]; k"},
        // Thickness and angle of an embedded layer.
        TextCase{"embeddedThickness",
                 plus(withEmbedded1(gravelLayer()), {{77, "20", "20"}, {78, "10", "10"}}),
                 "0.00-2.00/Kies; schwach sandig; (mit Sand; D[20], W[10];); braun; locker; ",
                 "0.00-2.00/Gr; sw sa; (mit Sa; D[20], W[10]; ); bn; ld1; "}),
    [](const auto& info) { return std::string(info.param.name); });

// The page gives an empty attribute row its blank before a filled secondary
// component; the store, holding "§" there, gives nothing.
TEST(LayerTextFormTest, EmptyAttributeRowOnPageAndInStore) {
  const Layer layer{{1, "0.00", "0.00"}, {2, "1.00", "1.00"}, {4, "Gr", "Kies"}, {11, "sa", "sandig"}};
  EXPECT_EQ(composeLayerTexts(pageOf(layer)).longText, "0.00-1.00/Kies;  sandig; ");
  EXPECT_EQ(composeLayerTexts(storeOf(layer), 0).longText, "0.00-1.00/Kies; sandig; ");
  // A truly empty store cell (not "§") counts like the page.
  RecordStore bare(122);
  for (const auto& f : layer) bare.setCell(0, f.row, makeStoreCell(f.code, f.text));
  EXPECT_EQ(composeLayerTexts(bare, 0).longText, "0.00-1.00/Kies;  sandig; ");
}

// A store cell without its display text shows its code in both forms.
TEST(LayerTextFormTest, StoreCellWithCodeOnlyAndCellWithText) {
  RecordStore store(122);
  store.setCell(0, 1, "0.00§");
  store.setCell(0, 2, "2.00§");
  store.setCell(0, 4, "Gr§Kies");
  const auto texts = composeLayerTexts(store, 0);
  EXPECT_EQ(texts.longText, "0.00-2.00/Kies; ");
  EXPECT_EQ(texts.shortText, "0.00-2.00/Gr; ");
}

// The cut ends after the size of the 3rd secondary component, loses the
// "|" of the codes and, with the option, ends in a single "|".
TEST(LayerTextFormTest, ShortTextCutAndBarsInCodes) {
  const Layer layer = plus(gravelLayer(), {{18, "st", "stark"}, {19, "g|r", "kiesig"},
                                           {20, "g", "grob"}, {21, "8", "8"},
                                           {22, "Bauschutt", "Bauschutt"},
                                           {24, "d|bn||,||,|", "dunkelbraun"}});
  const auto page = pageOf(layer);
  const auto texts = composeLayerTexts(page);
  EXPECT_EQ(texts.shortText, "0.00-2.00/Gr; sw sa; st grg8; Bauschutt; dbn,; ld1; ");
  EXPECT_EQ(texts.shortCut, "0.00-2.00/Gr; sw sa; st grg8; ");
  EXPECT_EQ(composeLayerText(page, LayerTextForm::Short, true), "0.00-2.00/Gr; sw sa; st grg8; |");
  EXPECT_EQ(composeLayerText(page, LayerTextForm::Short, false), texts.shortText);
  EXPECT_EQ(composeLayerText(page, LayerTextForm::Long, true), texts.longText);
  EXPECT_EQ(composeLayerText(storeOf(layer), 0, LayerTextForm::Short, true),
            "0.00-2.00/Gr; sw sa; st grg8; |");
}

// Cleaning removes the sign before ")" of ";)", ",)" and " )" in the long
// text only; the short text keeps them.
TEST(LayerTextFormTest, CleaningBeforeClosingBrackets) {
  const std::string supplement = "Ziegel (rot;), Schlacke (grau,) (fraglich )";
  const Layer layer = plus(gravelLayer(), {{22, supplement, supplement}});
  const auto texts = composeLayerTexts(pageOf(layer));
  EXPECT_EQ(texts.longText,
            "0.00-2.00/Kies; schwach sandig; Ziegel (rot), Schlacke (grau) (fraglich); braun; locker; ");
  EXPECT_EQ(texts.shortText, "0.00-2.00/Gr; sw sa; " + supplement + "; bn; ld1; ");
}

}  // namespace
}  // namespace velda

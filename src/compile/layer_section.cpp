// The layer descriptions of the exposure, and the layer table the profile
// drawing is made from.
#include <algorithm>
#include <array>
#include <vector>

#include "compile/compilation_sections.h"
#include "dictionary/field_rows.h"
#include "layer/layer_text.h"
#include "layer/soil_vocabulary.h"
#include "store/store_cell.h"

namespace velda::sections {
namespace {

// The property codes, in this order, are read by `consistencyCode` and `stateCode`.
constexpr std::array<int, 3> kPropertyRows = {row::layer::Property1, row::layer::Property2,
                                              row::layer::Property3};
// These structure codes go only into `stateCode`.
constexpr std::array<int, 5> kStructureRows = {
    row::layer::StructureFeature1, row::layer::StructureFeature2, row::layer::StructureFeature3,
    row::layer::StructureFeature4, row::layer::StructureFeature5};

// Returns one code per listed row, in order, and keeps empty codes so positions stay aligned.
// Because `rows` is `auto`, this is a template that accepts either array.
std::vector<std::string> codesOf(const RecordStore& layers, int column, auto const& rows) {
  std::vector<std::string> codes;
  for (int row : rows) codes.push_back(cellValue(layers.cell(column, row)).code);
  return codes;
}

// The short text as the compilation uses it: with the option (outside batch
// mode) only the components, closed by "|".
std::string shortText(const CompilationContext& c, const LayerTexts& texts) {
  // In batch mode the option has no effect here; `tableSource` handles that case itself.
  if (c.settings.shortTextOption && !c.settings.batchMode) return shortTextWithCut(texts);
  return texts.shortText;
}

// Chooses the text the layer table row is parsed from. With the option on in batch mode,
// `batchShortTextCut` picks the cut or the plain short text. Otherwise the option or code form
// leads to `shortText`, and everything else uses the long text. Example: code form on, option off,
// batch on leads to `shortText(c)`, which returns `texts.shortText`.
std::string tableSource(const CompilationContext& c, const LayerTexts& texts) {
  if (c.settings.shortTextOption && c.settings.batchMode)
    return c.settings.batchShortTextCut ? texts.shortCut : texts.shortText;
  if (c.settings.shortTextOption || c.settings.codeForm) return shortText(c, texts);
  return texts.longText;
}

// "[stratigraphy];" leads the description; the drawing leaves it out unless asked.
std::string withoutStratigraphy(std::string text) {
  if (!text.starts_with("[")) return text;
  const auto close = text.find(']');
  if (close == std::string::npos) return text;
  // This erases the "]" and the single character after it. For "[ab];rest", `close` is 3 and 5
  // characters go, leaving "rest". With "[ab]" alone, the `min` caps the erase at the size and
  // leaves "".
  text.erase(0, std::min(text.size(), close + 2));
  return text;
}

// Component groups and the consistency and state codes of one layer column go into table row `n`.
void fillComponents(TextTable& table, int n, const RecordStore& layers, int column) {
  using namespace layer_col;
  const auto code = [&](int row) { return cellValue(layers.cell(column, row)).code; };
  std::string main1 = materialGroup(code(row::layer::MainComponent1), ComponentRole::Main);
  std::string main2 = materialGroup(code(row::layer::MainComponent2), ComponentRole::Main);
  std::string secondary1 =
      materialGroup(code(row::layer::SecondaryComponent1), ComponentRole::Secondary);
  std::string secondary2 =
      materialGroup(code(row::layer::SecondaryComponent2), ComponentRole::Secondary);
  // Organic admixtures have no signature of their own.
  if (isOrganicAdmixture(secondary1)) {
    // The second secondary component moves up, so an organic first one does not leave a gap.
    secondary1 = secondary2;
    secondary2.clear();
  }
  // The signature has room for three components.
  if (!main2.empty() && !secondary1.empty() && !secondary2.empty()) secondary2.clear();
  table.setCell(MainComponent1, n, main1);
  table.setCell(MainComponent2, n, main2);
  table.setCell(SecondaryComponent1, n, secondary1);
  table.setCell(SecondaryComponent2, n, secondary2);
  const auto properties = codesOf(layers, column, kPropertyRows);
  table.setCell(Consistency, n, consistencyCode(properties));
  table.setCell(State, n, stateCode(properties, codesOf(layers, column, kStructureRows)));
}

void fillLayerRow(CompilationContext& c, int n, const std::string& source, int column) {
  using namespace layer_col;
  auto& table = c.result.tables.layers;
  // The source is read as "from-to/text", split at the first "-" and then at the first "/" after
  // it. For "0.00-1.20/[x];Sand" this gives from "0.00", to "1.20" and text "[x];Sand". Without
  // "-", the whole source becomes DepthFrom and the other parts are empty. Without "/", the rest
  // after "-" becomes DepthTo and the text is empty.
  const auto dash = source.find('-');
  const std::string from = source.substr(0, dash);
  const std::string rest = dash == std::string::npos ? std::string() : source.substr(dash + 1);
  const auto slash = rest.find('/');
  table.setCell(Number, n, std::to_string(n));
  table.setCell(DepthFrom, n, from);
  table.setCell(DepthTo, n, rest.substr(0, slash));
  for (int col : {ShiftAtBottom, ShiftCopy, LineCount}) table.setCell(col, n, {});
  std::string text = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
  table.setCell(Text, n, c.settings.withStratigraphy ? text : withoutStratigraphy(text));
  fillComponents(table, n, c.stores.layers, column);
}

}  // namespace

// Prints each layer description and fills the layer drawing table in the same pass. The indent is
// reset to 0 at the end, so later sections start unindented.
void layers(CompilationContext& c) {
  const auto& store = c.stores.layers;
  c.level1("S C H I C H T B E S C H R E I B U N G:");
  c.result.view.setIndent(kLayerIndent);
  c.blankLines(1, " ");
  // The tables are emptied first because only columns with a main component write a row.
  emptyDrawingTables(c.result.tables);
  for (int column = 0; column < store.columnCount(); ++column) {
    if (holdsValue(store.cell(column, row::layer::MainComponent1))) {
      const LayerTexts& texts = c.result.layerTexts.texts(store, column);
      const bool showShort = c.settings.shortTextOption || c.settings.codeForm;
      c.line(showShort ? shortText(c, texts) : texts.longText);
      c.blankLines(1);
      // The table row number is `column + 1`, so a skipped column leaves its row empty rather than
      // renumbering the rows after it.
      fillLayerRow(c, column + 1, tableSource(c, texts), column);
    } else if (holdsValue(store.cell(column, row::layer::DepthFrom))) {
      // A layer without main component is listed, but drawings are still allowed.
      c.line("HAUPTANTEIL   F E H L T !!!");
      c.blankLines(1);
    }
  }
  c.result.view.setIndent(0);
  c.blankLines(2);
}

}  // namespace velda::sections

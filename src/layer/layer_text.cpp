/*
 * Builds the long text, the short text and the cut of one layer in a single pass over rows 1 to
 * 121, taken from the layer page or from a store column. Both sources are turned into two
 * callbacks: one gives a row's code, text and state, the other only its state. That way compose
 * and the separator rules work the same for both. Tail rows go into their own buffers, which are
 * added after the embedded layers, and the joined strings are cleaned last.
 */
#include "layer/layer_text.h"

#include <functional>
#include <optional>
#include <vector>

#include "dictionary/field_rows.h"
#include "layer/layer_text_rules.h"
#include "store/store_cell.h"

namespace velda {
namespace {

using layer_text::RowState;

// Views into the page or the store, which outlive the composition.
struct RowValue {
  std::string_view code;
  std::string_view text;
  RowState state;
};

using RowSource = std::function<RowValue(int)>;
using StateSource = std::function<RowState(int)>;

// The search restarts after each erase, so a run collapses fully: "a;;)" becomes "a;)" and then
// "a)".
void deleteFirstCharOfEach(std::string& text, std::string_view pattern) {
  for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern))
    text.erase(at, 1);
}

// The order matters: a ";)" that the last step leaves behind stays.
void cleanLongText(std::string& text) {
  deleteFirstCharOfEach(text, ";)");
  deleteFirstCharOfEach(text, ",)");
  deleteFirstCharOfEach(text, " )");
}

// Codes may carry "|"; doubled commas come from empty rows between commas.
void cleanShortText(std::string& text) {
  std::erase(text, '|');
  deleteFirstCharOfEach(text, ",,");
}

LayerTexts compose(const RowSource& source, const StateSource& stateOf) {
  // The separator rules look at neighbouring rows again and again; each
  // row's state is found once.
  std::vector<std::optional<RowState>> states;
  // Negative rows go to the source uncached. Other rows are cached by index, and the vector grows
  // on demand, so a rule that looks past row 121 still gets a state.
  const auto rowState = [&stateOf, &states](int row) {
    if (row < 0) return stateOf(row);
    const auto index = static_cast<std::size_t>(row);
    if (index >= states.size()) states.resize(index + 1);
    if (!states[index]) states[index] = stateOf(row);
    return *states[index];
  };
  LayerTexts result;
  std::string longTail;
  std::string shortTail;
  for (int row = layer_text::kFirstRow; row <= layer_text::kLastRow; ++row) {
    if (row == layer_text::kCutBeforeRow || row == row::layer::LayerSupplement)
      result.shortCut = result.shortText;
    const RowValue value = source(row);
    const std::string_view separator = layer_text::separatorAfter(row, rowState);
    std::string* longOut = &result.longText;
    std::string* shortOut = &result.shortText;
    if (row >= layer_text::kFirstTailRow && row <= layer_text::kLastTailRow) {
      // The tail follows the embedded layers; closing their bracket first.
      if (row == row::layer::LayerColours && rowState(row::layer::Embedded1MainComponent).filled)
        longTail = shortTail = "); ";
      // From here on, the row's value and separator go into the tail strings. The "); " that
      // closes the first embedded layer is set only at the colours row, and only when that layer
      // is filled.
      longOut = &longTail;
      shortOut = &shortTail;
    } else if (row == row::layer::Embedded2Attribute) {
      // An empty second embedded layer adds neither ");" nor the attribute's text or separator.
      if (!value.state.filled) continue;
      result.longText += ");";
      result.shortText += ");";
    }
    layer_text::appendDecorated(*longOut, row, value.text);
    *longOut += separator;
    layer_text::appendDecorated(*shortOut, row, value.code);
    *shortOut += separator;
  }
  // Tails are added after all rows, so they follow the embedded layers in both texts. The cut
  // never holds tail rows.
  result.longText += longTail;
  result.shortText += shortTail;
  cleanLongText(result.longText);
  cleanShortText(result.shortText);
  cleanShortText(result.shortCut);
  return result;
}

RowState pageRowState(const PageGrid& layerPage, int row) {
  RowState state;
  // A page row counts as filled by its code alone. Its display text is not consulted, and
  // emptyMarker stays false.
  state.filled = !layerPage.code(row).empty();
  return state;
}

RowState storeRowState(std::string_view cell) {
  RowState state;
  state.filled = holdsValue(cell);
  state.emptyMarker = cell == kSectionSign;
  return state;
}

}  // namespace

LayerTexts composeLayerTexts(const PageGrid& layerPage) {
  return compose(
      [&layerPage](int row) {
        return RowValue{layerPage.code(row), layerPage.text(row), pageRowState(layerPage, row)};
      },
      [&layerPage](int row) { return pageRowState(layerPage, row); });
}

LayerTexts composeLayerTexts(const RecordStore& layers, int column) {
  return compose(
      [&layers, column](int row) {
        const std::string& cell = layers.cell(column, row);
        const CellViews parts = splitStoreCellViews(cell);
        return RowValue{parts.code, parts.text, storeRowState(cell)};
      },
      [&layers, column](int row) { return storeRowState(layers.cell(column, row)); });
}

std::string shortTextWithCut(const LayerTexts& texts) { return texts.shortCut + "|"; }

namespace {
std::string choose(const LayerTexts& texts, LayerTextForm form, bool cutShortText) {
  if (form == LayerTextForm::Long) return texts.longText;
  return cutShortText ? shortTextWithCut(texts) : texts.shortText;
}
}  // namespace

std::string composeLayerText(const PageGrid& layerPage, LayerTextForm form, bool cutShortText) {
  return choose(composeLayerTexts(layerPage), form, cutShortText);
}

std::string composeLayerText(const RecordStore& layers, int column, LayerTextForm form,
                             bool cutShortText) {
  return choose(composeLayerTexts(layers, column), form, cutShortText);
}

}  // namespace velda

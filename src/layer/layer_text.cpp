#include "layer/layer_text.h"

#include <functional>

#include "dictionary/field_rows.h"
#include "layer/layer_text_rules.h"
#include "store/store_cell.h"

namespace velda {
namespace {

using layer_text::RowState;

struct RowValue {
  std::string code;
  std::string text;
  RowState state;
};

using RowSource = std::function<RowValue(int)>;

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

LayerTexts compose(const RowSource& source) {
  const auto rowState = [&source](int row) { return source(row).state; };
  LayerTexts result;
  std::string longTail;
  std::string shortTail;
  for (int row = layer_text::kFirstRow; row <= layer_text::kLastRow; ++row) {
    if (row == layer_text::kCutBeforeRow || row == row::layer::LayerSupplement)
      result.shortCut = result.shortText;
    const RowValue value = source(row);
    const std::string code = layer_text::decorate(row, value.code);
    const std::string text = layer_text::decorate(row, value.text);
    const std::string separator = layer_text::separatorAfter(row, rowState);
    if (row >= layer_text::kFirstTailRow && row <= layer_text::kLastTailRow) {
      // The tail follows the embedded layers; closing their bracket first.
      if (row == row::layer::LayerColours && rowState(row::layer::Embedded1MainComponent).filled)
        longTail = shortTail = "); ";
      longTail += text + separator;
      shortTail += code + separator;
    } else if (row == row::layer::Embedded2Attribute) {
      if (!value.state.filled) continue;
      result.longText += ");" + text + separator;
      result.shortText += ");" + code + separator;
    } else {
      result.longText += text + separator;
      result.shortText += code + separator;
    }
  }
  result.longText += longTail;
  result.shortText += shortTail;
  cleanLongText(result.longText);
  cleanShortText(result.shortText);
  cleanShortText(result.shortCut);
  return result;
}

}  // namespace

LayerTexts composeLayerTexts(const PageGrid& layerPage) {
  return compose([&layerPage](int row) {
    RowValue value{layerPage.code(row), layerPage.text(row), {}};
    value.state.filled = !value.code.empty();
    return value;
  });
}

LayerTexts composeLayerTexts(const RecordStore& layers, int column) {
  return compose([&layers, column](int row) {
    const std::string& cell = layers.cell(column, row);
    auto parts = splitStoreCell(cell);
    RowValue value{std::move(parts.code), std::move(parts.text), {}};
    value.state.filled = holdsValue(cell);
    value.state.emptyMarker = cell == kSectionSign;
    return value;
  });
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

#include "cadastre/code_texts.h"

#include <array>
#include <initializer_list>

namespace velda {
namespace {

// The attribute groups each layer list offers (BGK groups included: a
// record made in BGK mode keeps its codes).
struct AttributeList {
  int list;
  std::initializer_list<std::string_view> groups;
};
const std::array<AttributeList, 5> kAttributeLists{{
    {52, {"gat", "gatbgk"}},
    {54, {"ogb"}},
    {55, {"for"}},
    {56, {"eig", "eigbgk"}},
    {57, {"gef", "gefbgk"}},
}};

}  // namespace

CodeTexts::CodeTexts(const ReferenceTables& tables) {
  // The first entry of a code counts, as a list shows it first; the
  // rightmost list of a number replaces earlier ones (the drill masters).
  for (int list = 1; list < 50; ++list) {
    const auto* pair = tables.lists.findList(list);
    if (pair == nullptr) continue;
    for (std::size_t row = 1; row < pair->size(); ++row) {
      const auto& entry = (*pair)[row];
      if (entry.code.empty()) break;
      // Exposure types carry their short form behind "|".
      std::string text = entry.text.substr(0, entry.text.find('|'));
      texts_.try_emplace({list, entry.code}, std::move(text));
    }
  }
  const auto& matrix = tables.matrix;
  for (int col = matrix_col::kFirstComponent; col < matrix.columnCount(); ++col) {
    const auto& code = matrix.cell(matrix_row::kCode, col);
    const auto& kind = matrix.cell(matrix_row::kClass, col);
    if (code.empty() || (kind != "L" && kind != "F" && kind != "l" && kind != "f")) continue;
    const int list = (kind == "L" || kind == "F") ? 50 : 51;
    texts_.try_emplace({list, code}, matrix.cell(matrix_row::kText, col));
  }
  for (int row = 0; row < matrix.rowCount(); ++row) {
    const auto& group = matrix.cell(row, matrix_col::kGroupKey);
    const auto& code = matrix.cell(row, matrix_col::kAttributeCode);
    if (group.empty() || code.empty()) continue;
    for (const auto& attributes : kAttributeLists)
      for (const auto g : attributes.groups)
        if (group == g)
          texts_.try_emplace({attributes.list, code}, matrix.cell(row, matrix_col::kAttributeText));
  }
}

std::optional<std::string> CodeTexts::text(int list, std::string_view code) const {
  const auto found = texts_.find(std::pair<int, std::string>{list, std::string(code)});
  if (found == texts_.end()) return std::nullopt;
  return found->second;
}

}  // namespace velda

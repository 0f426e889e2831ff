#include "layer/layer_text_rules.h"

#include <array>
#include <vector>

namespace velda::layer_text {
namespace {

// "when row r + offset is filled, this separator"; offset 0 means no test.
struct Alternative {
  int offset = 0;
  std::string_view separator;
};

struct SeparatorRule {
  std::vector<int> rows;
  Alternative first;
  Alternative second;
  std::string_view otherwise;
  // Attribute rows give their blank before a filled component even when empty.
  bool evenWhenEmpty = false;
};

// clang-format off
const std::vector<SeparatorRule>& separatorRules() {
  static const std::vector<SeparatorRule> rules = {
    // rows                                     first         second        otherwise
    {{1},                                       {},           {},           "-"},
    {{2},                                       {},           {},           "/"},
    {{3},                                       {},           {},           ";"},
    {{4, 45, 82},                               {1, " "},     {3, ", "},    "; "},   // 1st main component
    {{5, 8, 46, 49, 83, 86},                    {1, ""},      {2, ", "},    "; "},   // size attribute of a main component
    {{6, 47, 84},                               {1, ", "},    {},           "; "},   // size of the 1st main component
    {{7, 48, 85},                               {1, " "},     {},           "; "},   // 2nd main component
    {{9, 50, 87},                               {},           {},           "; "},   // size of the 2nd main component
    {{10, 14, 18, 51, 55, 59, 88, 92, 96},      {1, " "},     {},           "", true},  // attribute of a secondary component
    {{11, 15, 16, 52, 56, 89, 93},              {1, " "},     {4, ", "},    "; "},   // 1st and 2nd secondary component
    {{13, 17, 54, 58, 91, 95},                  {2, ", "},    {},           "; "},   // their sizes
    {{19, 60, 97},                              {1, ""},      {},           "; "},   // 3rd secondary component
    {{21, 62, 99},                              {},           {},           "; "},   // its size
    {{22, 63, 100, 23, 37, 78, 115},            {},           {},           "; "},   // supplement, local name, angle
    {{24, 64, 101},                             {},           {},           "; "},   // colours
    {{25, 26, 65, 66, 102, 103},                {1, ", "},    {},           "; "},   // 1st and 2nd form
    {{27, 67, 104},                             {},           {},           "; "},   // 3rd form
    {{28, 29, 68, 69, 105, 106},                {1, ", "},    {},           "; "},   // 1st and 2nd property
    {{30, 70, 107},                             {},           {},           "; "},   // 3rd property
    {{31, 32, 33, 34, 35},                      {1, ", "},    {},           "; "},   // structure features
    {{71, 72, 73, 74, 75},                      {1, ", "},    {},           "; "},
    {{108, 109, 110, 111, 112},                 {1, ", "},    {},           "; "},
    {{36, 76, 113},                             {},           {},           "; "},   // supplement to the structure
    {{44, 81},                                  {},           {},           " "},    // attribute of an embedded layer
    {{77, 114},                                 {},           {},           ", "},   // thickness of an embedded layer
  };
  return rules;
}

struct Decoration {
  std::array<int, 3> rows;
  std::string_view before;
  std::string_view after;
};

constexpr std::array<Decoration, 4> kDecorations = {{
  {{3, 23, 0},    "[",  "]"},   // stratigraphy, local name: the drawing can cut them off
  {{44, 81, 0},   "(",  ""},    // attribute of an embedded layer
  {{37, 78, 115}, "W[", "]"},   // angle
  {{77, 114, 0},  "D[", "]"},   // thickness of an embedded layer
}};
// clang-format on

const SeparatorRule* ruleFor(int row) {
  static const auto byRow = [] {
    std::array<const SeparatorRule*, kLastRow + 1> table{};
    for (const auto& rule : separatorRules())
      for (int r : rule.rows) table.at(static_cast<std::size_t>(r)) = &rule;
    return table;
  }();
  if (row < kFirstRow || row > kLastRow) return nullptr;
  return byRow[static_cast<std::size_t>(row)];
}

}  // namespace

void appendDecorated(std::string& out, int row, std::string_view value) {
  if (value.empty()) return;
  for (const auto& decoration : kDecorations)
    for (int r : decoration.rows)
      if (r == row) {
        out += decoration.before;
        out += value;
        out += decoration.after;
        return;
      }
  out += value;
}

std::string decorate(int row, std::string_view value) {
  std::string out;
  appendDecorated(out, row, value);
  return out;
}

std::string_view separatorAfter(int row, const std::function<RowState(int)>& rowState) {
  const SeparatorRule* rule = ruleFor(row);
  if (rule == nullptr) return {};
  const RowState self = rowState(row);
  if (self.emptyMarker) return {};
  if (!self.filled && !rule->evenWhenEmpty) return {};
  for (const auto& alternative : {rule->first, rule->second})
    if (alternative.offset != 0 && rowState(row + alternative.offset).filled)
      return alternative.separator;
  return rule->otherwise;
}

}  // namespace velda::layer_text

#pragma once
// The layout rules of the layer description: how a row's value is
// decorated and which separator follows it.
#include <functional>
#include <string>
#include <string_view>

#include "dictionary/field_rows.h"

namespace velda::layer_text {

inline constexpr int kFirstRow = 1;
inline constexpr int kLastRow = 121;
// Colours to further information: placed after the embedded layers.
inline constexpr int kFirstTailRow = 24;
inline constexpr int kLastTailRow = 39;
// The cut is taken before this row and before the layer supplement: it ends
// after the size of the 3rd secondary component.
inline constexpr int kCutBeforeRow = 21;

// The value as it stands in the text ("[" "]", "(", "W[" "]", "D[" "]").
std::string decorate(int row, std::string_view value);
// The same, appended to `out`.
void appendDecorated(std::string& out, int row, std::string_view value);

// One row of a layer as the rules see it.
struct RowState {
  bool filled = false;
  // A store cell exactly "§": such a row never adds a separator.
  bool emptyMarker = false;
};

// The separator after row r, given the states of the rows of the layer.
std::string_view separatorAfter(int row, const std::function<RowState(int)>& rowState);

}  // namespace velda::layer_text

#pragma once
// The signature grids: which element each 2 mm cell of a layer's signature
// box shows. A grid has eight rows of five cells: the top row, the second
// row and six rows R1..R6 that repeat down to the layer bottom.
#include <array>
#include <string_view>

#include "drawing/profile/signature_code.h"

namespace velda {

inline constexpr int kSignatureRows = 8;
inline constexpr int kSignatureColumns = 5;

// Element codes; 0 is an empty cell, a code above 98 stands for two
// elements (214: 200 and 14).
using SignatureGrid = std::array<std::array<int, kSignatureColumns>, kSignatureRows>;

// The grid of a layer: the special grid of its HA1 when it has one (rock,
// fill, organic soils, ...), otherwise the ordinary grid of its component
// class code, with the component elements filled in. All cells are empty
// when there is neither.
SignatureGrid signatureGridOf(const LayerComponents& components);

// Whether HA1 picks a special grid rather than the component class code.
bool hasSpecialGrid(std::string_view ha1);

// The grid row that the row `rowNumber` (0 at the top of the layer, one per
// 2 mm) shows: the top row, the second row, then R1..R6 in turn.
int gridRowAt(int rowNumber);

}  // namespace velda

#pragma once
// Which signature a layer gets from its soil components: the element code
// each component stands for in the signature grids, and the component class
// code (four digits, one per component) that picks an ordinary grid.
#include <array>
#include <string>
#include <string_view>

namespace velda {

// The components of a layer as its codes: main components HA1, HA2 and
// secondary components NA1, NA2 ("Sa", "Gr", "gr", "co", ...).
struct LayerComponents {
  std::string ha1;
  std::string ha2;
  std::string na1;
  std::string na2;
};

// The element a main component is drawn with: 8 blocks, 10 cobbles,
// 11 gravel, 14 sand, 15 silt, 16 clay; 0 for any other code.
int mainComponentElement(std::string_view code);

// The same for a secondary component, which adds 21 for the calcareous and
// similar admixtures, 17 "ko", 29 "fos" and 35 "h". The second secondary
// component (NA2) also draws "csi", "msi" and "fsi" as silt.
int secondaryComponentElement(std::string_view code, bool secondSecondary);

struct SignatureCode {
  // d1 d2 d3 d4 after the merges of rare combinations into their
  // neighbours; 0 when HA1 has no class (no ordinary signature).
  int classCode = 0;
  // The elements standing for A, B, C, D (HA1, HA2, NA1, NA2) in the grids;
  // 0 draws nothing.
  std::array<int, 4> elements{};
};

SignatureCode signatureCodeOf(const LayerComponents& components);

}  // namespace velda

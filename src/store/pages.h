#pragma once
// The grids of the data pages, indexed by page number. Slot 0 (the folder
// tab) and slot 12 exist but carry no fields.
#include <array>

#include "store/page_grid.h"

namespace velda {

inline constexpr int kFirstDataPage = 1;
inline constexpr int kLastDataPage = 11;
inline constexpr int kPageSlots = 13;

struct Pages {
  std::array<PageGrid, kPageSlots> grid;
  PageGrid& operator[](int page) { return grid.at(page); }
  const PageGrid& operator[](int page) const { return grid.at(page); }
};

}  // namespace velda

#pragma once
// The grids of the data pages, one per page up to the external backup page.
// The folder page and the external backup page have a grid but no fields.
#include "base/page.h"
#include "store/page_grid.h"

namespace velda {

inline constexpr int kPagesWithGrid = 13;

struct Pages {
  PerPage<PageGrid, kPagesWithGrid> grid;
  static constexpr bool has(Page page) { return decltype(grid)::has(page); }
  PageGrid& operator[](Page page) { return grid[page]; }
  const PageGrid& operator[](Page page) const { return grid[page]; }
};

}  // namespace velda

#pragma once
// Resetting the data pages when another project or exposure is chosen.
#include <functional>

#include "store/pages.h"

namespace velda {

// Empties the code and text of every row of the pages from the site to the
// security page (the water sample page keeps its record) and then lets the
// field-state rules lay out those pages in order, so each shows only the rows
// an empty record enables.
void resetPages(Pages& pages, const std::function<void(Page page)>& applyFieldStates);

}  // namespace velda

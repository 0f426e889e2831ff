#pragma once
// Resetting the data pages when another project or exposure is chosen.
#include <functional>

#include "store/pages.h"

namespace velda {

// Empties the code and text of every row of pages 2 to 10 (page 11 keeps its
// record) and then lets the field-state rules lay out pages 2 to 10 in order,
// so each shows only the rows an empty record enables.
void resetPages(Pages& pages, const std::function<void(Page page)>& applyFieldStates);

}  // namespace velda

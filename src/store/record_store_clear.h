#pragma once
// Clearing the open exposure before another one is chosen or a new one started.
#include "store/pages.h"
#include "store/record_store_set.h"

namespace velda {

// Empties the site page from row 2 on (row 1 keeps the project name), the
// code and text of the pages from the exposure to the security page and every
// cell of the seven stores.
void clearExposure(Pages& pages, RecordStores& stores);

// Empties the code and text columns of rows first.. of one page.
void clearCodeAndText(PageGrid& page, int firstRow = 1);

}  // namespace velda

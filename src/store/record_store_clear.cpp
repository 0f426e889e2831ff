/*
 * Empties the site page from row 2 on, every page from the exposure page to the security page, and
 * the cells of every record store.
 */
#include "store/record_store_clear.h"

namespace velda {

void clearCodeAndText(PageGrid& page, int firstRow) {
  for (int row = firstRow; row < page.rowCount(); ++row) {
    page.setCode(row, {});
    page.setText(row, {});
  }
}

void clearExposure(Pages& pages, RecordStores& stores) {
  clearCodeAndText(pages[Page::Site], 2);
  for (Page page : pagesFromTo(Page::Exposure, Page::Security)) clearCodeAndText(pages[page]);
  for (const auto& layout : kStoreLayouts) stores.store(layout.kind).clearCells();
}

}  // namespace velda

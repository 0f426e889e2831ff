#include "store/record_store_clear.h"

namespace velda {

void clearCodeAndText(PageGrid& page, int firstRow) {
  for (int row = firstRow; row < page.rowCount(); ++row) {
    page.setCode(row, {});
    page.setText(row, {});
  }
}

void clearExposure(Pages& pages, RecordStores& stores) {
  clearCodeAndText(pages[kSitePage], 2);
  for (int page = 3; page <= 10; ++page) clearCodeAndText(pages[page]);
  for (const auto& layout : kStoreLayouts) stores.store(layout.kind).clearCells();
}

}  // namespace velda

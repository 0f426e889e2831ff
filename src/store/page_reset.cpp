#include "store/page_reset.h"

#include "store/record_store_clear.h"

namespace velda {

void resetPages(Pages& pages, const std::function<void(int page)>& applyFieldStates) {
  for (int page = 2; page <= 10; ++page) clearCodeAndText(pages[page], 1);
  if (!applyFieldStates) return;
  for (int page = 2; page <= 10; ++page) applyFieldStates(page);
}

}  // namespace velda

/*
 * Every page from site to security is cleared before any field-state rule runs, so no rule meets a
 * page still holding old values.
 */
#include "store/page_reset.h"

#include "store/record_store_clear.h"

namespace velda {

void resetPages(Pages& pages, const std::function<void(Page page)>& applyFieldStates) {
  for (Page page : pagesFromTo(Page::Site, Page::Security)) clearCodeAndText(pages[page], 1);
  if (!applyFieldStates) return;
  for (Page page : pagesFromTo(Page::Site, Page::Security)) applyFieldStates(page);
}

}  // namespace velda

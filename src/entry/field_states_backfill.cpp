// "Verfüllung": a backfill section opens its material and details once
// both depths are there.
#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "entry/field_states_rules.h"

namespace velda::field_states {

void applyBackfillStates(EntrySession& session) {
  PageGrid& page = session.pages[Page::Backfill];
  if (hasValue(page, row::backfill::DepthTo) && hasValue(page, row::backfill::DepthFrom)) {
    page.setType(row::backfill::Material, "L");
    page.setType(row::backfill::Details, "C");
  } else {
    hideRows(page, {row::backfill::Material, row::backfill::Details});
  }
}

}  // namespace velda::field_states

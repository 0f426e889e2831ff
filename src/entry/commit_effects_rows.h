#pragma once
// Small row operations the commit effects of every page share.
#include <string>
#include <string_view>

#include "base/height_datum.h"
#include "base/plain_text.h"
#include "dictionary/field_rows.h"
#include "entry/entry_session.h"
#include "store/store_cell.h"

namespace velda::commit_effects {

inline void setValue(PageGrid& page, int row, const std::string& value) {
  page.setCode(row, value);
  page.setText(row, value);
}
inline void setValue(PageGrid& page, int row, const std::string& code, const std::string& text) {
  page.setCode(row, code);
  page.setText(row, text);
}
// Clearing a row empties its code and text.
inline void clearRow(PageGrid& page, int row) { setValue(page, row, {}, {}); }
// Clearing a row fully also hides it until the field states open it again.
inline void clearRowFully(PageGrid& page, int row) {
  page.setType(row, {});
  clearRow(page, row);
}
inline void clearRowsFully(PageGrid& page, int first, int last) {
  for (int row = first; row <= last; ++row) clearRowFully(page, row);
}
inline bool hasCode(const PageGrid& page, int row) { return !page.code(row).empty(); }
inline double numberIn(const PageGrid& page, int row) { return leadingNumber(page.code(row)); }
inline std::string twoDecimals(double value) { return formatTwoDecimals(value); }
// Two depths or heights are equal when they agree to the centimetre.
inline bool sameToTwoDecimals(double a, double b) { return twoDecimals(a) == twoDecimals(b); }

inline void showTab(EntrySession& session, Page page) { session.window.tabVisible[page] = true; }
inline void hideTab(EntrySession& session, Page page) { session.window.tabVisible[page] = false; }
inline void hideTabs(EntrySession& session, Page first, Page last) {
  for (Page page : pagesFromTo(first, last)) hideTab(session, page);
}


// The value the common commit wrote (or will write) into the row, before it.
inline const ValueBeforeWrite* valueBefore(const EntrySession& session, Page page, int row) {
  const auto& before = session.effects.before;
  return before.page == page && before.row == row ? &before : nullptr;
}

}  // namespace velda::commit_effects

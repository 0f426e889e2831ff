/*
 * Shared row helpers for the page rules. Each one works on a single PageGrid row or an inclusive
 * row range, setting its type letter, its code and text, or copying them from another row.
 * applyOtherChoice switches a list row between list and free text, using its "other" marker and
 * whether it is selected.
 */
#include "entry/field_states_rules.h"

#include <string>

namespace velda::field_states {

void setTypes(PageGrid& page, std::string_view type, std::initializer_list<int> rows) {
  for (int row : rows) page.setType(row, std::string(type));
}

void setTypeRange(PageGrid& page, std::string_view type, int first, int last) {
  // Both ends are included, so rows 3 to 4 are two rows; a first row greater than the last changes
  // nothing.
  for (int row = first; row <= last; ++row) page.setType(row, std::string(type));
}

void clearValue(PageGrid& page, int row) {
  page.setCode(row, {});
  page.setText(row, {});
}

void clearValueRange(PageGrid& page, int first, int last) {
  for (int row = first; row <= last; ++row) clearValue(page, row);
}

void clearRowRange(PageGrid& page, int first, int last) {
  for (int row = first; row <= last; ++row) {
    // Type, code and text are all emptied for each row.
    page.setType(row, {});
    clearValue(page, row);
  }
}

void setValue(PageGrid& page, int row, std::string_view code, std::string_view text) {
  page.setCode(row, std::string(code));
  page.setText(row, std::string(text));
}

void copyValue(const PageGrid& from, int fromRow, PageGrid& to, int toRow) {
  // Copy first: from and to may be the same page.
  std::string code = from.code(fromRow);
  std::string text = from.text(fromRow);
  to.setCode(toRow, std::move(code));
  to.setText(toRow, std::move(text));
}

void fillIfEmpty(const PageGrid& from, int fromRow, PageGrid& to, int toRow) {
  // Only the code decides emptiness, so a row with text but no code is overwritten.
  if (!hasValue(to, toRow)) copyValue(from, fromRow, to, toRow);
}

void applyOtherChoice(PageGrid& page, int row, bool selected, std::string_view listNumber,
                      std::string_view textWidth, OtherMarker marker) {
  const bool other =
      marker == OtherMarker::Code ? page.code(row) == "99" : page.text(row) == "Anderer";
  if (page.type(row).empty()) {
    page.setCell(row, Col::Width, std::string(listNumber));
    return;
  }
  // Both tests are needed: once the user leaves a row holding "other", it turns back into a list
  // with its list number.
  if (other && selected) {
    page.setType(row, "C");
    page.setCell(row, Col::Width, std::string(textWidth));
  } else {
    page.setType(row, "L");
    page.setCell(row, Col::Width, std::string(listNumber));
  }
}

}  // namespace velda::field_states

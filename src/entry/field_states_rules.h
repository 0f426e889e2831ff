#pragma once
// Small building blocks the field-state rules of every page share, and the
// entry points of the rules of each page.
#include <initializer_list>
#include <string_view>

#include "store/page_grid.h"

namespace velda {

struct EntrySession;

namespace field_states {

// A row has a value when its code is not empty.
inline bool hasValue(const PageGrid& page, int row) { return !page.code(row).empty(); }

// Gives every listed row the type letter; "" hides them.
void setTypes(PageGrid& page, std::string_view type, std::initializer_list<int> rows);
void setTypeRange(PageGrid& page, std::string_view type, int first, int last);
inline void hideRows(PageGrid& page, std::initializer_list<int> rows) { setTypes(page, "", rows); }
inline void hideRowRange(PageGrid& page, int first, int last) {
  setTypeRange(page, "", first, last);
}

// Empties code and text.
void clearValue(PageGrid& page, int row);
void clearValueRange(PageGrid& page, int first, int last);
// Empties type, code and text.
void clearRowRange(PageGrid& page, int first, int last);
// Sets code and text.
void setValue(PageGrid& page, int row, std::string_view code, std::string_view text);
// Copies code and text of another row (of the same or another page).
void copyValue(const PageGrid& from, int fromRow, PageGrid& to, int toRow);
// Fills an empty row with the value of another row.
void fillIfEmpty(const PageGrid& from, int fromRow, PageGrid& to, int toRow);

// How a list row tells that its "other" entry is chosen.
enum class OtherMarker {
  Code,  // code "99"
  Text,  // display text "Anderer" (the lists built from bohrmeister.dat)
};

// The "other" choice: while the row holds "other" and is the selected row it
// is a text row of textWidth characters, so that the user can type the name;
// otherwise it is a list row with its list number. A hidden row stays hidden
// and only gets its list number back: the rule picks the editor of a row, it
// does not open rows that the page's other rules keep closed.
void applyOtherChoice(PageGrid& page, int row, bool selected, std::string_view listNumber,
                      std::string_view textWidth, OtherMarker marker = OtherMarker::Code);

// The rules of each page.
void applyProjectStates(EntrySession& session);
void applySiteStates(EntrySession& session);
void applyExposureStates(EntrySession& session);
void applyLayerStates(EntrySession& session);
void applyGroundwaterStates(EntrySession& session);
void applySampleStates(EntrySession& session);
void applyInstallationStates(EntrySession& session);
void applyPipeStates(EntrySession& session);
void applyBackfillStates(EntrySession& session);
void applySecurityStates(EntrySession& session);
void applyWaterSampleStates(EntrySession& session);

}  // namespace field_states
}  // namespace velda

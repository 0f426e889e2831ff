#pragma once
// Selecting a row of a data page, the selection marker, the labels above the
// edit field and the layout of a page when its grid gets the focus.
#include "entry/entry_session.h"

namespace velda {

inline constexpr const char* kMarker = ">";

// The selected row of a page (pages without a remembered row give 1).
int selectedRowOf(const EntrySession& session, Page page);
// A row that the grid does not let the user pick: one of the fixed rows.
bool isFixedRow(const EntrySession& session, Page page, int row);

// Moves ">" to the row and makes it the page's selected row.
void moveMarker(EntrySession& session, Page page, int row);
// The labels above the edit field, its text and the selected field's copies.
void showSelectedField(EntrySession& session, Page page);

// The user picks a row of the active page (mouse or keys). Hidden and fixed
// rows cannot be picked; a row without a label selects nothing.
void selectRow(EntrySession& session, int row);

// Lays the page out when its grid gets the focus, after a record change and
// after the code column is switched: the layer page locks or frees its depth
// rows, the marker is put on the selected row.
void layOutPage(EntrySession& session, Page page);

// The next shown row below (or above) the row, or the row itself when there
// is none; never into the fixed rows.
int nextShownRow(const EntrySession& session, Page page, int row, int step);

// The first row of a page that is shown and not fixed (1 when there is none).
int firstShownRow(const EntrySession& session, Page page);

}  // namespace velda

#pragma once
// The field-state rules: after every commit, after the picker takes a value,
// after a record is loaded and when a page is entered, the rows of the page
// that make sense for what has been entered are shown (a type letter) and the
// others hidden (no type letter, height 0). Some rules also fill default
// values, switch list rows to text rows for an "other" choice, change labels
// and show or hide tabs.
//
// The rules keep no state of their own: they read the page's rows, the
// selected row, BGK mode and the record numbers, so running them twice gives
// the same result.
#include "base/page.h"

namespace velda {

struct EntrySession;

// Runs the rules of one data page; other pages have none.
void applyFieldStates(EntrySession& session, Page page);

}  // namespace velda

#pragma once
// After a multi-record file is read, no number field of its store may hold a
// value that reads as an insane number. Checking the store rather than each line
// leaves alone a value that a later line of the file replaced (a line before
// the first marker, a record written twice).
#include <functional>

#include "store/number_field_check.h"
#include "store/record_store.h"

namespace velda {

// Empties ("§") each cell of rows 1..lastStoreRow in a number field of page
// whose value is an insane number, and counts it in refused. pageRowOf gives
// the page row a store row shows (0: none).
void refuseInsaneStoreNumbers(RecordStore& store, Page page, int lastStoreRow,
                              const std::function<int(int)>& pageRowOf, RefusedNumbers& refused);

// Counts in nonNumbers each filled number field of rows 1..lastStoreRow whose
// value is no number ("3,20", "abc"); the cell stays as it is.
void findStoreNonNumbers(const RecordStore& store, Page page, int lastStoreRow,
                         const std::function<int(int)>& pageRowOf, NonNumbers& nonNumbers);

}  // namespace velda

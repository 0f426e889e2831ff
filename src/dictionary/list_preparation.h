#pragma once
// Building the entries a list field offers, from its list number (the width
// column of the field row), the reference tables and what the layer page
// already holds.
#include <string_view>

#include "dictionary/reference_tables.h"
#include "dictionary/selection_lists.h"
#include "store/page_grid.h"

namespace velda {

struct ListContext {
  bool bgkMode = false;
  bool soilLists = true;        // on: loose-soil components, off: rock
  int layerSelectedRow = 1;     // selected row of the layer page
  int currentPipeNumber = 1;    // partial pipe shown on the pipe page
};

// Clears texts and codes (and the exposure-type table for lists 3 and 4) and
// fills them for the list number. Numbers without rules here (997 to 999,
// which the installation store and the project folder fill, 100, anything
// that is not a number) leave both lists empty. List 52 also sets the range
// of the grain-size row below the selected layer row.
void prepareList(std::string_view listNumber, const ReferenceTables& tables,
                 const ListContext& context, PageGrid& layerPage, SelectionLists& out);

// Handles a chosen switch entry: "____Lockergestein" turns soilLists on,
// "____Festgestein" off; when the selected layer row is list 50 or 51 that
// list is prepared again. Returns false, changing nothing, for any other text.
bool switchSoilLists(std::string_view chosenText, bool& soilLists,
                     const ReferenceTables& tables, const ListContext& context,
                     PageGrid& layerPage, SelectionLists& out);

}  // namespace velda

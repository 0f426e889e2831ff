#pragma once
// The two tables the reference files fill at start-up and that stay for the
// whole run: the code lists and the soil and rock component matrix.
#include "dictionary/component_matrix.h"
#include "dictionary/list_table.h"

namespace velda {

struct ReferenceTables {
  ListTable lists;
  ComponentMatrix matrix;
};

}  // namespace velda

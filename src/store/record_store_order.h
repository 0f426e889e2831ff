#pragma once
// Helpers shared by the orderings of the record stores: every ordering swaps
// neighbouring columns only when the left key is strictly greater, so records
// with equal keys keep their order, and afterwards finds the record that was
// shown by its first two cells.
#include <functional>
#include <string>
#include <utility>

#include "store/record_store.h"

namespace velda {

using RowPair = std::pair<std::string, std::string>;

// Rows 1 and 2 of record n (or rows base + 1 and base + 2).
RowPair rememberRows12(const RecordStore& store, int record, int rowBase = 0);

// The first record whose rows 1 and 2 equal the remembered cells becomes
// current; no match leaves current as it is.
void findByRows12(const RecordStore& store, const RowPair& remembered, int& current,
                  int rowBase = 0);

// Removes every column whose row 1 is empty while more than one column is left.
void removeColumnsWithoutRow1(RecordStore& store);

// Neighbour swaps of whole columns (or what swap exchanges) while
// mustSwap(left, right) holds for some pair; pairs where either column has an
// empty presenceRow are skipped. True when anything moved.
bool bubbleSortColumns(RecordStore& store, int presenceRow,
                       const std::function<bool(int, int)>& mustSwap,
                       const std::function<void(int, int)>& swap = {});

}  // namespace velda

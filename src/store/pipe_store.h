#pragma once
// Partial pipes: installation i keeps its pipes in block i of the pipe store
// (store rows 16(i - 1) + 1 to 16(i - 1) + 16), pipe m in column m - 1.
#include "dictionary/field_rows.h"
#include "store/page_grid.h"
#include "store/record_store_set.h"

namespace velda {

// Offsets inside a block.
inline constexpr int kPipeDesignationOffset = 1;
inline constexpr int kPipeUpperDepthOffset = 2;
inline constexpr int kPipeLowerDepthOffset = 3;
// Offsets written to the pipe file per pipe.
inline constexpr int kPipeFileOffsets = 15;

// Store row of an offset (1..16) in the block of installation i (1..5).
constexpr int pipeStoreRow(int installation, int offset) {
  return kPipeBlockRows * (installation - 1) + offset;
}

// The pipe page row that shows an offset: rows 1 and 2, then row 4 onwards (row
// 3, the partial pipe length, is computed and not stored).
constexpr int pipePageRow(int offset) { return offset <= 2 ? offset : offset + 1; }

// Stores the pipe page into the current pipe of the current installation.
void storePipe(RecordStores& stores, const PageGrid& page);

// Shows pipe n of the current installation; a pipe without upper depth
// starts where pipe n - 1 ends.
void showPipe(const RecordStores& stores, int n, PageGrid& page);

}  // namespace velda

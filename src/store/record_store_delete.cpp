/*
 * Removes the current record from a store by moving the later columns one place forward over a
 * range of rows and emptying the last column, so the store keeps its width. removeCurrentRecord
 * chooses the path by kind. Layers lose the column outright. Installations are renumbered, and
 * they also lose their pipe block and the water samples that name them. Pipes shift only within
 * the current installation's block. Afterwards record 1 of the kind is current.
 */
#include "store/record_store_delete.h"

#include "dictionary/field_rows.h"
#include "store/pipe_store.h"
#include "store/store_cell.h"

namespace velda {
namespace {

void emptyColumn(RecordStore& store, int column, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) store.setCell(column, row, {});
}

void copyRows(RecordStore& store, int from, int to, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) store.setCell(to, row, store.cell(from, row));
}

// Shifts the columns after `column` forward over rows first..last only.
void removeColumnRows(RecordStore& store, int column, int firstRow, int lastRow) {
  if (column < 0 || column >= store.columnCount()) return;
  // Columns are copied left to right, so each source is read before it is overwritten. For
  // example, with 4 columns and column 1 removed, columns 2 and 3 move into 1 and 2.
  for (int c = column; c + 1 < store.columnCount(); ++c) copyRows(store, c + 1, c, firstRow, lastRow);
  // After the shift the last column duplicates its neighbour; emptying it keeps the column count
  // unchanged.
  emptyColumn(store, store.columnCount() - 1, firstRow, lastRow);
}

// The installation number row holds the record's place; the installations
// that moved forward take their new place.
void renumberInstallations(RecordStore& installations) {
  for (int c = 0; c < installations.columnCount(); ++c) {
    // Empty columns keep an empty number cell.
    if (!installations.filled(c, row::installation::Number)) continue;
    const std::string n = std::to_string(c + 1);
    // The same 1-based place is written on both sides of "§"; for example, column index 2 gets
    // "3§3".
    installations.setCell(c, row::installation::Number, n + "§" + n);
  }
}

// Block i takes the pipes of block i + 1; the last block is emptied.
void removePipeBlock(RecordStore& pipes, int installation) {
  // The loop runs from the removed installation's block to the fifth. The last block has no block
  // after it inside the store, so it is emptied instead of copied.
  for (int i = installation; i <= kMaxInstallations; ++i) {
    const int first = pipeStoreRow(i, 1);
    for (int c = 0; c < pipes.columnCount(); ++c) {
      for (int offset = 0; offset < kPipeBlockRows; ++offset) {
        const bool last = i == kMaxInstallations;
        pipes.setCell(c, first + offset, last ? std::string() : pipes.cell(c, first + offset + kPipeBlockRows));
      }
    }
  }
}

void removeInstallation(RecordStores& stores) {
  const int column = stores.current.installation - 1;
  // The designation is read before the removal, because the column then holds the next
  // installation.
  const std::string designation =
      splitStoreCell(stores.installations.cell(column, row::installation::Designation)).code;
  removeRecordKeepingWidth(stores.installations, column);
  renumberInstallations(stores.installations);
  removePipeBlock(stores.pipes, stores.current.installation);
  // Without a designation, no water sample is removed.
  if (!designation.empty()) removeWaterSamplesOf(stores.waterSamples, designation);
  stores.current.pipe = 1;
  stores.current.waterSample = 1;
}

void removePipe(RecordStores& stores) {
  const int installation = stores.current.installation;
  // Only the rows of the current installation's block shift; the pipes of the other installations
  // stay in place.
  removeColumnRows(stores.pipes, stores.current.pipe - 1, pipeStoreRow(installation, 1),
                   pipeStoreRow(installation, kPipeBlockRows));
}

}  // namespace

void removeRecordKeepingWidth(RecordStore& store, int column) {
  removeColumnRows(store, column, 1, store.lastRow());
}

void removeWaterSamplesOf(RecordStore& waterSamples, const std::string& designation) {
  const std::string cell = designation + "§";
  // A match must equal the whole cell, designation plus "§". Because c stays put after a removal,
  // consecutive matches are all removed.
  for (int c = 0; c < waterSamples.columnCount();) {
    if (waterSamples.cell(c, row::water_sample::Installation) == cell)
      removeRecordKeepingWidth(waterSamples, c);  // the next one moved into c
    else
      ++c;
  }
}

void removeCurrentRecord(StoreKind kind, RecordStores& stores) {
  int& current = stores.currentRecord(kind);
  switch (kind) {
    case StoreKind::Layer:
      // Only layers shrink the store by a column instead of keeping its width.
      stores.layers.removeColumn(current - 1);
      break;
    case StoreKind::Installation:
      removeInstallation(stores);
      break;
    case StoreKind::Pipe:
      removePipe(stores);
      break;
    default:
      removeRecordKeepingWidth(stores.store(kind), current - 1);
      break;
  }
  // Whatever kind was removed, record 1 becomes current, even when the store held only the removed
  // record.
  current = 1;
}

}  // namespace velda

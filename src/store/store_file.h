#pragma once
// The multi-record files of layers, groundwater, samples, installations,
// backfill and water samples: per record a marker line (marker word and the
// column index from 0), then the record's store cells one per line.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "store/number_field_check.h"
#include "store/pages.h"
#include "store/record_store_set.h"
#include "store/store_file_io.h"
#include "store/unread_report.h"

namespace velda {

// Above this many records a marker number is taken as damage, not as data.
inline constexpr int kMaxStoreRecords = 10000;

// Exposure folder / base name + the kind's ending.
std::filesystem::path storeFilePath(const std::filesystem::path& exposureFolder,
                                    std::string_view baseName, StoreKind kind);

// The file's lines for every column whose row 1 is filled.
std::vector<std::string> storeFileLines(StoreKind kind, const RecordStore& store);
void forEachStoreFileLine(StoreKind kind, const RecordStore& store,
                          const std::function<void(std::string_view)>& line);

struct StoreLinesRead {
  int lastColumn = 0;        // column of the last marker line (0 without one)
  std::string badMarker;     // marker number that stopped the reading
  std::size_t badLine = 0;   // its line number, counted from 1
  RefusedNumbers refused;    // number fields left empty ("§")
  std::size_t linesPastRecords = 0;  // lines after a record's last row
  ShortRecords shortRecords;         // records with fewer lines than the kind has
  NonNumbers nonNumbers;             // number fields that hold no number
};

// Fills an emptied store from the lines; the site page's count rows follow the
// marker lines. Stops at a marker whose number is unusable, keeping what was
// read. A number field whose value is an insane number is stored empty.
StoreLinesRead readStoreFileLines(StoreKind kind, const std::vector<std::string>& lines,
                                  RecordStore& store, Pages& pages);
// The same for the file's whole text, read line by line.
StoreLinesRead readStoreFileText(StoreKind kind, std::string_view text, RecordStore& store,
                                 Pages& pages);

enum class StoreWriteOutcome {
  Written,    // the file holds the store
  Deleted,    // the store is empty and its file is gone
  Untouched,  // nothing to write and nothing to delete yet
};

// Writes the kind's file from its store; the caller clears the pending save
// unless the outcome is Untouched. A failure leaves the old file unchanged.
Result<StoreWriteOutcome> writeStoreFile(StoreKind kind, RecordStores& stores, Pages& pages,
                                         const std::filesystem::path& file);

// Reads the kind's file into its store (an absent file leaves it empty).
// The store keeps what could be read; the report says what of an unreadable
// or damaged file was not.
UnreadReport readStoreFile(StoreKind kind, RecordStores& stores, Pages& pages,
                           const std::filesystem::path& file);

}  // namespace velda

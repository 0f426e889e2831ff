#pragma once
// The pipe file: for each of the five installations a marker line "AUSBAU_"
// and its number (from 1), then 15 lines per partial pipe that has an upper
// depth. It is always written, so an exposure without pipes gets five lines.
#include <filesystem>
#include <string>
#include <vector>

#include "base/outcome.h"
#include "store/number_field_check.h"
#include "store/record_store_set.h"
#include "store/store_file_io.h"
#include "store/unread_report.h"

namespace velda {

std::vector<std::string> pipeFileLines(const RecordStore& pipes);

struct PipeLinesRead {
  std::string badMarker;    // block number that stopped the reading
  std::size_t badLine = 0;  // its line number, counted from 1
  std::string badBlock;          // first installation number outside 1 to 5
  std::size_t badBlockLine = 0;  // its line number; its lines are passed over
  RefusedNumbers refused;        // number fields left empty ("§")
  std::size_t linesNotTaken = 0; // lines before the first marker or past the store
  ShortRecords shortRecords;     // pipes with fewer than 15 lines
  NonNumbers nonNumbers;         // number fields that hold no number
};

// Fills an emptied pipe store; it ends with one column more than the largest
// number of pipes of any installation. The lines of a block outside 1 to 5
// are passed over; reading goes on with the next block. A number field whose
// value is an insane number is stored empty.
PipeLinesRead readPipeFileLines(const std::vector<std::string>& lines, RecordStore& pipes);

Status writePipeFile(const RecordStore& pipes, const std::filesystem::path& file);

// An absent file leaves the store empty. The store keeps what could be read;
// the report says what of an unreadable or damaged file was not.
UnreadReport readPipeFile(RecordStore& pipes, const std::filesystem::path& file);

}  // namespace velda

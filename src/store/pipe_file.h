#pragma once
// The pipe file: for each of the five installations a marker line "AUSBAU_"
// and its number (from 1), then 15 lines per partial pipe that has an upper
// depth. It is always written, so an exposure without pipes gets five lines.
#include <filesystem>
#include <string>
#include <vector>

#include "base/user_dialogs.h"
#include "store/record_store_set.h"

namespace velda {

std::vector<std::string> pipeFileLines(const RecordStore& pipes);

struct PipeLinesRead {
  std::string badMarker;    // block number that stopped the reading
  std::size_t badLine = 0;  // its line number, counted from 1
};

// Fills an emptied pipe store; it ends with one column more than the largest
// number of pipes of any installation.
PipeLinesRead readPipeFileLines(const std::vector<std::string>& lines, RecordStore& pipes);

bool writePipeFile(const RecordStore& pipes, const std::filesystem::path& file,
                   UserDialogs& dialogs);

// An absent file leaves the store empty; false after a message when the file
// was unreadable or damaged (the store keeps what was read).
bool readPipeFile(RecordStore& pipes, const std::filesystem::path& file, UserDialogs& dialogs);

}  // namespace velda

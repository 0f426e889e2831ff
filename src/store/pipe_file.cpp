#include "store/pipe_file.h"

#include <algorithm>

#include "store/pipe_store.h"
#include "store/store_file.h"
#include "store/store_file_io.h"

namespace velda {
namespace {
constexpr std::string_view kPipeMarker = "AUSBAU_";
}

std::vector<std::string> pipeFileLines(const RecordStore& pipes) {
  std::vector<std::string> lines;
  for (int installation = 1; installation <= kMaxInstallations; ++installation) {
    lines.push_back(std::string(kPipeMarker) + std::to_string(installation));
    for (int column = 0; column < pipes.columnCount(); ++column) {
      if (!pipes.filled(column, pipeStoreRow(installation, kPipeUpperDepthOffset))) continue;
      for (int offset = 1; offset <= kPipeFileOffsets; ++offset)
        lines.push_back(pipes.cell(column, pipeStoreRow(installation, offset)));
    }
  }
  return lines;
}

PipeLinesRead readPipeFileLines(const std::vector<std::string>& lines, RecordStore& pipes) {
  PipeLinesRead result;
  int block = 0;  // lines before the first marker belong to no installation
  int column = 0;
  int offset = 1;
  int columnsNeeded = 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (isMarkerLine(line, kPipeMarker)) {
      const auto rest = line.substr(kPipeMarker.size());
      const auto number = parseMarkerNumber(rest);
      if (!number) {
        result.badMarker = std::string(rest);
        result.badLine = i + 1;
        break;
      }
      block = *number;
      column = 0;
      offset = 1;
      continue;
    }
    if (column >= kMaxStoreRecords) continue;
    // A block outside 1..5 has no rows in the store; its lines are passed over.
    if (block >= 1 && block <= kMaxInstallations) {
      if (column + 1 > pipes.columnCount()) pipes.setColumnCount(column + 1);
      pipes.setCell(column, pipeStoreRow(block, offset), std::string(line));
      columnsNeeded = std::max(columnsNeeded, column + 1);
    }
    if (++offset > kPipeFileOffsets) {
      offset = 1;
      ++column;
      if (block >= 1 && block <= kMaxInstallations) columnsNeeded = std::max(columnsNeeded, column + 1);
    }
  }
  pipes.setColumnCount(columnsNeeded);
  return result;
}

bool writePipeFile(const RecordStore& pipes, const std::filesystem::path& file,
                   UserDialogs& dialogs) {
  return writeStoreLines(file, pipeFileLines(pipes), dialogs);
}

bool readPipeFile(RecordStore& pipes, const std::filesystem::path& file, UserDialogs& dialogs) {
  pipes.clearCells();
  pipes.setColumnCount(1);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  const auto lines = readStoreLines(file, dialogs);
  if (!lines) return false;
  const auto read = readPipeFileLines(*lines, pipes);
  if (read.badLine == 0) return true;
  dialogs.showMessage(MessageIcon::Error, badMarkerMessage(file, read.badMarker, read.badLine));
  return false;
}

}  // namespace velda

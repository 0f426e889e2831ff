/*
 * Writes and reads the pipe store as lines of text. Each installation starts with a marker line
 * made of "AUSBAU_" and its number, followed by kPipeFileOffsets lines for each pipe whose upper
 * depth is filled. Reading restarts at column 0 after every marker and fills pipes line by line.
 * It then refuses insane numbers, notes non-numbers and short pipes, and readPipeFile turns all
 * findings into user messages.
 */
#include "store/pipe_file.h"

#include <algorithm>

#include "store/pipe_store.h"
#include "store/store_file.h"
#include "store/store_file_io.h"
#include "store/store_number_check.h"

namespace velda {
namespace {
constexpr std::string_view kPipeMarker = "AUSBAU_";
// Lines before the first marker belong to no installation.
constexpr int kNoBlockYet = 0;

bool isInstallation(int block) { return block >= 1 && block <= kMaxInstallations; }

// The pipe page row a pipe store row shows; offsets past the file's 15 show
// none.
int pageRowOfPipeStoreRow(int storeRow) {
  // Turns a store row counted from 1 into its offset within its installation block, 1 to
  // kPipeBlockRows; only the offsets the file carries have a page row.
  const int offset = (storeRow - 1) % kPipeBlockRows + 1;
  return offset <= kPipeFileOffsets ? pipePageRow(offset) : 0;
}

std::string badBlockMessage(const std::filesystem::path& file, std::string_view number,
                            std::size_t lineNumber) {
  return "'" + std::string(number) + "' ist keine gültige Ausbaunummer (Datei " +
         file.filename().string() + ", Zeile " + std::to_string(lineNumber) +
         "). Die Zeilen bis zur nächsten Ausbaunummer wurden nicht gelesen.";
}

}  // namespace

std::vector<std::string> pipeFileLines(const RecordStore& pipes) {
  std::vector<std::string> lines;
  for (int installation = 1; installation <= kMaxInstallations; ++installation) {
    // A marker is written for every installation, even one without pipes.
    lines.push_back(std::string(kPipeMarker) + std::to_string(installation));
    for (int column = 0; column < pipes.columnCount(); ++column) {
      // Pipes without an upper depth are left out, so the written file has no empty pipes between
      // filled ones.
      if (!pipes.filled(column, pipeStoreRow(installation, kPipeUpperDepthOffset))) continue;
      for (int offset = 1; offset <= kPipeFileOffsets; ++offset)
        lines.push_back(pipes.cell(column, pipeStoreRow(installation, offset)));
    }
  }
  return lines;
}

PipeLinesRead readPipeFileLines(const std::vector<std::string>& lines, RecordStore& pipes) {
  PipeLinesRead result;
  int block = kNoBlockYet;
  int column = 0;
  int offset = 1;
  int columnsNeeded = 1;
  // A pipe whose lines end before its last offset lost the rest.
  const auto closePipe = [&] {
    // A marker or the end of the file arriving partway through a pipe (offset not 1) means the
    // pipe is short: with offset 10, nine of its lines were read.
    if (isInstallation(block) && offset != 1 && column < kMaxStoreRecords)
      result.shortRecords.add(column + 1, offset - 1, kPipeFileOffsets);
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (isMarkerLine(line, kPipeMarker)) {
      closePipe();
      const auto rest = line.substr(kPipeMarker.size());
      const auto number = parseMarkerNumber(rest);
      // An unreadable marker number stops reading, and every later line is lost.
      if (!number) {
        result.badMarker = std::string(rest);
        result.badLine = i + 1;
        break;
      }
      block = *number;
      column = 0;
      offset = 1;
      // Only the first number outside 1 to kMaxInstallations is kept for the message; the lines of
      // such blocks are not counted as lines not taken.
      if (!isInstallation(block) && result.badBlockLine == 0) {
        result.badBlock = std::string(rest);
        result.badBlockLine = i + 1;
      }
      continue;
    }
    // A block outside 1..5 has no rows in the store; its lines are passed over.
    if (!isInstallation(block)) {
      if (block == kNoBlockYet) ++result.linesNotTaken;
      continue;
    }
    if (column >= kMaxStoreRecords) {
      ++result.linesNotTaken;
      continue;
    }
    // Each block reuses columns from 0, so the column count ends as the largest any block needed.
    if (column + 1 > pipes.columnCount()) pipes.setColumnCount(column + 1);
    pipes.setCell(column, pipeStoreRow(block, offset), std::string(line));
    columnsNeeded = std::max(columnsNeeded, column + 1);
    if (++offset > kPipeFileOffsets) {
      offset = 1;
      ++column;
      // After a complete pipe the next column is counted too, leaving an empty column behind the
      // last pipe: two complete pipes end with column 2 and three columns.
      columnsNeeded = std::max(columnsNeeded, column + 1);
    }
  }
  // After an unreadable marker, closePipe has already run for the pipe that marker ended.
  if (result.badLine == 0) closePipe();
  pipes.setColumnCount(columnsNeeded);
  // Runs after all lines are in, so the whole store is checked once, with page rows found through
  // pageRowOfPipeStoreRow.
  refuseInsaneStoreNumbers(pipes, Page::Pipe, pipes.lastRow(), pageRowOfPipeStoreRow,
                           result.refused);
  findStoreNonNumbers(pipes, Page::Pipe, pipes.lastRow(), pageRowOfPipeStoreRow,
                      result.nonNumbers);
  return result;
}

Status writePipeFile(const RecordStore& pipes, const std::filesystem::path& file) {
  return writeStoreLines(file, pipeFileLines(pipes));
}

UnreadReport readPipeFile(RecordStore& pipes, const std::filesystem::path& file) {
  UnreadReport unread;
  // Emptied before the file is looked at, so a missing or unreadable file leaves an empty store
  // with one column.
  pipes.clearCells();
  pipes.setColumnCount(1);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    // A missing file is reported only when it is a dangling link.
    if (auto dangling = danglingLinkMessage(file); !dangling.empty()) unread.add(dangling);
    return unread;
  }
  const auto lines = readStoreLines(file);
  if (!lines) {
    unread.add(lines.message());
    return unread;
  }
  const auto read = readPipeFileLines(*lines, pipes);
  if (read.badBlockLine != 0) unread.add(badBlockMessage(file, read.badBlock, read.badBlockLine));
  addStoreLinesNotTaken(file, read.badMarker, read.badLine, read.refused, read.linesNotTaken,
                        unread);
  addStoreFileFaults(file, read.shortRecords, read.nonNumbers, unread);
  return unread;
}

}  // namespace velda

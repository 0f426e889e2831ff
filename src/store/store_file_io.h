#pragma once
// Reading and writing the lines of a multi-record file. What went wrong is
// returned in German: the platform's message for a file that cannot be read,
// written or removed, and the character that Windows-1252 cannot hold. A
// failed write leaves the old file as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"
#include "store/number_field_check.h"
#include "store/unread_report.h"

namespace velda {

// A file's lines as Windows-1252 bytes, each ended by CR LF, built line by
// line without copying the lines first; remembers the first character that
// Windows-1252 cannot hold.
class StoreFileBytes {
 public:
  void addLine(std::string_view utf8);
  const std::string& bytes() const { return bytes_; }
  const std::string& badCharacter() const { return badCharacter_; }

 private:
  std::string bytes_;
  std::string badCharacter_;
};

// Writes the bytes through a temporary file; a refused character or a failed
// write leaves the old file as it was.
Status writeStoreBytes(const std::filesystem::path& file, const StoreFileBytes& bytes);

Status writeStoreLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// The file's lines; a failure when the file exists but cannot be read.
Result<std::vector<std::string>> readStoreLines(const std::filesystem::path& file);
// The same as one UTF-8 text, for reading line by line without a copy of
// every line.
Result<std::string> readStoreText(const std::filesystem::path& file);

// For a file that does not exist: the message when its name is a symbolic
// link that leads nowhere (the data it stood for is missing, not empty);
// empty when there is simply no file.
std::string danglingLinkMessage(const std::filesystem::path& file);

// Removes the file when it exists.
Status removeStoreFile(const std::filesystem::path& file);

// A marker line starts with the file's marker word. The program never writes
// "§" into a marker line and always writes it into a stored cell, so a cell
// that merely begins with the marker word ("SCHICHT 2 wie oben§") stays data.
bool isMarkerLine(std::string_view line, std::string_view markerWord);

// The decimal number after a marker word, or nullopt when it is none.
std::optional<int> parseMarkerNumber(std::string_view rest);

// The message for a marker line whose number cannot be used.
std::string badMarkerMessage(const std::filesystem::path& file, std::string_view number,
                             std::size_t lineNumber);

// Records that end before their kind's last line: a file cut short, or
// lines lost in the middle. The first is named, the rest are counted.
class ShortRecords {
 public:
  void add(int record, int linesRead, int linesPerRecord);
  bool empty() const { return count_ == 0; }
  std::string message(const std::filesystem::path& file) const;

 private:
  int count_ = 0;
  int firstRecord_ = 0;
  int firstLines_ = 0;
  int linesPerRecord_ = 0;
};

// Adds to unread the records cut short and the number fields that hold no
// number: a drawing from such a file lacks what they should have given.
void addStoreFileFaults(const std::filesystem::path& file, const ShortRecords& shortRecords,
                        const NonNumbers& nonNumbers, UnreadReport& unread);

// Adds to unread what of a multi-record file was not taken: the marker that
// stopped the reading (badLine 0: none), number fields left empty, lines no
// field could take (past a record's last row, before the first marker).
void addStoreLinesNotTaken(const std::filesystem::path& file, std::string_view badMarker,
                           std::size_t badLine, const RefusedNumbers& refused,
                           std::size_t linesNotTaken, UnreadReport& unread);

}  // namespace velda

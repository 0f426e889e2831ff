/*
 * Converts between the UTF-8 lines held in memory and the Windows-1252, CR LF-ended bytes of a
 * multi-record file, and turns every failure into a German message that names the file. A write is
 * refused as a whole, before writeFileAtomic is reached, when any line held a character
 * Windows-1252 lacks. Reading catches exceptions from readText and reports them like its error
 * output. The marker helpers and ShortRecords serve the line reader, and the two add functions
 * gather its findings into an UnreadReport.
 */
#include "store/store_file_io.h"

#include <charconv>
#include <exception>
#include <system_error>

#include "base/text_codec.h"
#include "base/text_file.h"
#include "store/project_folder.h"

namespace velda {
namespace {

std::string fileName(const std::filesystem::path& file) { return file.filename().string(); }

}  // namespace

// Pure-ASCII lines are copied without conversion. A line that cannot be converted is left out of
// the bytes, and only the first bad character is kept; writeStoreBytes refuses any StoreFileBytes
// that holds one, so such bytes are never written.
void StoreFileBytes::addLine(std::string_view utf8) {
  bool ascii = true;
  for (const char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) {
    bytes_ += utf8;
  } else if (auto encoded = utf8ToCp1252(utf8)) {
    bytes_ += *encoded;
  } else if (badCharacter_.empty()) {
    badCharacter_ = firstCharacterOutsideCp1252(utf8);
    // "?" keeps badCharacter non-empty when no character can be named, so the write is still
    // refused.
    if (badCharacter_.empty()) badCharacter_ = "?";
  }
  // CR LF follows every line, including the last one and any line whose conversion failed.
  bytes_ += "\r\n";
}

Status writeStoreBytes(const std::filesystem::path& file, const StoreFileBytes& bytes) {
  // Checked first, so a refused character never reaches the disk.
  if (!bytes.badCharacter().empty()) {
    return Status::failure("Das Zeichen \"" + bytes.badCharacter() +
                           "\" kann nicht gespeichert werden, weil der Windows-Zeichensatz "
                           "es nicht enthält. Die Datei " + fileName(file) +
                           " bleibt unverändert.");
  }
  // writeFileAtomic reports a failure as non-empty text, which becomes the reason in the message.
  const auto error = writeFileAtomic(file, bytes.bytes());
  if (error.empty()) return Status::success();
  return Status::failure("Die Datei " + fileName(file) + " konnte nicht geschrieben werden: " +
                         error);
}

Status writeStoreLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  StoreFileBytes bytes;
  for (const auto& line : lines) bytes.addLine(line);
  return writeStoreBytes(file, bytes);
}

Result<std::string> readStoreText(const std::filesystem::path& file) {
  std::string error;
  std::optional<std::string> text;
  try {
    text = readText(file, &error);
  } catch (const std::exception& failure) {
    // The stream library reports some read errors (a folder in the file's
    // place, a failing disk) by throwing.
    error = failure.what();
  }
  // A failure without an exception uses the error text that readText filled in.
  if (!text)
    return Status::failure("Die Datei " + fileName(file) + " konnte nicht gelesen werden: " + error);
  return std::move(*text);
}

Result<std::vector<std::string>> readStoreLines(const std::filesystem::path& file) {
  auto text = readStoreText(file);
  if (!text) return text.status();
  return splitLines(*text);
}

std::string danglingLinkMessage(const std::filesystem::path& file) {
  std::error_code ec;
  // symlink_status looks at the link itself, not at its target. An error there counts as no link,
  // which gives an empty message.
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return {};
  return "Die Datei " + utf8FromPath(file) +
         " ist ein Verweis auf eine Datei, die es nicht gibt; ihre Daten fehlen.";
}

Status removeStoreFile(const std::filesystem::path& file) {
  std::error_code ec;
  // remove with an error code reports no error for a file that is already gone, so deleting twice
  // succeeds.
  std::filesystem::remove(file, ec);
  if (!ec) return Status::success();
  return Status::failure("Die Datei " + fileName(file) + " konnte nicht gelöscht werden: " +
                         ec.message());
}

bool isMarkerLine(std::string_view line, std::string_view markerWord) {
  constexpr std::string_view kSeparator = "\xC2\xA7";
  // substr caps the length, so a line shorter than the marker word is simply not a marker.
  return line.substr(0, markerWord.size()) == markerWord &&
         line.find(kSeparator) == std::string_view::npos;
}

// Accepts an optional '+', which from_chars alone rejects, and the whole rest must be the number:
// "3 ", "3a", "+" and values outside int give nullopt. "-3" parses, and the reader then refuses it
// as negative.
std::optional<int> parseMarkerNumber(std::string_view rest) {
  if (rest.empty()) return std::nullopt;
  int value = 0;
  const char* first = rest.data();
  if (*first == '+') ++first;
  const auto result = std::from_chars(first, rest.data() + rest.size(), value);
  if (result.ec != std::errc() || result.ptr != rest.data() + rest.size()) return std::nullopt;
  return value;
}

std::string badMarkerMessage(const std::filesystem::path& file, std::string_view number,
                             std::size_t lineNumber) {
  return "'" + std::string(number) + "' ist keine gültige Satznummer (Datei " + fileName(file) +
         ", Zeile " + std::to_string(lineNumber) + "). Die Datei wurde nur bis dorthin gelesen.";
}

void ShortRecords::add(int record, int linesRead, int linesPerRecord) {
  // count_ rises on every call, but only the first call stores its details; three short records,
  // for example, name the first and add "2 weitere".
  if (count_++ > 0) return;
  firstRecord_ = record;
  firstLines_ = linesRead;
  linesPerRecord_ = linesPerRecord;
}

std::string ShortRecords::message(const std::filesystem::path& file) const {
  if (count_ == 0) return {};
  std::string text = "In der Datei " + fileName(file) + " hat der Datensatz " +
                     std::to_string(firstRecord_) + " nur " + std::to_string(firstLines_) +
                     " von " + std::to_string(linesPerRecord_) + " Zeilen";
  if (count_ == 2) text += ", 1 weiterer Datensatz ebenso";
  if (count_ > 2) text += ", " + std::to_string(count_ - 1) + " weitere Datensätze ebenso";
  return text + ". Die Datei wurde nur zum Teil gelesen; die fehlenden Felder bleiben leer.";
}

void addStoreFileFaults(const std::filesystem::path& file, const ShortRecords& shortRecords,
                        const NonNumbers& nonNumbers, UnreadReport& unread) {
  // Empty parts add nothing, so a clean file leaves unread as it was.
  if (!shortRecords.empty()) unread.add(shortRecords.message(file));
  if (!nonNumbers.empty()) unread.add(nonNumbers.message(fileName(file)));
}

void addStoreLinesNotTaken(const std::filesystem::path& file, std::string_view badMarker,
                           std::size_t badLine, const RefusedNumbers& refused,
                           std::size_t linesNotTaken, UnreadReport& unread) {
  // badLine 0 means no marker stopped the reading, since lines are counted from 1.
  if (badLine != 0) unread.add(badMarkerMessage(file, badMarker, badLine));
  if (!refused.empty()) unread.add(refused.message(fileName(file)));
  // One line gives "1 Zeile" and three give "3 Zeilen".
  if (linesNotTaken != 0)
    unread.add("In der Datei " + fileName(file) +
               (linesNotTaken == 1 ? " wurde 1 Zeile"
                                   : " wurden " + std::to_string(linesNotTaken) + " Zeilen") +
               " nicht gelesen, weil kein Feld eines Datensatzes sie aufnehmen kann.");
}

}  // namespace velda

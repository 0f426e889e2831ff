#pragma once
// Reading and writing the program's text files: Windows-1252 with CR LF on
// disk, UTF-8 lines inside. Every write goes to a temporary file in the same
// folder first and replaces the old file only when complete.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velda {

// No data file of the program comes near this size; a bigger one is refused
// rather than read into memory.
inline constexpr long long kMaxDataFileBytes = 64LL * 1024 * 1024;

// The whole file as bytes; nullopt when it cannot be read (error gets the
// platform's message). Only a regular file of at most kMaxDataFileBytes is
// read: a folder, a pipe or a device in its place is refused with a German
// reason, and opening never waits for a writer.
std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::string* error = nullptr);

// Calls `line` with each line of the bytes, without copying them: CR LF ends
// a line, and so does a lone LF or CR. A line end after the last line adds
// no empty line.
template <typename LineFunction>
void forEachLine(std::string_view bytes, LineFunction&& line) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    line(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) line(bytes.substr(start));
}

// The lines of forEachLine as strings.
std::vector<std::string> splitLines(std::string_view bytes);

// A Windows-1252 text file as one UTF-8 text, line ends kept.
std::optional<std::string> readText(const std::filesystem::path& path,
                                    std::string* error = nullptr);

// A Windows-1252 text file as UTF-8 lines.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path,
                                                      std::string* error = nullptr);

// UTF-8 lines as Windows-1252 bytes, CR LF after every line. nullopt when a
// line holds a character Windows-1252 cannot hold.
std::optional<std::string> encodeTextLines(const std::vector<std::string>& lines);

// Whether the data must be on the disk before the new file replaces the old:
// recorded data must survive a power cut; a drawing, made again from the
// data at any time, only needs to appear whole or not at all.
enum class Durability { Flushed, Replaceable };

// Writes the bytes through a temporary file beside the target, then renames it
// over the target. Returns an empty text on success, else the platform's
// message; on failure the old file is left as it was.
// - A symbolic link in the file's place is replaced by the new file; the file
//   it leads to is never touched.
// - The new file keeps the old one's mode and, where permitted, its owner; a
//   new file gets mode 0644 less the umask.
// - Flushed data is on the disk, folder entry included, before success is
//   reported.
// - Temporary files of killed runs in the target's folder are removed first.
std::string writeFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                            Durability durability = Durability::Flushed);
// The same for a file made of several pieces, written one after the other
// without joining them in memory first.
std::string writeFileAtomic(const std::filesystem::path& path,
                            std::initializer_list<std::string_view> pieces,
                            Durability durability = Durability::Flushed);

// encodeTextLines + writeFileAtomic; a character outside Windows-1252 is
// reported and nothing is written.
std::string writeTextLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines);

// Appends bytes to a file, creating it when missing; the file is closed again.
// Anything but a regular file (a pipe, a device, a symbolic link) in its
// place is refused.
std::string appendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace velda

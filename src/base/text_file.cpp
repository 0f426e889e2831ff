#include "base/text_file.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "base/file_faults.h"
#include "base/folder_flush.h"
#include "base/temporary_files.h"
#include "base/text_codec.h"

namespace velda {
namespace {

namespace fs = std::filesystem;

std::string lastSystemError() { return std::strerror(errno); }

// A step a test may make fail; sets errno like the real call would.
bool faultInjected(FileStep step) {
  const int fault = injectedFileFault(step);
  if (fault != 0) errno = fault;
  return fault != 0;
}

bool writeAll(int fd, std::string_view bytes) {
  if (faultInjected(FileStep::Write)) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Why a path opened for reading is not a data file; empty for a regular file.
std::string refusedFileKind(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return "keine Datei, sondern ein Ordner";
  if (S_ISFIFO(info.st_mode)) return "keine gewöhnliche Datei, sondern eine Pipe (FIFO)";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
    return "keine gewöhnliche Datei, sondern ein Gerät";
  if (S_ISSOCK(info.st_mode)) return "keine gewöhnliche Datei, sondern ein Socket";
  return "keine gewöhnliche Datei";
}

constexpr const char* kTooLarge = "zu groß (mehr als 64 MB)";
static_assert(kMaxDataFileBytes == 64 * 1024 * 1024, "the message names the limit");

// The new file takes over the mode and, where permitted, the owner of the file
// it replaces; a new file gets 0644 less the umask.
void keepOwnerAndMode(int fd, const fs::path& target) {
  struct stat info {};
  // A link in the file's place is no file whose mode or owner to keep.
  if (::lstat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  // The owner first: changing it clears set-id bits that the mode restores.
  if (::fchown(fd, info.st_uid, info.st_gid) != 0) { /* not permitted: keep ours */ }
  if (::fchmod(fd, info.st_mode & 07777) != 0) { /* file system without modes */ }
}

std::string failAndRemove(int fd, const fs::path& temp) {
  const auto message = lastSystemError();
  if (fd >= 0) ::close(fd);
  ::unlink(temp.c_str());
  return message;
}

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::string* error) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = lastSystemError();
    return std::nullopt;
  }
  const auto refuse = [&](const std::string& message) -> std::optional<std::string> {
    if (error) *error = message;
    ::close(fd);
    return std::nullopt;
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) return refuse(lastSystemError());
  if (auto kind = refusedFileKind(info); !kind.empty()) return refuse(kind);
  if (info.st_size > kMaxDataFileBytes) return refuse(kTooLarge);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    return refuse(lastSystemError());
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return refuse(lastSystemError());
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() > static_cast<std::size_t>(kMaxDataFileBytes))
      return refuse(kTooLarge);
  }
  ::close(fd);
  return bytes;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  forEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::optional<std::string> readText(const std::filesystem::path& path, std::string* error) {
  auto bytes = readFileBytes(path, error);
  if (!bytes) return std::nullopt;
  // Converted as a whole, once: line ends are ASCII and stay where they are.
  const bool plain = std::all_of(bytes->begin(), bytes->end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (plain) return bytes;
  return cp1252ToUtf8(*bytes);
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path,
                                                      std::string* error) {
  const auto text = readText(path, error);
  if (!text) return std::nullopt;
  return splitLines(*text);
}

std::optional<std::string> encodeTextLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    auto encoded = utf8ToCp1252(line);
    if (!encoded) return std::nullopt;
    out += *encoded;
    out += "\r\n";
  }
  return out;
}

std::string writeFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                            Durability durability) {
  return writeFileAtomic(path, {bytes}, durability);
}

std::string writeFileAtomic(const std::filesystem::path& path,
                            std::initializer_list<std::string_view> pieces,
                            Durability durability) {
  // A symbolic link in the file's place is replaced by the file, never
  // written through: a link in a shared folder must not make a run
  // overwrite whatever it leads to.
  const fs::path& target = path;
  const auto folder = containingFolder(target);
  removeStaleTemporaries(folder);
  const auto temp = temporarySibling(target);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return lastSystemError();
  keepOwnerAndMode(fd, target);
  // The data reaches the disk before the rename makes it the file, so a
  // power cut leaves the old file or the new one, never an empty one.
  bool written = true;
  for (const std::string_view piece : pieces) written = written && writeAll(fd, piece);
  if (!written) return failAndRemove(fd, temp);
  if (durability == Durability::Flushed && (faultInjected(FileStep::Flush) || ::fsync(fd) != 0))
    return failAndRemove(fd, temp);
  if (::close(fd) != 0) return failAndRemove(-1, temp);
  if (faultInjected(FileStep::Rename) || ::rename(temp.c_str(), target.c_str()) != 0)
    return failAndRemove(-1, temp);
  // The rename itself lives in the folder: recorded data is only safe once
  // the folder is on the disk too. A drawing can be made again.
  if (durability == Durability::Flushed) return flushFolder(folder);
  return {};
}

std::string writeTextLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines) {
  auto bytes = encodeTextLines(lines);
  if (!bytes) return "Zeichen außerhalb des Windows-Zeichensatzes";
  return writeFileAtomic(path, *bytes);
}

std::string appendToFile(const std::filesystem::path& path, std::string_view bytes) {
  // Without O_NONBLOCK, opening a FIFO waits for a reader for ever.
  const int fd =
      ::open(path.c_str(),
             O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return lastSystemError();
  struct stat info {};
  std::string message;
  if (::fstat(fd, &info) != 0) {
    message = lastSystemError();
  } else if (auto kind = refusedFileKind(info); !kind.empty()) {
    message = kind;
  } else if (!writeAll(fd, bytes)) {
    message = lastSystemError();
  }
  ::close(fd);
  return message;
}

}  // namespace velda

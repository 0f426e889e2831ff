#include "base/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "base/text_codec.h"

namespace velda {
namespace {

std::string lastSystemError() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view bytes) {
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

std::filesystem::path temporarySibling(const std::filesystem::path& path) {
  std::random_device rd;
  const auto tag = std::to_string(::getpid()) + "-" + std::to_string(rd());
  auto name = "." + path.filename().string() + ".tmp-" + tag;
  return path.parent_path() / name;
}

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = lastSystemError();
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // A folder in place of a file ends up here (EISDIR), like any read error.
      if (error) *error = lastSystemError();
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path,
                                                      std::string* error) {
  auto bytes = readFileBytes(path, error);
  if (!bytes) return std::nullopt;
  auto lines = splitLines(*bytes);
  for (auto& line : lines) line = cp1252ToUtf8(line);
  return lines;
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
  const auto temp = temporarySibling(path);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return lastSystemError();
  // The data reaches the disk before the rename makes it the file, so a
  // power cut leaves the old file or the new one, never an empty one.
  bool written = true;
  for (const std::string_view piece : pieces) written = written && writeAll(fd, piece);
  if (!written || (durability == Durability::Flushed && ::fdatasync(fd) != 0)) {
    const auto message = lastSystemError();
    ::close(fd);
    ::unlink(temp.c_str());
    return message;
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
    const auto message = lastSystemError();
    ::unlink(temp.c_str());
    return message;
  }
  return {};
}

std::string writeTextLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines) {
  auto bytes = encodeTextLines(lines);
  if (!bytes) return "Zeichen außerhalb des Windows-Zeichensatzes";
  return writeFileAtomic(path, *bytes);
}

std::string appendToFile(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return lastSystemError();
  const bool ok = writeAll(fd, bytes);
  const auto message = ok ? std::string() : lastSystemError();
  ::close(fd);
  return message;
}

}  // namespace velda

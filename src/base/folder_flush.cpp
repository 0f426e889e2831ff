/*
 * Flushes a folder's entries with fsync on a descriptor opened on the folder itself, returning
 * empty text or the platform's message; containingFolder names the folder to pass for a file.
 */
#include "base/folder_flush.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/file_faults.h"

namespace velda {

std::string flushFolder(const std::filesystem::path& folder) {
  const auto path = folder.empty() ? std::filesystem::path(".") : folder;
  // An injected test fault fails the step before anything is opened.
  if (const int fault = injectedFileFault(FileStep::FlushFolder)) return std::strerror(fault);
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  int result = ::fsync(fd);
  // Some file systems cannot flush a folder at all; there is nothing more to do.
  if (result != 0 && errno == EINVAL) result = 0;
  // The message is taken before close, which could change errno.
  const std::string message = result == 0 ? std::string() : std::strerror(errno);
  ::close(fd);
  return message;
}

std::filesystem::path containingFolder(const std::filesystem::path& path) {
  const auto parent = path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace velda

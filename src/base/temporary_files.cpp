#include "base/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <limits>
#include <random>
#include <string>
#include <system_error>

namespace velda {
namespace {

constexpr std::string_view kTag = ".tmp-";

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool processIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::filesystem::path temporarySibling(const std::filesystem::path& path) {
  std::random_device rd;
  const auto tag = std::to_string(::getpid()) + "-" + std::to_string(rd());
  auto name = "." + path.filename().string() + std::string(kTag) + tag;
  return path.parent_path() / name;
}

std::optional<pid_t> temporaryFileOwner(std::string_view fileName) {
  // "." + at least one character of the file's own name + ".tmp-" ...
  const auto tag = fileName.rfind(kTag);
  if (fileName.size() < 2 || fileName[0] != '.' || tag == std::string_view::npos || tag < 2)
    return std::nullopt;
  const auto rest = fileName.substr(tag + kTag.size());
  const auto dash = rest.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto pidText = rest.substr(0, dash);
  if (!allDigits(pidText) || !allDigits(rest.substr(dash + 1))) return std::nullopt;
  long long pid = 0;
  const auto [end, ec] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  // Process 0 would mean the own process group to kill(): never a file's owner.
  if (ec != std::errc() || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
    return std::nullopt;
  return static_cast<pid_t>(pid);
}

void removeStaleTemporaries(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) return;
  for (const auto end = fs::directory_iterator(); it != end; it.increment(ec)) {
    if (ec) break;
    const auto owner = temporaryFileOwner(it->path().filename().string());
    if (!owner) continue;
    std::error_code typeError;
    if (it->is_symlink(typeError) || !it->is_regular_file(typeError)) continue;
    if (!processIsGone(*owner)) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

}  // namespace velda

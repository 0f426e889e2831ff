/*
 * Names temporary siblings of files and clears those left behind by runs that ended. A temporary
 * is ".<name>.tmp-<host>-<pid>-<random>" beside its file. temporaryFileOwner parses that name
 * back, and removeStaleTemporaries deletes only those of this host whose process no longer exists
 * and that are old enough.
 */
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
constexpr std::size_t kMaxHostLength = 64;

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool isHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_';
}

// kill with signal 0 only checks for the process; just ESRCH counts as gone, so a process that
// exists but cannot be signalled is kept.
bool processIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string temporaryHostTag() {
  char name[256] = {};
  // One byte stays free, so the name is terminated even when the host name is cut off.
  if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "unbekannt";
  std::string tag(name);
  if (tag.size() > kMaxHostLength) tag.resize(kMaxHostLength);
  // Other characters become '_', so the tag always passes the host check in temporaryFileOwner.
  for (char& c : tag)
    if (!isHostCharacter(c)) c = '_';
  return tag;
}

std::filesystem::path temporarySibling(const std::filesystem::path& path) {
  std::random_device rd;
  const auto tag =
      temporaryHostTag() + "-" + std::to_string(::getpid()) + "-" + std::to_string(rd());
  auto name = "." + path.filename().string() + std::string(kTag) + tag;
  return path.parent_path() / name;
}

std::optional<TemporaryOwner> temporaryFileOwner(std::string_view fileName) {
  // "." + at least one character of the file's own name + ".tmp-" + host
  // "-" pid "-" random; the host may hold "-" itself, so it is read from the
  // right.
  const auto tag = fileName.rfind(kTag);
  // tag < 2 demands the leading dot and at least one name character before ".tmp-".
  if (fileName.size() < 2 || fileName[0] != '.' || tag == std::string_view::npos || tag < 2)
    return std::nullopt;
  const auto rest = fileName.substr(tag + kTag.size());
  const auto lastDash = rest.rfind('-');
  if (lastDash == std::string_view::npos || lastDash == 0) return std::nullopt;
  // For rest "build-1-4711-99" the last dash stands before "99" and this one before "4711",
  // leaving host "build-1".
  const auto pidDash = rest.rfind('-', lastDash - 1);
  if (pidDash == std::string_view::npos || pidDash == 0) return std::nullopt;
  const auto host = rest.substr(0, pidDash);
  const auto pidText = rest.substr(pidDash + 1, lastDash - pidDash - 1);
  if (!allDigits(pidText) || !allDigits(rest.substr(lastDash + 1))) return std::nullopt;
  if (host.size() > kMaxHostLength) return std::nullopt;
  for (const char c : host)
    if (!isHostCharacter(c)) return std::nullopt;
  long long pid = 0;
  const auto [end, ec] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  // Process 0 would mean the own process group to kill(): never a file's owner.
  if (ec != std::errc() || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
    return std::nullopt;
  return TemporaryOwner{std::string(host), static_cast<pid_t>(pid)};
}

void removeStaleTemporaries(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) return;
  const std::string thisHost = temporaryHostTag();
  const auto now = fs::file_time_type::clock::now();
  // A failing step sets ec and ends the scan instead of retrying the same entry.
  for (const auto end = fs::directory_iterator(); it != end; it.increment(ec)) {
    if (ec) break;
    const auto owner = temporaryFileOwner(it->path().filename().string());
    // Another machine's run may be writing it right now.
    if (!owner || owner->host != thisHost) continue;
    std::error_code typeError;
    if (it->is_symlink(typeError) || !it->is_regular_file(typeError)) continue;
    if (!processIsGone(owner->pid)) continue;
    std::error_code timeError;
    const auto written = fs::last_write_time(it->path(), timeError);
    // A file whose time cannot be read, or that is younger than kStaleTemporaryAge, is kept.
    if (timeError || now - written < kStaleTemporaryAge) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

}  // namespace velda

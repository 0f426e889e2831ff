#pragma once
// The temporary files a write goes through: ".<name>.tmp-<host>-<pid>-<random>"
// beside the file, renamed over it when complete. A run killed in between
// leaves its temporary file behind; a later write into that folder on the
// same machine removes it once it is old enough. A data folder may be shared
// by several machines: a file of another host, or of a process of this host
// that still runs, is another run's drawing being written and is never
// touched.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace velda {

// A leftover younger than this may belong to a run whose process id this
// machine cannot see (another container of the same name): it is kept.
inline constexpr std::chrono::minutes kStaleTemporaryAge{5};

// This machine's name as temporary names carry it: letters, digits, "." and
// "-"; anything else becomes "_".
std::string temporaryHostTag();

// A fresh temporary name beside path, tagged with this host and process.
std::filesystem::path temporarySibling(const std::filesystem::path& path);

struct TemporaryOwner {
  std::string host;
  pid_t pid = 0;
};

// The host and process id in a file name of the temporary pattern; nullopt
// for any other name (the names of earlier versions without a host too).
std::optional<TemporaryOwner> temporaryFileOwner(std::string_view fileName);

// Removes the regular files of the temporary pattern in folder that this
// host's processes left: the process no longer exists and the file is older
// than kStaleTemporaryAge. Nothing else is touched; failures are ignored,
// since a left-over file harms nobody.
void removeStaleTemporaries(const std::filesystem::path& folder);

}  // namespace velda

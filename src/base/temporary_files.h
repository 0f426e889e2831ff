#pragma once
// The temporary files a write goes through: ".<name>.tmp-<pid>-<random>"
// beside the file, renamed over it when complete. A run killed in between
// leaves its temporary file behind; the next write into that folder removes it.
#include <filesystem>
#include <optional>
#include <string_view>

#include <sys/types.h>

namespace velda {

// A fresh temporary name beside path, tagged with this process's id.
std::filesystem::path temporarySibling(const std::filesystem::path& path);

// The process id in a file name of the temporary pattern; nullopt for any
// other name.
std::optional<pid_t> temporaryFileOwner(std::string_view fileName);

// Removes the regular files of the temporary pattern in folder whose process
// no longer exists. Nothing else is touched; failures are ignored, since a
// left-over file harms nobody.
void removeStaleTemporaries(const std::filesystem::path& folder);

}  // namespace velda

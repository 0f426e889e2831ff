#pragma once
// A new or renamed file is only safe from a power cut once the folder that
// names it has reached the disk too.
#include <filesystem>
#include <string>

namespace velda {

// Writes the folder's entries to the disk. Empty text on success, else the
// platform's message. An empty path means the current folder.
std::string flushFolder(const std::filesystem::path& folder);

// The folder that holds path ("." for a bare file name).
std::filesystem::path containingFolder(const std::filesystem::path& path);

}  // namespace velda

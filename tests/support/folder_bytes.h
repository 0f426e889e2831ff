#pragma once
// Every file below a folder with its bytes, by its path inside the folder:
// what a test compares to prove that nothing there was written or changed.
// Links are left out, not followed.
#include <filesystem>
#include <map>
#include <string>

#include "base/text_file.h"

namespace velda::testing {

inline std::map<std::string, std::string> filesBelow(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::error_code error;
    if (entry.is_symlink(error) || !entry.is_regular_file(error)) continue;
    files[fs::relative(entry.path(), folder).generic_string()] =
        readFileBytes(entry.path()).value_or("<unreadable>");
  }
  return files;
}

}  // namespace velda::testing

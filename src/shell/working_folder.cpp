/*
 * Finds a folder to start in. Failures of current_path are taken through error codes rather than
 * exceptions.
 */
#include "shell/working_folder.h"

#include <cstdlib>
#include <string>

namespace velda {
namespace fs = std::filesystem;

std::optional<fs::path> currentWorkingFolder() {
  std::error_code error;
  fs::path folder = fs::current_path(error);
  if (error || folder.empty()) return std::nullopt;
  return folder;
}

fs::path interactiveStartFolder() {
  if (auto folder = currentWorkingFolder()) return *folder;
  std::error_code error;
  const char* home = std::getenv("HOME");
  // When HOME is unset or empty, the root folder is used.
  if (home != nullptr && *home != '\0') {
    fs::current_path(home, error);
    // The folder is read back after the change; if that fails, HOME itself is returned.
    if (!error) return currentWorkingFolder().value_or(fs::path(home));
  }
  fs::current_path("/", error);
  // "/" is returned even if changing to it fails.
  return "/";
}

}  // namespace velda
